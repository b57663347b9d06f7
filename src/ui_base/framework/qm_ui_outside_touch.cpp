/*
 * Feeds the UI camera's click and drag signals into one test that decides whether the watched
 * window closes. Listen connects them, Opened stamps the frame to be ignored, and Stop drops the
 * connections along with the window and the callback.
 */
#include "ui_base/framework/qm_ui_outside_touch.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/events/ui_camera.h"
#include "ui_base/framework/qm_ui_window.h"

namespace {
// Climbs from the touched object through its parents, so the root itself counts as inside. A null
// object is within nothing and therefore counts as an outside touch.
bool Within(rt::GameObject* go, rt::Transform* root) {
  for (rt::Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent())
    if (t == root) return true;
  return false;
}
}  // namespace

void QmUIOutsideTouch::Listen(QmUIWindow* window, Touches touches, StaysOpen staysOpen) {
  window_ = window;
  staysOpen_ = std::move(staysOpen);
  Opened();
  // The connections end with this member, before its window goes.
  click_ = rt::ui::UICamera::onClick.Connect([this](rt::GameObject* go) { Touched(go); });
  if (touches == Touches::ClicksAndDrags) {
    dragStart_ = rt::ui::UICamera::onDragStart.Connect([this](rt::GameObject* go) { Touched(go); });
    drag_ = rt::ui::UICamera::onDrag.Connect([this](rt::GameObject* go, rt::Vector2) { Touched(go); });
  }
}

void QmUIOutsideTouch::Opened() { openedFrame_ = rt::Time::FrameCount(); }

void QmUIOutsideTouch::Touched(rt::GameObject* go) {
  QmUIWindow* w = window_;
  if (!w || !w->IsShowWindow() || rt::Time::FrameCount() == openedFrame_) return;
  if (Within(go, w->GetTransform())) return;
  // Asked last, so the callback runs only for a touch that would otherwise close the window.
  if (staysOpen_ && staysOpen_()) return;
  QmUIWindow::CloseWindow(w);
}

void QmUIOutsideTouch::Stop() {
  click_ = rt::ScopedConnection{};
  dragStart_ = rt::ScopedConnection{};
  drag_ = rt::ScopedConnection{};
  window_ = nullptr;
  staysOpen_ = nullptr;
}
