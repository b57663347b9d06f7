/*
 * Answers room requests from the local user store and links the local handlers to the network
 * object. Register ties request types to handlers and lets the farm, life and progress groups add
 * theirs. A room handler fetches the acting user, checks the request, changes that user's fields,
 * profile or inventory, and fills a response from the result. On success the user is saved before
 * the response is returned. A refusal returns earlier without saving, so checks and payments come
 * before that last step.
 */
#include "offline/qm_net_packet_process.h"

#include <algorithm>
#include <memory>

#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/zone_list.h"
#include "network/qm_network.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_room.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_handler_frame.h"
#include "offline/qm_local_home_messages.h"
#include "offline/qm_local_item_messages.h"
#include "offline/qm_local_requests.h"
#include "offline/qm_local_names.h"
#include "offline/qm_net_function_local.h"

using namespace Quenmar::GameData;

// Without a network object the id is empty, and the lookups below then run with that empty id.
std::string QmLocalActingUserId() {
  QmNetwork* network = QmNetwork::Get();
  return network ? network->UserID() : std::string();
}

// Gives none unless the user is stored and has a home, a profile and an inventory, so callers can
// use these three without testing them again.
std::shared_ptr<QmDBUser> QmLocalActingUser() {
  std::shared_ptr<QmDBUser> user;
  if (!QmNetFunction::GetUserInfo(QmLocalActingUserId(), user, true) || !user || !user->Home || !user->Profile ||
      !user->Inventory)
    return nullptr;
  return user;
}

namespace {
// The field id by which RoomSwap finds the home side of the exchange.
constexpr int32_t kMainFieldId = 1;

std::string ActingUserId() { return QmLocalActingUserId(); }

// The acting user's refreshed copy, or none.
std::shared_ptr<QmDBUser> ActingUser() {
  std::shared_ptr<QmDBUser> user;
  // Unlike QmLocalActingUser, this does not require an inventory, so a handler that needs one has
  // to test for it, as RoomUpgrade does. Room is not tested here either.
  if (!QmNetFunction::GetUserInfo(ActingUserId(), user, true) || !user || !user->Home || !user->Profile) return nullptr;
  return user;
}

// Bounds-checked read from a table column. On a negative index or one past the end it returns
// false and leaves value as it was, so a caller's default of 0 survives a short column.
template <class T>
bool At(const std::vector<T>& values, int32_t index, T& value) {
  if (index < 0 || static_cast<size_t>(index) >= values.size()) return false;
  value = values[static_cast<size_t>(index)];
  return true;
}

// Opens the zones of the field's kind that the field lacks, with their preset objects.
void OpenMissingZones(const std::string& userId, QmDBUser& user, QmDBField& field) {
  // With no game data, or no zone list for this field id, the field is left as it is.
  const QmNetGameData* data = QmNetGameData::Get();
  const auto* zones = data ? data->GetZoneList(field.Field_ID) : nullptr;
  if (!zones) return;
  for (const auto& [zoneId, row] : *zones) {
    // Ownership is judged by zone group, not zone id: once a group has a zone in the field,
    // further rows of that group are skipped. This makes a repeated call on a complete field
    // harmless.
    if (!row || field.HasZoneByGroupID(row->ZoneGroupId())) continue;
    if (auto zone = user.Home->CreateZone(userId, user, &field, row->ZoneId()))
      field.MakePresetFieldObjects(userId, zone.get(), user, user.Profile->StarTreeID);
  }
}

// The common last step of successful room handlers. Call it only when all changes to the user are
// finished, because later ones would not be stored.
QmCmdResult Saved(QmDBUser& user, Res_Base& response) {
  QmNetFunction::SaveUserInfo(user, true);
  return QmCmdResult(response);
}

}  // namespace

// True only when all registrations succeed. The call stands left of "&& all" on purpose: with the
// operands swapped, one failure would short-circuit the rest and leave their requests without a
// handler.
bool QmNetPacketProcess::Register(QmNetwork& network) {
  bool all = network.Register<REQ_ROOM_ADD>(&RoomAdd);
  all = network.Register<REQ_ROOM_VISIT>(&RoomVisit) && all;
  all = network.Register<REQ_ROOM_SWAP>(&RoomSwap) && all;
  all = network.Register<REQ_ROOM_UPGRADE>(&RoomUpgrade) && all;
  all = network.Register<REQ_ROOM_SETNAME>(&RoomSetName) && all;
  all = network.Register<REQ_ROOM_DATASAVE>(&RoomDataSave) && all;
  all = QmRegisterFarmHandlers(network) && all;
  all = QmRegisterLifeHandlers(network) && all;
  all = QmRegisterProgressHandlers(network) && all;
#if QM_DEVELOPMENT_BUILD
  all = network.Register<REQ_CHEAT_COMMAND>(&CheatCommand) && all;
#endif
  return all;
}

QmCmdResult QmNetPacketProcess::RoomAdd(const REQ_ROOM_ADD& packet) {
  auto user = ActingUser();
  if (!user) return QmCmdResult(Ref_CmdResult::DB_USER_FIND_FAILED);
  const auto* row = DBC_FieldList::GetData(packet.m_fieldID, false);
  if (!row) return QmCmdResult(Ref_CmdResult::DB_ERROR);
  // Counts the rooms of this kind already owned, passing over empty entries. The count serves both
  // as the limit check and as the price index: with 2 owned, index 2 is read, which is the third
  // price.
  const auto owned = static_cast<int32_t>(std::count_if(user->Home->RoomDic.begin(), user->Home->RoomDic.end(),
                                                        [&](const auto& entry) {
                                                          return entry.second && entry.second->Field_ID == packet.m_fieldID;
                                                        }));
  if (owned >= row->LimitCnt()) return QmCmdResult(Ref_CmdResult::DB_ERROR);
  const QmNetGameData* data = QmNetGameData::Get();
  // A room kind can be bought only when the home already has a zone of each zone group the kind
  // uses. A kind without a zone list passes this check.
  if (const auto* zones = data ? data->GetZoneList(packet.m_fieldID) : nullptr)
    for (const auto& [zoneId, zone] : *zones)
      if (zone && !user->Home->HasSameZoneGroup(zone->ZoneGroupId())) return QmCmdResult(Ref_CmdResult::DB_ERROR);
  Ref_PriceType priceType{};
  int32_t priceValue = 0;
  // The k-th room of a kind costs the k-th price; a kind without that price cannot be bought.
  if (!At(row->BuyPriceTypeListArray, owned, priceType) || !At(row->BuyPriceValueListArray, owned, priceValue) ||
      !user->Profile->IsCanPayment(priceType, priceValue))
    return QmCmdResult(Ref_CmdResult::DB_ERROR);
  const std::string userId = ActingUserId();
  auto field = user->Home->CreateRoomField(userId, *user, packet.m_fieldID);
  if (!field) return QmCmdResult(Ref_CmdResult::INVALID_PARAM);
  OpenMissingZones(userId, *user, *field);
  // The price was only tested above; it is taken here, once the room exists, so a failed creation
  // costs nothing. If payment fails, the function returns before saving.
  if (!user->Profile->PaymentPrice(priceType, priceValue)) return QmCmdResult(Ref_CmdResult::DB_ERROR);
  RES_ROOM_ADD response;
  response.m_dbRoomInfo = user->Home->GetRoomInfo(field->Field_UniqueKey);
  response.m_Profile = user->Profile;
  return Saved(*user, response);
}

QmCmdResult QmNetPacketProcess::RoomVisit(const REQ_ROOM_VISIT& packet) {
  auto user = ActingUser();
  if (!user) return QmCmdResult(Ref_CmdResult::DB_USER_FIND_FAILED);
  // A user without a Room part is answered like one with an unknown key.
  auto field = user->Room ? user->Room->GetRoom(packet.m_RoomFieldUniqueKey) : nullptr;
  if (!field) return QmCmdResult(Ref_CmdResult::INVALID_PARAM);
  // A visit can change the field, since zones it still lacks are opened now. That is why this
  // handler saves the user too.
  OpenMissingZones(ActingUserId(), *user, *field);
  RES_ROOM_VISIT response;
  response.m_dbField = field;
  return Saved(*user, response);
}

QmCmdResult QmNetPacketProcess::RoomSwap(const REQ_ROOM_SWAP& packet) {
  auto user = ActingUser();
  if (!user) return QmCmdResult(Ref_CmdResult::DB_USER_FIND_FAILED);
  auto main = user->Home->GetFieldByFieldID(kMainFieldId);
  auto room = user->GetFieldByUniqueKey(packet.m_room);
  auto info = user->Home->GetRoomInfo(packet.m_room);
  // A room cannot be swapped with the home field itself: its zones would be paired with themselves
  // and the same objects removed twice.
  if (!main || !room || !info || main == room) return QmCmdResult(Ref_CmdResult::DB_FIELD_FIND_FALED);
  // Every room zone needs the home field's zone of its group, checked before anything moves.
  std::vector<std::pair<std::shared_ptr<QmDBZone>, std::shared_ptr<QmDBZone>>> pairs;
  for (const auto& [key, roomZone] : room->ZoneDic) {
    auto mainZone = roomZone ? main->GetZoneByGroupID(roomZone->Zone_GroupID) : nullptr;
    if (!mainZone) return QmCmdResult(Ref_CmdResult::DB_FIELD_FIND_FALED);
    pairs.emplace_back(roomZone, mainZone);
  }
  // The logs are attached before the first move so that they can record the changes; they are
  // copied into the response at the end.
  auto mainLog = std::make_shared<QmPacketFieldModifiedInfo>();
  auto roomLog = std::make_shared<QmPacketFieldModifiedInfo>();
  main->SetModifiedInfo(mainLog);
  room->SetModifiedInfo(roomLog);
  // Only paired zones are exchanged. If the home field has 3 zones and the room has 1, the other 2
  // home zones keep their objects and skins.
  for (auto& [roomZone, mainZone] : pairs) {
    // Both lists are taken before anything moves. Read later, the second list would include
    // objects that had just arrived from the other side. Both zones are also cleared before either
    // is refilled.
    const auto fromMain = main->GetFieldObjectsByZone(mainZone->Zone_UniqueKey);
    const auto fromRoom = room->GetFieldObjectsByZone(roomZone->Zone_UniqueKey);
    for (const auto& object : fromMain) main->RemoveFieldObject(*object);
    for (const auto& object : fromRoom) room->RemoveFieldObject(*object);
    // Moved objects keep their state: a running crop goes on growing in its new field.
    for (const auto& object : fromMain) {
      object->Zone_UniqueKey = roomZone->Zone_UniqueKey;
      room->MoveInFieldObject(object);
    }
    for (const auto& object : fromRoom) {
      object->Zone_UniqueKey = mainZone->Zone_UniqueKey;
      main->MoveInFieldObject(object);
    }
    // Each skin gets the key of the zone it is going to and is logged on the receiving side, while
    // the pointers still show where it came from. The swap below then moves the pointers to match.
    for (const auto& skin : {mainZone->Skin_Wall, mainZone->Skin_Floor})
      if (skin) {
        skin->Zone_UniqueKey = roomZone->Zone_UniqueKey;
        roomLog->UpdateZoneSkinItemList.push_back(skin);
      }
    for (const auto& skin : {roomZone->Skin_Wall, roomZone->Skin_Floor})
      if (skin) {
        skin->Zone_UniqueKey = mainZone->Zone_UniqueKey;
        mainLog->UpdateZoneSkinItemList.push_back(skin);
      }
    std::swap(mainZone->Skin_Wall, roomZone->Skin_Wall);
    std::swap(mainZone->Skin_Floor, roomZone->Skin_Floor);
  }
  user->UpdateRoomDeco(room.get(), info.get());
  user->UpdateUserInfo(eQmDBUpdate::DecoPoint, true);
  RES_ROOM_SWAP response;
  response.dovrelFieldModifiedInfo = *mainLog;
  response.roomFieldModifiedInfo = *roomLog;
  response.Roominfo = info;
  response.Profile = user->Profile;
  for (const auto& [key, zone] : main->ZoneDic) response.dovrelDBZoneList.push_back(zone);
  for (const auto& [key, zone] : room->ZoneDic) response.roomDBZoneList.push_back(zone);
  return Saved(*user, response);
}

QmCmdResult QmNetPacketProcess::RoomUpgrade(const REQ_ROOM_UPGRADE& packet) {
  auto user = ActingUser();
  if (!user) return QmCmdResult(Ref_CmdResult::DB_USER_FIND_FAILED);
  auto field = user->GetFieldByUniqueKey(packet.m_RoomFieldUniqueKey);
  auto info = user->Home->GetRoomInfo(packet.m_RoomFieldUniqueKey);
  if (!field || !info) return QmCmdResult(Ref_CmdResult::DB_FIELD_FIND_FALED);
  const auto* row = DBC_FieldList::GetData(info->Field_ID, false);
  if (!row || info->m_Level >= row->MaxLv() || !user->Inventory) return QmCmdResult(Ref_CmdResult::DB_ERROR);
  // Upgrade columns are indexed from 0 by current level: going from level 1 to 2 reads index 0. A
  // level of 0 gives -1, which At refuses, so the price lookup fails.
  const int32_t i = info->m_Level - 1;
  struct Material {
    int32_t itemId = 0;
    int32_t count = 0;
  } materials[2];
  // These results are ignored on purpose: a missing entry leaves id or count at 0, and the loops
  // below read that as no material needed.
  At(row->UpgradeMat1ItemIdListArray, i, materials[0].itemId);
  At(row->Upgrademat1ItemCntListArray, i, materials[0].count);
  At(row->UpgradeMat2ItemIdListArray, i, materials[1].itemId);
  At(row->Upgrademat2ItemCntListArray, i, materials[1].count);
  for (const Material& m : materials)
    if (m.itemId > 0 && m.count > 0 && !user->Inventory->IsEnoughItemCount(m.itemId, m.count))
      return QmCmdResult(Ref_CmdResult::DB_ERROR);
  Ref_PriceType priceType{};
  int32_t priceValue = 0;
  // The operands run in order, so PaymentPrice is reached only when both price columns have an
  // entry. Materials were checked before this, so a shortage is refused before any money is taken.
  if (!At(row->UpgradePriceTypeListArray, i, priceType) || !At(row->UpgradePriceValueArray, i, priceValue) ||
      !user->Profile->PaymentPrice(priceType, priceValue))
    return QmCmdResult(Ref_CmdResult::DB_ERROR);
  auto log = std::make_shared<QmPacketInventoryModifiedInfo>();
  // Attached before the subtraction so that the removed items can be reported in the response.
  user->Inventory->ModifiedInfo = log;
  for (const Material& m : materials)
    if (m.itemId > 0 && m.count > 0 && !user->Inventory->SubtractItem(m.itemId, m.count))
      return QmCmdResult(Ref_CmdResult::DB_ERROR);
  ++info->m_Level;
  // Runs after the level has been raised, so the decoration update works with the new level.
  user->UpdateRoomDeco(field.get(), info.get());
  RES_ROOM_UPGRADE response;
  response.InventoryModifiedInfo = *log;
  response.Roominfo = info;
  response.Profile = user->Profile;
  return Saved(*user, response);
}

bool QmNetPacketProcess::MakeRoomName(const std::string& requested, std::string& stored) {
  return QmLocalMakeName(requested, stored);
}

QmCmdResult QmNetPacketProcess::RoomSetName(const REQ_ROOM_SETNAME& packet) {
  auto user = ActingUser();
  if (!user) return QmCmdResult(Ref_CmdResult::DB_USER_FIND_FAILED);
  auto info = user->Home->GetRoomInfo(packet.m_roomFieldUniqueKey);
  if (!info) return QmCmdResult(Ref_CmdResult::DB_FIELD_FIND_FALED);
  std::string name;
  // The name goes into a local first, so a refused one leaves the room's current name untouched.
  if (!MakeRoomName(packet.m_roomName, name)) return QmCmdResult(Ref_CmdResult::INVALID_PARAM);
  info->RoomName = name;
  RES_ROOM_SETNAME response;
  response.Roominfo = info;
  return Saved(*user, response);
}

QmCmdResult QmNetPacketProcess::RoomDataSave(const REQ_ROOM_DATASAVE&) {
  auto user = ActingUser();
  if (!user) return QmCmdResult(Ref_CmdResult::DB_USER_FIND_FAILED);
  // Applied to home fields and rooms alike; a field without a room entry is passed over.
  auto keep = [&](const std::shared_ptr<QmDBField>& field) {
    if (!field) return;
    auto info = user->Home->GetRoomInfo(field->Field_UniqueKey);
    if (!info) return;
    // The state is taken again from the field; a name the player gave stays.
    const std::string name = info->RoomName;
    info->Set(field.get());
    if (!name.empty()) info->RoomName = name;
  };
  for (const auto& [key, field] : user->Home->FieldDic) keep(field);
  if (user->Room)
    for (const auto& [key, field] : user->Room->RoomDic) keep(field);
  RES_ROOM_DATASAVE response;
  return Saved(*user, response);
}

#if QM_DEVELOPMENT_BUILD
QmCmdResult QmNetPacketProcess::CheatCommand(const REQ_CHEAT_COMMAND& packet) {
  auto user = ActingUser();
  if (!user) return QmCmdResult(Ref_CmdResult::DB_USER_FIND_FAILED);
  RES_CHEAT_COMMAND response;
  QmNetFunction::ChangeQuestDic quests;
  response.cheatCommand = QmNetFunction::CheatCommand(ActingUserId(), *user, packet.cheatMessage,
                                                      packet.IgnoreInventoryMaxCheck, response.zoneOpenDic, quests,
                                                      &response.LevelUpInfo);
  // Command 0 means nothing was recognised or an argument was bad, so the user is not saved.
  if (response.cheatCommand == 0) return QmCmdResult(Ref_CmdResult::INVALID_PARAM);
  QmNetFunction::SaveUserInfo(*user, true);
  // Copied after saving, because saving refreshes the user and the response should carry the
  // refreshed values.
  response.dbUser = *user;
  return QmCmdResult(response);
}
#endif
