// The home contexts filled from the offline mode's local records (a development start without
// login): the same members as the server fills, copied from the local record types.

#include <memory>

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
#include "offline/qm_db_farm.h"
#include "offline/qm_db_home.h"

using Quenmar::GameData::DBC_FarmData;
using Quenmar::GameData::DBC_ItemData;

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
  const DBC_FarmData* row = FarmData();
  if (Farm_ID() > 0 && row) {
    SetGrowthTotalSeconds(static_cast<float>(row->GrowthTime()));
    SetGrowthDivideSeconds(static_cast<float>(row->GrowthDivideTime()));
    SetRemainSeconds(GrowthTotalSeconds());
    if (QmFieldWorldPort::TimersRun()) InitTimer(QmNetwork::PacketRecvServerTime, CompleteTime, d.RemainSeconds());
  }
  UpdateInfo();
  UpdatePassValue(true);
  UpdateStatus();
}

void CDFieldObject::SetByDB(const QmDBFieldObject& d) {
  FieldObject_UniqueKey = d.FieldObject_UniqueKey;
  Item_ID = d.Item_ID;
  Zone_UniqueKey = d.Zone_UniqueKey;
  Parent_UniqueKey = d.Parent_UniqueKey;
  isFlip = d.isFlip;
  baseTileCoord_X = d.baseTileCoord_X;
  baseTileCoord_Y = d.baseTileCoord_Y;
  UpgradeTime = d.UpgradeTime;
  FieldObjectState = d.FieldObjectState;
  RemainCount = d.RemainCount;
  IsHavePassword = d.IsHavePassword;
  FoodPasswordColor = d.FoodPasswordColor;
  // The own home's digits; a new list, never one shared with the record.
  FoodPassword = d.FoodPassword.empty() ? NoFoodPassword() : std::make_shared<const std::vector<int32_t>>(d.FoodPassword);
  if (d.FarmInfo) {
    if (auto farm = CurrentFarm()) farm->SetByDB(*d.FarmInfo);
  } else if (m_CurrentFarm) {
    m_CurrentFarm->Clear();
  }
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

void CDFieldObject::SetByDB(const QmDBCollectFarm& d) {
  FieldObject_UniqueKey = d.CollectFarm_UniqueKey;
  Item_ID = d.Item_ID;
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

void CDZone::SetByDB(const QmDBZone& d) {
  Field_UniqueKey = d.Field_UniqueKey;
  Zone_UniqueKey = d.Zone_UniqueKey;
  Zone_ID = d.Zone_ID;
  if (d.Skin_Wall) Skin_Wall->SetByDB(*d.Skin_Wall);
  if (d.Skin_Floor) Skin_Floor->SetByDB(*d.Skin_Floor);
  ZoneState = eQmZoneState::Opened;
}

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
  for (const auto& [key, record] : d.CollectFarmDic) {
    if (!record || !DBC_ItemData::GetData(record->Item_ID, false)) continue;
    auto object = std::make_shared<CDFieldObject>();
    object->SetByDB(*record);
    FieldObjectDic.Set(object->FieldObject_ClientKey, object);
  }
  ZoneDic.Clear();
  for (const auto& [key, record] : d.ZoneDic) {
    if (!record) continue;
    auto zone = std::make_shared<CDZone>();
    zone->SetByDB(*record);
    ZoneDic.Set(zone->Zone_ID, zone);
  }
  SetClosedZoneList();
  SettingParent();
}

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
  SettingCurrentField();
}

void CDHome::AddRoomInfo(const QmDBRoomInfo& record) {
  auto room = std::make_shared<CDRoomInfo>();
  room->SetByDB(record);
  AddRoomInfo(room);
}

void CDInviteNPC::SetByDB(const QmDBInviteNPCFood* food) { InitTimer(food ? food->ReleaseCoolTime : 0); }
