#pragma once
// Lays out the widget children of an object on request (a grid, a table, or rows that wrap at a
// width), measures the block they form, can give the children a common size and size the
// object's own widget around them, and moves the block to one of nine places about the object's
// origin. Owners call ReAlign after they change texts, icons or visible children; nested
// aligners are aligned first.

#include <any>
#include <functional>
#include <string_view>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/ui/events/event_delegate.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace rt::ui {
class UIPanel;
}

class QmUIChildWidgetAlign : public rt::Cloneable<QmUIChildWidgetAlign> {
 public:
  RT_DESCRIBED(QmUIChildWidgetAlign);
  enum class eRepositionType : int32_t { None = 0, Table = 1, Grid = 2, TableLimitWidth = 3 };
  enum class Direction : int32_t { Down = 0, Up = 1 };
  enum class Arrangement : int32_t { Horizontal = 0, Vertical = 1, CellSnap = 2 };
  enum class Sorting : int32_t { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };
  enum class eRowAlign : int32_t { Left = 0, Center = 1, Right = 2 };
  enum class eChildAutoSize : int32_t { None = 0, MinWidth = 1, MaxWidth = 2, MinHeight = 3, MaxHeight = 4 };
  enum eChildBoundToWidgetSizeOption : int32_t {
    MinWidth = 1, MinHeight = 2, MaxWidth = 4, MaxHeight = 8, CalculateDepth = 16, CheckActiveInHierarchy = 32
  };

  eRepositionType RepositionType = eRepositionType::None;
  int LimitWidth = 0;
  eRowAlign RowAlign = eRowAlign::Center;
  int columns = 0;
  Direction direction = Direction::Down;
  Sorting sorting = Sorting::None;
  rt::Vector2 padding;
  Arrangement arrangement = Arrangement::Horizontal;
  int maxPerLine = 0;
  float cellWidth = 200, cellHeight = 200;
  rt::ui::UIWidget::Pivot m_ChildAlign = rt::ui::UIWidget::Pivot::Center;
  bool m_HideInActive = true;
  eChildAutoSize m_ChildAutoSize = eChildAutoSize::None;
  bool m_IgnoreAnchoredChild = false;
  bool m_ChildBoundToWidgetSize = false;
  int32_t m_CalculateOption = CalculateDepth;
  int m_CalculateMaxDepth = 1;
  int m_MinWidth = 0, m_MinHeight = 0, m_MaxWidth = 0, m_MaxHeight = 0;
  int m_AdjustWidgetWidth = 0, m_AdjustWidgetHeight = 0;
  int m_AdjustWidgetLeft = 0, m_AdjustWidgetRight = 0, m_AdjustWidgetBottom = 0, m_AdjustWidgetTop = 0;
  bool m_AdjustSpriteSizeByBorder = false;
  bool keepWithinPanel = false;
  std::vector<rt::ui::EventDelegate> eventOnReAlign;
  std::function<void()> onReAlign;

  static QmUIChildWidgetAlign* mCurrent;

  rt::ui::UIWidget::Pivot align() const { return m_ChildAlign; }
  void SetAlign(rt::ui::UIWidget::Pivot p) {
    if (p != m_ChildAlign) m_ChildAlign = p;
  }
  void ReAlign();
  bool IsCompleteWaiting() const { return mCompleteWaiting; }
  virtual void Sort(std::vector<rt::Transform*>& list);
  // "ReAlign" re-aligns at once, for owners below the widget kit that hold a plain component.
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

  // The box of the widgets under `root` in its local space (size 0 at the origin when none).
  rt::Bounds CalculateRelativeWidgetBoundsStart2(rt::Transform* root, bool ignoreRoot, bool considerInactive) const;

 protected:
  void Awake() override;
  void Update() override;
  virtual void RepositionByGrid(const std::vector<rt::Transform*>& list);

 private:
  std::vector<rt::Transform*> GetChildList() const;
  void RepositionByTable(const std::vector<rt::Transform*>& list);
  void RepositionByTableLimitWidth(const std::vector<rt::Transform*>& list);
  void LayOutChildren();
  void OnOtherRepositionComplete();
  rt::Bounds MeasureChild(rt::Transform* child) const;

  rt::Ref<rt::ui::UIPanel> mPanel;
  bool mCompleteWaiting = false;
  // Laid out while hidden, the children that hide with it were left out: lay out again when shown.
  bool mLayoutWaiting = false;
  rt::ui::EventDelegate mCompletion;
};
