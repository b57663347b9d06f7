// The local command path's result record and dispatch, and the room handlers run on a stored
// local user, called directly and through the network's dispatch by the request's local name.

#include <gtest/gtest.h>

#include "offline/qm_net_function_local.h"
#include "network/qm_network.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_room.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_home_messages.h"
#include "offline/qm_local_packet_records.h"
#include "offline/qm_local_requests.h"
#include "offline/qm_net_packet_process.h"
#include "runtime/ui/text/markup.h"
#include "src/offline/local_fixture.h"
#include "engine_harness.h"

namespace offline_test {
namespace {

using namespace Quenmar::GameData;

// Field 1 is the home (a default field); field 20 a room kind: two rooms at 100 and 200 gold,
// three levels (deco caps 50, 80, 100), each upgrade 300 gold and two of item 12. Zone 101 of the
// home and zone 201 of the room are default zones of group 7; zone 202 (group 8) opens later.
// The home's preset is item 30 (deco 40); the room's items 30 and 31 (deco 25), 31 on 30.
constexpr const char* kRows =
    "INSERT INTO UserPreset (UserLevel, UserExp, Gold, CashFree, CashPay, Heart, DecoPoint) VALUES"
    " (1, 0, 1000, 0, 0, 50, 0);"
    "INSERT INTO FieldList (FieldId, Name_Kor, Name_Eng, Name_Jpn, BuyPriceType, FieldType, LimitCnt, MaxLv,"
    " BuyPriceTypeList, BuyPriceValueList, MaxDecoPointEachLevelList, UpgradeMat1ItemIdList,"
    " Upgrademat1ItemCntList, UpgradeMat2ItemIdList, Upgrademat2ItemCntList, UpgradePriceTypeList,"
    " UpgradePriceValue) VALUES"
    " (1, 'Home', 'Home', 'Home', 99, 0, 1, 1, NULL, NULL, '500', NULL, NULL, NULL, NULL, NULL, NULL),"
    " (20, 'Den', 'Den', 'Den', 0, 2, 2, 3, '0|0', '100|200', '50|80|100', '12|12', '2|2', '0|0', '0|0',"
    " '0|0', '300|300');"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, BuyPriceType) VALUES"
    " (101, 1, 7, '99'), (201, 20, 7, '99');"
    "INSERT INTO FieldPreset (FieldId, ZoneId, CreateIndex, ParentIndex, ItemId, IsFlip, TileCoordX, TileCoordY)"
    " VALUES (1, 101, 1, 0, 30, 0, 2, 3), (20, 201, 1, 0, 30, 1, 4, 4), (20, 201, 2, 1, 31, 0, 4, 5);"
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, DecoPoint) VALUES"
    " (12, 0, 0, 0), (30, 2, 0, 40), (31, 2, 0, 25);"
    "INSERT INTO NgWord (NgWordId, NgWordType, NgWord, IsNickname) VALUES (1, 'name', 'badword', 1);";

// Gives each test a session user "me" who is already stored, with 1000 gold and a laid-out home.
// Handlers load and save that user themselves, so tests change it through Stored and SaveUserInfo,
// and read it again afterwards to see the effect.
class LocalRoomTest : public LocalTest {
 protected:
  void SetUp() override {
    LocalTest::SetUp();
    QmNetwork::ResetForTests();
    // The tables must be loaded before the user is made, because its constructor takes the
    // starting gold and the home's zones and objects from them.
    Tables(kRows);
    QmNetwork::Get()->SetUserID("me");
    QmDBUser me(true, "me", 3000);
    me.Profile->NickName = "me";
    ASSERT_TRUE(QmNetFunction::RegisterUserInfo("me", me));
  }
  // Undone in reverse order of SetUp, with the network reset before the local fixture goes.
  void TearDown() override {
    QmNetwork::ResetForTests();
    LocalTest::TearDown();
  }
  // As a member it is built before SetUp and destroyed after TearDown, so both network resets run
  // while the engine harness is alive.
  testing_support::EngineHarness harness_;  // the network is an engine object
  std::shared_ptr<QmDBUser> Stored(const std::string& id = "me") { return QmNetFunction::GetUserInfo(id, true); }
  // The whole stored user as text, so that one comparison covers each field that is written. An id
  // that is not stored gives an empty text.
  std::string StoredJson(const std::string& id = "me") {
    const QmDBUser* user = store_.Find(id);
    return user ? QmNetFunction::ToJson(*user).value_or("") : "";
  }
  // Adds a room of field 20 (the handler's own way) and answers its field key.
  int32_t AddRoom() {
    REQ_ROOM_ADD add;
    add.m_fieldID = 20;
    EXPECT_EQ(QmNetPacketProcess::RoomAdd(add).m_cmdResult, Ref_CmdResult::SUCCESS);
    auto user = Stored();
    // The map is ordered by key, so this is the highest one. Tests call AddRoom once on a user
    // without rooms, which makes it the only entry. The call also costs 100 gold.
    return user->Room->RoomDic.rbegin()->first;
  }
  template <class TRes>
  TRes Response(const QmCmdResult& result) {
    auto response = QmNetFunction::ToObject<TRes>(result.m_datajsonString);
    EXPECT_TRUE(response.has_value()) << result.m_datajsonString;
    // A text that does not parse has already failed the test above; the default record just lets
    // the caller read on without a crash.
    return response.value_or(TRes{});
  }
};

TEST_F(LocalRoomTest, ANewLocalUserGetsItsDefaultHomeLaidOut) {
  auto user = Stored();
  ASSERT_EQ(user->Home->FieldDic.size(), 1u);
  const auto& field = user->Home->FieldDic.begin()->second;
  EXPECT_EQ(field->Field_ID, 1);
  // The home is also the field the player is currently in.
  EXPECT_EQ(user->Home->CurrentFieldUniqueKey, field->Field_UniqueKey);
  ASSERT_EQ(field->ZoneDic.size(), 1u);
  EXPECT_EQ(field->ZoneDic.begin()->second->Zone_GroupID, 7);
  ASSERT_EQ(field->FieldObjectDic.size(), 1u);
  EXPECT_EQ(field->FieldObjectDic.begin()->second->Item_ID, 30);
  auto info = user->Home->GetRoomInfo(field->Field_UniqueKey);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->RoomName, "Home");
  // The map goes from the zone's unique key to its group id, so the single default zone gives one
  // pair with the value 7.
  EXPECT_EQ(info->OpenZoneGroupIds, (std::map<int32_t, int32_t>{{field->ZoneDic.begin()->first, 7}}));
}

TEST_F(LocalRoomTest, ANewLocalUserWithRoomsIsWrittenAndReadBackEqual) {
  AddRoom();
  const std::string json = StoredJson();
  auto back = QmNetFunction::ToObject<QmDBUser>(json);
  ASSERT_TRUE(back);
  EXPECT_EQ(QmNetFunction::ToJson(*back).value_or(""), json);
  ASSERT_TRUE(back->Room);
  EXPECT_EQ(back->Room->RoomDic.size(), 1u);
  // The home's RoomDic holds the info records, one for the home field itself and one for the added
  // room, while the room's RoomDic above holds only the added field.
  EXPECT_EQ(back->Home->RoomDic.size(), 2u);
}

TEST_F(LocalRoomTest, TheResultRecordCarriesItsCodeInItsText) {
  // A result that was never filled must not pass for a success: its code is UNDEFINED_REQUEST and
  // its text is empty.
  const QmCmdResult none;
  EXPECT_EQ(none.m_cmdResult, Ref_CmdResult::UNDEFINED_REQUEST);
  EXPECT_TRUE(none.m_datajsonString.empty());

  const QmCmdResult failure(Ref_CmdResult::DB_ERROR, {"a", "b"});
  // A failure carries a bare Res_Base as its text, so a caller that reads only the text still gets
  // the code, 300002 for DB_ERROR. The extra strings travel beside the text in m_subParams.
  auto bare = QmNetFunction::ToObject<Res_Base>(failure.m_datajsonString);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->retCode, 300002);
  EXPECT_TRUE(bare->isClientMode);
  EXPECT_EQ(failure.m_subParams, (std::vector<std::string>{"a", "b"}));

  RES_ROOM_SETNAME named;
  named.Roominfo = std::make_shared<QmDBRoomInfo>();
  named.Roominfo->RoomName = "Den";
  // Building a result from a response marks it a success and writes code 200 and the client mode
  // flag into the text, although the test set neither on the record.
  const QmCmdResult success(named);
  EXPECT_EQ(success.m_cmdResult, Ref_CmdResult::SUCCESS);
  auto back = Response<RES_ROOM_SETNAME>(success);
  EXPECT_EQ(back.retCode, 200);
  EXPECT_TRUE(back.isClientMode);
  ASSERT_TRUE(back.Roominfo);
  EXPECT_EQ(back.Roominfo->RoomName, "Den");
}

TEST_F(LocalRoomTest, RoomsAreChargedByTheirRowAndLimitedToItsCount) {
  struct Step {
    int32_t expectedGold;
    Ref_CmdResult code;
  };
  // The first room costs 100, the second 200; the third is over the limit and charges nothing.
  const Step steps[] = {{900, Ref_CmdResult::SUCCESS}, {700, Ref_CmdResult::SUCCESS}, {700, Ref_CmdResult::DB_ERROR}};
  // The price goes by the number of rooms of that kind already held: 1000 - 100 = 900, then 900 -
  // 200 = 700. The third attempt meets LimitCnt 2 with gold still in hand, so the refusal is not
  // about money.
  for (const Step& step : steps) {
    REQ_ROOM_ADD add;
    add.m_fieldID = 20;
    const QmCmdResult result = QmNetPacketProcess::RoomAdd(add);
    EXPECT_EQ(result.m_cmdResult, step.code);
    EXPECT_EQ(Stored()->Profile->Gold, step.expectedGold);
  }
  auto user = Stored();
  ASSERT_EQ(user->Room->RoomDic.size(), 2u);
  // A room gets its kind's default zone and preset objects, the child on its parent.
  const auto& room = user->Room->RoomDic.begin()->second;
  // Objects are found by item id below, because their unique keys are given out when the room is
  // made.
  ASSERT_EQ(room->FieldObjectDic.size(), 2u);
  std::map<int32_t, std::shared_ptr<QmDBFieldObject>> byItem;
  for (const auto& [key, object] : room->FieldObjectDic) byItem[object->Item_ID] = object;
  // In the preset, item 31 names its parent by ParentIndex 1, the CreateIndex of item 30. Building
  // the room has to turn that index into the parent's new unique key.
  EXPECT_EQ(byItem[31]->Parent_UniqueKey, byItem[30]->FieldObject_UniqueKey);
  EXPECT_TRUE(byItem[30]->isFlip);
}

TEST_F(LocalRoomTest, RoomAddRefusals) {
  struct Case {
    const char* name;
    std::string extraRows;
    int32_t fieldId;
    int64_t gold;
  };
  // Each case breaks one condition and meets the others: the unknown field and the closed zone
  // group have 1000 gold available, and the 50 gold case asks for a valid field that costs 100.
  const Case cases[] = {
      {"no field row", "", 77, 1000},
      {"a zone group the home has not opened", "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId) VALUES (202, 20, 8);", 20,
       1000},
      {"not enough gold", "", 20, 50},
  };
  for (const Case& c : cases) {
    // Loads the base rows afresh, so an extra row from one case does not reach the next.
    Tables(std::string(kRows) + c.extraRows);
    auto user = Stored();
    user->Profile->Gold = c.gold;
    QmNetFunction::SaveUserInfo(*user, true);
    // Taken after the gold is set, so the comparison covers just what the handler does. A refusal
    // must leave no half-made room and no charge.
    const std::string before = StoredJson();
    REQ_ROOM_ADD add;
    add.m_fieldID = c.fieldId;
    EXPECT_EQ(QmNetPacketProcess::RoomAdd(add).m_cmdResult, Ref_CmdResult::DB_ERROR) << c.name;
    EXPECT_EQ(StoredJson(), before) << c.name;
  }
}

TEST_F(LocalRoomTest, TheActingUserIsTheSessionsNotTheMessages) {
  QmDBUser other(true, "other", 3000);
  ASSERT_TRUE(QmNetFunction::RegisterUserInfo("other", other));
  const std::string otherBefore = StoredJson("other");
  REQ_ROOM_ADD add;
  // The message names another stored user, who would be found if the handler trusted this field.
  add.userId = "other";
  add.m_fieldID = 20;
  EXPECT_EQ(QmNetPacketProcess::RoomAdd(add).m_cmdResult, Ref_CmdResult::SUCCESS);
  EXPECT_EQ(Stored("me")->Room->RoomDic.size(), 1u);
  EXPECT_EQ(StoredJson("other"), otherBefore);

  // Without a stored session user nothing is found, whatever the message names.
  QmNetwork::Get()->SetUserID("nobody");
  // The same message still names "other", who exists; the lookup fails because the session's id is
  // the one used.
  EXPECT_EQ(QmNetPacketProcess::RoomAdd(add).m_cmdResult, Ref_CmdResult::DB_USER_FIND_FAILED);
}

TEST_F(LocalRoomTest, RoomVisitOpensMissingZonesAndRefusesUnknownRooms) {
  const int32_t room = AddRoom();
  // Zone 202 is added only after the room exists, because RoomAdd refuses a kind with a zone group
  // that the home has not opened.
  Tables(std::string(kRows) + "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId) VALUES (202, 20, 8);");
  REQ_ROOM_VISIT visit;
  visit.m_RoomFieldUniqueKey = room;
  const QmCmdResult result = QmNetPacketProcess::RoomVisit(visit);
  ASSERT_EQ(result.m_cmdResult, Ref_CmdResult::SUCCESS);
  auto response = Response<RES_ROOM_VISIT>(result);
  ASSERT_TRUE(response.m_dbField);
  // The default zone 201 plus the newly opened 202.
  EXPECT_EQ(response.m_dbField->ZoneDic.size(), 2u);
  // The opened zone must also be saved, not merely sent back in the response.
  EXPECT_EQ(Stored()->Room->GetRoom(room)->ZoneDic.size(), 2u);

  visit.m_RoomFieldUniqueKey = 999;
  // An unknown room is INVALID_PARAM here, whereas swap, upgrade and rename answer
  // DB_FIELD_FIND_FALED.
  EXPECT_EQ(QmNetPacketProcess::RoomVisit(visit).m_cmdResult, Ref_CmdResult::INVALID_PARAM);
}

TEST_F(LocalRoomTest, ASwapMovesObjectsAndSkinsKeepingTheirState) {
  const int32_t roomKey = AddRoom();
  auto user = Stored();
  auto main = user->Home->GetFieldByFieldID(1);
  auto room = user->Room->GetRoom(roomKey);
  auto mainZone = main->ZoneDic.begin()->second;
  auto roomZone = room->ZoneDic.begin()->second;
  // One skin is marked on each side, the wall at home and the floor in the room, so the checks
  // below show that skins travel in both directions.
  mainZone->Skin_Wall->Item_ID = 501;
  roomZone->Skin_Floor->Item_ID = 602;
  // A running crop on the home field: it must arrive as it is.
  auto crop = main->FieldObjectDic.begin()->second;
  // The home's only object, item 30, is given farm data and its own placement time. A swap that
  // rebuilt objects from their item id would lose both.
  crop->FarmInfo = std::make_shared<QmDBFarm>();
  crop->FarmInfo->FarmState = 1;
  crop->FarmInfo->CompleteTime = rt::DateTime(2027, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  crop->PlacementTime = rt::DateTime(2026, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  const int64_t cropKey = crop->FieldObject_UniqueKey;
  // The handler works on the stored user, so the changes have to be saved before the swap is sent.
  QmNetFunction::SaveUserInfo(*user, true);

  REQ_ROOM_SWAP swap;
  swap.m_room = roomKey;
  const QmCmdResult result = QmNetPacketProcess::RoomSwap(swap);
  ASSERT_EQ(result.m_cmdResult, Ref_CmdResult::SUCCESS);

  auto after = Stored();
  auto newMain = after->Home->GetFieldByFieldID(1);
  auto newRoom = after->Room->GetRoom(roomKey);
  // The counts change places: the home had 1 object and the room 2.
  ASSERT_EQ(newMain->FieldObjectDic.size(), 2u);
  ASSERT_EQ(newRoom->FieldObjectDic.size(), 1u);
  // An object keeps its unique key through the swap, so it is found under the key noted before.
  const auto& moved = newRoom->FieldObjectDic.at(cropKey);
  // The zone key is the one thing that must change, since the old one belongs to a zone of the
  // other field.
  EXPECT_EQ(moved->Zone_UniqueKey, newRoom->ZoneDic.begin()->first);
  ASSERT_TRUE(moved->FarmInfo);
  EXPECT_EQ(moved->FarmInfo->FarmState, 1);
  EXPECT_EQ(moved->PlacementTime, rt::DateTime(2026, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc));
  for (const auto& [key, object] : newMain->FieldObjectDic)
    EXPECT_EQ(object->Zone_UniqueKey, newMain->ZoneDic.begin()->first);
  EXPECT_EQ(newRoom->ZoneDic.begin()->second->Skin_Wall->Item_ID, 501);
  EXPECT_EQ(newMain->ZoneDic.begin()->second->Skin_Floor->Item_ID, 602);
  // A moved skin keeps its item but has to name the zone it now lies in, just like the objects.
  EXPECT_EQ(newMain->ZoneDic.begin()->second->Skin_Floor->Zone_UniqueKey, newMain->ZoneDic.begin()->first);

  auto response = Response<RES_ROOM_SWAP>(result);
  // Each side reports what left and what arrived. The room loses its 2 preset objects and gains
  // the crop; the home, under dovrelFieldModifiedInfo, loses the crop and gains those 2.
  EXPECT_EQ(response.roomFieldModifiedInfo.RemoveFieldObjectList.size(), 2u);
  EXPECT_EQ(response.roomFieldModifiedInfo.UpdateFieldObjectDic.size(), 1u);
  EXPECT_EQ(response.dovrelFieldModifiedInfo.UpdateFieldObjectDic.size(), 2u);
  EXPECT_EQ(response.dovrelFieldModifiedInfo.RemoveFieldObjectList, std::vector<int64_t>{cropKey});
  // One wall and one floor for the single zone on each side.
  EXPECT_EQ(response.roomFieldModifiedInfo.UpdateZoneSkinItemList.size(), 2u);
  EXPECT_EQ(response.dovrelFieldModifiedInfo.UpdateZoneSkinItemList.size(), 2u);
  // The room's deco is its crop's now, below the level's cap.
  ASSERT_TRUE(response.Roominfo);
  // Item 30 is worth 40 deco, under the level 1 cap of 50. Before the swap the room held 40 + 25 =
  // 65, above the cap.
  EXPECT_EQ(response.Roominfo->m_TotalDeco, 40);
  EXPECT_EQ(response.Roominfo->m_LimitedDeco, 40);
  EXPECT_EQ(response.roomDBZoneList.size(), 1u);
  EXPECT_EQ(response.dovrelDBZoneList.size(), 1u);
}

TEST_F(LocalRoomTest, ASwapWithAZoneTheHomeLacksChangesNothing) {
  const int32_t roomKey = AddRoom();
  Tables(std::string(kRows) + "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId) VALUES (202, 20, 8);");
  // The room now has zone groups 7 and 8 while the home has only 7, so the room's second zone has
  // no counterpart to swap with.
  REQ_ROOM_VISIT visit;  // opens zone 202 in the room
  visit.m_RoomFieldUniqueKey = roomKey;
  ASSERT_EQ(QmNetPacketProcess::RoomVisit(visit).m_cmdResult, Ref_CmdResult::SUCCESS);
  const std::string before = StoredJson();
  REQ_ROOM_SWAP swap;
  swap.m_room = roomKey;
  EXPECT_EQ(QmNetPacketProcess::RoomSwap(swap).m_cmdResult, Ref_CmdResult::DB_FIELD_FIND_FALED);
  // The missing zone must be noticed before anything is moved; otherwise the objects of the
  // matching zone would already have changed sides.
  EXPECT_EQ(StoredJson(), before);
  swap.m_room = 999;
  EXPECT_EQ(QmNetPacketProcess::RoomSwap(swap).m_cmdResult, Ref_CmdResult::DB_FIELD_FIND_FALED);
}

TEST_F(LocalRoomTest, RoomUpgradeNeedsMaterialsAndMoneyAndStopsAtTheTop) {
  const int32_t roomKey = AddRoom();  // 900 gold left
  // Sets the stock and the gold to exact values, so each case starts from its own numbers. The
  // room's level is not reset and carries over from case to case.
  auto stock = [&](int32_t count, int64_t gold) {
    auto user = Stored();
    user->Inventory->m_InventoryItemDict.clear();
    if (count > 0) {
      auto item = std::make_shared<QmDBItem>();
      item->Item_ID = 12;
      item->ItemStackCount = count;
      user->Inventory->m_InventoryItemDict[12] = item;
    }
    user->Profile->Gold = gold;
    QmNetFunction::SaveUserInfo(*user, true);
  };
  REQ_ROOM_UPGRADE upgrade;
  upgrade.m_RoomFieldUniqueKey = roomKey;

  struct Case {
    const char* name;
    int32_t materials;
    int64_t gold;
    Ref_CmdResult code;
    int32_t level, materialsAfter;
    int64_t goldAfter;
  };
  // The order matters, since the level rises through the list. An upgrade takes 2 of item 12 and
  // 300 gold: 3 and 900 become 1 and 600, and 2 and 300 come out at exactly 0. In the second case
  // the materials suffice but 100 gold does not, so the check on both must come before either is
  // taken.
  const Case cases[] = {
      {"too few materials", 1, 900, Ref_CmdResult::DB_ERROR, 1, 1, 900},
      {"materials but no money: the materials stay", 2, 100, Ref_CmdResult::DB_ERROR, 1, 2, 100},
      {"level 1 to 2", 3, 900, Ref_CmdResult::SUCCESS, 2, 1, 600},
      {"level 2 to 3", 2, 300, Ref_CmdResult::SUCCESS, 3, 0, 0},
      {"at the top", 2, 900, Ref_CmdResult::DB_ERROR, 3, 2, 900},
  };
  for (const Case& c : cases) {
    stock(c.materials, c.gold);
    EXPECT_EQ(QmNetPacketProcess::RoomUpgrade(upgrade).m_cmdResult, c.code) << c.name;
    auto user = Stored();
    EXPECT_EQ(user->Home->GetRoomInfo(roomKey)->m_Level, c.level) << c.name;
    const auto held = user->Inventory->m_InventoryItemDict.find(12);
    // Using up the last piece may remove the entry from the inventory, so a missing entry counts
    // as 0.
    EXPECT_EQ(held == user->Inventory->m_InventoryItemDict.end() ? 0 : held->second->ItemStackCount, c.materialsAfter)
        << c.name;
    EXPECT_EQ(user->Profile->Gold, c.goldAfter) << c.name;
  }
  // The room holds 65 deco; the level-3 cap is 100.
  EXPECT_EQ(Stored()->Home->GetRoomInfo(roomKey)->m_LimitedDeco, 65);
  upgrade.m_RoomFieldUniqueKey = 999;
  EXPECT_EQ(QmNetPacketProcess::RoomUpgrade(upgrade).m_cmdResult, Ref_CmdResult::DB_FIELD_FIND_FALED);
}

TEST_F(LocalRoomTest, RoomNamesAreCheckedAndEscaped) {
  const int32_t roomKey = AddRoom();
  struct Case {
    std::string name;
    Ref_CmdResult code;
    std::string stored;  // the stored name after the command
  };
  // The cases run in order on one room: a refused name must leave the last accepted one in place,
  // so "Den" stays through the empty, blank and too long names. Sixteen units are accepted and 17
  // are not. A forbidden word is found inside a longer name too.
  const Case cases[] = {
      {"Den", Ref_CmdResult::SUCCESS, "Den"},
      {"", Ref_CmdResult::INVALID_PARAM, "Den"},
      {"   ", Ref_CmdResult::INVALID_PARAM, "Den"},
      {"ABCDEFGHIJKLMNOPQ", Ref_CmdResult::INVALID_PARAM, "Den"},  // 17 units
      {"ABCDEFGHIJKLMNOP", Ref_CmdResult::SUCCESS, "ABCDEFGHIJKLMNOP"},
      {"my badword room", Ref_CmdResult::INVALID_PARAM, "ABCDEFGHIJKLMNOP"},
      {"[FF0000FF]Red", Ref_CmdResult::SUCCESS, rt::ui::UIText::EscapeSymbols("[FF0000FF]Red")},
  };
  for (const Case& c : cases) {
    REQ_ROOM_SETNAME rename;
    rename.m_roomFieldUniqueKey = roomKey;
    rename.m_roomName = c.name;
    EXPECT_EQ(QmNetPacketProcess::RoomSetName(rename).m_cmdResult, c.code) << c.name;
    EXPECT_EQ(Stored()->Home->GetRoomInfo(roomKey)->RoomName, c.stored) << c.name;
  }
  // Makes the last case meaningful: if escaping changed nothing, the stored name would match even
  // when the handler skipped it.
  EXPECT_NE(rt::ui::UIText::EscapeSymbols("[FF0000FF]Red"), "[FF0000FF]Red");
  REQ_ROOM_SETNAME unknown;
  unknown.m_roomFieldUniqueKey = 999;
  // The name is a valid one, so the refusal can only be about the room.
  unknown.m_roomName = "Den";
  EXPECT_EQ(QmNetPacketProcess::RoomSetName(unknown).m_cmdResult, Ref_CmdResult::DB_FIELD_FIND_FALED);
}

TEST_F(LocalRoomTest, RoomDataSaveTakesTheFieldsStateAndKeepsTheGivenName) {
  const int32_t roomKey = AddRoom();
  auto user = Stored();
  auto info = user->Home->GetRoomInfo(roomKey);
  info->RoomName = "Mine";
  // Puts the stored info out of step with the room's field, which still has its default zone open.
  info->OpenZoneGroupIds.clear();
  QmNetFunction::SaveUserInfo(*user, true);
  // The request names no room and carries no data; the handler works from the stored user.
  EXPECT_EQ(QmNetPacketProcess::RoomDataSave(REQ_ROOM_DATASAVE{}).m_cmdResult, Ref_CmdResult::SUCCESS);
  auto saved = Stored()->Home->GetRoomInfo(roomKey);
  EXPECT_EQ(saved->RoomName, "Mine");
  // The open zone is filled in again from the field, while the name, which the field cannot
  // supply, is kept.
  EXPECT_EQ(saved->OpenZoneGroupIds.size(), 1u);
}

TEST_F(LocalRoomTest, DispatchReachesTheHandlersByLocalName) {
  QmNetwork* network = QmNetwork::Get();
  // Before Register no handler is known by this name. The answer gives the name back in
  // m_subParams, so a caller can see which request went unhandled.
  QmCmdResult unknown = network->Dispatch("Quenmar.Network.REQ_ROOM_ADD", R"({"m_fieldID":20})");
  EXPECT_EQ(unknown.m_cmdResult, Ref_CmdResult::UNDEFINED_REQUEST);
  EXPECT_EQ(unknown.m_subParams, std::vector<std::string>{"Quenmar.Network.REQ_ROOM_ADD"});

  ASSERT_TRUE(QmNetPacketProcess::Register(*network));
  // A second registration on the same network is refused instead of replacing the handlers.
  EXPECT_FALSE(QmNetPacketProcess::Register(*network));
  REQ_ROOM_ADD add;
  // As with the direct call, this id has no effect; the room goes to the session's user.
  add.userId = "someone else";
  add.m_fieldID = 20;
  const QmCmdResult added =
      network->Dispatch(QmNetwork::LocalTypeName<REQ_ROOM_ADD>(), QmNetFunction::ToJson(add).value_or(""));
  ASSERT_EQ(added.m_cmdResult, Ref_CmdResult::SUCCESS);
  auto response = Response<RES_ROOM_ADD>(added);
  ASSERT_TRUE(response.m_Profile);
  // 1000 less the first room's 100. It also shows that the dispatch before Register charged
  // nothing.
  EXPECT_EQ(response.m_Profile->Gold, 900);
  ASSERT_TRUE(response.m_dbRoomInfo);
  EXPECT_EQ(response.m_dbRoomInfo->Field_ID, 20);

  // The text leaves out userId, so a message with missing members is still read and reaches the
  // handler.
  const QmCmdResult failed = network->Dispatch("Quenmar.Network.REQ_ROOM_SETNAME",
                                               R"({"m_roomFieldUniqueKey":999,"m_roomName":"x"})");
  EXPECT_EQ(failed.m_cmdResult, Ref_CmdResult::DB_FIELD_FIND_FALED);
  // The failure's text holds the numeric code, 106, so it can be read without the result object.
  EXPECT_EQ(QmNetFunction::ToObject<Res_Base>(failed.m_datajsonString)->retCode, 106);
}

// Changes are merged per key: 3 to 5 and then 5 to 8 become one entry from 3 to 8. The entry for 9
// that ends at 0 stays in the list, since its going to zero is a change as well.
TEST(LocalPacketRecordsTest, StackChangesKeepTheFirstCountAndTheLast) {
  QmPacketInventoryModifiedInfo log;
  log.AddUpdateStackList(7, 3, 5);
  log.AddUpdateStackList(7, 5, 8);
  log.AddUpdateStackList(9, 1, 0);
  ASSERT_EQ(log.UpdateStackList.size(), 2u);
  EXPECT_EQ(log.UpdateStackList[7].PrevStack, 3);
  EXPECT_EQ(log.UpdateStackList[7].NewStack, 8);
  EXPECT_EQ(log.UpdateStackList[9].NewStack, 0);
}

// The arguments after the type are a value, an item with its count, an NPC with its affinity, and
// a zone; the type decides which of them are read.
TEST(LocalPacketRecordsTest, RewardSlotsReplaceMoneyAndFileItemsAndAffinity) {
  QmPacketQuestRewardInfo reward;
  reward.AddReward(Ref_RewardType::GOLD, 100, 0, 0, 0, 0, 0);
  reward.AddReward(Ref_RewardType::GOLD, 40, 0, 0, 0, 0, 0);
  reward.AddReward(Ref_RewardType::ITEM, 0, 501, 2, 0, 0, 0);
  reward.AddReward(Ref_RewardType::GOODFEELING, 0, 0, 0, 12, 30, 0);
  reward.AddReward(Ref_RewardType::ZONE, 0, 0, 0, 0, 0, 88);
  reward.AddReward(Ref_RewardType::MPOINT, 999, 0, 0, 0, 0, 0);
  // The second gold reward replaces the first, so the result is 40 and not 140.
  EXPECT_EQ(reward.Gold, 40);
  EXPECT_EQ(reward.ItemList, (std::map<int32_t, int32_t>{{501, 2}}));
  EXPECT_EQ(reward.NpcGfList, (std::map<int32_t, int32_t>{{12, 30}}));
  EXPECT_EQ(reward.ZoneID, 88);
  // None of these slots was rewarded, and the 999 given as MPOINT must not spill into one of them.
  EXPECT_EQ(reward.Exp + reward.Heart + reward.Cash + reward.BuffExp + reward.BuffGold, 0);
}

TEST(LocalRequestsTest, RequestsCarryTheirWireNamesAndDefaults) {
  REQ_REQUEST_ACCEPT accept;
  accept.Friend_UserId = "f";
  accept.RequestUniqueKey = 42;
  const std::string json = QmNetFunction::ToJson(accept).value_or("");
  // userId and RequestType were never set, yet they must be written with their defaults, so the
  // record's text does not vary with what the caller filled in.
  for (const char* key : {"\"userId\"", "\"Friend_UserId\"", "\"RequestType\"", "\"RequestUniqueKey\""})
    EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
  auto back = QmNetFunction::ToObject<REQ_REQUEST_ACCEPT>(json);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->RequestUniqueKey, 42);
  EXPECT_EQ(Req_ItemSell{}.Url(), "inventory/sellitem");
  // A request that has no web address answers an empty one; local dispatch goes by the type name
  // instead.
  EXPECT_EQ(REQ_ROOM_ADD{}.Url(), "");
  EXPECT_EQ(QmNetwork::LocalTypeName<REQ_QUEST_CHECK>(), "Quenmar.Network.REQ_QUEST_CHECK");
}

}  // namespace
}  // namespace offline_test
