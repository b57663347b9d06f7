/*
 * Lets UI objects switch a sub-state or show, hide and toggle windows in answer to messages, at
 * once or after a delay. Both components register their messages and their named Do_ calls in the
 * constructor, and the delayed path reaches a Do_ call by that name. The sub-state handler acts on
 * a QmUISubState, the window handler on the window-manager seam. Limit checks and the choice of
 * the next sub-state happen when the message arrives; the action itself follows after the wait.
 */
#include "ui_base/framework/qm_ui_sub_state_handler.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/events/ui_event_names.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui_base/framework/qm_ui_utils.h"
#include "ui_base/framework/qm_ui_window.h"

RT_ENUM_NAMES(QmUISubStateHandler::eHandlerType, QM_SUB_STATE_HANDLER_TYPE_MEMBERS)
RT_ROOT_RECORD(QmUISubStateHandler, RT_FIELD(HandlerType), RT_FIELD(SubState), RT_FIELD(SubStateName),
               RT_FIELD(WaitSeconds), RT_FIELD(IgnoreOnClick), RT_FIELD(SubStateToggleNames))
RT_COMPONENT(QmUISubStateHandler)
RT_ROOT_RECORD(QmUIWindowHandler, RT_FIELD(windowName), RT_FIELD(WaitSeconds), RT_FIELD(CustomSubState))
RT_COMPONENT(QmUIWindowHandler)

#define QM_UI_SUB_STATE_HANDLER_MESSAGES(X) X(OnSettingSubState)
RT_MESSAGE_NAMES(QmUISubStateHandlerMessages, QM_UI_SUB_STATE_HANDLER_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_SUB_STATE_HANDLER_MESSAGES)

QmUISubStateHandler::QmUISubStateHandler() {
  RegisterMessage(std::string(rt::ui::UIEvent::OnClick), [this](const std::any&) { OnClick(); });
  RT_MESSAGE_METHODS(QmUISubStateHandlerMessages, QM_UI_SUB_STATE_HANDLER_MESSAGES);
  // This name must match the string that OnSettingSubState gives to Invoke, since the delayed call
  // is found by it.
  RegisterInvokable("Do_SetState", [this] { Do_SetState(); });
}

// A SubState set beforehand is kept; otherwise one is looked for up the hierarchy, inactive
// objects included. Its names replace whatever list SubStateToggleNames held, which survives only
// when there is no sub-state.
void QmUISubStateHandler::Awake() {
  if (!SubState) SubState = GetComponentInParent<QmUISubState>(true);
  if (SubState) SubStateToggleNames = SubState->SubStateNames();
}

void QmUISubStateHandler::OnClick() {
  IQmUITutorial& n = UITutorialSeam().Get();
  if (n.IsStartTutorial() && n.HasManager()) {
    const std::string& name = GetGameObject()->Name();
    // While a tutorial runs, the flag is worked out afresh at each click: it is set while the
    // camera moves, while more than one finger is down, or when this object is neither of the
    // tutorial's two target buttons.
    IgnoreOnClick = n.OnCameraMoving() || rt::Input::TouchCount() > 1 ||
                    (name != n.TargetButtonName() && name != n.ClickTargetButtonName());
  }
  if (!IgnoreOnClick) OnSettingSubState();
}

void QmUISubStateHandler::OnSettingSubState() {
  switch (HandlerType) {
    case eHandlerType::ToggleSubState: {
      if (!SubState || SubStateToggleNames.empty()) return;
      const auto& names = SubStateToggleNames;
      const std::string& last = SubState->LastSubStateName();
      // The sub-state's last name counts only if it is in the toggle list, because it may have
      // been set to one this handler does not cycle through. Otherwise the handler goes on from
      // its own SubStateName.
      const bool lastListed = !last.empty() && std::find(names.begin(), names.end(), last) != names.end();
      const std::string current = lastListed ? last : SubStateName;
      auto it = std::find(names.begin(), names.end(), current);
      const size_t pos = it == names.end() ? 0 : static_cast<size_t>(it - names.begin());
      // With names A, B and C and B current, pos is 1 and C is chosen; from C, (2 + 1) % 3 gives 0
      // and wraps to A. The early return for an empty list keeps the divisor above zero.
      SubStateName = names[(pos + 1) % names.size()];
      // The choice now sits in SubStateName, which the shared step below reads, possibly only
      // after the wait.
      [[fallthrough]];
    }
    case eHandlerType::SetSubState:
      if (WaitSeconds <= 0)
        Do_SetState();
      else
        Invoke("Do_SetState", WaitSeconds);
      return;
    // Hands the name to the window on the sub-state's own object and does not call SetState here;
    // WaitSeconds has no effect.
    case eHandlerType::WindowShow_SubStateChange:
      if (SubState)
        if (auto* window = SubState->GetComponent<QmUIWindow>()) window->SetCustomSubState(SubStateName);
      return;
  }
}

// The SetSubState path has not tested SubState before this point, so a handler without one ends
// here quietly.
void QmUISubStateHandler::Do_SetState() {
  if (SubState) SubState->SetState(SubStateName, false);
}

// ---- window handler ----

#define QM_UI_WINDOW_HANDLER_MESSAGES(X)                                                   \
  X(CurrentType_Show) X(CurrentType_Hide) X(CurrentType_Toggle) X(ParentWindow_Show) \
  X(ParentWindow_Hide) X(ParentWindow_Toggle)
RT_MESSAGE_NAMES(QmUIWindowHandlerMessages, QM_UI_WINDOW_HANDLER_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_WINDOW_HANDLER_MESSAGES)

QmUIWindowHandler::QmUIWindowHandler() {
  struct Op {
    const char* name;
    void (QmUIWindowHandler::*call)();
  };
  // Pairs each delayed call's name with its method. The names must equal those the message methods
  // pass to Run, or a delayed action would not find its call.
  static const Op kDo[] = {{"Do_CurrentType_Show", &QmUIWindowHandler::Do_CurrentType_Show},
                           {"Do_CurrentType_Hide", &QmUIWindowHandler::Do_CurrentType_Hide},
                           {"Do_CurrentType_Toggle", &QmUIWindowHandler::Do_CurrentType_Toggle},
                           {"Do_ParentWindow_Show", &QmUIWindowHandler::Do_ParentWindow_Show},
                           {"Do_ParentWindow_Hide", &QmUIWindowHandler::Do_ParentWindow_Hide},
                           {"Do_ParentWindow_Toggle", &QmUIWindowHandler::Do_ParentWindow_Toggle}};
  RT_MESSAGE_METHODS(QmUIWindowHandlerMessages, QM_UI_WINDOW_HANDLER_MESSAGES);
  for (const Op& op : kDo) RegisterInvokable(op.name, [this, op] { (this->*op.call)(); });
}

// The immediate path uses the method pointer and the delayed one only the name, so both arguments
// must stand for the same method. A WaitSeconds of 0 or less runs it now, 0.5 goes through Invoke.
void QmUIWindowHandler::Run(void (QmUIWindowHandler::*doIt)(), const char* doName) {
  if (WaitSeconds <= 0)
    (this->*doIt)();
  else
    Invoke(doName, WaitSeconds);
}

namespace {
eQmWindowType TypeOfName(const std::string& name) { return QmUIUtils::eQmWindowType_GetValue(name); }
}  // namespace

void QmUIWindowHandler::CurrentType_Show() {
  IQmUIWindowManager& n = UIWindowManagerSeam().Get();
  // The check asks for a notification, so a refused window is announced now and no delayed show is
  // queued.
  if (n.HasManager() && n.IsCheckLimitOption(TypeOfName(windowName), true)) return;
  Run(&QmUIWindowHandler::Do_CurrentType_Show, "Do_CurrentType_Show");
}

void QmUIWindowHandler::CurrentType_Hide() {
  Run(&QmUIWindowHandler::Do_CurrentType_Hide, "Do_CurrentType_Hide");
}

void QmUIWindowHandler::CurrentType_Toggle() {
  IQmUIWindowManager& n = UIWindowManagerSeam().Get();
  const eQmWindowType type = TypeOfName(windowName);
  // Only a toggle that would open the window is held to the limit; for a shown one the check is
  // skipped, so closing is neither refused nor announced as a limit.
  if (!n.IsShownWindow(type) && n.IsCheckLimitOption(type, true)) return;
  Run(&QmUIWindowHandler::Do_CurrentType_Toggle, "Do_CurrentType_Toggle");
}

void QmUIWindowHandler::ParentWindow_Show() {
  Run(&QmUIWindowHandler::Do_ParentWindow_Show, "Do_ParentWindow_Show");
}
void QmUIWindowHandler::ParentWindow_Hide() {
  Run(&QmUIWindowHandler::Do_ParentWindow_Hide, "Do_ParentWindow_Hide");
}
void QmUIWindowHandler::ParentWindow_Toggle() {
  Run(&QmUIWindowHandler::Do_ParentWindow_Toggle, "Do_ParentWindow_Toggle");
}

// The seam is read again here, not carried over from the message method, because a wait may lie
// between the two.
void QmUIWindowHandler::Do_CurrentType_Show() { UIWindowManagerSeam()->ShowWindow(windowName, true, CustomSubState); }
void QmUIWindowHandler::Do_CurrentType_Hide() { UIWindowManagerSeam()->ShowWindow(windowName, false, CustomSubState); }
void QmUIWindowHandler::Do_CurrentType_Toggle() { UIWindowManagerSeam()->ToggleWindow(windowName, CustomSubState); }

// The parent window is looked up only now, so after a wait the handler's current place in the
// hierarchy decides. The window's own type is used, not windowName, and with no window above
// nothing happens.
void QmUIWindowHandler::Do_ParentWindow_Show() {
  if (auto* w = GetComponentInParent<QmUIWindow>(true))
    UIWindowManagerSeam()->ShowWindow(w->MyWindowType, true, CustomSubState);
}
void QmUIWindowHandler::Do_ParentWindow_Hide() {
  if (auto* w = GetComponentInParent<QmUIWindow>(true))
    UIWindowManagerSeam()->ShowWindow(w->MyWindowType, false, CustomSubState);
}
void QmUIWindowHandler::Do_ParentWindow_Toggle() {
  if (auto* w = GetComponentInParent<QmUIWindow>(true))
    UIWindowManagerSeam()->ToggleWindow(w->MyWindowType, CustomSubState);
}
