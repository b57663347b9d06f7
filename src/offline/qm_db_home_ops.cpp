// The local home's building operations: fields with their room infos, zones opened one per
// group, preset objects, and objects placed, moved in and removed with the field's change log.

#include <algorithm>
#include <map>
#include <vector>

#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/field_preset.h"
#include "gamedata/world/zone_list.h"
#include "network/qm_key_generator.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_room.h"
#include "offline/qm_db_zone_skins.h"
#include "offline/qm_local_home_messages.h"
#include "offline/qm_local_packet_records.h"
#include "runtime/base/format.h"

using namespace Quenmar::GameData;

namespace {
// HasSameZoneGroup compares this with the table id (Field_ID) of a room info, not with its unique
// key, which is drawn from a counter.
constexpr int32_t kMainFieldId = 1;
// Compared with preset rows only. A placed object carries the id the caller passed in instead, so
// star trees cannot be found in a field by this number alone.
constexpr int32_t kStarTreeItemId = 3099;
}  // namespace

// ---- room info ----

void QmDBRoomInfo::Set(const QmDBField* field) {
  // Without a field the room info keeps what it had, including its open groups.
  if (!field) return;
  Field_UniqueKey = field->Field_UniqueKey;
  Field_ID = field->Field_ID;
  // The name is replaced only when the table has a row, so an unknown field id leaves the earlier
  // name standing.
  if (const auto* row = DBC_FieldList::GetData(field->Field_ID, false)) RoomName = row->Name();
  // The copy is rebuilt from nothing, so zones that have left the field drop out. Group ids are
  // taken as the zones hold them, and a 0 is not looked up in the table here.
  OpenZoneGroupIds.clear();
  for (const auto& [key, zone] : field->ZoneDic)
    if (zone) OpenZoneGroupIds[key] = zone->Zone_GroupID;
}

bool QmDBRoomInfo::IsOpenZoneGroupID(int32_t zoneGroupId) const {
  // The map is keyed by zone, so the group has to be searched among the values: with {1: 10, 2:
  // 20}, asking for 20 is true and asking for 2 is false.
  return std::any_of(OpenZoneGroupIds.begin(), OpenZoneGroupIds.end(),
                     [&](const auto& entry) { return entry.second == zoneGroupId; });
}

// ---- field ----

std::shared_ptr<QmDBField> QmDBField::Create(const std::string&, int32_t fieldId) {
  const auto* row = DBC_FieldList::GetData(fieldId, false);
  if (!row) return nullptr;
  auto field = std::make_shared<QmDBField>();
  field->FieldName = row->Name();
  field->Field_ID = row->FieldId();
  // Field_UniqueKey is still 0 here. QmDBHome::CreateField gives it the next key, which has to
  // happen before the field is filed or gets zones.
  return field;
}

std::shared_ptr<QmDBZone> QmDBField::GetZoneByUniqueKey(int32_t zoneUniqueKey) const {
  auto found = ZoneDic.find(zoneUniqueKey);
  return found == ZoneDic.end() ? nullptr : found->second;
}

std::shared_ptr<QmDBZone> QmDBField::GetZoneByGroupID(int32_t zoneGroupId) {
  for (auto& [key, zone] : ZoneDic) {
    if (!zone) continue;
    // The looked-up group is written into the zone, which is why this lookup is not const. The
    // search stops at the first match, so later zones may still hold 0 afterwards.
    if (zone->Zone_GroupID == 0)
      if (const auto* row = DBC_ZoneList::GetData(zone->Zone_ID, false)) zone->Zone_GroupID = row->ZoneGroupId();
    if (zone->Zone_GroupID == zoneGroupId) return zone;
  }
  return nullptr;
}

void QmDBField::AddZone(const std::shared_ptr<QmDBZone>& zone) {
  // A key already present keeps its zone; the new one is dropped without a sign to the caller.
  if (zone) ZoneDic.try_emplace(zone->Zone_UniqueKey, zone);
}

std::vector<std::shared_ptr<QmDBFieldObject>> QmDBField::MakePresetFieldObjects(const std::string& userid,
                                                                                 const QmDBZone* zone,
                                                                                 QmDBUser& dbUser,
                                                                                 int32_t starTreeItemId) {
  std::vector<std::shared_ptr<QmDBFieldObject>> made;
  const auto* rows = DBC_FieldPreset::GetAll(Field_ID);
  if (!zone || !rows || rows->empty()) return made;
  // Objects by create index within the zone, so a child finds its parent in the same zone.
  std::map<int32_t, std::shared_ptr<QmDBFieldObject>> byIndex;
  // This list keeps the table order and every object made, while byIndex sorts by create index and
  // keeps only the last object of a repeated index.
  std::vector<std::pair<std::shared_ptr<QmDBFieldObject>, int32_t>> filed;  // object, parent index
  const std::string comment = rt::Format("MakePresetFieldObject[FieldId={0}]", {Field_ID});
  for (const auto* row : *rows) {
    // The preset rows cover the whole field, so each call picks out those of its own zone.
    if (!row || row->FieldId() != Field_ID || row->ZoneId() != zone->Zone_ID) continue;
    auto object = std::make_shared<QmDBFieldObject>();
    object->Item_ID = row->ItemId() == kStarTreeItemId ? starTreeItemId : row->ItemId();
    object->Zone_UniqueKey = zone->Zone_UniqueKey;
    // The key is drawn in this first pass because the second pass copies it into the children.
    object->FieldObject_UniqueKey = Quenmar::Network::QmKeyGenerator::Instance()->NewKey(userid, comment);
    object->isFlip = row->IsFlip();
    object->baseTileCoord_X = row->TileCoordX();
    object->baseTileCoord_Y = row->TileCoordY();
    byIndex[row->CreateIndex()] = object;
    filed.emplace_back(object, row->ParentIndex());
  }
  // Parents are linked in a second pass because a child's row may come before its parent's. With a
  // child at index 1 naming parent 2, the object of index 2 does not exist yet when the child is
  // made. A parent index of 0 or less, or one not found in this zone, leaves Parent_UniqueKey at
  // 0.
  for (auto& [object, parentIndex] : filed) {
    if (parentIndex > 0)
      if (auto parent = byIndex.find(parentIndex); parent != byIndex.end())
        object->Parent_UniqueKey = parent->second->FieldObject_UniqueKey;
    if (AddFieldObject(object, dbUser)) made.push_back(object);
  }
  return made;
}

bool QmDBField::AddFieldObject(const std::shared_ptr<QmDBFieldObject>& object, QmDBUser&) {
  if (!object || FieldObjectDic.count(object->FieldObject_UniqueKey)) return false;
  const auto* item = DBC_ItemData::GetData(object->Item_ID, false);
  if (!item) return false;
  // An eatable item takes its count from the item row even if it also has a consumable farm; the
  // farm's life count is used only for items that are not eatable. Other items keep the count the
  // object came with.
  if (item->Eatable()) {
    object->RemainCount = item->EatableCnt();
  } else if (item->FarmType == Type_FarmType::CONSUMETYPE) {
    if (const auto* farm = DBC_FarmData::GetData(item->FarmId(), false)) object->RemainCount = farm->LifeCnt();
  }
  object->PlacementTime = QmTimeSystem::UtcNow();
  // The log shares the object rather than copying it, so changes made later in the same command
  // show in the log as well.
  if (ModifiedInfo) ModifiedInfo->UpdateFieldObjectDic[object->FieldObject_UniqueKey] = object;
  FieldObjectDic[object->FieldObject_UniqueKey] = object;
  return true;
}

bool QmDBField::MoveInFieldObject(const std::shared_ptr<QmDBFieldObject>& object) {
  // Insertion and the test for a taken key are one step. AddFieldObject would not do here, since
  // it resets the remaining count and the placement time.
  if (!object || !FieldObjectDic.try_emplace(object->FieldObject_UniqueKey, object).second) return false;
  if (ModifiedInfo) ModifiedInfo->UpdateFieldObjectDic[object->FieldObject_UniqueKey] = object;
  return true;
}

bool QmDBField::RemoveFieldObject(const QmDBFieldObject& object) {
  // The key is copied first because the argument may be the very object the map owns; erasing the
  // entry could destroy it, and the log still needs the key.
  const int64_t key = object.FieldObject_UniqueKey;
  if (!FieldObjectDic.erase(key)) return false;
  if (ModifiedInfo) {
    // A pending update for the object is dropped before the removal is noted, so an object placed
    // and removed within one command is reported as removed only.
    ModifiedInfo->UpdateFieldObjectDic.erase(key);
    ModifiedInfo->RemoveFieldObjectList.push_back(key);
  }
  return true;
}

std::vector<std::shared_ptr<QmDBFieldObject>> QmDBField::GetFieldObjectsByZone(int32_t zoneUniqueKey) const {
  std::vector<std::shared_ptr<QmDBFieldObject>> objects;
  // The result is a separate list, so a caller can remove objects from the field while walking it.
  // The objects themselves are shared, and edits to them do not log themselves.
  for (const auto& [key, object] : FieldObjectDic)
    if (object && object->Zone_UniqueKey == zoneUniqueKey) objects.push_back(object);
  return objects;
}

// ---- the field's change log ----

void QmDBField::SetModifiedInfo(std::shared_ptr<QmPacketFieldModifiedInfo> log) {
  ModifiedInfo = std::move(log);
  // Passing null just ends logging, as ClearModifiedInfo does.
  if (!ModifiedInfo) return;
  // The key and id are copied once, at this moment, so the field must already have its unique key
  // when the log is set.
  ModifiedInfo->Field_UniqueKey = Field_UniqueKey;
  ModifiedInfo->Field_ID = Field_ID;
}

// ---- home ----

int32_t QmDBHome::GetFieldItemCount(int32_t itemId) const {
  const auto* row = Quenmar::GameData::DBC_ItemData::GetData(itemId, false);
  if (!row) return 0;
  // Skins hang on a zone's wall and floor and are not entries of FieldObjectDic, so they are
  // counted through the zones.
  const bool skin = row->PlaceType == Quenmar::GameData::Type_ItemPlaceType::SKINTYPE;
  int32_t count = 0;
  for (const auto& [key, field] : FieldDic) {
    if (!field) continue;
    if (skin) {
      count += QmDBZoneSkins::GetZoneSkinItemCount(*field, itemId);
      continue;
    }
    for (const auto& [objectKey, object] : field->FieldObjectDic)
      if (object && object->Item_ID == itemId) ++count;
  }
  return count;
}

void QmDBHome::InitByServer(const std::string& userid, QmDBUser& dbUser, int32_t starTreeID) {
  // Both counters restart together with the emptied maps, so the first field and the first zone
  // get key 1. Resetting them while old entries remained would hand out keys already in use.
  LastUniqueKey_Field = 0;
  LastUniqueKey_Zone = 0;
  FieldDic.clear();
  RoomDic.clear();
  const QmNetGameData* data = QmNetGameData::Get();
  // Without game data the home stays empty and the current field values are not touched.
  if (!data) return;
  for (const auto* row : data->DefaultFields()) {
    if (!row) continue;
    auto field = CreateField(userid, dbUser, row->FieldId(), starTreeID);
    if (!field) continue;
    // Overwritten on each pass, which is what leaves the last field created as the current one.
    CurrentFieldID = field->Field_ID;
    CurrentFieldUniqueKey = field->Field_UniqueKey;
    FieldDic[field->Field_UniqueKey] = field;
  }
}

std::shared_ptr<QmDBField> QmDBHome::CreateField(const std::string& userid, QmDBUser& dbUser, int32_t fieldId,
                                                 int32_t starTreeID) {
  auto field = QmDBField::Create(userid, fieldId);
  if (!field) return nullptr;
  // The key is raised before use, so 0 is never given to a field.
  field->Field_UniqueKey = ++LastUniqueKey_Field;
  auto info = std::make_shared<QmDBRoomInfo>();
  info->Set(field.get());
  // The room info must be filed before the zones are made: CreateZone finds it through RoomDic to
  // record each opened group. Set ran while the field had no zones, so the open groups come from
  // those calls.
  RoomDic[field->Field_UniqueKey] = info;
  const QmNetGameData* data = QmNetGameData::Get();
  if (const auto* zones = data ? data->GetDefaultZoneList(fieldId) : nullptr) {
    for (const auto* row : *zones) {
      // Of several default zones in one group only the first is opened, and presets are made just
      // for zones opened here.
      if (!row || field->HasZoneByGroupID(row->ZoneGroupId())) continue;
      if (auto zone = CreateZone(userid, dbUser, field.get(), row->ZoneId()))
        field->MakePresetFieldObjects(userid, zone.get(), dbUser, starTreeID);
    }
  }
  return field;
}

std::shared_ptr<QmDBField> QmDBHome::CreateRoomField(const std::string& userid, QmDBUser& dbUser, int32_t fieldId) {
  // With 0 as the star tree id, a preset row for item 3099 yields an object of item 0, which
  // AddFieldObject refuses when the item table has no such row.
  auto field = CreateField(userid, dbUser, fieldId, 0);
  if (!field) return nullptr;
  if (!dbUser.Room) dbUser.Room = std::make_shared<QmDBRoom>();
  // The field goes to the user's room table and not into FieldDic, so the lookups of this class
  // that walk FieldDic do not find it through this call, while its room info is already in
  // RoomDic.
  dbUser.Room->AddRoom(field);
  return field;
}

std::shared_ptr<QmDBZone> QmDBHome::CreateZone(const std::string&, QmDBUser&, QmDBField* field, int32_t zoneId) {
  if (!field) return nullptr;
  const auto* row = DBC_ZoneList::GetData(zoneId, false);
  // The group is tested before a key is drawn, so a refused zone does not use up a number.
  if (!row || field->HasZoneByGroupID(row->ZoneGroupId())) return nullptr;
  auto zone = std::make_shared<QmDBZone>();
  zone->Zone_ID = row->ZoneId();
  zone->Zone_GroupID = row->ZoneGroupId();
  zone->regData = QmTimeSystem::UtcNow();
  // The counter belongs to the home and not to the field, so zones made here have different keys
  // across fields and GetFieldByZoneUniqueKey can tell them apart.
  zone->Zone_UniqueKey = ++LastUniqueKey_Zone;
  zone->Field_UniqueKey = field->Field_UniqueKey;
  field->AddZone(zone);
  // The room info holds its own copy of the open groups, and HasSameZoneGroup reads that copy.
  // Leaving this out would open the zone in the field while the room still reported it closed.
  if (auto info = GetRoomInfo(field->Field_UniqueKey)) info->OpenZoneGroupIds[zone->Zone_UniqueKey] = zone->Zone_GroupID;
  return zone;
}

std::shared_ptr<QmDBField> QmDBHome::GetFieldByFieldID(int32_t fieldId) const {
  for (const auto& [key, field] : FieldDic)
    if (field && field->Field_ID == fieldId) return field;
  return nullptr;
}

std::shared_ptr<QmDBRoomInfo> QmDBHome::GetRoomInfo(int32_t fieldUniqueKey) const {
  auto found = RoomDic.find(fieldUniqueKey);
  return found == RoomDic.end() ? nullptr : found->second;
}

bool QmDBHome::HasSameZoneGroup(int32_t zoneGroupId) const {
  // The first room info of the main field decides the answer, true or false; later ones are not
  // consulted.
  for (const auto& [key, info] : RoomDic)
    if (info && info->Field_ID == kMainFieldId) return info->IsOpenZoneGroupID(zoneGroupId);
  return false;
}

// ---- Lookups ----

std::shared_ptr<QmDBField> QmDBHome::GetFieldByZoneUniqueKey(int32_t zoneUniqueKey) const {
  for (const auto& [key, field] : FieldDic)
    if (field && field->ZoneDic.contains(zoneUniqueKey)) return field;
  return nullptr;
}

bool QmDBHome::GetFieldByFieldObjectUniqueKey(int64_t objectKey, std::shared_ptr<QmDBField>& field,
                                              std::shared_ptr<QmDBFieldObject>& object) const {
  for (const auto& [key, candidate] : FieldDic) {
    if (!candidate) continue;
    auto found = candidate->FieldObjectDic.find(objectKey);
    if (found == candidate->FieldObjectDic.end()) continue;
    field = candidate;
    object = found->second;
    return true;
  }
  // Both outputs are cleared on a miss, so a caller that reuses its variables does not keep an
  // earlier result.
  field = nullptr;
  object = nullptr;
  return false;
}

std::shared_ptr<QmDBFieldObject> QmDBHome::GetFieldObjectByUniqueKey(int64_t objectKey) const {
  std::shared_ptr<QmDBField> field;
  std::shared_ptr<QmDBFieldObject> object;
  // The returned flag can be ignored because a miss leaves the object null.
  GetFieldByFieldObjectUniqueKey(objectKey, field, object);
  return object;
}

std::shared_ptr<QmDBRoomInfo> QmDBHome::GetRoomInfoByFieldID(int32_t fieldId) const {
  for (const auto& [key, info] : RoomDic)
    if (info && info->Field_ID == fieldId) return info;
  return nullptr;
}

std::shared_ptr<QmDBZone> QmDBHome::GetZoneByID(int32_t zoneId) const {
  // The one-per-group rule holds within a field, so two fields may each have a zone of this id;
  // the field with the lowest key wins.
  for (const auto& [key, field] : FieldDic) {
    if (!field) continue;
    for (const auto& [zoneKey, zone] : field->ZoneDic)
      if (zone && zone->Zone_ID == zoneId) return zone;
  }
  return nullptr;
}

std::vector<std::shared_ptr<QmDBFieldObject>> QmDBField::GetFieldObjectsByItemId(int32_t itemId) const {
  std::vector<std::shared_ptr<QmDBFieldObject>> objects;
  for (const auto& [key, object] : FieldObjectDic)
    if (object && object->Item_ID == itemId) objects.push_back(object);
  return objects;
}

std::vector<std::shared_ptr<QmDBFieldObject>> QmDBField::GetFieldObjectsByItemGroupId(int32_t itemGroupId) const {
  std::vector<std::shared_ptr<QmDBFieldObject>> objects;
  for (const auto& [key, object] : FieldObjectDic) {
    // Objects whose item has no row belong to no group and are left out, whatever group is asked
    // for.
    const auto* row = object ? DBC_ItemData::GetData(object->Item_ID, false) : nullptr;
    if (row && row->ItemGroupId() == itemGroupId) objects.push_back(object);
  }
  return objects;
}

void QmDBField::MoveFieldObject(const std::map<int64_t, int64_t>& clientKeys,
                                const std::vector<std::shared_ptr<QmPacketFieldObjectMove>>& moves) {
  for (const auto& move : moves) {
    if (!move) continue;
    auto found = FieldObjectDic.find(move->FieldObject_UniqueKey);
    // A move for an object this field does not hold is skipped, and the remaining moves still run.
    if (found == FieldObjectDic.end() || !found->second) continue;
    QmDBFieldObject& object = *found->second;
    // The comparison has to come before the new place is written. Only flip and tile count: an
    // object moved to another zone at the same tile keeps its placement time.
    if (move->isFlip != object.isFlip || move->baseTileCoord_X != object.baseTileCoord_X ||
        move->baseTileCoord_Y != object.baseTileCoord_Y)
      object.PlacementTime = QmTimeSystem::UtcNow();
    // Only the place comes from the client: the object stays the item it is.
    object.isFlip = move->isFlip;
    object.baseTileCoord_X = move->baseTileCoord_X;
    object.baseTileCoord_Y = move->baseTileCoord_Y;
    object.Zone_UniqueKey = move->Zone_UniqueKey;
    // The old parent is always dropped first. With the pairs {5: 9001}, a parent client key of 5
    // gives 9001, while 0 or an unlisted key such as 7 leaves the object without a parent.
    object.Parent_UniqueKey = 0;
    if (move->Parent_ClientKey >= 1)
      if (auto parent = clientKeys.find(move->Parent_ClientKey); parent != clientKeys.end())
        object.Parent_UniqueKey = parent->second;
    // Logged for each object handled, even when the client sent the place it already had.
    if (ModifiedInfo) ModifiedInfo->UpdateFieldObjectDic[object.FieldObject_UniqueKey] = found->second;
  }
}
