#include "ui/windows/farming_pets_expeditions/qm_ui_field_progress_closer.h"

#include <any>

#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/events/ui_camera.h"
#include "field/camera/qm_input_manager.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/shared/qm_ui_tutorial.h"

namespace {
bool Within(rt::GameObject* clicked, rt::Transform* root) {
  for (rt::Transform* t = clicked ? clicked->GetTransform() : nullptr; t; t = t->Parent())
    if (t == root) return true;
  return false;
}
}  // namespace

void QmUIFieldProgressCloser::Start(QmUIWindow* window, StaysOpen staysOpen) {
  Stop();
  window_ = window;
  staysOpen_ = std::move(staysOpen);
  // A button that opens the window (a mine slot) hands its click to the other listeners after
  // its own handler: that click is the opening one, not one outside the window.
  const int openedAt = rt::Time::FrameCount();
  click_ = rt::ui::UICamera::onClick.Connect([this, openedAt](rt::GameObject* clicked) {
    if (rt::Time::FrameCount() == openedAt) return;
    if (window_ && !Within(clicked, window_->GetTransform())) CloseUnlessKept();
  });
  input_ = QmInputManager::OnInputEvent().Connect([this](eQmInputEvent e, std::any) {
    if (e == eQmInputEvent::OnDown_Ground || e == eQmInputEvent::OnDown_FieldDepthChecker ||
        e == eQmInputEvent::OnDragMove)
      CloseUnlessKept();
  });
}

void QmUIFieldProgressCloser::Stop() {
  click_.Disconnect();
  input_.Disconnect();
  window_ = nullptr;
}

void QmUIFieldProgressCloser::CloseUnlessKept() {
  if (!window_ || !window_->IsShowWindow()) return;
  if (UITutorialSeam().Get().IsStartTutorial()) return;
  if (staysOpen_ && staysOpen_()) return;
  QmUIWindow::CloseWindow(window_);
}
