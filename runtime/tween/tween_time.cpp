/*
 * Picks this frame's time step, scaled or unscaled, by the kind asked.
 */
#include "runtime/tween/tween_time.h"

#include "runtime/engine/time.h"

namespace rt::tween {

float FrameDelta(TimeKind kind) {
  return kind == TimeKind::Real ? rt::Time::UnscaledDeltaTime() : rt::Time::DeltaTime();
}

}  // namespace rt::tween
