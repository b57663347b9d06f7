// Open conditions over the local records, and the home's lookups they use.

#include <gtest/gtest.h>

#include "offline/qm_db_affinity.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_room.h"
#include "offline/qm_db_user.h"
#include "src/offline/local_fixture.h"

namespace offline_test {
namespace {

// Open data: 1 level, 2 affinity with NPC 4, 3 holding item 10, 4 zone 7 open (group 70),
// 5 a world level (never kept locally), 6 an item of group 50 at a grade, 7 total deco.
constexpr const char* kRows =
    "INSERT INTO UserPreset (UserLevel, GFExp) VALUES (1, 0);"
    "INSERT INTO NpcData (NpcId, IsGFTable) VALUES (4, 1);"
    "INSERT INTO GFTable (GFLv, GFExp) VALUES (1, 0), (2, 10), (3, 20);"
    "INSERT INTO ItemData (ItemId, ItemType, ItemGroupId, Grade) VALUES (10, 2, 50, 2), (11, 0, 0, 0);"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId) VALUES (7, 1, 70);"
    "INSERT INTO FieldList (FieldId, FieldType) VALUES (1, 0), (2, 2);"
    "INSERT INTO OpenData (OpenDataId, OpenType, ItemId, ItemGroupId, ZoneId, NpcId) VALUES"
    " (1, 1, 0, 0, 0, 0), (2, 12, 0, 0, 0, 4), (3, 7, 10, 0, 0, 0), (4, 9, 0, 0, 7, 0), (5, 5, 0, 0, 0, 0),"
    " (6, 8, 0, 50, 0, 0), (7, 11, 0, 0, 0, 0);";

class LocalOpenConditionTest : public LocalTest {
 protected:
  void SetUp() override {
    LocalTest::SetUp();
    Tables(kRows);
    user_.LevelInfo = std::make_shared<QmDBLevelInfo>();
    user_.LevelInfo->UserLevel = 5;
    user_.GFInfo = std::make_shared<QmDBGFInfo>();
    user_.GFInfo->AddGFExp(4, 12);  // level 2
    user_.Profile = std::make_shared<QmDBProfile>();
    user_.Profile->PlusDecoPoint = 40;
    user_.Home = std::make_shared<QmDBHome>();
    auto field = std::make_shared<QmDBField>();
    field->Field_UniqueKey = 1;
    field->Field_ID = 1;
    auto object = std::make_shared<QmDBFieldObject>();
    object->Item_ID = 10;
    field->FieldObjectDic[1] = object;
    auto zone = std::make_shared<QmDBZone>();
    zone->Zone_ID = 7;
    zone->Zone_GroupID = 70;
    field->ZoneDic[1] = zone;
    user_.Home->FieldDic[1] = field;
  }
  bool Open(std::vector<int32_t> ids, std::vector<int32_t> values) {
    return QmNetFunction::IsCheckOpenCondition(user_, ids, values);
  }
  QmDBUser user_;
};

TEST_F(LocalOpenConditionTest, EveryKeptConditionMustHold) {
  struct Case {
    std::vector<int32_t> ids, values;
    bool open;
  };
  const Case cases[] = {
      {{}, {}, true},
      {{1}, {5}, true},
      {{1}, {6}, false},
      {{2, 1}, {2, 6}, false},  // affinity met, level not
      {{2, 1}, {2, 5}, true},
      {{2}, {3}, false},
      {{3}, {1}, true},  // the placed copy counts
      {{3}, {2}, false},
      {{4}, {0}, true},
      {{5}, {0}, false},  // never kept locally
      {{6}, {2}, true},
      {{6}, {3}, false},
      {{7}, {40}, true},
      {{7}, {41}, false},
      {{99, 1}, {1000, 5}, true},  // an id without a row is passed over
      {{1, 5}, {5}, true},         // pairs up to the shorter list
  };
  for (const Case& c : cases) EXPECT_EQ(Open(c.ids, c.values), c.open) << ::testing::PrintToString(c.ids);
}

TEST_F(LocalOpenConditionTest, FieldsWithoutARoomInfoAreLookedUpAsRooms) {
  user_.Room = std::make_shared<QmDBRoom>();
  auto room = std::make_shared<QmDBField>();
  room->Field_UniqueKey = 2;
  user_.Room->AddRoom(room);
  EXPECT_EQ(user_.GetFieldByUniqueKey(1), nullptr);  // no room info: looked for among the rooms
  EXPECT_EQ(user_.GetFieldByUniqueKey(2), room);
  auto info = std::make_shared<QmDBRoomInfo>();
  info->Field_ID = 1;
  user_.Home->RoomDic[1] = info;
  EXPECT_EQ(user_.GetFieldByUniqueKey(1), user_.Home->FieldDic[1]);
  EXPECT_FALSE(user_.Home->IsCheckZoneOpen(8));
}

TEST_F(LocalOpenConditionTest, RoomDecoCountsObjectsOnOpenZonesUpToTheLevelsCap) {
  Tables(std::string(kRows) +
         "INSERT INTO FieldList (FieldId, FieldType, MaxDecoPointEachLevelList) VALUES (3, 2, '15|30');"
         "UPDATE ItemData SET DecoPoint = 9, DecoPanaltyTileCnt = 2;");
  QmDBField room;
  for (int64_t key : {1, 2, 3}) {
    auto object = std::make_shared<QmDBFieldObject>();
    object->Item_ID = 10;
    object->Zone_UniqueKey = key == 3 ? 99 : 5;  // the third stands on a closed zone
    room.FieldObjectDic[key] = object;
  }
  QmDBRoomInfo info;
  info.Field_ID = 3;
  info.OpenZoneGroupIds = {{5, 1}};
  user_.UpdateRoomDeco(&room, &info);
  EXPECT_EQ(info.m_TotalDeco, 18);
  EXPECT_EQ(info.m_LimitedDeco, 15);
  EXPECT_EQ(info.m_UseTileCount, 4);
  info.m_Level = 2;
  user_.UpdateRoomDeco(&room, &info);
  EXPECT_EQ(info.m_LimitedDeco, 18);
  info.Field_ID = 1;  // not a room: left as it was
  info.m_TotalDeco = 3;
  user_.UpdateRoomDeco(&room, &info);
  EXPECT_EQ(info.m_TotalDeco, 3);
}

TEST_F(LocalOpenConditionTest, ADecoPassCountsFieldObjectsZoneTilesAndTheRoomsStoredTotals) {
  // 20 furniture (deco 10, 2 tiles), 21 a crop (deco 5, 1 tile), 22 a collect spot and 23 a
  // skin (both nothing); zone 8 has 30 placeable tiles. Field 1 is of type Field, 2 a room.
  Tables(std::string(kRows) +
         "INSERT INTO ItemData (ItemId, ItemType, PlaceType, FarmType, DecoPoint, DecoPanaltyTileCnt) VALUES"
         " (20, 2, 0, 0, 10, 2), (21, 2, 2, 1, 5, 1), (22, 2, 2, 4, 7, 3), (23, 2, 1, 0, 6, 1);"
         "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, PlaceableTileCount) VALUES (8, 1, 80, 30);"
         "UPDATE UserPreset SET DecoPoint = 100;");
  auto& field = *user_.Home->FieldDic[1];
  field.FieldObjectDic.clear();
  field.ZoneDic.clear();
  for (int32_t item : {20, 21, 22, 23}) {
    auto object = std::make_shared<QmDBFieldObject>();
    object->Item_ID = item;
    field.FieldObjectDic[item] = object;
  }
  auto zone = std::make_shared<QmDBZone>();
  zone->Zone_ID = 8;
  field.ZoneDic[1] = zone;
  auto fieldInfo = std::make_shared<QmDBRoomInfo>();
  fieldInfo->Field_ID = 1;
  user_.Home->RoomDic[1] = fieldInfo;
  auto room = std::make_shared<QmDBField>(field);  // a room with the same objects: not counted one by one
  room->Field_UniqueKey = 2;
  user_.Home->FieldDic[2] = room;
  auto roomInfo = std::make_shared<QmDBRoomInfo>();
  roomInfo->Field_ID = 2;
  roomInfo->m_LimitedDeco = 120;  // counted as stored, whatever the room holds now
  user_.Home->RoomDic[2] = roomInfo;
  ASSERT_TRUE(user_.UpdateUserInfo(eQmDBUpdate::DecoPoint, false));
  EXPECT_EQ(user_.Profile->PlusDecoPoint, 10 + 5 + 120 + 100);
  EXPECT_EQ(user_.Profile->MinusDecoPoint, 0);
  EXPECT_EQ(user_.Profile->DecoPoint, 235);
  EXPECT_FLOAT_EQ(user_.Profile->DecoPenalty, 10.0f);  // 3 of 30 tiles used, no buff
  EXPECT_FALSE(user_.UpdateUserInfo(eQmDBUpdate::DecoPoint, false));
}

}  // namespace
}  // namespace offline_test
