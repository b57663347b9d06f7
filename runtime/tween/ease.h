#pragma once
// The one easing table of the runtime: the tweening package's eases and the widget toolkit's
// tween methods (codes 0 to 5) are entries of it, so both shape a time factor the same way.
// Evaluate clamps the factor to 0..1 first; back eases overshoot (values below 0 or above 1).

#include <cstdint>

#include "runtime/base/enum_names.h"

namespace rt::tween {

#define RT_TWEEN_EASE(X)                                                                  \
  X(Linear)                                                                               \
  X(InQuad) X(OutQuad) X(InOutQuad)                                                       \
  X(InCubic) X(OutCubic) X(InOutCubic)                                                    \
  X(InSine) X(OutSine) X(InOutSine)                                                       \
  X(InExpo) X(OutExpo) X(InOutExpo)                                                       \
  X(InBack) X(OutBack) X(InOutBack)                                                       \
  X(InBounce) X(OutBounce) X(InOutBounce)                                                 \
  /* the widget toolkit's own shapes: in-out as f - sin(2 pi f) / (2 pi), and its bounce */ \
  /* pair, whose first arc uses 7.5685 where the package's bounce uses 7.5625 */          \
  X(SineWaveInOut) X(KitBounceIn) X(KitBounceOut)
RT_ENUM(Ease, uint8_t, RT_TWEEN_EASE);

// The package's default ease: fast at first, settling gently, as camera and guide moves want.
inline constexpr Ease kDefaultEase = Ease::OutExpo;

float Evaluate(Ease ease, float factor);

}  // namespace rt::tween
