#pragma once
// Geometry helpers of the toolkit: bounds of widget trees, the offset that keeps a rect inside
// an area, and moving a rect together with its anchors.

#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"

namespace rt {
class Transform;
}

namespace rt::ui {

class UIRect;

struct UIBounds {
  rt::Vector3 min;
  rt::Vector3 max;
  bool valid = false;  // false when no widget counted
  rt::Vector3 center() const { return (min + max) * 0.5f; }
  rt::Vector3 size() const { return max - min; }
  void Encapsulate(rt::Vector3 p);
};

namespace UIMath {

// Bounds of the widgets under `content` (itself included unless ignoreRoot) in the space of
// `relativeTo`. Only enabled widgets on active objects count unless considerInactive; with
// considerChildren false only the widgets on `content` itself.
UIBounds CalculateRelativeWidgetBounds(rt::Transform* relativeTo, rt::Transform* content,
                                       bool considerInactive = false, bool considerChildren = true,
                                       bool ignoreRoot = false);
inline UIBounds CalculateRelativeWidgetBounds(rt::Transform* t) {
  return CalculateRelativeWidgetBounds(t, t);
}
// World bounds of the active widgets under `t`.
UIBounds CalculateAbsoluteWidgetBounds(rt::Transform* t);

// Offset that moves the rect (minRect, maxRect) inside the area (minArea, maxArea); a rect
// larger than the area is centred on it as far as it can be.
rt::Vector2 ConstrainRect(rt::Vector2 minRect, rt::Vector2 maxRect, rt::Vector2 minArea,
                          rt::Vector2 maxArea);

// Moves a rect by whole pixels and shifts its anchors with it, so that it stays moved.
void MoveRect(UIRect* rect, float x, float y);

}  // namespace UIMath

}  // namespace rt::ui
