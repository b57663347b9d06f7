/*
 * Keeps a widget's size, pivot, colour and anchors, and builds its geometry in the space of its
 * panel. Most changes just set mChanged and mark the panel dirty. UpdateGeometry does the work
 * later: it detects moves, takes the final alpha, refills the local quads and transforms them. It
 * leans on cached state, namely the final alpha, a snapshot of the transforms up to the panel and
 * a change stamp, so whatever alters those must also reset them. FindPanel ties the widget to a
 * panel while it is enabled.
 */
#include "runtime/ui/widgets/ui_widget.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "runtime/engine/math/matrix4x4.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/time.h"
#include "runtime/ui/panels/ui_panel.h"

namespace rt::ui {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Rounds towards minus infinity; a bare cast would turn -0.5 into 0 instead of -1.
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
}  // namespace

UIWidget::UIWidget() = default;

// Takes the settings only. Panel, draw call, callbacks and cached geometry stay with the source,
// and the copy finds its own panel in OnEnable.
UIWidget::UIWidget(const UIWidget& o)
    : UIRect(o),
      rt::Listed<UIWidget>(o),
      minWidth(o.minWidth),
      minHeight(o.minHeight),
      raycastTarget(o.raycastTarget),
      autoResizeBoxCollider(o.autoResizeBoxCollider),
      mWidth(o.mWidth),
      mHeight(o.mHeight),
      mDepth(o.mDepth),
      mColor(o.mColor),
      mPivot(o.mPivot),
      mPriorityLayerIndex(o.mPriorityLayerIndex),
      mPriorityAddValue(o.mPriorityAddValue) {}

std::unique_ptr<rt::Component> UIWidget::Clone() const {
  // A derived class without its own Clone gets null here instead of a copy cut down to a plain
  // UIWidget.
  if (typeid(*this) != typeid(UIWidget)) return nullptr;
  return std::make_unique<UIWidget>(*this);
}

UIWidget::~UIWidget() {
  if (mPanel) mPanel->RemoveWidget(this);
}

// Fractions of the size measured from the bottom left corner: TopRight is (1, 1) and Left is (0,
// 0.5).
rt::Vector2 UIWidget::GetPivotOffset(Pivot p) {
  rt::Vector2 v;
  switch (p) {
    case Pivot::Top: case Pivot::Center: case Pivot::Bottom: v.x = 0.5f; break;
    case Pivot::TopRight: case Pivot::Right: case Pivot::BottomRight: v.x = 1; break;
    default: v.x = 0; break;
  }
  switch (p) {
    case Pivot::Left: case Pivot::Center: case Pivot::Right: v.y = 0.5f; break;
    case Pivot::TopLeft: case Pivot::Top: case Pivot::TopRight: v.y = 1; break;
    default: v.y = 0; break;
  }
  return v;
}

void UIWidget::SetWidth(int w) { SetDimensions(w, mHeight); }
void UIWidget::SetHeight(int h) { SetDimensions(mWidth, h); }

void UIWidget::SetDimensions(int w, int h) {
  // Raised to the minimum before the comparison, so a request below it does not mark an already
  // minimal widget as changed.
  w = std::max(w, minWidth);
  h = std::max(h, minHeight);
  if (w == mWidth && h == mHeight) return;
  mWidth = w;
  mHeight = h;
  MarkAsChanged();
  if (autoResizeBoxCollider) ResizeCollider();
}

void UIWidget::ResizeCollider() {
  rt::BoxCollider* box = GetComponent<rt::BoxCollider>();
  if (!box) return;
  // Named with its class, so the box follows the plain rect whatever a derived class makes of
  // drawingDimensions. A 100 by 40 widget with a TopLeft pivot gets its centre at (50, -20).
  const rt::Vector4 d = UIWidget::drawingDimensions();
  box->SetCenter({(d.x + d.z) * 0.5f, (d.y + d.w) * 0.5f, 0});
  box->SetSize({d.z - d.x, d.w - d.y, 1});
}

void UIWidget::AddWidgetCollider(UIWidget* w) {
  if (!w) return;
  w->GetGameObject()->GetOrAddComponent<rt::BoxCollider>();
  w->autoResizeBoxCollider = true;
  w->ResizeCollider();
}

void UIWidget::SetDepth(int d) {
  if (d == mDepth) return;
  mDepth = d;
  // Depth changes the order in the panel, not the quads, so mChanged stays as it is.
  if (mPanel) {
    mPanel->SortWidgetsLater();
    mPanel->SetDirty();
  }
}

void UIWidget::SetColor(rt::Color c) {
  if (c == mColor) return;
  const bool alphaChanged = c.a != mColor.a;
  mColor = c;
  // Alpha is multiplied down the hierarchy, so the rects below must drop their cached value too. A
  // change of red, green or blue concerns this widget alone.
  if (alphaChanged) Invalidate(true);
  MarkAsChanged();
}

void UIWidget::SetAlpha(float a) {
  rt::Color c = mColor;
  c.a = a;
  SetColor(c);
}

float UIWidget::CalculateFinalAlpha(int frameID) {
  // Cached until invalidated: a change of any alpha above invalidates the rects below it.
  (void)frameID;
  // -1 marks the cache as stale. An own alpha of 0.5 under a parent at 0.8 gives 0.4, and the call
  // upwards lets the parent refresh its own value first.
  if (mAlphaFrameID == -1) {
    UIRect* p = parentRect();
    mFinalAlpha = (p ? p->CalculateFinalAlpha(frameID) : 1.0f) * mColor.a;
    mAlphaFrameID = 0;
  }
  return mFinalAlpha;
}

void UIWidget::SetPivot(Pivot p) {
  if (p == mPivot) return;
  // Moves the transform so that the rect stays where it is. Going from Left to Center on an
  // unscaled widget 100 wide shifts the corner by -50, so the position moves by +50.
  const rt::Vector3 before = worldCorners()[0];
  mPivot = p;
  const rt::Vector3 after = worldCorners()[0];
  rt::Transform* t = GetTransform();
  t->SetPosition(t->Position() + (before - after));
  rt::Vector3 lp = t->LocalPosition();
  // Snaps to whole units, which may shift the rect by up to half a unit on either axis.
  t->SetLocalPosition({std::floor(lp.x + 0.5f), std::floor(lp.y + 0.5f), lp.z});
  MarkAsChanged();
  if (autoResizeBoxCollider) ResizeCollider();
}

// Order is bottom left, top left, top right, bottom right; SetPivot relies on the first being the
// same corner before and after.
std::array<rt::Vector3, 4> UIWidget::localCorners() const {
  const rt::Vector2 o = pivotOffset();
  const float x0 = -o.x * mWidth, y0 = -o.y * mHeight;
  const float x1 = x0 + mWidth, y1 = y0 + mHeight;
  return {rt::Vector3{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
}

std::array<rt::Vector3, 4> UIWidget::worldCorners() const {
  std::array<rt::Vector3, 4> c = localCorners();
  const rt::Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
  for (auto& v : c) v = m.MultiplyPoint3x4(v);
  return c;
}

// Midpoints of the left, top, right and bottom edges, in that order, the order in which OnAnchor
// reads sides. They are in world space when relativeTo is null.
std::array<rt::Vector3, 4> UIWidget::GetSides(rt::Transform* relativeTo) const {
  const rt::Vector2 o = pivotOffset();
  const float x0 = -o.x * mWidth, y0 = -o.y * mHeight;
  const float x1 = x0 + mWidth, y1 = y0 + mHeight;
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  const rt::Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
  std::array<rt::Vector3, 4> s = {m.MultiplyPoint3x4({x0, cy, 0}), m.MultiplyPoint3x4({cx, y1, 0}),
                                  m.MultiplyPoint3x4({x1, cy, 0}), m.MultiplyPoint3x4({cx, y0, 0})};
  if (relativeTo) {
    const rt::Matrix4x4 inv = relativeTo->WorldToLocalMatrix();
    for (auto& v : s) v = inv.MultiplyPoint3x4(v);
  }
  return s;
}

rt::Vector4 UIWidget::drawingDimensions() const {
  const rt::Vector2 o = pivotOffset();
  const float x0 = -o.x * mWidth, y0 = -o.y * mHeight;
  return {x0, y0, x0 + mWidth, y0 + mHeight};
}

void UIWidget::SetRect(float x, float y, float w, float h) {
  const rt::Vector2 po = pivotOffset();
  // x and y are the bottom left corner, while the transform sits at the pivot: x 10 and width 100
  // with a centred pivot give 60.
  const float fx = Lerp(x, x + w, po.x);
  const float fy = Lerp(y, y + h, po.y);
  int fw = FloorToInt(w + 0.5f);
  int fh = FloorToInt(h + 0.5f);
  // A centred pivot needs an even size to stay on whole pixels.
  if (po.x == 0.5f) fw = (fw >> 1) << 1;
  // Clears the lowest bit, so 101 becomes 100; half of 101 would put the edges at 50.5.
  if (po.y == 0.5f) fh = (fh >> 1) << 1;
  rt::Transform* t = GetTransform();
  rt::Vector3 pos = t->LocalPosition();
  pos.x = std::floor(fx + 0.5f);
  pos.y = std::floor(fy + 0.5f);
  t->SetLocalPosition(pos);
  SetDimensions(fw, fh);
  // The anchor offsets have to follow the new rect, or the next OnAnchor would pull the widget
  // back to the old one.
  if (isAnchored()) {
    rt::Transform* parent = t->Parent();
    if (leftAnchor.IsSet()) SetHorizontalOffset(leftAnchor, parent, x);
    if (rightAnchor.IsSet()) SetHorizontalOffset(rightAnchor, parent, x + w);
    if (bottomAnchor.IsSet()) SetVerticalOffset(bottomAnchor, parent, y);
    if (topAnchor.IsSet()) SetVerticalOffset(topAnchor, parent, y + h);
  }
}

void UIWidget::MarkAsChanged() {
  mChanged = true;
  if (mPanel) mPanel->SetDirty();
}

// Sets mChanged without going through MarkAsChanged, so a label refills its quads but keeps its
// print.
void UIWidget::Invalidate(bool includeChildren) {
  mChanged = true;
  UIRect::Invalidate(includeChildren);
  if (mPanel) mPanel->SetDirty();
}

void UIWidget::MakePixelPerfect() {
  rt::Transform* t = GetTransform();
  rt::Vector3 p = t->LocalPosition();
  t->SetLocalPosition({std::round(p.x), std::round(p.y), std::round(p.z)});
  const rt::Vector3 s = t->LocalScale();
  // Resets the scale to 1 but keeps a mirrored x or y.
  t->SetLocalScale({s.x < 0 ? -1.f : 1.f, s.y < 0 ? -1.f : 1.f, 1.f});
  MarkAsChanged();
}

int UIWidget::AddDrawCallChanged(DrawCallChanged callback) {
  const int id = mNextCallbackId++;
  mDrawCallChanged.emplace_back(id, std::move(callback));
  return id;
}

void UIWidget::RemoveDrawCallChanged(int id) {
  std::erase_if(mDrawCallChanged, [id](const auto& e) { return e.first == id; });
}

// Only notes the change, so several assignments before RaiseDrawCallChanged lead to one round of
// callbacks.
void UIWidget::AssignDrawCall(UIDrawCall* dc) {
  if (dc == mDrawCall) return;
  mDrawCall = dc;
  mDrawCallChangedPending = true;
}

void UIWidget::RaiseDrawCallChanged() {
  if (!mDrawCallChangedPending) return;
  // Cleared first, so an assignment made inside a callback stays pending for the next raise.
  mDrawCallChangedPending = false;
  // A copy: a callback may remove itself.
  auto callbacks = mDrawCallChanged;
  for (auto& [id, cb] : callbacks)
    if (cb) cb();
}

rt::Color UIWidget::drawColor() const {
  rt::Color c = mColor;
  // Reads the cached alpha without refreshing it. UpdateGeometry calls CalculateFinalAlpha before
  // OnFill for this reason.
  c.a = mFinalAlpha;
  return c;
}

void UIWidget::FindPanel() {
  UIPanel* p = UIPanel::Find(GetTransform());
  if (p == mPanel) return;
  // Leaves the old panel before joining the new one. Setting mPanel to the new panel is left to
  // AddWidget.
  if (mPanel) mPanel->RemoveWidget(this);
  mPanel = nullptr;
  if (p) p->AddWidget(this);
  // Makes the next UpdateGeometry treat the widget as moved, since the old snapshot ended at
  // another panel.
  mChainLength = -1;
}

void UIWidget::CheckPanel() {
  if (IsActiveAndEnabled()) FindPanel();
}

void UIWidget::OnEnable() {
  mTrans = GetTransform();
  UIRect::OnEnable();
  mChanged = true;
  // The parent or an alpha above may have changed while the widget was disabled.
  mAlphaFrameID = -1;
  FindPanel();
}

void UIWidget::OnDisable() {
  if (mPanel) mPanel->RemoveWidget(this);
  mPanel = nullptr;
  mChainLength = -1;
  AssignDrawCall(nullptr);
  // Raised at once, as the widget has already left its panel.
  RaiseDrawCallChanged();
  UIRect::OnDisable();
}

void UIWidget::OnDestroy() {
  if (mPanel) mPanel->RemoveWidget(this);
  mPanel = nullptr;
}

namespace {
// Compares exactly, so the smallest move counts. So does a rotation whose four parts all change
// sign, though it looks the same.
bool SamePlacement(const rt::Transform* t, const rt::Vector3& p, const rt::Quaternion& r, const rt::Vector3& sc) {
  const rt::Vector3 lp = t->LocalPosition(), ls = t->LocalScale();
  const rt::Quaternion lr = t->LocalRotation();
  return lp.x == p.x && lp.y == p.y && lp.z == p.z && ls.x == sc.x && ls.y == sc.y && ls.z == sc.z &&
         lr.x == r.x && lr.y == r.y && lr.z == r.z && lr.w == r.w;
}
}  // namespace

// Compares the transforms below the panel with the snapshot. The panel's own placement is left
// out, because moving the whole panel does not alter geometry held in its space. Without a
// snapshot the answer is true.
bool UIWidget::ChainMoved(UIPanel* p) const {
  if (mChainLength < 1 || !mTrans) return true;
  const rt::Transform* stop = p->GetTransform();
  const rt::Transform* t = mTrans;
  for (int i = 0; i < mChainLength; ++i) {
    // The root or the panel came sooner than in the snapshot, so the chain has become shorter.
    if (!t || t == stop) return true;
    const ChainLink& l = i == 0 ? mChainFirst : mChainRest[static_cast<size_t>(i - 1)];
    const rt::Transform* parent = t->Parent();
    if (l.transform != t || l.parent != parent || !SamePlacement(t, l.position, l.rotation, l.scale)) return true;
    t = parent;
  }
  // After the known links the panel must follow; anything else means the chain has grown or leads
  // elsewhere.
  return t != stop;
}

void UIWidget::SnapshotChain(UIPanel* p) {
  mChainRest.clear();
  mChainLength = 0;
  const rt::Transform* stop = p->GetTransform();
  for (rt::Transform* t = GetTransform(); t && t != stop; t = t->Parent()) {
    const ChainLink l{t, t->Parent(), t->LocalPosition(), t->LocalRotation(), t->LocalScale()};
    // The first link is kept outside the vector, so a widget directly below its panel needs no
    // vector storage.
    if (mChainLength == 0) {
      mChainFirst = l;
    } else {
      mChainRest.push_back(l);
    }
    ++mChainLength;
  }
  // Taken together with the links, so an equal stamp lets UpdateGeometry skip the walk up the
  // chain.
  mSeenStamp = GetTransform()->ChangeStamp();
}

rt::Matrix4x4 UIWidget::ToPanelMatrix(const UIPanel* p) const {
  const rt::Transform* stop = p->GetTransform();
  const rt::Vector3 s = stop->LossyScale();
  constexpr float kFlat = 1e-4f;
  if (std::fabs(s.x) >= kFlat && std::fabs(s.y) >= kFlat && std::fabs(s.z) >= kFlat)
    return stop->WorldToLocalMatrix() * GetTransform()->LocalToWorldMatrix();
  // A panel flattened in the world (a show tween starting at scale 0) has no inverse. The
  // placements below it give the same panel space without one, and stay right once the panel
  // grows: nothing below it moves then, so nothing would carry the geometry again.
  rt::Matrix4x4 m = rt::Matrix4x4::Identity();
  for (const rt::Transform* t = GetTransform(); t != stop; t = t->Parent()) {
    // The root came before the panel, so the panel is not above this widget and only the world
    // matrices are left to use.
    if (!t) return stop->WorldToLocalMatrix() * GetTransform()->LocalToWorldMatrix();
    // Each parent is multiplied on the left, so a vertex goes through the widget's own placement
    // first and the outermost one last.
    m = rt::Matrix4x4::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale()) * m;
  }
  return m;
}

bool UIWidget::UpdateGeometry(UIPanel* p, int frame) {
  bool moved = false;
  if (mChainLength < 1 || !mTrans || mTrans->ChangeStamp() != mSeenStamp) {
    // Something above moved; only a move below the panel carries the geometry again.
    moved = ChainMoved(p);
    // The stamp changed but nothing below the panel did. Remembering it spares the walk until the
    // next change.
    if (!moved) mSeenStamp = mTrans->ChangeStamp();
  }
  // The panel is looked up again only when the chain up to it has new links: placements alone
  // keep the ancestry, and a panel enabled in between claims its widgets itself. The look-up
  // tests every component above, which rows moving in a scrolled list would pay each frame.
  const auto ancestryChanged = [this, p] {
    if (mChainLength < 1 || !mTrans) return true;
    const rt::Transform* t = mTrans;
    for (int i = 0; i < mChainLength; ++i) {
      const ChainLink& l = i == 0 ? mChainFirst : mChainRest[static_cast<size_t>(i - 1)];
      if (!t || l.transform != t || l.parent != t->Parent()) return true;
      t = t->Parent();
    }
    return t != p->GetTransform();
  };
  if (moved && ancestryChanged()) {
    // The widget may have moved to another panel.
    UIPanel* found = UIPanel::Find(GetTransform());
    if (found != p) {
      FindPanel();
      // The widget now belongs elsewhere, so no geometry is built for p; true tells the caller
      // that something changed.
      return true;
    }
    // Same panel but a new parent, whose alpha may differ, so the cached product no longer holds.
    if (mChainLength > 0 && mChainFirst.parent != GetTransform()->Parent()) mAlphaFrameID = -1;
  }
  const float fa = CalculateFinalAlpha(frame);
  if (fa != mLastFinalAlpha) {
    mLastFinalAlpha = fa;
    mChanged = true;
  }
  bool filled = false;
  if (mChanged) {
    // Cleared before the content is updated, so a MarkAsChanged during the fill is kept for the
    // next pass.
    mChanged = false;
    OnUpdateContent();
    mGeometry.Clear();
    // A widget this faint gets no quads at all; its geometry stays cleared.
    mIsVisible = fa > 0.001f;
    if (mIsVisible) OnFill(mGeometry);
    filled = true;
    // Fresh local vertices need their panel positions worked out, even if nothing moved.
    moved = true;
  }
  if (moved) {
    if (mGeometry.HasVertices()) {
      const rt::Matrix4x4 m = ToPanelMatrix(p);
      mGeometry.panelVerts.resize(mGeometry.verts.size());
      for (size_t i = 0; i < mGeometry.verts.size(); ++i)
        mGeometry.panelVerts[i] = m.MultiplyPoint3x4(mGeometry.verts[i]);
    }
    // Taken even without vertices, or an empty widget would count as moved in each pass.
    SnapshotChain(p);
  }
  return filled || moved;
}

// Requests a pass without setting mChanged, because UpdateGeometry compares the final alpha itself
// and refills only if it differs.
void UIWidget::OnParentAlphaInvalidated() {
  if (mPanel) mPanel->RequestWidgetPass();
}

void UIWidget::OnAnchorsUpdatedNow() {
  if (mPanel) mPanel->RequestWidgetPass();
}

// Works out the four edges in the parent's space, then derives position and size from them. An
// edge is a point between the target's sides plus an offset: sides at 0 and 200, relative 0.5 and
// absolute 10 give 110.
void UIWidget::OnAnchor() {
  float lt, bt, rt_, tt;
  rt::Transform* trans = GetTransform();
  rt::Transform* parent = trans->Parent();
  const rt::Vector3 pos = trans->LocalPosition();
  const rt::Vector2 pvt = pivotOffset();

  auto localPos = [parent](const AnchorPoint& a) {
    rt::Vector3 p = a.target->Position();
    return parent ? parent->InverseTransformPoint(p) : p;
  };
  std::array<rt::Vector3, 4> sides;
  // With one target for all four edges its sides are fetched just once.
  if (leftAnchor.target == bottomAnchor.target && leftAnchor.target == rightAnchor.target &&
      leftAnchor.target == topAnchor.target && leftAnchor.IsSet()) {
    if (leftAnchor.GetSides(parent, sides)) {
      lt = Lerp(sides[0].x, sides[2].x, leftAnchor.relative) + leftAnchor.absolute;
      rt_ = Lerp(sides[0].x, sides[2].x, rightAnchor.relative) + rightAnchor.absolute;
      bt = Lerp(sides[3].y, sides[1].y, bottomAnchor.relative) + bottomAnchor.absolute;
      tt = Lerp(sides[3].y, sides[1].y, topAnchor.relative) + topAnchor.absolute;
    } else {
      // A target that yields no sides counts as a single point, and relative has no effect.
      const rt::Vector3 lp = localPos(leftAnchor);
      lt = lp.x + leftAnchor.absolute;
      bt = lp.y + bottomAnchor.absolute;
      rt_ = lp.x + rightAnchor.absolute;
      tt = lp.y + topAnchor.absolute;
    }
  } else {
    auto horizontal = [&](const AnchorPoint& a, float fallback) {
      if (!a.IsSet()) return fallback;
      if (a.GetSides(parent, sides)) return Lerp(sides[0].x, sides[2].x, a.relative) + a.absolute;
      return localPos(a).x + a.absolute;
    };
    auto vertical = [&](const AnchorPoint& a, float fallback) {
      if (!a.IsSet()) return fallback;
      if (a.GetSides(parent, sides)) return Lerp(sides[3].y, sides[1].y, a.relative) + a.absolute;
      return localPos(a).y + a.absolute;
    };
    // An edge without an anchor stays where it is, so a widget anchored on the left alone
    // stretches or shrinks instead of moving.
    lt = horizontal(leftAnchor, pos.x - pvt.x * mWidth);
    rt_ = horizontal(rightAnchor, pos.x - pvt.x * mWidth + mWidth);
    bt = vertical(bottomAnchor, pos.y - pvt.y * mHeight);
    tt = vertical(topAnchor, pos.y - pvt.y * mHeight + mHeight);
  }
  rt::Vector3 newPos{Lerp(lt, rt_, pvt.x), Lerp(bt, tt, pvt.y), pos.z};
  newPos.x = std::round(newPos.x);
  newPos.y = std::round(newPos.y);
  // The minimum is applied after the position is set from the edges. With edges 10 apart, a
  // minWidth of 20 and a centred pivot, the widget reaches 5 beyond each edge.
  int w = std::max(FloorToInt(rt_ - lt + 0.5f), minWidth);
  int h = std::max(FloorToInt(tt - bt + 0.5f), minHeight);
  // Skips tiny differences, so an anchored widget at rest does not keep writing to its transform.
  if ((pos - newPos).SqrMagnitude() > 0.001f) trans->SetLocalPosition(newPos);
  if (w != mWidth || h != mHeight) {
    mWidth = w;
    mHeight = h;
    MarkAsChanged();
    if (autoResizeBoxCollider) ResizeCollider();
  }
}

}  // namespace rt::ui
