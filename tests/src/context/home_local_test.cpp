// The home contexts filled from the offline mode's local records: the home with its fields,
// zones, skins, objects and rooms, the farms on them, the invitation cool-down, and the local
// user fill reaching them.

#include <memory>
#include <string>
#include <vector>

#include "context_hooks.h"
#include "context/cheat/qm_cheat_command.h"
#include "context/context_neighbours.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_home.h"
#include "context/home/cd_invite_npc.h"
#include "context/profile/cd_profile.h"
#include "engine_harness.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/world/farm_data.h"
#include "../home_world_fake.h"
#include "network/qm_network.h"
#include "offline/qm_local_item_messages.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_home_messages.h"
#include "../player_fixture.h"
#include "runtime/base/clock.h"

namespace player_test {
namespace {

using Status = CDFarm::eStatus;

// Items: 5 a chair, 6 a food plate, 4001 a floor skin, 20 a farm plot (farm 1: 100 s, second
// stage from 40 s), 21 a collect spot (farm 2). Field 1 is the home (zones 34 and 35), 2 a room.
constexpr const char* kTables =
    "INSERT INTO FarmData (FarmId, GrowthTime, GrowthDivideTime, PassPriceValue, UserExp, GetItemId, GetItemValue,"
    " IconId, Name_Jpn) VALUES (1, 100, 40, 10, 5, '7', '2', 'crop', 'wheat'), (2, 60, 0, 0, 0, NULL, NULL, '', '');"
    "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType, Eatable, EatableCnt,"
    " PlaceSkinType) VALUES (5, 0, 1, 2, 0, 0, 0, 0, 0), (6, 0, 1, 2, 0, 0, 1, 3, 0), (4001, 0, 1, 2, 1, 0, 0, 0, 1),"
    " (20, 0, 1, 2, 2, 1, 0, 0, 0), (21, 0, 1, 2, 2, 4, 0, 0, 0);"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, PlaceableTileCount) VALUES (34, 1, 15, 100), (35, 1, 16, 50);"
    "INSERT INTO FieldList (FieldId, FieldType, BuyPriceType, MaxLv, MaxDecoPointEachLevelList, Name_Jpn) VALUES"
    " (1, 0, 99, 1, '999', 'home'), (2, 2, 1, 2, '10|20', 'attic');";

// Fixture for filling the runtime home contexts from QmDB records built in memory. SetUp opens the
// tables, installs the fake field world and sets the server time level with a clock that stands
// still, so remaining seconds come out the same on each run. Home() builds the record most tests
// start from, and the tests then compare the filled contexts with it.
class HomeLocalTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The farm table is created here along with its rows, so its cached rows are dropped before
    // the new database opens and again in TearDown. Otherwise one test could read the farms of
    // another.
    DBC_FarmData::Clear();
    OpenTables(std::string(DBC_CreateTableSql(DBC_FarmData::TableInfo())) + kTables);
    QmUtil::ResetTimeState();
    FieldWorldSeam().Install(world_);
    // With the last reply's server time equal to the clock there is no offset between server and
    // client. Tests that need a gap overwrite this value before they fill anything.
    QmNetwork::PacketRecvServerTime = Now();
  }
  void TearDown() override {
    // Timers are static state, so the ones started by a test's farms are cleared while the world
    // and the clock still exist.
    CDTimer::ClearTimers();
    FieldWorldSeam().Reset();
    QmUtil::ResetTimeState();
    PlayerTest::TearDown();
    DBC_FarmData::Clear();
  }
  rt::DateTime Now() const { return calendar_->UtcNow(); }
  // Negative seconds give a moment in the past, which is how a finished farm is made: Farm(1, -5,
  // 2) completed five seconds ago.
  rt::DateTime In(double seconds) const { return Now() + rt::TimeSpan::FromSeconds(seconds); }

  // The zone argument is the zone's unique key, not its table id, so objects in zone 34 pass 3. A
  // parent of 0 means that the object stands on no other object.
  static std::shared_ptr<QmDBFieldObject> Object(int64_t key, int32_t item, int32_t zone, int64_t parent = 0) {
    auto o = std::make_shared<QmDBFieldObject>();
    o->FieldObject_UniqueKey = key;
    o->Item_ID = item;
    o->Zone_UniqueKey = zone;
    o->Parent_UniqueKey = parent;
    return o;
  }
  // The record starts now and ends after secondsLeft, so its span is not the growth time. A farm
  // with 30 s left still has to report the 100 s total of its table row.
  std::shared_ptr<QmDBFarm> Farm(int32_t farmId, double secondsLeft, int32_t state = 1) const {
    auto f = std::make_shared<QmDBFarm>();
    f->Farm_ID = farmId;
    f->StartTime = Now();
    f->CompleteTime = In(secondsLeft);
    f->FarmState = state;
    f->RewardUserExp = 9;
    f->RareItemDic = {{70, 2}};
    return f;
  }
  // The home field (unique key 1) with zone 34 open (unique key 3, floor skin 4001), a chair
  // with a locked food plate on it, a plot growing farm 1, an object of an unknown item and a
  // collect spot; room infos of the home and of a room of level 2.
  std::shared_ptr<QmDBHome> Home() const {
    // Each call builds a new graph of records, so a test may change its record without touching
    // another one. The dictionary keys repeat the unique keys stored inside the entries.
    auto field = std::make_shared<QmDBField>();
    field->Field_UniqueKey = 1;
    field->Field_ID = 1;
    auto zone = std::make_shared<QmDBZone>();
    zone->Field_UniqueKey = 1;
    zone->Zone_UniqueKey = 3;
    zone->Zone_ID = 34;
    zone->Zone_GroupID = 15;
    // The zone record comes with its floor skin already allocated, so only the members are set.
    // The wall skin is left as it is and later has to read as item 0.
    zone->Skin_Floor->Zone_UniqueKey = 3;
    zone->Skin_Floor->Item_ID = 4001;
    field->ZoneDic[3] = zone;
    field->FieldObjectDic[100] = Object(100, 5, 3);
    // The parent is given as unique key 100, the chair. The fill has to translate it into the
    // chair's client key.
    auto plate = Object(101, 6, 3, 100);
    plate->IsHavePassword = true;
    plate->FoodPasswordColor = 2;
    plate->FoodPassword = {1, 2, 3};
    plate->RemainCount = 2;
    auto eater = std::make_shared<QmDBEater>();
    eater->UserID = "npc.7";
    plate->EaterList = {eater};
    field->FieldObjectDic[101] = plate;
    auto plot = Object(102, 20, 3);
    // 30 s left of 100 means 70 s have passed, beyond the 40 s dividing time, so this plot is in
    // its second stage.
    plot->FarmInfo = Farm(1, 30);
    field->FieldObjectDic[102] = plot;
    // Item 999 has no row in ItemData, which makes this the object that the fill has to drop.
    field->FieldObjectDic[103] = Object(103, 999, 3);
    // Collect spots live in a dictionary of their own in the record, yet after the fill they are
    // found among the field objects under their CollectFarm_UniqueKey.
    auto spot = std::make_shared<QmDBCollectFarm>();
    spot->CollectFarm_UniqueKey = 500;
    spot->Item_ID = 21;
    spot->Farm_ID = 2;
    spot->CompleteTime = In(60);
    spot->FarmState = 1;
    field->CollectFarmDic[500] = spot;

    auto home = std::make_shared<QmDBHome>();
    home->FieldDic[1] = field;
    auto homeInfo = std::make_shared<QmDBRoomInfo>();
    homeInfo->Field_UniqueKey = 1;
    homeInfo->Field_ID = 1;
    // Maps a zone's unique key to its group: 3 is the open zone 34, whose group is 15 in both the
    // record and the table.
    homeInfo->OpenZoneGroupIds = {{3, 15}};
    auto room = std::make_shared<QmDBRoomInfo>();
    room->Field_UniqueKey = 2;
    room->Field_ID = 2;
    room->RoomName = "den";
    room->m_Level = 2;
    room->m_LimitedDeco = 20;
    room->m_TotalDeco = 35;
    room->m_UseTileCount = 4;
    room->OpenZoneGroupIds = {{4, 20}};
    home->RoomDic = {{1, homeInfo}, {2, room}};
    return home;
  }

  // Members are built in the order of declaration and destroyed in reverse. The clock is therefore
  // in place before the harness and the fake world exist, and is released only after both are
  // gone. Keep this order when adding members.
  std::shared_ptr<rt::ManualClock> calendar_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{calendar_};
  testing_support::EngineHarness h_;
  std::shared_ptr<home_test::FakeWorld> world_ = std::make_shared<home_test::FakeWorld>();
};

TEST_F(HomeLocalTest, TheLocalHomeFillsFieldsZonesObjectsAndRooms) {
  CDHome home;
  // The record is kept in a variable because the end of the test changes it, to show that the home
  // holds its own copies.
  const auto record = Home();
  home.SetByDB(record.get());
  ASSERT_EQ(home.FieldCount(), 1);
  EXPECT_EQ(home.CurrentFieldID(), 1) << "the main field becomes current";
  auto field = home.CurrentField();
  ASSERT_NE(field, nullptr);

  // Zones: the open one from the record with its skin, the table's other zone closed.
  auto open = field->GetZone(34, false);
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->IsOpened());
  EXPECT_EQ(open->Zone_UniqueKey, 3);
  EXPECT_EQ(open->Skin_Floor->Item_ID(), 4001);
  EXPECT_EQ(open->Skin_Floor->placeSkinType, 1);
  EXPECT_EQ(open->Skin_Wall->Item_ID(), 0);
  // Zone 35 is not in the record. It comes from the ZoneList rows of field 1, so a field knows its
  // closed zones as well.
  auto closed = field->GetZone(35, false);
  ASSERT_NE(closed, nullptr);
  EXPECT_FALSE(closed->IsOpened());
  EXPECT_TRUE(home.IsCheckZoneOpen(34));
  EXPECT_FALSE(home.IsCheckZoneOpen(35));

  // Objects: the unknown item is not kept; the plate stands on the chair.
  EXPECT_EQ(field->FieldObjectDic.Count(), 4);
  // Five objects go in, namely 100 to 103 and the collect spot 500. Without 103 the four counted
  // above remain.
  EXPECT_EQ(field->GetFieldObjectByFieldObjectUniqueKey(103), nullptr);
  auto chair = field->GetFieldObjectByFieldObjectUniqueKey(100);
  auto plate = field->GetFieldObjectByFieldObjectUniqueKey(101);
  ASSERT_TRUE(chair && plate);
  // Unique keys come from the record, while links between runtime objects use client keys, so the
  // parent is compared through the chair's own client key.
  EXPECT_EQ(plate->Parent_ClientKey, chair->FieldObject_ClientKey);
  EXPECT_EQ(chair->Parent_ClientKey, 0);
  EXPECT_EQ(plate->RemainCount, 2);
  EXPECT_TRUE(plate->IsHavePassword);
  EXPECT_EQ(*plate->FoodPassword, (std::vector<int32_t>{1, 2, 3}));
  ASSERT_EQ(plate->EatingUserSlotList.size(), 1u);
  EXPECT_TRUE(plate->EatingUserSlotList[0].IsNpc);
  // An object without a password still has a list, which is empty rather than null, so callers can
  // read it without a check.
  EXPECT_TRUE(chair->FoodPassword->empty());

  // The plot's farm runs from its record; the collect spot waits for a tile.
  auto plot = field->GetFieldObjectByFieldObjectUniqueKey(102);
  ASSERT_TRUE(plot && plot->HeldFarm());
  EXPECT_EQ(plot->HeldFarm()->Farm_ID(), 1);
  EXPECT_EQ(plot->HeldFarm()->CurrentStatus(), Status::Produce2);
  // The lookup takes the spot's CollectFarm_UniqueKey, the same call that finds ordinary objects.
  auto spot = field->GetFieldObjectByFieldObjectUniqueKey(500);
  ASSERT_TRUE(spot && spot->HeldFarm());
  EXPECT_EQ(spot->Item_ID, 21);
  EXPECT_EQ(spot->HeldFarm()->Farm_ID(), 2);
  // The status is a set of bits, so the flag is tested with a mask and other bits may be set
  // beside it.
  EXPECT_NE(spot->ClientStatus() & CollectFarm_Need_PosSetting, 0);

  // Rooms: one info per owned field, the room's own members and zone groups.
  EXPECT_EQ(home.RoomDic.Count(), 2);
  // Counts rooms by table id, not by unique key. The two are both 2 here; the room purchase test
  // tells them apart with key 5.
  EXPECT_EQ(home.GetFieldHavCount(2), 1);
  EXPECT_TRUE(home.HasRoom());
  auto room = home.GetRoomInfoByUniqueKey(2);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->RoomName(), "den");
  EXPECT_EQ(room->m_Level, 2);
  EXPECT_EQ(room->m_LimitedDeco, 20);
  EXPECT_EQ(room->m_TotalDeco, 35);
  EXPECT_EQ(room->m_UseTileCount, 4);
  EXPECT_EQ(room->OpenZoneGroupIds.GetValueOrDefault(4, 0), 20);
  // The cap comes from the table: level 2 takes the second entry of '10|20', which is 20. The
  // total of 35 may lie above it and is kept unclamped.
  EXPECT_EQ(room->MaxDeco(), 20);

  // The record is copied, not shared: changing it later leaves the home as it was.
  record->FieldDic[1]->FieldObjectDic[101]->FoodPassword[0] = 9;
  record->RoomDic[2]->OpenZoneGroupIds[5] = 30;
  EXPECT_EQ((*plate->FoodPassword)[0], 1);
  EXPECT_FALSE(room->OpenZoneGroupIds.ContainsKey(5));

  // A later room info replaces the one of its key; no home record empties the home.
  QmDBRoomInfo renamed = *record->RoomDic[2];
  renamed.RoomName = "study";
  home.AddRoomInfo(renamed);
  EXPECT_EQ(home.GetRoomInfoByUniqueKey(2)->RoomName(), "study");
  EXPECT_EQ(home.GetFieldHavCount(2), 1);
  home.SetByDB(static_cast<const QmDBHome*>(nullptr));
  EXPECT_EQ(home.FieldCount(), 0);
  EXPECT_EQ(home.RoomDic.Count(), 0);
}

TEST_F(HomeLocalTest, ALocalFarmKeepsItsStateAndCountsFromTheLongerRemainingTime) {
  struct Case {
    const char* name;
    double secondsLeft;
    double serverBehind;  // seconds the last reply's server time lies behind the game clock
    int32_t state;
    Status status;
    float remain;
  };
  // With 80 s left only 20 of the 100 s have passed, short of 40, hence the first stage. In the
  // third case the end lies 30 s after the game clock but 40 s after the server time, and the
  // longer one counts; 60 s have then passed, still the second stage. A past end gives 0, not a
  // negative number.
  for (const Case& c : {Case{"early stage", 80, 0, 1, Status::Produce1, 80},
                        Case{"second stage", 30, 0, 1, Status::Produce2, 30},
                        Case{"server behind", 30, 10, 1, Status::Produce2, 40},
                        Case{"done", -5, 0, 2, Status::Complete, 0}}) {
    SCOPED_TRACE(c.name);
    // Has to be set before the fill, which works out the remaining time from it.
    QmNetwork::PacketRecvServerTime = Now() - rt::TimeSpan::FromSeconds(c.serverBehind);
    CDFarm farm;
    // Paused beforehand so that the check below proves the fill clears the flag.
    farm.IsPause = true;
    // The record is a temporary that is gone after this statement, so the farm must not keep a
    // reference into it.
    farm.SetByDB(*Farm(1, c.secondsLeft, c.state));
    EXPECT_FALSE(farm.IsPause);
    EXPECT_EQ(farm.Farm_ID(), 1);
    EXPECT_EQ(static_cast<int32_t>(farm.FarmState), c.state) << "the record's state is kept";
    EXPECT_EQ(farm.RewardUserExp(), 9);
    EXPECT_EQ(farm.RareItemDic.GetValueOrDefault(70, 0), 2);
    // Item 7 with a count of 2 comes from the farm's table row, whereas the experience and the
    // rare item come from the record.
    EXPECT_EQ(farm.BaseItemDic.GetValueOrDefault(7, 0), 2) << "base items without a bonus";
    EXPECT_FLOAT_EQ(farm.GrowthTotalSeconds(), 100);
    EXPECT_NEAR(farm.RemainSeconds(), c.remain, 1.0f);
    EXPECT_EQ(farm.CurrentStatus(), c.status);
  }
}

TEST_F(HomeLocalTest, ALocalObjectTakesItsPlacementTimeOnTheClientClock) {
  // The server clock runs an hour ahead; the object was placed ten minutes before its last reply.
  QmNetwork::PacketRecvServerTime = Now() + rt::TimeSpan::FromHours(1);
  auto record = Object(7, 5, 3);
  // On the server clock it is 13:00 and the placement was at 12:50. Taking off the hour of offset
  // gives 11:50 on the client clock, ten minutes before its 12:00.
  record->PlacementTime = QmNetwork::PacketRecvServerTime - rt::TimeSpan::FromMinutes(10);
  record->FieldObjectState = UpgradeProgress;
  record->UpgradeTime = In(30);
  CDFieldObject object;
  object.SetByDB(*record);
  EXPECT_EQ(object.PlacementClientTime, (Now() - rt::TimeSpan::FromMinutes(10)).Ticks());
  // Unlike the placement time, the upgrade time is taken over without the one-hour shift.
  EXPECT_EQ(object.UpgradeTime, In(30));
  EXPECT_EQ(object.FieldObject_UniqueKey, 7);
  EXPECT_EQ(object.HeldFarm(), nullptr) << "no farm on a chair";
}

TEST_F(HomeLocalTest, TheLocalInvitationCoolDownRunsFromItsReleaseTime) {
  CDInviteNPC& invite = *CDInviteNPC::Get();
  QmDBInviteNPCFood food;
  // The release time is stored as a Unix time stamp, so the moment is converted before it goes
  // into the record.
  food.ReleaseCoolTime = QmUtil::DateTimeToUnixTimeStamp(In(7200));
  invite.SetByDB(&food);
  EXPECT_TRUE(invite.isRemainCoolTime());
  EXPECT_NEAR(invite.RemainSeconds(), 7200, 1);
  EXPECT_EQ(invite.GetResetCoolTimePrice(), 2);
  // A null record is valid input and resets the cool-down, including the stored release time.
  invite.SetByDB(static_cast<const QmDBInviteNPCFood*>(nullptr));
  EXPECT_FALSE(invite.isRemainCoolTime());
  EXPECT_EQ(invite.ReleaseCoolTime(), 0);
}

TEST_F(HomeLocalTest, PlacedGoodsAndAnUpgradeResultMergeTheirFieldAndQueueItsSetUp) {
  QmDBUser dbUser;
  dbUser.Home = Home();
  CDUser& user = NewLogin();
  user.SetByDB(dbUser);
  std::vector<int32_t> queued;
  // The hook only notes which field would be set up, with -1 standing for a null field. It
  // captures the list by reference, so the list must outlive each call that can reach the hook.
  InstallHooks<HookContextFieldWorld>(ContextFieldWorldSeam())->queueSettingFieldLocal = [&](CDField* field, const QmPacketFieldModifiedInfo&) {
    queued.push_back(field ? field->Field_ID : -1);
  };
  // A purchase placed on field 1 adds its object there; one without a field change queues nothing.
  RES_GOODS_BUY buy;
  buy.Field_ID = 1;
  // The field change of a purchase is optional and has to be created before its members are set.
  // Only the table id is filled in, so the field is found by that.
  buy.FieldModifiedInfo.emplace();
  buy.FieldModifiedInfo->Field_ID = 1;
  buy.FieldModifiedInfo->UpdateFieldObjectDic[200] = Object(200, 5, 3);
  user.UpdateByGoodsBuy(buy);
  EXPECT_NE(user.Home->GetFieldObjectByFieldObjectUniqueKey(200), nullptr);
  EXPECT_EQ(queued, (std::vector<int32_t>{1}));
  RES_GOODS_BUY plain;
  user.UpdateByGoodsBuy(plain);
  EXPECT_EQ(queued.size(), 1u);
  // An upgrade result merges the field of its unique key.
  RES_ITEM_UPGRADE_RESULT result;
  result.Field_UniqueKey = 1;
  // Here only the unique key is given. The queue still notes 1, because the hook reads the id from
  // the field that was found.
  result.FieldModifiedInfo.Field_UniqueKey = 1;
  result.FieldModifiedInfo.RemoveFieldObjectList = {200};
  user.UpdateByItemUpgradeResult(result);
  EXPECT_EQ(user.Home->GetFieldObjectByFieldObjectUniqueKey(200), nullptr);
  EXPECT_EQ(queued, (std::vector<int32_t>{1, 1}));
}

#if QM_DEVELOPMENT_BUILD
TEST_F(HomeLocalTest, TheDeveloperZoneOpeningOpensEachZoneWithItsPresetObjects) {
  QmDBUser dbUser;
  dbUser.Home = Home();
  CDUser& user = NewLogin();
  user.SetByDB(dbUser);
  std::shared_ptr<CDField> field = user.Home->GetFieldByFieldID(1);
  ASSERT_TRUE(field);
  // The runtime field keys this zone by its table id, unlike the record, whose ZoneDic uses unique
  // keys.
  ASSERT_TRUE(field->ZoneDic.ContainsKey(35));
  EXPECT_FALSE(field->GetZone(35, false)->IsOpened()) << "zone 35 of the table starts closed";
  RES_CHEAT_COMMAND res;
  res.cheatCommand = static_cast<int32_t>(QmCheatCommand::Command::ZoneOpen);
  res.zoneOpenDic[35] = {Object(300, 5, 35)};
  res.zoneOpenDic[999] = {Object(301, 5, 999)};  // no field has it: skipped
  user.UpdateByCheat(res);
  EXPECT_TRUE(field->GetZone(35, false)->IsOpened());
  EXPECT_NE(user.Home->GetFieldObjectByFieldObjectUniqueKey(300), nullptr);
  EXPECT_EQ(user.Home->GetFieldObjectByFieldObjectUniqueKey(301), nullptr);
}
#endif

TEST_F(HomeLocalTest, TheLocalUserFillReachesTheHomeAndTheInvitation) {
  QmDBUser dbUser;
  dbUser.Home = Home();
  dbUser.InviteNPCFood = std::make_shared<QmDBInviteNPCFood>();
  dbUser.InviteNPCFood->ReleaseCoolTime = QmUtil::DateTimeToUnixTimeStamp(In(600));
  CDUser& user = NewLogin();
  user.SetByDB(dbUser);
  EXPECT_EQ(user.Home->FieldCount(), 1);
  EXPECT_EQ(user.Home->CurrentFieldID(), 1);
  EXPECT_NE(user.Home->GetFieldObjectByFieldObjectUniqueKey(101), nullptr);
  EXPECT_EQ(user.Home->RoomDic.Count(), 2);
  EXPECT_EQ(CDInviteNPC::Get()->ReleaseCoolTime(), dbUser.InviteNPCFood->ReleaseCoolTime);
  EXPECT_TRUE(CDInviteNPC::Get()->isRemainCoolTime());

  // A user record without a home leaves an empty home and no cool-down.
  CDUser& other = NewLogin();
  // The invitation context is a single shared instance that still holds the first user's 600 s.
  // The fill has to reset it even though this record brings no invitation data.
  other.SetByDB(QmDBUser{});
  EXPECT_EQ(other.Home->FieldCount(), 0);
  EXPECT_FALSE(CDInviteNPC::Get()->isRemainCoolTime());
}


// ---- Local command replies

class HomeLocalUpdateTest : public HomeLocalTest {
 protected:
  // The base comes first because Refill needs the open tables, the clock and the fake world.
  void SetUp() override {
    HomeLocalTest::SetUp();
    Refill();
  }
  // A new player filled from the local record of Home().
  void Refill() {
    // Replaces user_ with a new login. Field() and Obj() go through user_ on each call and so
    // follow the change, but pointers taken earlier still belong to the previous player.
    QmDBUser dbUser;
    dbUser.Home = Home();
    user_ = &NewLogin();
    user_->SetByDB(dbUser);
  }
  CDField& Field() { return *user_->Home->GetFieldByUniqueKey(1); }
  std::shared_ptr<CDFieldObject> Obj(int64_t key) { return Field().GetFieldObjectByFieldObjectUniqueKey(key); }
  static std::shared_ptr<QmDBProfile> Gold(int64_t gold) {
    auto p = std::make_shared<QmDBProfile>();
    p->NickName = "Mia";
    p->Gold = gold;
    return p;
  }
  // Names the home field by both its unique key and its table id; tests of a single lookup path
  // blank one of them.
  static QmPacketFieldModifiedInfo Change() {
    QmPacketFieldModifiedInfo info;
    info.Field_UniqueKey = 1;
    info.Field_ID = 1;
    return info;
  }
  CDUser* user_ = nullptr;
};

TEST_F(HomeLocalUpdateTest, AFieldEditMovesAddsRemovesAndKeepsTheFoodCount) {
  RES_FIELD_EDIT res;
  res.FieldModifiedInfo = Change();
  auto moved = Object(100, 5, 3);
  moved->baseTileCoord_X = 6;
  auto plate = Object(101, 6, 3, 100);
  // The reply says 0 while the local plate has 2 left, so the check below can tell whether the
  // edit overwrote the count.
  plate->RemainCount = 0;
  res.FieldModifiedInfo.UpdateFieldObjectDic = {{100, moved}, {101, plate}, {200, Object(200, 5, 3)}, {201, Object(201, 999, 3)}};
  // 102 is the plot, while 777 matches no object and has to be passed over without disturbing the
  // rest.
  res.FieldModifiedInfo.RemoveFieldObjectList = {102, 777};
  // The argument is the kind of skin, 1 for a floor, in line with the PlaceSkinType of item 4001.
  auto floor = std::make_shared<QmDBSkinItem>(1);
  floor->Zone_UniqueKey = 3;
  floor->Item_ID = 4001;
  res.FieldModifiedInfo.RemoveZoneSkinItemList = {floor};
  res.Profile = Gold(1234);
  res.Roominfo = std::make_shared<QmDBRoomInfo>();
  res.Roominfo->Field_UniqueKey = 1;
  res.Roominfo->m_Level = 1;
  res.Roominfo->m_TotalDeco = 50;
  res.Roominfo->m_LimitedDeco = 45;
  res.Roominfo->m_UseTileCount = 7;
  // Read before the update, since it is the proof that the same runtime object survives it.
  const int64_t chairKey = Obj(100)->FieldObject_ClientKey;
  user_->UpdateByFieldEdit(res);

  EXPECT_EQ(user_->Profile->Gold(), 1234);
  ASSERT_NE(Obj(100), nullptr);
  EXPECT_EQ(Obj(100)->FieldObject_ClientKey, chairKey) << "a known object is refreshed, not replaced";
  EXPECT_EQ(Obj(100)->baseTileCoord_X, 6);
  EXPECT_EQ(Obj(101)->RemainCount, 2) << "an edit keeps the local count of a food";
  EXPECT_EQ(Obj(101)->Parent_ClientKey, chairKey);
  EXPECT_NE(Obj(200), nullptr);
  EXPECT_EQ(Obj(201), nullptr) << "an item without a row is not added";
  EXPECT_EQ(Obj(102), nullptr);
  EXPECT_EQ(Field().GetZone(34, false)->Skin_Floor->Item_ID(), 0);
  auto room = user_->Home->GetRoomInfoByUniqueKey(1);
  EXPECT_EQ(room->m_TotalDeco, 50);
  EXPECT_EQ(room->m_LimitedDeco, 45);
  EXPECT_EQ(room->m_UseTileCount, 7);
}

TEST_F(HomeLocalUpdateTest, FarmingRepliesMergeOnlyOnSuccess) {
  auto done = Object(102, 20, 3);
  // The farm ended a second ago and is in state 2, so merging it moves the plot from the second
  // stage to complete, a change that is easy to see.
  done->FarmInfo = Farm(1, -1, 2);
  QmPacketFieldModifiedInfo change = Change();
  change.UpdateFieldObjectDic = {{102, done}};
  // Each reply: failed first (nothing changes), then succeeded (the plot's farm is complete).
  auto check = [&](const char* name, auto apply) {
    SCOPED_TRACE(name);
    // A failed ASSERT leaves only this lambda, so the replies after it are still checked.
    ASSERT_EQ(Obj(102)->HeldFarm()->CurrentStatus(), Status::Produce2);
    // Any non-zero result stands for failure, and neither the field change nor the profile may
    // then be applied.
    apply(1);
    EXPECT_EQ(Obj(102)->HeldFarm()->CurrentStatus(), Status::Produce2);
    EXPECT_EQ(user_->Profile->Gold(), 0);
    apply(0);
    EXPECT_EQ(Obj(102)->HeldFarm()->CurrentStatus(), Status::Complete);
    EXPECT_EQ(user_->Profile->Gold(), 77);
    // The success above completed the plot and set the gold, so the next reply needs a new player
    // to start from the second stage and 0 gold.
    Refill();
  };
  check("harvest", [&](int32_t result) {
    RES_FARMING_HARVEST res;
    res.Result = result;
    res.Field_ID = 1;
    res.FieldModifiedInfo = change;
    res.Profile = Gold(77);
    user_->UpdateByFarmingHarvest(res);
  });
  check("select", [&](int32_t result) {
    RES_FARMING_SELECT res;
    res.Result = result;
    res.Field_ID = 1;
    res.FieldModifiedInfo = change;
    res.Profile = Gold(77);
    user_->UpdateByFarmingSelect(res);
  });
  check("complete", [&](int32_t result) {
    RES_FARMING_COMPLETE res;
    res.Result = result;
    res.Field_ID = 1;
    res.FieldModifiedInfo = change;
    res.Profile = Gold(77);
    user_->UpdateByFarmingComplete(res);
  });
  check("ampoule", [&](int32_t result) {
    RES_USE_AMPOULE res;
    res.Result = result;
    res.Field_ID = 1;
    res.FieldModifiedInfo = change;
    // Only the reply's copy is changed; the shared change keeps its unique key.
    res.FieldModifiedInfo.Field_UniqueKey = 0;  // found by its table id
    res.Profile = Gold(77);
    user_->UpdateUseAmpoule(res);
  });
}

TEST_F(HomeLocalUpdateTest, AnOpenedZoneTakesTheObjectsItUnlocked) {
  RES_OPEN_ZONE res;
  res.Result = 3;
  res.Field_ID = 1;
  res.Zone_ID = 35;
  // The unlocked object carries zone key 0, and it is still expected in the field after the
  // opening.
  res.UnLockedFieldObjects = {Object(300, 5, 0)};
  res.Profile = Gold(10);
  user_->UpdateByOpenZone(res);
  EXPECT_FALSE(Field().GetZone(35, false)->IsOpened());
  EXPECT_EQ(Obj(300), nullptr);
  EXPECT_EQ(user_->Profile->Gold(), 0);
  // The same reply is sent again with only its result changed, so the difference in outcome rests
  // on that alone.
  res.Result = 0;
  user_->UpdateByOpenZone(res);
  EXPECT_TRUE(Field().GetZone(35, false)->IsOpened());
  EXPECT_TRUE(user_->Home->IsCheckZoneOpen(35));
  EXPECT_NE(Obj(300), nullptr);
  EXPECT_EQ(user_->Profile->Gold(), 10);
}

TEST_F(HomeLocalUpdateTest, RoomsAreBoughtUpgradedAndSwapped) {
  RES_ROOM_ADD add;
  add.m_dbRoomInfo = std::make_shared<QmDBRoomInfo>();
  // A new unique key with the table id of the room already owned: the player then has two rooms of
  // field 2, told apart by their keys.
  add.m_dbRoomInfo->Field_UniqueKey = 5;
  add.m_dbRoomInfo->Field_ID = 2;
  add.m_dbRoomInfo->RoomName = "loft";
  add.m_Profile = Gold(5);
  user_->UpdateRoomBuy(add);
  EXPECT_EQ(user_->Home->GetFieldHavCount(2), 2);
  EXPECT_EQ(user_->Home->GetRoomInfoByUniqueKey(5)->RoomName(), "loft");
  EXPECT_EQ(user_->Profile->Gold(), 5);

  RES_ROOM_UPGRADE upgrade;
  // A copy, so that changing the level and the name leaves the purchase record alone. It is copied
  // once more for the swap.
  upgrade.Roominfo = std::make_shared<QmDBRoomInfo>(*add.m_dbRoomInfo);
  upgrade.Roominfo->m_Level = 2;
  upgrade.Roominfo->RoomName = "ignored";
  user_->UpdateRoomUpgrade(upgrade);
  // This pointer is kept through the later replies, so the checks on it also show that room infos
  // are updated in place.
  auto loft = user_->Home->GetRoomInfoByUniqueKey(5);
  EXPECT_EQ(loft->m_Level, 2);
  EXPECT_EQ(loft->RoomName(), "loft") << "an upgrade takes the level and deco counts only";
  upgrade.Roominfo->Field_UniqueKey = 99;
  upgrade.Roominfo->m_Level = 3;
  user_->UpdateRoomUpgrade(upgrade);
  EXPECT_EQ(loft->m_Level, 2) << "an unknown room changes nothing";

  // The swap gives the home field its zones after the swap and takes the chair away.
  RES_ROOM_SWAP swap;
  // The list is the complete set of open zones after the swap. It holds only zone 35, so zone 34
  // has to close.
  auto zone = std::make_shared<QmDBZone>();
  zone->Field_UniqueKey = 1;
  zone->Zone_UniqueKey = 9;
  zone->Zone_ID = 35;
  swap.dovrelDBZoneList = {zone};
  swap.dovrelFieldModifiedInfo = Change();
  swap.dovrelFieldModifiedInfo.RemoveFieldObjectList = {100};
  // Object 101 lies in the home field while this change names the room's key 5. Applying it to the
  // field on show would wrongly remove the plate.
  swap.roomFieldModifiedInfo.Field_UniqueKey = 5;
  swap.roomFieldModifiedInfo.RemoveFieldObjectList = {101};
  swap.Roominfo = std::make_shared<QmDBRoomInfo>(*add.m_dbRoomInfo);
  swap.Roominfo->m_TotalDeco = 12;
  user_->UpdateRoomSwap(swap);
  EXPECT_TRUE(Field().GetZone(35, false)->IsOpened());
  EXPECT_FALSE(Field().GetZone(34, false)->IsOpened()) << "zone 34 went with the swap";
  EXPECT_EQ(Obj(100), nullptr);
  EXPECT_NE(Obj(101), nullptr) << "the room's change is for the room, which is not shown";
  EXPECT_EQ(loft->m_TotalDeco, 12);

  // Visiting a room shows its field without keeping it among the home's fields.
  RES_ROOM_VISIT visit;
  visit.m_dbField = std::make_shared<QmDBField>();
  // No room info has key 77, so the visit must leave the current field as it is, even though the
  // table id 2 is known.
  visit.m_dbField->Field_UniqueKey = 77;
  visit.m_dbField->Field_ID = 2;
  user_->Home->SettingRoomField(visit);
  EXPECT_EQ(user_->Home->CurrentFieldUniqueKey(), 1) << "no room of that key";
  visit.m_dbField->Field_UniqueKey = 5;
  visit.m_dbField->FieldObjectDic[400] = Object(400, 5, 0);
  user_->Home->SettingRoomField(visit);
  EXPECT_EQ(user_->Home->CurrentFieldUniqueKey(), 5);
  EXPECT_TRUE(user_->Home->isInRoom());
  ASSERT_NE(user_->Home->CurrentField(), nullptr);
  EXPECT_NE(user_->Home->CurrentField()->GetFieldObjectByFieldObjectUniqueKey(400), nullptr);
  // The visited field is current but not counted, so the home still has its one field.
  EXPECT_EQ(user_->Home->FieldCount(), 1);
}

}  // namespace
}  // namespace player_test
