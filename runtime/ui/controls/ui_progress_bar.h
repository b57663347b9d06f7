#pragma once
// A progress bar: a value 0..1 (in `numberOfSteps` steps when more than one) shown by a
// foreground widget filled along a direction, and an optional thumb placed at the fill's edge.
// A filled sprite as foreground takes the value as its fill amount; any other foreground is
// sized along the direction (its pivot on the start edge) and switched off at 0. Sliders and
// scroll bars build on it and take touches on the background and foreground.

#include <functional>
#include <optional>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/ui/events/event_delegate.h"

namespace rt::ui {

class UIWidget;

class UIProgressBar : public rt::Cloneable<UIProgressBar> {
 public:
  RT_DESCRIBED(UIProgressBar);
  #define RT_UI_PROGRESS_FILL_DIRECTION(X) X(LeftToRight) X(RightToLeft) X(BottomToTop) X(TopToBottom)
  RT_NESTED_ENUM(FillDirection, int32_t, RT_UI_PROGRESS_FILL_DIRECTION);

  // The bar whose change list is running.
  static UIProgressBar* current;

  rt::Ref<UIWidget> foregroundWidget;
  rt::Ref<UIWidget> backgroundWidget;
  rt::Ref<rt::Transform> thumb;
  int numberOfSteps = 0;
  FillDirection fillDirection = FillDirection::LeftToRight;
  std::vector<EventDelegate> onChange;
  // After a drag of the bar ends (sliders and scroll bars).
  std::function<void()> onDragFinished;

  UIProgressBar() = default;
  UIProgressBar(const UIProgressBar& o);

  // The value, rounded to the nearest step.
  float value() const;
  // Clamped to 0..1; the change list runs when the (stepped) value changed.
  void SetValue(float v) { Set(v, true); }
  float alpha() const;
  // The alpha of the foreground, background and thumb widgets.
  void SetAlpha(float a);
  bool isHorizontal() const {
    return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
  }
  bool isInverted() const {
    return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
  }
  // Shows the value: foreground, thumb.
  virtual void ForceUpdate();

 protected:
  void Start() override;
  void Set(float v, bool notify);
  // Where a screen point falls along the bar (0 at the start edge, 1 at the end), by a ray cast
  // onto the plane of the background (the foreground without one); null when it misses.
  std::optional<float> ScreenToFraction(rt::Vector2 screen) const;
  // The value a pointer at that fraction means.
  virtual float FractionToValue(float fraction) const { return fraction; }
  // Press and drag on the bar's parts, for sliders and scroll bars: ListenToParts routes the
  // background's, foreground's and thumb's events (and this object's) here.
  void ListenToParts();
  virtual void OnPressPart(rt::GameObject* part, bool pressed);
  virtual void OnDragPart(rt::GameObject* part);
  virtual void OnKeyPart(rt::KeyCode key) { (void)key; }
  // Places the thumb at `fraction` along the reference rect.
  void PlaceThumb(float fraction);

  float mValue = 1;
  bool mStarted = false;

 private:
  int mFullSize = -1;  // the foreground's own size along the bar, taken once
};

}  // namespace rt::ui
