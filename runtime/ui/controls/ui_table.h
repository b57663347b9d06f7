#pragma once
// A table: children measured by their widgets (times their scale) and placed in rows of
// `columns` (0: one row), each column as wide as its widest child and each row as tall as its
// tallest, `padding` around every cell; rows run down or up from this object's origin.

#include "runtime/engine/math/vector2.h"
#include "runtime/ui/controls/ui_layout_group.h"

namespace rt::ui {

class UITable : public rt::Cloneable<UITable, UILayoutGroup> {
 public:
  RT_DESCRIBED(UITable);
  #define RT_UI_TABLE_DIRECTION(X) X(Down) X(Up)
  RT_NESTED_ENUM(Direction, int32_t, RT_UI_TABLE_DIRECTION);

  int columns = 0;
  Direction direction = Direction::Down;
  rt::Vector2 padding{0, 0};

 protected:
  void Layout(const std::vector<rt::Transform*>& list) override;
};

}  // namespace rt::ui
