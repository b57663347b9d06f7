/*
 * Fills and shows the speech window in one of two forms: a plain line with answers and countdown
 * hidden, or a question with its replies and a running timer. Each talk call fills the labels
 * first and ends in ShowNPCTalk, which places the window, shows it and realigns the background. An
 * answer click turns the button's object name into a reply index, stores that reply's step id,
 * closes the window and raises ReplyState for the owner to poll. No talk call lowers ReplyState,
 * so whoever reuses the window resets it through SetReplyState.
 */
#include "field_ai/qm_ui_window_npc_talk.h"

#include "field_ai/qm_npc_ai_data.h"
#include "gamedata/access/qm_string.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_button.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"

RT_RECORD(QmUIWindowNPCTalk, QmUIWindow, RT_FIELD(MainBGAlign), RT_FIELD(Label_NPC_Name), RT_FIELD(Progress_TimeAlarm),
          RT_FIELD(Lable_Question), RT_FIELD(Btn_Answer_Group), RT_FIELD(Btn_Answer), RT_FIELD(Label_Answer))
QM_UI_WINDOW_REGISTER(WindowPopupNPCTalk, Popup_NPC_Talk, QmUIWindowNPCTalk)

void QmUIWindowNPCTalk::OnAwakeUI() {
  for (const rt::Ref<QmUIButton>& slot : Btn_Answer) {
    QmUIButton* button = slot.Get();
    if (!button) continue;
    // The callback captures Refs, and self is tested at the click, so a click that outlives the
    // window does nothing.
    rt::Ref<QmUIWindowNPCTalk> self = this;
    rt::Ref<QmUIButton> target = button;
    button->onClick.emplace_back([self, target] {
      if (self) self->OnClickAnswerButton(target.Get());
    });
  }
}

std::string QmUIWindowNPCTalk::Formatted(const std::string& text) const {
  // Five empty arguments: "{0}".."{4}" vanish and the text's tags resolve; a failure is empty.
  Quenmar::GameData::QmStringArgs args(5, rt::FormatArg(std::string()));
  return Quenmar::GameData::QmString::GetWithFormat(this, text, &args);
}

// The plain form: a count of 0 hides the answer group, and the bar is hidden too, so nothing of an
// earlier question stays in view.
void QmUIWindowNPCTalk::ShowLine(const std::string& NpcName, const std::string& text) {
  ActivateButtons(0);
  if (Progress_TimeAlarm) Progress_TimeAlarm->GetGameObject()->SetActive(false);
  if (Label_NPC_Name) Label_NPC_Name->SetText(NpcName);
  if (Lable_Question) Lable_Question->SetText(Formatted(text));
}

// A step with ask text becomes a question; one with only arrive text falls back to a plain line.
// With no data or both texts empty the labels keep what they held, yet the window is still placed
// and shown.
void QmUIWindowNPCTalk::TalkAsk(const std::string& NpcName, std::shared_ptr<const QmNPCAIData> data, rt::Vector3 pos) {
  AIData = std::move(data);
  if (AIData && !AIData->Talk_AskText().empty()) {
    const std::vector<std::string>& replies = AIData->Talk_ReplyTextList();
    ActivateButtons(static_cast<int>(replies.size()));
    if (Progress_TimeAlarm) {
      Progress_TimeAlarm->GetGameObject()->SetActive(true);
      // The length goes in before StartTimer, so the countdown runs on this step's rest time.
      Progress_TimeAlarm->MaxTime = AIData->Talk_RestTime;
      Progress_TimeAlarm->StartTimer();
    }
    if (Label_NPC_Name) Label_NPC_Name->SetText(NpcName);
    if (Lable_Question) Lable_Question->SetText(Formatted(AIData->Talk_AskText()));
    // Stops at the shorter list: three replies fill labels 0 to 2, and replies beyond the last
    // label are not shown. Replies are set as they are, without the formatting the question gets.
    for (size_t i = 0; i < replies.size() && i < Label_Answer.size(); ++i)
      if (rt::ui::UILabel* label = Label_Answer[i].Get()) label->SetText(replies[i]);
  } else if (AIData && !AIData->Move_ArriveText().empty()) {
    ShowLine(NpcName, AIData->Move_ArriveText());
  }
  ShowNPCTalk(pos);
}

void QmUIWindowNPCTalk::TalkArrive(const std::string& NpcName, std::shared_ptr<const QmNPCAIData> data, rt::Vector3 pos) {
  // Unlike TalkAsk, null data keeps the step already held and shows its arrive text; with no step
  // at all the line is empty.
  if (data) AIData = std::move(data);
  ShowLine(NpcName, AIData ? AIData->Move_ArriveText() : std::string());
  ShowNPCTalk(pos);
}

// The given message is shown without touching AIData, so the step held before stays in place.
void QmUIWindowNPCTalk::TalkArrive(const std::string& NpcName, const std::string& msg, rt::Vector3 pos) {
  ShowLine(NpcName, msg);
  ShowNPCTalk(pos);
}

void QmUIWindowNPCTalk::ShowNPCTalk(rt::Vector3 pos) {
  SetPosition(pos);
  ShowWindow();
  if (MainBGAlign) MainBGAlign->ReAlign();
}

// Depth is dropped: (3, 4, 7) places the window at (3, 4, 0).
void QmUIWindowNPCTalk::SetPosition(rt::Vector3 pos) { GetTransform()->SetPosition({pos.x, pos.y, 0}); }

// At 0 only the group is switched off and the buttons keep their own flags. A positive count sets
// each button: 3 turns indexes 0 to 2 on and the rest off.
void QmUIWindowNPCTalk::ActivateButtons(int cnt) {
  if (Btn_Answer_Group) Btn_Answer_Group->SetActive(cnt > 0);
  if (cnt <= 0) return;
  for (size_t i = 0; i < Btn_Answer.size(); ++i)
    if (QmUIButton* button = Btn_Answer[i].Get()) button->GetGameObject()->SetActive(static_cast<int>(i) < cnt);
}

// The button is matched by its object's name, not by its place in Btn_Answer: "Btn_answer_3" gives
// index 2 and so the third step id. Without a step or a button the window stays open and
// ReplyState is unchanged.
void QmUIWindowNPCTalk::OnClickAnswerButton(QmUIButton* btn) {
  if (!AIData || !btn) return;
  static const char* const kNames[kAnswerCount] = {"Btn_answer_1", "Btn_answer_2", "Btn_answer_3", "Btn_answer_4",
                                                   "Btn_answer_5"};
  const std::string& name = btn->GetGameObject()->Name();
  for (size_t i = 0; i < kAnswerCount; ++i) {
    if (name != kNames[i]) continue;
    // A reply without its step id leaves the last answer as it was.
    if (i < AIData->Talk_Reply_AI_Id_List.size()) selectedReplyAIID = AIData->Talk_Reply_AI_Id_List[i];
    break;
  }
  Close();
  // Raised after the id is stored, so whoever sees true can read GetReplyAIID at once.
  ReplyState = true;
}

void QmUIWindowNPCTalk::OnHideAfter() {
  if (Progress_TimeAlarm) Progress_TimeAlarm->StopTimer();
}
