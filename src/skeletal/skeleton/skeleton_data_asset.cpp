/*
 * Gives renderers the linked skeleton data, the mix table and the attachment loader of one asset,
 * building the last two on first request and keeping them. GetSkeletonData links the data through
 * that loader, and GetAnimationStateData fills the mix table from three parallel lists. Reset lets
 * the mix table go but keeps the loader.
 */
#include "skeletal/skeleton/skeleton_data_asset.h"

#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/attachment_loader.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/log.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/engine/templates/described.h"

namespace QmSpine {

// The mix table and the kind are what a template could set; the data itself comes pre-built.
RT_ROOT_RECORD(SkeletonDataAsset, RT_FIELD(fromAnimation), RT_FIELD(toAnimation), RT_FIELD(duration),
               RT_FIELD(defaultMix))
RT_ROOT_RECORD(QmSkeletonDataAssetSkinSelector)

RT_GLOBAL_RESET(rt::kResetStageUi + 6, "QmSkinEffectInfo", [] { QmSkinEffectInfo::LastUniqueKey = 7000; })

void SkeletonDataAsset::GetSkinEffectInfo(const std::string& skinName, std::vector<QmSkinEffectInfo>& resultInfos) const {
  for (const QmSkinEffectInfo& info : skinEffectInfoList)
    if (info.SkinName == skinName) resultInfos.push_back(info);
}

SkeletonDataAsset::SkeletonDataAsset(std::string n) : rt::Object(n), name(std::move(n)) {}
SkeletonDataAsset::~SkeletonDataAsset() = default;

void SkeletonDataAsset::DestroyNow() { MarkDead(); }

std::shared_ptr<SkeletonData> SkeletonDataAsset::GetSkeletonData(bool quiet) {
  if (!spriteCollection) {
    if (!quiet) rt::Debug::LogError("SpriteCollection not set for SkeletonData asset: " + name);
    // With the data dropped first, Reset finds nothing to relink and just releases the mix data,
    // which was built on the dropped data.
    skeletonData.reset();
    Reset();
    return nullptr;
  }
  if (!skeletonData || skeletonData->bones.empty()) return nullptr;
  skeletonData->GetInst(AttachmentLoader());
  return skeletonData->bInitException ? nullptr : skeletonData;
}

// The result is cached, so changes to the mix lists or defaultMix show after a Reset. Without data
// nothing is cached and a later call tries again.
std::shared_ptr<AnimationStateData> SkeletonDataAsset::GetAnimationStateData() {
  if (stateData_) return stateData_;
  if (!skeletonData) return nullptr;
  stateData_ = std::make_shared<AnimationStateData>(skeletonData);
  stateData_->SetDefaultMix(defaultMix);
  for (size_t i = 0; i < fromAnimation.size(); ++i) {
    // A row counts when all three lists reach it and both names are set: with three name pairs and
    // two durations, row 2 is skipped.
    if (fromAnimation[i].empty() || i >= toAnimation.size() || toAnimation[i].empty() || i >= duration.size()) continue;
    auto from = skeletonData->FindAnimation(fromAnimation[i]);
    auto to = skeletonData->FindAnimation(toAnimation[i]);
    // A row naming an animation the skeleton lacks is skipped rather than failing the asset.
    if (from && to) stateData_->SetMix(from, to, duration[i]);
  }
  return stateData_;
}

SpriteCollectionAttachmentLoader* SkeletonDataAsset::AttachmentLoader() {
  // The collections are taken when the loader is first made; later changes to them do not replace
  // it. Without any collection the result is null.
  if (!loader_ && (spriteCollection || !spriteCollectionDataList.empty()))
    loader_ = std::make_unique<SpriteCollectionAttachmentLoader>(spriteCollection, spriteCollectionDataList);
  return loader_.get();
}

void SkeletonDataAsset::Reset() {
  if (skeletonData) {
    skeletonData->ClearSplitInfo();
    skeletonData->Initialize(nullptr);
  }
  stateData_.reset();
}

void SkeletonDataAsset::MakeSplitSkins(SkeletonData& data, const std::string& initialSkin,
                                       const std::vector<std::string>& partSkins) {
  if (data.DataKind != SkeletonData::eDataKind::SplitSkin) return;
  auto make = [&](const std::string& skin) {
    // A skin the data already finds is not loaded again.
    if (!skin.empty() && !data.FindSkin(skin)) data.MakeSplitSkin(AttachmentLoader(), skin, splitSkinSource);
  };
  make(initialSkin);
  for (const std::string& part : partSkins) make(part);
}

}  // namespace QmSpine

RT_ASSET_KIND(QmSpine::SkeletonDataAsset, "SkeletonDataAsset")
