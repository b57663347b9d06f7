#pragma once
// Counters the colliders move and the physics' indexes compare (internal to
// runtime/engine/physics): what takes part in triggers and queries, and 2D shapes.

#include <cstdint>

namespace rt::physics_detail {

// Kept apart for 3D and 2D, so widgets' colliders coming and going leave the 2D field alone.
struct PhysicsCounters {
  uint64_t membership3d = 0;  // a collider or body enabled or disabled, a trigger flag changed
  uint64_t membership2d = 0;
  uint64_t shapes2d = 0;  // a 2D collider's size, points, offset or radius changed
};

PhysicsCounters& Counters();
inline void MarkMembershipChanged() { ++Counters().membership3d; }
inline void MarkMembership2DChanged() { ++Counters().membership2d; }
inline void MarkShapes2DChanged() { ++Counters().shapes2d; }

// The 2D side (physics_2d.cpp).
void TriggerStep2D();
void SyncTransforms2D();
void Reset2D();
int IndexBuildCount2D();

}  // namespace rt::physics_detail
