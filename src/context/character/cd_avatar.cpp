/*
 * Moves avatar looks between server records and bindable presets, and keeps the presets in a map
 * by avatar id. SetAvatar refills an object already in the map, while AddAvatar creates one and
 * refuses an id that is held. SetList rebuilds the map through AddAvatar and then lets the number
 * of presets raise the slot level.
 */
#include "context/character/cd_avatar.h"

#include <algorithm>

#include "context/context_singleton.h"
#include "gamedata/items/expand_tables.h"
#include "network/messages/home_records.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDAvatar, rt::binding::Context, QM_BIND_FIELD(AvatarName), QM_BIND_FIELD(CharacterId),
          QM_BIND_FIELD(EyeColorId), QM_BIND_FIELD(HairSkinId), QM_BIND_FIELD(HairColorId), QM_BIND_FIELD(ClothSkinId),
          QM_BIND_FIELD(BodyColorId), QM_BIND_FIELD(FaceSkinId), QM_BIND_FIELD(IsUse))
RT_RECORD(CDAvatarPreset, rt::binding::Context)

void CDAvatar::SetByDB(const UserAvatar* avatar) {
  if (avatar) {
    AvatarId = avatar->avatarId;
    SetAvatarName(avatar->avatarName);
    SetCharacterId(avatar->characterId);
    SetEyeColorId(avatar->eyeColorId);
    SetHairSkinId(avatar->hairSkinId);
    SetHairColorId(avatar->hairColorId);
    SetClothSkinId(avatar->clothSkinId);
    SetBodyColorId(avatar->bodyColorId);
    SetFaceSkinId(avatar->faceSkinId);
    SetIsUse(avatar->isUse);
  }
  // The default name is looked up by AvatarId, so the id has to be assigned before this point.
  // Without a table row the name stays empty.
  if (AvatarName().value_or(std::string()).empty()) {
    if (const DBC_AvatarInventoryExpandData* row = DBC_AvatarInventoryExpandData::GetData(AvatarId, false))
      SetAvatarName(row->SlotDefaultName());
  }
}

void CDAvatar::CopyTo(const CDAvatar& source) {
  // Copying a preset onto itself returns before any property is written.
  if (&source == this) return;
  AvatarId = source.AvatarId;
  SetAvatarName(source.AvatarName());
  SetCharacterId(source.CharacterId());
  SetEyeColorId(source.EyeColorId());
  SetHairSkinId(source.HairSkinId());
  SetHairColorId(source.HairColorId());
  SetClothSkinId(source.ClothSkinId());
  SetBodyColorId(source.BodyColorId());
  SetFaceSkinId(source.FaceSkinId());
  SetIsUse(source.IsUse());
}

// The result is a separate record, so later edits to the preset do not reach it.
std::shared_ptr<UserAvatar> CDAvatar::Clone_Orvik() const {
  auto record = std::make_shared<UserAvatar>();
  record->avatarId = AvatarId;
  record->avatarName = AvatarName();
  record->characterId = CharacterId();
  record->eyeColorId = EyeColorId();
  record->hairSkinId = HairSkinId();
  record->hairColorId = HairColorId();
  record->clothSkinId = ClothSkinId();
  record->bodyColorId = BodyColorId();
  record->faceSkinId = FaceSkinId();
  record->isUse = IsUse();
  return record;
}

void CDAvatar::SetPartId(Type_CharPartType type, int32_t id) {
  switch (type) {
    case Type_CharPartType::EYECOLOR: SetEyeColorId(id); break;
    case Type_CharPartType::HAIRSKIN: SetHairSkinId(id); break;
    case Type_CharPartType::HAIRCOLOR: SetHairColorId(id); break;
    case Type_CharPartType::CLOTHESSKIN: SetClothSkinId(id); break;
    case Type_CharPartType::BODYCOLOR: SetBodyColorId(id); break;
    case Type_CharPartType::FACESKIN: SetFaceSkinId(id); break;
    // The body type is kept as the character id; part types not listed here change nothing.
    case Type_CharPartType::BODYTYPE: SetCharacterId(id); break;
    default: break;
  }
}

CDAvatarPreset* CDAvatarPreset::Get() { return QmContextSingleton<CDAvatarPreset>::Get(); }

std::shared_ptr<CDAvatar> CDAvatarPreset::GetAvatar(int32_t avatarId) const {
  auto it = avatarDic_.find(avatarId);
  return it == avatarDic_.end() ? nullptr : it->second;
}

void CDAvatarPreset::SetAvatar(const UserAvatar* avatar) {
  if (!avatar) return;
  // Refills the object in place, so whoever holds the shared pointer sees the new values. An id
  // that is not held is ignored rather than added.
  if (std::shared_ptr<CDAvatar> preset = GetAvatar(avatar->avatarId)) preset->SetByDB(avatar);
}

bool CDAvatarPreset::AddAvatar(const UserAvatar* avatar) {
  if (!avatar || avatarDic_.count(avatar->avatarId)) return false;
  auto preset = std::make_shared<CDAvatar>();
  preset->SetByDB(avatar);
  // std::move is only a cast here, so preset is still valid when its id is read for the key; the
  // pointer moves when the assignment runs.
  avatarDic_[preset->AvatarId] = std::move(preset);
  return true;
}

void CDAvatarPreset::SetList(const proto::List<proto::Obj<UserAvatar>>& avatars) {
  // Presets are created anew, so pointers taken before this call keep the old objects and no
  // longer follow the map. A null list leaves the map empty.
  avatarDic_.clear();
  if (avatars)
    for (const auto& avatar : *avatars) AddAvatar(avatar.get());
  UpdateAvatarExpandId();
}

void CDAvatarPreset::ClearAvartDic() {
  avatarDic_.clear();
  // UpdateAvatarExpandId only raises the level, so it is put back to 1 here explicitly.
  avatarExpandId_ = 1;
}

void CDAvatarPreset::UpdateAvatarExpandId() {
  const auto* rows = DBC_AvatarInventoryExpandData::GetAll();
  if (!rows) return;
  const int32_t held = static_cast<int32_t>(avatarDic_.size());
  for (const DBC_AvatarInventoryExpandData* row : *rows) {
    // Only the first row whose MaxCnt equals the number held counts. With 3 presets and a matching
    // row of AvatarId 4, a level of 2 becomes 4, but a level of 5 stays.
    if (row->MaxCnt() != held) continue;
    if (row->AvatarId() > avatarExpandId_) avatarExpandId_ = row->AvatarId();
    return;
  }
}

std::vector<std::shared_ptr<CDAvatar>> CDAvatarPreset::GetListSortById() const {
  std::vector<std::shared_ptr<CDAvatar>> list;
  for (const auto& [id, preset] : avatarDic_) list.push_back(preset);  // the map orders by id
  return list;
}
