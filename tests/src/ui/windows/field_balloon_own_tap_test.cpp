// A placed object's own balloon (its NPC, link, crafting, expedition or plate to clear) takes the
// tap the object takes when it is tapped itself, found by its client key.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../field/farm_tap_recorder.h"
#include "field/placement/qm_placed_object_taps.h"
#include "field_overlay/qm_field_balloon_features.h"
#include "ui/windows/qm_field_balloon_answers.h"
#include "../../field_placement_fixture.h"

namespace field_placement_test {
namespace {

class FieldBalloonOwnTapTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    AddItem({200, "plot", Type_ItemPlaceType::PRODUCETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::FUNITURE, 1, 1, true, eQmFieldObjectKind::Produce_Static, Type_FarmType::ONETOONETYPE});
  }
  std::shared_ptr<FarmTapRecorder> taps_ = std::make_shared<FarmTapRecorder>();
  std::shared_ptr<IQmFieldBalloonFeatures> features_ = MakeQmFieldBalloonFeatures();
};

TEST_F(FieldBalloonOwnTapTest, TheBalloonTapIsTheObjectsOwnTapByItsStatus) {
  const std::vector<std::pair<CDFarm::eStatus, const char*>> cases = {
      {CDFarm::eStatus::Ready, "select"}, {CDFarm::eStatus::Produce1, "info"}, {CDFarm::eStatus::Complete, "gather"}};
  int64_t key = 10;
  for (const auto& [status, opened] : cases) {
    QmPlacementObject* plot = Add(200, key, key, {static_cast<int32_t>(key % 10), 5});
    ASSERT_NE(plot, nullptr);
    plot->contextData()->CurrentFarm()->SetCurrentStatus(status);
    taps_->opened.clear();
    features_->ObjectOwnTap(key);
    EXPECT_EQ(taps_->opened, std::vector<std::string>{opened}) << opened;
    ++key;
  }
  taps_->opened.clear();
  features_->ObjectOwnTap(99);  // no object of that key
  EXPECT_TRUE(taps_->opened.empty());
}

}  // namespace
}  // namespace field_placement_test
