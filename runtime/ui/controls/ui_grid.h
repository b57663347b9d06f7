#pragma once
// A grid: children placed on cells of cellWidth x cellHeight from this object's origin, along x
// (Horizontal) or down y (Vertical) first, maxPerLine to a line (0: one line); CellSnap keeps
// each child where it is, rounded to the cells.

#include "runtime/ui/controls/ui_layout_group.h"

namespace rt::ui {

class UIGrid : public rt::Cloneable<UIGrid, UILayoutGroup> {
 public:
  RT_DESCRIBED(UIGrid);
  #define RT_UI_GRID_ARRANGEMENT(X) X(Horizontal) X(Vertical) X(CellSnap)
  RT_NESTED_ENUM(Arrangement, int32_t, RT_UI_GRID_ARRANGEMENT);

  Arrangement arrangement = Arrangement::Horizontal;
  int maxPerLine = 0;
  float cellWidth = 200;
  float cellHeight = 200;

 protected:
  void Layout(const std::vector<rt::Transform*>& list) override;
};

}  // namespace rt::ui
