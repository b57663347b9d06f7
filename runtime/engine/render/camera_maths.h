#pragma once
// A camera's viewport arithmetic on its values alone: Camera's own mappings and the views kept of
// a camera (camera_view.h) both compute through these, so they give the same bits.

#include <algorithm>
#include <cmath>

#include "runtime/engine/math/rect.h"
#include "runtime/engine/math/vector3.h"

namespace rt::camera_maths {

// Width over height of the viewport in pixels of a target of that size; 1 when it has no height.
inline float AspectOf(const Rect& rect, int targetWidth, int targetHeight) {
  const float w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
  const float y0 = std::clamp(rect.y, 0.f, 1.f), y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
  const float x0 = std::clamp(rect.x, 0.f, 1.f), x1 = std::clamp(rect.x + rect.width, 0.f, 1.f);
  const float width = (x1 - x0) * w, height = (y1 - y0) * h;
  return height > 0 ? width / height : 1.0f;
}

// Of the half vertical angle, in degrees.
inline float TanHalf(float fieldOfView) {
  constexpr float kDegToRad = 3.14159265358979f / 180.0f;
  return std::tan(fieldOfView * 0.5f * kDegToRad);
}

// From camera space (z forward) to the viewport (0..1, z the distance) and back.
inline Vector3 LocalToViewport(Vector3 local, bool orthographic, float orthographicSize, float aspect, float tanHalf) {
  const auto safeDivide = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a / 1e-12f; };
  if (orthographic)
    return {local.x / (2 * orthographicSize * aspect) + 0.5f, local.y / (2 * orthographicSize) + 0.5f, local.z};
  return {0.5f + safeDivide(local.x, 2 * local.z * tanHalf * aspect), 0.5f + safeDivide(local.y, 2 * local.z * tanHalf),
          local.z};
}

inline Vector3 ViewportToLocal(Vector3 v, bool orthographic, float orthographicSize, float aspect, float tanHalf) {
  if (orthographic)
    return {(v.x - 0.5f) * 2 * orthographicSize * aspect, (v.y - 0.5f) * 2 * orthographicSize, v.z};
  return {(v.x - 0.5f) * 2 * v.z * tanHalf * aspect, (v.y - 0.5f) * 2 * v.z * tanHalf, v.z};
}

}  // namespace rt::camera_maths
