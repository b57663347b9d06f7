/*
 * Keeps the changeable pose of a skeleton apart from the data that several poses can share. A
 * Skeleton owns its Bone, Slot and IkConstraint objects; these point to each other and back to the
 * skeleton with raw pointers, so none of them may be used once it is gone. Each of them also holds
 * a shared reference to its data record, which supplies its name. A reader can keep the last
 * SlotsStamp and compare it later to learn whether attachments or draw order need reading again.
 */
#pragma once
// One posed instance of shared skeleton data: bones with local and world transforms, slots with
// colour, shown attachment and deformed vertices, the draw order, IK constraints and the skins
// it wears (several at once, the last added winning). It registers its renderer as a user of
// the linked sprite-collection materials its attachments draw with.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skeletal/skeleton/skeleton_data.h"

namespace rt::sprites {
class SpriteCollectionData;
class SpriteMaterialUser;
class MaterialLinkRecord;
}  // namespace rt::sprites

namespace QmSpine {

class Skeleton;

class Bone {
 public:
  // Static, so one setting applies to the bones of every skeleton in the process.
  static bool yDown;
  Bone(std::shared_ptr<BoneData> data, Skeleton* skeleton, Bone* parent);

  std::shared_ptr<BoneData> data;
  Skeleton* skeleton;
  Bone* parent;
  std::vector<Bone*> children;
  float x = 0, y = 0, rotation = 0, rotationIK = 0, scaleX = 1, scaleY = 1;
  bool flipX = false, flipY = false;
  float m00 = 0, m01 = 0, m10 = 0, m11 = 0;
  float worldX = 0, worldY = 0, worldRotation = 0, worldScaleX = 1, worldScaleY = 1;
  bool worldFlipX = false, worldFlipY = false;

  void SetToSetupPose();
  void UpdateWorldTransform();
  // The world parameters here and in localToWorld hide the members of the same name, so a body
  // that needs the bone's own position has to write this->worldX.
  void worldToLocal(float worldX, float worldY, float& localX, float& localY) const;
  void localToWorld(float localX, float localY, float& worldX, float& worldY) const;
  const std::string& ToString() const { return data->name; }
};

class Slot {
 public:
  static constexpr const char* strDot = "dot";
  Slot(std::shared_ptr<SlotData> data, Bone* bone);

  std::shared_ptr<SlotData> data;
  Bone* bone;
  float r = 1, g = 1, b = 1, a = 1;
  std::vector<float> attachmentVertices;
  int attachmentVerticesCount = 0;
  bool IsDot = false;

  // Follows bone and then its skeleton without a check, so both pointers must be set before the
  // call.
  Skeleton& GetSkeleton() const { return *bone->skeleton; }
  // Returns a reference to the slot's own pointer, so a caller that still needs the old attachment
  // after a change must copy the shared_ptr first.
  const std::shared_ptr<Attachment>& GetAttachment() const { return attachment_; }
  void SetAttachment(std::shared_ptr<Attachment> attachment);
  float AttachmentTime() const;
  void SetAttachmentTime(float value);
  void SetToSetupPose(int slotIndex);
  void SetToSetupPose();
  const std::string& ToString() const { return data->name; }

 private:
  std::shared_ptr<Attachment> attachment_;
  float attachmentTime_ = 0;
};

class IkConstraint {
 public:
  // 180 divided by pi in float precision: 1.5708 radians times this gives about 90 degrees.
  static constexpr float radDeg = 57.2957763671875f;
  IkConstraint(std::shared_ptr<IkConstraintData> data, Skeleton& skeleton);

  std::shared_ptr<IkConstraintData> data;
  std::vector<Bone*> bones;
  Bone* target = nullptr;
  int bendDirection = 1;
  float mix = 1;

  void apply();
  static void apply(Bone& bone, float targetX, float targetY, float alpha);
  static void apply(Bone& parent, Bone& child, float targetX, float targetY, int bendDirection, float alpha);
  const std::string& ToString() const { return data->name; }
};

class Skeleton {
 public:
  // `user` (the renderer) is held weakly. A failed construction leaves an empty, invalid skeleton.
  Skeleton(std::shared_ptr<SkeletonData> data, std::weak_ptr<rt::sprites::SpriteMaterialUser> user = {});
  // Deleting the copy operations also suppresses the implicit moves, so a skeleton keeps its
  // address for life and the back pointers in its bones stay good.
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const std::shared_ptr<SkeletonData>& Data() const { return data_; }
  std::vector<std::unique_ptr<Bone>>& Bones() { return bones_; }
  std::vector<std::unique_ptr<Slot>>& Slots() { return slots_; }
  // The mutable draw order counts as changed (SlotsStamp moves); readers take the const one.
  std::vector<Slot*>& DrawOrder() {
    // The stamp moves when the reference is handed out, not when it is written through. A caller
    // that keeps the reference and reorders later must call SlotsChanged itself.
    SlotsChanged();
    return drawOrder_;
  }
  const std::vector<Slot*>& DrawOrder() const { return drawOrder_; }
  // Moves (never back, and unlike any other skeleton's) whenever a slot shows another
  // attachment or the draw order may have changed.
  uint64_t SlotsStamp() const { return slotsStamp_; }
  void SlotsChanged() { slotsStamp_ = NextSlotsStamp(); }
  std::vector<std::unique_ptr<IkConstraint>>& IkConstraints() { return ikConstraints_; }
  const std::vector<std::shared_ptr<Skin>>& CurrentSkinList() const { return currentSkinList_; }
  // The root is taken to be the first bone in the list; null when there are no bones.
  Bone* RootBone() const { return bones_.empty() ? nullptr : bones_.front().get(); }
  bool IsValid() const { return isValid_; }

  float r = 1, g = 1, b = 1, a = 1;
  float time = 0;
  bool flipX = false, flipY = false;
  float x = 0, y = 0;
  std::vector<std::shared_ptr<Attachment>> TimelineAttachmentList;

  // Null once the renderer has been destroyed; otherwise the returned pointer keeps it alive while
  // held.
  std::shared_ptr<rt::sprites::SpriteMaterialUser> OwnerUser() const { return user_.lock(); }
  void SetOwnerUser(std::weak_ptr<rt::sprites::SpriteMaterialUser> user) { user_ = std::move(user); }

  void Update(float delta) { time += delta; }
  void UpdateCache();
  void UpdateWorldTransform();
  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();

  Bone* FindBone(const std::string& boneName) const;
  int FindBoneIndex(const std::string& boneName) const;
  Slot* FindSlot(const std::string& slotName) const;
  int FindSlotIndex(const std::string& slotName) const;
  IkConstraint* FindIkConstraint(const std::string& ikConstraintName) const;

  // Gives the first skin of the list, not the last added: with A and then B worn, this is A.
  std::shared_ptr<Skin> GetSkin() const { return currentSkinList_.empty() ? nullptr : currentSkinList_.front(); }
  void SetSkin(std::shared_ptr<Skin> newSkin);
  void ClearSkin();
  void AddSkin(std::shared_ptr<Skin> newSkin);
  void AddSkin(const std::string& skinName);
  std::shared_ptr<Attachment> GetAttachment(int slotIndex, const std::string& attachmentName) const;
  std::shared_ptr<Attachment> GetAttachment(const std::string& slotName, const std::string& attachmentName) const;
  // An empty attachment name clears the slot.
  void SetAttachment(const std::string& slotName, const std::string& attachmentName);

  // Materials of linked collections.
  void RegisterMaterialUser(rt::sprites::SpriteMaterialUser& user);
  void OnMaterialSetting(rt::sprites::SpriteCollectionData* collection, const std::string& spriteName,
                         rt::sprites::MaterialLinkRecord* info);
  void OnMaterialLoaded(rt::sprites::SpriteCollectionData* collection, rt::sprites::MaterialLinkRecord* info);
  void SettingAttachmentRendererObject(int slotNum);

  const std::vector<std::vector<Bone*>>& BoneCache() const { return boneCache_; }

 private:
  template <class F>
  void ForShownAndListed(F&& f);

  std::shared_ptr<SkeletonData> data_;
  // Members are destroyed in reverse order of declaration, so the constraints, draw order and
  // slots go before the bones they point to. Keep bones_ ahead of them.
  std::vector<std::unique_ptr<Bone>> bones_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::vector<Slot*> drawOrder_;
  std::vector<std::unique_ptr<IkConstraint>> ikConstraints_;
  std::vector<std::vector<Bone*>> boneCache_;
  std::vector<std::shared_ptr<Skin>> currentSkinList_;
  bool isValid_ = false;
  std::weak_ptr<rt::sprites::SpriteMaterialUser> user_;
  // fetch_add returns the old value, so the first stamp is 1 and 0 can stand for "nothing seen
  // yet". Relaxed order is enough because only the uniqueness of the number matters, not the
  // visibility of other writes.
  static uint64_t NextSlotsStamp() { return sSlotsStamps.fetch_add(1, std::memory_order_relaxed) + 1; }
  static inline std::atomic<uint64_t> sSlotsStamps{0};
  uint64_t slotsStamp_ = NextSlotsStamp();
};

}  // namespace QmSpine
