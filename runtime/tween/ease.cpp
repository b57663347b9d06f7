/*
 * Maps a time factor to an eased value with one closed formula per entry of the ease table. The
 * factor is clamped first, then a switch picks the formula. The bounce entries share one routine
 * of four parabolas, run forwards, backwards or in halves.
 */
#include "runtime/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace rt::tween {

RT_ENUM_NAMES(Ease, RT_TWEEN_EASE)

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// The four arcs of a bounce settling at 1; `first` is the first arc's factor.
float BounceArcs(float x, float first) {
  // The arcs meet at height 1: with 7.5625 the first reaches it at about 4/11, and the later ones
  // dip to 0.75, 0.9375 and 0.984375 in between.
  if (x < 0.363636f) return first * x * x;
  if (x < 0.727272f) {
    x -= 0.545454f;
    return 7.5625f * x * x + 0.75f;
  }
  if (x < 0.909090f) {
    x -= 0.818181f;
    return 7.5625f * x * x + 0.9375f;
  }
  x -= 0.9545454f;
  return 7.5625f * x * x + 0.984375f;
}

float OutBounce(float f) { return BounceArcs(f, 7.5625f); }

}  // namespace

float Evaluate(Ease ease, float f) {
  f = std::clamp(f, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return f;
    case Ease::InQuad: return f * f;
    case Ease::OutQuad: return f * (2 - f);
    case Ease::InOutQuad: return f < 0.5f ? 2 * f * f : 1 - 2 * (1 - f) * (1 - f);
    case Ease::InCubic: return f * f * f;
    case Ease::OutCubic: {
      const float g = 1 - f;
      return 1 - g * g * g;
    }
    case Ease::InOutCubic: {
      if (f < 0.5f) return 4 * f * f * f;
      const float g = 1 - f;
      return 1 - 4 * g * g * g;
    }
    // Written as the toolkit writes its ease in and out, so the two share these entries.
    case Ease::InSine: return 1 - std::sin(kHalfPi * (1 - f));
    case Ease::OutSine: return std::sin(kHalfPi * f);
    case Ease::InOutSine: return 0.5f * (1 - std::cos(kPi * f));
    // exp2(-10) is about 0.001, so without the exact test the curve would not start at 0.
    case Ease::InExpo: return f == 0 ? 0.0f : std::exp2(10 * (f - 1));
    case Ease::OutExpo: return f == 1 ? 1.0f : 1 - std::exp2(-10 * f);
    case Ease::InOutExpo:
      if (f == 0 || f == 1) return f;
      return f < 0.5f ? 0.5f * std::exp2(20 * f - 10) : 1 - 0.5f * std::exp2(10 - 20 * f);
    // Dips to about -0.1 near f = 0.42 before it rises to 1.
    case Ease::InBack: return f * f * ((kBack + 1) * f - kBack);
    case Ease::OutBack: {
      const float g = f - 1;
      return 1 + g * g * ((kBack + 1) * g + kBack);
    }
    case Ease::InOutBack: {
      const float g = 2 * f;
      if (g < 1) return 0.5f * g * g * ((kBackInOut + 1) * g - kBackInOut);
      const float h = g - 2;
      return 0.5f * (h * h * ((kBackInOut + 1) * h + kBackInOut) + 2);
    }
    case Ease::InBounce: return 1 - OutBounce(1 - f);
    case Ease::OutBounce: return OutBounce(f);
    case Ease::InOutBounce:
      // At f = 0.25 the first half gives 0.5 * (1 - OutBounce(0.5)) = 0.5 * (1 - 0.765625), about
      // 0.117.
      return f < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * f)) : 0.5f * OutBounce(2 * f - 1) + 0.5f;
    case Ease::SineWaveInOut: return f - std::sin(f * kTwoPi) / kTwoPi;
    // Runs the arcs forwards, as OutBounce does; KitBounceOut runs them backwards, like InBounce.
    case Ease::KitBounceIn: return BounceArcs(f, 7.5685f);
    case Ease::KitBounceOut: return 1 - BounceArcs(1 - f, 7.5685f);
  }
  return f;
}

}  // namespace rt::tween
