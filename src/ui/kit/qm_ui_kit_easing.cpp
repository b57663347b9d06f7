/*
 * Maps a tween's progress, clamped to 0..1, onto a curve chosen by number, with an unknown number
 * giving the straight line.
 */
#include "src/ui/kit/qm_ui_kit_easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
float Bounce(float val) {
  if (val < 0.363636f) return 7.5685f * val * val;
  if (val < 0.727272f) {
    val -= 0.545454f;
    return 7.5625f * val * val + 0.75f;
  }
  if (val < 0.909090f) {
    val -= 0.818181f;
    return 7.5625f * val * val + 0.9375f;
  }
  // The last arc ends on 1: 0.0454546 squared times 7.5625 is about 0.015625, plus 0.984375.
  val -= 0.9545454f;
  return 7.5625f * val * val + 0.984375f;
}
}  // namespace

float QmUIKitEasing::Evaluate(int method, float factor) {
  constexpr float pi = std::numbers::pi_v<float>;
  const float v = std::clamp(factor, 0.0f, 1.0f);
  switch (method) {
    case 1: return 1 - std::sin(0.5f * pi * (1 - v));
    case 2: return std::sin(0.5f * pi * v);
    case 3: return v - std::sin(v * pi * 2) / (pi * 2);
    case 4: return Bounce(v);
    // Mirrored in both axes, so the bounces come at the start.
    case 5: return 1 - Bounce(1 - v);
    default: return v;
  }
}
