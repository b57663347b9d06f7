/*
 * Turns a button's click messages into moves of the UI mode stack. Awake resolves the mode's name
 * into a value; the public operations then ask whatever gates they have at the moment of the click
 * and hand a Do_ worker to Run, which calls it at once or after the wait. The workers do not ask
 * the gates again, so a delayed change goes ahead on the answer given at the click.
 */
#include "ui_base/framework/modes/qm_ui_mode_handler.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui_base/framework/qm_ui_utils.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

RT_ROOT_RECORD(QmUIModeHandler, RT_FIELD(modeName), RT_FIELD(WaitSeconds))
RT_COMPONENT(QmUIModeHandler)

#define QM_UI_MODE_HANDLER_MESSAGES(X) X(InitMode) X(BeginMode) X(EndMode) X(ForceEndMode) X(SecondMode)
RT_MESSAGE_NAMES(QmUIModeHandlerMessages, QM_UI_MODE_HANDLER_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_MODE_HANDLER_MESSAGES)

QmUIModeHandler::QmUIModeHandler() {
  // The click lists of the template name these.
  RT_MESSAGE_METHODS(QmUIModeHandlerMessages, QM_UI_MODE_HANDLER_MESSAGES);
}

void QmUIModeHandler::Awake() {
  if (modeName.empty()) modeName = "None";
  // The handler reads modeName only here, so a later change to the name does not reach mode.
  mode = QmUIUtils::eQmUIMode_GetValue(modeName);
}

// Refuses nothing unless a tutorial has started and has its manager. During one, a moving camera
// or a second finger refuses the click, and otherwise the name of this object must match one of
// the two target names.
bool QmUIModeHandler::TutorialRefuses() const {
  IQmUITutorial& n = UITutorialSeam().Get();
  if (!n.IsStartTutorial() || !n.HasManager()) return false;
  if (n.OnCameraMoving() || rt::Input::TouchCount() > 1) return true;
  const std::string& name = GetGameObject()->Name();
  return name != n.TargetButtonName() && name != n.ClickTargetButtonName();
}

bool QmUIModeHandler::ModeRefused() const {
  if (mode == eQmUIMode::None) return true;
  QmUIGlobalWindowMgr* m = QmUIGlobalWindowMgr::Get();
  // Without a window manager the limit cannot be asked and does not refuse.
  return m && m->IsCheckLimitOption(mode, true);
}

void QmUIModeHandler::Run(const char* worker, void (QmUIModeHandler::*work)()) {
  // A wait of zero or less runs the worker inside the click itself; a wait of 0.5 leaves it to
  // Invoke under the worker's name.
  if (WaitSeconds <= 0) {
    (this->*work)();
    return;
  }
  Invoke(worker, WaitSeconds, [this, work] { (this->*work)(); });
}

void QmUIModeHandler::InitMode() { Run("Do_InitMode", &QmUIModeHandler::Do_InitMode); }
void QmUIModeHandler::BeginMode() {
  if (TutorialRefuses() || ModeRefused()) return;
  Run("Do_BeginMode", &QmUIModeHandler::Do_BeginMode);
}
void QmUIModeHandler::EndMode() {
  // Leaving a mode asks neither for the limit nor for a mode other than None; those tests guard
  // entering one.
  if (TutorialRefuses()) return;
  Run("Do_EndMode", &QmUIModeHandler::Do_EndMode);
}
void QmUIModeHandler::ForceEndMode() { Run("Do_ForceEndMode", &QmUIModeHandler::Do_ForceEndMode); }
void QmUIModeHandler::SecondMode() {
  if (ModeRefused()) return;
  Run("Do_SecondMode", &QmUIModeHandler::Do_SecondMode);
}

void QmUIModeHandler::Do_InitMode() {
  // Init comes first, so the default mode is set before Begin puts that same mode on screen.
  QmUIMode::Init(mode);
  QmUIMode::Begin(mode, QmUIMode::useWindowTask);
}
void QmUIModeHandler::Do_BeginMode() { QmUIMode::Begin(mode, QmUIMode::useWindowTask); }
void QmUIModeHandler::Do_EndMode() { QmUIMode::End(mode, QmUIMode::useWindowTask); }
void QmUIModeHandler::Do_ForceEndMode() { QmUIMode::ForceEnd(); }
void QmUIModeHandler::Do_SecondMode() { QmUIMode::SecondMode(mode, QmUIMode::useWindowTask); }
