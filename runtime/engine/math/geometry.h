#pragma once
// Rays, planes and axis-aligned boxes: what picking, ray casts and culling are made of.

#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"

namespace rt {

// A half-line from origin along direction (kept normalized).
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();

  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Ray2D {
  Vector2 origin;
  Vector2 direction{1, 0};

  Ray2D() = default;
  Ray2D(Vector2 o, Vector2 d) : origin(o), direction(d.Normalized()) {}
  Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with Dot(normal, p) + distance == 0.
struct Plane {
  Vector3 normal = Vector3::Up();
  float distance = 0;

  Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint)
      : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
  Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
  // Through three points, facing by the winding a, b, c (clockwise seen from the front).
  Plane(Vector3 a, Vector3 b, Vector3 c);

  float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
  bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0; }
  Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
  // True when the ray meets the plane in front of its origin; enter is the distance along the
  // ray. A ray pointing away gives false with the (negative) distance behind; a parallel ray
  // gives false and 0.
  bool Raycast(const Ray& ray, float& enter) const;
};

// An axis-aligned box by centre and half size.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  Bounds() = default;
  Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

  Vector3 Size() const { return extents * 2; }
  void SetSize(Vector3 size) { extents = size * 0.5f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  void SetMinMax(Vector3 min, Vector3 max);
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
  // Inclusive of the faces.
  bool Contains(Vector3 p) const;
  bool Intersects(const Bounds& other) const;
  Vector3 ClosestPoint(Vector3 p) const;
  float SqrDistance(Vector3 p) const;
  // The distance along the ray to the box (0 when the origin is inside), or false.
  bool IntersectRay(const Ray& ray, float& distance) const;
  bool IntersectRay(const Ray& ray) const {
    float d;
    return IntersectRay(ray, d);
  }
  bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

}  // namespace rt
