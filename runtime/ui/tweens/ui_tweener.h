#pragma once
// The toolkit's tween base: a factor runs from 0 to 1 over `duration` seconds after `delay`,
// once, looping or back and forth, shaped by a method (0 to 5) and an optional curve; every
// frame the derived tween samples it. Finished handlers run when a Once tween ends.

#include <functional>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/ui/events/event_delegate.h"

namespace rt::ui {

class UITweener : public rt::Component {
 public:
  #define RT_UI_TWEEN_METHOD(X) X(Linear, 0) X(EaseIn, 1) X(EaseOut, 2) X(EaseInOut, 3) X(BounceIn, 4) X(BounceOut, 5)
  RT_NESTED_ENUM(Method, int32_t, RT_UI_TWEEN_METHOD);
  #define RT_UI_TWEEN_STYLE(X) X(Once) X(Loop) X(PingPong)
  RT_NESTED_ENUM(Style, int32_t, RT_UI_TWEEN_STYLE);
  #define RT_UI_TWEEN_DIRECTION(X) X(Reverse, -1) X(Toggle, 0) X(Forward, 1)
  RT_NESTED_ENUM(Direction, int32_t, RT_UI_TWEEN_DIRECTION);

  Method method = Method::Linear;
  Style style = Style::Once;
  // Shapes the sampled value after the method; none is the identity.
  std::function<float(float)> animationCurve;
  bool ignoreTimeScale = true;
  float delay = 0;
  float duration = 1;
  bool steeperCurves = false;
  int tweenGroup = 0;
  std::vector<EventDelegate> onFinished;

  // The tween whose finished handlers are running.
  static UITweener* current;

  float amountPerDelta() const;
  float tweenFactor() const { return mFactor; }
  void SetTweenFactor(float f);
  Direction direction() const { return amountPerDelta() < 0 ? Direction::Reverse : Direction::Forward; }

  // `factor` clamped to 0..1 and shaped by `method`; a code no method has is linear.
  static float ApplyMethod(Method method, float factor, bool steeper);
  // Samples at `factor` (0..1): the method, the curve, then OnUpdate.
  void Sample(float factor, bool isFinished);
  void Play(bool forward = true);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Toggle();
  // Back to the start of the current direction (for a new run), sampled at once.
  void ResetToBeginning();

  void SetOnFinished(EventDelegate del) { EventDelegate::Set(onFinished, std::move(del)); }
  void AddOnFinished(EventDelegate del) { EventDelegate::Add(onFinished, std::move(del)); }
  void RemoveOnFinished(const EventDelegate& del) { EventDelegate::Remove(onFinished, del); }

  // Design-time helpers of the derived tweens.
  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  // The first tween of type T and group 0 on `go` (added when there is none), set up to run
  // once over `duration` from the start.
  template <class T>
  static T* Begin(rt::GameObject* go, float duration) {
    T* comp = nullptr;
    for (T* c : go->GetComponents<T>())
      if (c->tweenGroup == 0) {
        comp = c;
        break;
      }
    if (!comp) comp = go->AddComponent<T>();
    comp->BeginSetup(duration);
    return comp;
  }

 protected:
  UITweener() = default;
  UITweener(const UITweener& o);
  void Update() override;
  void OnDisable() override { mStarted = false; }
  virtual void OnUpdate(float factor, bool isFinished) = 0;
  void BeginSetup(float d);

 private:
  bool mStarted = false;
  float mStartTime = 0;
  float mDuration = 0;
  float mAmountPerDelta = 1000;
  float mFactor = 0;
  float mClock = 0;
};

}  // namespace rt::ui
