#pragma once
// A scroll view: on a clipping panel's object, it scrolls the widgets below it by moving the
// panel's object and shifting the clip offset the other way, so the clip region stays put on
// screen and the content slides inside it. Touches on the view's own collider (or on any object
// with a UIDragScrollView) drag it along the allowed axes; a released drag carries on with
// momentum that dies out; with the spring effect the content can be pulled past its ends and
// springs back inside (restrictWithinPanel). The scroll wheel scrolls, scroll bars follow the
// content and drive it, and a UICenterOnChild below it centres a child once a drag ends.
//
// Movement happens in LateUpdate on real time (momentum, wheel, bar fading), before the UI pass
// of the same frame.

#include <functional>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/events/event_delegate.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace rt::ui {

class UIPanel;
class UIProgressBar;
class UICenterOnChild;

class UIScrollView : public rt::Cloneable<UIScrollView>, public rt::Listed<UIScrollView> {
 public:
  RT_DESCRIBED(UIScrollView);
#define RT_UI_SCROLL_MOVEMENT(X) X(Horizontal, 0) X(Vertical, 1) X(Unrestricted, 2) X(Custom, 3)
  RT_NESTED_ENUM(Movement, int32_t, RT_UI_SCROLL_MOVEMENT);
#define RT_UI_SCROLL_DRAG_EFFECT(X) X(None, 0) X(Momentum, 1) X(MomentumAndSpring, 2)
  RT_NESTED_ENUM(DragEffect, int32_t, RT_UI_SCROLL_DRAG_EFFECT);
#define RT_UI_SCROLL_SHOW_CONDITION(X) X(Always, 0) X(OnlyIfNeeded, 1) X(WhenDragging, 2)
  RT_NESTED_ENUM(ShowCondition, int32_t, RT_UI_SCROLL_SHOW_CONDITION);

  using OnDragNotification = std::function<void()>;

  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  // A released drag (and the spring) keeps the content inside the clip region.
  bool restrictWithinPanel = true;
  // Content that fits inside the view does not move.
  bool disableDragIfFits = false;
  // The first drag step only takes up the movement that started the drag, so the content does
  // not jump by the drag threshold.
  bool smoothDragStart = true;
  // Past an end the content follows the finger at half speed.
  bool iOSDragEmulation = true;
  float scrollWheelFactor = 0.25f;
  float momentumAmount = 35;
  float dampenStrength = 9;
  rt::Ref<UIProgressBar> horizontalScrollBar;
  rt::Ref<UIProgressBar> verticalScrollBar;
  ShowCondition showScrollBars = ShowCondition::OnlyIfNeeded;
  // Axis weights for Custom movement.
  rt::Vector2 customMovement{1, 0};
  // Where ResetPosition puts the content.
  UIWidget::Pivot contentPivot = UIWidget::Pivot::TopLeft;
  // Set by a UICenterOnChild below the view while it is enabled.
  rt::Ref<UICenterOnChild> centerOnChild;

  OnDragNotification onDragStarted;
  OnDragNotification onDragFinished;
  OnDragNotification onMomentumMove;
  OnDragNotification onStoppedMoving;

  UIScrollView() = default;
  UIScrollView(const UIScrollView& o);

  // Every scroll view, enabled or not.
  static const std::vector<UIScrollView*>& list() { return rt::KindRegistry<UIScrollView>::Items(); }

  UIPanel* panel() const;
  bool isDragging() const { return mPressed && mDragStarted; }
  // Bounds of the content in the panel's space (kept until InvalidateBounds).
  const UIBounds& bounds();
  void InvalidateBounds() { mCalculatedBounds = false; }
  bool canMoveHorizontally() const;
  bool canMoveVertically() const;
  // Whether the content is larger than the view along the axis.
  virtual bool shouldMoveHorizontally();
  virtual bool shouldMoveVertically();
  // Whether touches may move the content now (always, unless disableDragIfFits).
  bool shouldMove();
  rt::Vector3 currentMomentum() const { return mMomentum; }
  void SetCurrentMomentum(rt::Vector3 m) {
    mMomentum = m;
    mShouldMove = true;
  }

  // Moves the content back inside the view along the given axes: at once, or with the spring
  // effect through a SpringPanel. True when it had to move.
  bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
  void DisableSpring();
  // Shows the content's place on the bars; recalculateBounds measures the content again.
  void UpdateScrollbars(bool recalculateBounds);
  // Scrolls to a fraction of the content along each axis (0 = left, top; 1 = right, bottom).
  virtual void SetDragAmount(float x, float y, bool updateScrollbars);
  // Measures the content again and puts it at `contentPivot`.
  virtual void ResetPosition();
  // Measures the content again and keeps the place the bars show.
  void UpdatePosition();
  // Moves the content by an offset in the panel's space, or in world space.
  virtual void MoveRelative(rt::Vector3 relative);
  void MoveAbsolute(rt::Vector3 absolute);

  // Touch entry points (also used by UIDragScrollView).
  void Press(bool pressed);
  void Drag();
  virtual void Scroll(float delta);

  bool OnMessage(std::string_view name, const std::any& arg) override;

  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void CheckScrollbars();
  void OnScrollBar();
  void UpdateBar(UIProgressBar* bar, float hiddenBefore, float hiddenAfter, float contentSize, float viewSize,
                 bool inverted);
  // The offset that keeps the content inside, along the movement's axes.
  rt::Vector3 ConstrainOffset();

  UIBounds mBounds;
  bool mCalculatedBounds = false;
  bool mShouldMove = false;
  bool mPressed = false;
  bool mDragStarted = false;
  bool mIgnoreCallbacks = false;
  bool mStarted = false;
  int mDragID = -10;
  rt::Vector2 mDragStartOffset;
  rt::Vector3 mLastPos;
  rt::Vector3 mMomentum;
  float mScroll = 0;
  rt::Plane mPlane;
  EventDelegate mBarListener;
};

}  // namespace rt::ui
