#include "runtime/engine/transform.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"

namespace rt {

Transform::Transform(GameObject* owner, std::string name) : Object(std::move(name)), owner_(owner) {}

Transform::Transform(GameObject* owner, const Transform& other)
    : Object(other),
      owner_(owner),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::SetName(std::string name) { owner_->SetName(std::move(name)); }

void Transform::DestroyNow() {
  Debug::LogError("Destroying a transform is not allowed; destroy its object instead", this);
}

Transform* Transform::Parent() const {
  GameObject* p = owner_->Parent();
  return p ? p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParent(parent ? parent->GetGameObject() : nullptr, worldPositionStays);
}

Transform* Transform::Root() const { return owner_->Root()->GetTransform(); }
int Transform::ChildCount() const { return owner_->ChildCount(); }

Transform* Transform::GetChild(int index) const {
  GameObject* c = owner_->GetChild(index);
  return c ? c->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* c = owner_->FindChild(path);
  return c ? c->GetTransform() : nullptr;
}

int Transform::GetSiblingIndex() const { return owner_->GetSiblingIndex(); }

Matrix4x4 Transform::LocalToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  const Transform* p = Parent();
  return p ? p->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::Position() const {
  const Transform* p = Parent();
  return p ? p->LocalToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = Parent();
  localPosition_ = p ? p->WorldToLocalMatrix().MultiplyPoint3x4(world) : world;
}

Quaternion Transform::Rotation() const {
  const Transform* p = Parent();
  return p ? (p->Rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  const Transform* p = Parent();
  localRotation_ = p ? (Quaternion::Inverse(p->Rotation()) * world).Normalized() : world.Normalized();
}

Vector3 Transform::LossyScale() const {
  const Transform* p = Parent();
  return p ? Vector3::Scale(p->LossyScale(), localScale_) : localScale_;
}

}  // namespace rt
