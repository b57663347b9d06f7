#include "context/home/cd_home.h"

#include <algorithm>

#include "context/profile/cd_profile.h"
#include "context/context_singleton.h"
#include "context/standin_calls.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_rules.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/zone_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shop_messages.h"
#include "runtime/base/members.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::QmItemRules;

RT_RECORD(CDFarm, rt::binding::Context)
RT_RECORD(CDFieldObject, rt::binding::Context)
RT_RECORD(CDZone, rt::binding::Context)
RT_RECORD(CDRoomInfo, rt::binding::Context)
RT_RECORD(CDField, rt::binding::Context)
RT_RECORD(CDHome, rt::binding::Context)
RT_RECORD(CDPet, rt::binding::Context)
RT_RECORD(CDPetHouse, rt::binding::Context)
RT_RECORD(CDInviteNPC, rt::binding::Context)
RT_RECORD(CDEditMode, rt::binding::Context)
RT_RECORD(CDUIZoneOpen, rt::binding::Context)

namespace {
constexpr int32_t kFieldTypeField = 0;
constexpr int32_t kFieldTypeRoom = 2;

template <class T>
bool Contains(const std::vector<T>* list, T value) {
  return list && std::find(list->begin(), list->end(), value) != list->end();
}
}  // namespace

// ---- Placed objects and zones

const DBC_ItemData* CDFieldObject::ItemData() const { return DBC_ItemData::GetData(ItemId, false); }

void CDFieldObject::SetByDB(const UserFieldObject& record, bool, int32_t) {
  UniqueKey = record.id;
  Parent_UniqueKey = record.parentId;
  ItemId = record.itemId;
  ZoneSeq = record.zoneSeq;
  UpgradeTime = record.upgradeTime;
  isFlip = record.isFlip;
  baseTileCoord_X = record.posX;
  baseTileCoord_Y = record.posY;
}

void CDZone::SetByDB(CDField* field, const UserZone& zone) {
  ZoneID = zone.zoneId;
  ZoneSeq = zone.zoneSeq;
  Field_UniqueKey = field ? field->FieldUniqueKey : zone.fieldSeq;
  Skin_Floor = zone.floorSkinItemId;
  Skin_Wall = zone.wallSkinItemId;
  IsOpen = true;
}

// ---- A field

std::vector<std::shared_ptr<CDFieldObject>> CDField::GetFieldObjectsByItemGroupId(int32_t groupId) const {
  std::vector<std::shared_ptr<CDFieldObject>> out;
  for (const auto& [key, object] : FieldObjectDic)
    if (const DBC_ItemData* row = object->ItemData(); row && row->ItemGroupId() == groupId)
      out.push_back(object);
  return out;
}

std::vector<std::shared_ptr<CDFieldObject>> CDField::GetFieldObjectsByItemId(int32_t itemId) const {
  std::vector<std::shared_ptr<CDFieldObject>> out;
  for (const auto& [key, object] : FieldObjectDic)
    if (object->ItemId == itemId) out.push_back(object);
  return out;
}

std::shared_ptr<CDZone> CDField::GetZone(int32_t zoneID, bool bMake) {
  for (const auto& zone : ZoneList)
    if (zone->ZoneID == zoneID) return zone;
  if (!bMake) return nullptr;
  auto zone = std::make_shared<CDZone>();
  zone->ZoneID = zoneID;
  ZoneList.push_back(zone);
  return zone;
}

std::shared_ptr<CDFieldObject> CDField::GetFieldObjectByFieldObjectUniqueKey(int64_t key) const {
  const auto* found = FieldObjectDic.Find(key);
  return found ? *found : nullptr;
}

void CDField::SetByModifiedInfo(const FieldObjectMap* added, const FieldObjectMap* updated,
                                const proto::List<int64_t>* removed, int32_t option) {
  auto put = [&](const FieldObjectMap* map) {
    if (!map || !*map) return;
    for (const auto& [key, record] : **map) {
      if (!record) continue;
      auto object = GetFieldObjectByFieldObjectUniqueKey(record->id);
      if (!object) {
        object = std::make_shared<CDFieldObject>();
        FieldObjectDic.Set(record->id, object);
      }
      object->SetByDB(*record, false, option);
    }
  };
  put(added);
  put(updated);
  if (removed && *removed)
    for (int64_t key : **removed) FieldObjectDic.Remove(key);
}

// ---- The home

std::vector<std::shared_ptr<CDField>> CDHome::GetFieldList() const {
  std::vector<std::shared_ptr<CDField>> out;
  for (const auto& [key, field] : FieldDic) out.push_back(field);
  return out;
}

std::shared_ptr<CDField> CDHome::GetFieldByFieldID(int32_t id) const {
  for (const auto& [key, field] : FieldDic)
    if (field->FieldID == id) return field;
  return nullptr;
}

std::shared_ptr<CDField> CDHome::GetFieldByUniqueKey(int64_t key) const {
  const auto* found = FieldDic.Find(key);
  return found ? *found : nullptr;
}

std::shared_ptr<CDField> CDHome::GetFieldByZoneID(int32_t zoneId) const {
  for (const auto& [key, field] : FieldDic)
    for (const auto& zone : field->ZoneList)
      if (zone->ZoneID == zoneId) return field;
  if (const auto* row = Quenmar::GameData::DBC_ZoneList::GetData(zoneId, false))
    return GetFieldByFieldID(row->FieldId());
  return nullptr;
}

std::shared_ptr<CDFieldObject> CDHome::GetFieldObjectByFieldObjectUniqueKey(int64_t key) const {
  for (const auto& [fieldKey, field] : FieldDic)
    if (auto object = field->GetFieldObjectByFieldObjectUniqueKey(key)) return object;
  return nullptr;
}

std::shared_ptr<CDRoomInfo> CDHome::GetRoomInfoByUniqueKey(int64_t key) const {
  auto field = GetFieldByUniqueKey(key);
  return field ? field->RoomInfo : nullptr;
}

bool CDHome::IsCheckPlacementObject(int32_t itemGroupId, int32_t gradeValue) const {
  for (const auto& [key, field] : FieldDic)
    for (const auto& object : field->GetFieldObjectsByItemGroupId(itemGroupId))
      if (const DBC_ItemData* row = object->ItemData(); row && row->Grade() >= gradeValue)
        return true;
  return false;
}

bool CDHome::IsCheckZoneOpen(int32_t zoneId) const {
  for (const auto& [key, field] : FieldDic)
    for (const auto& zone : field->ZoneList)
      if (zone->ZoneID == zoneId && zone->IsOpen) return true;
  return false;
}

void CDHome::SetByDB(const UserFieldData* data, const void*, bool) {
  QmStandInCalls::Record("CDHome.SetByDB");
  FieldDic.Clear();
  CurrentFieldUniqueKey = 0;
  if (!data) return;
  if (data->fields) {
    for (const auto& record : *data->fields) {
      if (!record) continue;
      auto field = std::make_shared<CDField>();
      field->FieldUniqueKey = record->fieldSeq;
      field->FieldID = record->fieldId;
      field->FilledTileCount = record->filledTileCount;
      if (const auto* row = Quenmar::GameData::DBC_FieldList::GetData(record->fieldId, false))
        field->FieldType = static_cast<int32_t>(row->FieldType);
      field->RoomInfo->FieldType = field->FieldType;
      field->RoomInfo->m_TotalDeco = record->decoPoint;
      FieldDic.Set(field->FieldUniqueKey, field);
      if (CurrentFieldUniqueKey == 0 && field->FieldType == kFieldTypeField)
        CurrentFieldUniqueKey = field->FieldUniqueKey;
    }
  }
  std::map<int32_t, std::shared_ptr<CDField>> byZoneSeq;
  if (data->zones) {
    for (const auto& record : *data->zones) {
      if (!record) continue;
      auto field = GetFieldByUniqueKey(record->fieldSeq);
      if (!field) continue;
      field->GetZone(record->zoneId, true)->SetByDB(field.get(), *record);
      byZoneSeq[record->zoneSeq] = field;
    }
  }
  if (data->dovrelFieldObjects) {
    for (const auto& record : *data->dovrelFieldObjects) {
      if (!record) continue;
      auto it = byZoneSeq.find(record->zoneSeq);
      std::shared_ptr<CDField> field = it != byZoneSeq.end() ? it->second : CurrentField();
      if (!field) continue;
      auto object = std::make_shared<CDFieldObject>();
      object->SetByDB(*record, false, 0);
      field->FieldObjectDic.Set(object->UniqueKey, object);
    }
  }
}

void CDHome::LateUpdateOpenCondition() { QmStandInCalls::Record("CDHome.LateUpdateOpenCondition"); }

void CDHome::SetByModifiedInfo(const ModifiedInfo<int64_t, UserFieldObject>* info, int32_t option) {
  if (!info) return;
  SetByModifiedInfo(&info->added, &info->updated, &info->removed, option);
}

void CDHome::SetByModifiedInfo(const FieldObjectMap* added, const FieldObjectMap* updated,
                               const proto::List<int64_t>* removed, int32_t option) {
  // An object already placed is merged into its own field; new ones go to the current field.
  auto current = CurrentField();
  auto route = [&](const FieldObjectMap* map, bool isAdded) {
    if (!map || !*map) return;
    for (const auto& [key, record] : **map) {
      if (!record) continue;
      std::shared_ptr<CDField> target = current;
      for (const auto& [fk, field] : FieldDic)
        if (field->GetFieldObjectByFieldObjectUniqueKey(record->id)) target = field;
      if (!target) continue;
      FieldObjectMap one = proto::Dictionary<int64_t, proto::Obj<UserFieldObject>>{{key, record}};
      if (isAdded)
        target->SetByModifiedInfo(&one, nullptr, nullptr, option);
      else
        target->SetByModifiedInfo(nullptr, &one, nullptr, option);
    }
  };
  route(added, true);
  route(updated, false);
  if (removed && *removed)
    for (const auto& [fk, field] : FieldDic) field->SetByModifiedInfo(nullptr, nullptr, removed, option);
}

void CDHome::UpdateByFieldEdit(const FieldEditRes&) { QmStandInCalls::Record("CDHome.UpdateByFieldEdit"); }
void CDHome::UpdateByOpenZone(const OpenZoneRes&) { QmStandInCalls::Record("CDHome.UpdateByOpenZone"); }
void CDHome::UpdateByFarmingComplete(const CompleteFarmingObjectRes&) {
  QmStandInCalls::Record("CDHome.UpdateByFarmingComplete");
}
void CDHome::AddRoomInfo(const BuyFieldRes&) { QmStandInCalls::Record("CDHome.AddRoomInfo"); }
void CDHome::UpdateByRoomUpgrade(const FieldUpgradeRes&) {
  QmStandInCalls::Record("CDHome.UpdateByRoomUpgrade");
}
void CDHome::UpdateByRoomSwap(const SwapZoneRes&) { QmStandInCalls::Record("CDHome.UpdateByRoomSwap"); }

void CDHome::CalculateDecoPoint(int32_t& plus, int32_t& minus, int32_t& wrongPos,
                                const std::vector<int32_t>* ignoreFieldIDs,
                                const std::vector<int64_t>* ignoreKeys) const {
  auto current = CurrentField();
  if (!current || Contains(ignoreFieldIDs, current->FieldID)) return;
  for (const auto& [key, object] : current->FieldObjectDic) {
    if (Contains(ignoreKeys, object->UniqueKey)) continue;
    const DBC_ItemData* row = object->ItemData();
    if (!row) continue;
    const int32_t place = static_cast<int32_t>(row->PlaceType);
    if (place != 0 && place != 2) continue;
    int32_t points = row->DecoPoint();
    if (points > 0) {
      points += QmItemRules::ReformedDecoBonus(row->DecoPoint(), QmItemRules::ReformLevel(object->ItemId));
      plus += points;
      if (object->IsWrongPosition) wrongPos += points;
    } else {
      minus += points;
    }
  }
  for (const auto& zone : current->ZoneList) {
    for (int32_t skin : {zone->Skin_Floor, zone->Skin_Wall})
      if (const DBC_ItemData* row = DBC_ItemData::GetData(skin, false); row && row->DecoPoint() > 0)
        plus += row->DecoPoint();
  }
  if (current->FieldType == kFieldTypeRoom) plus = std::min(plus, current->RoomInfo->MaxDeco);
  if (current->FieldType == kFieldTypeField) {
    for (const auto& [key, field] : FieldDic) {
      if (field == current || field->FieldType != kFieldTypeRoom || Contains(ignoreFieldIDs, field->FieldID))
        continue;
      plus += std::min(field->RoomInfo->m_TotalDeco, field->RoomInfo->MaxDeco);
    }
  }
}

void CDHome::CalculateDecoPenalty(int32_t& currentTileCount, int32_t& totalTileCount,
                                  const std::vector<int32_t>* ignoreFieldIDs,
                                  const std::vector<int64_t>*) const {
  for (const auto& [key, field] : FieldDic) {
    if (field->FieldType != kFieldTypeField || Contains(ignoreFieldIDs, field->FieldID)) continue;
    currentTileCount += field->FilledTileCount;
    totalTileCount += field->TotalTileCount;
  }
}

// ---- Pets

void CDPetHouse::SetByDB(const UserInfo* info, const UserGameData*) {
  QmStandInCalls::Record("CDPetHouse.SetByDB");
  Pets.clear();
  EquipPet = nullptr;
  if (!info || !info->userPetInfo) return;
  for (const auto& [uid, pet] : *info->userPetInfo) {
    if (!pet) continue;
    AddPet(*pet);
    if (pet->petUid == info->equippedPetUid) EquipPet = Pets.back();
  }
}

void CDPetHouse::AddPet(const UserPetInfo& record) {
  auto pet = std::make_shared<CDPet>();
  pet->PetUid = record.petUid;
  pet->PetId = record.petId;
  pet->BuffId = record.buffId;
  Pets.push_back(pet);
  if (record.isEquip) EquipPet = pet;
}

void CDPetHouse::GetEffectBuffPresetDataIDList(std::vector<int32_t>& list) const {
  if (EquipPet && EquipPet->BuffId != 0) list.push_back(EquipPet->PetId);
}

// ---- Singletons


CDInviteNPC* CDInviteNPC::Get() { return QmContextSingleton<CDInviteNPC>::Get(); }
void CDInviteNPC::SetByDB(const UserInviteNpcFood* food) {
  QmStandInCalls::Record("CDInviteNPC.SetByDB");
  NpcId = food ? food->npcId : 0;
  ReleaseCoolTime = food ? food->releaseCoolTime : 0;
}
CDEditMode::CDEditMode() : EditProfile(std::make_shared<CDProfile>()) {}
CDEditMode* CDEditMode::Get() { return QmContextSingleton<CDEditMode>::Get(); }
CDUIZoneOpen* CDUIZoneOpen::Get() { return QmContextSingleton<CDUIZoneOpen>::Get(); }
void CDUIZoneOpen::InitZoneOpen(const Quenmar::GameData::DBC_ZoneList* zone) {
  Zone_ID = zone ? zone->ZoneId() : 0;
}

void ResetHomeSingletons() {
  QmContextSingleton<CDInviteNPC>::Reset();
  QmContextSingleton<CDEditMode>::Reset();
  QmContextSingleton<CDUIZoneOpen>::Reset();
}
