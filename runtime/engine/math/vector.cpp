/*
 * Holds the vector methods that need square roots or clamping, which keeps those includes out of
 * the headers.
 */
#include <algorithm>
#include <cmath>

#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"

namespace rt {

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const {
  float m = Magnitude();
  // Shorter vectors give zero instead of dividing by almost nothing.
  return m > 1e-5f ? *this / m : Zero();
}

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3 Vector3::Normalized() const {
  float m = Magnitude();
  return m > 1e-5f ? *this / m : Zero();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}

}  // namespace rt
