/*
 * Shows a clipped part of a layout tree and moves it by touch, wheel, momentum and timed focus.
 * Drags and momentum become fractions in SetDragAmount, which splits them into a show position and
 * an overshoot; SetShowPosition stores both and RefreshScrollView redraws the tree at that offset.
 * While LateUpdate runs, position changes only mark the view dirty, so the frame ends with one
 * refresh. The code also fills the tree, either as an even grid or by packing blocks of several
 * cells into lines and their gaps.
 */
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

#include "runtime/base/format.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_scroll_bar.h"
#include "runtime/ui/controls/ui_scroll_drag.h"
#include "runtime/ui/controls/ui_spring.h"
#include "runtime/ui/controls/ui_spring_panel.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui_base/shared/qm_ui_kit_easing.h"

namespace Spring = rt::ui::Spring;
using rt::ui::UICamera;
using rt::ui::UIPanel;

namespace {
// Held by mDragID while no touch owns the drag. Drag claims the id, Press gives it back, and
// LateUpdate reads it to decide whether the bars show.
constexpr int kNoDrag = -10;
bool TutorialRuns() { return UITutorialSeam()->IsStartTutorial(); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
bool LeftColumn(eQmLayoutAlign a) {
  return a == eQmLayoutAlign::TopLeft || a == eQmLayoutAlign::Left || a == eQmLayoutAlign::BottomLeft;
}
bool RightColumn(eQmLayoutAlign a) {
  return a == eQmLayoutAlign::TopRight || a == eQmLayoutAlign::Right || a == eQmLayoutAlign::BottomRight;
}
bool TopRow(eQmLayoutAlign a) {
  return a == eQmLayoutAlign::TopLeft || a == eQmLayoutAlign::Top || a == eQmLayoutAlign::TopRight;
}
bool BottomRow(eQmLayoutAlign a) {
  return a == eQmLayoutAlign::BottomLeft || a == eQmLayoutAlign::Bottom || a == eQmLayoutAlign::BottomRight;
}
// Rounds towards minus infinity, so 109.9 becomes 109. The packing code compares sizes in whole
// units to keep small fractions from deciding whether a block fits.
float Whole(float v) { return std::floor(v); }
// The panel's clip corners in the world as lowest and highest x and y.
struct WorldExtent {
  float x0, x1, y0, y1;
};
WorldExtent Extent(const std::array<rt::Vector3, 4>& c) {
  // Starting from a real corner rather than from zero keeps the box right for a panel that lies
  // wholly on one side of the origin.
  WorldExtent e{c[0].x, c[0].x, c[0].y, c[0].y};
  for (const auto& p : c) {
    e.x0 = std::min(e.x0, p.x), e.x1 = std::max(e.x1, p.x);
    e.y0 = std::min(e.y0, p.y), e.y1 = std::max(e.y1, p.y);
  }
  return e;
}
// Where the view starts along one axis to show [pos, pos + len] at its start, its end or its middle.
float FocusStart(bool toStart, bool toEnd, float pos, float len, float room) {
  // For a rect at 300 with length 100 in a room of 200, the view starts at 300, 200 or 250 for
  // start, end and middle. The result may lie outside the scroll range, so the caller clamps it.
  if (toStart) return pos;
  if (toEnd) return pos + len - room;
  return pos + len / 2 - room / 2;
}
// The view's movement codes are the toolkit scroll view's.
rt::ui::UIScrollView::Movement RtMovement(QmUILayoutScrollView::Movement m) {
  // Only the last code is compared at build time. The cast also relies on the codes before it
  // matching, so a change to either enum has to be made in both.
  static_assert(static_cast<int>(QmUILayoutScrollView::Movement::Custom) ==
                static_cast<int>(rt::ui::UIScrollView::Movement::Custom));
  return static_cast<rt::ui::UIScrollView::Movement>(m);
}
}  // namespace

// --- geometry

UIPanel* QmUILayoutScrollView::mPanel() {
  // The lookup is repeated for as long as the reference is empty, which covers a panel that
  // appears later or has gone. Callers must be ready for null.
  if (!mPanelLooked || !m_Panel) {
    mPanelLooked = true;
    m_Panel = UIPanel::Find(GetTransform());
  }
  return m_Panel.Get();
}

// Without one of these two clipping modes the view has no window: the scroll range is zero and
// every point counts as inside.
bool QmUILayoutScrollView::IsHaveLayoutClipRect() {
  UIPanel* p = mPanel();
  return p && (p->clipping() == UIPanel::Clipping::SoftClip || p->clipping() == UIPanel::Clipping::ConstrainButDontClip);
}

rt::Rect QmUILayoutScrollView::LayoutClipRealRect() {
  if (UIPanel* p = mPanel()) {
    // The clip region holds a centre and a size, the rect a low corner and a size: (0, 0, 400,
    // 600) becomes (-200, -300, 400, 600). With no panel the last computed rect is returned.
    const rt::Vector4 r = p->finalClipRegion();
    m_LayoutClipViewRect = rt::Rect(r.x - r.z / 2, r.y - r.w / 2, r.z, r.w);
  }
  return m_LayoutClipViewRect;
}

rt::Vector2 QmUILayoutScrollView::LayoutStartOffset() {
  if (!IsHaveLayoutClipRect()) return {};
  const rt::Rect clip = LayoutClipRealRect();
  // Begins at the clip's top left corner, with y growing upwards. Only the axis that does not
  // scroll is then aligned: for a clip 600 high and content 200 high, a horizontal view starts 400
  // lower for a bottom alignment and 200 lower for a middle one.
  rt::Vector2 o{clip.x, clip.y + clip.height};
  if (movement == Movement::Horizontal) {
    if (BottomRow(align))
      o.y -= clip.height - TotalHeight();
    else if (!TopRow(align))
      o.y -= (clip.height - TotalHeight()) / 2;
  } else if (movement == Movement::Vertical) {
    if (RightColumn(align))
      o.x += clip.width - TotalWidth();
    else if (!LeftColumn(align))
      o.x += (clip.width - TotalWidth()) / 2;
  }
  m_LayoutStartOffset = o;
  return o;
}

rt::Vector2 QmUILayoutScrollView::mMaxPosition() {
  if (!IsHaveLayoutClipRect()) return m_maxPosition = {};
  const rt::Rect clip = LayoutClipRealRect();
  // The range is what overhangs the clip, plus the draw offset once for each end. The offset's y
  // is negative when it points down, hence the minus: height 1000, clip 600 and offset -10 give
  // 420. Content that fits gives 0, never a negative range.
  rt::Vector2 m{std::max(0.0f, TotalWidth() - clip.width + 2 * m_drawOffset.x),
                std::max(0.0f, TotalHeight() - clip.height - 2 * m_drawOffset.y)};
  if (movement == Movement::Horizontal) m.y = 0;
  if (movement == Movement::Vertical) m.x = 0;
  return m_maxPosition = m;
}

rt::Vector2 QmUILayoutScrollView::mScrollPosRatio() {
  const rt::Vector2 m = mMaxPosition();
  // An axis with no range reports 0 instead of dividing by zero.
  return {m.x > 0 ? m_showPosition.x / m.x : 0, m.y > 0 ? m_showPosition.y / m.y : 0};
}

// --- position and refresh

void QmUILayoutScrollView::SetShowPosition(rt::Vector2 showPos, rt::Vector2 dragEffectPos, bool updateScrollbars,
                                           bool updateforce) {
  // Repeated calls with the same values cost nothing. Callers pass updateforce when the tree
  // itself has changed and the same position must be drawn again.
  if (!updateforce && showPos == m_showPosition && dragEffectPos == m_dragEffectPosition) return;
  m_dragEffectPosition = dragEffectPos;
  m_showPosition = showPos;
  // The show position grows to the right and downwards, so the content is drawn shifted left and
  // up by the same amount.
  m_drawPosition = {-showPos.x, showPos.y};
  // Inside LateUpdate the change is only marked, and the refresh at the end of that method picks
  // it up. Outside it the refresh runs at once, with ignoreDirty set so that it does not clamp and
  // call back here.
  if (LateUpdateRefreshState == eRefreshState::Start) {
    LateUpdateRefreshState = eRefreshState::Dirty;
  } else if (LateUpdateRefreshState == eRefreshState::None) {
    RefreshScrollView(updateScrollbars, true);
    // The refresh leaves before its own bar update when the object is inactive, so the bars are
    // brought up to date here too.
    if (updateScrollbars) UpdateScrollBars();
  }
}

void QmUILayoutScrollView::RefreshScrollView(bool updateScrollbars, bool ignoreDirty) {
  // An inactive object is not laid out. The request is remembered and the next LateUpdate carries
  // it out.
  if (!GetGameObject()->ActiveInHierarchy()) {
    IsWaitRefresh = true;
    return;
  }
  if (LateUpdateRefreshState == eRefreshState::Start) {
    LateUpdateRefreshState = eRefreshState::Dirty;
    return;
  }
  if (LateUpdateRefreshState == eRefreshState::Dirty) return;
  // Sizes are measured again only when the tree, an activity or a size changed since the last
  // pass (each of those marks the layout): a scroll alone only clips.
  ++mRefreshCount;
  Refresh({-(m_showPosition.x + m_dragEffectPosition.x) + m_drawOffset.x,
           m_showPosition.y + m_dragEffectPosition.y + m_drawOffset.y});
  // Only now, after the pass has measured the tree, is the range up to date. If the content shrank
  // so that the range is 100 while the view stands at 250, it is pulled back to 100. The nested
  // call refreshes with ignoreDirty set, which ends the recursion.
  if (!ignoreDirty) {
    const rt::Vector2 m = mMaxPosition();
    if (m_showPosition.y > m.y || m_showPosition.x > m.x) {
      SetShowPosition({std::min(m_showPosition.x, m.x), std::min(m_showPosition.y, m.y)}, m_dragEffectPosition,
                      updateScrollbars, false);
      return;
    }
  }
  if (updateScrollbars) UpdateScrollBars();
}

std::shared_ptr<QmUILayoutMain> QmUILayoutScrollView::BeginLayoutScroll(eQmLayoutDir dir, bool bClearPosition,
                                                                        rt::Transform* target) {
  // Only the position and the overshoot are cleared. Momentum and a running focus animation carry
  // on, and m_startPosition keeps its value.
  if (bClearPosition) {
    m_showPosition = {};
    m_drawPosition = {};
    m_dragEffectPosition = {};
  }
  return BeginLayout(dir, target);
}

void QmUILayoutScrollView::ApplyStartPosition() {
  // Call this once the tree is complete, because the clamp depends on its total size. The update
  // is forced, since a rebuilt tree has to be drawn even at an unchanged position.
  const rt::Vector2 m = mMaxPosition();
  m_startPosition = {std::clamp(m_startPosition.x, 0.0f, m.x), std::clamp(m_startPosition.y, 0.0f, m.y)};
  SetShowPosition(m_startPosition, {}, true, true);
}

void QmUILayoutScrollView::OnRefreshAfter() {
  QmUILayout::OnRefreshAfter();
  if (onRefreshFinished) onRefreshFinished();
}

// --- focus

bool QmUILayoutScrollView::FocusLayoutRect(const std::shared_ptr<QmUILayoutRect>& rect, eQmLayoutAlign focusAlign,
                                           float Seconds) {
  // The rect must be the main group or lie somewhere below it; one kept from an earlier tree is
  // ignored.
  if (!mMainLayoutGroup || !rect || (rect.get() != mMainLayoutGroup.get() && !mMainLayoutGroup->IsInChildren(rect.get())))
    return false;
  const rt::Rect clip = LayoutClipRealRect();
  const rt::Rect& v = rect->mViewRect;
  float x = FocusStart(LeftColumn(focusAlign), RightColumn(focusAlign), v.x, v.width, clip.width);
  float y = FocusStart(TopRow(focusAlign), BottomRow(focusAlign), v.y, v.height, clip.height);
  const rt::Vector2 m = mMaxPosition();
  x = std::clamp(x, 0.0f, m.x);
  y = std::clamp(y, 0.0f, m.y);
  // An immediate focus goes through SetDragAmount, which takes fractions: 150 in a range of 600 is
  // passed as 0.25. That route does nothing while the tutorial runs.
  if (Seconds <= 0) {
    SetDragAmount(m.x > 0 ? Clamp01(x / m.x) : 0, m.y > 0 ? Clamp01(y / m.y) : 0, false);
    return false;
  }
  // A timed focus only records its two ends here. LateUpdate plays it once wheel and momentum have
  // come to rest, and a second call replaces the first.
  m_focusStartPosition = m_showPosition;
  m_focusEndPosition = {x, y};
  m_focusDuration = Seconds;
  m_focusElapsedTime = 0;
  return false;
}

QmUILayoutDrawItem* QmUILayoutScrollView::GetCenterLayoutItem() {
  UIPanel* p = mPanel();
  if (!p) return nullptr;
  // Distances are measured in world space from the panel's own transform, not from the middle of
  // its clip region. On a tie the item found first stays, and with no drawn items the result is
  // null.
  const rt::Vector3 centre = p->GetTransform()->Position();
  QmUILayoutDrawItem* best = nullptr;
  float bestDist = std::numeric_limits<float>::max();
  for (QmUILayoutDrawItem* d : FindDrawItems<QmUILayoutDrawItem>(true, true)) {
    const float dist = (d->GetTransform()->Position() - centre).Magnitude();
    if (dist < bestDist) {
      bestDist = dist;
      best = d;
    }
  }
  return best;
}

void QmUILayoutScrollView::DragCenterChild() {
  if (!UseCenterChild) return;
  // Runs on release and again when momentum dies out. A focus requested while the view still
  // glides waits for the glide to end.
  if (QmUILayoutDrawItem* d = GetCenterLayoutItem())
    if (QmUILayoutItem* owner = d->OwnerItem())
      FocusLayoutRect(owner->shared_from_this(), eQmLayoutAlign::Center, 0.2f);
}

// --- bars and areas

void QmUILayoutScrollView::UpdateScrollBars() {
  // The flag stays up for as long as the bars are being written, marking value changes that come
  // from this view itself.
  mIgnoreCallbacks = true;
  const rt::Vector2 m = mMaxPosition();
  const rt::Rect clip = LayoutClipRealRect();
  if (rt::ui::UIScrollBar* b = horizontalScrollBar.Get()) {
    // The value is the scrolled fraction and the size is the visible share. With content 1000
    // wide, a clip of 400 and no draw offset, position 300 gives value 300 / 600 = 0.5 and size
    // 0.4. Content that fits gets a full-length bar at 0.
    if (m.x > 0 && TotalWidth() > 0) {
      b->SetValue(m_showPosition.x / m.x);
      b->SetBarSize(clip.width / TotalWidth());
    } else {
      b->SetValue(0);
      b->SetBarSize(1);
    }
  }
  if (rt::ui::UIScrollBar* b = verticalScrollBar.Get()) {
    if (m.y > 0 && clip.height > 0) {
      b->SetValue(m_showPosition.y / m.y);
      b->SetBarSize(clip.height / TotalHeight());
    } else {
      b->SetValue(0);
      b->SetBarSize(1);
    }
  }
  mIgnoreCallbacks = false;
}

bool QmUILayoutScrollView::IsInClippingRect(rt::Vector3 worldPos) {
  if (!IsHaveLayoutClipRect()) return true;
  // The test uses the upright box around the four corners, so a rotated panel also accepts points
  // in the corners of that box. Points on the edge count as inside.
  const auto [x0, x1, y0, y1] = Extent(mPanel()->worldCorners());
  return worldPos.x >= x0 && worldPos.x <= x1 && worldPos.y >= y0 && worldPos.y <= y1;
}

bool QmUILayoutScrollView::IsInClippingRect(const rt::Rect& worldRect) {
  if (!IsHaveLayoutClipRect()) return true;
  const auto [x0, x1, y0, y1] = Extent(mPanel()->worldCorners());
  return worldRect.Overlaps(rt::Rect(x0, y0, x1 - x0, y1 - y0));
}

void QmUILayoutScrollView::EventExecuteUpdateInfos() {
  for (QmUILayoutDrawItem* d : FindDrawItems<QmUILayoutDrawItem>(true, true)) d->EventExecuteUpdateInfo();
}

// --- touches

void QmUILayoutScrollView::OnAwakeLayout() {
  // Keeps the direction set up at awake apart from dragdirection, which can change afterwards.
  startDragDirection = dragdirection;
  mInitDone = true;
  if (UIPanel* p = mPanel()) {
    // The handler holds a reference it can test rather than a bare pointer, so a clip move that
    // arrives after this view is gone does nothing.
    rt::Ref<QmUILayoutScrollView> self(this);
    p->onClipMove().Connect([self](UIPanel*) {
      if (QmUILayoutScrollView* s = self.Get()) s->RefreshScrollView(true, false);
    });
  }
}

bool QmUILayoutScrollView::shouldMoveHorizontally() {
  // Measures the overhang as mMaxPosition does but takes no account of the movement axis, so a
  // vertical view whose content is too wide still answers true.
  return TotalWidth() + 2 * m_drawOffset.x - LayoutClipRealRect().width > 0;
}

bool QmUILayoutScrollView::shouldMoveVertically() {
  return TotalHeight() - 2 * m_drawOffset.y - LayoutClipRealRect().height > 0;
}

bool QmUILayoutScrollView::ShouldMove() {
  // With disableDragIfFits off, touches are accepted even when the content fits. The drag
  // callbacks then still run, but SetDragAmount has no range and keeps the position at 0.
  if (!disableDragIfFits) return true;
  const rt::Vector2 m = mMaxPosition();
  return m.x > 0 || m.y > 0;
}

bool QmUILayoutScrollView::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::ui::UIEvent::OnPress) {
    // A press or scroll whose argument has another type is still reported as handled, but has no
    // effect.
    if (const bool* b = std::any_cast<bool>(&arg)) Press(*b);
  } else if (name == rt::ui::UIEvent::OnDrag) {
    Drag();
  } else if (name == rt::ui::UIEvent::OnScroll) {
    if (const float* f = std::any_cast<float>(&arg)) Scroll(*f);
  } else {
    return QmUILayout::OnMessage(name, arg);
  }
  return true;
}

bool QmUILayoutScrollView::HandlesMessage(std::string_view name) const {
  // Must name the same events as OnMessage, so a new event has to be added in both places.
  return name == rt::ui::UIEvent::OnPress || name == rt::ui::UIEvent::OnDrag || name == rt::ui::UIEvent::OnScroll || QmUILayout::HandlesMessage(name);
}

void QmUILayoutScrollView::Press(bool pressed) {
  if (smoothDragStart && pressed) {
    mDragStarted = false;
    mDragStartOffset = {};
  }
  if (!IsActiveAndEnabled()) return;
  // Only the touch that owns the drag can free it; lifting a second finger leaves the owner in
  // place.
  if (!pressed && mDragID == UICamera::currentTouchID) mDragID = kNoDrag;
  mShouldMove = ShouldMove();
  if (!mShouldMove) return;
  mPressed = pressed;
  // Release reports the end of the drag even when nothing moved. If momentum remains, LateUpdate
  // reports it once more when the glide stops, so listeners must cope with both calls.
  if (!pressed) {
    m_isDragging = false;
    if (onDragFinished) onDragFinished();
    DragCenterChild();
    return;
  }
  // A new touch stops the glide at once. The plane goes through the touched point and faces along
  // the view's own z axis, and Drag projects later touch positions onto it.
  mScroll = 0;
  mMomentum = {};
  mLastPos = UICamera::lastHit;
  mPlane = rt::Plane(GetTransform()->Rotation() * rt::Vector3{0, 0, -1}, mLastPos);
}

rt::Vector3 QmUILayoutScrollView::ToLocalDelta(rt::Vector3 worldOffset) {
  rt::Transform* t = GetTransform();
  // Subtracting the transformed origin removes the view's position and leaves only rotation and
  // scale. For a view at x 5 with scale 2, an offset of 4 gives -0.5 - (-2.5) = 2.
  return t->InverseTransformPoint(worldOffset) - t->InverseTransformPoint({0, 0, 0});
}

void QmUILayoutScrollView::MoveByLocal(rt::Vector3 d) {
  if (d.x == 0 && d.y == 0) return;
  const rt::Vector2 m = mMaxPosition();
  // The current overshoot is added in, so a pull past an end goes on from where it was. With a
  // range of 200, position 190 and a step of 30, the fraction is 1.1, which SetDragAmount splits
  // into position 200 and overshoot 20.
  SetDragAmount(m.x > 0 ? (d.x + m_showPosition.x + m_dragEffectPosition.x) / m.x : 0,
                m.y > 0 ? (d.y + m_showPosition.y + m_dragEffectPosition.y) / m.y : 0, false);
}

void QmUILayoutScrollView::Drag() {
  if (TutorialRuns() || !IsActiveAndEnabled() || !mShouldMove) return;
  UICamera::MouseOrTouch* touch = UICamera::currentTouch;
  if (!touch) return;
  // The first touch to drag after a release becomes the owner.
  if (mDragID == kNoDrag) mDragID = UICamera::currentTouchID;
  // Lets the distance travelled decide whether this touch still counts as a click on the row
  // beneath it.
  touch->clickNotification = UICamera::ClickNotification::BasedOnDelta;
  bool firstSmoothStep = false;
  if (smoothDragStart && !mDragStarted) {
    mDragStarted = true;
    // The distance covered before the drag was recognised is taken off every later position, and
    // the first step moves nothing. Without this the content would jump by that distance when the
    // drag begins.
    mDragStartOffset = touch->totalDelta;
    firstSmoothStep = true;
  }
  const rt::Vector2 at = smoothDragStart ? touch->pos - mDragStartOffset : touch->pos;
  const std::optional<rt::Vector3> hit = rt::ui::TouchOnPlane(*GetGameObject(), mPlane, at);
  if (!hit) return;
  const rt::Vector3 p = *hit;
  rt::Vector3 offset = firstSmoothStep ? rt::Vector3{} : p - mLastPos;
  if (offset.x != 0 || offset.y != 0) {
    // Content follows the finger: the show position runs the other way along x.
    offset.x = -offset.x;
    // The movement limit works in the view's own axes, so the world offset is turned into them,
    // limited and turned back. This keeps a rotated view scrolling along its own direction.
    const rt::Quaternion rot = GetTransform()->Rotation();
    offset = rot * rt::ui::KeepToMovement(RtMovement(movement), rt::Quaternion::Inverse(rot) * offset, dragdirection);
  }
  // Stored even when the step was zero, since the next offset is measured from this point. On the
  // first smooth step it sets the starting point.
  mLastPos = p;
  mMomentum = rt::ui::AddDragMomentum(mMomentum, offset, momentumAmount);
  if (iOSDragEmulation) mMomentum = mMomentum * 0.5f;
  const rt::Vector3 d = ToLocalDelta(offset);
  if (d.x != 0 || d.y != 0) {
    // The start is reported once per press, on the first step that really moves, so a plain tap
    // never raises it.
    if (!m_isDragging) {
      m_isDragging = true;
      if (onDragStarted) onDragStarted();
    }
    MoveByLocal(d);
  }
}

void QmUILayoutScrollView::Scroll(float delta) {
  if (TutorialRuns() || !IsActiveAndEnabled() || scrollWheelFactor == 0) return;
  DisableSpring();
  // The wheel can turn with no press before it, so the answer LateUpdate relies on is worked out
  // afresh here.
  mShouldMove = ShouldMove();
  auto sign = [](float v) { return v < 0 ? -1 : 1; };
  // Turning the wheel the other way drops what is left of the old push: with 3 pending, a delta of
  // -1 and a factor of 2 leave -2, not 1. Zero counts as positive.
  if (sign(mScroll) != sign(delta)) mScroll = 0;
  mScroll += delta * scrollWheelFactor;
}

void QmUILayoutScrollView::DisableSpring() {
  // A spring still running on this object would keep pulling the panel against the new position.
  if (auto* sp = GetGameObject()->GetComponent<rt::ui::SpringPanel>()) sp->SetEnabled(false);
}

void QmUILayoutScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
  (void)updateScrollbars;  // the bars always follow
  if (TutorialRuns()) return;
  DisableSpring();
  const rt::Vector2 m = mMaxPosition();
  rt::Vector2 show, effect = m_dragEffectPosition;
  // Splits one axis into a position within the range and an overshoot beyond it. With max 200, a
  // fraction of -0.1 gives position 0 and overshoot -20. An axis with no range stays at position
  // 0.
  auto axis = [](float max, float fraction, float& s, float& e) {
    if (max <= 0) {
      s = 0;
      return;
    }
    const float v = max * fraction;
    s = std::max(v, 0.0f);
    if (s > max) {
      e = s - max;
      s = max;
    } else if (v < 0) {
      e = v;
    }
  };
  axis(m.x, x, show.x, effect.x);
  axis(m.y, y, show.y, effect.y);
  // Only this effect lets the content be pulled past an end, and then no further than the set
  // maximum. With the others the view stops dead at the end.
  if (dragEffect == DragEffect::MomentumAndSpring) {
    effect.x = std::clamp(effect.x, -dragEffectMaxWidth, dragEffectMaxWidth);
    effect.y = std::clamp(effect.y, -dragEffectMaxHeight, dragEffectMaxHeight);
  } else {
    effect = {};
  }
  SetShowPosition(show, effect, true, false);
}

// The steps run in a fixed order: spring back, bar fade, momentum and wheel, focus, refresh. Most
// of the motion uses unscaled time, so it goes on while the game is paused.
void QmUILayoutScrollView::LateUpdate() {
  const float dt = rt::Time::UnscaledDeltaTime();
  // From here until the reset near the end, SetShowPosition and RefreshScrollView only mark the
  // view dirty. However many steps move it, the tree is laid out once.
  LateUpdateRefreshState = eRefreshState::Start;
  bool wantRefresh = IsWaitRefresh;
  IsWaitRefresh = false;

  // Spring back from past an end.
  if (dragEffect == DragEffect::MomentumAndSpring && !mPressed) {
    const rt::Vector2 e = m_dragEffectPosition;
    const rt::Vector2 n{Spring::Lerp(e.x, 0, 10, dt), Spring::Lerp(e.y, 0, 10, dt)};
    // The smallest positive float, so practically any change counts as movement and the spring
    // runs on until the threshold below ends it.
    constexpr float eps = std::numeric_limits<float>::denorm_min();
    if (std::fabs(n.x - e.x) > eps || std::fabs(n.y - e.y) > eps) {
      // Inside the threshold the overshoot snaps to zero instead of creeping towards it. The field
      // is written directly, past SetShowPosition, so the refresh has to be asked for.
      m_dragEffectPosition = n.Magnitude() <= dragSpringThreshold ? rt::Vector2{} : n;
      wantRefresh = true;
    }
  }

  // Bars fade in while they are wanted.
  if (showScrollBars != ShowCondition::Always) {
    // Under OnlyIfNeeded an overflowing axis is enough to show its bar. Under the remaining
    // condition a touch or noticeable momentum is needed as well.
    const bool moving = showScrollBars == ShowCondition::OnlyIfNeeded || mDragID != kNoDrag || mMomentum.Magnitude() > 0.01f;
    auto fade = [&](rt::ui::UIScrollBar* b, bool fits) {
      if (!b) return;
      const bool show = moving && fits;
      // `fits` is true when the content overflows the clip. Alpha climbs by 6 a second and falls
      // by 3, so a full fade in takes a sixth of a second and a fade out a third.
      const float a = std::clamp(b->alpha() + (show ? 6 : -3) * dt, 0.0f, 1.0f);
      if (a != b->alpha()) b->SetAlpha(a);
    };
    fade(verticalScrollBar.Get(), shouldMoveVertically());
    fade(horizontalScrollBar.Get(), shouldMoveHorizontally());
  }

  // Momentum and the wheel.
  if (!mShouldMove || mPressed) {
    // While a finger is down the momentum is damped but its step is thrown away, so holding still
    // before letting go loses the flick.
    mScroll = 0;
    Spring::Dampen(mMomentum, 9, dt);
  } else {
    const rt::Vector3 wheel = rt::ui::WheelPush(RtMovement(movement), mScroll, {dragdirection.x, dragdirection.y});
    // The push is in local units and momentum in world units. Subtracting the transformed origin
    // converts it as a direction, free of the view's position.
    mMomentum = mMomentum - (GetTransform()->TransformPoint(wheel) - GetTransform()->TransformPoint({0, 0, 0}));
    if (mMomentum.Magnitude() > 0.0001f) {
      mScroll = Spring::Lerp(mScroll, 0, 20, dt);
      // Dampen lowers mMomentum in place and returns the distance to travel this frame, so the
      // test after the move sees the reduced value and catches the frame where the glide ends.
      const rt::Vector3 step = Spring::Dampen(mMomentum, 9, dt);
      MoveByLocal(ToLocalDelta(step));
      if (mMomentum.Magnitude() < 0.0001f) {
        if (onDragFinished) onDragFinished();
        DragCenterChild();
      }
    } else {
      // Small remainders are set to exact zero because the focus step below compares with ==;
      // without this a waiting focus might never start.
      mScroll = 0;
      mMomentum = {};
    }
  }

  // Focus animation, on scaled game time.
  if (mScroll == 0 && mMomentum == rt::Vector3{} && m_focusDuration > 0) {
    // The position is worked out before the time advances, so the first frame shows the start
    // position. Halfway through the curve, a focus from 100 to 300 stands at 200.
    const float f = QmUIKitEasing::Evaluate(focusMoveMethod, Clamp01(m_focusElapsedTime / m_focusDuration));
    rt::Vector2 pos = m_focusStartPosition + (m_focusEndPosition - m_focusStartPosition) * f;
    m_focusElapsedTime += rt::Time::DeltaTime();
    if (m_focusElapsedTime >= m_focusDuration) {
      // Landing on the stored end avoids a rounding or easing remainder, and a zero duration marks
      // the animation as finished.
      pos = m_focusEndPosition;
      m_focusDuration = 0;
    }
    SetShowPosition(pos, {}, true, true);
  }

  if (wantRefresh) RefreshScrollView(true, false);
  // The state must be None before the real refresh, because RefreshScrollView returns early in
  // both other states. It is copied first so that the dirty mark is not lost.
  const eRefreshState state = LateUpdateRefreshState;
  LateUpdateRefreshState = eRefreshState::None;
  if (state == eRefreshState::Dirty) RefreshScrollView(true, false);
}

// --- automatic grid

std::optional<QmUILayoutScrollView::Items> QmUILayoutScrollView::AutoSettingLayout(bool bShowPosSave, int realItemCount,
                                                                                  const Records* ItemDatas) {
  // Taken before the tree is rebuilt and clamped to the new range by ApplyStartPosition, so a
  // saved position survives a list that has become shorter.
  m_startPosition = bShowPosSave ? m_showPosition : rt::Vector2{};
  const QmUILayoutBasePrefab* item = GetBasePrefab(AutolayoutItemPrefabNum);
  if (!item) return std::nullopt;
  const QmUILayoutBasePrefab* line = nullptr;
  // A negative number, or the same number as the item's, means plain lines with no row of their
  // own. A number that names no prefab stops the build before the old tree is touched.
  if (AutolayoutGroupPrefabNum >= 0 && AutolayoutGroupPrefabNum != AutolayoutItemPrefabNum) {
    line = GetBasePrefab(AutolayoutGroupPrefabNum);
    if (!line) return std::nullopt;
  }
  const QmUILayoutBasePrefab* frame = nullptr;
  if (AutolayoutFramePrefabNum >= 0) {
    frame = GetBasePrefab(AutolayoutFramePrefabNum);
    if (!frame) return std::nullopt;
  }
  if (AutoLayoutItemCountForLine <= 0) return std::nullopt;
  // A view limited to one axis must also grow along it; the other movement kinds accept either
  // direction.
  if ((movement == Movement::Horizontal && AutoLayoutDirection == eQmLayoutDir::Vertical) ||
      (movement == Movement::Vertical && AutoLayoutDirection == eQmLayoutDir::Horizontal))
    return std::nullopt;
  // A record list shorter than the count lays out the records it has.
  if (ItemDatas) realItemCount = std::min(realItemCount, static_cast<int>(ItemDatas->size()));
  realItemCount = std::max(realItemCount, 0);
  m_RealItemCount = realItemCount;
  const int per = AutoLayoutItemCountForLine;
  // Rounds up, so 10 items at 4 per line make 3 lines and no items make none.
  const int lines = (realItemCount + per - 1) / per;
  // The panel is resized before the layout starts, so the build and the final clamp work with the
  // new clip size.
  if (ResizeKind == eResizeKind::AutoGroup) {
    ResizeGroupCount = lines;
    ProcessResizeByGroup();
  }
  const QmLayoutRowType itemType = item->PrefabType;
  const QmLayoutRowType lineType = line ? line->PrefabType : nullptr;
  const bool vertical = AutoLayoutDirection == eQmLayoutDir::Vertical;
  SetEnabled(true);
  BeginLayout(AutoLayoutDirection, nullptr);
  Items result;
  result.reserve(static_cast<size_t>(realItemCount));
  auto record = [&](int i) -> std::shared_ptr<QmUILayoutItem::DrawData> {
    // Without caller records, one is made per index and kept. Later builds reuse it, so whatever a
    // row stored in it is still there after a rebuild.
    if (ItemDatas) return (*ItemDatas)[static_cast<size_t>(i)];
    auto& r = AutoDrawItemDataDic[i];
    if (!r) r = std::make_shared<AutoDrawItemData>(i);
    return r;
  };
  auto groupRecord = [&](int g) -> std::shared_ptr<QmUILayoutItem::DrawData> {
    if (!lineType) return nullptr;
    auto& r = AutoDrawGroupDataDic[g];
    if (!r) r = std::make_shared<AutoDrawGroupData>(g);
    return r;
  };
  // A filler takes the size of one item with its adjustment, in whole units.
  const int fillW = static_cast<int>(std::floor(item->Width + item->AdjustWidth));
  const int fillH = static_cast<int>(std::floor(item->Height + item->AdjustHeight));
  if (frame) {
    if (vertical)
      BeginVertical("Frame", eQmLayoutAlign::Center, -1, frame->PrefabType, nullptr);
    else
      BeginHorizontal("Frame", eQmLayoutAlign::Center, -1, frame->PrefabType, nullptr);
  }
  // Space along the scroll direction is added once at each end of the whole list, while the side
  // spaces are added inside every line. The other dimension is 1, just enough to exist.
  if (vertical ? MainTopSpace() > 0 : MainLeftSpace() > 0)
    vertical ? AddSpace(1, MainTopSpace()) : AddSpace(MainLeftSpace(), 1);
  BeginBulkNodes();
  // The lines' names are written into one buffer: a list of thousands of lines names each anew.
  std::string lineName = vertical ? "Auto row =" : "Auto col =";
  const size_t stem = lineName.size();
  auto nameOf = [&](int g) -> const std::string& {
    // Sixteen characters hold any 32-bit int with its sign. The returned name shares one buffer,
    // so it must be used before the next call overwrites it.
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), g).ptr;
    lineName.resize(stem);
    lineName.append(digits.data(), end);
    return lineName;
  };
  for (int g = 0; g < lines; ++g) {
    if (vertical) {
      BeginHorizontal(nameOf(g), align, -1, lineType, groupRecord(g));
      if (MainLeftSpace() > 0) AddSpace(MainLeftSpace(), 1);
    } else {
      BeginVertical(nameOf(g), align, -1, lineType, groupRecord(g));
      if (MainTopSpace() > 0) AddSpace(1, MainTopSpace());
    }
    for (int k = 0; k < per; ++k) {
      const int i = g * per + k;
      if (i < realItemCount) {
        // A row that could not be made is left out of the result, so positions in the result match
        // record indexes only when every row was made.
        if (auto it = AddItem(itemType, record(i), -1)) result.push_back(std::move(it));
      } else if (AutoLayoutGroupSizeFixMode) {
        // Pads the last line to full length: 10 items at 4 per line leave two fillers, which keep
        // its items in the same columns when the line is centred or right-aligned.
        AddSpace(fillW, fillH);
      }
    }
    if (vertical) {
      if (MainRightSpace() > 0) AddSpace(MainRightSpace(), 1);
      EndHorizontal();
      // Spacing goes between lines only; none follows the last one.
      if (g + 1 < lines && AutoLayoutGroupSpacing > 0) AddSpace(1, AutoLayoutGroupSpacing);
    } else {
      if (MainBottomSpace() > 0) AddSpace(1, MainBottomSpace());
      EndVertical();
      if (g + 1 < lines && AutoLayoutGroupSpacing > 0) AddSpace(AutoLayoutGroupSpacing, 1);
    }
  }
  EndBulkNodes();
  if (vertical ? MainBottomSpace() > 0 : MainRightSpace() > 0)
    vertical ? AddSpace(1, MainBottomSpace()) : AddSpace(MainRightSpace(), 1);
  // Closes the frame opened before the loop, after the end space, so that space lies inside the
  // frame.
  if (frame) vertical ? EndVertical() : EndHorizontal();
  EndLayout();
  ApplyStartPosition();
  return result;
}

void QmUILayoutScrollView::ProcessResizeByGroup() {
  UIPanel* p = mPanel();
  const std::vector<rt::Vector2>& sizes = ResizeByGroupSizeList.SizeList;
  if (!p || sizes.empty() || ResizeGroupCount < 0) return;
  // The list is indexed by the number of lines, entry 0 standing for none, and larger counts use
  // the last entry: with 4 sizes, 7 lines take entry 3.
  const size_t index = std::min(static_cast<size_t>(ResizeGroupCount), sizes.size() - 1);
  const rt::Vector2 s = sizes[index];
  const rt::Vector4 r = p->baseClipRegion();
  const rt::Vector2 po = rt::ui::UIWidget::GetPivotOffset(ResizePivot);
  // Finds the point that must stay put, then places the new centre around it. For a top pivot, a
  // region centred on y 0 and 600 high keeps its top at 300; at 400 high its new centre is 100.
  const float px = r.x - r.z / 2 + r.z * po.x, py = r.y - r.w / 2 + r.w * po.y;
  p->SetBaseClipRegion({px + s.x * (0.5f - po.x), py + s.y * (0.5f - po.y), s.x, s.y});
}

bool QmUILayoutScrollView::GetShowCount(const QmUILayoutBasePrefab* tpl, int& x, int& y) {
  if (!tpl || !mPanel()) return false;
  const rt::Vector4 r = mPanel()->finalClipRegion();
  const int cw = static_cast<int>(std::floor(r.z)), ch = static_cast<int>(std::floor(r.w));
  const int tw = static_cast<int>(std::floor(tpl->Width)), th = static_cast<int>(std::floor(tpl->Height));
  // Counts whole templates only, so a clip 650 wide holds 3 of width 200. The count is at least 1,
  // even for a template larger than the clip or without a size, which lets callers divide by it.
  x = tw > 0 ? std::max(1, cw / tw) : 1;
  y = th > 0 ? std::max(1, ch / th) : 1;
  return true;
}

bool QmUILayoutScrollView::GetBasePrefabShowCount(int arrayNum, int& showCountX, int& showCountY) {
  return GetShowCount(GetBasePrefab(arrayNum), showCountX, showCountY);
}

bool QmUILayoutScrollView::GetBasePrefabShowCount(QmLayoutRowType type, int& showCountX, int& showCountY) {
  return GetShowCount(GetBasePrefab(type), showCountX, showCountY);
}

// --- block packing

bool QmUILayoutScrollView::IsFullSpaceInRect(const QmUILayoutRect* pRect) {
  // A child that is drawn smaller than the room it was given leaves a gap that a block might use.
  // The check goes down the whole tree, and a rect without children counts as full.
  for (const auto& c : pRect->mChildRect) {
    if (c->mViewRect.width != c->mRelativeRect.width || c->mViewRect.height != c->mRelativeRect.height) return false;
    if (!IsFullSpaceInRect(c.get())) return false;
  }
  return true;
}

namespace {
// `dir` is the way lines follow one another, so the length of a line is measured across it: width
// for a vertical layout.
float Along(const rt::Rect& r, eQmLayoutDir dir) { return dir == eQmLayoutDir::Vertical ? r.width : r.height; }
float Along(rt::Vector2 v, eQmLayoutDir dir) { return dir == eQmLayoutDir::Vertical ? v.x : v.y; }
float LineRoom(const QmUILayoutGroup& g, int maxLine, rt::Vector2 len, rt::Vector2 adj, eQmLayoutDir dir) {
  float used = 0;
  // With 4 cells of 100 and an adjustment of 10 the line holds 440; children of 110 and 220 leave
  // room for 110, one more cell.
  for (const auto& c : g.mChildRect) used += Whole(Along(c->mViewRect, dir));
  return static_cast<float>(maxLine) * (Whole(Along(len, dir)) + Whole(Along(adj, dir))) - used;
}
}  // namespace

bool QmUILayoutScrollView::IsFullSpaceInGroup(const std::shared_ptr<QmUILayoutGroup>& group, int MaxLineCount,
                                              rt::Vector2 ItemLength, rt::Vector2 ItemAdjust, eQmLayoutDir dir) {
  // A line may have its full length and still hold gaps above or beside shorter blocks, so both
  // tests are needed.
  return IsFullSpaceInRect(group.get()) && LineRoom(*group, MaxLineCount, ItemLength, ItemAdjust, dir) <= 0;
}

bool QmUILayoutScrollView::AddBlockItem(const std::shared_ptr<QmUILayoutGroup>& group, int MaxLineCount, eQmLayoutDir dir,
                                        eQmLayoutAlign al, QmLayoutRowType type,
                                        const std::shared_ptr<QmUILayoutItem::DrawData>& data, int wCount,
                                        rt::Vector2 ItemLength, rt::Vector2 ItemAdjust, int hCount, int insertPosition) {
  const float w = static_cast<float>(wCount), h = static_cast<float>(hCount);
  // The adjustment counts once per cell, so a block two cells wide with 100 + 10 each measures
  // 220, the same as two single items.
  const rt::Vector2 block{ItemLength.x * w + ItemAdjust.x * w, ItemLength.y * h + ItemAdjust.y * h};
  // A block goes at the end of the line if there is room, otherwise into a gap among its children.
  // One thicker than the line also goes to the gap search, since appending it would make the line
  // grow.
  if (LineRoom(*group, MaxLineCount, ItemLength, ItemAdjust, dir) < Whole(Along(block, dir)))
    return AddItemToChildRect(group, block, dir, al, type, data, insertPosition);
  const float across = dir == eQmLayoutDir::Vertical ? block.y : block.x;
  const float lineAcross = dir == eQmLayoutDir::Vertical ? group->mViewRect.height : group->mViewRect.width;
  if (across > lineAcross) return AddItemToChildRect(group, block, dir, al, type, data, insertPosition);
  auto item = std::make_shared<QmUILayoutItem>(this, al, type, data);
  item->mViewRect.width = block.x;
  item->mViewRect.height = block.y;
  group->AttachChild(item, insertPosition);
  // Later gap searches compare given room with drawn size, so both must be current before the next
  // block is tried.
  group->CalculateRelativeRect();
  // Hands the new item back to SetBlockLayoutView, which clears the field before each attempt.
  mLastBlockItem = item;
  return true;
}

bool QmUILayoutScrollView::AddItemToChildRect(const std::shared_ptr<QmUILayoutRect>& group, rt::Vector2 addBlockSize,
                                              eQmLayoutDir dir, eQmLayoutAlign al, QmLayoutRowType type,
                                              const std::shared_ptr<QmUILayoutItem::DrawData>& data, int insertPosition) {
  const float bw = Whole(addBlockSize.x), bh = Whole(addBlockSize.y);
  // Works on a copy, because wrapping a child changes the group's own list. The copy also keeps
  // that child alive while it is detached.
  const auto children = group->mChildRect;
  for (size_t i = 0; i < children.size(); ++i) {
    const auto& c = children[i];
    const rt::Rect& s = c->mRelativeRect;
    const rt::Rect& v = c->mViewRect;
    // Looks for spare room on one side of the child and enough size on the other. A child 110 high
    // in a room 220 high leaves 110 beneath it, which takes a block 110 high that is no wider than
    // the child.
    const bool gap = dir == eQmLayoutDir::Horizontal ? Whole(s.width) - Whole(v.width) >= bw && Whole(v.height) >= bh
                                                     : Whole(s.height) - Whole(v.height) >= bh && Whole(v.width) >= bw;
    if (!gap) {
      auto* sub = dynamic_cast<QmUILayoutGroup*>(c.get());
      if (sub && !sub->mChildRect.empty()) {
        // Children of a vertical group have their spare room beside them and those of a horizontal
        // group beneath them, so the direction is set afresh at each level.
        const eQmLayoutDir subDir = sub->mDir == eQmLayoutDir::Vertical ? eQmLayoutDir::Horizontal : eQmLayoutDir::Vertical;
        if (AddItemToChildRect(c, addBlockSize, subDir, al, type, data, insertPosition)) return true;
      }
      continue;
    }
    auto* parentGroup = dynamic_cast<QmUILayoutGroup*>(group.get());
    const eQmLayoutDir parentDir = parentGroup ? parentGroup->mDir : eQmLayoutDir::Vertical;
    const eQmLayoutDir wrapDir = parentDir == eQmLayoutDir::Vertical ? eQmLayoutDir::Horizontal : eQmLayoutDir::Vertical;
    std::shared_ptr<QmUILayoutRect> keep = c;
    // The child gives up its place to a new group that runs the other way and holds the child
    // first, then the block. Using the same index leaves the neighbours in order.
    group->DetachChild(keep);
    auto wrap = std::make_shared<QmUILayoutGroup>(this, wrapDir, "Line", al, nullptr, nullptr);
    group->AttachChild(wrap, static_cast<int>(i));
    wrap->AttachChild(keep, -1);
    auto item = std::make_shared<QmUILayoutItem>(this, al, type, data);
    item->mViewRect.width = addBlockSize.x;
    item->mViewRect.height = addBlockSize.y;
    wrap->AttachChild(item, -1);
    group->CalculateRelativeRect();
    mLastBlockItem = item;
    return true;
  }
  return false;
}

std::optional<QmUILayoutScrollView::Items> QmUILayoutScrollView::SetBlockLayoutView(
    QmLayoutRowType ItemType, QmLayoutRowType EmptyType, const Records& ItemDatas, int MaxLineCount, eQmLayoutDir dir,
    eQmLayoutAlign lineAlign, int insertPosition) {
  // Records are placed strictly in order, each first tried in the gaps of earlier lines and only
  // then on a new line. The result therefore follows the order of the records, and the fillers
  // added at the end are not part of it.
  SetEnabled(true);
  BeginLayoutScroll(dir, true, nullptr);
  const QmUILayoutBasePrefab* tpl = GetBasePrefab(ItemType);
  if (!tpl || MaxLineCount <= 0) return std::nullopt;
  const rt::Vector2 len{tpl->Width, tpl->Height}, adj{tpl->AdjustWidth, tpl->AdjustHeight};
  const bool vertical = dir == eQmLayoutDir::Vertical;
  auto lengthOf = [&](const QmUILayoutItem::DrawData& d) { return vertical ? d.wCount : d.hCount; };
  // Lines that still have room, oldest first, so early gaps are filled before later ones.
  std::vector<std::shared_ptr<QmUILayoutGroup>> open;
  auto enterOpen = [&](const std::shared_ptr<QmUILayoutGroup>& g) {
    if (std::find(open.begin(), open.end(), g) == open.end()) open.push_back(g);
  };
  auto leaveOpen = [&](const std::shared_ptr<QmUILayoutGroup>& g) { open.erase(std::remove(open.begin(), open.end(), g), open.end()); };
  auto closeLine = [&](const std::shared_ptr<QmUILayoutGroup>& g, bool longRecord) {
    // A line is often closed again long after it was made, so it has to become the current group
    // first for the end call to match it.
    SetCurrentGroup(g);
    vertical ? EndHorizontal() : EndVertical();
    // A line that holds an overlong record is never offered to later records, even if a gap
    // remains in it.
    if (longRecord || IsFullSpaceInGroup(g, MaxLineCount, len, adj, dir))
      leaveOpen(g);
    else
      enterOpen(g);
  };
  std::shared_ptr<QmUILayoutGroup> firstLine;
  Items result;
  size_t i = 0;
  while (i < ItemDatas.size()) {
    const auto& rec = ItemDatas[i];
    bool placed = false;
    // Iterates over a copy because closeLine adds to and removes from `open`.
    for (const auto& g : std::vector<std::shared_ptr<QmUILayoutGroup>>(open)) {
      SetCurrentGroup(g);
      mLastBlockItem = nullptr;
      if (AddBlockItem(g, MaxLineCount, dir, lineAlign, ItemType, rec, rec->wCount, len, adj, rec->hCount, insertPosition)) {
        if (mLastBlockItem) result.push_back(mLastBlockItem);
        closeLine(g, false);
        placed = true;
        break;
      }
    }
    if (placed) {
      ++i;
      continue;
    }
    SetCurrentGroup(mMainLayoutGroup);
    auto line = vertical ? BeginHorizontal("Line" + std::to_string(i), lineAlign, -1, nullptr, nullptr)
                         : BeginVertical("Line" + std::to_string(i), lineAlign, -1, nullptr, nullptr);
    if (!firstLine) firstLine = line;
    int left = MaxLineCount;
    bool longRecord = false;
    while (i < ItemDatas.size()) {
      const auto& r = ItemDatas[i];
      // A record of zero cells still uses one, so the line is sure to fill up.
      const int l = std::max(1, lengthOf(*r));
      if (l > left) {
        // With 4 cells a line, a record of 2 after one of 3 ends the line and leaves 1 cell open.
        // A record of 5 on an empty line is placed all the same.
        if (left == MaxLineCount) {
          // Longer than a line: it takes a line of its own rather than never being placed.
          longRecord = true;
        } else {
          break;
        }
      }
      if (auto it = AttachItem(line, ItemType, r, lineAlign, r->wCount, r->hCount, insertPosition)) result.push_back(it);
      left -= l;
      ++i;
      if (longRecord || left <= 0) break;
      // While an older line has room, a new line takes just one record and goes back to the outer
      // loop, so that the next record tries the gaps first.
      if (!open.empty()) break;
    }
    closeLine(line, longRecord);
  }
  if (EmptyType && GetBasePrefab(EmptyType)) {
    auto filler = std::make_shared<QmUILayoutItem::DrawData>();
    // Each pass either fills one cell or drops a line from `open`, so the loop ends. All fillers
    // share a single one-cell record.
    while (!open.empty()) {
      auto g = open.front();
      SetCurrentGroup(g);
      if (!AddBlockItem(g, MaxLineCount, dir, lineAlign, EmptyType, filler, 1, len, adj, 1, insertPosition)) {
        leaveOpen(g);  // not even one cell fits: leave it short
        continue;
      }
      if (IsFullSpaceInGroup(g, MaxLineCount, len, adj, dir)) leaveOpen(g);
    }
  }
  SetCurrentGroup(mMainLayoutGroup);
  EndLayoutScroll();
  // The refresh comes before the focus, because the focus reads the measured rect of the first
  // line and the scroll range.
  RefreshScrollView(true, false);
  if (firstLine) FocusLayoutRect(firstLine, eQmLayoutAlign::Top, 0);
  return result;
}
