// The fade, talk and window steps.

#include "field_ai/qm_npc_ai_ctrl.h"
#include "field_ai/qm_npc_neighbours.h"
#include "field_ai/qm_ui_window_npc_talk.h"
#include "foundation/task/qm_task_utils.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/quest/qm_ui_window_tutorial_comment.h"
#include "tutorial/qm_tutorial_manager.h"
#include "tutorial/steps/qm_task_tutorial_step_staging.h"
#include "tutorial/steps/qm_tutorial_step_save.h"
#include "tutorial/steps/qm_tutorial_windows.h"

RT_ENUM_NAMES(TFadeType, QM_ENUM_TFadeType);
RT_ROOT_RECORD(TutorialColor, RT_FIELD(r), RT_FIELD(g), RT_FIELD(b), RT_FIELD(a))
RT_RECORD(QmTask_TutorialStep_FadeInOut, QmTask_TutorialStep, RT_FIELD(FadeType), RT_FIELD(duration), RT_FIELD(color))
RT_RECORD(QmTask_TutorialStep_Talk, QmTask_TutorialStep, RT_FIELD(isStop), RT_FIELD(NPCId), RT_FIELD(TalkType),
          RT_FIELD(SelectIndex), RT_FIELD(offset_Y), RT_FIELD(NPCName), RT_FIELD(Message))
RT_RECORD(QmTask_TutorialStep_OpenUI, QmTask_TutorialStep, RT_FIELD(CloseWindow), RT_FIELD(IsFullScreenGuide),
          RT_FIELD(Target_UI_Type), RT_FIELD(Target_UI_Mode_Str), RT_FIELD(Target_UI_Window_Str))

namespace {

// The name strings here match the TutorialType values set in the step constructors, so renaming a
// step kind means changing both.
const QmTaskRegistrar kFade(QmTutorialStepRegistration<QmTask_TutorialStep_FadeInOut>(
    "QmTask_TutorialStep_FadeInOut", QmTask_TutorialStep_FadeInOut::kTitle));
const QmTaskRegistrar kTalk(
    QmTutorialStepRegistration<QmTask_TutorialStep_Talk>("QmTask_TutorialStep_Talk", QmTask_TutorialStep_Talk::kTitle));
const QmTaskRegistrar kOpenUI(QmTutorialStepRegistration<QmTask_TutorialStep_OpenUI>(
    "QmTask_TutorialStep_OpenUI", QmTask_TutorialStep_OpenUI::kTitle));

QmTutorialManager* Manager() { return QmTutorialManager::IsInstancing() ? QmTutorialManager::GET() : nullptr; }
std::string Blank() { return rt::Format("{0}", {std::string(" ")}); }

// Returns the window only if it exists and is showing. A hidden window gives null, which keeps
// callers from closing something that is not on screen.
QmUIWindow* ShownWindow(eQmWindowType type) {
  QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get();
  if (!windows || !windows->IsHaveWindow(type)) return nullptr;
  QmUIWindow* w = windows->GetWindow(type);
  return w && w->IsShowWindow() ? w : nullptr;
}

}  // namespace

// ---- FadeInOut

QmTask_TutorialStep_FadeInOut::QmTask_TutorialStep_FadeInOut() {
  TutorialType = "QmTask_TutorialStep_FadeInOut";
  // The shared default is read once, at construction. Without the UI object the 0.3 from the
  // member initializer stays, and a later change of the default does not reach steps already
  // built.
  if (QmUIGlobalCommon::IsInstancing())
    if (QmUIGlobalCommon* common = QmUIGlobalCommon::Get()) duration = common->FadeInOut_DefaultDuration;
}

std::string QmTask_TutorialStep_FadeInOut::GuiDesc() const { return Blank(); }

rt::Routine QmTask_TutorialStep_FadeInOut::_DoTask(std::shared_ptr<QmProgressPrint>) {
  if (QmTutorialSkipping()) {
    co_await rt::WaitForEndOfFrame{};
    co_return;
  }
  QmUIGlobalCommon* common = QmUIGlobalCommon::IsInstancing() ? QmUIGlobalCommon::Get() : nullptr;
  if (common && FadeType == TFadeType::FADE_IN) {
    rt::Routine fade = common->_FadeIn(duration);
    co_await fade;
  } else if (common && FadeType == TFadeType::FADE_OUT) {
    // The colour matters for fading out only; the fade-in call takes just the duration.
    rt::Routine fade = common->_FadeOut(duration, rt::Color(color.r, color.g, color.b, color.a));
    co_await fade;
  }
  // This wait starts after the fade routine has ended, so it adds to the fade's own time. With no
  // UI object it is the step's whole delay, which keeps the pacing the same for the steps that
  // follow.
  rt::Routine after = QmTutorialWaitSeconds(duration);
  co_await after;
}

// ---- Talk

std::string QmTask_TutorialStep_Talk::GuiDesc() const { return Blank(); }

rt::Routine QmTask_TutorialStep_Talk::_DoTask(std::shared_ptr<QmProgressPrint>) {
  if (QmTutorialSkipping()) {
    co_await rt::WaitForEndOfFrame{};
    co_return;
  }
  // Stopping ignores TalkType and closes both the talk balloon and the comment window if shown, so
  // one stop step serves either kind.
  if (isStop) {
    // The cast is unchecked and relies on this window type being created as that class. A null
    // result stays null through the cast and is skipped.
    if (auto* talk = static_cast<QmUIWindowNPCTalk*>(ShownWindow(eQmWindowType::Popup_NPC_Talk))) talk->Close();
    if (auto* comment = static_cast<QmUIWindowTutorialComment*>(ShownWindow(eQmWindowType::Popup_NPC_Comment)))
      comment->Close();
    rt::Routine settle = QmTutorialWaitSeconds(0.5f);
    co_await settle;
    co_await rt::WaitForEndOfFrame{};
    co_return;
  }
  QmTutorialManager* m = Manager();
  // Clears what an earlier run or the loaded data left, so a failed lookup below shows nothing
  // instead of an old text.
  Message.clear();
  // A text index past the table shows nothing.
  if (m && SelectIndex >= 0 && static_cast<size_t>(SelectIndex) < m->stringKeyList.size()) {
    // The text is found in two steps: SelectIndex picks a key from stringKeyList, and the key
    // picks the text from TutorialStrings. With five keys, indexes 0 to 4 are accepted; a key
    // without a text leaves Message empty.
    auto text = m->TutorialStrings.find(m->stringKeyList[static_cast<size_t>(SelectIndex)]);
    if (text != m->TutorialStrings.end()) Message = text->second;
  }
  if (TalkType == TTalkType::TalkBallon) {
    QmNPCAICtrl* npc = nullptr;
    if (m) {
      auto it = m->TutorialNPCList.find(NPCId);
      if (it != m->TutorialNPCList.end()) npc = it->second.Get();
    }
    if (npc) {
      // The name is taken over even when there is no text to show. An NPC that is not in the
      // tutorial list gets neither name nor balloon.
      NPCName = npc->NPCName();
      if (!Message.empty())
        if (QmUIWindowNPCTalk* talk = NPCWindowsSeam()->TalkWindow())
          talk->TalkArrive(NPCName, Message, QmNPCAICtrl::CalcWorldToNgui(npc->TalkBtnPos.Get()));
    }
  } else if (TalkType == TTalkType::UI_Ballon && !Message.empty()) {
    // Unlike the balloon, this needs no spawned NPC, since the id is passed straight on.
    QmUIWindowTutorialComment::ShowComment(NPCId, offset_Y, Message);
  }
  co_await rt::WaitForEndOfFrame{};
}

// ---- OpenUI

std::string QmTask_TutorialStep_OpenUI::GuiDesc() const { return Blank(); }

rt::Routine QmTask_TutorialStep_OpenUI::_DoTask(std::shared_ptr<QmProgressPrint>) {
  if (QmTutorialSkipping()) {
    co_await rt::WaitForEndOfFrame{};
    co_return;
  }
  QmTutorialManager* m = Manager();
  // These two names trigger extra market work first. They do not end the step: with the UIWINDOW
  // type the same string is still passed to ShowWindow below.
  if (Target_UI_Window_Str == "Market_Main_Tutorial_01") {
    QmTutorialWindows::MarketShowSellTab();
  } else if (Target_UI_Window_Str == "Market_Main_Tutorial_02") {
    QmTutorialWindows::MarketSearch(m ? m->Market_SearchKeyword : std::string());
    // The keyword is used once; clearing it keeps it from leaking into a later search.
    if (m) m->Market_SearchKeyword.clear();
  }
  if (IsFullScreenGuide && m) m->IsStopClick = false;
  // Modes and windows read different name fields. For windows CloseWindow is inverted, because
  // ShowWindow takes whether to show. Any other type opens nothing but still waits out the delay
  // below.
  if (Target_UI_Type == TUIType::UIMODE) {
    if (CloseWindow) QmUIMode::End(Target_UI_Mode_Str, QmUIMode::useWindowTask);
    else QmUIMode::Begin(Target_UI_Mode_Str, QmUIMode::useWindowTask);
  } else if (Target_UI_Type == TUIType::UIWINDOW) {
    if (QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get()) windows->ShowWindow(Target_UI_Window_Str, !CloseWindow);
  }
  rt::Routine settle = QmTutorialWaitSeconds(kWaitSeconds);
  co_await settle;
}
