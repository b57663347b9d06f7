/*
 * Lays out a tree of groups and items and decides which items hold a live draw item. Three passes
 * build on each other: CalculateRelativeRect sizes nodes from the leaves up, CalculateViewPos
 * places them from the root down, and CalculateClipping turns the result into real rectangles and
 * compares them with the clip rectangle. A change of visibility then makes an item take a draw
 * item from the layout or give it back. Changes to the tree or to visibility mark the shared
 * layout dirty.
 */
#include "src/ui/kit/qm_ui_layout_nodes.h"

#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "src/ui/kit/qm_ui_layout.h"

void QmUILayoutRect::MarkDirty() {
  if (mLayout) mLayout->IsRelativeDirty = true;
}

void QmUILayoutRect::SetActive(bool v) {
  SetActiveSelf(v);
  // This settles the node itself; nodes below have only had their flags changed and get their
  // visibility from the next clipping pass, through SetClipped.
  SetVisible(m_ActiveSelf && m_ActiveByParent && !m_bClipped);
}

void QmUILayoutRect::SetActiveSelf(bool v) {
  if (m_ActiveSelf == v) return;
  m_ActiveSelf = v;
  for (auto& c : mChildRect) c->SetActiveByParent(v && m_ActiveByParent);
}

void QmUILayoutRect::SetActiveByParent(bool v) {
  if (m_ActiveByParent == v) return;
  m_ActiveByParent = v;
  // Children receive the AND of both flags, so switching a parent back on does not wake the
  // children of a node that is itself switched off.
  for (auto& c : mChildRect) c->SetActiveByParent(v && m_ActiveSelf);
}

void QmUILayoutRect::SetVisible(bool v) {
  if (m_bVisible == v) return;
  MarkDirty();
  // The flag changes before the hook runs, so code called from the hook sees the new state, and a
  // repeated call with the same value ends at the check above.
  m_bVisible = v;
  OnChangedVisible(v);
}

void QmUILayoutRect::SetClipped(bool v) {
  m_bClipped = v;
  // Runs even when the clip state is unchanged, because the active flags may have been changed
  // from above since the last pass.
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

void QmUILayoutRect::AttachChild(const std::shared_ptr<QmUILayoutRect>& node, int insertPosition) {
  if (!node) return;
  // The node leaves its old parent first, so insertPosition counts in the list after that removal.
  // Moving A to 2 in A, B, C leaves B, C; 2 is then past the end and A is appended.
  if (auto p = node->mParent()) p->DetachChild(node);
  if (auto* item = dynamic_cast<QmUILayoutItem*>(node.get()); item && mLayout) mLayout->RegisterLayoutItem(item);
  // Layout and depth go to this node alone, not to nodes already below it; building from the root
  // down gives each node its values.
  node->mLayout = mLayout;
  MarkDirty();
  node->SetParent(shared_from_this());
  node->mDepth = mDepth + 1;
  if (insertPosition < 0 || insertPosition >= static_cast<int>(mChildRect.size()))
    mChildRect.push_back(node);
  else
    mChildRect.insert(mChildRect.begin() + insertPosition, node);
}

void QmUILayoutRect::DetachChild(const std::shared_ptr<QmUILayoutRect>& node) {
  if (!node) return;
  auto it = std::find(mChildRect.begin(), mChildRect.end(), node);
  if (it == mChildRect.end()) return;
  // Keep the node alive past its removal from the list: the caller may hold the only other link.
  std::shared_ptr<QmUILayoutRect> keep = node;
  mChildRect.erase(it);
  keep->SetParent(nullptr);
  MarkDirty();
  if (auto* item = dynamic_cast<QmUILayoutItem*>(keep.get()); item && mLayout) mLayout->UnRegisterLayoutItem(item);
}

void QmUILayoutRect::Detach() {
  auto p = mParent();
  if (!p) return;
  // Holds the node through the hiding below, since the parent's list may have been its last owner.
  std::shared_ptr<QmUILayoutRect> self = shared_from_this();
  p->DetachChild(self);
  // DetachChild leaves mLayout set on the node, and the hiding relies on that: without a layout,
  // OnChangedVisible could not hand the draw item back.
  SetVisibleRecursively(false);
}

void QmUILayoutRect::DetachChildAll() {
  // Detach erases from mChildRect, so the loop walks a copy.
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

void QmUILayoutRect::CalculateViewPos() {
  if (mViewRect.width != mRelativeRect.width || mViewRect.height != mRelativeRect.height) {
    const float dw = mRelativeRect.width - mViewRect.width;
    const float dh = mRelativeRect.height - mViewRect.height;
    float mx = 0, my = 0;
    // The relative rectangle is the cell and the view rectangle the content; the spare room is
    // shared out by alignment. Content 60 wide in a cell of 100 leaves dw = 40, so Center moves it
    // by 20 and Right by 40.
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
    // Position is assigned afresh before the child adds its alignment shift; otherwise the shifts
    // would pile up from pass to pass.
    c->mViewRect.x = mViewRect.x + c->mRelativeRect.x;
    c->mViewRect.y = mViewRect.y + c->mRelativeRect.y;
    c->CalculateViewPos();
  }
}

void QmUILayoutRect::CalculateRealRect(rt::Vector2 offset) {
  mRealRect.x = offset.x + mViewRect.x;
  // View y grows downwards from the top, real y upwards from the bottom edge. With offset 0, view
  // y 30 and height 20, y becomes -50 and the rectangle spans -50 to -30.
  mRealRect.y = offset.y - mViewRect.y - mViewRect.height;
  mRealRect.width = mViewRect.width;
  mRealRect.height = mViewRect.height;
}

void QmUILayoutRect::CalculateClipping(rt::Vector2 offset, eQmLayoutClippingKind kind, const rt::Rect& clipRect,
                                       bool parentClippingRectOut) {
  LastOffset = offset;
  bool out = parentClippingRectOut;
  // Below a node that is out, everything counts as out without a test, and the real rectangle
  // keeps its earlier value.
  if (!out) {
    CalculateRealRect(offset);
    out = !mRealRect.Overlaps(clipRect);
  }
  if (out) {
    // Under any other kind the node stays unclipped and keeps its draw item, and is told only that
    // it has left the clip rectangle.
    SetClipped(kind == eQmLayoutClippingKind::Clipping);
    SetClippingRectIn(false);
  } else {
    SetClipped(false);
    SetClippingRectIn(true);
  }
  if (!m_bClipped) CalculateItemPos();
  for (size_t i = 0; i < mChildRect.size(); ++i) mChildRect[i]->CalculateClipping(offset, kind, clipRect, out);
}

void QmUILayoutRect::OutputDebug(int depth) {
  for (auto& c : mChildRect) c->OutputDebug(depth + 1);
}

// --- items

void QmUILayoutItem::CalculateRelativeRect() {
  if (!mIsDirtyViewRect) return;
  mIsDirtyViewRect = false;
  if (!mLayout) return;
  const QmUILayoutBasePrefab* tpl = mLayout->GetBasePrefab(mBasePrefabType);
  if (!tpl) return;
  // A live draw item's own size takes precedence over the template's. With Height 40 and
  // AdjustHeight 4 the item is 44 high, but 64 once its draw item reports 60.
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
    // A draw item kept through an earlier hiding is used again as it is, with no second spawn
    // event.
    if (GetDrawItem()) return;
    QmUILayoutDrawItem* d = mLayout->UseItem(mBasePrefabType, {mViewRect.x, mViewRect.y, 0}, this);
    // Must be set before SettingItemPos, which looks the draw item up again.
    if (d) mInstObject = d;
    SettingItemPos();
    if (d) {
      d->EventExecuteUpdateInfo();
      d->OnUpdateDrawItem(this);
    }
    // Sent even if the layout supplied no draw item, so a listener has to accept null.
    mLayout->OnLayoutEvent(eQmLayoutEvent::SpawnDrawItem, this, d);
  } else {
    QmUILayoutDrawItem* d = GetDrawItem();
    // Only the ClippingOut kind gives the draw item back on hiding; otherwise the item holds on to
    // it.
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
  // Opposite corners give the widget's centre relative to its pivot, which is taken off so that
  // the centres coincide. A 100 by 40 widget with a top-left pivot has its centre at (50, -20);
  // for a real centre of (200, -60) it is placed at (150, -40).
  const auto corners = w->localCorners();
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
  if (!Active()) return;
  mViewRect.width = 0;
  mViewRect.height = 0;
  // Children are sized first because the sums below read their view sizes.
  if (IsCalculateRect)
    for (auto& c : mChildRect) c->CalculateRelativeRect();
  const bool vertical = mDir == eQmLayoutDir::Vertical;
  // Active children are stacked along the direction, and the largest sets the other side.
  // Vertically, 100 by 30 and 80 by 20 get y offsets 0 and 30 and make a group of 100 by 50.
  for (auto& c : mChildRect) {
    if (!c->Active()) continue;
    if (vertical) {
      mViewRect.width = std::max(mViewRect.width, c->mViewRect.width);
      if (IsCalculateRect) {
        c->mRelativeRect.x = 0;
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
  if (!IsCalculateRect) return;
  // Needs a second loop, as the full cross size is known only now. The child 80 wide gets a cell
  // of 100, which lets Center move it by 10.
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
  const int width = static_cast<int>(std::floor(mRealRect.width - ItemSpacingLeft - ItemSpacingRight));
  const int height = static_cast<int>(std::floor(mRealRect.height - ItemSpacingTop - ItemSpacingBottom));
  w->SetDimensions(width, height);
  const rt::Vector2 po = w->pivotOffset();
  // The pivot offset is a fraction of the size: 0.5 puts the position half the width in from the
  // left spacing.
  rt::Vector3 pos{mRealRect.x + ItemSpacingLeft + po.x * static_cast<float>(width),
                  mRealRect.y + ItemSpacingTop + po.y * static_cast<float>(height), 0};
  // When the widget sits on another object than the draw item, its local position is taken off, so
  // that the widget and not the draw item's origin lands on the spot.
  if (w->GetGameObject() != d->GetGameObject()) {
    const rt::Vector3 wl = w->GetTransform()->LocalPosition();
    pos.x -= wl.x;
    pos.y -= wl.y;
  }
  d->GetTransform()->SetLocalPosition(pos);
}

void QmUILayoutMain::CalculateRelativeRect() {
  QmUILayoutGroup::CalculateRelativeRect();
  // The root has no parent to give it a cell, so its own size serves; the sizes then match and its
  // alignment moves nothing.
  mRelativeRect.width = mViewRect.width;
  mRelativeRect.height = mViewRect.height;
}

void QmUILayoutMain::CalculateViewPos() {
  mViewRect.x = 0;
  mViewRect.y = 0;
  QmUILayoutRect::CalculateViewPos();
}
