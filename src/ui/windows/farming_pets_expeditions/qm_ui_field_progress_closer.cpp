/*
 * Closes one window on an outside click or a field press or drag, unless the tutorial or the
 * owner's callback holds it open. Start wires both sources, and both consult StaysOpenNow.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_field_progress_closer.h"

#include <any>

#include "field/camera/qm_input_manager.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/shared/qm_ui_tutorial.h"

void QmUIFieldProgressCloser::Start(QmUIWindow* window, StaysOpen staysOpen) {
  // Starting again drops the old listeners first, so one closer serves one window at a time.
  Stop();
  window_ = window;
  staysOpen_ = std::move(staysOpen);
  outside_.Listen(window, QmUIOutsideTouch::Touches::Clicks, [this] { return StaysOpenNow(); });
  input_ = QmInputManager::OnInputEvent().Connect([this](eQmInputEvent e, std::any) {
    if (e == eQmInputEvent::OnDown_Ground || e == eQmInputEvent::OnDown_FieldDepthChecker ||
        e == eQmInputEvent::OnDragMove)
      CloseUnlessKept();
  });
}

void QmUIFieldProgressCloser::Stop() {
  outside_.Stop();
  input_.Disconnect();
  window_ = nullptr;
}

bool QmUIFieldProgressCloser::StaysOpenNow() const {
  // An empty callback counts as no reason to stay.
  return UITutorialSeam().Get().IsStartTutorial() || (staysOpen_ && staysOpen_());
}

void QmUIFieldProgressCloser::CloseUnlessKept() {
  if (!window_ || !window_->IsShowWindow() || StaysOpenNow()) return;
  QmUIWindow::CloseWindow(window_);
}
