/*
 * Switches a part of a window between named looks made of object activity, tints and tweens.
 * SetState finds a state by name and Enter carries it out: colours first, then, unless instant, a
 * trial run to the end look so the layout can re-align, a rewind, and the real start. The longest
 * tween decides when the completion delegates run. With no length they run inside Enter; otherwise
 * the component joins gWaiting, and RunDueCompletions, hooked after the frame's update, calls
 * Invoke_OnStateChangeComplete once the time has come.
 */
#include "ui_base/shared/qm_ui_sub_state.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/engine_hook.h"
#include "runtime/engine/time.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/shared/qm_util_tween.h"

RT_ENUM_NAMES(eQmUISubState, QM_UI_SUB_STATE_MEMBERS)
RT_ENUM_NAMES(QmUISubStateObj::eObjState, QM_SUB_STATE_OBJ_STATE_MEMBERS)
RT_FLAGS_ENUM_NAMES(QmUISubStateObj::eOption, QM_SUB_STATE_OPTION_MEMBERS)
RT_ROOT_RECORD(QmUISubStateObj, RT_FIELD(mObjState), RT_FIELD(mObjectPath), RT_FIELD(mOption), RT_FIELD(mTintColor),
               RT_FIELD(mEffectColor))
RT_ROOT_RECORD(QmUISubStateData, RT_FIELD(StateName), RT_FIELD(StateObjects))
RT_ROOT_RECORD(QmUISubState, RT_FIELD(StateList), RT_FIELD(IgnoreWindowShowHideAction))
RT_COMPONENT(QmUISubState)

using eSelf = QmUITweenAnimPlayer::eTweenSelfState;
using eObjState = QmUISubStateObj::eObjState;

rt::Seam<std::function<bool(rt::GameObject*, rt::Color)>>& UISubStateCharacterColorSeam() {
  static rt::Seam<std::function<bool(rt::GameObject*, rt::Color)>> seam("CharacterColor", "characters");
  return seam;
}
RT_SEAM_AT_START(UISubStateCharacterColorSeam);

QmUISubStateObj::QmUISubStateObj(rt::GameObject* object)
    : mObjState(object && object->ActiveSelf() ? eObjState::SelfEnable : eObjState::SelfDisable), mObject(object) {}

namespace {
// The completions wait outside the component: they also fire while its object is inactive
// (then the tweens could not run and the objects take their end state), never once it is gone.
std::vector<rt::Ref<QmUISubState>> gWaiting;
}  // namespace

QmUISubState::QmUISubState() {
  RegisterInvokable("Invoke_OnStateChangeComplete", [this] { Invoke_OnStateChangeComplete(); });
}

// Works in two steps because a completion may enter another state and so add to gWaiting, which
// must not change while erase_if walks it. The due entries move to a list of their own first and
// run afterwards.
void QmUISubState::RunDueCompletions() {
  const float now = rt::Time::Time();
  std::vector<rt::Ref<QmUISubState>> due;
  std::erase_if(gWaiting, [&](const rt::Ref<QmUISubState>& s) {
    // Entries whose component is gone or no longer waits are dropped without a call.
    if (!s || s->mInvokeWait < 0) return true;
    if (now < s->mInvokeDue) return false;
    due.push_back(s);
    return true;
  });
  // Tested again: a completion run earlier in this loop may have destroyed a later component.
  for (const rt::Ref<QmUISubState>& s : due)
    if (s) s->Invoke_OnStateChangeComplete();
}

// Only records with a path are looked up; the others keep the object they already have. Enter
// skips null objects, so a path record takes part only after this has run.
void QmUISubState::Awake() {
  for (QmUISubStateData& state : StateList)
    for (QmUISubStateObj& o : state.StateObjects)
      if (!o.mObjectPath.empty()) o.mObject = GetGameObject()->FindChild(o.mObjectPath);
}

// The first state of that name wins, so a later duplicate cannot be reached by name. An empty or
// unknown name changes nothing and gives false.
bool QmUISubState::SetState(const std::string& stateName, bool instant) {
  if (stateName.empty()) return false;
  for (size_t i = 0; i < StateList.size(); ++i)
    if (StateList[i].StateName == stateName) {
      Enter(static_cast<int>(i), instant);
      return true;
    }
  return false;
}

// Goes through the member's name, so StateName must be spelled exactly like the member.
bool QmUISubState::SetState(eQmUISubState state, bool instant) {
  const char* name = rt::EnumName(state);
  return name && SetState(std::string(name), instant);
}

void QmUISubState::SetStateByWindowShow(bool instant) { SetState(eQmUISubState::Window_Show, instant); }
void QmUISubState::SetStateByWindowHide(bool instant) { SetState(eQmUISubState::Window_Hide, instant); }

bool QmUISubState::IsSubStateName(const std::string& name) const {
  return std::any_of(StateList.begin(), StateList.end(), [&](const QmUISubStateData& s) { return s.StateName == name; });
}

std::vector<std::string> QmUISubState::SubStateNames() const {
  std::vector<std::string> names;
  names.reserve(StateList.size());
  for (const QmUISubStateData& s : StateList) names.push_back(s.StateName);
  return names;
}

namespace {

// The object must exist: Enter checks that before calling.
void ApplyColour(const QmUISubStateObj& o) {
  rt::GameObject* go = o.mObject.Get();
  const std::function<bool(rt::GameObject*, rt::Color)>& characterColor = UISubStateCharacterColorSeam().Get();
  if (characterColor && characterColor(go, o.mTintColor)) return;
  auto* widget = go->GetComponent<rt::ui::UIWidget>();
  if (!widget) return;
  widget->SetColor(o.mTintColor);
  if (auto* label = dynamic_cast<rt::ui::UILabel*>(widget)) label->SetEffectColor(o.mEffectColor);
}

}  // namespace

void QmUISubState::Enter(int index, bool instant) {
  // Copied: delegates may change the list.
  const QmUISubStateData state = StateList[static_cast<size_t>(index)];
  // Set before the delegates run, so one that asks LastSubStateName sees the state being entered.
  mLastSubStateName = state.StateName;
  for (const QmUISubStateObj& o : state.StateObjects)
    if (o.mObject && (static_cast<int>(o.mOption) & static_cast<int>(QmUISubStateObj::eOption::UseColor)))
      ApplyColour(o);

  // Trial run, instant and simulated for the tweened objects: the layout below must be aligned to
  // the end look, not to the look the tweens start from.
  if (!instant)
    for (const QmUISubStateObj& o : state.StateObjects) {
      rt::GameObject* go = o.mObject.Get();
      if (!go) continue;
      switch (o.mObjState) {
        case eObjState::SelfEnable: QmUtil::SetActiveWithTweenPlayer(go, true, true, true); break;
        case eObjState::SelfDisable: QmUtil::SetActiveWithTweenPlayer(go, false, true, true); break;
        case eObjState::Active: go->SetActive(true); break;
        case eObjState::InActive: go->SetActive(false); break;
        case eObjState::NoSetting: break;
      }
    }
  if (state.AdjustAlign) state.AdjustAlign->OnMessage("ReAlign", {});
  std::vector<rt::ui::EventDelegate> onChange = state.onStateChange;
  rt::ui::EventDelegate::Execute(onChange);

  // Rewinds the trial run now that the layout is aligned: tweened objects go back to their begin
  // values and plain ones to the opposite activity, so the loop after this starts the real change.
  if (!instant)
    for (const QmUISubStateObj& o : state.StateObjects) {
      rt::GameObject* go = o.mObject.Get();
      if (!go) continue;
      switch (o.mObjState) {
        case eObjState::SelfEnable: QmUtil::ApplyBeginValueTweenPlayer(go, eSelf::Enable); break;
        case eObjState::SelfDisable: QmUtil::ApplyBeginValueTweenPlayer(go, eSelf::Disable); break;
        case eObjState::Active: go->SetActive(false); break;
        case eObjState::InActive: go->SetActive(true); break;
        case eObjState::NoSetting: break;
      }
    }

  // The longest tween counts, not the sum: lengths of 0.2 and 0.5 give 0.5. Plain switches add
  // nothing.
  float duration = 0;
  for (const QmUISubStateObj& o : state.StateObjects) {
    rt::GameObject* go = o.mObject.Get();
    if (!go) continue;
    switch (o.mObjState) {
      case eObjState::SelfEnable:
        QmUtil::SetActiveWithTweenPlayer(go, true, instant, false);
        duration = std::max(duration, QmUtil::GetTweenSelfDuration(go, eSelf::Enable));
        break;
      case eObjState::SelfDisable:
        QmUtil::SetActiveWithTweenPlayer(go, false, instant, false);
        duration = std::max(duration, QmUtil::GetTweenSelfDuration(go, eSelf::Disable));
        break;
      case eObjState::Active: go->SetActive(true); break;
      case eObjState::InActive: go->SetActive(false); break;
      case eObjState::NoSetting: break;
    }
  }

  // Nothing to wait for: the completion runs before SetState returns.
  if (duration <= 0) {
    std::vector<rt::ui::EventDelegate> onComplete = state.onStateChangeComplete;
    rt::ui::EventDelegate::Execute(onComplete);
    return;
  }
  static rt::EngineHook hook(rt::FramePhase::AfterUpdate, &QmUISubState::RunDueCompletions);
  hook.Ensure();
  CancelInvoke();
  // A component already waiting keeps its entry and gets a new index and time. State 2 entered at
  // 10.0 for 0.5 and state 0 at 10.2 for 0.6 leave one wait, for state 0 at 10.8.
  if (mInvokeWait < 0) gWaiting.emplace_back(this);
  mInvokeWait = index;
  mInvokeDue = rt::Time::Time() + duration;
}

void QmUISubState::Invoke_OnStateChangeComplete() {
  // The list may have shrunk during the wait, so the index is checked before use.
  if (mInvokeWait < 0 || mInvokeWait >= static_cast<int>(StateList.size())) {
    mInvokeWait = -1;
    return;
  }
  const QmUISubStateData state = StateList[static_cast<size_t>(mInvokeWait)];
  // Cleared before the delegates run: one that enters a state sets a new wait, which a later reset
  // would wipe out.
  mInvokeWait = -1;
  std::vector<rt::ui::EventDelegate> onComplete = state.onStateChangeComplete;
  rt::ui::EventDelegate::Execute(onComplete);
  if (GetGameObject()->ActiveInHierarchy()) return;
  // The tweens could not run: their objects take their end state.
  for (const QmUISubStateObj& o : state.StateObjects) {
    rt::GameObject* go = o.mObject.Get();
    if (!go) continue;
    // Instant but not simulated, unlike the trial run in Enter, because this is the real end.
    // Active and InActive objects were already switched there.
    if (o.mObjState == eObjState::SelfEnable) QmUtil::SetActiveWithTweenPlayer(go, true, true, false);
    if (o.mObjState == eObjState::SelfDisable) QmUtil::SetActiveWithTweenPlayer(go, false, true, false);
  }
}
