// The field's side of planting and ampoule marks: a plot whose record now calls for another
// picture is placed again in its drawing place under the same key, and put back when the
// planting is refused; a marked crop fades and its mark can be taken back.

#include <gtest/gtest.h>

#include "context/home/cd_field_object.h"
#include "field_overlay/qm_farming_select_field.h"
#include "../field_placement_fixture.h"

namespace field_placement_test {
namespace {

class FarmingSelectFieldTest : public FieldPlacementTest {
 protected:
  QmFarmingSelectField field_;
};

TEST_F(FarmingSelectFieldTest, APlotCallingForAnotherPictureIsPlacedAgainInItsDrawingPlaceAndPutBack) {
  QmPlacementObject* plot = Add(100, 1, 11, {2, 2});
  EXPECT_EQ(field_.RebuildForRecord(plot), plot) << "the same picture keeps its object";

  plot->MyLastSortingLayerName = "Field";
  plot->MyStartSortingOrder = 420;
  const auto record = plot->contextData();
  record->Item_ID = 101;  // the planted crop shows as another picture
  record->PrimeItemData(items_.at(101).get());
  auto* again = dynamic_cast<QmPlacementObject*>(field_.RebuildForRecord(plot));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(registry_->Count(), 1);
  EXPECT_EQ(registry_->GetFurnitureByClientKey(1), again);
  EXPECT_EQ(again->LoadedTemplateName, "sofa");
  EXPECT_EQ(again->MyLastSortingLayerName, "Field");
  EXPECT_EQ(again->MyStartSortingOrder, 420);
  EXPECT_EQ(again->MyCoord(), TileCoord(2, 2));

  // Refused: the record is empty again and the plot shows its own picture.
  record->Item_ID = 100;
  record->PrimeItemData(items_.at(100).get());
  field_.RestoreEmptyPlot(again);
  ASSERT_NE(registry_->GetFurnitureByClientKey(1), nullptr);
  EXPECT_EQ(registry_->GetFurnitureByClientKey(1)->LoadedTemplateName, "chair");
  EXPECT_EQ(registry_->Count(), 1);
}

TEST_F(FarmingSelectFieldTest, AMarkedCropFadesAndItsMarkIsTakenBack) {
  QmPlacementObject* crop = Add(100, 1, 11, {2, 2});
  field_.MarkAmpoule(crop);
  EXPECT_FLOAT_EQ(crop->Alpha, QmFarmingSelectField::kMarkedAlpha);
  field_.UnmarkAmpoule(crop);
  EXPECT_FLOAT_EQ(crop->Alpha, 1.0f);
  field_.MarkAmpoule(nullptr);  // a plot gone meanwhile
}

}  // namespace
}  // namespace field_placement_test
