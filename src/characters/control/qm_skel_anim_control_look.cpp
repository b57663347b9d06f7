// The controller's looks: part skins, dye colours, the attached skin of a state and the
// mesh-cache keys, passed to both skeletons.

#include "characters/control/qm_skel_anim_control.h"
#include "characters/look/qm_skeleton_dyeing.h"
#include "characters/qm_characters.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "gamedata/items/animation_rules.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/pet_skin_info.h"

using Parts = QmSpine::SkeletonRenderer::eParts;
using QmSpine::SkeletonAnimation;

void QmSkelAnimControl::SetLook(const ICharLook& look) {
  // Set ahead of the early returns below, so a look without part skins, or a pet without a skin
  // row, still marks both sides.
  IsResetAtFrontDir = IsResetAtBackDir = true;
  if (look.GetCharKind() != eQmCharKind::Pet) {
    // Colours go on before the part-skin check, so a look that has dyes but no part skins is still
    // coloured. The pet path does not come through here.
    SetLookColor(look);
    if (!look.UsePartsSkin()) return;
    // The cast between the two enums relies on equal values for the parts used below. A part
    // without a name becomes an empty string and is still passed on, rather than being left out.
    auto skin = [&look](Parts part) {
      const std::string* name = look.GetSkinName(static_cast<eSkinPart>(part));
      return name ? *name : std::string();
    };
    for (SkeletonAnimation* skeleton : Skeletons) {
      // Hair and face ride on the reset the later parts ask for.
      skeleton->SetPartsSkin(Parts::hair, skin(Parts::hair), false, 0, true);
      skeleton->SetPartsSkin(Parts::face, skin(Parts::face), false, 0, true);
      // The first call here that asks for a reset, so hair and face have to be set before it.
      skeleton->SetPartsSkin(Parts::clothes, skin(Parts::clothes), true, 0, true);
      // Only the accessories pass their item ID; the other parts pass 0.
      for (Parts part : {Parts::accessory1, Parts::accessory2, Parts::accessory3, Parts::accessory4})
        skeleton->SetPartsSkin(part, skin(part), true, look.GetSkinItemID(static_cast<eSkinPart>(part)), true);
    }
    return;
  }
  using namespace Quenmar::GameData;
  // Stays 0 when the pet has no data row, and the skin row is then looked up with 0. Level 3 takes
  // PetE3SkinId, while 1, 0 or 6 all fall to PetE1SkinId.
  int32_t skinId = 0;
  if (const DBC_PetData* pet = DBC_PetData::GetData(look.GetCharID(), false)) {
    switch (look.GetCharEolutionLv()) {
      case 2: skinId = pet->PetE2SkinId(); break;
      case 3: skinId = pet->PetE3SkinId(); break;
      case 4: skinId = pet->PetE4SkinId(); break;
      case 5: skinId = pet->PetE5SkinId(); break;
      default: skinId = pet->PetE1SkinId(); break;
    }
  }
  const DBC_PetSkinInfo* row = DBC_PetSkinInfo::GetData(skinId, false);
  // Without a skin row the parts keep the skins they had.
  if (!row) return;
  // Built once before the loop, so both skeletons get the same twelve names in the same order.
  const std::pair<Parts, std::string> parts[] = {
      {Parts::PETSKINHEAD, std::string(row->PetSkinHeadSkinName())},
      {Parts::PETSKINHEADACC01, std::string(row->PetSkinHeadAcc01())},
      {Parts::PETSKINHEADADD01, std::string(row->PetSkinHeadAdd01())},
      {Parts::PETSKINHEADADD01ACC01, std::string(row->PetSkinHeadAdd01Acc01())},
      {Parts::PETSKINHEADADD02, std::string(row->PetSkinHeadAdd02())},
      {Parts::PETSKINHEADADD02ACC01, std::string(row->PetSkinHeadAdd02Acc01())},
      {Parts::PETSKINBODY, std::string(row->PetSkinBody())},
      {Parts::PETSKINBODYACC01, std::string(row->PetSkinBodyAcc01())},
      {Parts::PETSKINBODYADD01, std::string(row->PetSkinBodyAdd01())},
      {Parts::PETSKINBODYADD01ACC01, std::string(row->PetSkinBodyAdd01Acc01())},
      {Parts::PETSKINBODYADD02, std::string(row->PetSkinBodyAdd02())},
      {Parts::PETSKINBODYADD02ACC01, std::string(row->PetSkinBodyAdd02Acc01())},
  };
  for (SkeletonAnimation* skeleton : Skeletons)
    for (const auto& [part, name] : parts) skeleton->SetPartsSkin(part, name, true, 0, true);
}

void QmSkelAnimControl::SetLookColor(const ICharLook& look) {
  if (!look.UseDyeingColor()) return;
  // The position in the array is the dyeing part kind: entry 0 goes to kind 0 and entry 13 to kind
  // 13, so the order of the entries matters.
  const std::array<QmDyeingPartsInfo, 14> infos = look.GetDyeingPartsInfos();
  for (SkeletonAnimation* skeleton : Skeletons) {
    // The hidden side has not woken yet, so its renderer does not know its dyeing: it is found
    // beside the skeleton and keeps these colours for when it first shows.
    auto* dyeing = skeleton->GetComponent<QmSkeletonDyeing>();
    if (!dyeing) continue;
    for (size_t k = 0; k < infos.size(); ++k)
      dyeing->SettingDyeingPartsInfo(static_cast<eDyeingPartKind>(k), infos[k].colorKind, infos[k].compareColor,
                                     infos[k].applyKind, infos[k].customIndex);
    // Called once per skeleton, after all 14 entries are stored.
    dyeing->SettingLayerColor();
  }
}

void QmSkelAnimControl::SetPartsSkin(int part, const std::string& skinName, bool reset, bool logError) {
  for (SkeletonAnimation* skeleton : Skeletons) skeleton->SetPartsSkin(static_cast<Parts>(part), skinName, reset, 0, logError);
}

void QmSkelAnimControl::SetAnimationPartsSkin(int part, const std::string& skinName) {
  // The attached part is changed only while a state's skin is on it; other parts pass straight
  // through.
  if (part == static_cast<int>(Parts::attached) && CurrentAttachedSkin.empty()) return;
  SetPartsSkin(part, skinName, true, true);
}

// Only records the pairing. The skeletons change when ApplyAttachedSkinOfState next runs for that
// state, so an entry for the state already playing does not show at once.
void QmSkelAnimControl::SetAttachedSkinAtAniState(const std::string& stateName, const std::string& skinName) {
  if (stateName.empty()) return;
  if (skinName.empty()) AniStateToAttachedSkin.erase(stateName);
  else AniStateToAttachedSkin[stateName] = skinName;
}

void QmSkelAnimControl::SetAttachedSkinAtAniState(Quenmar::GameData::Ref_AnimationLists state,
                                                  const std::string& skinName) {
  SetAttachedSkinAtAniState(std::string(Quenmar::GameData::QmAnimationRules::NameOf(state)), skinName);
}

// A state without an entry counts as wearing an empty skin, which is how the last one comes off.
// With only "sit" mapped to "cup", entering "sit" sets "cup", a following "stand01" sets the empty
// name, and a further unmapped state returns early because nothing differs.
void QmSkelAnimControl::ApplyAttachedSkinOfState(const std::string& name) {
  auto it = AniStateToAttachedSkin.find(name);
  const std::string skin = it == AniStateToAttachedSkin.end() ? std::string() : it->second;
  if (skin == CurrentAttachedSkin) return;
  IsResetAtFrontDir = IsResetAtBackDir = true;
  for (SkeletonAnimation* skeleton : Skeletons) skeleton->SetPartsSkin(Parts::attached, skin, true, 0, false);
  // Must follow every change of the attached part made here: the comparison above and
  // SetAnimationPartsSkin both read it.
  CurrentAttachedSkin = skin;
}

void QmSkelAnimControl::InitSkelMeshCashingInfo(bool isCashingMode, int cashingKind, int cashingInstID) {
  // The instance ID is the same for both sides, so the kind number alone separates them: kind 3
  // gives 30 for the front and 31 for the back, and kind 4 starts at 40.
  if (SkelFront) SkelFront->SetMeshCashingInfo(isCashingMode, cashingKind * 10, cashingInstID);
  if (SkelBack) SkelBack->SetMeshCashingInfo(isCashingMode, cashingKind * 10 + 1, cashingInstID);
}
