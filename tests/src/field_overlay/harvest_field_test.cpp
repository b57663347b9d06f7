// The field's side of a harvest: the temporary copy that keeps the harvested look on screen,
// the real record placed again (at the far corner for a collect spot, unseen for a new look),
// the end of the show by after-status, and the undo of a refused batch.

#include <gtest/gtest.h>

#include <memory>

#include "context/home/cd_field_object.h"
#include "field_overlay/qm_harvest_field.h"
#include "../field_placement_fixture.h"

namespace field_placement_test {
namespace {

using After = eHarvestAfterStatus;

class HarvestFieldTest : public FieldPlacementTest {
 protected:
  // The objects showing a record with that client key.
  QmPlacementObject* ByKey(int64_t clientKey) const { return registry_->GetFurnitureByClientKey(clientKey); }
  // The one object of the registry other than the one with that key.
  QmPlacementObject* Other(int64_t clientKey) const {
    for (QmPlacementObject* object : registry_->furnitures())
      if (object->FieldObject_ClientKey() != clientKey) return object;
    return nullptr;
  }

  QmHarvestField field_;
};

TEST_F(HarvestFieldTest, AUsedUpPlotShowsItsCopyUntilTheShowEndsThenLeaves) {
  QmPlacementObject* plot = Add(100, 1, 11, {2, 2});
  const auto record = plot->contextData();
  field_.PlayHarvest(plot, true);
  field_.PrepareAfterStatus(plot, After::Remove);
  ASSERT_EQ(registry_->Count(), 1);
  EXPECT_FALSE(registry_->IsHaveFurnitureByClientKey(1)) << "the shown object carries the copy now";
  const auto& copy = plot->contextData();
  ASSERT_NE(copy, record);
  EXPECT_EQ(copy->FieldObject_UniqueKey, 0);
  EXPECT_NE(copy->ClientStatus() & HarvestFarming_Direction, 0);
  EXPECT_EQ(record->FieldObject_UniqueKey, 11) << "the real record is untouched";
  field_.FinishAfterStatus(plot, After::Remove);
  EXPECT_EQ(registry_->Count(), 0);
}

TEST_F(HarvestFieldTest, ACollectSpotWaitsUnseenAtTheFarCornerWhileItsCopyPlays) {
  QmPlacementObject* spot = Add(106, 1, 11, {2, 2});
  const auto record = spot->contextData();
  field_.PlayHarvest(spot, false);
  field_.PrepareAfterStatus(spot, After::Invisible);
  ASSERT_EQ(registry_->Count(), 2);
  QmPlacementObject* again = ByKey(1);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, spot);
  EXPECT_EQ(again->contextData(), record);
  EXPECT_EQ(again->MyCoord(), TileCoord(9, 9));
  EXPECT_FALSE(again->SpriteActive());
  EXPECT_NE(record->ClientStatus() & CollectFarm_Need_PosSetting, 0);
  EXPECT_EQ(spot->MyCoord(), TileCoord(2, 2)) << "the copy plays where the crop was";

  field_.FinishAfterStatus(spot, After::Invisible);
  ASSERT_EQ(registry_->Count(), 1);
  EXPECT_EQ(ByKey(1), again);
}

TEST_F(HarvestFieldTest, ANewLookStaysUnseenAndOutOfTheDepthSortUntilTheOldOnesShowEnds) {
  QmPlacementObject* plot = Add(100, 1, 11, {2, 2});
  field_.PlayHarvest(plot, false);
  field_.PrepareAfterStatus(plot, After::ResourceChange);
  QmPlacementObject* again = ByKey(1);
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again, plot);
  EXPECT_FALSE(again->SpriteActive());
  EXPECT_TRUE(again->IsIgnoreSetSpriteDepth);
  EXPECT_FLOAT_EQ(again->GetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame).a, 0.0f);

  field_.FinishAfterStatus(plot, After::ResourceChange);
  ASSERT_EQ(registry_->Count(), 1);
  EXPECT_EQ(ByKey(1), again);
  EXPECT_TRUE(again->SpriteActive());
  EXPECT_FALSE(again->IsIgnoreSetSpriteDepth);
  EXPECT_FLOAT_EQ(again->GetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame).a, 1.0f);
}

// A batch the server refused: whether the show is still on or over, the field ends with the
// real record alone, on its own tile, without the waiting mark.
TEST_F(HarvestFieldTest, ARefusedBatchPutsTheRealRecordBackOnItsTile) {
  struct Case {
    After after;
    int32_t item;
    bool showEnded;
  };
  for (const Case c : {Case{After::Invisible, 106, false}, Case{After::Invisible, 106, true}, Case{After::Remove, 100, true},
                       Case{After::ResourceChange, 100, false}}) {
    registry_->ResetField();
    QmPlacementObject* plot = Add(c.item, 1, 11, {3, 4});
    const auto record = plot->contextData();
    field_.PlayHarvest(plot, c.after == After::Remove);
    field_.PrepareAfterStatus(plot, c.after);
    if (c.showEnded) field_.FinishAfterStatus(plot, c.after);
    field_.RestoreRipe(plot);
    ASSERT_EQ(registry_->Count(), 1) << static_cast<int>(c.after) << " ended " << c.showEnded;
    QmPlacementObject* shown = ByKey(1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->contextData(), record);
    EXPECT_EQ(shown->MyCoord(), TileCoord(3, 4));
    EXPECT_EQ(record->ClientStatus() & (CollectFarm_Need_PosSetting | HarvestFarming_Direction), 0);
    EXPECT_EQ(Other(1), nullptr);
  }
}

TEST_F(HarvestFieldTest, APlotThatKeptItsObjectIsLeftAsItIsByTheUndo) {
  QmPlacementObject* plot = Add(100, 1, 11, {2, 2});
  field_.PlayHarvest(plot, false);
  field_.PrepareAfterStatus(plot, After::InitProduce);
  field_.FinishAfterStatus(plot, After::InitProduce);
  field_.RestoreRipe(plot);
  EXPECT_EQ(ByKey(1), plot);
  EXPECT_EQ(registry_->Count(), 1);
}

}  // namespace
}  // namespace field_placement_test
