#include "runtime/ui/controls/ui_scroll_drag.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/events/ui_camera.h"

namespace rt::ui {

std::optional<rt::Vector3> TouchOnPlane(const rt::GameObject& go, const rt::Plane& plane, rt::Vector2 at) {
  UICamera* uc = UICamera::FindCameraForLayer(go.Layer());
  if (!uc) uc = UICamera::eventHandler();
  rt::Camera* cam = uc ? uc->cachedCamera() : nullptr;
  if (!cam) return std::nullopt;
  const rt::Ray ray = cam->ScreenPointToRay({at.x, at.y, 0});
  float dist = 0;
  if (!plane.Raycast(ray, dist)) return std::nullopt;
  return ray.GetPoint(dist);
}

rt::Vector3 KeepToMovement(UIScrollView::Movement movement, rt::Vector3 local, rt::Vector3 custom) {
  switch (movement) {
    case UIScrollView::Movement::Horizontal: local.y = local.z = 0; break;
    case UIScrollView::Movement::Vertical: local.x = local.z = 0; break;
    case UIScrollView::Movement::Unrestricted: local.z = 0; break;
    case UIScrollView::Movement::Custom: local = {local.x * custom.x, local.y * custom.y, local.z * custom.z}; break;
  }
  return local;
}

rt::Vector3 WheelPush(UIScrollView::Movement movement, float scroll, rt::Vector2 custom) {
  switch (movement) {
    case UIScrollView::Movement::Horizontal: return {scroll * 0.05f, 0, 0};
    case UIScrollView::Movement::Vertical: return {0, scroll * 0.05f, 0};
    case UIScrollView::Movement::Unrestricted: return {scroll * 0.05f, scroll * 0.05f, 0};
    case UIScrollView::Movement::Custom: return {scroll * custom.x * 0.05f, scroll * custom.y * 0.05f, 0};
  }
  return {};
}

rt::Vector3 AddDragMomentum(rt::Vector3 momentum, rt::Vector3 offset, float amount) {
  return rt::Vector3::Lerp(momentum, momentum + offset * (0.01f * amount), 0.67f);
}

}  // namespace rt::ui
