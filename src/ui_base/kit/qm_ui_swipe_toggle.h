#pragma once
// An on/off switch flipped by a tap or by a swipe across its background far enough one way
// (towards the positive end: on). A sprite fades with the value; handlers run on every change,
// on each direction of change and on every deciding swipe. During a tutorial only the awaited
// switch reacts, to taps as to swipes, so what it shows is always what its handlers were told.

#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/controls/ui_toggled_objects.h"
#include "runtime/ui/events/event_delegate.h"

namespace rt::ui {
class UIWidget;
}

class QmUISwipeToggle : public rt::Cloneable<QmUISwipeToggle> {
 public:
  RT_DESCRIBED(QmUISwipeToggle);
  enum class Direction : int32_t { Horizontal = 0, Vertical = 1 };

  std::vector<rt::ui::EventDelegate> onChange, onChangeActive, onChangeInActive, onSwipe;
  rt::Ref<rt::ui::UIWidget> activeSprite, backgroundWidget;
  Direction direction = Direction::Horizontal;
  float dragSizeFactor = 0.325f;
  bool startsActive = false;
  bool ignoreOnClick = false;
  bool updateWhenDragging = true;
  bool forceExecuteEvent = false;
  bool ignoreEventWhenActivate = false;
  std::string soundTypeName = "None";

  bool value() const { return mStarted ? mIsActive : startsActive; }
  void SetValue(bool v);
  void Set(bool state, bool ignoreEvent);
  void SetValue_True() { SetValue(true); }
  void SetValue_False() { SetValue(false); }
  bool isColliderEnabled() const;
  void ValueChangeEvent();
  void SwipeEvent();
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Start() override;

 private:
  bool TutorialAllows() const;
  void OnAreaPress(bool pressed);
  void OnAreaDrag();
  void UpdatePickingValue();

  bool mIsActive = true;
  bool mStarted = false;
  bool m_isPicked = false;
  rt::Vector2 m_PickedPos;
};

class QmUIToggledObjects : public rt::Cloneable<QmUIToggledObjects, rt::ui::UIToggledObjects> {
 public:
  RT_DESCRIBED(QmUIToggledObjects);
  rt::Ref<QmUISwipeToggle> swipeToggle;
  void Toggle() override;

 protected:
  void Setup() override;
  void Set(rt::GameObject* go, bool state, bool instant) override;
};
