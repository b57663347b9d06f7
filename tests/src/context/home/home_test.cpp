#include <memory>
#include <string>
#include <vector>

#include "context/field/qm_field_world.h"
#include "context/home/cd_home.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/world/field_preset.h"
#include "../../home_world_fake.h"
#include "network/messages/field_messages.h"
#include "network/messages/guild_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/orvik_envelope.h"
#include "network/qm_network.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

using home_test::FakeArea;
using home_test::FakeWorld;

// Items: 5 a chair (deco 7), 6 a food plate for 3, 300000 a wall skin (deco 4), 4001 a floor
// skin, 8008 the post box. Field 1 is the home (zones 34 and 35), 2 a room, 3 the plaza.
constexpr const char* kTables =
    "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType, DecoPoint, Eatable,"
    " EatableCnt, PlaceSkinType, ResId, IconId, AtlasType) VALUES"
    " (5, 0, 1, 2, 0, 0, 7, 0, 0, 0, '', '', 0), (6, 0, 1, 2, 0, 0, 0, 1, 3, 0, '', '', 0),"
    " (300000, 0, 1, 2, 1, 0, 4, 0, 0, 2, 'wall_res', 'wall_icon', 3),"
    " (4001, 0, 1, 2, 1, 0, 2, 0, 0, 1, 'floor_res', 'floor_icon', 3), (8008, 0, 1, 2, 0, 0, 0, 0, 0, 0, '', '', 0);"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, PlaceableTileCount) VALUES"
    " (34, 1, 15, 100), (35, 1, 16, 50), (40, 2, 20, 10);"
    "INSERT INTO FieldList (FieldId, FieldType, BuyPriceType, MaxLv, MaxDecoPointEachLevelList, Name_Jpn) VALUES"
    " (1, 0, 99, 1, '999', 'home'), (2, 2, 1, 2, '10|20', 'attic'), (3, 1, 0, 1, '0', 'plaza'),"
    " (4, 3, 0, 1, '0', 'guild');"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, PlaceableTileCount) VALUES (41, 4, 30, 10);";

std::shared_ptr<UserZone> Zone(int32_t seq, int32_t fieldSeq, int32_t zoneId, int32_t group, int32_t floor = 0,
                               int32_t wall = 0) {
  auto z = std::make_shared<UserZone>();
  z->zoneSeq = seq;
  z->fieldSeq = fieldSeq;
  z->zoneId = zoneId;
  z->zoneGroupId = group;
  z->floorSkinItemId = floor;
  z->wallSkinItemId = wall;
  return z;
}

std::shared_ptr<UserFieldObject> Obj(int64_t id, int32_t itemId, int32_t zoneSeq, int64_t parent = 0) {
  auto o = std::make_shared<UserFieldObject>();
  o->id = id;
  o->itemId = itemId;
  o->zoneSeq = zoneSeq;
  o->parentId = parent;
  o->posX = static_cast<int32_t>(id);
  return o;
}

std::shared_ptr<UserField> FieldRec(int32_t seq, int32_t id, int32_t level = 1, int32_t deco = 0) {
  auto f = std::make_shared<UserField>();
  f->fieldSeq = seq;
  f->fieldId = id;
  f->level = level;
  f->decoPoint = deco;
  return f;
}

class HomeTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    DBC_FieldPreset::Clear();  // not among the player tables: its cache is ours to drop
    OpenTables(std::string(DBC_CreateTableSql(DBC_FieldPreset::TableInfo())) + kTables +
               "INSERT INTO FieldPreset (FieldId, ZoneId, CreateIndex, ParentIndex, ItemId, IsFlip, TileCoordX,"
               " TileCoordY) VALUES (3, 0, 1, 0, 5, 0, 4, 4), (3, 0, 2, 1, 5, 1, 4, 5), (9, 0, 1, 0, 8008, 0, 7, 9);");
    QmUtil::ResetCrashState();
    QmCrashLog::Clear();
    QmUtil::InitCrashlytics = true;
    QmUtil::lastSendTime = QmUtil::lastSendTime - rt::TimeSpan::FromSeconds(10);  // no report held back
    user_ = &NewLogin();
  }
  void TearDown() override {
    FieldWorldSeam().Reset();
    QmUtil::ResetCrashState();
    QmCrashLog::Clear();
    PlayerTest::TearDown();
    DBC_FieldPreset::Clear();
  }
  // The home field (seq 1) with zones 16, 17 and 20 (of them only group 15 is in the table), a
  // room (seq 20), objects.
  UserFieldData Data() {
    UserFieldData d;
    d.fields.emplace() = {FieldRec(1, 1), FieldRec(20, 2, 1, 8)};
    d.zones.emplace() = {Zone(16, 1, 34, 15), Zone(17, 1, 0, 99), Zone(20, 1, 0, 98), Zone(30, 20, 40, 20)};
    d.dovrelFieldObjects.emplace() = {Obj(1, 5, 16), Obj(2, 5, 16, 1), Obj(3, 5, 99), Obj(4, 5, 0), Obj(5, 777, 16)};
    return d;
  }
  CDUser* user_ = nullptr;
};

TEST_F(HomeTest, LoginFillRepairsZonesAndObjectsAndBuildsFieldsRoomsAndSquares) {
  UserFieldData data = Data();
  data.dovrelFieldObjects->push_back(Obj(6, 5, 97));
  user_->Home->SetByDB(&data, nullptr, false);
  CDHome& home = *user_->Home;
  auto main = home.CurrentField();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->Field_UniqueKey, 1);
  // Zone 35 was missing: it is made after the largest number before it (the room's 30).
  auto made = main->GetZone(35, false);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Zone_UniqueKey, 31);
  EXPECT_TRUE(made->IsOpened());
  EXPECT_EQ(data.zones->size(), 4u) << "the server's record is not changed";
  // Objects 3 and 6 named zones nobody has: repaired to the main field's zone-less objects,
  // each with a log line, and one report.
  auto repaired = main->GetFieldObjectByFieldObjectUniqueKey(3);
  ASSERT_NE(repaired, nullptr);
  EXPECT_EQ(repaired->Zone_UniqueKey, 0);
  EXPECT_EQ(main->GetFieldObjectByFieldObjectUniqueKey(6)->Zone_UniqueKey, 0);
  int lines = 0;
  for (const auto& line : QmCrashLog::Lines()) lines += line.find("invalid ZoneSeq") != std::string::npos;
  EXPECT_EQ(lines, 2);
  int reports = 0;
  for (const auto& r : QmCrashLog::Reports()) reports += r.name == "FieldObject Has invalid ZoneSeq...!!";
  EXPECT_EQ(reports, 1);
  // The post box is made at the first preset position of its item; an unknown item is dropped.
  auto box = main->GetFieldObjectByFieldObjectUniqueKey(1234);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Item_ID, 8008);
  EXPECT_EQ(box->Zone_UniqueKey, 31);
  EXPECT_EQ(box->baseTileCoord_X, 7);
  EXPECT_EQ(box->baseTileCoord_Y, 9);
  EXPECT_EQ(main->GetFieldObjectByFieldObjectUniqueKey(5), nullptr);
  // Parents by client key.
  EXPECT_EQ(main->GetFieldObjectByFieldObjectUniqueKey(2)->Parent_ClientKey,
            main->GetFieldObjectByFieldObjectUniqueKey(1)->FieldObject_ClientKey);
  // Rooms get room infos but no field; the square is kept under its own field id.
  EXPECT_EQ(home.RoomDic.Count(), 2);
  EXPECT_EQ(home.GetFieldByUniqueKey(20), nullptr);
  EXPECT_TRUE(home.HasRoom());
  auto plaza = home.GetFieldByFieldID(3);
  ASSERT_NE(plaza, nullptr);
  EXPECT_EQ(plaza->FieldObjectDic.Count(), 2);
  EXPECT_EQ(home.GetFieldByUniqueKey(3), plaza);
  EXPECT_EQ(home.GetRoomInfoByUniqueKey(20)->RoomName(), "attic");
}

TEST_F(HomeTest, ALargeFillKeepsTheFirstOfRepeatedRecordsAndLinksEveryParent) {
  // 3 000 objects, each on the one before; ids repeat, and 0 and the lowest id are ids too.
  UserFieldData d;
  d.fields.emplace() = {FieldRec(1, 1)};
  d.zones.emplace() = {Zone(16, 1, 34, 15)};
  d.dovrelFieldObjects.emplace();
  const int64_t ids[] = {INT64_MIN, 0, -7};
  for (int64_t id : ids) d.dovrelFieldObjects->push_back(Obj(id, 5, 16));
  for (int64_t id = 1; id <= 3000; ++id) d.dovrelFieldObjects->push_back(Obj(id * 7919, 5, 16, (id - 1) * 7919));
  for (int64_t id = 1; id <= 3000; id += 100) d.dovrelFieldObjects->push_back(Obj(id * 7919, 6, 16));
  d.dovrelFieldObjects->push_back(Obj(0, 6, 16));
  user_->Home->SetByDB(&d, nullptr, false);
  auto field = user_->Home->GetFieldByFieldID(1);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->FieldObjectDic.Count(), 3 + 3000 + 1);  // and the default object
  int linked = 0;
  for (const auto& [key, object] : field->FieldObjectDic) {
    if (object->Item_ID == 8008) continue;
    EXPECT_EQ(object->Item_ID, 5) << object->FieldObject_UniqueKey;
    if (object->Parent_UniqueKey <= 0) {
      EXPECT_EQ(object->Parent_ClientKey, 0);
      continue;
    }
    auto parent = field->GetFieldObjectByClientKey(object->Parent_ClientKey);
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->FieldObject_UniqueKey, object->Parent_UniqueKey);
    ++linked;
  }
  EXPECT_EQ(linked, 2999);  // the first chair stands on the object of id 0, which is no parent
}

TEST_F(HomeTest, MergesAddOnlyIntoKnownZonesNeverThroughUpdatesAndKeepFoodCounts) {
  UserFieldData data = Data();
  user_->Home->SetByDB(&data, nullptr, false);
  auto main = user_->Home->CurrentField();
  const int before = main->FieldObjectDic.Count();
  ModifiedInfo<int64_t, UserFieldObject> info;
  info.added.emplace();
  (*info.added)[50] = Obj(50, 6, 16);
  (*info.added)[51] = Obj(51, 5, 77);  // a zone of no field: dropped
  info.updated.emplace();
  (*info.updated)[60] = Obj(60, 5, 16);  // not held: ignored
  auto moved = Obj(1, 5, 16);
  moved->posX = 40;
  (*info.updated)[1] = moved;
  info.removed.emplace() = {4};
  user_->Home->SetByModifiedInfo(&info, 0);
  EXPECT_EQ(main->FieldObjectDic.Count(), before + 1 - 1);
  EXPECT_EQ(main->GetFieldObjectByFieldObjectUniqueKey(60), nullptr);
  EXPECT_EQ(main->GetFieldObjectByFieldObjectUniqueKey(51), nullptr);
  EXPECT_EQ(main->GetFieldObjectByFieldObjectUniqueKey(1)->baseTileCoord_X, 40);
  EXPECT_EQ(main->GetFieldObjectByFieldObjectUniqueKey(4), nullptr);

  // Food: rows of held objects are applied and leave the list; the count keeps across an update
  // that ignores it.
  auto plate = main->GetFieldObjectByFieldObjectUniqueKey(50);
  FoodRows rows;
  for (const char* eater : {"p-1", "npc.12"}) {
    auto row = std::make_shared<UserFoodTableEx>();
    row->userFieldObjectId = 50;
    row->eaterId = eater;
    row->eaterNickName = std::string(eater) == "p-1" ? "" : "Bo";
    rows.push_back(row);
  }
  auto stray = std::make_shared<UserFoodTableEx>();
  stray->userFieldObjectId = 999;
  rows.push_back(stray);
  auto touched = user_->Home->SetFoodInfo(&rows, false);
  ASSERT_EQ(touched.size(), 1u);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], stray);
  EXPECT_EQ(plate->RemainCount, 1);
  ASSERT_EQ(plate->EatingUserSlotList.size(), 2u);
  EXPECT_TRUE(plate->EatingUserSlotList[0].IsInvalidUser);
  EXPECT_FALSE(plate->EatingUserSlotList[0].IsNpc);
  EXPECT_TRUE(plate->EatingUserSlotList[1].IsNpc);
  EXPECT_FALSE(IsNpcPlayerId("p-npc.1"));  // the prefix only, not anywhere in the id
  auto update = Obj(50, 6, 16);
  update->remainedCount = 3;
  FieldObjectMap upd = proto::Dictionary<int64_t, proto::Obj<UserFieldObject>>{{50, update}};
  main->SetByModifiedInfo(nullptr, &upd, nullptr, IgnoreFoodRemainCount);
  EXPECT_EQ(plate->RemainCount, 1);
  main->SetByModifiedInfo(nullptr, &upd, nullptr, 0);
  EXPECT_EQ(plate->RemainCount, 3);
}

TEST_F(HomeTest, AVisitedHomeNeverKeepsAFoodPasswordOnlyItsFlagAndColour) {
  UserFieldData data = Data();
  auto locked = Obj(70, 6, 16);
  locked->isSetPassword = true;
  locked->passwordColor = 3;
  locked->password = std::vector<int32_t>{1, 2, 3, 4};
  data.dovrelFieldObjects->push_back(locked);
  CDHome visit;
  visit.SetByDB(&data, nullptr, true);
  auto seen = visit.GetFieldObjectByFieldObjectUniqueKey(70);
  ASSERT_NE(seen, nullptr);
  EXPECT_TRUE(seen->IsHavePassword);
  EXPECT_EQ(seen->FoodPasswordColor, 3);
  EXPECT_TRUE(seen->FoodPassword->empty());
  UserFieldObject out;
  seen->ApplyToVO(out);
  EXPECT_EQ(out.password, std::vector<int32_t>{});
  // A later change set of the visited home does not bring the code back.
  FieldObjectMap upd = proto::Dictionary<int64_t, proto::Obj<UserFieldObject>>{{70, locked}};
  visit.SetByModifiedInfo(nullptr, &upd, nullptr, 0);
  EXPECT_TRUE(seen->FoodPassword->empty());
  // The own home keeps the code the owner set.
  user_->Home->SetByDB(&data, nullptr, false);
  EXPECT_EQ(*user_->Home->GetFieldObjectByFieldObjectUniqueKey(70)->FoodPassword, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(HomeTest, RoomVisitIsCurrentOnlyUntilTheHomeFieldReturns) {
  UserFieldData data = Data();
  user_->Home->SetByDB(&data, nullptr, false);
  GetFieldObjectListRes res;
  res.fieldSeq = 20;
  res.userZones.emplace() = {Zone(30, 20, 40, 20)};
  res.fieldObjects.emplace() = {Obj(80, 5, 30), Obj(81, 5, 31)};
  user_->Home->SettingRoomField(res);
  auto room = user_->Home->CurrentField();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->Field_UniqueKey, 20);
  EXPECT_TRUE(user_->Home->isInRoom());
  EXPECT_EQ(room->FieldObjectDic.Count(), 1);
  EXPECT_FALSE(user_->Home->FieldDic.ContainsKey(20));
  user_->Home->SettingCurrentField();
  EXPECT_EQ(user_->Home->CurrentFieldUniqueKey(), 1);
  EXPECT_EQ(room->FieldObjectDic.Count(), 0) << "the room was cleared";
}

TEST_F(HomeTest, DecoSumsOverTheHomeAndCappedInARoom) {
  UserFieldData data = Data();
  data.dovrelFieldObjects->push_back(Obj(90, 3 * 100000000 + 5, 16));
  user_->Home->SetByDB(&data, nullptr, false);
  int32_t plus = 0, minus = 0, wrong = 0;
  user_->Home->CalculateDecoPoint(plus, minus, wrong, nullptr, nullptr);
  // Four chairs of 7 (objects 1-4), the upgraded one 7 + trunc(3 x 7 x 0.1) = 9, and the
  // room's server count 8.
  EXPECT_EQ(plus, 4 * 7 + 9 + 8);
  EXPECT_EQ(minus, 0);
  plus = 0;
  const std::vector<int32_t> ignoreRoom{2};
  user_->Home->CalculateDecoPoint(plus, minus, wrong, &ignoreRoom, nullptr);
  EXPECT_EQ(plus, 4 * 7 + 9);
  // In the room (level 1: cap 10) its own sum is capped.
  GetFieldObjectListRes res;
  res.fieldSeq = 20;
  res.userZones.emplace() = {Zone(30, 20, 40, 20)};
  res.fieldObjects.emplace() = {Obj(80, 5, 30), Obj(81, 5, 30)};
  user_->Home->SettingRoomField(res);
  plus = 0;
  user_->Home->CalculateDecoPoint(plus, minus, wrong, nullptr, nullptr);
  EXPECT_EQ(plus, 10);
  // Penalty tiles count only the home field's open zones.
  int32_t filled = 0, total = 0;
  user_->Home->CalculateDecoPenalty(filled, total, nullptr, nullptr);
  EXPECT_EQ(total, 150);
}

TEST_F(HomeTest, RoomsCountOncePerRoomAndUpgradeArraysStayInRange) {
  CDHome home;
  auto room = std::make_shared<CDRoomInfo>();
  room->Field_UniqueKey = 20;
  room->Field_ID = 2;
  home.AddRoomInfo(room);
  home.AddRoomInfo(room);
  EXPECT_EQ(home.GetFieldHavCount(2), 1);
  auto second = std::make_shared<CDRoomInfo>();
  second->Field_UniqueKey = 21;
  second->Field_ID = 2;
  home.AddRoomInfo(second);
  EXPECT_EQ(home.GetFieldHavCount(2), 2);
  struct Case {
    int32_t level;
    int32_t maxDeco;
  } cases[] = {{0, 0}, {1, 10}, {2, 20}, {3, 0}};
  for (const Case& c : cases) {
    room->m_Level = c.level;
    EXPECT_EQ(room->MaxDeco(), c.maxDeco) << c.level;
    EXPECT_FALSE(room->HasUpgradeMaterial()) << c.level;  // the field row has no upgrade arrays
    EXPECT_FALSE(room->IsPossibleUpgrade()) << c.level;
  }
}

TEST_F(HomeTest, SkinsAreKeyedWithoutOverflowAndShownOnTheirAreas) {
  // Distinct pairs never share a key, also where a sum of zone + item x 10000 would wrap or
  // collide.
  EXPECT_NE(CDField::GetSkinItemKey(12, 4001), CDField::GetSkinItemKey(4001 * 10000 + 12, 0));
  EXPECT_NE(CDField::GetSkinItemKey(1, 300000), CDField::GetSkinItemKey(1, 300000 + 429497));
  EXPECT_EQ(CDField::GetSkinItemKey(12, 4001), CDField::GetSkinItemKey(12, 4001));
  EXPECT_GT(CDField::GetSkinItemKey(7, 2000000000), 0);

  auto world = std::make_shared<FakeWorld>();
  FieldWorldSeam().Install(world);
  auto wall = std::make_shared<FakeArea>();
  wall->kind = eQmFieldAreaKind::Wall;
  auto floor = std::make_shared<FakeArea>();
  world->zones[34] = {wall, floor};
  UserFieldData data = Data();
  (*data.zones)[0]->wallSkinItemId = 300000;
  user_->Home->SetByDB(&data, nullptr, false);
  auto main = user_->Home->CurrentField();
  EXPECT_EQ(main->SkinObjectDic.Count(), 0) << "fills do not register skins";
  main->UpdateZoneData();
  EXPECT_EQ(wall->sprite, "wall_res");
  EXPECT_EQ(wall->icon, "wall_icon");
  EXPECT_EQ(floor->sprite, "");
  EXPECT_EQ(floor->icon, "");
  ASSERT_EQ(main->SkinObjectDic.Count(), 1);
  int32_t plus = 0, minus = 0;
  main->CalculateSkinDecoPoint(plus, minus, nullptr);
  EXPECT_EQ(plus, 4);
  // Registering the same zone and item again replaces the entry.
  ZoneSkinInfo again;
  again.zoneSeq = 16;
  again.skinItemId = 300000;
  EXPECT_TRUE(main->AddSkinItem(again));
  EXPECT_EQ(main->SkinObjectDic.Count(), 1);
  EXPECT_EQ(main->GetZone(34, false)->Skin_Wall->Item_ID(), 300000);
  floor->loaded = false;
  EXPECT_FALSE(main->IsZoneSkinLoadComplete());
}

TEST_F(HomeTest, GuildSquaresAreKeyedByTheirFieldIdAndReplacedByTheNextFill) {
  auto zone = std::make_shared<GuildZone>();
  zone->zoneSeq = 5;
  zone->zoneGroupId = 30;
  const std::vector<std::shared_ptr<GuildZone>> guild{zone};
  user_->Home->SetByGuildDB(&guild);
  auto square = user_->Home->GetFieldByUniqueKey(4);
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->Field_ID, 4);
  ASSERT_NE(square->GetZone(41, false), nullptr);
  EXPECT_TRUE(square->GetZone(41, false)->IsOpened());
  user_->Home->SetByGuildDB(nullptr);
  EXPECT_NE(user_->Home->GetFieldByUniqueKey(4), square);
  EXPECT_FALSE(user_->Home->GetFieldByUniqueKey(4)->GetZone(41, false)->IsOpened()) << "known only to the table";
}

// The records a field is filled from: the home field's records without a zone first, then zone
// by zone in the field's zone order, each zone's in the list's order; a zone key two zones share
// takes its records twice, a record of no zone of the field is left out.
struct FieldRecordsProbe : CDField {
  using CDField::FilterRecords;
};

std::vector<int64_t> IdsOf(const std::vector<std::shared_ptr<UserFieldObject>>& records) {
  std::vector<int64_t> ids;
  for (const auto& r : records) ids.push_back(r ? r->id : -1);
  return ids;
}

TEST_F(HomeTest, AFieldTakesItsRecordsZoneByZoneInItsZoneOrder) {
  constexpr int32_t kNoRecord = INT32_MIN;
  struct Case {
    int32_t fieldId;
    std::vector<int32_t> zoneKeys;     // in the field's zone order
    std::vector<int32_t> recordZones;  // record i + 1 of each zone sequence; kNoRecord: a null record
  };
  const std::vector<Case> cases = {
      {1, {2, 1}, {1, 0, 2, 1, -3, 7}},
      {2, {2, 1}, {1, 0, 2, 1, -3, 7}},
      {1, {}, {0, -1, 5}},
      {1, {0, 3}, {0, 3, 0, kNoRecord, 3}},
      {4, {0, 3, 0}, {0, 3, 0, kNoRecord, 3}},
      {2, {5, 5, 6}, {6, 5, 6, 5}},
      {1, {INT32_MAX, INT32_MIN + 1, -1}, {INT32_MAX, -1, INT32_MIN + 1, INT32_MAX, 0, -1}},
      {3, {7}, {kNoRecord, kNoRecord}},
      {3, {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("field " + std::to_string(c.fieldId) + ", case of " + std::to_string(c.recordZones.size()));
    FieldRecordsProbe field;
    field.Field_ID = c.fieldId;
    for (size_t z = 0; z < c.zoneKeys.size(); ++z) {
      auto zone = std::make_shared<CDZone>();
      zone->Zone_UniqueKey = c.zoneKeys[z];
      field.ZoneDic.Set(static_cast<int32_t>(100 + z), zone);
    }
    FieldObjectRecords records;
    for (size_t i = 0; i < c.recordZones.size(); ++i)
      records.push_back(c.recordZones[i] == kNoRecord ? nullptr : Obj(static_cast<int64_t>(i + 1), 5, c.recordZones[i]));
    // The rule, record by record.
    std::vector<int64_t> expected;
    const bool home = c.fieldId == 1;
    for (const auto& r : records)
      if (r && home && r->zoneSeq < 1) expected.push_back(r->id);
    for (int32_t key : c.zoneKeys)
      for (const auto& r : records)
        if (r && !(home && r->zoneSeq < 1) && r->zoneSeq == key) expected.push_back(r->id);
    EXPECT_EQ(IdsOf(field.FilterRecords(&records)), expected);
  }
  FieldRecordsProbe home;
  home.Field_ID = 1;
  for (int32_t key : {2, 1}) {
    auto zone = std::make_shared<CDZone>();
    zone->Zone_UniqueKey = key;
    home.ZoneDic.Set(key + 10, zone);
  }
  const FieldObjectRecords records = {Obj(1, 5, 1), Obj(2, 5, 0), Obj(3, 5, 2), Obj(4, 5, 1), Obj(5, 5, -3), Obj(6, 5, 7)};
  EXPECT_EQ(IdsOf(home.FilterRecords(&records)), (std::vector<int64_t>{2, 5, 3, 1, 4}));
  EXPECT_TRUE(home.FilterRecords(nullptr).empty());
  const FieldObjectRecords none;
  EXPECT_TRUE(home.FilterRecords(&none).empty());
}

}  // namespace
}  // namespace player_test
