#pragma once
// 3D colliders and rigid bodies as records: shapes for queries and trigger calls, with no
// simulation (nothing falls or collides). Shapes follow their transform (position, rotation,
// lossy scale); queries see moves of the frame before, or at once after Physics::SyncTransforms
// (see physics.h).
//
// Triggers: once per fixed step, pairs of enabled colliders on active objects where one is a
// trigger and one has a Rigidbody (on its object or a parent) are checked for overlap (spheres
// and capsules on their shapes against each other, a capsule against the world bounds of
// another shape, other pairs by their world bounds); only colliders that moved since the last
// step are checked again, the others keep their pairs. A pair that starts overlapping gets the message "OnTriggerEnter", one that stops
// "OnTriggerExit", sent to both objects with the other collider (Collider*) as argument. A
// collider that is disabled or destroyed leaves its pairs with an exit.

#include <memory>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/math/geometry.h"

namespace rt {

class Collider;
class Mesh;
class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  int triangleIndex = -1;  // mesh colliders

  GameObject* GetGameObject() const;
  Transform* GetTransform() const;
  Rigidbody* GetRigidbody() const;
};

class Collider : public Component, public Listed<Collider> {
 public:
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // The world-space box around the shape.
  virtual rt::Bounds GetBounds() const = 0;
  // This collider alone, whatever its layer; a ray starting inside the shape misses it.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  // The rigid body on this object or the nearest parent.
  Rigidbody* AttachedRigidbody() const;

  // Something queries depend on changed (shape values); the next query rebuilds its index.
  static void MarkShapesChanged();

 protected:
  Collider() = default;
  Collider(const Collider&) = default;
  void OnEnable() override;
  void OnDisable() override;
  // This collider's shape values changed: queries and triggers measure it again.
  void ShapeChanged();
  // In world space; distance along the (normalized) ray.
  virtual bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

 private:
  bool isTrigger_ = false;
};

class BoxCollider final : public Cloneable<BoxCollider, Collider> {
 public:
  RT_DESCRIBED(BoxCollider);
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 c);
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 s);
  rt::Bounds GetBounds() const override;

 protected:
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::One();
};

class SphereCollider final : public Cloneable<SphereCollider, Collider> {
 public:
  RT_DESCRIBED(SphereCollider);
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 c);
  float Radius() const { return radius_; }
  void SetRadius(float r);
  rt::Bounds GetBounds() const override;
  Vector3 WorldCenter() const;
  float WorldRadius() const;  // radius times the largest lossy scale

 protected:
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

// A segment along one local axis (0 x, 1 y, 2 z) swept by a radius; height is the full length
// tip to tip (a height below twice the radius makes a sphere). Triggers test it on its shape.
class CapsuleCollider final : public Cloneable<CapsuleCollider, Collider> {
 public:
  RT_DESCRIBED(CapsuleCollider);
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 c);
  float Radius() const { return radius_; }
  void SetRadius(float r);
  float Height() const { return height_; }
  void SetHeight(float h);
  int Direction() const { return direction_; }
  void SetDirection(int axis);
  rt::Bounds GetBounds() const override;
  // The world segment between the centres of the end caps, and the world radius (radius times
  // the largest lossy scale of the two other axes).
  void WorldSegment(Vector3& a, Vector3& b) const;
  float WorldRadius() const;

 protected:
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

// Triangles of a shared mesh in the object's local space (hit from either side).
class MeshCollider final : public Cloneable<MeshCollider, Collider> {
 public:
  RT_DESCRIBED(MeshCollider);
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  // Kept for callers; a convex hull is not computed, the triangles are tested as they are.
  bool Convex() const { return convex_; }
  void SetConvex(bool convex) { convex_ = convex; }
  rt::Bounds GetBounds() const override;

 protected:
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

 private:
  std::shared_ptr<Mesh> mesh_;
  bool convex_ = false;
};

// A body record: it makes its colliders (and those of its children) take part in triggers.
// Listed so a collider knows without a look through its parents that no body exists at all.
class Rigidbody final : public Cloneable<Rigidbody>, public Listed<Rigidbody> {
 public:
  RT_DESCRIBED(Rigidbody);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool g) { useGravity_ = g; }
  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool k) { isKinematic_ = k; }
  float Mass() const { return mass_; }
  void SetMass(float m) { mass_ = m; }
  Vector3 CenterOfMass() const { return centerOfMass_; }
  void SetCenterOfMass(Vector3 c) { centerOfMass_ = c; }
  Vector3 WorldCenterOfMass() const;
  Vector3 Velocity() const { return velocity_; }
  void SetVelocity(Vector3 v) { velocity_ = v; }

 protected:
  // A body coming or going changes which pairs count.
  void Awake() override;
  void OnDestroy() override;

 private:
  bool useGravity_ = true;
  bool isKinematic_ = false;
  float mass_ = 1;
  Vector3 centerOfMass_;
  Vector3 velocity_;
};

}  // namespace rt
