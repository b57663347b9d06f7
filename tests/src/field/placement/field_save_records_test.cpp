// The save's work kept between edits: the records a save writes back reuse each object's kept
// zones, and the tile status by object is counted again only under what changed. After every step
// of a table of edit sequences over a generated home of two rooms, the records written equal
// those written with every object's zones found again by walking the field's areas, and the tile
// status equals a full pass over every object.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "../../field_placement_fixture.h"
#include "../../gamedata_support.h"
#include "field/grid/qm_field_position_check.h"
#include "field/grid/qm_field_zone.h"
#include "gamedata/world/zone_list.h"

namespace field_placement_test {
namespace {

using Quenmar::GameData::DBC_ZoneList;

// What the edit window's change set takes from a record.
using Saved = std::tuple<int64_t, int32_t, int32_t, bool, int32_t, int32_t, int32_t>;

class FieldSaveRecordsTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_ZoneList::TableInfo()),
                                 "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId) VALUES (3, 1, 30), (5, 1, 50), "
                                 "(7, 1, 70);"});
    // The fixture's floor is the west room's (zone 3); an east room (zone 5) takes columns 5-9.
    QmFieldArea* floor = field_->GetComponentInChildren<QmFieldArea>(true);
    west_ = MakeZone(3);
    east_ = MakeZone(5);
    floor->GetTransform()->SetParent(west_->GetTransform());
    floor->Info.Init(eQmFieldAreaKind::Floor, {0, 0}, {4, 9});
    westFloor_ = floor;
    auto* eastObject = rt::GameObject::Create("EastFloor");
    eastObject->GetTransform()->SetParent(east_->GetTransform());
    eastFloor_ = eastObject->AddComponent<QmFieldArea>();
    eastFloor_->Info.Init(eQmFieldAreaKind::Floor, {5, 0}, {9, 9});
    mgr_->RecollectAreas();
    mgr_->CalculateStatusByArea(false);
    registry_->SetCurFieldType(FieldType::Room);
    // The generated home: chairs on every third tile of every other row, a sofa, a rug over two
    // chairs and a second chair on the tile of one (both stand wrongly).
    int64_t key = 1;
    for (int32_t y = 0; y < 10; y += 2)
      for (int32_t x = (y / 2) % 3; x < 10; x += 3) Add(100, key, key, {x, y}), ++key;
    Add(101, 90, 90, {1, 6});
    Add(102, 91, 91, {6, 7});
    Add(100, 92, 92, {9, 0});
    SaveAll();
  }

  QmFieldZone* MakeZone(int32_t id) {
    auto* zoneObject = rt::GameObject::Create("Zone");
    zoneObject->GetTransform()->SetParent(field_->GetTransform());
    auto* zone = zoneObject->AddComponent<QmFieldZone>();
    zone->ZoneID = id;
    return zone;
  }

  // The change set's records of every placed object, written as the save writes them.
  std::vector<Saved> SaveAll() {
    std::vector<Saved> saved;
    for (QmPlacementObject* object : registry_->furnitures()) {
      object->GetSaveData();
      const CDFieldObject& r = *object->contextData();
      saved.emplace_back(r.FieldObject_ClientKey, r.baseTileCoord_X, r.baseTileCoord_Y, r.isFlip, r.startZone_GroupID,
                         r.endZone_GroupID, r.Zone_UniqueKey);
    }
    return saved;
  }

  std::vector<int32_t> ObjectStatus() const {
    std::vector<int32_t> status;
    for (const QmFieldTileInfo& info : mgr_->TileInfos) status.push_back(info.StatusByObject);
    return status;
  }
  void ExpectTheStatusOfAFullPass() {
    const std::vector<int32_t> kept = ObjectStatus();
    mgr_->CalculateStatusByFieldObject(true);
    EXPECT_EQ(kept, ObjectStatus());
  }

  // Each object's position check, asked of the objects filed under its tiles, against the walk
  // of every object; returns how many objects stand wrongly.
  int ExpectThePositionChecksOfAFullWalk() {
    std::vector<QmFieldObject*> objects;
    for (QmPlacementObject* object : registry_->furnitures()) objects.push_back(object);
    int wrong = 0;
    for (bool includeInActive : {false, true}) {
      const std::vector<bool> walked = QmCheckFieldObjectPositions(*mgr_, objects, includeInActive);
      for (size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(mgr_->CheckFieldObjectPosition(objects[i], includeInActive, {objects[i]}), walked[i]) << i;
        wrong += walked[i] ? 0 : 1;
      }
    }
    return wrong;
  }

  void Move(QmPlacementObject* object, TileCoord to) {
    object->SetPosition(mgr_->GetWorldPosByTileCoord(to, eQmFieldZValue::Object));
    object->SetMyCoordByPosition();
  }

  QmFieldZone* west_ = nullptr;
  QmFieldZone* east_ = nullptr;
  QmFieldArea* westFloor_ = nullptr;
  QmFieldArea* eastFloor_ = nullptr;
};

TEST_F(FieldSaveRecordsTest, EverySavesRecordsEqualThoseOfAFullWalkOfTheAreas) {
  struct Step {
    const char* what;
    std::function<void()> edit;
    bool changesRecords = true;
  };
  auto chair = [this](int64_t key) { return registry_->GetFurnitureByClientKey(key); };
  const Step steps[] = {
      {"a chair moved within its room and saved",
       [&] {
         chair(1)->EditModeOn();
         ExpectTheStatusOfAFullPass();  // held, its tile is free
         Move(chair(1), {1, 1});
         EXPECT_TRUE(registry_->SaveEditPosition(true));
       }},
      {"a chair put on another tile by its record, then another chair's edit saved",
       [&] {
         CDFieldObject& record = *chair(6)->contextData();
         record.baseTileCoord_X = 9;
         record.baseTileCoord_Y = 1;
         chair(6)->LoadData();
         chair(7)->EditModeOn();
         EXPECT_TRUE(registry_->SaveEditPosition(true));
       }},
      {"a chair moved into the other room and saved",
       [&] {
         chair(2)->EditModeOn();
         Move(chair(2), {7, 1});
         EXPECT_TRUE(registry_->SaveEditPosition(true));
       }},
      {"the sofa turned and saved",
       [&] {
         registry_->GetFurnitureByClientKey(90)->EditModeOn();
         registry_->FlipAttatchObject();
         EXPECT_TRUE(registry_->SaveEditPosition(true));
       }},
      {"the sofa moved across the rooms' border, the save kept attached",
       [&] {
         QmPlacementObject* sofa = registry_->GetFurnitureByClientKey(90);
         sofa->EditModeOn();
         Move(sofa, {4, 5});
         EXPECT_TRUE(registry_->SaveEditPosition(false));
         registry_->AllEditComplete();
       }},
      {"a chair placed in the east room", [&] { Add(100, 200, 0, {8, 9}); }},
      {"a chair removed", [&] { registry_->RemoveFurniture(chair(3), true); }},
      {"a move cancelled",
       [&] {
         chair(4)->EditModeOn();
         Move(chair(4), {6, 3});
         registry_->EditCancel();
       },
       false},
      {"the edit mode left without saving",
       [&] {
         chair(5)->EditModeOn();
         Move(chair(5), {8, 3});
         registry_->AllEditComplete();
       }},
      {"the rooms swapped: each floor under the other's zone",
       [&] {
         westFloor_->GetTransform()->SetParent(east_->GetTransform());
         eastFloor_->GetTransform()->SetParent(west_->GetTransform());
       }},
      {"a zone renumbered", [&] { west_->ZoneID = 7; }},
      {"the west room made smaller, its east column the east room's",
       [&] {
         westFloor_->Info.Init(eQmFieldAreaKind::Floor, {0, 0}, {3, 9});
         eastFloor_->Info.Init(eQmFieldAreaKind::Floor, {4, 0}, {9, 9});
       }},
      {"a zone destroyed: its floor counts under no zone",
       [&] {
         eastFloor_->GetTransform()->SetParent(field_->GetTransform());
         rt::Object::DestroyImmediate(west_->GetGameObject());
         west_ = nullptr;
       }},
  };
  std::vector<Saved> before = SaveAll();
  int wrongSeen = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.edit();
    ExpectTheStatusOfAFullPass();
    wrongSeen += ExpectThePositionChecksOfAFullWalk();
    const std::vector<Saved> kept = SaveAll();
    QmPlacementObject::ForgetKeptZones();
    const std::vector<Saved> walked = SaveAll();
    EXPECT_EQ(kept, walked);
    EXPECT_EQ(kept != before, step.changesRecords);
    before = walked;
  }
  // Two chairs share a tile: the checks met wrong places as well as right ones.
  EXPECT_GT(wrongSeen, 0);
}

// A record written by someone else since the object's last save is written again.
TEST_F(FieldSaveRecordsTest, ARecordChangedBehindTheObjectsBackIsWrittenAgain) {
  QmPlacementObject* chair = registry_->GetFurnitureByClientKey(2);
  CDFieldObject& record = *chair->contextData();
  const std::tuple<int32_t, int32_t, bool, int32_t, int32_t> saved{record.baseTileCoord_X, record.baseTileCoord_Y,
                                                                   record.isFlip, record.startZone_GroupID,
                                                                   record.endZone_GroupID};
  EXPECT_EQ(record.startZone_GroupID, 30);
  record.baseTileCoord_X += 1;
  record.isFlip = !record.isFlip;
  record.startZone_GroupID = 0;
  record.endZone_GroupID = 0;
  chair->GetSaveData();
  EXPECT_EQ(saved, std::make_tuple(record.baseTileCoord_X, record.baseTileCoord_Y, record.isFlip,
                                   record.startZone_GroupID, record.endZone_GroupID));
}

}  // namespace
}  // namespace field_placement_test
