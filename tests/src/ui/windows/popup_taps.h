#pragma once
// Where a tap could reach past a popup: a point of a button of the window behind that the
// popup's frame leaves bare, in the camera's screen pixels.

#include <optional>

#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"

namespace windows_test {

// A collider on the screen, as left, bottom, right, top.
struct ScreenBox {
  float l, b, r, t;
  bool Holds(float x, float y) const { return x >= l && x <= r && y >= b && y <= t; }
};

inline ScreenBox ColliderOnScreen(rt::Camera& camera, rt::GameObject& go) {
  const rt::Vector3 c = camera.WorldToScreenPoint(go.GetTransform()->Position());
  const rt::Vector3 size = go.GetComponent<rt::BoxCollider>()->Size();
  return ScreenBox{c.x - size.x / 2, c.y - size.y / 2, c.x + size.x / 2, c.y + size.y / 2};
}

// The first point of the button, in 4-pixel steps, that the cover leaves bare; none when the
// cover hides the whole button.
inline std::optional<rt::Vector2> BarePointOf(rt::Camera& camera, rt::GameObject& button, rt::GameObject& cover) {
  const ScreenBox on = ColliderOnScreen(camera, button), over = ColliderOnScreen(camera, cover);
  for (float y = on.b + 4; y < on.t; y += 4)
    for (float x = on.l + 4; x < on.r; x += 4)
      if (!over.Holds(x, y)) return rt::Vector2{x, y};
  return std::nullopt;
}

}  // namespace windows_test
