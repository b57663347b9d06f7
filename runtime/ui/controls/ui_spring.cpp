/*
 * Repeats a proportional step per millisecond to approach a target, and uses the closed form of
 * the same decay for velocities.
 */
#include "runtime/ui/controls/ui_spring.h"

#include <cmath>

namespace rt::ui::Spring {

namespace {
int Milliseconds(float deltaTime) {
  // The negated test also catches NaN. A frame of 0.0166 s rounds to 17 steps.
  if (!(deltaTime > 0)) return 0;
  if (deltaTime > 1) deltaTime = 1;
  return static_cast<int>(std::lround(deltaTime * 1000));
}
}  // namespace

float Lerp(float from, float to, float strength, float deltaTime) {
  const int ms = Milliseconds(deltaTime);
  const float k = 0.001f * strength;
  for (int i = 0; i < ms; ++i) from += (to - from) * k;
  return from;
}

rt::Vector3 Lerp(rt::Vector3 from, rt::Vector3 to, float strength, float deltaTime) {
  const int ms = Milliseconds(deltaTime);
  const float k = 0.001f * strength;
  for (int i = 0; i < ms; ++i) from += (to - from) * k;
  return from;
}

rt::Vector3 Dampen(rt::Vector3& velocity, float strength, float deltaTime) {
  const int ms = Milliseconds(deltaTime);
  const float f = 1 - strength * 0.001f;
  if (ms == 0) return {};
  if (f >= 1) return velocity * (static_cast<float>(ms) * 0.06f);  // no dampening
  // A strength of 1000 or more stops at once, as the logarithm below needs a positive factor.
  if (!(f > 0)) {
    velocity = {};
    return {};
  }
  // Strength 9 over 16 ms keeps 0.991^16, about 0.87 of the velocity.
  const float kept = std::pow(f, static_cast<float>(ms));
  // The sum of the per-millisecond steps, in closed form, in units of 0.06 per step.
  const rt::Vector3 travelled = velocity * ((kept - 1) / std::log(f));
  velocity = velocity * kept;
  return travelled * 0.06f;
}

}  // namespace rt::ui::Spring
