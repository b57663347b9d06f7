// The gauges of the pet and request rows grow from their track's left end: a fill centred on the
// track shrank round its middle, so a quarter-full bar stood in the track's centre.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"

namespace slots_test {
namespace {

class SlotBarFillTest : public ActivityRowsTest {
 protected:
  SlotBarFillTest() : ActivityRowsTest(400, 400) { OpenRows(""); }
  // A widget's lower left and upper right corners below the root.
  std::pair<rt::Vector3, rt::Vector3> Box(const rt::ui::UIWidget* w) const {
    const auto c = w->worldCorners();
    rt::Transform* at = rootObject->GetTransform();
    return {at->InverseTransformPoint(c[0]), at->InverseTransformPoint(c[2])};
  }
};

TEST_F(SlotBarFillTest, AQuarterFullGaugeStartsAtItsTracksLeftEnd) {
  struct Case {
    const char* slot;
    const char* bar;    // the progress bar's object
    const char* track;  // the picture the fill runs along
  };
  for (const Case& c : {Case{"PetHouseMainSlot", "Inven/Like/Gage", "Inven/Like/Gage/BG"},
                        Case{"ExplorePetSlot", "Info/GFBar", "Info/GFBar/BG"},
                        Case{"RequestNpcSlot", "Wait/Bar", "Wait/BarBG"}}) {
    SCOPED_TRACE(c.slot);
    QmUILayoutDrawItem* row = LoadRow<QmUILayoutDrawItem>(c.slot);
    ASSERT_TRUE(row);
    rt::Transform* at = row->GetTransform();
    rt::Transform* barAt = at->Find(c.bar);
    rt::Transform* trackAt = at->Find(c.track);
    ASSERT_TRUE(barAt && trackAt);
    // The groups a row hides until its record asks for them.
    for (rt::Transform* t = barAt; t; t = t->Parent()) t->GetGameObject()->SetActive(true);
    auto* bar = barAt->GetGameObject()->GetComponent<rt::ui::UIProgressBar>();
    const auto* track = trackAt->GetGameObject()->GetComponent<rt::ui::UIWidget>();
    ASSERT_TRUE(bar && track && bar->foregroundWidget);
    bar->SetValue(0.25f);
    bar->ForceUpdate();
    h.Step();
    const auto [trackLow, trackHigh] = Box(track);
    const auto [fillLow, fillHigh] = Box(bar->foregroundWidget.Get());
    EXPECT_NEAR(fillLow.x, trackLow.x, 0.5f) << "filled from the left end";
    EXPECT_NEAR((fillHigh.x - fillLow.x) / (trackHigh.x - trackLow.x), 0.25f, 0.01f);
    EXPECT_NEAR(fillLow.y, trackLow.y, 0.5f) << "on the track";
  }
}

}  // namespace
}  // namespace slots_test
