// The whole field's wrong-position marks: objects of one kind covering each other's tiles are
// wrong, other kinds and collect farms are not, and checking every object at once answers what
// the check of each object alone answers.

#include <gtest/gtest.h>

#include <vector>

#include "field/grid/qm_field_position_check.h"
#include "field_placement_fixture.h"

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

}  // namespace
}  // namespace field_placement_test
