// The home contexts filled from the offline mode's local records (a development start without
// login): the same members as the server fills, copied from the local record types.

#include <memory>
#include <type_traits>
#include <vector>

#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/home/cd_invite_npc.h"
#include "context/home/cd_room_info.h"
#include "context/field/qm_field_world.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "offline/qm_local_item_messages.h"
#include "offline/qm_db_farm.h"
#include "offline/qm_db_home.h"
#include "offline/qm_local_home_messages.h"

using Quenmar::GameData::DBC_FarmData;
using Quenmar::GameData::DBC_ItemData;

// Fills a farm in place, so it also serves a farm that was filled before: the flags are reset and
// the rare items replaced rather than merged. The farm ID is set first because the table row is
// looked up from it further down.
void CDFarm::SetByDB(const QmDBFarm& d) {
  IsPause = false;
  IsPayFree = false;
  IsAmpouleReady = false;
  SetFarm_ID(d.Farm_ID);
  StartTime = d.StartTime;
  CompleteTime = d.CompleteTime;
  FarmState = static_cast<eQmFarmState>(d.FarmState);
  SetRewardUserExp(d.RewardUserExp);
  SetAmpouleItem_ID(d.AmpouleItem_ID);
  RareItemDic.Clear();
  for (const auto& [itemId, count] : d.RareItemDic) RareItemDic.Set(itemId, count);
  FillBaseItems(0);
  SetCurrentStatus(eStatus::Ready);
  // A farm with no ID or no table row gets no growth times and no timer here; only the copied
  // state and times apply.
  const DBC_FarmData* row = FarmData();
  if (Farm_ID() > 0 && row) {
    SetGrowthTotalSeconds(static_cast<float>(row->GrowthTime()));
    SetGrowthDivideSeconds(static_cast<float>(row->GrowthDivideTime()));
    // The remaining time starts at the full growth time, and a timer is started only when
    // FieldTimersRun() allows it. With a GrowthTime of 600, RemainSeconds is first 600, then
    // InitTimer receives the record's own completion time and remaining seconds.
    SetRemainSeconds(GrowthTotalSeconds());
    if (FieldTimersRun()) InitTimer(QmNetwork::PacketRecvServerTime, CompleteTime, d.RemainSeconds());
  }
  // These run last so that they work on the new state, rewards and timer, not on those of an
  // earlier fill.
  UpdateInfo();
  UpdatePassValue(true);
  UpdateStatus();
}

// Used for new objects and to refresh held ones. It assigns no FieldObject_ClientKey, the key
// under which the field stores the object, so a refresh does not disturb the object's place in
// FieldObjectDic.
void CDFieldObject::SetByDB(const QmDBFieldObject& d, int32_t option) {
  FieldObject_UniqueKey = d.FieldObject_UniqueKey;
  Item_ID = d.Item_ID;
  Zone_UniqueKey = d.Zone_UniqueKey;
  Parent_UniqueKey = d.Parent_UniqueKey;
  isFlip = d.isFlip;
  baseTileCoord_X = d.baseTileCoord_X;
  baseTileCoord_Y = d.baseTileCoord_Y;
  UpgradeTime = d.UpgradeTime;
  SetFieldObjectState(d.FieldObjectState);
  const DBC_ItemData* row = ItemData();
  // With IgnoreFoodRemainCount set, an eatable item keeps the count the client already holds. If
  // the object holds 3 and the record says 5, it stays 3; with option 0, or for an item that is
  // not food, it becomes 5. Item_ID must be assigned before this, since the row comes from it.
  if (!((option & IgnoreFoodRemainCount) && row && row->Eatable())) RemainCount = d.RemainCount;
  IsHavePassword = d.IsHavePassword;
  FoodPasswordColor = d.FoodPasswordColor;
  // The own home's digits; a new list, never one shared with the record.
  FoodPassword = d.FoodPassword.empty() ? NoFoodPassword() : std::make_shared<const std::vector<int32_t>>(d.FoodPassword);
  // A record without farm info clears a farm left from an earlier fill, so a refreshed object
  // shows no stale crop.
  if (d.FarmInfo) {
    if (auto farm = CurrentFarm()) farm->SetByDB(*d.FarmInfo);
  } else if (m_CurrentFarm) {
    m_CurrentFarm->Clear();
  }
  // The eater list is rebuilt from the record each time, so players no longer listed drop out;
  // null entries are skipped.
  EatingUserSlotList.clear();
  for (const auto& eater : d.EaterList) {
    if (!eater) continue;
    CDFoodEaterSlot slot;
    slot.PlayerID = eater->UserID;
    slot.ProfileUrl = eater->ProfileUrl;
    slot.IsNpc = IsNpcPlayerId(eater->UserID);
    EatingUserSlotList.push_back(std::move(slot));
  }
  SettingFieldObjectState();
  // The record's placement time is on the server clock; the client counts on its own.
  PlacementClientTime = QmTimeSystem::UtcNow().Ticks() - (QmNetwork::PacketRecvServerTime - d.PlacementTime).Ticks();
}

// A collect farm record supplies just the key, the item and the farm values; tile, zone and parent
// are not touched here.
void CDFieldObject::SetByDB(const QmDBCollectFarm& d) {
  FieldObject_UniqueKey = d.CollectFarm_UniqueKey;
  Item_ID = d.Item_ID;
  // The record is itself a farm record, so its base part goes through the same fill as an ordinary
  // object's farm info.
  if (auto farm = CurrentFarm()) farm->SetByDB(static_cast<const QmDBFarm&>(d));
  // A spawned spot has no tile yet: the placement layer gives it one.
  const DBC_ItemData* row = ItemData();
  if (row && row->FarmType == Quenmar::GameData::Type_FarmType::COLLECTTYPE)
    SetClientStatus(ClientStatus() | CollectFarm_Need_PosSetting);
}

void CDSkinItem::SetByDB(const QmDBSkinItem& d) {
  Zone_UniqueKey = d.Zone_UniqueKey;
  SetItem_ID(d.Item_ID);
  placeSkinType = d.placeSkinType;
}

// A zone that has a record is an opened one, hence the fixed state. The skins are filled in place,
// so both skin objects must already exist; a missing skin record leaves that skin as it was.
void CDZone::SetByDB(const QmDBZone& d) {
  Field_UniqueKey = d.Field_UniqueKey;
  Zone_UniqueKey = d.Zone_UniqueKey;
  Zone_ID = d.Zone_ID;
  if (d.Skin_Wall) Skin_Wall->SetByDB(*d.Skin_Wall);
  if (d.Skin_Floor) Skin_Floor->SetByDB(*d.Skin_Floor);
  ZoneState = eQmZoneState::Opened;
}

// Rebuilds the field from one record: placed objects first, then collect farms, then zones, and
// the parent step once everything is in.
void CDField::SetByDB(const QmDBField& d) {
  Field_ID = d.Field_ID;
  Field_UniqueKey = d.Field_UniqueKey;
  FieldObjectDic.Clear();
  // As the server fill: an object whose item the table lacks is not kept.
  for (const auto& [key, record] : d.FieldObjectDic) {
    if (!record || !DBC_ItemData::GetData(record->Item_ID, false)) continue;
    auto object = std::make_shared<CDFieldObject>();
    object->SetByDB(*record);
    FieldObjectDic.Set(object->FieldObject_ClientKey, object);
  }
  // Collect farms become ordinary field objects in the same dictionary, so later lookups and
  // removals by unique key treat both kinds alike.
  for (const auto& [key, record] : d.CollectFarmDic) {
    if (!record || !DBC_ItemData::GetData(record->Item_ID, false)) continue;
    auto object = std::make_shared<CDFieldObject>();
    object->SetByDB(*record);
    FieldObjectDic.Set(object->FieldObject_ClientKey, object);
  }
  std::vector<std::shared_ptr<QmDBZone>> zones;
  for (const auto& [key, record] : d.ZoneDic) zones.push_back(record);
  SetZoneList(zones);
  // Runs after all objects are stored, so the result does not depend on the order of the records.
  SettingParent();
}

// Replaces the whole zone set, so an empty list drops every opened zone. Callers that mean "no
// change" must not call it.
void CDField::SetZoneList(const std::vector<std::shared_ptr<QmDBZone>>& zones) {
  ZoneDic.Clear();
  for (const auto& record : zones) {
    if (!record) continue;
    auto zone = std::make_shared<CDZone>();
    zone->SetByDB(*record);
    ZoneDic.Set(zone->Zone_ID, zone);
  }
  // Comes after the opened zones are stored, because the closed ones are those the records did not
  // supply.
  SetClosedZoneList();
}

namespace {
// Refreshes the held object of the record's key, or adds one when its item has a row.
template <class Record>
void AddOrRefresh(CDField& field, int64_t uniqueKey, const Record& record, int32_t option) {
  // A held object is refreshed in place, so pointers to it elsewhere stay valid. It is not checked
  // against the item table again; only additions are.
  if (auto held = field.GetFieldObjectByFieldObjectUniqueKey(uniqueKey)) {
    // The branch is chosen at compile time because the two record types take different overloads:
    // the collect farm fill has no option, so the option is dropped for it.
    if constexpr (std::is_same_v<Record, QmDBFieldObject>) held->SetByDB(record, option);
    else held->SetByDB(record);
    return;
  }
  if (!DBC_ItemData::GetData(record.Item_ID, false)) return;
  auto object = std::make_shared<CDFieldObject>();
  if constexpr (std::is_same_v<Record, QmDBFieldObject>) object->SetByDB(record, option);
  else object->SetByDB(record);
  field.FieldObjectDic.Set(object->FieldObject_ClientKey, object);
}
}  // namespace

// Applies a change set on top of what the field holds; anything the set does not name stays.
void CDField::SetByModifiedInfo(const QmPacketFieldModifiedInfo& info, int32_t option) {
  for (const auto& [key, record] : info.UpdateFieldObjectDic)
    if (record) AddOrRefresh(*this, record->FieldObject_UniqueKey, *record, option);
  // Removals follow updates, so an object named in both lists ends up removed.
  for (int64_t key : info.RemoveFieldObjectList) RemoveFieldObjectByFieldObjectUniqueKey(key);
  for (const auto& [key, record] : info.UpdateCollectFarmDic)
    if (record) AddOrRefresh(*this, record->CollectFarm_UniqueKey, *record, option);
  for (int64_t key : info.RemoveCollectFarmList) RemoveFieldObjectByFieldObjectUniqueKey(key);
  for (const auto& record : info.UpdateZoneSkinItemList) {
    if (!record) continue;
    auto skin = std::make_shared<CDSkinItem>();
    skin->SetByDB(*record);
    AddSkinItem(skin);
  }
  for (const auto& record : info.RemoveZoneSkinItemList) {
    if (!record) continue;
    // A temporary skin is filled from the record only to obtain the place type that the removal
    // call needs.
    CDSkinItem skin;
    skin.SetByDB(*record);
    RemoveSkinItem(record->Zone_UniqueKey, skin.GetItemPlaceSkinType(), 0, record->Item_ID);
  }
  SettingParent();
}

// Opens the zone before adding its objects. The zone is used without a null check, so GetZone
// called with true has to return one. Option 0 means food counts come from the records.
void CDField::UpdateByOpenZone(int32_t zoneId, const std::vector<std::shared_ptr<QmDBFieldObject>>& unlocked) {
  GetZone(zoneId, true)->ZoneState = eQmZoneState::Opened;
  for (const auto& record : unlocked)
    if (record) AddOrRefresh(*this, record->FieldObject_UniqueKey, *record, 0);
  SettingParent();
}

// Copies the whole room record, including the name and open zone groups, which UpdateRoominfoDeco
// leaves alone.
void CDRoomInfo::SetByDB(const QmDBRoomInfo& d) {
  Field_UniqueKey = d.Field_UniqueKey;
  Field_ID = d.Field_ID;
  SetRoomName(d.RoomName);
  m_LimitedDeco = d.m_LimitedDeco;
  m_TotalDeco = d.m_TotalDeco;
  m_Level = d.m_Level;
  m_UseTileCount = d.m_UseTileCount;
  OpenZoneGroupIds.Clear();
  for (const auto& [zoneKey, groupId] : d.OpenZoneGroupIds) OpenZoneGroupIds.Set(zoneKey, groupId);
}

// Clears the home before looking at the record, so a null record leaves no fields or rooms.
void CDHome::SetByDB(const QmDBHome* data) {
  FieldDic.Clear();
  FieldHavCount.Clear();
  RoomDic.Clear();
  m_IsVisit = false;
  if (!data) return;
  for (const auto& [key, record] : data->FieldDic) {
    if (!record) continue;
    auto field = std::make_shared<CDField>();
    field->SetByDB(*record);
    FieldDic.Set(field->Field_UniqueKey, field);
  }
  for (const auto& [key, record] : data->RoomDic)
    if (record) AddRoomInfo(*record);
  // Needs FieldDic filled, since the current field is picked from the loaded ones.
  SettingCurrentField();
}

void CDHome::AddRoomInfo(const QmDBRoomInfo& record) {
  auto room = std::make_shared<CDRoomInfo>();
  room->SetByDB(record);
  AddRoomInfo(room);
}

// Does nothing unless the room is already in RoomDic, leaving the current field as it was. The
// visited field is not stored in FieldDic here, only made current.
void CDHome::SettingRoomField(const RES_ROOM_VISIT& res) {
  if (!res.m_dbField || !GetRoomInfoByUniqueKey(res.m_dbField->Field_UniqueKey)) return;
  auto field = std::make_shared<CDField>();
  field->SetByDB(*res.m_dbField);
  SetCurrentField(field);
}

// Accepts null because a reply may carry no room record. An unknown room is ignored, not added.
void CDHome::UpdateRoominfoDeco(const QmDBRoomInfo* record) {
  if (!record) return;
  auto room = GetRoomInfoByUniqueKey(record->Field_UniqueKey);
  if (!room) return;
  room->m_LimitedDeco = record->m_LimitedDeco;
  room->m_TotalDeco = record->m_TotalDeco;
  room->m_UseTileCount = record->m_UseTileCount;
  room->m_Level = record->m_Level;
}

namespace {
// The field a local change names: by its unique key when it carries one, else by its table id.
std::shared_ptr<CDField> FieldOf(const CDHome& home, const QmPacketFieldModifiedInfo& info, int32_t fieldId) {
  // With key 42 the field is looked up by 42 and fieldId is ignored, even if nothing is found;
  // with key 0 and fieldId 1 the table id decides. The result can be null, which callers test.
  return info.Field_UniqueKey > 0 ? home.GetFieldByUniqueKey(info.Field_UniqueKey) : home.GetFieldByFieldID(fieldId);
}
}  // namespace

// Keeps the client's food counts during an edit. The room record is applied even when the field is
// not found.
void CDHome::UpdateByFieldEdit(const RES_FIELD_EDIT& res) {
  if (auto field = FieldOf(*this, res.FieldModifiedInfo, res.FieldModifiedInfo.Field_ID)) {
    field->SetByModifiedInfo(res.FieldModifiedInfo, IgnoreFoodRemainCount);
    field->UpdateZoneData();
  }
  UpdateRoominfoDeco(res.Roominfo.get());
}

// A nonzero Result leaves the home unchanged.
void CDHome::UpdateByOpenZone(const RES_OPEN_ZONE& res) {
  if (res.Result != 0) return;
  if (auto field = GetFieldByFieldID(res.Field_ID)) field->UpdateByOpenZone(res.Zone_ID, res.UnLockedFieldObjects);
}

// Unlike an edit, farming changes pass option 0, so food counts in the records are taken over.
void CDHome::UpdateByFarmingHarvest(const RES_FARMING_HARVEST& res) {
  if (auto field = FieldOf(*this, res.FieldModifiedInfo, res.Field_ID)) field->SetByModifiedInfo(res.FieldModifiedInfo, 0);
}

void CDHome::UpdateByFarmingSelect(const RES_FARMING_SELECT& res) {
  if (auto field = FieldOf(*this, res.FieldModifiedInfo, res.Field_ID)) field->SetByModifiedInfo(res.FieldModifiedInfo, 0);
}

void CDHome::UpdateByFarmingComplete(const RES_FARMING_COMPLETE& res) {
  if (auto field = FieldOf(*this, res.FieldModifiedInfo, res.Field_ID)) field->SetByModifiedInfo(res.FieldModifiedInfo, 0);
}

void CDHome::UpdateUseAmpoule(const RES_USE_AMPOULE& res) {
  if (auto field = FieldOf(*this, res.FieldModifiedInfo, res.Field_ID)) field->SetByModifiedInfo(res.FieldModifiedInfo, 0);
}

void CDHome::UpdateByRoomUpgrade(const RES_ROOM_UPGRADE& res) { UpdateRoominfoDeco(res.Roominfo.get()); }

void CDHome::UpdateByRoomSwap(const RES_ROOM_SWAP& res) {
  // The home field first, then the room when it is the field being shown.
  if (auto field = GetFieldByFieldID(DovrelFieldID)) {
    // The zones must be replaced before the changes are applied: SetZoneList builds new zones,
    // which would discard skin changes made earlier. An empty list keeps the present zones.
    if (!res.dovrelDBZoneList.empty()) field->SetZoneList(res.dovrelDBZoneList);
    field->SetByModifiedInfo(res.dovrelFieldModifiedInfo, IgnoreFoodRemainCount);
    field->UpdateZoneData();
  }
  // A room that is not being shown has no field to change here; just its room record is updated
  // below.
  if (auto field = CurrentField(); field && field->Field_ID != DovrelFieldID &&
                                   field->Field_UniqueKey == res.roomFieldModifiedInfo.Field_UniqueKey) {
    if (!res.roomDBZoneList.empty()) field->SetZoneList(res.roomDBZoneList);
    field->SetByModifiedInfo(res.roomFieldModifiedInfo, IgnoreFoodRemainCount);
    field->UpdateZoneData();
  }
  UpdateRoominfoDeco(res.Roominfo.get());
}

// Without a food record the timer is started with 0.
void CDInviteNPC::SetByDB(const QmDBInviteNPCFood* food) { InitTimer(food ? food->ReleaseCoolTime : 0); }

#if QM_DEVELOPMENT_BUILD
void CDHome::UpdateByCheatZoneOpen(const RES_CHEAT_COMMAND& res) {
  // Each zone finds its own field, so one reply can open zones in several fields; a zone with no
  // field is skipped.
  for (const auto& [zoneId, objects] : res.zoneOpenDic)
    if (auto field = GetFieldByZoneID(zoneId)) field->UpdateByOpenZone(zoneId, objects);
}
#endif
