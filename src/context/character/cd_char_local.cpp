// The look and the avatar presets filled from the offline mode's local records.

#include "context/character/cd_avatar.h"
#include "context/character/cd_char.h"
#include "offline/qm_db_avatar.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_inventory.h"

// UpdateSkinName takes no argument and works from what the item already holds, so the base fill
// has to come first.
void CDEquipItem::SetByDB(const QmDBEquipItem& item) {
  CDInventoryUniqItem::SetByDB(item);
  UpdateSkinName();
}

void CDChar::SetByDB(const QmDBChar* record) {
  if (!record) return;
  Char_Kind = eQmCharKind::Player;
  SetChar_ID(record->Char_ID);
  SetEyeColorDataID(record->EyeColorDataID);
  SetHairSkinDataID(record->HairSkinDataID);
  SetHairColorDataID(record->HairColorDataID);
  SetClothSkinDataID(record->ClothSkinDataID);
  SetBodyColorDataID(record->BodyColorDataID);
  SetFaceSkinDataID(record->FaceSkinDataID);
  ClearEquip();
  for (const auto& [slot, worn] : record->EquipItemDic) {
    // Since ClearEquip has already run, a null entry simply leaves its slot empty.
    if (!worn) continue;
    auto item = std::make_shared<CDEquipItem>();
    item->SetByDB(*worn);
    // Stored straight into the map and not through AddEquip, so anything added to AddEquip later
    // will not run for local records.
    EquipItems[slot] = std::move(item);
  }
}

void CDAvatar::SetByDB(const QmDBAvatar* avatar) {
  if (!avatar) return;
  AvatarId = avatar->AvatarId;
  SetAvatarName(avatar->AvatarName);
  SetCharacterId(avatar->CharacterId);
  SetEyeColorId(avatar->EyeColorId);
  SetHairSkinId(avatar->HairSkinId);
  SetHairColorId(avatar->HairColorId);
  SetClothSkinId(avatar->ClothSkinId);
  SetBodyColorId(avatar->BodyColorId);
  SetFaceSkinId(avatar->FaceSkinId);
  SetIsUse(avatar->IsUse);
}

// The reverse of SetByDB. The record's name is a plain string, so an unset name becomes an empty
// one and comes back as set but empty.
std::shared_ptr<QmDBAvatar> CDAvatar::Clone_Client() const {
  auto record = std::make_shared<QmDBAvatar>();
  record->AvatarId = AvatarId;
  record->AvatarName = AvatarName().value_or(std::string());
  record->CharacterId = CharacterId();
  record->EyeColorId = EyeColorId();
  record->HairSkinId = HairSkinId();
  record->HairColorId = HairColorId();
  record->ClothSkinId = ClothSkinId();
  record->BodyColorId = BodyColorId();
  record->FaceSkinId = FaceSkinId();
  record->IsUse = IsUse();
  return record;
}

// Updates a preset that already exists and ignores an unknown id; adding is left to AddAvatar. The
// preset is found by the record's own id, so its key in the map stays right.
void CDAvatarPreset::SetAvatar(const QmDBAvatar* avatar) {
  if (!avatar) return;
  if (std::shared_ptr<CDAvatar> preset = GetAvatar(avatar->AvatarId)) preset->SetByDB(avatar);
}

bool CDAvatarPreset::AddAvatar(const QmDBAvatar* avatar) {
  if (!avatar || avatarDic_.count(avatar->AvatarId)) return false;
  auto preset = std::make_shared<CDAvatar>();
  preset->SetByDB(avatar);
  // The key is read from the filled preset, so SetByDB must run before this line.
  avatarDic_[preset->AvatarId] = std::move(preset);
  return true;
}

// Rebuilds the presets from nothing. AddAvatar refuses nulls and ids already present, so the first
// record of an id wins: ids 3, 3, 5 give two presets. The expand id is updated last, once the map
// is complete.
void CDAvatarPreset::SetList(const std::vector<std::shared_ptr<QmDBAvatar>>& avatars) {
  avatarDic_.clear();
  for (const auto& avatar : avatars) AddAvatar(avatar.get());
  UpdateAvatarExpandId();
}
