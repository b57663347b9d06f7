/*
 * Advances a running tween by the frame time and hands its shaped progress to the derived class.
 * Update moves mFactor by mAmountPerDelta, wraps or reflects it by style, and passes it to Sample.
 * The sign of mAmountPerDelta is the direction, which Play, Toggle and PingPong change. Clearing
 * mStarted makes the next Update work out a new start time, delay included.
 */
#include "runtime/ui/tweens/ui_tweener.h"

#include <algorithm>
#include <cmath>

#include "runtime/tween/ease.h"
#include "runtime/tween/tween_time.h"

namespace rt::ui {

UITweener* UITweener::current = nullptr;

namespace {
// The toolkit's method codes as entries of the one easing table.
rt::tween::Ease EaseOf(UITweener::Method method) {
  switch (method) {
    case UITweener::Method::EaseIn: return rt::tween::Ease::InSine;
    case UITweener::Method::EaseOut: return rt::tween::Ease::OutSine;
    case UITweener::Method::EaseInOut: return rt::tween::Ease::SineWaveInOut;
    case UITweener::Method::BounceIn: return rt::tween::Ease::KitBounceIn;
    case UITweener::Method::BounceOut: return rt::tween::Ease::KitBounceOut;
    default: return rt::tween::Ease::Linear;  // linear, and codes no method has
  }
}
}  // namespace

// Copies the settings and handlers but not the run: the copy starts at factor 0, not started, with
// a fresh clock.
UITweener::UITweener(const UITweener& o)
    : rt::Component(o),
      method(o.method),
      style(o.style),
      animationCurve(o.animationCurve),
      ignoreTimeScale(o.ignoreTimeScale),
      delay(o.delay),
      duration(o.duration),
      steeperCurves(o.steeperCurves),
      tweenGroup(o.tweenGroup),
      onFinished(o.onFinished) {}

float UITweener::amountPerDelta() const {
  if (mDuration != duration) {
    // The duration changed: keep the direction, take the new speed. A zero duration is
    // remembered too, so the speed of a later run of its own length is never the cached 1000.
    auto* self = const_cast<UITweener*>(this);
    self->mDuration = duration;
    // A duration of 4 gives 0.25 per second, negated below if the tween was running backwards.
    const float speed = duration == 0 ? 1000.0f : std::fabs(1.0f / duration);
    self->mAmountPerDelta = speed * (mAmountPerDelta < 0 ? -1.0f : 1.0f);
  }
  return mAmountPerDelta;
}

void UITweener::SetTweenFactor(float f) { mFactor = std::clamp(f, 0.0f, 1.0f); }

void UITweener::Update() {
  const float delta = rt::tween::FrameDelta(ignoreTimeScale);
  mClock += delta;
  if (!mStarted) {
    mStarted = true;
    mStartTime = mClock - delta + delay;  // the delay counts from this frame's start
  }
  if (mClock < mStartTime) return;
  // Time before the start within this frame does not count.
  const float step = std::min(delta, mClock - mStartTime);
  // With a delay of 0.25 and frames of 0.1, the third frame is the first to count, with a step of
  // 0.05. A zero duration covers the whole run at once.
  mFactor += (duration == 0) ? 1.0f : amountPerDelta() * step;
  if (style == Style::Loop) {
    if (mFactor > 1) mFactor -= std::floor(mFactor);
  } else if (style == Style::PingPong) {
    // Reflects the overshoot instead of dropping it: 1.3 becomes 0.7 and -0.2 becomes 0.2.
    if (mFactor > 1) {
      mFactor = 1 - (mFactor - std::floor(mFactor));
      mAmountPerDelta = -mAmountPerDelta;
    } else if (mFactor < 0) {
      mFactor = -mFactor;
      mFactor -= std::floor(mFactor);
      mAmountPerDelta = -mAmountPerDelta;
    }
  }
  if (style == Style::Once && (duration == 0 || mFactor > 1 || mFactor < 0)) {
    mFactor = std::clamp(mFactor, 0.0f, 1.0f);
    Sample(mFactor, true);
    // Disabled before the handlers run, so a handler that plays this tween again is not undone
    // afterwards.
    SetEnabled(false);
    // Saved because handlers can nest: one may call Play on another tween, whose Update can finish
    // at once and set current itself.
    UITweener* before = current;
    current = this;
    EventDelegate::Execute(onFinished);
    current = before;
  } else {
    Sample(mFactor, false);
  }
}

float UITweener::ApplyMethod(Method method, float factor, bool steeper) {
  float val = rt::tween::Evaluate(EaseOf(method), factor);
  if (!steeper) return val;
  // At 0.5, EaseIn drops to 0.25 and EaseOut rises to 0.75. EaseInOut treats the halves as mirror
  // images, so 0.75 becomes 0.875.
  switch (method) {
    case Method::EaseIn: val *= val; break;
    case Method::EaseOut:
      val = 1 - val;
      val = 1 - val * val;
      break;
    case Method::EaseInOut: {
      val = val * 2 - 1;
      const float sign = val < 0 ? -1.0f : 1.0f;
      val = 1 - std::fabs(val);
      val = 1 - val * val;
      val = sign * val * 0.5f + 0.5f;
      break;
    }
    default: break;
  }
  return val;
}

void UITweener::Sample(float factor, bool isFinished) {
  const float val = ApplyMethod(method, factor, steeperCurves);
  OnUpdate(animationCurve ? animationCurve(val) : val, isFinished);
}

void UITweener::Play(bool forward) {
  mAmountPerDelta = std::fabs(amountPerDelta());
  if (!forward) mAmountPerDelta = -mAmountPerDelta;
  if (!Enabled()) {
    SetEnabled(true);
    // Only a disabled tween is timed anew; one already running turns round without waiting out its
    // delay again.
    mStarted = false;
  }
  Update();
}

void UITweener::Toggle() {
  // At factor 0 there is nothing to run back over, so the tween goes forward.
  if (mFactor > 0) {
    mAmountPerDelta = -amountPerDelta();
  } else {
    mAmountPerDelta = std::fabs(amountPerDelta());
  }
  SetEnabled(true);
}

void UITweener::ResetToBeginning() {
  mStarted = false;
  mFactor = amountPerDelta() < 0 ? 1.0f : 0.0f;
  Sample(mFactor, false);
}

// Leaves method, delay and onFinished alone, so a reused tween keeps them from its last run.
void UITweener::BeginSetup(float d) {
  mStarted = false;
  // Set before amountPerDelta is called, which refreshes the speed by comparing this with the
  // cached mDuration.
  duration = d;
  mFactor = 0;
  mAmountPerDelta = std::fabs(amountPerDelta());
  style = Style::Once;
  animationCurve = nullptr;
  SetEnabled(true);
}

}  // namespace rt::ui
