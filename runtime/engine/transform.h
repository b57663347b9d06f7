#pragma once
// The placement of a scene object: local position, rotation and scale relative to its parent,
// and the world values derived from them. Every GameObject has exactly one; it lives and dies
// with its object. The hierarchy itself is kept by the GameObject; the tree calls here forward.

#include <string_view>

#include "runtime/engine/math/matrix4x4.h"
#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"

namespace rt {

class GameObject;

class Transform final : public Object {
 public:
  GameObject* GetGameObject() const { return owner_; }
  void SetName(std::string name) override;

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = q.Normalized(); }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 deg) { localRotation_ = Quaternion::Euler(deg); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
  // Product of the local scales up to the root (exact without rotated non-uniform scales).
  Vector3 LossyScale() const;

  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint3x4(local); }
  Vector3 InverseTransformPoint(Vector3 world) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(world);
  }

  // The hierarchy, through the object.
  Transform* Parent() const;
  // Null parent makes it a root of its scene. With worldPositionStays the world position,
  // rotation and scale are kept; otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* Root() const;
  int ChildCount() const;
  Transform* GetChild(int index) const;  // null when out of range
  // A child by name, or a path of names "a/b/c" below this one; inactive objects included.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;

 private:
  friend class GameObject;
  explicit Transform(GameObject* owner, std::string name);
  Transform(GameObject* owner, const Transform& other);
  void DestroyNow() override;
  void Kill() { MarkDead(); }

  GameObject* owner_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
};

}  // namespace rt
