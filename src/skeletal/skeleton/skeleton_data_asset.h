#pragma once
// The asset behind every skeleton: the pre-built skeleton data, the sprite collections its
// attachments are cut from, the mix times between animations, and whether skins are split per
// part. Every renderer of one asset shares its data, its mix data and its attachment loader.
// Templates name it as an asset ("SkeletonDataAsset"); the game's resolver makes it.

#include <memory>
#include <string>
#include <vector>

#include "skeletal/skeleton/skeleton_data.h"
#include "skeletal/skeleton/skin_effect_info.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/object.h"

namespace rt::sprites {
class SpriteCollectionData;
}

namespace QmSpine {

class AnimationStateData;
class SpriteCollectionAttachmentLoader;

class SkeletonDataAsset : public rt::Object {
 public:
  RT_DESCRIBED(SkeletonDataAsset);
  explicit SkeletonDataAsset(std::string name = "SkeletonDataAsset");
  ~SkeletonDataAsset() override;

  std::string name;
  std::shared_ptr<rt::sprites::SpriteCollectionData> spriteCollection;
  std::vector<std::shared_ptr<rt::sprites::SpriteCollectionData>> spriteCollectionDataList;
  std::vector<std::string> fromAnimation, toAnimation;
  std::vector<float> duration;
  float defaultMix = 0;
  std::shared_ptr<SkeletonData> skeletonData;
  SkeletonData::eDataKind DataKind = SkeletonData::eDataKind::Normal;
  // Effects shown while a skin is worn.
  std::vector<QmSkinEffectInfo> skinEffectInfoList;
  // Loads split-skin assets (the game's resource loader); none loads nothing.
  SkeletonData::SplitSkinSource splitSkinSource;

  // The shared data for a renderer, linked on first use; none without collection or bones, or
  // when linking failed.
  std::shared_ptr<SkeletonData> GetSkeletonData(bool quiet);
  std::shared_ptr<AnimationStateData> GetAnimationStateData();
  SpriteCollectionAttachmentLoader* AttachmentLoader();
  // Drops merged split skins, relinks without loader and drops the mix data.
  void Reset();
  // The split skins a renderer wearing these skins needs (base first, then the part skins).
  // Appends the effects of that skin.
  void GetSkinEffectInfo(const std::string& skinName, std::vector<QmSkinEffectInfo>& resultInfos) const;
  void MakeSplitSkins(SkeletonData& data, const std::string& initialSkin, const std::vector<std::string>& partSkins);

 protected:
  void DestroyNow() override;

 private:
  std::shared_ptr<AnimationStateData> stateData_;
  std::unique_ptr<SpriteCollectionAttachmentLoader> loader_;
};

// An asset kind templates may name beside a skeleton asset (a skin selection as data); it carries
// nothing and does nothing.
class QmSkeletonDataAssetSkinSelector : public rt::Object {
 public:
  RT_DESCRIBED(QmSkeletonDataAssetSkinSelector);
  explicit QmSkeletonDataAssetSkinSelector(std::string name = "QmSkeletonDataAssetSkinSelector")
      : rt::Object(std::move(name)) {}

 private:
  void DestroyNow() override { MarkDead(); }
};

}  // namespace QmSpine
