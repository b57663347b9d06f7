/*
 * Lists the places where a press can land by starting from the scene's box colliders rather than
 * from the windows. Each enabled collider that shares its object with a button or drag item is
 * projected through the UI camera of its layer into a screen rectangle, and a raycast at the
 * centre then tells whether the press arrives. Nothing is kept between calls, so a list describes
 * only the moment it was taken.
 */
#include "ui_base/framework/util/qm_ui_widget_map.h"

#include <algorithm>
#include <array>

#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/scene_queries.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_drag_drop_item.h"
#include "runtime/ui/events/ui_camera.h"
#include "ui_base/framework/qm_ui_window.h"

namespace {

// "WINDOW/child/button": the path from the nearest window root, or from the scene root.
std::string NameOf(rt::GameObject* go) {
  // Built from the inside out: "Btn" under "Frame" under the window "Shop" grows to "Frame/Btn",
  // then returns "Shop/Frame/Btn".
  std::string path = go->Name();
  for (rt::Transform* t = go->GetTransform()->Parent(); t; t = t->Parent()) {
    rt::GameObject* up = t->GetGameObject();
    if (up->GetComponent<QmUIWindow>()) return up->Name() + "/" + path;
    path = up->Name() + "/" + path;
  }
  // Reached only when no parent is a window. A window root then drops the plain parents collected
  // above its own name.
  if (go->GetComponent<QmUIWindow>()) return go->Name();
  return path;
}

}  // namespace

std::vector<QmUIWidgetSpot> QmUIWidgetMap() {
  std::vector<QmUIWidgetSpot> spots;
  for (rt::BoxCollider* collider : rt::FindObjectsOfType<rt::BoxCollider>()) {
    rt::GameObject* go = collider->GetGameObject();
    // A button or an item a finger drags out (a list's seed card): both take a press there.
    if (!collider->IsActiveAndEnabled() ||
        (!go->GetComponent<rt::ui::UIButton>() && !go->GetComponent<rt::ui::UIDragDropItem>()))
      continue;
    rt::ui::UICamera* ui = rt::ui::UICamera::FindCameraForLayer(go->Layer());
    rt::Camera* camera = ui ? ui->cachedCamera() : nullptr;
    if (!camera) continue;
    const rt::Bounds bounds = collider->GetBounds();
    const rt::Vector3 lo = bounds.Min(), hi = bounds.Max();
    // The bounds start inverted, so the first projected corner sets all four of them.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const rt::Vector3& corner : std::array<rt::Vector3, 4>{rt::Vector3{lo.x, lo.y, lo.z}, rt::Vector3{hi.x, lo.y, lo.z},
                                                                rt::Vector3{lo.x, hi.y, hi.z}, rt::Vector3{hi.x, hi.y, hi.z}}) {
      const rt::Vector3 at = camera->WorldToScreenPoint(corner);
      x0 = std::min(x0, at.x);
      y0 = std::min(y0, at.y);
      x1 = std::max(x1, at.x);
      y1 = std::max(y1, at.y);
    }
    QmUIWidgetSpot spot;
    spot.name = NameOf(go);
    spot.screen = rt::Rect(x0, y0, x1 - x0, y1 - y0);
    // The hit must be this very object; a hit on its child or on a cover counts as not reachable.
    spot.reachable = rt::ui::UICamera::Raycast(spot.screen.Center()) == go;
    spots.push_back(std::move(spot));
  }
  return spots;
}
