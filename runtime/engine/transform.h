#pragma once
// The placement of a scene object: local position, rotation and scale relative to its parent,
// and the world values derived from them. Every GameObject has exactly one; it lives and dies
// with its object. The hierarchy itself is kept by the GameObject; the tree calls here forward.
//
// World values are cached: a change of the local values (or of the parent) marks this transform
// and its subtree dirty, and the next read recomputes along the dirty part of the parent chain
// only, so a read when nothing moved costs a flag test. HasChanged is set by every change of the
// placement (own or inherited) and stays set until someone clears it (panels, renderers and
// colliders clear it once they have caught up). ChangeStamp moves on the same changes but is
// never cleared: each reader keeps the stamp it saw, so any number of readers can watch.
// SubtreeStamp moves as well when anything below changes (a descendant's placement, an object
// joining or leaving the subtree), so a reader of a whole subtree needs one comparison.

#include <cstdint>
#include <cstring>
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
  // A set to the bits already held changes nothing, so it marks nothing: the subtree's world
  // values, HasChanged and the stamps stay as they are.
  void SetLocalPosition(Vector3 p) {
    if (SameBits(p, localPosition_)) return;
    localPosition_ = p;
    MarkChanged();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    const Quaternion n = q.Normalized();
    if (SameBits(n, localRotation_)) return;
    localRotation_ = n;
    MarkChanged();
  }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    if (SameBits(s, localScale_)) return;
    localScale_ = s;
    MarkChanged();
  }

  Vector3 Position() const { return World().localToWorld.GetPosition(); }
  void SetPosition(Vector3 world);
  Quaternion Rotation() const { return World().rotation; }
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
  // Product of the local scales up to the root (exact without rotated non-uniform scales).
  Vector3 LossyScale() const { return World().lossyScale; }

  const Matrix4x4& LocalToWorldMatrix() const { return World().localToWorld; }
  const Matrix4x4& WorldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint3x4(local); }
  Vector3 InverseTransformPoint(Vector3 world) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(world);
  }

  // Asks early for the lines Position and ChangeStamp read of a placement that is not stale, for
  // loops over many transforms: their misses then overlap. Reads nothing.
  void PrefetchPosition() const {
    __builtin_prefetch(&world_.localToWorld.m[0][3]);
    __builtin_prefetch(&world_.localToWorld.m[2][3]);
    __builtin_prefetch(&worldDirty_);
    __builtin_prefetch(&changeStamp_);
  }

  // Set by every change of this placement or of a parent's; cleared by its readers.
  bool HasChanged() const { return hasChanged_; }
  void SetHasChanged(bool changed);
  // Moves (never back) on every change of this placement or of a parent's. Reading it ends the
  // short cut that lets repeated changes stop at the top of an already marked subtree.
  uint64_t ChangeStamp() const {
    ++sMarkEpoch;
    return changeStamp_;
  }
  // Moves (never back) on every change of ChangeStamp and on every change of a placement below,
  // and when an object joins or leaves the subtree. Reading it ends the same short cut.
  uint64_t SubtreeStamp() const {
    ++sMarkEpoch;
    return subtreeStamp_;
  }
  // A watched transform also moves the one shared WatchedStamp on every change of its
  // ChangeStamp, so a reader of many transforms can first compare one number. Watching stays
  // on for the transform's life (several readers may rely on it); it costs an add per change.
  // It leaves the placement as it is, so a reader may watch through a const pointer.
  void Watch() const {
    ++sMarkEpoch;
    watched_ = true;
  }
  bool Watched() const { return watched_; }
  // Moves (never back) whenever the ChangeStamp of any watched transform moves. Reading it ends
  // the same short cut as the stamps above.
  static uint64_t WatchedStamp() {
    ++sMarkEpoch;
    return sWatchedStamp;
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
  struct WorldCache {
    Matrix4x4 localToWorld;
    Matrix4x4 worldToLocal;
    Quaternion rotation;
    Vector3 lossyScale;
  };

  explicit Transform(GameObject* owner, std::string name);
  Transform(GameObject* owner, const Transform& other);
  void DestroyNow() override;
  void Kill() { MarkDead(); }

  // Bit for bit: -0 against 0 is a change (the world values would carry the other sign).
  template <class T>
  static bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  }

  const WorldCache& World() const {
    if (worldDirty_) Recompute();
    return world_;
  }
  void Recompute() const;
  // This transform and its subtree: world values stale, HasChanged set.
  void MarkChanged();
  // The same after the parent changed (the subtree is walked whole).
  void MarkParentChanged();
  void MarkSubtree();
  // Moves the subtree stamps of `from` and of every transform above it.
  static void StampUpwards(Transform* from);

  GameObject* owner_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  mutable WorldCache world_;
  mutable bool worldDirty_ = true;
  mutable bool inverseDirty_ = true;
  bool hasChanged_ = true;
  mutable bool watched_ = false;
  uint64_t changeStamp_ = ++sStamps;
  uint64_t subtreeStamp_ = changeStamp_;
  // The epoch in which the subtree stamp last moved. While the epoch stays (nobody read a stamp
  // since), every transform above moved its stamp in the same epoch, so stamping upwards can
  // stop here.
  uint64_t subtreeStampedAt_ = ~uint64_t{0};
  // The epoch when this subtree was last marked whole (see MarkChanged).
  uint64_t markedAtEpoch_ = 0;
  // Counts HasChanged clears and stamp reads: a subtree marked whole since then is all dirty,
  // flagged and freshly stamped, so marking it again can stop at its top.
  static inline uint64_t sMarkEpoch = 0;
  static inline uint64_t sStamps = 0;
  static inline uint64_t sWatchedStamp = 0;
};

}  // namespace rt
