#pragma once
// The one time source of every tween in the runtime (the tweening package and the widget
// toolkit's tweens): this frame's step of scaled time, or of real time, which runs on while the
// time scale is 0.

namespace rt::tween {

enum class TimeKind { Scaled, Real };

float FrameDelta(TimeKind kind);
inline float FrameDelta(bool ignoreTimeScale) {
  return FrameDelta(ignoreTimeScale ? TimeKind::Real : TimeKind::Scaled);
}

}  // namespace rt::tween
