/*
 * Ray, plane, sphere and box tests, all answered as distances along a ray or as comparisons
 * against a box's two corners. Distances are true lengths only while the ray's direction is a unit
 * vector, which Ray's two-argument constructor provides.
 */
#include "runtime/engine/math/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) {
  // Points on one line give a cross product of zero, and Normalized then leaves the normal zero.
  normal = Vector3::Cross(b - a, c - a).Normalized();
  distance = -Vector3::Dot(normal, a);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  float vdot = Vector3::Dot(ray.direction, normal);
  // Solves Dot(normal, origin + direction * t) + distance = 0 for t. From (0, 5, 0) looking down
  // at the plane y = 0, vdot is -1 and ndot -5, so enter is 5.
  float ndot = -Vector3::Dot(ray.origin, normal) - distance;
  if (std::fabs(vdot) < 1e-6f) {
    enter = 0;
    return false;
  }
  enter = ndot / vdot;
  return enter > 0;
}

// Takes the nearer root of t*t + 2*b*t + cc = 0, where b is Dot(origin - centre, direction) and cc
// the squared centre distance minus the squared radius. With radius 1 and the centre 5 ahead, b =
// -5 and cc = 24, so the distance is 4. An origin inside or on the sphere gives false, and
// distance is then left unwritten.
bool RayEntersSphere(float b, float cc, float& distance) {
  float disc = b * b - cc;
  if (cc <= 0 || b > 0 || disc < 0) return false;
  distance = -b - std::sqrt(disc);
  return true;
}

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

void Bounds::Encapsulate(Vector3 p) {
  Vector3 lo = Min(), hi = Max();
  // A point already inside changes nothing (the common case when a mesh's bounds are made).
  if (p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z) return;
  SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
            {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
}

// The two opposite corners are enough, since both boxes share the same axes.
void Bounds::Encapsulate(const Bounds& o) {
  Encapsulate(o.Min());
  Encapsulate(o.Max());
}

bool Bounds::Contains(Vector3 p) const {
  Vector3 lo = Min(), hi = Max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  Vector3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
         a1.z >= b0.z;
}

// A point inside comes back unchanged. Extents must not be negative, because std::clamp requires
// lo <= hi.
Vector3 Bounds::ClosestPoint(Vector3 p) const {
  Vector3 lo = Min(), hi = Max();
  return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slabs; an axis the ray runs parallel to must already hold the origin.
  float tmin = 0, tmax = std::numeric_limits<float>::infinity();
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const Vector3 lo3 = Min(), hi3 = Max();
  const float lo[3] = {lo3.x, lo3.y, lo3.z};
  const float hi[3] = {hi3.x, hi3.y, hi3.z};
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float inv = 1.0f / d[i];
    float t0 = (lo[i] - o[i]) * inv, t1 = (hi[i] - o[i]) * inv;
    // A negative direction meets the high face first.
    if (t0 > t1) std::swap(t0, t1);
    tmin = std::max(tmin, t0);
    tmax = std::min(tmax, t1);
    // With tmin starting at 0, a box wholly behind the origin has a negative tmax and fails here.
    if (tmin > tmax) return false;
  }
  distance = tmin;
  return true;
}

}  // namespace rt
