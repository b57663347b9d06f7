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

void Transform::Recompute() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (const Transform* p = Parent()) {
    const WorldCache& pw = p->World();
    world_.localToWorld = pw.localToWorld * local;
    world_.rotation = (pw.rotation * localRotation_).Normalized();
    world_.lossyScale = Vector3::Scale(pw.lossyScale, localScale_);
  } else {
    world_.localToWorld = local;
    world_.rotation = localRotation_;
    world_.lossyScale = localScale_;
  }
  worldDirty_ = false;
  inverseDirty_ = true;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
  const WorldCache& w = World();
  if (inverseDirty_) {
    world_.worldToLocal = w.localToWorld.Inverse();
    inverseDirty_ = false;
  }
  return world_.worldToLocal;
}

void Transform::MarkChanged() {
  if (worldDirty_ && hasChanged_ && markedAtEpoch_ == sMarkEpoch) return;
  MarkSubtree();
}

void Transform::MarkParentChanged() { MarkSubtree(); }

void Transform::MarkSubtree() {
  worldDirty_ = true;
  inverseDirty_ = true;
  hasChanged_ = true;
  changeStamp_ = ++sStamps;
  sWatchedStamp += watched_;
  markedAtEpoch_ = sMarkEpoch;
  subtreeStamp_ = changeStamp_;
  subtreeStampedAt_ = sMarkEpoch;
  StampUpwards(Parent());
  for (GameObject* child : owner_->ChildrenView()) child->transform_.MarkChanged();
}

void Transform::StampUpwards(Transform* from) {
  for (Transform* t = from; t && t->subtreeStampedAt_ != sMarkEpoch; t = t->Parent()) {
    t->subtreeStamp_ = ++sStamps;
    t->subtreeStampedAt_ = sMarkEpoch;
  }
}

void Transform::SetHasChanged(bool changed) {
  if (hasChanged_ && !changed) ++sMarkEpoch;
  hasChanged_ = changed;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = Parent();
  SetLocalPosition(p ? p->WorldToLocalMatrix().MultiplyPoint3x4(world) : world);
}

void Transform::SetRotation(Quaternion world) {
  const Transform* p = Parent();
  SetLocalRotation(p ? Quaternion::Inverse(p->Rotation()) * world : world);
}

}  // namespace rt
