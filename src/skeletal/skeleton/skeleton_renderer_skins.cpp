// The renderer's skins: the base skin and the parts skins it wears, applied together at a reset.

#include <algorithm>

#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_mesh_cache.h"
#include "skeletal/skeleton/skeleton_renderer.h"

namespace QmSpine {

// The order matters beyond lookup: SettingPartsSkinInfo builds the records in list order, and
// ResetSkin adds the skins in record order.
const std::vector<SkeletonRenderer::eParts> SkeletonRenderer::Char_Parts = {
    eParts::attached,   eParts::hair,       eParts::face,       eParts::clothes,
    eParts::accessory1, eParts::accessory2, eParts::accessory3, eParts::accessory4};
// The twelve pet parts, head then body (values 9 to 20).
const std::vector<SkeletonRenderer::eParts> SkeletonRenderer::Pet_Parts = [] {
  std::vector<eParts> parts;
  // The loop walks the underlying integers, so each value between the two ends becomes a part, and
  // the enum has to stay gapless over this range.
  for (int p = static_cast<int>(eParts::PETSKINHEAD); p <= static_cast<int>(eParts::PETSKINBODYADD02ACC01); ++p)
    parts.push_back(static_cast<eParts>(p));
  return parts;
}();

// Only notes the wish; the skin itself is put on by ResetSkin. With reset false the change stays
// flagged, so a later call of either setter with reset true requests the reset even when its own
// name is unchanged.
void SkeletonRenderer::SetInitSkin(const std::string& skinName, bool reset) {
  initialSkinName = skinName;
  if (initialSkinName != LastInitialSkinName) mIsSkinChanged = true;
  if (reset && mIsSkinChanged) {
    mIsSkinChanged = false;
    mIsResetBeforeUpdate = true;
  }
}

void SkeletonRenderer::SetPartsSkin(eParts partsEnum, const std::string& skinName, bool reset, int /*ItemID*/,
                                    bool /*logError*/) {
  // Without records there is nowhere to keep the name, so the call is dropped and not remembered:
  // SettingPartsSkinInfo has to run first.
  if (SkeletonType == eSkeleton::None || PartsSkinInfos.empty()) return;
  QmPartsSkinInfo* info = GetPartsSkinInfo(partsEnum);
  if (!info) return;
  info->CurrentSkinName = skinName;
  if (info->LastSkinName != skinName) mIsSkinChanged = true;
  if (reset && mIsSkinChanged) {
    mIsSkinChanged = false;
    mIsResetBeforeUpdate = true;
  }
}

// Writes lastskin only when a skin was really handed to the skeleton. An empty name or a missing
// skeleton leaves it as it was, and ResetSkin compares against it to find changes.
void SkeletonRenderer::SkeletonAddSkin(const std::string& skin, std::string& lastskin,
                                       std::vector<QmSkinEffectInfo>& skinEffectInfos) {
  if (skin.empty() || !skeleton_) return;
  skeleton_->AddSkin(skin);
  lastskin = skin;
  if (skeletonDataAsset) skeletonDataAsset->GetSkinEffectInfo(skin, skinEffectInfos);
}

// Compares the wanted names with the worn ones and, on any difference or when forced, rebuilds the
// whole combined skin from nothing, since one part is not taken off by itself.
void SkeletonRenderer::ResetSkin(bool force) {
  if (!skeleton_) return;
  // An empty name and "default" both mean no base skin: with "default" wanted and an empty
  // LastInitialSkinName the two compare equal, and no rebuild happens on that account.
  const std::string baseSkin = initialSkinName.empty() || initialSkinName == "default" ? std::string() : initialSkinName;
  bool changed = force || baseSkin != LastInitialSkinName;
  for (const QmPartsSkinInfo& info : PartsSkinInfos) changed = changed || info.CurrentSkinName != info.LastSkinName;
  if (changed) {
    // What was pending is worn now.
    mIsSkinChanged = false;
    SkinEffectInfos.clear();
    skeleton_->ClearSkin();
    if (skeletonDataAsset) {
      // One entry goes in per record, empty names included. The call comes before the first
      // SkeletonAddSkin, so the asset has handled the split skins by the time they are added by
      // name.
      std::vector<std::string> partSkins;
      for (const QmPartsSkinInfo& info : PartsSkinInfos) partSkins.push_back(info.CurrentSkinName);
      skeletonDataAsset->MakeSplitSkins(*skeleton_->Data(), baseSkin, partSkins);
    }
    // The base goes on first and the parts follow in record order.
    if (!baseSkin.empty()) SkeletonAddSkin(baseSkin, LastInitialSkinName, SkinEffectInfos);
    for (QmPartsSkinInfo& info : PartsSkinInfos)
      if (!info.CurrentSkinName.empty()) SkeletonAddSkin(info.CurrentSkinName, info.LastSkinName, SkinEffectInfos);
    // Attachments of the new skins show from the setup pose until the animation keys them.
    skeleton_->SetSlotsToSetupPose();
    RegisterSpriteCollection();
    // Called only after all skins are added, so the listener gets the finished list, which may be
    // empty when the new skins bring no effects.
    if (OnChangeSkinEffects) OnChangeSkinEffects(*this, SkinEffectInfos);
  }
  // Runs on every call with a skeleton, also when no skin changed.
  if (dyeing) dyeing->SettingLayerColor();
  InitLateUpdateCheckCount();
}

void SkeletonRenderer::ApplySkinEffects() {
  if (OnChangeSkinEffects) OnChangeSkinEffects(*this, SkinEffectInfos);
}

// The pointer leads into PartsSkinInfos and dangles once SettingPartsSkinInfo clears or replaces
// that vector, so don't keep it.
QmPartsSkinInfo* SkeletonRenderer::GetPartsSkinInfo(eParts parts) {
  for (QmPartsSkinInfo& info : PartsSkinInfos)
    if (info.PartsKind == static_cast<int>(parts)) return &info;
  return nullptr;
}

// Null means there is no record for the part; a part that has a record but wears nothing gives a
// pointer to an empty string.
const std::string* SkeletonRenderer::GetPartsSkinName(eParts parts) const {
  for (const QmPartsSkinInfo& info : PartsSkinInfos)
    if (info.PartsKind == static_cast<int>(parts)) return &info.CurrentSkinName;
  return nullptr;
}

bool SkeletonRenderer::IsPartsSkinName(eParts parts, const std::string& itemName) const {
  return std::any_of(PartsSkinInfos.begin(), PartsSkinInfos.end(), [&](const QmPartsSkinInfo& info) {
    return info.PartsKind == static_cast<int>(parts) && info.CurrentSkinName == itemName;
  });
}

// Returns true when the records were changed. A skeleton type without a parts list drops them all,
// which counts as a change only if there were some.
bool SkeletonRenderer::SettingPartsSkinInfo(eSkeleton skeletonType) {
  const std::vector<eParts>* list = skeletonType == eSkeleton::Pet         ? &Pet_Parts
                                    : skeletonType == eSkeleton::Character ? &Char_Parts
                                                                           : nullptr;
  if (!list) {
    const bool had = !PartsSkinInfos.empty();
    PartsSkinInfos.clear();
    return had;
  }
  if (std::all_of(list->begin(), list->end(), [&](eParts p) { return GetPartsSkinInfo(p) != nullptr; })) return false;
  std::vector<QmPartsSkinInfo> records;
  for (eParts p : *list) {
    // A kept record carries over both its wanted and its last worn name, so ResetSkin sees no
    // false change. The new list is built aside because this pointer leads into the old one.
    if (const QmPartsSkinInfo* kept = GetPartsSkinInfo(p)) {
      records.push_back(*kept);
    } else {
      QmPartsSkinInfo made;
      made.PartsKind = static_cast<int>(p);
      records.push_back(std::move(made));
    }
  }
  PartsSkinInfos = std::move(records);
  return true;
}

void SkeletonRenderer::SetMeshCashingInfo(bool useCashing, int kind, int instID) {
  IsCashingMode = useCashing;
  CashingKind = kind;
  CashingInstID = instID;
}

void SkeletonRenderer::ClearMeshCashingInfo() {
  // Uses the kind and id stored last, so clear before SetMeshCashingInfo overwrites them if the
  // earlier entry is to go.
  if (IsCashingMode) QmSkeletonMeshCashingMgr::ClearMeshCashingInfo(CashingKind, CashingInstID);
}

}  // namespace QmSpine
