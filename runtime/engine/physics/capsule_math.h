#pragma once
// Distances between the pieces a capsule is made of: points, segments and axis-aligned boxes.
// Internal to the physics.

#include <algorithm>

#include "runtime/engine/math/geometry.h"

namespace rt::physics_detail {

inline Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  const Vector3 ab = b - a;
  const float len2 = ab.SqrMagnitude();
  if (len2 <= 1e-12f) return a;
  const float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

inline float SqrDistancePointSegment(Vector3 p, Vector3 a, Vector3 b) {
  return (p - ClosestOnSegment(a, b, p)).SqrMagnitude();
}

// Closest points of segments p1-q1 and p2-q2 (the classic clamped solution).
inline float SqrDistanceSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
  float s = 0, t = 0;
  if (a <= 1e-12f && e <= 1e-12f) return r.SqrMagnitude();
  if (a <= 1e-12f) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= 1e-12f) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Vector3::Dot(d1, d2), denom = a * e - b * b;
      s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

inline float SqrDistancePointBox(Vector3 p, Vector3 lo, Vector3 hi) {
  const Vector3 q{std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
  return (p - q).SqrMagnitude();
}

// The distance from a point moving along a segment to a box is convex in the segment's
// parameter, so a ternary search finds its least value.
inline float SqrDistanceSegmentBox(Vector3 a, Vector3 b, Vector3 lo, Vector3 hi) {
  float l = 0, r = 1;
  const Vector3 ab = b - a;
  for (int i = 0; i < 48 && r - l > 1e-6f; ++i) {
    const float m1 = l + (r - l) / 3, m2 = r - (r - l) / 3;
    if (SqrDistancePointBox(a + ab * m1, lo, hi) <= SqrDistancePointBox(a + ab * m2, lo, hi)) r = m2;
    else l = m1;
  }
  return SqrDistancePointBox(a + ab * ((l + r) / 2), lo, hi);
}

}  // namespace rt::physics_detail
