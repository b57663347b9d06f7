/*
 * Turns presses, drags, wheel turns and scroll bar changes into movement of a panel's transform,
 * with the clip offset shifted by the opposite amount. Press records the hit point and a drag
 * plane, Drag moves the content and builds momentum, and LateUpdate spends that momentum and the
 * wheel's push while no touch is held. mShouldMove gates this path, and LateUpdate clears it once
 * momentum, wheel and spring are done. Content bounds are cached, so a change to the content has
 * to invalidate them before the limits are right again. mIgnoreCallbacks keeps the bars from
 * driving the content while the content drives the bars.
 */
#include "runtime/ui/controls/ui_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/engine/math/matrix4x4.h"
#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/time.h"
#include "runtime/ui/controls/ui_center_on_child.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/controls/ui_scroll_drag.h"
#include "runtime/ui/controls/ui_scroll_bar.h"
#include "runtime/ui/controls/ui_spring.h"
#include "runtime/ui/controls/ui_spring_panel.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/panels/ui_panel.h"

namespace rt::ui {

namespace {
// Must equal the initial value of mDragID in the header: comparing with it is how the code tells
// that no touch is dragging.
constexpr int kNoDrag = -10;
float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
float LerpClamped(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Sign(float v) { return v < 0 ? -1.f : 1.f; }
}  // namespace

// Copies settings, bar references and callbacks only. Press, momentum and bounds state start
// fresh, and so does mBarListener, which captures its own view: a copied listener would scroll the
// source instead of the copy.
UIScrollView::UIScrollView(const UIScrollView& o)
    : rt::Cloneable<UIScrollView>(o),
      rt::Listed<UIScrollView>(o),
      movement(o.movement),
      dragEffect(o.dragEffect),
      restrictWithinPanel(o.restrictWithinPanel),
      disableDragIfFits(o.disableDragIfFits),
      smoothDragStart(o.smoothDragStart),
      iOSDragEmulation(o.iOSDragEmulation),
      scrollWheelFactor(o.scrollWheelFactor),
      momentumAmount(o.momentumAmount),
      dampenStrength(o.dampenStrength),
      horizontalScrollBar(o.horizontalScrollBar),
      verticalScrollBar(o.verticalScrollBar),
      showScrollBars(o.showScrollBars),
      customMovement(o.customMovement),
      contentPivot(o.contentPivot),
      onDragStarted(o.onDragStarted),
      onDragFinished(o.onDragFinished),
      onMomentumMove(o.onMomentumMove),
      onStoppedMoving(o.onStoppedMoving) {}

UIPanel* UIScrollView::panel() const { return GetComponent<UIPanel>(); }

// Measured on demand, relative to the view's own transform, so moving the view leaves the cached
// value valid. The reference points at mBounds and shows new values after the next measurement.
const UIBounds& UIScrollView::bounds() {
  if (!mCalculatedBounds) {
    mCalculatedBounds = true;
    rt::Transform* t = GetTransform();
    mBounds = UIMath::CalculateRelativeWidgetBounds(t, t);
  }
  return mBounds;
}

bool UIScrollView::canMoveHorizontally() const {
  return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.x != 0);
}

bool UIScrollView::canMoveVertically() const {
  return movement == Movement::Vertical || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.y != 0);
}

// The soft border counts on both sides, and rounding ignores an excess below half a unit. Content
// 300 wide with softness 10 in a 310 wide clip gives 300 + 20 - 310 = 10, so it should move.
bool UIScrollView::shouldMoveHorizontally() {
  UIPanel* p = panel();
  const UIBounds& b = bounds();
  if (!p || !b.valid) return false;
  float size = b.size().x;
  if (p->clipping() == UIPanel::Clipping::SoftClip) size += p->clipSoftness().x * 2;
  return std::lround(size - p->finalClipRegion().z) > 0;
}

bool UIScrollView::shouldMoveVertically() {
  UIPanel* p = panel();
  const UIBounds& b = bounds();
  if (!p || !b.valid) return false;
  float size = b.size().y;
  if (p->clipping() == UIPanel::Clipping::SoftClip) size += p->clipSoftness().y * 2;
  return std::lround(size - p->finalClipRegion().w) > 0;
}

bool UIScrollView::shouldMove() {
  if (!disableDragIfFits) return true;
  UIPanel* p = panel();
  const UIBounds& b = bounds();
  if (!p || !b.valid) return false;
  // The region holds its centre in x and y and its size in z and w. With centre 0, width 200 and
  // softness 10, the half width is 90, so content reaching 95 sticks out.
  const rt::Vector4 clip = p->finalClipRegion();
  float hx = clip.z * 0.5f, hy = clip.w * 0.5f;
  if (p->clipping() == UIPanel::Clipping::SoftClip) {
    hx -= p->clipSoftness().x;
    hy -= p->clipSoftness().y;
  }
  // Anything sticking out of the view on an axis it may move along.
  if (canMoveHorizontally() && (b.min.x + 0.001f < clip.x - hx || b.max.x - 0.001f > clip.x + hx)) return true;
  if (canMoveVertically() && (b.min.y + 0.001f < clip.y - hy || b.max.y - 0.001f > clip.y + hy)) return true;
  return false;
}

// Drag uses the length of this offset to tell whether the content is pulled past an end. An axis
// the movement excludes must not count, hence the masking by movement.
rt::Vector3 UIScrollView::ConstrainOffset() {
  UIPanel* p = panel();
  const UIBounds& b = bounds();
  if (!p || !b.valid) return {};
  const rt::Vector2 c = p->CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
  rt::Vector3 v{c.x, c.y, 0};
  switch (movement) {
    case Movement::Horizontal: v.y = 0; break;
    case Movement::Vertical: v.x = 0; break;
    case Movement::Custom:
      v.x *= customMovement.x;
      v.y *= customMovement.y;
      break;
    default: break;
  }
  return v;
}

bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
  UIPanel* p = panel();
  const UIBounds& b = bounds();
  if (!p || !b.valid) return false;
  const rt::Vector2 c = p->CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
  rt::Vector3 constraint{horizontal ? c.x : 0, vertical ? c.y : 0, 0};
  // This is a squared length, so corrections shorter than about 0.32 units are left alone and
  // report false.
  if (constraint.SqrMagnitude() <= 0.1f) return false;
  if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
    // The target is rounded so the spring comes to rest on whole units. Momentum is kept on this
    // path, unlike the immediate one below.
    rt::Vector3 pos = GetTransform()->LocalPosition() + constraint;
    pos.x = std::round(pos.x);
    pos.y = std::round(pos.y);
    SpringPanel::Begin(GetGameObject(), pos, 8);
  } else {
    MoveRelative(constraint);
    // Stopped at an end: no momentum runs into it.
    if (std::fabs(constraint.x) > 0.01f) mMomentum.x = 0;
    if (std::fabs(constraint.y) > 0.01f) mMomentum.y = 0;
    if (std::fabs(constraint.z) > 0.01f) mMomentum.z = 0;
    mScroll = 0;
  }
  return true;
}

void UIScrollView::DisableSpring() {
  if (SpringPanel* sp = GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

void UIScrollView::UpdateScrollbars(bool recalculateBounds) {
  UIPanel* p = panel();
  if (!p) return;
  UIProgressBar* h = horizontalScrollBar.Get();
  UIProgressBar* v = verticalScrollBar.Get();
  if (recalculateBounds) {
    mCalculatedBounds = false;
    // A new measurement can change whether content that fits may move. This is refreshed here only
    // when the view has a bar; Press asks again for itself.
    if (h || v) mShouldMove = shouldMove();
  }
  if (!h && !v) return;
  const UIBounds& b = bounds();
  if (!b.valid) return;
  const rt::Vector4 clip = p->finalClipRegion();
  const bool soft = p->clipping() == UIPanel::Clipping::SoftClip;
  if (h && b.max.x > b.min.x) {
    float ex = clip.z * 0.5f;
    if (soft) ex -= p->clipSoftness().x;
    // With a view from -50 to 50 and content from -80 to 120, 30 units are hidden before and 70
    // after. UpdateBar turns these into 0.15 and 0.35 of the content's 200, so the bar's value is
    // 0.15 / 0.5 = 0.3 and its size 1 - 0.5 = 0.5.
    UpdateBar(h, (clip.x - ex) - b.min.x, b.max.x - (clip.x + ex), b.size().x, ex * 2, false);
  }
  if (v && b.max.y > b.min.y) {
    float ey = clip.w * 0.5f;
    if (soft) ey -= p->clipSoftness().y;
    UpdateBar(v, (clip.y - ey) - b.min.y, b.max.y - (clip.y + ey), b.size().y, ey * 2, true);
  }
}

// hiddenBefore / hiddenAfter: how much content lies beyond the view's low and high edge
// (negative when the view shows empty space there). A vertical bar reads 0 at the top.
void UIScrollView::UpdateBar(UIProgressBar* bar, float hiddenBefore, float hiddenAfter, float contentSize,
                             float viewSize, bool inverted) {
  // Setting the value can raise the bar's onChange, which leads to OnScrollBar. The flag makes
  // that return early, so showing a position does not scroll the content again.
  mIgnoreCallbacks = true;
  float before, after;
  if (viewSize < contentSize) {
    before = Clamp01(hiddenBefore / contentSize);
    after = Clamp01(hiddenAfter / contentSize);
  } else {
    // The content fits: the empty space on either side places the bar.
    before = Clamp01(-hiddenBefore / contentSize);
    after = Clamp01(-hiddenAfter / contentSize);
  }
  const float hidden = before + after;
  float value;
  // The low edge of a vertical view is its bottom, so the fraction is flipped. With nothing hidden
  // the division is skipped and a fixed end is used: 0 for a vertical bar, 1 for a horizontal one.
  if (inverted) value = hidden > 0.001f ? 1 - before / hidden : 0;
  else value = hidden > 0.001f ? before / hidden : 1;
  if (viewSize >= contentSize && contentSize > 0) {
    before = Clamp01(before / contentSize);
    after = Clamp01(after / contentSize);
  }
  bar->SetValue(value);
  if (auto* sb = dynamic_cast<UIScrollBar*>(bar)) sb->SetBarSize(1 - (before + after));
  mIgnoreCallbacks = false;
}

void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
  UIPanel* p = panel();
  if (!p) return;
  DisableSpring();
  const UIBounds& b = bounds();
  // Content without width or height has no range to scroll through, so the position stays as it
  // is, even on the other axis.
  if (!b.valid || b.min.x == b.max.x || b.min.y == b.max.y) return;
  rt::Vector4 clip = p->finalClipRegion();
  const float hx = clip.z * 0.5f, hy = clip.w * 0.5f;
  // The clip centre's range: from showing the left (top) end to showing the right (bottom) end.
  float left = b.min.x + hx, right = b.max.x - hx;
  float bottom = b.min.y + hy, top = b.max.y - hy;
  if (p->clipping() == UIPanel::Clipping::SoftClip) {
    left -= p->clipSoftness().x;
    right += p->clipSoftness().x;
    bottom -= p->clipSoftness().y;
    top += p->clipSoftness().y;
  }
  const float ox = LerpClamped(left, right, x);
  const float oy = LerpClamped(top, bottom, y);
  // The object moves the other way, so the clip region stays where it is on screen.
  rt::Transform* t = GetTransform();
  rt::Vector3 pos = t->LocalPosition();
  if (canMoveHorizontally()) pos.x += clip.x - ox;
  if (canMoveVertically()) pos.y += clip.y - oy;
  t->SetLocalPosition(pos);
  if (canMoveHorizontally()) clip.x = ox;
  if (canMoveVertically()) clip.y = oy;
  const rt::Vector4 base = p->baseClipRegion();
  // The offset is stored relative to the base region, so the base centre is taken off the wanted
  // centre.
  p->SetClipOffset({clip.x - base.x, clip.y - base.y});
  // While a touch drags, the cached bounds are kept; otherwise the content is measured again.
  if (updateScrollbars) UpdateScrollbars(mDragID == kNoDrag);
}

void UIScrollView::ResetPosition() {
  if (!GetGameObject()->ActiveInHierarchy()) return;
  mCalculatedBounds = false;
  const rt::Vector2 pv = UIWidget::GetPivotOffset(contentPivot);
  // Twice: the first places the content, the second measures it in place and sets the bars.
  SetDragAmount(pv.x, 1 - pv.y, false);
  SetDragAmount(pv.x, 1 - pv.y, true);
}

void UIScrollView::UpdatePosition() {
  UIProgressBar* h = horizontalScrollBar.Get();
  UIProgressBar* v = verticalScrollBar.Get();
  if (mIgnoreCallbacks || (!h && !v)) return;
  // Set before SetDragAmount, so bar changes raised during the update cannot reenter through
  // OnScrollBar. An axis without a bar falls back to contentPivot.
  mIgnoreCallbacks = true;
  mCalculatedBounds = false;
  const rt::Vector2 pv = UIWidget::GetPivotOffset(contentPivot);
  SetDragAmount(h ? h->value() : pv.x, v ? v->value() : 1 - pv.y, false);
  UpdateScrollbars(true);
  mIgnoreCallbacks = false;
}

void UIScrollView::OnScrollBar() {
  if (mIgnoreCallbacks) return;
  mIgnoreCallbacks = true;
  UIProgressBar* h = horizontalScrollBar.Get();
  UIProgressBar* v = verticalScrollBar.Get();
  SetDragAmount(h ? h->value() : 0, v ? v->value() : 0, false);
  mIgnoreCallbacks = false;
}

// The position and the clip offset must change together by opposite amounts, or the visible window
// would drift across the screen. The bounds stay cached, because the content does not move
// relative to the view.
void UIScrollView::MoveRelative(rt::Vector3 relative) {
  rt::Transform* t = GetTransform();
  t->SetLocalPosition(t->LocalPosition() + relative);
  if (UIPanel* p = panel()) {
    const rt::Vector2 o = p->clipOffset();
    p->SetClipOffset({o.x - relative.x, o.y - relative.y});
  }
  UpdateScrollbars(false);
}

void UIScrollView::MoveAbsolute(rt::Vector3 absolute) {
  rt::Transform* t = GetTransform();
  // Subtracting the transformed origin cancels the view's position and leaves only rotation and
  // scale. At a world scale of 0.5, a world offset of 1 becomes 2.
  const rt::Vector3 a = t->InverseTransformPoint(absolute);
  const rt::Vector3 b = t->InverseTransformPoint({0, 0, 0});
  MoveRelative(a - b);
}

void UIScrollView::Press(bool pressed) {
  if (mPressed == pressed) return;
  if (smoothDragStart && pressed) {
    mDragStarted = false;
    mDragStartOffset = {};
  }
  if (!IsActiveAndEnabled()) return;
  if (!pressed && mDragID == UICamera::currentTouchID) mDragID = kNoDrag;
  mCalculatedBounds = false;
  mShouldMove = shouldMove();
  if (!mShouldMove) return;
  mPressed = pressed;
  rt::Transform* t = GetTransform();
  if (pressed) {
    mMomentum = {};
    mScroll = 0;
    DisableSpring();
    // Drag measures its first step from this point. The plane passes through it and faces along
    // the view's own z axis, so a tilted view is still dragged within its surface.
    mLastPos = UICamera::lastHit;
    mPlane = rt::Plane(t->Rotation() * rt::Vector3{0, 0, -1}, mLastPos);
    // Whole units, so the content does not sit between pixels once it stops.
    if (UIPanel* p = panel()) {
      const rt::Vector2 o = p->clipOffset();
      p->SetClipOffset({std::round(o.x), std::round(o.y)});
    }
    rt::Vector3 pos = t->LocalPosition();
    pos.x = std::round(pos.x);
    pos.y = std::round(pos.y);
    t->SetLocalPosition(pos);
    // With smoothDragStart the start waits for the first Drag, so a plain tap raises neither
    // onDragStarted nor onDragFinished.
    if (!smoothDragStart) {
      mDragStarted = true;
      mDragStartOffset = {};
      if (onDragStarted) onDragStarted();
    }
    return;
  }
  // An active centring component decides where the content rests, so the ordinary restriction is
  // skipped; running both would set competing targets.
  if (UICenterOnChild* c = centerOnChild.Get(); c && c->IsActiveAndEnabled()) {
    c->Recenter();
  } else {
    UIPanel* p = panel();
    if (restrictWithinPanel && p && p->clipping() != UIPanel::Clipping::None)
      RestrictWithinBounds(dragEffect == DragEffect::None, canMoveHorizontally(), canMoveVertically());
  }
  if (mDragStarted && onDragFinished) onDragFinished();
  if (!mShouldMove && onStoppedMoving) onStoppedMoving();
}

void UIScrollView::Drag() {
  if (!mPressed || !IsActiveAndEnabled() || !mShouldMove) return;
  UICamera::MouseOrTouch* touch = UICamera::currentTouch;
  if (!touch) return;
  if (mDragID == kNoDrag) mDragID = UICamera::currentTouchID;
  // A press that scrolled the content is no click.
  touch->clickNotification = UICamera::ClickNotification::BasedOnDelta;
  if (smoothDragStart && !mDragStarted) {
    mDragStarted = true;
    // If the first drag step arrives 12 units from the press, those 12 are taken off from then on:
    // this step moves nothing, and a touch at 15 moves the content by 3.
    mDragStartOffset = touch->totalDelta;
    if (onDragStarted) onDragStarted();
  }
  const rt::Vector2 at = smoothDragStart ? touch->pos - mDragStartOffset : touch->pos;
  const std::optional<rt::Vector3> current = TouchOnPlane(*GetGameObject(), mPlane, at);
  // mLastPos is untouched when the ray misses, so the next hit covers the whole distance since the
  // last good one.
  if (!current) return;
  rt::Vector3 offset = *current - mLastPos;
  mLastPos = *current;
  rt::Transform* t = GetTransform();
  if (offset.x != 0 || offset.y != 0) {
    // Into the view's own axes, limited to the movement, and back.
    const rt::Quaternion rot = t->Rotation();
    offset = rot * KeepToMovement(movement, rt::Quaternion::Inverse(rot) * offset, {customMovement.x, customMovement.y, 0});
  }
  if (dragEffect == DragEffect::None) mMomentum = {};
  else mMomentum = AddDragMomentum(mMomentum, offset, momentumAmount);
  if (!iOSDragEmulation || dragEffect != DragEffect::MomentumAndSpring) {
    MoveAbsolute(offset);
  } else if (ConstrainOffset().Magnitude() > 1) {
    // Pulled past an end: the content follows at half the finger's speed.
    MoveAbsolute(offset * 0.5f);
    mMomentum = mMomentum * 0.5f;
  } else {
    MoveAbsolute(offset);
  }
  UIPanel* p = panel();
  // Without the spring effect the content is put back at each drag step, so it cannot be pulled
  // past an end. With it, the correction waits for the release.
  if (restrictWithinPanel && p && p->clipping() != UIPanel::Clipping::None &&
      dragEffect != DragEffect::MomentumAndSpring)
    RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
}

void UIScrollView::Scroll(float delta) {
  if (!IsActiveAndEnabled() || scrollWheelFactor == 0) return;
  DisableSpring();
  mShouldMove = mShouldMove || shouldMove();
  // Turning the wheel back drops what is left of the old direction. At a factor of 0.25, two quick
  // turns of 1 add up to at most 0.5, and a turn of -1 then starts at -0.25 instead of cancelling
  // them.
  if (Sign(mScroll) != Sign(delta)) mScroll = 0;
  mScroll += delta * scrollWheelFactor;
}

void UIScrollView::LateUpdate() {
  const float delta = rt::Time::UnscaledDeltaTime();
  UIProgressBar* h = horizontalScrollBar.Get();
  UIProgressBar* v = verticalScrollBar.Get();
  if (showScrollBars != ShowCondition::Always && (h || v)) {
    bool showV = false, showH = false;
    // OnlyIfNeeded always passes this test and depends on size alone; WhenDragging also needs a
    // drag or remaining momentum.
    if (showScrollBars != ShowCondition::WhenDragging || mDragID != kNoDrag || mMomentum.Magnitude() > 0.01f) {
      showV = shouldMoveVertically();
      showH = shouldMoveHorizontally();
    }
    auto fade = [delta](UIProgressBar* bar, bool show) {
      if (!bar) return;
      const float before = bar->alpha();
      // A bar fades in over a sixth of a second and out over a third.
      const float after = Clamp01(before + (show ? delta * 6 : -delta * 3));
      if (after != before) bar->SetAlpha(after);
    };
    fade(v, showV);
    fade(h, showH);
  }
  if (!mShouldMove) return;
  if (mPressed) {
    // Held still: the momentum of the drag fades, the wheel's is dropped.
    mScroll = 0;
    // The returned distance is ignored, since Drag does the moving while pressed. Only the stored
    // momentum fades, so holding still before letting go weakens the throw.
    Spring::Dampen(mMomentum, 9, delta);
    return;
  }
  if (mMomentum.Magnitude() > 0.0001f || mScroll != 0) {
    // A turn of the wheel is a push in world units, whatever the view's scale.
    mMomentum -= GetTransform()->Rotation() * WheelPush(movement, mScroll, customMovement);
    mScroll = Spring::Lerp(mScroll, 0, 20, delta);
    // One call both slows mMomentum and gives the distance for this frame; calling it twice would
    // dampen twice.
    MoveAbsolute(Spring::Dampen(mMomentum, dampenStrength, delta));
    UIPanel* p = panel();
    if (restrictWithinPanel && p && p->clipping() != UIPanel::Clipping::None) {
      if (UICenterOnChild* c = centerOnChild.Get(); c && c->IsActiveAndEnabled()) {
        // With a page threshold set, the remaining throw is cancelled here; otherwise the view is
        // centred again on each moving frame.
        if (c->nextPageThreshold != 0) {
          mMomentum = {};
          mScroll = 0;
        } else {
          c->Recenter();
        }
      } else {
        RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
      }
    }
    if (onMomentumMove) onMomentumMove();
    return;
  }
  mScroll = 0;
  mMomentum = {};
  // The spring may still be moving the content after the momentum is gone. Waiting for it to
  // disable itself delays onStoppedMoving until the content rests, and clearing mShouldMove then
  // keeps it from firing on later frames.
  if (SpringPanel* sp = GetComponent<SpringPanel>(); sp && sp->Enabled()) return;
  mShouldMove = false;
  if (onStoppedMoving) onStoppedMoving();
}

void UIScrollView::Awake() {
  UIPanel* p = panel();
  // A panel that does not clip still has to keep the content in its region.
  if (p && p->clipping() == UIPanel::Clipping::None) p->SetClipping(UIPanel::Clipping::ConstrainButDontClip);
}

void UIScrollView::OnEnable() {
  // Before Start this does nothing, and Start does the first setup; later enables refresh the bars
  // here.
  if (mStarted) CheckScrollbars();
}

void UIScrollView::Start() {
  mStarted = true;
  CheckScrollbars();
}

void UIScrollView::OnDisable() {
  // Press returns early on a disabled view, so a release arriving then would leave mPressed set
  // and the next press would be ignored as a repeat.
  mPressed = false;
  mDragID = kNoDrag;
}

void UIScrollView::CheckScrollbars() {
  if (!mBarListener.isValid()) {
    // The listener can outlive the view in a bar's onChange list, so it holds a Ref and checks it
    // before each call.
    rt::Ref<UIScrollView> self(this);
    mBarListener = EventDelegate([self] {
      if (UIScrollView* sv = self.Get()) sv->OnScrollBar();
    });
  }
  UIProgressBar* h = horizontalScrollBar.Get();
  UIProgressBar* v = verticalScrollBar.Get();
  if (h) {
    // Removing first keeps a single registration when the view is enabled again, which is why the
    // same delegate is kept in a field.
    EventDelegate::Remove(h->onChange, mBarListener);
    EventDelegate::Add(h->onChange, mBarListener);
    h->SetAlpha(showScrollBars == ShowCondition::Always || shouldMoveHorizontally() ? 1.f : 0.f);
  }
  if (v) {
    EventDelegate::Remove(v->onChange, mBarListener);
    EventDelegate::Add(v->onChange, mBarListener);
    v->SetAlpha(showScrollBars == ShowCondition::Always || shouldMoveVertically() ? 1.f : 0.f);
  }
  UpdateScrollbars(true);
}

bool UIScrollView::OnMessage(std::string_view name, const std::any& arg) {
  if (name == UIEvent::OnPress) {
    if (const bool* b = std::any_cast<bool>(&arg)) Press(*b);
  } else if (name == UIEvent::OnDrag) {
    Drag();
  } else if (name == UIEvent::OnScroll) {
    if (const float* f = std::any_cast<float>(&arg)) Scroll(*f);
  } else {
    return rt::Component::OnMessage(name, arg);
  }
  // The base class also sees handled messages, but its answer is not used. An argument of the
  // wrong type is skipped, yet the message still counts as handled.
  rt::Component::OnMessage(name, arg);
  return true;
}

bool UIScrollView::HandlesMessage(std::string_view name) const {
  // Keep these names in step with the branches of OnMessage.
  return name == UIEvent::OnPress || name == UIEvent::OnDrag || name == UIEvent::OnScroll || rt::Component::HandlesMessage(name);
}

}  // namespace rt::ui
