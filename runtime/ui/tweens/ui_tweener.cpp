#include "runtime/ui/tweens/ui_tweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/engine/time.h"

namespace rt::ui {

UITweener* UITweener::current = nullptr;

namespace {
float BounceLogic(float val) {
  if (val < 0.363636f) return 7.5685f * val * val;
  if (val < 0.727272f) {
    val -= 0.545454f;
    return 7.5625f * val * val + 0.75f;
  }
  if (val < 0.909090f) {
    val -= 0.818181f;
    return 7.5625f * val * val + 0.9375f;
  }
  val -= 0.9545454f;
  return 7.5625f * val * val + 0.984375f;
}
}  // namespace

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
  if (duration == 0) return 1000;
  if (mDuration != duration) {
    // The duration changed: keep the direction, take the new speed.
    auto* self = const_cast<UITweener*>(this);
    self->mDuration = duration;
    self->mAmountPerDelta = std::fabs(1.0f / duration) * (mAmountPerDelta < 0 ? -1.0f : 1.0f);
  }
  return mAmountPerDelta;
}

void UITweener::SetTweenFactor(float f) { mFactor = std::clamp(f, 0.0f, 1.0f); }

void UITweener::Update() {
  const float delta = ignoreTimeScale ? rt::Time::UnscaledDeltaTime() : rt::Time::DeltaTime();
  mClock += delta;
  if (!mStarted) {
    mStarted = true;
    mStartTime = mClock - delta + delay;  // the delay counts from this frame's start
  }
  if (mClock < mStartTime) return;
  // Time before the start within this frame does not count.
  const float step = std::min(delta, mClock - mStartTime);
  mFactor += (duration == 0) ? 1.0f : amountPerDelta() * step;
  if (style == Style::Loop) {
    if (mFactor > 1) mFactor -= std::floor(mFactor);
  } else if (style == Style::PingPong) {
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
    SetEnabled(false);
    UITweener* before = current;
    current = this;
    EventDelegate::Execute(onFinished);
    current = before;
  } else {
    Sample(mFactor, false);
  }
}

float UITweener::ApplyMethod(Method method, float factor, bool steeper) {
  float val = std::clamp(factor, 0.0f, 1.0f);
  constexpr float pi = std::numbers::pi_v<float>;
  switch (method) {
    case Method::EaseIn:
      val = 1 - std::sin(0.5f * pi * (1 - val));
      if (steeper) val *= val;
      break;
    case Method::EaseOut:
      val = std::sin(0.5f * pi * val);
      if (steeper) {
        val = 1 - val;
        val = 1 - val * val;
      }
      break;
    case Method::EaseInOut: {
      const float pi2 = pi * 2;
      val = val - std::sin(val * pi2) / pi2;
      if (steeper) {
        val = val * 2 - 1;
        const float sign = val < 0 ? -1.0f : 1.0f;
        val = 1 - std::fabs(val);
        val = 1 - val * val;
        val = sign * val * 0.5f + 0.5f;
      }
      break;
    }
    case Method::BounceIn: val = BounceLogic(val); break;
    case Method::BounceOut: val = 1 - BounceLogic(1 - val); break;
    default: break;  // linear, and codes no method has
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
    mStarted = false;
  }
  Update();
}

void UITweener::Toggle() {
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

void UITweener::BeginSetup(float d) {
  mStarted = false;
  duration = d;
  mFactor = 0;
  mAmountPerDelta = std::fabs(amountPerDelta());
  style = Style::Once;
  animationCurve = nullptr;
  SetEnabled(true);
}

}  // namespace rt::ui
