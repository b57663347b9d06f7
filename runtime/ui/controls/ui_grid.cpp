/*
 * Gives each child in the list a local x and y, from a running cell count or, when snapping, from
 * its own position, and leaves its z as it was.
 */
#include "runtime/ui/controls/ui_grid.h"

#include <cmath>

#include "runtime/engine/transform.h"

namespace rt::ui {

void UIGrid::Layout(const std::vector<rt::Transform*>& list) {
  int x = 0, y = 0;
  for (rt::Transform* t : list) {
    rt::Vector3 p = t->LocalPosition();
    switch (arrangement) {
      case Arrangement::CellSnap:
        // Halves to even, as the layouts built on this expect.
        if (cellWidth > 0) p.x = std::nearbyint(p.x / cellWidth) * cellWidth;
        if (cellHeight > 0) p.y = std::nearbyint(p.y / cellHeight) * cellHeight;
        break;
      case Arrangement::Horizontal:
        p.x = static_cast<float>(x) * cellWidth;
        p.y = -static_cast<float>(y) * cellHeight;
        break;
      case Arrangement::Vertical:
        p.x = static_cast<float>(y) * cellWidth;
        p.y = -static_cast<float>(x) * cellHeight;
        break;
    }
    t->SetLocalPosition(p);
    // With maxPerLine 3, the fourth child gets x 0 and y 1. At 0 the count never wraps.
    if (++x >= maxPerLine && maxPerLine > 0) {
      x = 0;
      ++y;
    }
  }
}

}  // namespace rt::ui
