#pragma once
// Named visual variants of a part of a window: each state switches child objects on or off
// (directly or through their enable and disable tweens), tints them, re-aligns a layout and runs
// delegates when entered and when its transition has finished.

#include <functional>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/math/color.h"
#include "runtime/ui/events/event_delegate.h"
#include "ui_base/shared/qm_ui_sub_state_names.h"

#define QM_SUB_STATE_OBJ_STATE_MEMBERS(X) X(SelfEnable, 0) X(SelfDisable, 1) X(Active, 2) X(InActive, 3) X(NoSetting, 4)
#define QM_SUB_STATE_OPTION_MEMBERS(X) X(None, 0) X(UseColor, 1)

class QmUISubStateObj {
 public:
  RT_DESCRIBED(QmUISubStateObj);
  RT_NESTED_ENUM(eObjState, int32_t, QM_SUB_STATE_OBJ_STATE_MEMBERS);
  RT_NESTED_ENUM(eOption, int32_t, QM_SUB_STATE_OPTION_MEMBERS);

  QmUISubStateObj() = default;
  // SelfEnable for an active object, SelfDisable otherwise.
  explicit QmUISubStateObj(rt::GameObject* object);

  eObjState mObjState = eObjState::SelfEnable;
  rt::Ref<rt::GameObject> mObject;
  // Template data: the object's path from the sub-state's object, found when it wakes (the
  // template loader writes references only in a component's own fields).
  std::string mObjectPath;
  eOption mOption = eOption::None;
  rt::Color mTintColor = rt::Color::White();
  rt::Color mEffectColor = rt::Color::White();
};

class QmUISubStateData {
 public:
  RT_DESCRIBED(QmUISubStateData);
  QmUISubStateData() = default;
  explicit QmUISubStateData(std::string name) : StateName(std::move(name)) {}

  std::string StateName;
  std::vector<QmUISubStateObj> StateObjects;
  std::vector<rt::ui::EventDelegate> onStateChange;
  std::vector<rt::ui::EventDelegate> onStateChangeComplete;
  // The layout re-aligned on entering; it answers the message "ReAlign".
  rt::Ref<rt::Component> AdjustAlign;
};

class QmUISubState : public rt::Component {
 public:
  RT_DESCRIBED(QmUISubState);
  QmUISubState();

  std::vector<QmUISubStateData> StateList;
  bool IgnoreWindowShowHideAction = false;

  bool SetState(const std::string& stateName, bool instant);
  bool SetState(eQmUISubState state, bool instant);
  void SetStateByWindowShow(bool instant);
  void SetStateByWindowHide(bool instant);
  bool IsSubStateName(const std::string& name) const;
  std::vector<std::string> SubStateNames() const;
  const std::string& LastSubStateName() const { return mLastSubStateName; }
  bool HasPendingCompletion() const { return mInvokeWait >= 0; }


 protected:
  void Awake() override;

 private:
  void Enter(int index, bool instant);
  void Invoke_OnStateChangeComplete();

  std::string mLastSubStateName;
  int mInvokeWait = -1;  // index into StateList of the state whose completion is pending
  float mInvokeDue = 0;  // scaled time
  static void RunDueCompletions();
};

// Colours a character that uses colour on the object; true when it did (then the widget is left
// alone). The characters fill it; until then sub-states colour widgets only.
rt::Seam<std::function<bool(rt::GameObject*, rt::Color)>>& UISubStateCharacterColorSeam();
