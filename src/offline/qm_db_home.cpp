// Descriptions of the local home, farm and invitation records (the saved forms name these
// fields), and the farm's remaining time.

#include "offline/qm_db_home.h"

#include <algorithm>

#include "gamedata/items/item_data.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/world_enums.h"
#include "gamedata/world/zone_list.h"
#include "network/json/json_date_time.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_profile.h"
#include "runtime/base/members.h"

namespace {
constexpr int32_t kFarmProducing = 1;
constexpr int32_t kFarmComplete = 2;

// Returns true only for the step from producing to complete, so a farm already complete reports no
// further change.
bool CompleteWhenDue(QmDBFarm& farm) {
  if (farm.FarmState != kFarmProducing || farm.RemainSeconds() > 0) return false;
  farm.FarmState = kFarmComplete;
  return true;
}

// Clears one flag and keeps the rest; as an example, kinds 6 (binary 110) without flag 2 (010)
// leaves 4 (100).
eQmDBUpdate Without(eQmDBUpdate kinds, eQmDBUpdate flag) {
  return static_cast<eQmDBUpdate>(static_cast<int32_t>(kinds) & ~static_cast<int32_t>(flag));
}
}  // namespace

// The result tells only whether the farm changed state. Deco points and tile counts go into the
// user's profile and do not make it true.
bool QmDBFieldObject::UpdateUserInfo(eQmDBUpdate updateKind, QmDBUser& dbUser) {
  using namespace Quenmar::GameData;
  bool changed = false;
  if (QmHasUpdate(updateKind, eQmDBUpdate::FarmingTime) && FarmInfo) changed = CompleteWhenDue(*FarmInfo);
  if (QmHasUpdate(updateKind, eQmDBUpdate::DecoPoint) && dbUser.Profile) {
    const DBC_ItemData* item = DBC_ItemData::GetData(Item_ID, false);
    // Furniture counts, and so do produce items unless their farm type is the collecting one; an
    // item without a table row adds nothing.
    const bool counts = item && (item->PlaceType == Type_ItemPlaceType::FUNITURETYPE ||
                                 (item->PlaceType == Type_ItemPlaceType::PRODUCETYPE &&
                                  item->FarmType != Type_FarmType::COLLECTTYPE));
    if (counts) {
      dbUser.Profile->AddCalculateDecoPoint(item->DecoPoint());
      dbUser.Profile->AddCalculateUseTileCount(item->DecoPanaltyTileCnt());
    }
  }
  return changed;
}

bool QmDBField::UpdateUserInfo(eQmDBUpdate updateKind, QmDBUser& dbUser) {
  bool changed = false;
  // Runs before the farm loop below, so that loop walks CollectFarmDic as this call leaves it.
  // Here and below the call stands to the left of ||, because an earlier change would otherwise
  // skip it.
  if (QmHasUpdate(updateKind, eQmDBUpdate::CollectFarmList) && dbUser.Profile)
    changed = UpdateCollectFarms(dbUser.Profile->UserID, dbUser) || changed;
  for (auto& [key, object] : FieldObjectDic)
    if (object) changed = object->UpdateUserInfo(updateKind, dbUser) || changed;
  if (QmHasUpdate(updateKind, eQmDBUpdate::FarmingTime))
    for (auto& [key, farm] : CollectFarmDic)
      if (farm) changed = CompleteWhenDue(*farm) || changed;
  // Zones supply the total of placeable tiles, while the objects above supply the tiles in use.
  if (QmHasUpdate(updateKind, eQmDBUpdate::DecoPoint) && dbUser.Profile)
    for (auto& [key, zone] : ZoneDic)
      if (zone)
        if (const auto* row = Quenmar::GameData::DBC_ZoneList::GetData(zone->Zone_ID, false))
          dbUser.Profile->AddCalculateTotalTileCount(row->PlaceableTileCount());
  return changed;
}

// Passes the update on to the fields, but splits the deco sum by field type. Fields of type Field
// are counted object by object, while rooms add the single figure kept in their room info.
bool QmDBHome::UpdateUserInfo(eQmDBUpdate updateKind, QmDBUser& dbUser) {
  constexpr int32_t kField = static_cast<int32_t>(Quenmar::GameData::Type_FieldType::Field);
  constexpr int32_t kRoom = static_cast<int32_t>(Quenmar::GameData::Type_FieldType::Room);
  const bool deco = QmHasUpdate(updateKind, eQmDBUpdate::DecoPoint);
  bool changed = false;
  for (auto& [key, field] : FieldDic) {
    if (!field) continue;
    // Only the deco flag is withheld from the other fields, so their farms still complete. Without
    // a deco update the type is not looked up at all.
    const bool counted = !deco || GetFieldType(key) == kField;
    changed = field->UpdateUserInfo(counted ? updateKind : Without(updateKind, eQmDBUpdate::DecoPoint), dbUser) ||
              changed;
  }
  // Walks RoomDic rather than FieldDic, so a room adds its m_LimitedDeco even when FieldDic has no
  // field under that key.
  if (deco && dbUser.Profile)
    for (const auto& [key, info] : RoomDic)
      if (info && GetFieldType(key) == kRoom) dbUser.Profile->AddCalculateDecoPoint(info->m_LimitedDeco);
  return changed;
}

// Looks up the type through the room info, whose Field_ID leads to the table row. A missing info
// or row gives Room, which keeps that field's objects out of the deco sum in UpdateUserInfo.
int32_t QmDBHome::GetFieldType(int32_t fieldUniqueKey) const {
  constexpr int32_t kRoom = static_cast<int32_t>(Quenmar::GameData::Type_FieldType::Room);
  auto info = RoomDic.find(fieldUniqueKey);
  if (info == RoomDic.end() || !info->second) return kRoom;
  const auto* row = Quenmar::GameData::DBC_FieldList::GetData(info->second->Field_ID, false);
  return row ? static_cast<int32_t>(row->FieldType) : kRoom;
}

// Compares groups, not zone ids: if zones 11 and 12 share group 5, having 11 in some field makes
// 12 open as well. An id without a table row is never open.
bool QmDBHome::IsCheckZoneOpen(int32_t zoneId) const {
  const auto* row = Quenmar::GameData::DBC_ZoneList::GetData(zoneId, false);
  if (!row) return false;
  for (const auto& [key, field] : FieldDic) {
    if (!field) continue;
    for (const auto& [zoneKey, zone] : field->ZoneDic)
      if (zone && zone->Zone_GroupID == row->ZoneGroupId()) return true;
  }
  return false;
}

bool QmDBHome::IsCheckPlacementObject(int32_t itemGroupId, int32_t grade) const {
  // Per field-table id the objects of the group; a later field of the same table id replaces
  // the earlier one's.
  std::map<int32_t, std::vector<const Quenmar::GameData::DBC_ItemData*>> byField;
  for (const auto& [key, field] : FieldDic) {
    if (!field) continue;
    std::vector<const Quenmar::GameData::DBC_ItemData*> rows;
    for (const auto& [objectKey, object] : field->FieldObjectDic) {
      if (!object) continue;
      const auto* item = Quenmar::GameData::DBC_ItemData::GetData(object->Item_ID, false);
      if (item && item->ItemGroupId() == itemGroupId) rows.push_back(item);
    }
    // Stored even when rows is empty. If two fields share table id 7 and only the earlier one
    // holds a matching object, the later one's empty list replaces it and the object no longer
    // counts.
    byField[field->Field_ID] = std::move(rows);
  }
  // Grades are compared only after all fields are gathered, since an early return in the loop
  // above could accept an object whose list is replaced later.
  for (const auto& [fieldId, rows] : byField)
    for (const auto* item : rows)
      if (item->Grade() >= grade) return true;
  return false;
}

// Never negative: 90 seconds before CompleteTime gives 90, and any time after it gives 0, the
// value CompleteWhenDue takes as due.
float QmDBFarm::RemainSeconds() const {
  return static_cast<float>(std::max(0.0, (CompleteTime - QmTimeSystem::UtcNow()).TotalSeconds()));
}

// Each record lists its own fields and names the record it builds on, so QmDBCollectFarm adds two
// fields to those given here for QmDBFarm. The remaining time is not among them, as RemainSeconds
// derives it from CompleteTime and the clock.
RT_RECORD(QmDBFarm, QmDBVersion, RT_FIELD(Farm_ID), RT_FIELD(StartTime), RT_FIELD(CompleteTime),
          RT_FIELD(FarmState), RT_FIELD(RewardUserExp), RT_FIELD(AmpouleItem_ID), RT_FIELD(RareItemDic))
RT_RECORD(QmDBCollectFarm, QmDBFarm, RT_FIELD(CollectFarm_UniqueKey), RT_FIELD(Item_ID))
RT_RECORD(QmDBEater, QmDBVersion, RT_FIELD(UserID), RT_FIELD(ProfileUrl))
RT_RECORD(QmDBFieldObject, QmDBVersion, RT_FIELD(FieldObject_UniqueKey), RT_FIELD(Item_ID),
          RT_FIELD(Zone_UniqueKey), RT_FIELD(Parent_UniqueKey), RT_FIELD(isFlip), RT_FIELD(baseTileCoord_X),
          RT_FIELD(baseTileCoord_Y), RT_FIELD(UpgradeTime), RT_FIELD(FieldObjectState), RT_FIELD(PlacementTime),
          RT_FIELD(RemainCount), RT_FIELD(IsHavePassword), RT_FIELD(FoodPasswordColor), RT_FIELD(FoodPassword),
          RT_FIELD(EaterList), RT_FIELD(FarmInfo))
RT_RECORD(QmDBSkinItem, QmDBVersion, RT_FIELD(Zone_UniqueKey), RT_FIELD(Item_ID), RT_FIELD(placeSkinType))
RT_RECORD(QmDBZone, QmDBVersion, RT_FIELD(Field_UniqueKey), RT_FIELD(Zone_UniqueKey), RT_FIELD(Zone_ID),
          RT_FIELD(Zone_GroupID), RT_FIELD(Skin_Wall), RT_FIELD(Skin_Floor), RT_FIELD(regData))
RT_RECORD(QmDBRoomInfo, QmDBVersion, RT_FIELD(Field_UniqueKey), RT_FIELD(Field_ID), RT_FIELD(RoomName),
          RT_FIELD(m_LimitedDeco), RT_FIELD(m_TotalDeco), RT_FIELD(m_Level), RT_FIELD(m_UseTileCount),
          RT_FIELD(OpenZoneGroupIds))
RT_RECORD(QmDBField, QmDBVersion, RT_FIELD(FieldName), RT_FIELD(Field_UniqueKey), RT_FIELD(Field_ID),
          RT_FIELD(FieldObjectDic), RT_FIELD(ZoneDic), RT_FIELD(CollectFarmDic))
RT_RECORD(QmDBHome, QmDBVersion, RT_FIELD(CurrentFieldID), RT_FIELD(CurrentFieldUniqueKey), RT_FIELD(FieldDic),
          RT_FIELD(RoomDic), RT_FIELD(LastUniqueKey_Field), RT_FIELD(LastUniqueKey_Zone))
RT_RECORD(QmDBInviteNPCFood, QmDBVersion, RT_FIELD(ReleaseCoolTime))
