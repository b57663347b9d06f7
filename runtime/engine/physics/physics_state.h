#pragma once
// Counters the colliders move and the physics' indexes compare (internal to
// runtime/engine/physics): what takes part in triggers and queries, and 2D shapes.

#include <cstdint>
#include <vector>

#include "runtime/engine/math/vector2.h"

namespace rt {
class Collider;
class Collider2D;
struct Ray2D;
struct RaycastHit2D;
}

namespace rt::physics_detail {

// Kept apart for 3D and 2D, so widgets' colliders coming and going leave the 2D field alone.
struct PhysicsCounters {
  uint64_t membership3d = 0;  // a 3D body came or went, or shapes changed without a collider named
  uint64_t membership2d = 0;  // a 2D body came or went
};

PhysicsCounters& Counters();
inline void MarkMembershipChanged() { ++Counters().membership3d; }
inline void MarkMembership2DChanged() { ++Counters().membership2d; }

// A 3D collider enabled, disabled, destroyed, made a trigger or reshaped (physics.cpp).
void Collider3DChanged(Collider* collider);

// Connects the trigger checks to the current engine's fixed steps (colliders call it as they
// are enabled; physics.cpp).
void EnsureTriggerHook();

// The 2D side (physics_2d.cpp). A 2D collider enabled, disabled, destroyed, made a trigger or
// reshaped is noted here and taken in by itself at the index's next use.
void Collider2DChanged(Collider2D* collider);
void TriggerStep2D();
void SyncTransforms2D();
void Reset2D();
int IndexBuildCount2D();

// Polygon tests the colliders and the index share: a point inside (even-odd), and the nearest
// crossing of a ray with the outline (a ray starting inside hits at once, facing back).
bool InsidePolygon(const std::vector<Vector2>& poly, Vector2 p);
bool RayPolygon(const std::vector<Vector2>& poly, const Ray2D& ray, float maxDistance, RaycastHit2D& hit);
bool RayCircle(Vector2 centre, float radius, const Ray2D& ray, float maxDistance, RaycastHit2D& hit);

}  // namespace rt::physics_detail
