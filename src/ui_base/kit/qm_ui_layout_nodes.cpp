/*
 * Keeps the layout tree up to date and decides which nodes hold a row object. Work runs in ordered
 * passes: CalculateRelativeRect measures from the leaves up, CalculateViewPos places nodes from
 * the root down, and CalculateClipping tests them against the clip rect. Clipping and activity
 * together decide visibility, and a change of visibility takes a row from the layout's pool or
 * gives it back. Changes to the tree set dirty flags on the layout, and clear the settled marks
 * that let clipping skip subtrees left outside.
 */
#include "ui_base/kit/qm_ui_layout_nodes.h"

#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/qm_ui_layout.h"

void QmUILayoutRect::MarkDirty() {
  if (mLayout) mLayout->IsRelativeDirty = true;
}

void QmUILayoutRect::MarkSizeDirty() {
  if (mLayout) mLayout->MarkSizeDirty();
}

void QmUILayoutRect::SetActive(bool v) {
  SetActiveSelf(v);
  // Only this node's visibility is updated here. Descendants got new activity flags above and turn
  // visible or hidden when a clipping pass reaches them.
  SetVisible(m_ActiveSelf && m_ActiveByParent && !m_bClipped);
}

void QmUILayoutRect::SetActiveSelf(bool v) {
  if (m_ActiveSelf == v) return;
  m_ActiveSelf = v;
  m_SettledOut = false;
  MarkSizeDirty();
  // Children receive the combined state: switching on a node whose parent is off still passes
  // false down.
  for (auto& c : mChildRect) c->SetActiveByParent(v && m_ActiveByParent);
}

void QmUILayoutRect::SetActiveByParent(bool v) {
  // Stopping here is enough, because an unchanged flag leaves everything below unchanged too. The
  // size mark is missing since SetActiveSelf, which starts the cascade, has set it.
  if (m_ActiveByParent == v) return;
  m_ActiveByParent = v;
  m_SettledOut = false;
  for (auto& c : mChildRect) c->SetActiveByParent(v && m_ActiveSelf);
}

void QmUILayoutRect::SetVisible(bool v) {
  if (m_bVisible == v) return;
  MarkDirty();
  // Stored before the hook runs, so OnChangedVisible sees the new state.
  m_bVisible = v;
  m_SettledOut = false;
  OnChangedVisible(v);
}

void QmUILayoutRect::SetClipped(bool v) {
  m_bClipped = v;
  // Recomputed even when the clip flag is unchanged; this is how a pass picks up activity changed
  // by a parent.
  SetVisible(m_ActiveSelf && m_ActiveByParent && !m_bClipped);
}

void QmUILayoutRect::SetClippingRectIn(bool v) {
  if (m_bClippingRectIn == v) return;
  m_bClippingRectIn = v;
  OnChangedClippingRectIn(v);
}

bool QmUILayoutRect::IsInChildren(const QmUILayoutRect* node) const {
  for (auto& c : mChildRect)
    if (c.get() == node || c->IsInChildren(node)) return true;
  return false;
}

void QmUILayoutRect::AttachChild(std::shared_ptr<QmUILayoutRect> node, int insertPosition) {
  if (!node) return;
  // Must come before the registration below: DetachChild unregisters the item, and would undo it
  // for a move within one layout.
  if (auto p = node->mParent()) p->DetachChild(node);
  if (QmUILayoutItem* item = node->AsLayoutItem(); item && mLayout) mLayout->RegisterLayoutItem(item);
  // Layout and depth are set on this node alone, not on nodes already below it.
  node->mLayout = mLayout;
  MarkSizeDirty();
  node->mWeakParent = weak_from_this();
  node->mDepth = mDepth + 1;
  // The position counts in the list without the node. Moving A to 2 in A, B, C leaves B, C first,
  // so 2 is past the end and the result is B, C, A.
  if (insertPosition < 0 || insertPosition >= static_cast<int>(mChildRect.size()))
    mChildRect.push_back(std::move(node));
  else
    mChildRect.insert(mChildRect.begin() + insertPosition, std::move(node));
}

void QmUILayoutRect::DetachChild(const std::shared_ptr<QmUILayoutRect>& node) {
  if (!node) return;
  auto it = std::find(mChildRect.begin(), mChildRect.end(), node);
  if (it == mChildRect.end()) return;
  // Keep the node alive past its removal from the list: the caller may hold the only other link.
  std::shared_ptr<QmUILayoutRect> keep = node;
  mChildRect.erase(it);
  // The node keeps its layout pointer and visibility. A move through AttachChild therefore keeps
  // its row, and Detach can still hand rows back afterwards.
  keep->SetParent(nullptr);
  MarkSizeDirty();
  if (QmUILayoutItem* item = keep->AsLayoutItem(); item && mLayout) mLayout->UnRegisterLayoutItem(item);
}

void QmUILayoutRect::Detach() {
  auto p = mParent();
  if (!p) return;
  std::shared_ptr<QmUILayoutRect> self = shared_from_this();
  p->DetachChild(self);
  // Hiding the subtree lets its items return their rows, if the layout despawns on clipping out.
  SetVisibleRecursively(false);
}

void QmUILayoutRect::DetachChildAll() {
  // Detach erases from mChildRect, so the loop walks a copy, which also keeps the nodes alive.
  const auto copy = mChildRect;
  for (auto& c : copy) {
    c->DetachChildAll();
    c->Detach();
  }
}

void QmUILayoutRect::SetVisibleRecursively(bool visible) {
  SetVisible(visible);
  for (auto& c : mChildRect) c->SetVisibleRecursively(visible);
}

// Expects x and y to hold the corner of the node's slot, then shifts the node inside the slot by
// its alignment. In a slot 100 wide, a centred node 60 wide has dw 40 and moves 20 to the right.
void QmUILayoutRect::CalculateViewPos() {
  if (mViewRect.width != mRelativeRect.width || mViewRect.height != mRelativeRect.height) {
    const float dw = mRelativeRect.width - mViewRect.width;
    const float dh = mRelativeRect.height - mViewRect.height;
    float mx = 0, my = 0;
    switch (mAlign) {
      case eQmLayoutAlign::TopLeft: break;
      case eQmLayoutAlign::Top: mx = dw / 2; break;
      case eQmLayoutAlign::TopRight: mx = dw; break;
      case eQmLayoutAlign::Left: my = dh / 2; break;
      case eQmLayoutAlign::Center: mx = dw / 2; my = dh / 2; break;
      case eQmLayoutAlign::Right: mx = dw; my = dh / 2; break;
      case eQmLayoutAlign::BottomLeft: my = dh; break;
      case eQmLayoutAlign::Bottom: mx = dw / 2; my = dh; break;
      case eQmLayoutAlign::BottomRight: mx = dw; my = dh; break;
    }
    mViewRect.x += mx;
    mViewRect.y += my;
  }
  for (auto& c : mChildRect) {
    // Assigned rather than added to, so the alignment shift does not build up over repeated
    // passes.
    c->mViewRect.x = mViewRect.x + c->mRelativeRect.x;
    c->mViewRect.y = mViewRect.y + c->mRelativeRect.y;
    c->CalculateViewPos();
  }
}

void QmUILayoutRect::CalculateRealRect(rt::Vector2 offset) {
  mRealRect.x = offset.x + mViewRect.x;
  // Flips y and yields the bottom edge: with offset 0, view y 30 and height 20, the rect runs from
  // -50 up to -30.
  mRealRect.y = offset.y - mViewRect.y - mViewRect.height;
  mRealRect.width = mViewRect.width;
  mRealRect.height = mViewRect.height;
}

void QmUILayoutRect::CalculateClipping(rt::Vector2 offset, eQmLayoutClippingKind kind, const rt::Rect& clipRect,
                                       bool parentClippingRectOut) {
  LastOffset = offset;
  // A node under an outside parent is outside without a test of its own, which relies on children
  // lying within their parent.
  bool out = parentClippingRectOut;
  if (!out) {
    CalculateRealRect(offset);
    out = !mRealRect.Overlaps(clipRect);
  }
  if (out) {
    // Only the Clipping kind hides the node. With the others it stays visible and is merely told
    // that it left the rect.
    SetClipped(kind == eQmLayoutClippingKind::Clipping);
    SetClippingRectIn(false);
  } else {
    SetClipped(false);
    SetClippingRectIn(true);
  }
  if (!m_bClipped) CalculateItemPos();
  ClipChildren(offset, kind, clipRect, out);
  // Written last, because SetClipped may reach SetVisible, which clears the mark.
  m_SettledOut = out;
  m_SettledKind = kind;
}

void QmUILayoutRect::ClipChildren(rt::Vector2 offset, eQmLayoutClippingKind kind, const rt::Rect& clipRect, bool out) {
  for (size_t i = 0; i < mChildRect.size(); ++i) {
    QmUILayoutRect* c = mChildRect[i].get();
    if (out && c->SettledOut(kind)) continue;
    c->CalculateClipping(offset, kind, clipRect, out);
  }
}

void QmUILayoutGroup::AttachChild(std::shared_ptr<QmUILayoutRect> node, int insertPosition) {
  QmUILayoutRect::AttachChild(std::move(node), insertPosition);
  // The remembered range holds child indices, which no longer fit the changed list. Until the next
  // size pass sets mStacked again, clipping visits the children one by one.
  mStacked = false;
  mRangeValid = false;
  m_SettledOut = false;
}

void QmUILayoutGroup::DetachChild(const std::shared_ptr<QmUILayoutRect>& node) {
  QmUILayoutRect::DetachChild(node);
  mStacked = false;
  mRangeValid = false;
  m_SettledOut = false;
}

void QmUILayoutGroup::ClipChildren(rt::Vector2 offset, eQmLayoutClippingKind kind, const rt::Rect& clipRect, bool out) {
  const size_t n = mChildRect.size();
  if (!mStacked || n < 16) {
    // The plain walk does not maintain the range, so the next halving pass has to start from all
    // children.
    mRangeValid = false;
    QmUILayoutRect::ClipChildren(offset, kind, clipRect, out);
    return;
  }
  // Children that may meet the clip rect along the stacking axis: [lo, hi).
  size_t lo = 0, hi = 0;
  if (!out) {
    const bool vertical = mDir == eQmLayoutDir::Vertical;
    // Gives the first index for which the test holds, or n if there is none. The test must go from
    // false to true once along the list, as it does for stacked slots.
    auto first = [&](auto pred) {
      size_t a = 0, b = n;
      while (a < b) {
        const size_t m = (a + b) / 2;
        if (pred(*mChildRect[m])) b = m;
        else a = m + 1;
      }
      return a;
    };
    if (vertical) {
      const float base = mViewRect.y;
      const float enter = offset.y - clipRect.y - clipRect.height;  // a bottom edge below this meets the rect
      const float leave = offset.y - clipRect.y;                     // a top edge at or past this does not
      // With rows 20 high, base and offset 0, and a clip rect from -100 to -40, enter is 40 and
      // leave is 100. Row 2 is the first to end past 40 and row 5 the first to start at 100, so
      // rows 2 to 4 may meet the rect.
      lo = first([&](const QmUILayoutRect& c) { return base + c.mRelativeRect.y + c.mRelativeRect.height > enter; });
      hi = first([&](const QmUILayoutRect& c) { return base + c.mRelativeRect.y >= leave; });
    } else {
      const float base = mViewRect.x;
      const float enter = clipRect.x - offset.x;
      const float leave = clipRect.x + clipRect.width - offset.x;
      lo = first([&](const QmUILayoutRect& c) { return base + c.mRelativeRect.x + c.mRelativeRect.width > enter; });
      hi = first([&](const QmUILayoutRect& c) { return base + c.mRelativeRect.x >= leave; });
    }
    hi = std::max(lo, hi);
  }
  // Children outside both this range and the last one were left outside then: pass them over.
  size_t from = lo, to = hi;
  if (mRangeValid && mRangeKind == kind) {
    // Rows of the last range need a visit to learn that they left: after [2, 5), a new [4, 7)
    // walks 2 to 6. An empty last range must not stretch the walk.
    if (mRangeHi > mRangeLo) {
      from = std::min(from, mRangeLo);
      to = std::max(to, mRangeHi);
    }
  } else {
    // Without a usable range, or after a change of kind, the old marks prove nothing and every
    // child is considered.
    from = 0;
    to = n;
  }
  for (size_t i = from; i < to; ++i) {
    QmUILayoutRect* c = mChildRect[i].get();
    const bool childOut = out || i < lo || i >= hi;
    if (childOut && c->SettledOut(kind)) continue;
    // Passes the group's own state, not childOut: the range only narrows the walk, and the child's
    // overlap test decides.
    c->CalculateClipping(offset, kind, clipRect, out);
  }
  mRangeValid = true;
  mRangeLo = lo;
  mRangeHi = hi;
  mRangeKind = kind;
}

void QmUILayoutRect::OutputDebug(int depth) {
  for (auto& c : mChildRect) c->OutputDebug(depth + 1);
}

// --- items

void QmUILayoutItem::CalculateRelativeRect() {
  if (!mIsDirtyViewRect) return;
  // Cleared before the checks below, so an item without a layout or template keeps its size until
  // it is marked again.
  mIsDirtyViewRect = false;
  if (!mLayout) return;
  const QmUILayoutBasePrefab* tpl = mLayout->GetBasePrefab(mBasePrefabType);
  if (!tpl) return;
  // A live row is measured itself; otherwise the template's size stands in.
  if (QmUILayoutDrawItem* d = GetDrawItem()) {
    mViewRect.width = d->drawWidth() + tpl->AdjustWidth;
    mViewRect.height = d->drawHeight() + tpl->AdjustHeight;
  } else {
    mViewRect.width = tpl->Width + tpl->AdjustWidth;
    mViewRect.height = tpl->Height + tpl->AdjustHeight;
  }
}

void QmUILayoutItem::OnChangedVisible(bool visible) {
  if (!mBasePrefabType || !mLayout) return;
  if (visible) {
    // A row can outlast invisibility when the layout does not despawn on clipping out, and is then
    // kept in use.
    if (GetDrawItem()) return;
    QmUILayoutDrawItem* d = mLayout->UseItem(mBasePrefabType, {mViewRect.x, mViewRect.y, 0}, this);
    // Has to be stored before SettingItemPos, which finds the row through GetDrawItem. The event
    // below is raised even if no row was obtained.
    if (d) mInstObject = d;
    SettingItemPos();
    if (d) {
      d->EventExecuteUpdateInfo();
      d->OnUpdateDrawItem(this);
    }
    mLayout->OnLayoutEvent(eQmLayoutEvent::SpawnDrawItem, this, d);
  } else {
    QmUILayoutDrawItem* d = GetDrawItem();
    if (!d || mLayout->LayoutDespawnKind() != eQmLayoutDespawnKind::ClippingOut) return;
    mLayout->UnUseItem(mBasePrefabType, d);
    mInstObject = nullptr;
    mLayout->OnLayoutEvent(eQmLayoutEvent::DespawnDrawItem, this, nullptr);
  }
}

void QmUILayoutItem::OnChangedClippingRectIn(bool rectIn) {
  if (QmUILayoutDrawItem* d = GetDrawItem()) d->OnClippingRectInDrawItem(this, rectIn);
}

void QmUILayoutItem::SettingItemPos() {
  QmUILayoutDrawItem* d = GetDrawItem();
  if (!d) return;
  rt::ui::UIWidget* w = d->mWidget();
  if (!w) return;
  const auto corners = w->localCorners();
  // Puts the widget's centre, not its pivot, on the rect's centre. Corners (0, -20) and (60, 0)
  // average to (30, -10), so a rect centred at (100, -50) places the row at (70, -40).
  const float cx = (corners[0].x + corners[2].x) / 2;
  const float cy = (corners[0].y + corners[2].y) / 2;
  const rt::Vector2 c = mRealRect.Center();
  d->GetTransform()->SetLocalPosition({c.x - cx, c.y - cy, 0});
}

std::string QmUILayoutItem::ToString() const {
  return mBasePrefabType ? mBasePrefabType->name() : "QmUILayoutItem";
}

// --- groups

void QmUILayoutGroup::CalculateRelativeRect() {
  // An inactive group keeps its old size, which a parent group ignores anyway.
  if (!Active()) return;
  mViewRect.width = 0;
  mViewRect.height = 0;
  // Children are measured first, as the sums below read their sizes.
  if (IsCalculateRect)
    for (auto& c : mChildRect) c->CalculateRelativeRect();
  const bool vertical = mDir == eQmLayoutDir::Vertical;
  bool stacked = IsCalculateRect;
  for (auto& c : mChildRect) {
    if (!c->Active()) {
      // A skipped child keeps an outdated slot, so the slots are no longer ordered and halving
      // must not be used.
      stacked = false;
      continue;
    }
    if (vertical) {
      mViewRect.width = std::max(mViewRect.width, c->mViewRect.width);
      if (IsCalculateRect) {
        c->mRelativeRect.x = 0;
        // The height so far doubles as the next offset, so it is read before the child is added:
        // heights 30, 20 and 50 give y 0, 30 and 50, and a total of 100.
        c->mRelativeRect.y = mViewRect.height;
      }
      mViewRect.height += c->mViewRect.height;
    } else {
      mViewRect.height = std::max(mViewRect.height, c->mViewRect.height);
      if (IsCalculateRect) {
        c->mRelativeRect.x = mViewRect.width;
        c->mRelativeRect.y = 0;
      }
      mViewRect.width += c->mViewRect.width;
    }
  }
  mStacked = stacked;
  if (!IsCalculateRect) return;
  // A second loop, because the size across the stacking axis is known only after all children were
  // seen.
  for (auto& c : mChildRect) {
    if (vertical) {
      c->mRelativeRect.width = mViewRect.width;
      c->mRelativeRect.height = c->mViewRect.height;
    } else {
      c->mRelativeRect.width = c->mViewRect.width;
      c->mRelativeRect.height = mViewRect.height;
    }
  }
}

void QmUILayoutGroup::SettingItemPos() {
  QmUILayoutDrawItem* d = GetDrawItem();
  if (!d) return;
  rt::ui::UIWidget* w = d->mWidget();
  if (!w) return;
  // Unlike an item's row, a group's row is stretched to the group. A width of 200.5 with spacings
  // of 10 and 10 becomes 180.
  const int width = static_cast<int>(std::floor(mRealRect.width - ItemSpacingLeft - ItemSpacingRight));
  const int height = static_cast<int>(std::floor(mRealRect.height - ItemSpacingTop - ItemSpacingBottom));
  w->SetDimensions(width, height);
  const rt::Vector2 po = w->pivotOffset();
  rt::Vector3 pos{mRealRect.x + ItemSpacingLeft + po.x * static_cast<float>(width),
                  mRealRect.y + ItemSpacingTop + po.y * static_cast<float>(height), 0};
  // When the widget sits on a child object, its local offset is taken off so that the widget
  // itself lands on the target. Only one level is accounted for.
  if (w->GetGameObject() != d->GetGameObject()) {
    const rt::Vector3 wl = w->GetTransform()->LocalPosition();
    pos.x -= wl.x;
    pos.y -= wl.y;
  }
  d->GetTransform()->SetLocalPosition(pos);
}

void QmUILayoutMain::CalculateRelativeRect() {
  QmUILayoutGroup::CalculateRelativeRect();
  // No parent assigns the main group a slot, so it takes its own size and alignment shifts
  // nothing.
  mRelativeRect.width = mViewRect.width;
  mRelativeRect.height = mViewRect.height;
}

void QmUILayoutMain::CalculateViewPos() {
  // Reset on each pass, since no parent assigns the position; view space starts at this corner.
  mViewRect.x = 0;
  mViewRect.y = 0;
  QmUILayoutRect::CalculateViewPos();
}
