// The whole field's wrong-position marks: objects of one kind covering each other's tiles are
// wrong, other kinds and collect farms are not, and checking every object at once answers what
// the check of each object alone answers; against one rival, the check answers by the tiles
// both cover.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "field/grid/qm_field_position_check.h"
#include "../../field_placement_fixture.h"

namespace field_placement_test {
namespace {

class FieldPositionCheckTest : public FieldPlacementTest {};

TEST_F(FieldPositionCheckTest, OverlapsOfOneKindAreMarkedWrongAndTheBatchMatchesEachCheck) {
  struct Case {
    int32_t item;
    int64_t key;
    TileCoord tile;
    bool wrong;
  };
  const Case cases[] = {
      {100, 1, {1, 1}, true},   // a chair under the sofa
      {101, 2, {1, 1}, true},   // the sofa over it
      {102, 3, {1, 1}, false},  // a rug: another kind
      {103, 4, {5, 5}, true},   // a bench 1 x 3 ...
      {100, 5, {0, 0}, true},   // ... with a chair on its middle tile (found below)
      {100, 6, {8, 8}, false},  // alone
      {106, 7, {8, 8}, false},  // a collect farm is never wrong
      {100, 8, {3, 3}, false},  // beside the sofa, not on it
  };
  std::vector<QmFieldObject*> objects;
  for (const Case& c : cases) {
    TileCoord tile = c.tile;
    if (c.key == 5) {
      const std::vector<TileCoord>& bench = objects.back()->AreaInfo.GetTileCoords(false);
      ASSERT_EQ(bench.size(), 3u);
      tile = bench[1];
    }
    QmPlacementObject* object = Add(c.item, c.key, c.key + 100, tile);
    ASSERT_NE(object, nullptr) << c.key;
    ASSERT_EQ(object->MyCoord(), tile) << c.key;
    objects.push_back(object);
  }
  registry_->CheckWorngPosition(false);
  const std::vector<bool> batch = QmCheckFieldObjectPositions(*mgr_, objects, true);
  ASSERT_EQ(batch.size(), objects.size());
  for (size_t i = 0; i < objects.size(); ++i) {
    SCOPED_TRACE(cases[i].key);
    auto* placed = static_cast<QmPlacementObject*>(objects[i]);
    EXPECT_EQ(placed->contextData()->IsWrongPosition(), cases[i].wrong);
    EXPECT_EQ(batch[i], mgr_->CheckFieldObjectPosition(objects[i], true, {objects[i]}));
    EXPECT_EQ(batch[i], !cases[i].wrong);
  }
  // Moving the chair off the bench clears both at the next check.
  QmPlacementObject* chair = registry_->GetFurnitureByClientKey(5);
  chair->SetPositionByTileCoord({7, 2}, false);
  chair->SetMyCoord({7, 2});
  chair->CalculateAreaInfo();
  registry_->CheckWorngPosition(false);
  EXPECT_FALSE(records_[3]->IsWrongPosition());
  EXPECT_FALSE(records_[4]->IsWrongPosition());
}

// Produce that wanders (Produce_Dynamic) may stand where another wanderer stands: neither is
// wrong, in the batch or alone, while two chairs on one tile still are.
TEST_F(FieldPositionCheckTest, WanderingProduceIsNotBlockedByAnotherWanderer) {
  AddItem({107, "sheep", Type_ItemPlaceType::PRODUCETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
           Type_ItemFloorType::FUNITURE, 1, 1, true, eQmFieldObjectKind::Produce_Dynamic});
  std::vector<QmFieldObject*> objects;
  objects.push_back(Add(107, 1, 101, {4, 4}));
  objects.push_back(Add(107, 2, 102, {4, 4}));
  objects.push_back(Add(100, 3, 103, {6, 6}));
  objects.push_back(Add(100, 4, 104, {6, 6}));
  for (QmFieldObject* object : objects) ASSERT_NE(object, nullptr);
  EXPECT_FALSE(QmRivalBlocksPosition(*objects[0], nullptr, *objects[1]));
  EXPECT_TRUE(QmRivalBlocksPosition(*objects[2], nullptr, *objects[3]));
  registry_->CheckWorngPosition(false);
  const std::vector<bool> batch = QmCheckFieldObjectPositions(*mgr_, objects, true);
  const bool right[] = {true, true, false, false};
  for (size_t i = 0; i < objects.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(batch[i], right[i]);
    EXPECT_EQ(mgr_->CheckFieldObjectPosition(objects[i], true, {objects[i]}), right[i]);
    EXPECT_EQ(records_[i]->IsWrongPosition(), !right[i]);
  }
}

// The check against one rival answers by the tiles both cover: a rival swept over every offset
// around the object, floors and walls of both kinds, corners touching, overlapping or apart.
// Opposed walls may share their corner column; a footprint with no tiles is blocked by none.
TEST(FieldPositionCheckRivals, ARivalBlocksExactlyWhenItCoversOneOfTheObjectsTiles) {
  testing_support::EngineHarness harness;
  struct Shape {
    eQmFieldObjectKind kind;
    bool flip;
    int32_t w, h;
  };
  const Shape shapes[] = {{eQmFieldObjectKind::Furniture_Floor, false, 1, 1},
                          {eQmFieldObjectKind::Furniture_Floor, false, 2, 3},
                          {eQmFieldObjectKind::Furniture_Floor, true, 3, 1},
                          {eQmFieldObjectKind::Furniture_Wall, false, 2, 1},
                          {eQmFieldObjectKind::Furniture_Wall, true, 1, 2},
                          {eQmFieldObjectKind::Furniture_Wall, false, 1, 3}};
  auto* objectGo = rt::GameObject::Create("Object");
  auto* rivalGo = rt::GameObject::Create("Rival");
  auto* object = objectGo->AddComponent<QmPlacementObject>();
  auto* rival = rivalGo->AddComponent<QmPlacementObject>();
  auto covers = [](QmFieldAreaInfo& area, TileCoord c) {
    const std::vector<TileCoord>& tiles = area.GetTileCoords(false);
    return std::find(tiles.begin(), tiles.end(), c) != tiles.end();
  };
  int blocked = 0, free = 0, shared = 0;
  for (const Shape& a : shapes) {
    for (const Shape& b : shapes) {
      if (a.kind != b.kind) continue;
      object->ObjectKind = rival->ObjectKind = a.kind;
      const TileCoord at{20, 20};
      QmFieldObject::SettingAreaInfo(object->AreaInfo, a.kind, a.flip, at, a.w, a.h);
      for (int32_t dy = -6; dy <= 6; ++dy) {
        for (int32_t dx = -6; dx <= 6; ++dx) {
          QmFieldObject::SettingAreaInfo(rival->AreaInfo, b.kind, b.flip, {at.x + dx, at.y + dy}, b.w, b.h);
          const bool opposed = object->AreaInfo.WallKind() != TileCoord::eWallKind::None &&
                               rival->AreaInfo.WallKind() != TileCoord::eWallKind::None &&
                               object->AreaInfo.WallKind() != rival->AreaInfo.WallKind();
          bool expected = false, sharedTile = false;
          for (const TileCoord& c : object->AreaInfo.GetTileCoords(false)) {
            if (!covers(rival->AreaInfo, c)) continue;
            sharedTile = true;
            if (!(opposed && rival->AreaInfo.CheckInWallVerticalEdge(c, false))) expected = true;
          }
          SCOPED_TRACE(testing::Message() << "kinds " << static_cast<int>(a.kind) << " flips " << a.flip << b.flip
                                          << " sizes " << a.w << a.h << "/" << b.w << b.h << " offset " << dx << "," << dy);
          EXPECT_EQ(QmRivalBlocksPosition(*object, nullptr, *rival), expected);
          const QmTileRect rect = QmTileRectOf(object->AreaInfo.GetTileCoords(false));
          EXPECT_EQ(QmRivalBlocksPosition(*object, rect, nullptr, *rival), expected);
          ++(expected ? blocked : free);
          if (sharedTile && !expected) ++shared;
        }
      }
    }
  }
  EXPECT_GT(blocked, 50);
  EXPECT_GT(free, 500);
  EXPECT_GT(shared, 0);  // opposed walls met at a corner column
  // Another kind never blocks; a footprint without tiles is covered by none.
  QmFieldObject::SettingAreaInfo(object->AreaInfo, eQmFieldObjectKind::Furniture_Floor, false, {20, 20}, 2, 2);
  QmFieldObject::SettingAreaInfo(rival->AreaInfo, eQmFieldObjectKind::Furniture_Floor, false, {20, 20}, 2, 2);
  object->ObjectKind = rival->ObjectKind = eQmFieldObjectKind::Furniture_Floor;
  EXPECT_TRUE(QmRivalBlocksPosition(*object, nullptr, *rival));
  rival->ObjectKind = eQmFieldObjectKind::Carpet;
  EXPECT_FALSE(QmRivalBlocksPosition(*object, nullptr, *rival));
  rival->ObjectKind = eQmFieldObjectKind::Furniture_Floor;
  EXPECT_FALSE(QmRivalBlocksPosition(*object, QmTileRectOf({}), nullptr, *rival));
  for (auto* go : {objectGo, rivalGo}) rt::Object::DestroyImmediate(go);
  rt::ResetGlobalState();
}

}  // namespace
}  // namespace field_placement_test
