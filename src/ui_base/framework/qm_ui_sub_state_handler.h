#pragma once
// Button components over sub-states and windows: QmUISubStateHandler sets, cycles or queues a
// sub-state on click; QmUIWindowHandler shows, hides or toggles a window by name or the window
// the button sits in. Their operations answer messages of the same names, so button templates
// bind them by name.

#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "ui_base/shared/qm_ui_sub_state.h"

#define QM_SUB_STATE_HANDLER_TYPE_MEMBERS(X) X(SetSubState, 0) X(WindowShow_SubStateChange, 1) X(ToggleSubState, 2)

class QmUISubStateHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUISubStateHandler);
  RT_NESTED_ENUM(eHandlerType, int32_t, QM_SUB_STATE_HANDLER_TYPE_MEMBERS);
  QmUISubStateHandler();

  eHandlerType HandlerType = eHandlerType::SetSubState;
  rt::Ref<QmUISubState> SubState;
  std::string SubStateName;
  float WaitSeconds = 0;
  bool IgnoreOnClick = false;
  std::vector<std::string> SubStateToggleNames;

  void OnClick();
  void OnSettingSubState();
  void Do_SetState();

 protected:
  void Awake() override;
};

class QmUIWindowHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIWindowHandler);
  QmUIWindowHandler();

  std::string windowName;
  float WaitSeconds = 0;
  std::string CustomSubState;

  void CurrentType_Show();
  void CurrentType_Hide();
  void CurrentType_Toggle();
  void ParentWindow_Show();
  void ParentWindow_Hide();
  void ParentWindow_Toggle();
  void Do_CurrentType_Show();
  void Do_CurrentType_Hide();
  void Do_CurrentType_Toggle();
  void Do_ParentWindow_Show();
  void Do_ParentWindow_Hide();
  void Do_ParentWindow_Toggle();

 private:
  void Run(void (QmUIWindowHandler::*doIt)(), const char* doName);
};
