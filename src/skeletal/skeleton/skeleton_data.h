#pragma once
// The shared, read-only description of a skeleton: bones, slots, skins, events, animations and
// IK constraints. It is kept in a stored form (names beside references, per-kind lists) and
// linked once, on first use, by Initialize; every skeleton made from it then shares it.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "skeletal/skeleton/attachments.h"
#include "skeletal/skeleton/event_data.h"

namespace QmSpine {

class Animation;
class AttachmentLoader;
class Skeleton;
class FFDTimeline;

class BoneData {
 public:
  BoneData(std::string name, std::shared_ptr<BoneData> parent);
  std::shared_ptr<BoneData> Clone(std::shared_ptr<BoneData> newParent) const;

  std::shared_ptr<BoneData> parent;
  std::string name;
  std::string parentName;
  float length = 0, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  bool flipX = false, flipY = false;
  bool inheritScale = true, inheritRotation = true;
  const std::string& ToString() const { return name; }
};

class SlotData {
 public:
  SlotData(std::string name, std::shared_ptr<BoneData> boneData);
  std::shared_ptr<BoneData> boneData;
  std::string name;
  std::string boneName;
  float r = 1, g = 1, b = 1, a = 1;
  std::string attachmentName;
  bool additiveBlending = false;
  const std::string& ToString() const { return name; }
};

class IkConstraintData {
 public:
  explicit IkConstraintData(std::string name);
  std::string name;
  std::vector<std::shared_ptr<BoneData>> bones;
  std::shared_ptr<BoneData> target;
  std::vector<std::string> boneNames;
  std::string targetName;
  int bendDirection = 1;
  float mix = 1;
  void DataToName();
  const std::string& ToString() const { return name; }
};

template <class A>
struct QmSkinEntry {
  int slotIndex = 0;
  std::string attachmentName;
  std::shared_ptr<A> attachment;
};
using QmSkin_RegionAttachment = QmSkinEntry<RegionAttachment>;
using QmSkin_MeshAttachment = QmSkinEntry<MeshAttachment>;
using QmSkin_SkinnedMeshAttachment = QmSkinEntry<SkinnedMeshAttachment>;
using QmSkin_BoundingBoxAttachment = QmSkinEntry<BoundingBoxAttachment>;

struct AttachmentKey {
  int slotIndex = 0;
  std::string name;
  bool operator==(const AttachmentKey& o) const { return slotIndex == o.slotIndex && name == o.name; }
};
// Equal keys share a slot index; the slot index alone is the hash.
struct AttachmentComparer {
  std::size_t operator()(const AttachmentKey& k) const { return static_cast<std::size_t>(k.slotIndex); }
};

class Skin {
 public:
  using Map = std::unordered_map<AttachmentKey, std::shared_ptr<Attachment>, AttachmentComparer>;
  explicit Skin(std::string name);

  std::string name;
  std::vector<QmSkin_RegionAttachment> RegionAttachments;
  std::vector<QmSkin_MeshAttachment> MeshAttachments;
  std::vector<QmSkin_SkinnedMeshAttachment> SkinnedMeshAttachments;
  std::vector<QmSkin_BoundingBoxAttachment> BoundingBoxAttachments;

  void AddAttachment(int slotIndex, const std::string& attachmentName, std::shared_ptr<Attachment> attachment);
  std::shared_ptr<Attachment> GetAttachment(int slotIndex, const std::string& attachmentName) const;
  void FindNamesForSlot(int slotIndex, std::vector<std::string>& names) const;
  void FindAttachmentsForSlot(int slotIndex, std::vector<std::shared_ptr<Attachment>>& attachments) const;
  // Where the skeleton shows one of oldSkin's attachments, shows this skin's of the same key.
  // Defined with the skeleton (skeleton.cpp), which the data stands below.
  void AttachAll(Skeleton& skeleton, const Skin& oldSkin) const;
  // Rebuilds the map from the stored lists (the loader resolves sprites again; it may be none).
  void ArrayToDic(AttachmentLoader* loader);
  void DicToArray();
  std::shared_ptr<Skin> MakeClone() const;
  const Map& AttachmentsDic() const { return attachments_; }
  const std::string& ToString() const { return name; }

 private:
  Map attachments_;
};

// A split-skin asset: one skin and the deformation timelines that animate its meshes.
struct QmSkeletonSplitFFD {
  std::string animationName;
  std::shared_ptr<FFDTimeline> ffdTimeLine;
};
struct QmSkeletonSplitSkinData {
  std::shared_ptr<Skin> skin;
  std::vector<QmSkeletonSplitFFD> ffdList;
};

class SkeletonData {
 public:
  enum class eDataKind { Normal = 0, SplitSkin = 1 };

  bool bInit = false;
  bool bInitException = false;
  eDataKind DataKind = eDataKind::Normal;
  std::string AssetBundleName;
  std::string ResourcesFolderPath;
  std::vector<std::string> allSkinNames;
  std::string name;
  std::vector<std::shared_ptr<BoneData>> bones;
  std::vector<std::shared_ptr<SlotData>> slots;
  std::vector<std::shared_ptr<Skin>> skins;
  std::vector<std::shared_ptr<Skin>> splitSkins;
  std::shared_ptr<Skin> defaultSkin;
  std::vector<std::shared_ptr<EventData>> events;
  std::vector<std::shared_ptr<Animation>> animations;
  std::vector<std::shared_ptr<IkConstraintData>> ikConstraints;
  float width = 0, height = 0;
  std::string version, hash;

  // Links once (bInit), then hands out this same data. Callers check bInitException.
  SkeletonData* GetInst(AttachmentLoader* loader);
  void Initialize(AttachmentLoader* loader);

  std::shared_ptr<BoneData> FindBone(const std::string& boneName) const;
  int FindBoneIndex(const std::string& boneName) const;
  std::shared_ptr<SlotData> FindSlot(const std::string& slotName) const;
  int FindSlotIndex(const std::string& slotName) const;
  std::shared_ptr<Skin> FindSkin(const std::string& skinName) const;
  std::shared_ptr<EventData> FindEvent(const std::string& eventDataName) const;
  std::shared_ptr<Animation> FindAnimation(const std::string& animationName) const;
  std::shared_ptr<IkConstraintData> FindIkConstraint(const std::string& ikConstraintName) const;
  const std::vector<std::string>& AllSkinNames();
  std::string ToString() const { return name.empty() ? std::string("SkeletonData") : name; }

  // --- split skins (skins kept in their own assets) ---
  // Loads a split-skin asset by path from a bundle; none when there is no such asset.
  using SplitSkinSource =
      std::function<std::shared_ptr<QmSkeletonSplitSkinData>(const std::string& path, const std::string& bundle)>;
  static std::string SplitSkinPath(const std::string& resourcesFolderPath, const std::string& skinName);
  void MakeSplitSkin(AttachmentLoader* loader, const std::string& skinName, const SplitSkinSource& source);
  void AddSplitSkinData(AttachmentLoader* loader, const QmSkeletonSplitSkinData& skinData, const std::string& assetPath);
  void AddSplitSkinDataByClone(AttachmentLoader* loader, const QmSkeletonSplitSkinData& skinData, const std::string& assetPath);
  void ClearSplitInfo();
  std::shared_ptr<SkeletonData> Clone() const;

 private:
  // The split skin's deform timelines join the animations they name (as clones where asked);
  // one whose animation is missing is reported under `operation` and skipped.
  void AddSplitFfdTimelines(const QmSkeletonSplitSkinData& skinData, const std::string& assetPath, const char* operation,
                            bool cloneTimelines);
};

}  // namespace QmSpine
