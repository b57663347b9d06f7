/*
 * Grows bounds point by point, computes the correction that brings a rect into an area, and shifts
 * a rect along with its anchors. ConstrainRect only returns an offset and moves nothing; MoveRect
 * changes the transform and anchors directly.
 */
#include "runtime/ui/core/ui_math.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/transform.h"
#include "runtime/ui/geometry/ui_rect.h"

namespace rt::ui {

// The first point sets both corners, so the zero defaults never count as part of the bounds.
void UIBounds::Encapsulate(rt::Vector3 p) {
  if (!valid) {
    min = max = p;
    valid = true;
    return;
  }
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

namespace UIMath {

rt::Vector2 ConstrainRect(rt::Vector2 minRect, rt::Vector2 maxRect, rt::Vector2 minArea,
                          rt::Vector2 maxArea) {
  rt::Vector2 offset;
  const float contentX = maxRect.x - minRect.x, contentY = maxRect.y - minRect.y;
  const float areaX = maxArea.x - minArea.x, areaY = maxArea.y - minArea.y;
  // Oversized content widens the area by the excess on both sides. Content 10..110 over area 0..60
  // has an excess of 40, so the area becomes -40..100 and the offset is -10.
  if (contentX > areaX) {
    const float diff = contentX - areaX;
    minArea.x -= diff;
    maxArea.x += diff;
  }
  if (contentY > areaY) {
    const float diff = contentY - areaY;
    minArea.y -= diff;
    maxArea.y += diff;
  }
  // The area is now at least as large as the content, so at most one correction per axis applies.
  if (minRect.x < minArea.x) offset.x += minArea.x - minRect.x;
  if (maxRect.x > maxArea.x) offset.x -= maxRect.x - maxArea.x;
  if (minRect.y < minArea.y) offset.y += minArea.y - minRect.y;
  if (maxRect.y > maxArea.y) offset.y -= maxRect.y - maxArea.y;
  return offset;
}

void MoveRect(UIRect* rect, float x, float y) {
  if (!rect) return;
  // Rounds to the nearest whole number with halves going up: 2.5 becomes 3 and -2.5 becomes -2.
  const int ix = static_cast<int>(std::floor(x + 0.5f));
  const int iy = static_cast<int>(std::floor(y + 0.5f));
  rt::Transform* t = rect->GetTransform();
  t->SetLocalPosition(t->LocalPosition() + rt::Vector3{static_cast<float>(ix), static_cast<float>(iy), 0});
  // Set anchors take the same whole-number shift as the position; without it UpdateAnchors would
  // work from the old offsets and undo the move.
  int anchors = 0;
  if (rect->leftAnchor.IsSet()) { ++anchors; rect->leftAnchor.absolute += ix; }
  if (rect->rightAnchor.IsSet()) { ++anchors; rect->rightAnchor.absolute += ix; }
  if (rect->bottomAnchor.IsSet()) { ++anchors; rect->bottomAnchor.absolute += iy; }
  if (rect->topAnchor.IsSet()) { ++anchors; rect->topAnchor.absolute += iy; }
  if (anchors != 0) rect->UpdateAnchors();
}

}  // namespace UIMath

}  // namespace rt::ui
