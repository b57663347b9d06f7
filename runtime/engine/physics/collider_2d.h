#pragma once
// 2D colliders as records, in the x-y plane of the world (z is ignored): boxes, polygons and
// circles placed by their transform. Queries (Physics2D in physics.h) treat a point inside a
// shape as a hit at distance 0, as 2D queries that start inside colliders do.
//
// Triggers work as in 3D (collider.h) with "OnTriggerEnter2D" / "OnTriggerExit2D", the other
// Collider2D* as argument, and a Rigidbody2D on one side; pairs overlap by their exact shapes.

#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/math/geometry.h"

namespace rt {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;  // distance over the query's length
  explicit operator bool() const { return collider != nullptr; }
  GameObject* GetGameObject() const;
  Transform* GetTransform() const;
};

class Collider2D : public Component, public Listed<Collider2D> {
 public:
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 o);
  // The world box around the shape (z 0, depth 0).
  virtual rt::Bounds GetBounds() const;
  virtual bool OverlapPoint(Vector2 point) const;
  Rigidbody2D* AttachedRigidbody() const;
  // The shape's outline in world space (a circle gives none; see its own methods).
  virtual std::vector<Vector2> WorldPolygon() const = 0;
  // Entry distance along the ray within maxDistance, 0 when the origin is inside.
  virtual bool RaycastShape(const Ray2D& ray, float maxDistance, RaycastHit2D& hit) const;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;
  void OnEnable() override;
  void OnDisable() override;
  // Queries and triggers measure this collider again.
  void MarkShapeChanged();
  Vector2 ToWorld(Vector2 local) const;

 private:
  bool isTrigger_ = false;
  Vector2 offset_;
};

class BoxCollider2D final : public Cloneable<BoxCollider2D, Collider2D> {
 public:
  RT_DESCRIBED(BoxCollider2D);
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 s) {
    size_ = s;
    MarkShapeChanged();
  }
  std::vector<Vector2> WorldPolygon() const override;

 private:
  Vector2 size_ = Vector2::One();
};

class PolygonCollider2D final : public Cloneable<PolygonCollider2D, Collider2D> {
 public:
  RT_DESCRIBED(PolygonCollider2D);
  const std::vector<Vector2>& Points() const { return points_; }
  void SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
  }
  std::vector<Vector2> WorldPolygon() const override;

 private:
  std::vector<Vector2> points_;
};

class CircleCollider2D final : public Cloneable<CircleCollider2D, Collider2D> {
 public:
  RT_DESCRIBED(CircleCollider2D);
  float Radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    MarkShapeChanged();
  }
  std::vector<Vector2> WorldPolygon() const override { return {}; }
  rt::Bounds GetBounds() const override;
  bool OverlapPoint(Vector2 point) const override;
  bool RaycastShape(const Ray2D& ray, float maxDistance, RaycastHit2D& hit) const override;
  Vector2 WorldCenter() const { return ToWorld(Offset()); }
  float WorldRadius() const;

 private:
  float radius_ = 0.5f;
};

class Rigidbody2D final : public Cloneable<Rigidbody2D> {
 public:
  RT_DESCRIBED(Rigidbody2D);
  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool k) { isKinematic_ = k; }
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float g) { gravityScale_ = g; }

 protected:
  // A body coming or going changes which pairs count.
  void Awake() override;
  void OnDestroy() override;

 private:
  bool isKinematic_ = false;
  float gravityScale_ = 1;
};

}  // namespace rt
