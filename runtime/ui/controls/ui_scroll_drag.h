#pragma once
// The drag and wheel arithmetic every scroll view shares (this toolkit's own and the game's list
// and layout views): where a touch meets the drag plane, how a movement keeps a push to the
// view's axes, and how a drag feeds the momentum.

#include <optional>

#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/ui/controls/ui_scroll_view.h"

namespace rt {
class GameObject;
}

namespace rt::ui {

// Where screen point `at` meets `plane`, seen by the UI camera of `go`'s layer (else the event
// camera); none without a camera or when the ray misses the plane.
std::optional<rt::Vector3> TouchOnPlane(const rt::GameObject& go, const rt::Plane& plane, rt::Vector2 at);

// `local` (in the view's axes) kept to what `movement` allows; a custom movement scales each
// axis by `custom`.
rt::Vector3 KeepToMovement(UIScrollView::Movement movement, rt::Vector3 local, rt::Vector3 custom);

// The push of `scroll` wheel units in the view's axes.
rt::Vector3 WheelPush(UIScrollView::Movement movement, float scroll, rt::Vector2 custom);

// The momentum after a drag step of `offset`, `amount` being the view's momentum amount.
rt::Vector3 AddDragMomentum(rt::Vector3 momentum, rt::Vector3 offset, float amount);

}  // namespace rt::ui
