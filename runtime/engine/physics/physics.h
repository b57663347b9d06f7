#pragma once
// Physics queries over the collider records (no simulation).
//
// 3D queries go through a bounding-volume tree over the colliders' world bounds. It is rebuilt
// when colliders come or go or change shape, and refitted around colliders whose transform
// moved: moves are looked for at the first query of each frame, and at once by SyncTransforms()
// (for a move that must be seen in the same frame); while no root above a collider changed, the
// look costs a stamp comparison per root. Only enabled
// colliders on active objects whose layer is in the mask are hit; triggers too while
// QueriesHitTriggers() is on (the default).

#include <limits>
#include <vector>

#include "runtime/engine/physics/collider.h"
#include "runtime/engine/physics/collider_2d.h"

namespace rt {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr int kAllLayers = -1;

  // The nearest hit along the ray within maxDistance (a ray starting inside a shape does not hit
  // that shape).
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers);
  static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                      float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
  }
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers);
  // A sphere of `radius` swept along the ray: exact against sphere colliders, against the world
  // bounds of other shapes grown by the radius (so it may report a hit near a box's corner a
  // little early).
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit,
                         float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
  // Every collider the swept sphere meets, nearest first.
  static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                               int layerMask = kDefaultRaycastLayers);
  // Colliders whose world bounds meet the sphere, in the order they were made.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                              int layerMask = kAllLayers);
  // Colliders whose world bounds meet the capsule round the segment a-b, in the order they
  // were made.
  static std::vector<Collider*> OverlapCapsule(Vector3 a, Vector3 b, float radius,
                                               int layerMask = kAllLayers);

  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Brings the query index up to the current transforms now.
  static void SyncTransforms();
  // How often the index was built (tests and benchmarks read it).
  static int IndexBuildCount();
  // Forgets the trigger pairs and settings, for tests.
  static void Reset();
};

// 2D queries and triggers go through a cell grid of the 2D colliders' shapes, measured when
// they come, go, change shape or move (moves are seen as in 3D: from the first query of the next
// frame, or at once after Physics::SyncTransforms). Trigger pairs are decided by the exact
// shapes (polygons, boxes as turned by their transform, circles); each fixed step examines
// again only the colliders that moved, in 3D as in 2D.
class Physics2D {
 public:
  static constexpr int kDefaultRaycastLayers = Physics::kDefaultRaycastLayers;

  // The nearest 2D collider along the ray (distance 0 for one holding the origin); an empty hit
  // when none.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              int layerMask = kDefaultRaycastLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                              float distance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                  int layerMask = kDefaultRaycastLayers);
  // How often the 2D index was built (tests and benchmarks read it).
  static int IndexBuildCount();
};

}  // namespace rt
