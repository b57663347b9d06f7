/*
 * Runs a layout in two halves: ReAlign positions the children, itself or through a layout group on
 * the same object, and OnOtherRepositionComplete then evens out child sizes, measures the block,
 * resizes the own widget, shifts the block and tells listeners. With a layout group the second
 * half is reached through the mCompletion delegate, otherwise by a direct call. While the object
 * is hidden the second half only sets mCompleteWaiting, and Update tries again until the object is
 * active in the hierarchy. The measuring code is shared: it sizes single children for the tables
 * and the whole block at the end.
 */
#include "ui_base/kit/qm_ui_child_widget_align.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/base/rounding.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/math/matrix4x4.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_layout_group.h"
#include "runtime/ui/controls/ui_scroll_view.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/qm_ui_widget_invalidate.h"

QmUIChildWidgetAlign* QmUIChildWidgetAlign::mCurrent = nullptr;

namespace {
int RoundEven(float v) { return static_cast<int>(rt::Round(v)); }
rt::ui::UIRect* RectOf(rt::GameObject* go) { return go->GetComponent<rt::ui::UIRect>(); }
bool ByName(rt::Transform* a, rt::Transform* b) { return a->GetGameObject()->Name() < b->GetGameObject()->Name(); }
}  // namespace

void QmUIChildWidgetAlign::Awake() {
  mPanel = rt::ui::UIPanel::Find(GetTransform());
  // One stored delegate, so that the same one ReAlign adds to a layout group can be removed again
  // when the group reports.
  mCompletion = rt::ui::EventDelegate([this] { OnOtherRepositionComplete(); });
}

void QmUIChildWidgetAlign::Update() {
  if (!mCompleteWaiting) return;
  // Has to come before the completion, which measures the children where they stand now.
  if (mLayoutWaiting) LayOutChildren();
  OnOtherRepositionComplete();
}

bool QmUIChildWidgetAlign::OnMessage(std::string_view name, const std::any& arg) {
  if (name != "ReAlign") return rt::Component::OnMessage(name, arg);
  ReAlign();
  return true;
}

bool QmUIChildWidgetAlign::HandlesMessage(std::string_view name) const {
  return name == "ReAlign" || rt::Component::HandlesMessage(name);
}

void QmUIChildWidgetAlign::Sort(std::vector<rt::Transform*>& list) {
  std::stable_sort(list.begin(), list.end(), ByName);
}

// Nested aligners go first because they can resize their own widgets, and those sizes feed the
// measuring done here.
void QmUIChildWidgetAlign::ReAlign() {
  // Inner aligners first: the first one in each child's active subtree.
  for (rt::GameObject* child : GetGameObject()->Children()) {
    if (!child->ActiveInHierarchy()) continue;
    QmUIChildWidgetAlign* inner = child->GetComponent<QmUIChildWidgetAlign>();
    if (!inner) inner = child->GetComponentInChildren<QmUIChildWidgetAlign>(false);
    if (inner && inner != this) inner->ReAlign();
  }
  // This pass replaces a postponed one; the flag is set again below if the object is still hidden.
  mCompleteWaiting = false;
  // A layout group takes over the positioning, so RepositionType, columns and padding of this
  // object are not used on this path.
  if (auto* group = GetGameObject()->GetComponent<rt::ui::UILayoutGroup>()) {
    group->SetEnabled(true);
    group->hideInactive = m_HideInActive;
    // Added before Reposition, so a group that finishes inside that call is caught too. The rest
    // of the work then runs from the delegate, hence the return.
    rt::ui::EventDelegate::Add(group->onReposition, mCompletion);
    group->Reposition();
    return;
  }
  LayOutChildren();
  mLayoutWaiting = m_HideInActive && RepositionType != eRepositionType::None && !GetGameObject()->ActiveInHierarchy();
  OnOtherRepositionComplete();
}

void QmUIChildWidgetAlign::LayOutChildren() {
  mLayoutWaiting = false;
  if (RepositionType == eRepositionType::None) return;
  const auto list = GetChildList();
  if (list.empty()) return;
  if (RepositionType == eRepositionType::TableLimitWidth)
    RepositionByTableLimitWidth(list);
  else if (RepositionType == eRepositionType::Grid)
    RepositionByGrid(list);
  else
    RepositionByTable(list);
}

std::vector<rt::Transform*> QmUIChildWidgetAlign::GetChildList() const {
  std::vector<rt::Transform*> list;
  for (rt::GameObject* child : GetGameObject()->Children()) {
    rt::ui::UIRect* r = RectOf(child);
    if (r && !r->Enabled()) continue;
    // Anchored children are left out on request, so that the layout doesn't write positions their
    // anchors also control. A child without a UIRect passes both checks.
    if (r && r->isAnchored() && m_IgnoreAnchoredChild) continue;
    // A child counts as inactive in the hierarchy while this object is hidden, so with
    // m_HideInActive the whole list is empty then.
    if (m_HideInActive && !child->ActiveInHierarchy()) continue;
    list.push_back(child->GetTransform());
  }
  switch (sorting) {
    case Sorting::Alphabetic:
      std::stable_sort(list.begin(), list.end(), ByName);
      break;
    case Sorting::Horizontal:
      std::stable_sort(list.begin(), list.end(),
                       [](rt::Transform* a, rt::Transform* b) { return a->LocalPosition().x < b->LocalPosition().x; });
      break;
    case Sorting::Vertical:
      // Larger y comes first, so the list runs from top to bottom. The sort is stable: children at
      // equal height keep their sibling order.
      std::stable_sort(list.begin(), list.end(),
                       [](rt::Transform* a, rt::Transform* b) { return a->LocalPosition().y > b->LocalPosition().y; });
      break;
    // Sort is a non-const virtual, hence the cast. Unless a subclass overrides it, Custom gives
    // the same name order as Alphabetic.
    case Sorting::Custom: const_cast<QmUIChildWidgetAlign*>(this)->Sort(list); break;
    case Sorting::None: break;
  }
  return list;
}

rt::Bounds QmUIChildWidgetAlign::CalculateRelativeWidgetBoundsStart2(rt::Transform* root, bool ignoreRoot,
                                                                     bool considerInactive) const {
  constexpr float big = std::numeric_limits<float>::max();
  rt::Vector3 mn{big, big, big}, mx{-big, -big, -big};
  bool found = false;
  const bool depthLimit = (m_CalculateOption & CalculateDepth) != 0;
  const bool hierarchy = (m_CalculateOption & CheckActiveInHierarchy) != 0;
  std::function<void(rt::Transform*, const rt::Matrix4x4&, int)> visit = [&](rt::Transform* t, const rt::Matrix4x4& m,
                                                                              int depth) {
    // The starting node has depth 0. With the default limit of 1, measuring a single child takes
    // in just its own widget, and measuring the block with ignoreRoot takes in the direct children
    // but nothing below them.
    if (depthLimit && depth >= m_CalculateMaxDepth) return;
    rt::GameObject* go = t->GetGameObject();
    if (!considerInactive) {
      rt::ui::UIRect* r = RectOf(go);
      // Returning here drops the whole subtree, not just this node's own widget.
      if (r && (!r->Enabled() || (r->isAnchored() && m_IgnoreAnchoredChild))) return;
      // ActiveSelf ignores hidden ancestors, so a box can be measured while a parent is off;
      // CheckActiveInHierarchy makes the test stricter.
      if (!(hierarchy ? go->ActiveInHierarchy() : go->ActiveSelf())) return;
    }
    if (auto* w = go->GetComponent<rt::ui::UIWidget>(); w && w->Enabled()) {
      for (const rt::Vector3& c : w->localCorners()) {
        // All corners are transformed, since under rotation any of them can become the outermost
        // one.
        const rt::Vector3 p = m.MultiplyPoint3x4(c);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)};
      }
      found = true;
    }
    for (rt::GameObject* c : go->Children()) {
      rt::Transform* ct = c->GetTransform();
      visit(ct, m * rt::Matrix4x4::TRS(ct->LocalPosition(), ct->LocalRotation(), ct->LocalScale()), depth + 1);
    }
  };
  if (ignoreRoot) {
    for (rt::GameObject* c : root->GetGameObject()->Children()) {
      rt::Transform* ct = c->GetTransform();
      visit(ct, rt::Matrix4x4::TRS(ct->LocalPosition(), ct->LocalRotation(), ct->LocalScale()), 0);
    }
  } else {
    // Starting from the identity leaves out the root's own position, rotation and scale;
    // MeasureChild puts the scale back.
    visit(root, rt::Matrix4x4::Identity(), 0);
  }
  rt::Bounds b;
  // Without a widget mn and mx still hold their inverted start values, which must not reach the
  // box.
  if (found) b.SetMinMax(mn, mx);
  return b;
}

// Gives the child's box in its parent's scale but relative to the child's own origin, so the
// layouts can work out a new position from it. A box from -50 to 50 at scale 0.5 becomes -25 to
// 25.
rt::Bounds QmUIChildWidgetAlign::MeasureChild(rt::Transform* child) const {
  rt::Bounds b = CalculateRelativeWidgetBoundsStart2(child, false, !m_HideInActive);
  const rt::Vector3 s = child->LocalScale();
  const rt::Vector3 mn = b.Min(), mx = b.Max();
  b.SetMinMax({mn.x * s.x, mn.y * s.y, mn.z * s.z}, {mx.x * s.x, mx.y * s.y, mx.z * s.z});
  return b;
}

void QmUIChildWidgetAlign::RepositionByTable(const std::vector<rt::Transform*>& list) {
  const int n = static_cast<int>(list.size());
  const int cols = columns > 0 ? columns : n;
  // With 7 children in 3 columns this gives 3 rows. With 6 it also gives 3, and the last one stays
  // unused. Zero or fewer columns means one row holding all children.
  const int rows = columns > 0 ? n / columns + 1 : 1;
  std::vector<rt::Bounds> boxes, colBox(static_cast<size_t>(cols)), rowBox(static_cast<size_t>(rows));
  for (int i = 0; i < n; ++i) {
    boxes.push_back(MeasureChild(list[static_cast<size_t>(i)]));
    colBox[static_cast<size_t>(i % cols)].Encapsulate(boxes.back());
    rowBox[static_cast<size_t>(i / cols)].Encapsulate(boxes.back());
  }
  float xo = 0, yo = 0;
  for (int i = 0; i < n; ++i) {
    const rt::Bounds& b = boxes[static_cast<size_t>(i)];
    const rt::Bounds& cb = colBox[static_cast<size_t>(i % cols)];
    const rt::Bounds& rb = rowBox[static_cast<size_t>(i / cols)];
    rt::Transform* t = list[static_cast<size_t>(i)];
    rt::Vector3 p = t->LocalPosition();
    // Uses the column's left edge, not the child's, so children of one column keep their origins
    // in line. For a column box from -50 to 50 and padding 10, x is 60 and the next column starts
    // at 120.
    p.x = xo + padding.x - cb.Min().x;
    // Centres the child's box on the middle line of its row. In the first row, with a half height
    // of 20 and padding 5, a child centred on its origin gets y -25.
    p.y = direction == Direction::Down ? -yo - b.center.y - rb.extents.y - padding.y
                                       : yo - b.center.y + rb.extents.y + padding.y;
    t->SetLocalPosition(p);
    xo += cb.Size().x + 2 * padding.x;
    if (columns > 0 && (i + 1) % columns == 0) {
      xo = 0;
      yo += rb.Size().y + 2 * padding.y;
    }
  }
}

void QmUIChildWidgetAlign::RepositionByTableLimitWidth(const std::vector<rt::Transform*>& list) {
  struct Row {
    rt::Bounds box;
    std::vector<std::pair<rt::Transform*, rt::Bounds>> children;
    float Width(float px) const {
      float w = 0;
      for (auto& c : children) w += c.second.Size().x + 2 * px;
      return w;
    }
  };
  std::vector<Row> rows;
  for (rt::Transform* t : list) {
    const rt::Bounds b = MeasureChild(t);
    // The first child of a row is taken without a width check, so one wider than LimitWidth still
    // gets a row. With LimitWidth 300, padding 5 and children 100 wide, each takes 110: two make
    // 220, and the third would reach 330 and wraps.
    if (rows.empty() || rows.back().Width(padding.x) + b.Size().x + 2 * padding.x > static_cast<float>(LimitWidth)) {
      rows.push_back({b, {}});
    } else {
      rows.back().box.Encapsulate(b);
    }
    rows.back().children.push_back({t, b});
  }
  float widest = 0;
  for (auto& r : rows) widest = std::max(widest, r.Width(padding.x));
  float yo = 0;
  for (auto& r : rows) {
    const float w = r.Width(padding.x);
    // Rows align against the widest row, not against LimitWidth. If the widest is 280 and this one
    // 220, Center starts at 30 and Right at 60.
    float x = RowAlign == eRowAlign::Left ? 0 : RowAlign == eRowAlign::Center ? (widest - w) * 0.5f : widest - w;
    for (auto& [t, b] : r.children) {
      rt::Vector3 p = t->LocalPosition();
      p.x = x - b.Min().x;
      x += b.Size().x + 2 * padding.x;
      p.y = direction == Direction::Down ? -yo - b.center.y - r.box.extents.y - padding.y
                                         : yo - b.center.y + r.box.extents.y + padding.y;
      t->SetLocalPosition(p);
    }
    yo += r.box.Size().y + 2 * padding.y;
  }
}

void QmUIChildWidgetAlign::RepositionByGrid(const std::vector<rt::Transform*>& list) {
  int x = 0, y = 0;
  for (rt::Transform* t : list) {
    rt::Vector3 p = t->LocalPosition();
    if (arrangement == Arrangement::CellSnap) {
      // Snaps to the nearest multiple of the cell size: x 310 with cells of 200 becomes 400, x 290
      // becomes 200. The size check avoids a division by zero.
      if (cellWidth > 0) p.x = rt::Round(p.x / cellWidth) * cellWidth;
      if (cellHeight > 0) p.y = rt::Round(p.y / cellHeight) * cellHeight;
    } else if (arrangement == Arrangement::Horizontal) {
      p = {static_cast<float>(x) * cellWidth, -static_cast<float>(y) * cellHeight, p.z};
    } else {
      // Here x counts down the column and y across. With 3 per line, the sixth child has x 2 and y
      // 1: one cell right and two down, where Horizontal gives two right and one down.
      p = {static_cast<float>(y) * cellWidth, -static_cast<float>(x) * cellHeight, p.z};
    }
    t->SetLocalPosition(p);
    // x must advance even when maxPerLine is 0, which means a single endless line; so the
    // increment stands in the first operand.
    if (++x >= maxPerLine && maxPerLine > 0) {
      x = 0;
      ++y;
    }
  }
}

// Second half of the layout. Sizes change before the block is measured, and the shift comes after
// the own widget's size is set, since both use the same margins.
void QmUIChildWidgetAlign::OnOtherRepositionComplete() {
  // Taken off the group again, so that later repositions not asked for by ReAlign don't run this
  // step.
  if (auto* group = GetGameObject()->GetComponent<rt::ui::UILayoutGroup>())
    rt::ui::EventDelegate::Remove(group->onReposition, mCompletion);
  if (!GetGameObject()->ActiveInHierarchy()) {
    mCompleteWaiting = true;
    return;
  }
  const auto children = GetGameObject()->Children();
  if (m_ChildAutoSize != eChildAutoSize::None) {
    int minW = std::numeric_limits<int>::max(), maxW = std::numeric_limits<int>::min();
    int minH = minW, maxH = maxW;
    bool any = false;
    for (rt::GameObject* c : children)
      if (auto* w = c->GetComponent<rt::ui::UIWidget>(); w && w->Enabled() && c->ActiveSelf()) {
        any = true;
        // The range comes from enabled, active widgets, but the result is applied to hidden ones
        // too. Widths 80 and 120 with MaxWidth give all of them 120.
        minW = std::min(minW, w->width()), maxW = std::max(maxW, w->width());
        minH = std::min(minH, w->height()), maxH = std::max(maxH, w->height());
      }
    // With no child to measure there is no common size: the sizes stay as they are.
    if (any)
      for (rt::GameObject* c : children)
        if (auto* w = c->GetComponent<rt::ui::UIWidget>()) switch (m_ChildAutoSize) {
            case eChildAutoSize::MinWidth: w->SetWidth(minW); break;
            case eChildAutoSize::MaxWidth: w->SetWidth(maxW); break;
            case eChildAutoSize::MinHeight: w->SetHeight(minH); break;
            case eChildAutoSize::MaxHeight: w->SetHeight(maxH); break;
            case eChildAutoSize::None: break;
          }
  }
  // The own widget is left out of the box; otherwise its old size would feed into its new one.
  const rt::Bounds B = CalculateRelativeWidgetBoundsStart2(GetTransform(), true, !m_HideInActive);
  int L = 0, R = 0, D = 0, T = 0;
  auto* own = GetGameObject()->GetComponent<rt::ui::UIWidget>();
  if (m_ChildBoundToWidgetSize && own) {
    // The extra width is shared by both sides and the side values come on top: 20 with a left
    // value of 5 gives L 15 and R 10. An odd width is not met exactly, as each half is rounded.
    const int hw = RoundEven(static_cast<float>(m_AdjustWidgetWidth) * 0.5f);
    const int hh = RoundEven(static_cast<float>(m_AdjustWidgetHeight) * 0.5f);
    L = hw + m_AdjustWidgetLeft;
    R = hw + m_AdjustWidgetRight;
    D = hh + m_AdjustWidgetBottom;
    T = hh + m_AdjustWidgetTop;
    if (m_AdjustSpriteSizeByBorder)
      if (auto* sp = dynamic_cast<rt::ui::UISprite*>(own)) {
        const rt::Vector4 b = sp->border();
        // The sprite's border replaces the margins worked out above; it is not added to them.
        L = RoundEven(b.x), D = RoundEven(b.y), R = RoundEven(b.z), T = RoundEven(b.w);
      }
    int w = static_cast<int>(std::floor(B.Size().x)) + L + R;
    int h = static_cast<int>(std::floor(B.Size().y)) + D + T;
    if (m_CalculateOption & MinWidth) w = std::max(w, m_MinWidth);
    if (m_CalculateOption & MinHeight) h = std::max(h, m_MinHeight);
    // The upper limits are applied last, so they win over a larger minimum: minimum 200 with
    // maximum 150 gives 150.
    if (m_CalculateOption & MaxWidth) w = std::min(w, m_MaxWidth);
    if (m_CalculateOption & MaxHeight) h = std::min(h, m_MaxHeight);
    own->SetDimensions(w, h);
  }
  const int a = static_cast<int>(m_ChildAlign);
  // The alignment value is read as a 3 by 3 grid, rows from top to bottom: 5 gives column 2 and
  // row 1, the right edge at middle height.
  const int col = a % 3, row = a / 3;
  const rt::Vector3 mn = B.Min(), mx = B.Max();
  // Moves the block's chosen edge to the origin, less the margin. In column 0 a box from -30 to 70
  // with L 10 moves by 40, to 10 to 110. The middle column allows for uneven margins: L 15 and R 5
  // put the centre at 5.
  const float dx = col == 0   ? static_cast<float>(L) - mn.x
                   : col == 1 ? static_cast<float>(L - R) * 0.5f - (mn.x + mx.x) * 0.5f
                              : -mx.x - static_cast<float>(R);
  const float dy = row == 0   ? -mx.y - static_cast<float>(T)
                   : row == 1 ? static_cast<float>(D - T) * 0.5f - (mn.y + mx.y) * 0.5f
                              : static_cast<float>(D) - mn.y;
  for (rt::GameObject* c : children)
    if (c->GetComponent<rt::ui::UIWidget>()) {
      rt::Vector3 p = c->GetTransform()->LocalPosition();
      // One common offset keeps the spacing. It also reaches hidden children and anchored ones the
      // layout skipped, but not children without a widget.
      c->GetTransform()->SetLocalPosition({p.x + dx, p.y + dy, p.z});
    }
  // Runs before the panel constraint, so positions the callback changes are still taken into
  // account; eventOnReAlign fires after it.
  if (onReAlign) onReAlign();
  if (keepWithinPanel)
    if (rt::ui::UIPanel* p = mPanel.Get()) {
      p->ConstrainTargetToBounds(GetTransform(), true);
      if (auto* sv = p->GetGameObject()->GetComponent<rt::ui::UIScrollView>()) {
        sv->InvalidateBounds();
        sv->UpdateScrollbars(true);
      }
    }
  QmInvalidateWidgetsBelow(GetGameObject());
  // Cleared before the event, so listeners that ask IsCompleteWaiting get false.
  mCompleteWaiting = false;
  // Set for the duration of the event, so a handler can tell which aligner raised it.
  mCurrent = this;
  rt::ui::EventDelegate::Execute(eventOnReAlign);
  mCurrent = nullptr;
}
