/*
 * Answers point, bounds and ray queries for 2D shapes lying in the world's XY plane. The base
 * class works on the outline that WorldPolygon builds anew for each query, so a polygonal shape
 * supplies only its corners. The circle replaces those queries with tests on its centre and
 * radius. Changes to the offset, the trigger flag or the enabled state are reported through
 * Collider2DChanged, after the new value is stored.
 */
#include "runtime/engine/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/physics_state.h"

namespace rt {

GameObject* RaycastHit2D::GetGameObject() const {
  return collider ? collider->GetGameObject() : nullptr;
}
Transform* RaycastHit2D::GetTransform() const {
  return collider ? collider->GetTransform() : nullptr;
}

// The 2D index takes colliders coming, going and changing one by one.
void Collider2D::OnEnable() {
  physics_detail::EnsureTriggerHook();
  physics_detail::Collider2DChanged(this);
}
void Collider2D::OnDisable() { physics_detail::Collider2DChanged(this); }
void Collider2D::MarkShapeChanged() { physics_detail::Collider2DChanged(this); }

void Collider2D::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  physics_detail::Collider2DChanged(this);
}

void Collider2D::SetOffset(Vector2 o) {
  offset_ = o;
  MarkShapeChanged();
}

void Rigidbody2D::Awake() { physics_detail::MarkMembership2DChanged(); }
void Rigidbody2D::OnDestroy() { physics_detail::MarkMembership2DChanged(); }

Vector2 Collider2D::ToWorld(Vector2 local) const {
  // Local points lie at z = 0, and the world z is dropped, so a tilted object is seen as its
  // projection onto XY.
  Vector3 w = GetTransform()->TransformPoint({local.x, local.y, 0});
  return {w.x, w.y};
}

rt::Bounds Collider2D::GetBounds() const {
  std::vector<Vector2> poly = WorldPolygon();
  if (poly.empty()) return rt::Bounds(GetTransform()->Position(), {});
  rt::Bounds b({poly[0].x, poly[0].y, 0}, Vector3::Zero());
  for (Vector2 p : poly) b.Encapsulate({p.x, p.y, 0});
  return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  std::vector<Vector2> poly = WorldPolygon();
  // Fewer than three corners enclose no area, so no point can be inside.
  return poly.size() >= 3 && physics_detail::InsidePolygon(poly, point);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  return GetGameObject() ? GetGameObject()->GetComponentInParent<Rigidbody2D>(true) : nullptr;
}

bool Collider2D::RaycastShape(const Ray2D& ray, float maxDistance, RaycastHit2D& hit) const {
  return physics_detail::RayPolygon(WorldPolygon(), ray, maxDistance, hit);
}

std::vector<Vector2> BoxCollider2D::WorldPolygon() const {
  Vector2 c = Offset(), e = size_ * 0.5f;
  // Corners run around the rim, because neighbours in the list form the edges. Size (2, 1) with
  // offset (1, 0) gives (0, -0.5), (2, -0.5), (2, 0.5), (0, 0.5) before the transform.
  return {ToWorld({c.x - e.x, c.y - e.y}), ToWorld({c.x + e.x, c.y - e.y}),
          ToWorld({c.x + e.x, c.y + e.y}), ToWorld({c.x - e.x, c.y + e.y})};
}

std::vector<Vector2> PolygonCollider2D::WorldPolygon() const {
  std::vector<Vector2> out;
  out.reserve(points_.size());
  // The offset is added in local space, so it turns and scales with the object.
  for (Vector2 p : points_) out.push_back(ToWorld(p + Offset()));
  return out;
}

float CircleCollider2D::WorldRadius() const {
  Vector3 s = GetTransform()->LossyScale();
  // Scale along z has no effect: radius 0.5 with scale (2, -3, 9) gives 1.5.
  return radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
}

rt::Bounds CircleCollider2D::GetBounds() const {
  Vector2 c = WorldCenter();
  float r = WorldRadius();
  return rt::Bounds({c.x, c.y, 0}, {2 * r, 2 * r, 0});
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
  float r = WorldRadius();
  // Comparing squares avoids a root, and a point exactly on the rim counts as inside.
  return (point - WorldCenter()).SqrMagnitude() <= r * r;
}

bool CircleCollider2D::RaycastShape(const Ray2D& ray, float maxDistance, RaycastHit2D& hit) const {
  return physics_detail::RayCircle(WorldCenter(), WorldRadius(), ray, maxDistance, hit);
}

}  // namespace rt
