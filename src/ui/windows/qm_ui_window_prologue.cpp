/*
 * Drives the loading step of the prologue. BeginLoading switches to the loading objects, dresses
 * the two walkers and hands QmTask an ordered list of steps, whose progress comes back through
 * SetProgressBar into CDLoading. Meanwhile the balloon runs on its own: BeginLoading, a tap and
 * the timer in OnUpdateUI all go through OnClick_LoadingDialogue, which starts ChangeLoadingString
 * unless one is still running. m_isLoading gates all of this; BeginLoading sets it and OnAwakeUI
 * clears it.
 */
#include "ui/windows/qm_ui_window_prologue.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/ui/widgets/ui_label.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_camera.h"
#include "characters/qm_characters.h"
#include "context/character/cd_account_create.h"
#include "context/character/cd_char.h"
#include "context/loading/cd_loading.h"
#include "runtime/engine/transform.h"
#include "foundation/task/qm_progress_print.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_steps.h"
#include "gamedata/access/qm_string.h"
#include "integration/qm_network_type_checker.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui_base/shared/qm_util_tween.h"

RT_RECORD(QmUIWindowPrologue, QmUIWindow, RT_FIELD(m_EventObjectList), RT_FIELD(m_CharStare),
          RT_FIELD(m_CharLoading), RT_FIELD(m_NpcLoading), RT_FIELD(m_NpcTalkObject),
          RT_FIELD(m_NpcNameLabel), RT_FIELD(m_NpcTalkLabel), RT_FIELD(m_TouchObject), RT_FIELD(m_SkipBtnObject), RT_FIELD(m_LoadingObject),
          RT_FIELD(m_fForceWaitingLoadTime), RT_FIELD(m_fChangeLoadingStringTime))
RT_COMPONENT(QmUIWindowPrologue)

rt::Seam<IQmUIPrologueFlow>& UIPrologueFlowSeam() {
  // The factory supplies the fallback object, so callers here use the seam without a null test;
  // its null steps are dropped by `add` in BeginLoading.
  static rt::Seam<IQmUIPrologueFlow> seam("IQmUIPrologueFlow", "", []() -> std::shared_ptr<IQmUIPrologueFlow> {
    return std::make_shared<QmUINoPrologueFlow>();
  });
  return seam;
}
RT_SEAM_AT_START(UIPrologueFlowSeam);

namespace {

constexpr int32_t kPlayNormal = 0, kPlayAutoSetting = 3;

// Null both for a missing object and for one without the component, so callers need a single test.
QmObjectHandler* HandlerOn(const rt::Ref<rt::GameObject>& go) {
  return go ? go->GetComponent<QmObjectHandler>() : nullptr;
}

// The handler wears a snapshot of the account-creation look and plays `anim`.
void ShowCreatedLook(QmObjectHandler* handler, const std::string& anim, int32_t playType) {
  if (!handler) return;
  // An aliasing shared_ptr with an empty owner: it points at the CDAccountCreate object but never
  // deletes it.
  const QmCharLookOfChar created(std::shared_ptr<CDChar>(std::shared_ptr<void>(), CDAccountCreate::Get()));
  handler->InitCustomObject(std::make_shared<QmCharLookDefault>(created));
  handler->SettingStartAnimInfo(anim, "", playType, true, "");
}

// A place in the story's field as the UI camera sees it; without both cameras the handler keeps
// its own place.
void MoveToFieldPlace(const rt::Ref<rt::GameObject>& go, rt::Vector3 fieldPos) {
  if (!go || !QmCamera::FieldCamera() || !QmCamera::UICamera()) return;
  go->GetTransform()->SetPosition(QmCamera::FieldPos_To_UIPos(fieldPos, true));
}

// Waits until `seconds` of real time have passed since it was made (not since it started), so
// the loading as a whole lasts at least that long.
class QmTask_WaitSinceMade : public QmTask_Base {
 public:
  // The clock starts in the constructor, so time spent in earlier steps counts. With 10 seconds
  // asked and 7 already gone when the step runs, it waits only 3 more.
  explicit QmTask_WaitSinceMade(float seconds) : m_seconds(seconds), m_start(rt::Time::RealtimeSinceStartup()) {}
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override {
    while (true) {
      const float elapsed = rt::Time::RealtimeSinceStartup() - m_start;
      // The test on m_seconds avoids a division by zero, and min caps the rate: 4 of 10 seconds
      // prints 0.4, and 12 of 10 prints 1. Printing comes before the exit test, so the last value
      // printed is 1.
      if (print) print->Output(m_seconds > 0 ? std::min(1.0f, elapsed / m_seconds) : 1.0f);
      if (elapsed >= m_seconds) co_return;
      rt::NextFrame next;
      co_await next;
    }
  }
  std::string DebugString() const override { return "QmTask_WaitSinceMade"; }

 private:
  float m_seconds;
  float m_start;
};

}  // namespace

// BeginLoading makes one window-group step for each name, in this order.
const std::vector<std::string>& QmUIWindowPrologue::LoadingWindowGroups() {
  static const std::vector<std::string> groups = {"Room", "Craft", "Farming", "Popup", "Dye", "ZoneOpen", "Request", "Quest"};
  return groups;
}

// One list yields both the message names and the bindings made in the constructor, so a handler
// added here needs a method of the same name.
#define QM_UI_PROLOGUE_MESSAGES(X) X(OnClick_SkipAll) X(OnClick_LoadingDialogue)
RT_MESSAGE_NAMES(QmUIPrologueMessages, QM_UI_PROLOGUE_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PROLOGUE_MESSAGES)

QmUIWindowPrologue::QmUIWindowPrologue() {
  RT_MESSAGE_METHODS(QmUIPrologueMessages, QM_UI_PROLOGUE_MESSAGES);
}

void QmUIWindowPrologue::OnAwakeUI() {
  // The binding context is CDLoading itself, the object SetProgressBar writes to. The empty owner
  // keeps the window from deleting it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDLoading::Get()));
  m_isLoading = false;
  if (m_LoadingObject) m_LoadingObject->SetActive(false);
  // The typewriter is not a template component: the talk label gets one here.
  if (m_NpcTalkLabel) {
    rt::GameObject* go = m_NpcTalkLabel->GetGameObject();
    // A typewriter already on the label is reused, so a second awake does not add another. Without
    // a label the pointer stays null, which ChangeLoadingString allows for.
    m_TypewriterEffect = go->GetComponent<rt::ui::TypewriterEffect>();
    if (!m_TypewriterEffect) m_TypewriterEffect = go->AddComponent<rt::ui::TypewriterEffect>();
  }
}

void QmUIWindowPrologue::OnHideAfter() {
  // Pairs with StartPoll in BeginLoading: a window hidden before the loading step leaves the
  // checker alone.
  if (m_isLoading)
    if (QmNetworkTypeChecker* checker = QmNetworkTypeChecker::Get()) checker->Stop();
}

void QmUIWindowPrologue::SetActiveTouchObject(bool state) {
  if (!m_TouchObject) return;
  // The object is switched before its tween players are told, so on hiding they receive Disable
  // while it is already inactive.
  m_TouchObject->SetActive(state);
  for (QmUITweenAnimPlayer* p : m_TouchObject->GetComponentsInChildren<QmUITweenAnimPlayer>(true))
    p->SetSelfTweenAnimation(state ? QmUITweenAnimPlayer::eTweenSelfState::Enable : QmUITweenAnimPlayer::eTweenSelfState::Disable, false, false);
}

void QmUIWindowPrologue::ResetEventObject() {
  for (auto& o : m_EventObjectList)
    if (o) o->SetActive(false);
}

// Turns a rate from 0 to 1 into a percentage of 100, so 0.25 becomes 25. The second argument is
// ignored.
void QmUIWindowPrologue::SetProgressBar(float rate, bool) {
  CDLoading::Get()->SetCurPercent(rate * 100);
  CDLoading::Get()->SetMaxPercent(100);
}

void QmUIWindowPrologue::OnClick_SkipAll() {
  UIPrologueFlowSeam()->SkipPrologue();
}

void QmUIWindowPrologue::SetCharacterObjectHandler() { ShowCreatedLook(HandlerOn(m_CharStare), "stare01", kPlayNormal); }

// Works in three stages: the screen and balloon, the two walkers, then the task list. Missing
// objects are skipped, and the steps are queued whatever the template lacks.
void QmUIWindowPrologue::BeginLoading(int32_t npcId, rt::Vector3 posChar, rt::Vector3 posNpc) {
  m_isLoading = true;
  // The walking avatar takes the place of the one looking on.
  if (m_LoadingObject) m_LoadingObject->SetActive(true);
  if (m_CharStare) m_CharStare->SetActive(false);
  if (QmNetworkTypeChecker* checker = QmNetworkTypeChecker::Get()) checker->StartPoll();
  // Tip number and NPC id must be set before the dialogue call, since ChangeLoadingString reads
  // both; m_isLoading must already be true or the call returns at once.
  m_nNpcTalkNum = 0;
  m_nNpckID = npcId;
  OnClick_LoadingDialogue();
  // The new avatar walks beside the step's NPC.
  if (QmObjectHandler* avatar = HandlerOn(m_CharLoading)) {
    MoveToFieldPlace(m_CharLoading, posChar);
    ShowCreatedLook(avatar, "walk01", kPlayAutoSetting);
  }
  // The NPC takes its look from npcId instead of the account creation, so it does not go through
  // ShowCreatedLook, but it gets the same walk and play type.
  if (QmObjectHandler* npc = HandlerOn(m_NpcLoading)) {
    MoveToFieldPlace(m_NpcLoading, posNpc);
    npc->SetNpc(npcId);
    npc->InitCharObject();
    npc->SettingStartAnimInfo("walk01", "", kPlayAutoSetting, true, "");
  }
  // Made once and reused by a later loading. The tasks share the print, so the callback tests its
  // reference to the window before each use.
  if (!m_ProgressPrint)
    m_ProgressPrint = std::make_shared<QmProgressPrint>(
        [self = rt::Ref<QmUIWindowPrologue>(this)](float v, bool ignoreTip) {
          if (self) self->SetProgressBar(v, ignoreTip);
        },
        0.0f, 1.0f);
  m_ProgressPrint->Output(1);

  IQmUIPrologueFlow& prologue = UIPrologueFlowSeam().Get();
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  m_stepNames.clear();
  // Fills the steps and their names together and drops null steps from both, so entry i of
  // m_stepNames names step i.
  auto add = [&](std::shared_ptr<QmTask_Base> step, std::string name) {
    if (!step) return;
    steps.push_back(std::move(step));
    m_stepNames.push_back(std::move(name));
  };
  // A negative amount keeps the step's own amount, while 0 is really set. The argument joins the
  // recorded name, as in "QmTask_CreateWindowGroup:Room".
  auto flow = [&](const std::string& name, const std::string& arg, int amount) {
    std::shared_ptr<QmTask_Base> step = prologue.MakeStep(name, arg);
    if (step && amount >= 0) step->SetMyTaskAmount(amount);
    add(std::move(step), arg.empty() ? name : name + ":" + arg);
  };
  // With a flow that makes every step the list holds 13: this one, the preload, eight window
  // groups, the wait, the scene and the end. With the fallback only this one and the wait remain.
  add(std::make_shared<QmTask_FakeProgressPrint>(1.0f, 5000), "QmTask_FakeProgressPrint");
  flow("QmTask_PreLoadingGameData", "", 1000);
  for (const std::string& group : LoadingWindowGroups()) flow("QmTask_CreateWindowGroup", group, 5000);
  // Made while the list is being built, so its clock covers the steps queued ahead of it.
  auto wait = std::make_shared<QmTask_WaitSinceMade>(m_fForceWaitingLoadTime);
  wait->SetMyTaskAmount(5000);
  add(wait, "QmTask_WaitSinceMade");
  flow("QmTask_LoadingScene", "MainRoom", 0);
  flow("QmTask_EndPrologue", "", -1);

  // The story's pause of the system menu ends with the loading (the time manager's, once built).
  QmTask* task = QmTask::Get();
  static const std::string kKey = "QmUIWindowSynopsis.LoadingScene";
  // Only a group that was begun here is played here. Otherwise the steps go into the next list and
  // the print is applied separately.
  if (task->BeginTaskGroup(kKey, m_ProgressPrint)) {
    task->AddTaskAtLastList(steps);
    task->PlayTaskGroup(kKey);
  } else {
    task->AddTaskAtNextList(steps);
    task->ApplyProgressPrint(m_ProgressPrint);
  }
}

void QmUIWindowPrologue::OnClick_LoadingDialogue() {
  // Refuses a tap while a change is running; two routines at once would both move the tip number
  // and toggle the same balloon.
  if (!m_isLoading || m_isChangingLoadingString) return;
  // A tap restarts the automatic interval too, so the tip it brings up gets its full time.
  m_fAutoChangeTimer = 0;
  m_isChangingLoadingString = true;
  StartRoutine(ChangeLoadingString());
}

rt::Routine QmUIWindowPrologue::ChangeLoadingString() {
  // Without a balloon no change ends, so no later one starts.
  if (!m_NpcTalkObject) co_return;
  // A visible balloon is hidden first and given 0.2 real seconds, so the text changes out of
  // sight. The first change skips this when the balloon is still hidden.
  if (m_NpcTalkObject->ActiveSelf()) {
    QmUtil::SetActiveWithTweenPlayer(m_NpcTalkObject.Get(), false);
    rt::WaitForSecondsRealtime hidden{0.2f};
    co_await hidden;
  }
  const auto& tips = CDLoading::Get()->TipStringOpening1();
  // Without tips the balloon stays hidden, but the routine still reaches its end and clears the
  // flag, so the timer can try again later.
  if (tips && !tips->empty()) {
    if (m_TypewriterEffect) m_TypewriterEffect->ResetToBeginning();
    if (m_NpcNameLabel) m_NpcNameLabel->SetText(UIPrologueFlowSeam()->NpcName(m_nNpckID));
    if (m_NpcTalkLabel) {
      // The modulo keeps the index inside the list even if it is now shorter than when the number
      // was stored.
      const std::string& tip = (*tips)[static_cast<size_t>(m_nNpcTalkNum) % tips->size()];
      m_NpcTalkLabel->SetText(Quenmar::GameData::QmString::GetWithFormat(tip));
    }
    QmUtil::SetActiveWithTweenPlayer(m_NpcTalkObject.Get(), true);
    // Wraps to the first tip after the last: three tips run 0, 1, 2, 0.
    m_nNpcTalkNum = (m_nNpcTalkNum + 1) % static_cast<int>(tips->size());
  }
  // The flag stays set for another 0.2 seconds, so taps just after the balloon appears are
  // ignored.
  rt::WaitForSecondsRealtime settle{0.2f};
  co_await settle;
  m_isChangingLoadingString = false;
}

void QmUIWindowPrologue::OnUpdateUI() {
  if (!m_isLoading) return;
  // Unscaled time keeps the tips changing while the game's time scale is zero. The timer restarts
  // when a change starts, so the interval runs from start to start.
  m_fAutoChangeTimer += rt::Time::UnscaledDeltaTime();
  if (m_fAutoChangeTimer >= m_fChangeLoadingStringTime && !m_isChangingLoadingString) OnClick_LoadingDialogue();
}
