/*
 * Turns the widgets registered with each enabled panel into draw calls, once per frame. Most
 * setters just store a value and raise a flag; UpdateAll later lets each panel follow its anchors,
 * refresh widget geometry and refill its draw calls if needed. Only then does it hand out render
 * queues across panels and tell the widgets. Enabled panels share one list that must stay sorted
 * by depth, because queues are given in list order. Panels and widgets point at each other, so
 * joining, leaving, disabling and destroying must clear both directions.
 */
#include "runtime/ui/panels/ui_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/engine/engine.h"
#include "runtime/engine/math/matrix4x4.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/time.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/panels/ui_draw_call.h"
#include "runtime/ui/render/ui_draw_source.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace rt::ui {

namespace {
std::vector<UIPanel*>& Panels() {
  static std::vector<UIPanel*> list;
  return list;
}
// The UI pass runs once per frame after every LateUpdate, on the engine the panels live in.
rt::Connection g_passHook;
// Without a current engine the hook stays unset, and the next panel to be enabled tries again.
void EnsurePassHook() {
  if (g_passHook.Connected()) return;
  UIRenderer::Install();
  if (rt::Engine* e = rt::Engine::Current())
    g_passHook = e->AddFrameHook(rt::FramePhase::AfterLateUpdate,
                                 [] { UIPanel::UpdateAll(rt::Time::FrameCount()); });
}
bool PanelLess(const UIPanel* a, const UIPanel* b) {
  if (a->depth() != b->depth()) return a->depth() < b->depth();
  return a->GetInstanceID() < b->GetInstanceID();
}
// Among equal depths the source id brings widgets of one source together, so they share a draw
// call: ids 1, 2, 1 at one depth become 1, 1, 2, which is two calls instead of three. A widget
// without a source counts as 0 and sorts first.
bool WidgetLess(const UIWidget* a, const UIWidget* b) {
  if (a->depth() != b->depth()) return a->depth() < b->depth();
  const UIDrawSource* sa = a->drawSource();
  const UIDrawSource* sb = b->drawSource();
  const int ia = sa ? sa->SourceId() : 0, ib = sb ? sb->SourceId() : 0;
  return ia < ib;
}
}  // namespace

rt::Material* UIDrawCall::baseMaterial() const { return mSource ? mSource->SourceMaterial() : nullptr; }

UIPanel::UIPanel() = default;

// Copies settings only. The widget list, draw calls, clip listeners and dirty flags start fresh,
// so a clone never shares widgets with its original.
UIPanel::UIPanel(const UIPanel& o)
    : UIRect(o),
      rt::Listed<UIPanel>(o),
      renderQueue(o.renderQueue),
      startingRenderQueue(o.startingRenderQueue),
      mDepth(o.mDepth),
      mAlpha(o.mAlpha),
      mClipping(o.mClipping),
      mClipRange(o.mClipRange),
      mClipOffset(o.mClipOffset),
      mClipSoftness(o.mClipSoftness),
      mSortingOrder(o.mSortingOrder),
      mSortingLayerName(o.mSortingLayerName) {}

UIPanel::~UIPanel() {
  std::erase(Panels(), this);
  for (UIWidget* w : mWidgets) {
    w->SetPanel(nullptr);
    w->AssignDrawCall(nullptr);
  }
}

const std::vector<UIPanel*>& UIPanel::list() { return Panels(); }

void UIPanel::SortPanels() { std::stable_sort(Panels().begin(), Panels().end(), PanelLess); }

UIPanel* UIPanel::Find(rt::Transform* t) {
  return t ? t->GetGameObject()->GetComponentInParent<UIPanel>(true) : nullptr;
}

void UIPanel::SetDepth(int d) {
  if (d == mDepth) return;
  mDepth = d;
  SortPanels();
}

void UIPanel::SetAlpha(float a) {
  a = std::clamp(a, 0.0f, 1.0f);
  if (a == mAlpha) return;
  mAlpha = a;
  Invalidate(true);
}

float UIPanel::CalculateFinalAlpha(int frameID) {
  if (mAlphaFrameID == -1) {
    UIRect* p = parentRect();
    mFinalAlpha = (p ? p->CalculateFinalAlpha(frameID) : 1.0f) * mAlpha;
    mAlphaFrameID = 0;
  }
  return mFinalAlpha;
}

void UIPanel::Invalidate(bool includeChildren) {
  UIRect::Invalidate(includeChildren);
  if (includeChildren)
    for (UIWidget* w : GetComponentsInChildren<UIWidget>(true)) w->MarkAsChanged();
  mRebuild = true;
}

void UIPanel::SetClipping(Clipping c) {
  if (c == mClipping) return;
  mClipping = c;
  mRebuild = true;
}

bool UIPanel::hasCumulativeClipping() const {
  // The search goes on from the parent transform, since Find on the panel's own transform would
  // return the same panel forever.
  for (const UIPanel* p = this; p; p = p->GetTransform()->Parent() ? Find(p->GetTransform()->Parent()) : nullptr)
    if (p->hasClipping()) return true;
  return false;
}

void UIPanel::SetBaseClipRegion(rt::Vector4 r) {
  if (r.x == mClipRange.x && r.y == mClipRange.y && r.z == mClipRange.z && r.w == mClipRange.w) return;
  mClipRange = r;
  mRebuild = true;
  mOnClipMove.Raise(this);
}

// No rebuild is needed: vertices stay in the panel's space and the renderer reads the clip region
// whenever it prepares a draw call. This keeps scrolling by offset cheap.
void UIPanel::SetClipOffset(rt::Vector2 o) {
  if (o.x == mClipOffset.x && o.y == mClipOffset.y) return;
  mClipOffset = o;
  mOnClipMove.Raise(this);
}

void UIPanel::SetClipSoftness(rt::Vector2 s) { mClipSoftness = s; }

rt::Vector4 UIPanel::finalClipRegion() const {
  if (mClipping != Clipping::None)
    return {mClipRange.x + mClipOffset.x, mClipRange.y + mClipOffset.y, mClipRange.z, mClipRange.w};
  // Without clipping the panel covers the screen, in the root's units.
  const float adj = UIRoot::GetPixelSizeAdjustment(GetGameObject());
  rt::Vector3 c;
  if (UIRoot* r = root()) c = GetTransform()->InverseTransformPoint(r->GetTransform()->Position());
  return {c.x, c.y, rt::Screen::Width() * adj, rt::Screen::Height() * adj};
}

rt::Vector4 UIPanel::drawCallClipRange() const {
  rt::Vector4 cr = finalClipRegion();
  cr.z *= 0.5f;
  cr.w *= 0.5f;
  return cr;
}

rt::Vector2 UIPanel::CalculateConstrainOffset(rt::Vector2 min, rt::Vector2 max) const {
  const rt::Vector4 cr = finalClipRegion();
  const float ox = cr.z * 0.5f, oy = cr.w * 0.5f;
  rt::Vector2 minArea{cr.x - ox, cr.y - oy};
  rt::Vector2 maxArea{cr.x + ox, cr.y + oy};
  // Soft edges are kept free as well: a region centred on 0 and 300 wide with softness 4 allows x
  // from -146 to 146.
  if (mClipping == Clipping::SoftClip) {
    minArea += mClipSoftness;
    maxArea -= mClipSoftness;
  }
  return UIMath::ConstrainRect(min, max, minArea, maxArea);
}

bool UIPanel::ConstrainTargetToBounds(rt::Transform* target, bool immediate) {
  (void)immediate;  // no spring here: the target moves at once
  if (!target) return false;
  const UIBounds b = UIMath::CalculateRelativeWidgetBounds(GetTransform(), target);
  if (!b.valid) return false;
  const rt::Vector2 offset = CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
  if (offset.SqrMagnitude() <= 0) return false;
  // The offset is a direction in the panel's space, so it is turned and scaled into world space
  // without the panel's translation before it is added to a world position.
  const rt::Vector3 worldOffset = GetTransform()->LocalToWorldMatrix().MultiplyVector({offset.x, offset.y, 0});
  target->SetPosition(target->Position() + worldOffset);
  return true;
}

bool UIPanel::IsVisible(rt::Vector3 worldPos) const {
  if (mClipping == Clipping::None || mClipping == Clipping::ConstrainButDontClip) return true;
  const rt::Vector3 p = GetTransform()->InverseTransformPoint(worldPos);
  const rt::Vector4 cr = drawCallClipRange();
  // The range already holds half sizes, and a point exactly on the edge counts as inside. Only
  // this panel's region is tested, not those of panels above.
  return std::fabs(p.x - cr.x) <= cr.z && std::fabs(p.y - cr.y) <= cr.w;
}

std::array<rt::Vector3, 4> UIPanel::localCorners() const {
  const rt::Vector4 cr = finalClipRegion();
  const float x0 = cr.x - cr.z * 0.5f, y0 = cr.y - cr.w * 0.5f;
  const float x1 = x0 + cr.z, y1 = y0 + cr.w;
  return {rt::Vector3{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
}

std::array<rt::Vector3, 4> UIPanel::worldCorners() const {
  auto c = localCorners();
  const rt::Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
  for (auto& v : c) v = m.MultiplyPoint3x4(v);
  return c;
}

std::array<rt::Vector3, 4> UIPanel::GetSides(rt::Transform* relativeTo) const {
  const auto c = localCorners();
  const rt::Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
  const float cx = (c[0].x + c[2].x) * 0.5f, cy = (c[0].y + c[2].y) * 0.5f;
  std::array<rt::Vector3, 4> s = {m.MultiplyPoint3x4({c[0].x, cy, 0}), m.MultiplyPoint3x4({cx, c[2].y, 0}),
                                  m.MultiplyPoint3x4({c[2].x, cy, 0}), m.MultiplyPoint3x4({cx, c[0].y, 0})};
  if (relativeTo) {
    const rt::Matrix4x4 inv = relativeTo->WorldToLocalMatrix();
    for (auto& v : s) v = inv.MultiplyPoint3x4(v);
  }
  return s;
}

void UIPanel::SetRect(float x, float y, float w, float h) {
  // Only a clipping panel has a rect of its own to set.
  if (mClipping == Clipping::None) return;
  const int fw = static_cast<int>(std::floor(w + 0.5f));
  const int fh = static_cast<int>(std::floor(h + 0.5f));
  // The clip offset is subtracted so that the drawn region, not the base region, starts at x. With
  // x 10, w 100.4 and an offset of 5, the width becomes 100, the base centre 55, and the drawn
  // region runs from 10 to 110.
  SetBaseClipRegion({x + fw * 0.5f - mClipOffset.x, y + fh * 0.5f - mClipOffset.y,
                     static_cast<float>(fw), static_cast<float>(fh)});
  if (isAnchored()) {
    rt::Transform* parent = GetTransform()->Parent();
    if (leftAnchor.IsSet()) SetHorizontalOffset(leftAnchor, parent, x);
    if (rightAnchor.IsSet()) SetHorizontalOffset(rightAnchor, parent, x + w);
    if (bottomAnchor.IsSet()) SetVerticalOffset(bottomAnchor, parent, y);
    if (topAnchor.IsSet()) SetVerticalOffset(topAnchor, parent, y + h);
  }
}

void UIPanel::OnAnchor() {
  // Anchors size the clip region of a clipping panel; others have no rect to size.
  if (mClipping == Clipping::None) return;
  rt::Transform* parent = GetTransform()->Parent();
  const rt::Vector3 pos = GetTransform()->LocalPosition();
  const rt::Vector4 cr = finalClipRegion();
  // All four edges are worked out in the parent's space, starting from the current region, so a
  // side without an anchor stays where it is.
  float lt = pos.x + cr.x - cr.z * 0.5f, rt_ = lt + cr.z;
  float bt = pos.y + cr.y - cr.w * 0.5f, tt = bt + cr.w;
  std::array<rt::Vector3, 4> sides;
  auto edge = [&](const AnchorPoint& a, bool horizontal, float fallback) {
    if (!a.IsSet()) return fallback;
    // Sides come as left, top, right, bottom. A target spanning 0 to 200 with relative 0.5 and
    // absolute -10 puts the edge at 90.
    if (a.GetSides(parent, sides))
      return horizontal ? sides[0].x + (sides[2].x - sides[0].x) * a.relative + a.absolute
                        : sides[3].y + (sides[1].y - sides[3].y) * a.relative + a.absolute;
    // A plain transform has no extent, so the relative factor plays no part here.
    rt::Vector3 p = a.target->Position();
    if (parent) p = parent->InverseTransformPoint(p);
    return (horizontal ? p.x : p.y) + a.absolute;
  };
  lt = edge(leftAnchor, true, lt);
  rt_ = edge(rightAnchor, true, rt_);
  bt = edge(bottomAnchor, false, bt);
  tt = edge(topAnchor, false, tt);
  // The minimum of 2 keeps the size positive when anchors cross: left 50 and right 40 give a width
  // of 2 centred on 45.
  const float w = std::max(rt_ - lt, 2.0f), h = std::max(tt - bt, 2.0f);
  SetBaseClipRegion({(lt + rt_) * 0.5f - pos.x - mClipOffset.x, (bt + tt) * 0.5f - pos.y - mClipOffset.y, w, h});
}

void UIPanel::SetSortingOrder(int order) {
  if (order == mSortingOrder) return;
  mSortingOrder = order;
  // Existing draw calls are renumbered in place, so no rebuild is needed. The formula must match
  // the one in FillAllDrawCalls: order 5 gives 5, 105, 205.
  for (size_t i = 0; i < mDrawCalls.size(); ++i)
    mDrawCalls[i]->mSortingOrder = mSortingOrder + static_cast<int>(i) * UIDrawCall::kSortingOrderGap;
}

void UIPanel::SetSortingLayerName(std::string name) {
  mSortingLayerName = std::move(name);
  for (auto& dc : mDrawCalls) dc->mSortingLayerName = mSortingLayerName;
}

void UIPanel::AddWidget(UIWidget* w) {
  if (std::find(mWidgets.begin(), mWidgets.end(), w) != mWidgets.end()) return;
  mWidgets.push_back(w);
  w->SetPanel(this);
  mSortWidgets = true;
  mRebuild = true;
}

void UIPanel::RemoveWidget(UIWidget* w) {
  auto it = std::find(mWidgets.begin(), mWidgets.end(), w);
  if (it == mWidgets.end()) return;
  mWidgets.erase(it);
  // UpdateSelf walks this list even in a skipped pass, so a widget left here would still be
  // updated after leaving.
  std::erase(mFollowingWidgets, w);
  // A widget that has already been given to another panel keeps that pointer.
  if (w->panel() == this) w->SetPanel(nullptr);
  w->AssignDrawCall(nullptr);
  mRebuild = true;
}

void UIPanel::OnEnable() {
  UIRect::OnEnable();
  auto& l = Panels();
  if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
  SortPanels();
  EnsurePassHook();
  mRebuild = true;
  // Widgets enabled before their panel find it now.
  for (UIWidget* w : GetComponentsInChildren<UIWidget>(false)) w->CheckPanel();
}

void UIPanel::OnDisable() {
  std::erase(Panels(), this);
  // A copy, because the callbacks raised below may change mWidgets.
  auto widgets = mWidgets;
  for (UIWidget* w : widgets) {
    w->AssignDrawCall(nullptr);
    w->RaiseDrawCallChanged();
  }
  // Frees the draw calls, so it must come after the widgets have let go of them. The widgets stay
  // listed, and OnEnable asks for the refill.
  mDrawCalls.clear();
  UIRect::OnDisable();
}

void UIPanel::OnDestroy() { std::erase(Panels(), this); }

void UIPanel::UpdateAll(int frame) {
  // A copy: a widget's update may enable or disable panels. Its buffer is kept between frames
  // (taken out while in use, so a nested pass gets its own).
  static std::vector<UIPanel*> kept;
  std::vector<UIPanel*> panels = std::move(kept);
  panels.assign(Panels().begin(), Panels().end());
  for (UIPanel* p : panels)
    if (p->IsAlive()) p->UpdateSelf(frame);
  panels.clear();
  kept = std::move(panels);
  int rq = 3000;
  // Queues can be given only after every panel has updated, when the draw call counts are known.
  // The live list is used, so panels enabled or disabled during the updates are taken into
  // account.
  for (UIPanel* p : Panels()) {
    const int n = static_cast<int>(p->mDrawCalls.size());
    switch (p->renderQueue) {
      case RenderQueue::Automatic:
        p->startingRenderQueue = rq;
        p->AssignQueues(rq);
        // An empty panel still takes one step. With 3 calls and then 0, the first panel uses 3000,
        // 3002 and 3004, the second starts at 3006 and the third at 3008.
        rq += std::max(n, 1) * UIDrawCall::kRenderQueueGap;
        break;
      case RenderQueue::StartAt:
        p->AssignQueues(p->startingRenderQueue);
        // A fixed start can push later automatic panels up but never pull them down: start 3100
        // with 2 calls makes the next one begin at 3104 or higher.
        if (n != 0) rq = std::max(rq, p->startingRenderQueue + n * UIDrawCall::kRenderQueueGap);
        break;
      case RenderQueue::Explicit:
        // All draw calls of the panel share this one queue, so a single step is reserved after it.
        p->AssignQueues(p->startingRenderQueue);
        rq = std::max(rq, p->startingRenderQueue + 1);
        break;
    }
  }
  for (UIPanel* p : Panels()) p->NotifyDrawCallChanges();
}

// Runs in every pass, even for panels that rebuilt nothing, since another panel's draw call count
// may have shifted the start.
void UIPanel::AssignQueues(int startQueue) {
  for (size_t i = 0; i < mDrawCalls.size(); ++i) {
    UIDrawCall& dc = *mDrawCalls[i];
    dc.mRenderQueue = renderQueue == RenderQueue::Explicit
                          ? startQueue
                          : startQueue + static_cast<int>(i) * UIDrawCall::kRenderQueueGap;
  }
}

void UIPanel::NotifyDrawCallChanges() {
  if (!mNotifyPending) return;
  // Cleared before the callbacks, so a rebuild made by one of them can raise it again.
  mNotifyPending = false;
  for (size_t i = 0; i < mWidgets.size(); ++i) mWidgets[i]->RaiseDrawCallChanged();
}

void UIPanel::UpdateSelf(int frame) {
  if (WantsAnchorUpdate()) UpdateAnchorsForFrame(frame);
  // Anchors that follow their targets first: a target may lie outside the panel. What they
  // move or resize shows in the stamp or the flags below.
  for (size_t i = 0; i < mFollowingWidgets.size(); ++i)
    if (UIWidget* w = mFollowingWidgets[i]; w->WantsAnchorUpdate()) w->UpdateAnchorsForFrame(frame);
  // Nothing below the panel moved, joined or left, and no widget changed: the widgets' geometry
  // and draw calls stand as they are.
  const uint64_t stamp = GetTransform()->SubtreeStamp();
  if (!mRebuild && !mWidgetPass && stamp == mSeenSubtreeStamp) return;
  // Stamp and flag are settled before the loop, so a move or a request made by a widget during it
  // is seen by the next pass.
  mSeenSubtreeStamp = stamp;
  mWidgetPass = false;
  mFollowingWidgets.clear();
  bool changed = false;
  // Index loop over a list that a widget may leave (it moved to another panel).
  for (size_t i = 0; i < mWidgets.size();) {
    UIWidget* w = mWidgets[i];
    if (w->WantsAnchorUpdate()) {
      w->UpdateAnchorsForFrame(frame);
      if (w->updateAnchors == AnchorUpdate::OnUpdate) mFollowingWidgets.push_back(w);
    }
    if (w->UpdateGeometry(this, frame)) changed = true;
    // Advances only if the widget is still in its slot. If B leaves A, B, C at index 1, C slides
    // into index 1 and is handled next.
    if (i < mWidgets.size() && mWidgets[i] == w) ++i;
  }
  if (changed || mRebuild) FillAllDrawCalls();
}

void UIPanel::RebuildAllDrawCalls() {
  for (UIWidget* w : mWidgets) w->MarkAsChanged();
  const int frame = rt::Time::FrameCount();
  for (size_t i = 0; i < mWidgets.size();) {
    UIWidget* w = mWidgets[i];
    w->UpdateGeometry(this, frame);
    if (i < mWidgets.size() && mWidgets[i] == w) ++i;
  }
  FillAllDrawCalls();
  // Uses the start from the last pass; if the number of draw calls changed, the next pass corrects
  // the panels that follow.
  AssignQueues(startingRenderQueue);
  NotifyDrawCallChanges();
}

void UIPanel::FillAllDrawCalls() {
  mRebuild = false;
  mNotifyPending = true;
  ++mRebuildCount;
  if (mSortWidgets) {
    std::stable_sort(mWidgets.begin(), mWidgets.end(), WidgetLess);
    mSortWidgets = false;
  }
  // Counts the draw calls in use. Earlier objects are refilled from the front, which keeps their
  // vertex buffers allocated.
  size_t used = 0;
  UIDrawCall* dc = nullptr;
  const UIDrawSource* current = nullptr;
  for (UIWidget* w : mWidgets) {
    const UIGeometry& g = w->geometry();
    // A hidden or empty widget is skipped without ending the current run.
    if (!w->isVisible() || !g.HasVertices()) {
      w->AssignDrawCall(nullptr);
      continue;
    }
    const UIDrawSource* src = w->drawSource();
    // The test for no draw call matters when the first widget has no source: its null would equal
    // the initial current. Sources A, A, B, A in depth order give three calls, as only neighbours
    // can merge without changing what covers what.
    if (!dc || src != current) {
      if (used == mDrawCalls.size()) mDrawCalls.push_back(std::make_unique<UIDrawCall>());
      dc = mDrawCalls[used].get();
      dc->mPanel = this;
      dc->mSource = src;
      dc->mDepthStart = w->depth();
      dc->mWidgetCount = 0;
      dc->mSortingOrder = mSortingOrder + static_cast<int>(used) * UIDrawCall::kSortingOrderGap;
      dc->mSortingLayerName = mSortingLayerName;
      dc->verts.clear();
      dc->uvs.clear();
      dc->cols.clear();
      current = src;
      ++used;
    }
    // The three arrays must grow together, since the renderer reads position, UV and colour by the
    // same index.
    dc->verts.insert(dc->verts.end(), g.panelVerts.begin(), g.panelVerts.end());
    dc->uvs.insert(dc->uvs.end(), g.uvs.begin(), g.uvs.end());
    dc->cols.insert(dc->cols.end(), g.cols.begin(), g.cols.end());
    dc->mDepthEnd = w->depth();
    ++dc->mWidgetCount;
    w->AssignDrawCall(dc);
  }
  // Drops leftover draw calls last, when every widget points at a call in use or at none.
  mDrawCalls.resize(used);
}

}  // namespace rt::ui
