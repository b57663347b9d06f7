#pragma once
// Spring arithmetic that does not depend on the frame rate: the frame time (at most a second)
// is cut into whole milliseconds and the step is repeated once per millisecond, so a spring
// ends in the same place at 30 and at 60 frames a second.

#include "runtime/engine/math/vector3.h"

namespace rt::ui::Spring {

// Moves `from` towards `to`: per millisecond, by 0.001 * strength of the distance left.
float Lerp(float from, float to, float strength, float deltaTime);
rt::Vector3 Lerp(rt::Vector3 from, rt::Vector3 to, float strength, float deltaTime);

// Slows `velocity` down with a strength (per millisecond it keeps 1 - 0.001 * strength of
// itself) and returns the distance travelled meanwhile.
rt::Vector3 Dampen(rt::Vector3& velocity, float strength, float deltaTime);

}  // namespace rt::ui::Spring
