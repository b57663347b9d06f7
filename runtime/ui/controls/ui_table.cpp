/*
 * Places the children it is given in two passes over the list. The first measures each child and
 * grows the width of its column and the height of its row; the second needs those final sizes to
 * turn running offsets into local positions. Child i sits in column i % cols and row i / cols.
 */
#include "runtime/ui/controls/ui_table.h"

#include <algorithm>

#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_math.h"

namespace rt::ui {

void UITable::Layout(const std::vector<rt::Transform*>& list) {
  const size_t n = list.size();
  // At least one column even for an empty list, since the count is a divisor below.
  const size_t cols = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(n, 1);
  std::vector<UIBounds> bounds(n);
  // Rows are rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3.
  std::vector<float> widths(cols, 0), heights((n + cols - 1) / cols, 0);
  for (size_t i = 0; i < n; ++i) {
    UIBounds b = UIMath::CalculateRelativeWidgetBounds(list[i], list[i], !hideInactive);
    // A child with no counted widgets still takes its cell, with zero size.
    if (!b.valid) b.min = b.max = {0, 0, 0};
    const rt::Vector3 s = list[i]->LocalScale();
    b.min = {b.min.x * s.x, b.min.y * s.y, b.min.z * s.z};
    b.max = {b.max.x * s.x, b.max.y * s.y, b.max.z * s.z};
    bounds[i] = b;
    widths[i % cols] = std::max(widths[i % cols], b.max.x - b.min.x);
    heights[i / cols] = std::max(heights[i / cols], b.max.y - b.min.y);
  }
  float xOffset = 0, yOffset = 0;
  for (size_t i = 0; i < n; ++i) {
    const size_t col = i % cols, row = i / cols;
    if (col == 0) xOffset = 0;
    const UIBounds& b = bounds[i];
    rt::Vector3 p = list[i]->LocalPosition();
    // The cell's left edge, and its top edge (down) or bottom edge (up).
    p.x = xOffset + padding.x - b.min.x;
    // Going down with yOffset 0, padding 5 and b.max.y 20, p.y is -25, which puts the child's top
    // edge at -5.
    p.y = direction == Direction::Down ? -(yOffset + padding.y) - b.max.y : yOffset + padding.y - b.min.y;
    list[i]->SetLocalPosition(p);
    xOffset += widths[col] + padding.x * 2;
    if (col + 1 == cols || i + 1 == n) yOffset += heights[row] + padding.y * 2;
  }
}

}  // namespace rt::ui
