// The ampoule list with real touches: only owned ampoules the crop's farm lists, a drag boosting
// every growing crop of the same farm it passes while a refused pick lets the drag go on, one
// batch at the end, and a crop that can take none opening its progress balloon instead.

#include "farming_windows_fixture.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farming_select.h"
#include "runtime/engine/input/input.h"
#include "field/camera/qm_input_manager.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placed_object_taps.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_window_ports.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_ampoule_bottom_list.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_progress.h"

namespace farming_windows_test {
namespace {

using Status = CDFarm::eStatus;
using Slot = QmUILayoutAmpouleSlot;
// Plays the ampoule list with simulated touches, from the tap on a crop to the queued request. A
// test owns ampoules, lays out plots and calls ShowFarmingInfo, then RunBatches lets the mode open
// the list. DragRow pulls a row out of the list and carries it over field points, with Virtual,
// OverField and Touch translating between world, window and screen positions. The outcome is read
// from the farms' IsAmpouleReady flags and from the static request info that gathers the boosted
// crops.
constexpr const char* kUseAmpoule = "QmRequest._Use_Ampoule";

class AmpouleListTest : public FarmingWindowsTest {
 protected:
  explicit AmpouleListTest(const char* moreTables = "") : FarmingWindowsTest(true, moreTables) {
    rt::GameObject* go = rt::GameObject::Create("ObjectManager");
    go->AddComponent<QmInputManager>();
    h.Step();
  }
  // The request info is static and would otherwise carry this test's crops into the next one.
  ~AmpouleListTest() override { QmRequestFarmingSelect::Reset(); }

  QmUIWindowAmpouleBottomList* List() { return QmUIMode::WindowAmpouleBottomList(); }
  // Gives a position relative to the middle of a 1280 x 720 screen. Touch adds the same 640 and
  // 360 back, so the two must be changed together.
  static rt::Vector2 Virtual(rt::Vector3 world) {
    const rt::Vector3 s = QmCamera::UICamera()->WorldToScreenPoint(world);
    return {s.x - 640, s.y - 360};
  }
  // One field unit is 72 pixels, so a plot at x = -2 lies 144 pixels left of the middle.
  static rt::Vector2 OverField(float x, float y) { return {x * 72, y * 72}; }
  void Touch(rt::Vector2 p, bool down) {
    if (down) rt::InputDevice::TouchDown(0, {640 + p.x, 360 + p.y});
    else rt::InputDevice::TouchMove(0, {640 + p.x, 360 + p.y});
    h.Step(1, 0.02);
  }
  // The row must be drawn to be found. The two upward moves of 30 pixels bring the copy out of the
  // list before the drag reaches the field. A failed ASSERT leaves just this helper, and the
  // calling test goes on.
  void DragRow(QmUIWindowAmpouleBottomList* w, int32_t ampouleId, const std::vector<rt::Vector2>& field) {
    Slot* row = nullptr;
    for (Slot* s : w->LayoutScroll->FindDrawItems<Slot>(true, false))
      if (s->GetAmpouleId() == ampouleId) row = s;
    ASSERT_NE(row, nullptr) << "ampoule " << ampouleId << " has no row";
    const rt::Vector2 at = Virtual(row->GetTransform()->Position());
    Touch(at, true);
    Touch({at.x, at.y + 30}, false);
    Touch({at.x, at.y + 60}, false);
    ASSERT_TRUE(w->CurrentDragDropItem) << "the copy came out";
    for (rt::Vector2 p : field) {
      Touch(OverField(p.x, p.y), false);
      // A second move of 0.01 unit, under one pixel, reports the finger once more while it is
      // still over the same plot.
      Touch(OverField(p.x, p.y + 0.01f), false);
    }
    rt::InputDevice::TouchUp(0);
    h.Step(1, 0.02);
  }
  std::vector<int32_t> RowIds(QmUIWindowAmpouleBottomList* w) const {
    std::vector<int32_t> ids;
    for (const auto& d : w->mAmpouleSlotDatas) ids.push_back(d->AmpouleData->ItemId());
    return ids;
  }
};

TEST_F(AmpouleListTest, ADragBoostsTheGrowingCropsOfTheSameFarmAndSendsOneBatch) {
  Own(61, 5);
  Own(60, 5);
  Own(62, 5);  // owned, but the farm does not list it
  QmPlacementObject* tapped = Plot(1, {-2, 0, 0}, Status::Produce1);
  QmPlacementObject* same = Plot(2, {-1, 0, 0}, Status::Produce2);
  QmPlacementObject* otherFarm = Plot(3, {0, 0, 0}, Status::Produce1, 50, 20, 2);
  QmPlacementObject* ripe = Plot(4, {1, 0, 0}, Status::Complete);
  QmPlacementObject* third = Plot(5, {2, 0, 0}, Status::Produce1);
  QmFarmTaps::ShowFarmingInfo(tapped);
  RunBatches();
  QmUIWindowAmpouleBottomList* w = List();
  ASSERT_TRUE(w && w->IsShowWindow());
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Farming_Ampoule);
  EXPECT_EQ(RowIds(w), (std::vector<int32_t>{61, 60})) << "owned and listed, by name";
  EXPECT_EQ(w->SelectedPlacementObject(), tapped);
  EXPECT_TRUE(QmUIMode::WindowFarmingProgress()->IsShowWindow()) << "the crop's balloon beside the list";

  // The plots that must refuse lie at x = 0 and 1, before the last good one at 2. A drag that
  // stopped at a refusal would leave the third crop without its boost.
  DragRow(w, 60, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}});
  for (QmPlacementObject* p : {tapped, same, third}) EXPECT_TRUE(FarmOf(p)->IsAmpouleReady) << "boosted";
  EXPECT_FALSE(FarmOf(otherFarm)->IsAmpouleReady) << "another farm: passed over, the drag went on";
  EXPECT_FALSE(FarmOf(ripe)->IsAmpouleReady);
  ASSERT_TRUE(QmRequestFarmingSelect::ReqUseAmpouleInfo);
  EXPECT_EQ(QmRequestFarmingSelect::ReqUseAmpouleInfo->AddEntityDic.size(), 3u);
  EXPECT_TRUE(Queued(kUseAmpoule)) << "one batch at the end of the drag";
}

// Names whose bytes sort the other way round: "Bloom" before "apple".
class AmpouleNamesTest : public AmpouleListTest {
 protected:
  AmpouleNamesTest()
      : AmpouleListTest("UPDATE ItemData SET Name_Jpn = 'apple' WHERE ItemId = 60;"
                        "UPDATE ItemData SET Name_Jpn = 'Bloom' WHERE ItemId = 61;") {}
};

// A byte comparison would put "Bloom" first, as capital letters precede small ones, and so would
// the order of owning. Sorting by id would pass here but fails the drag test above, which expects
// 61 before 60.
TEST_F(AmpouleNamesTest, RowsSortByNameInThePlayersLanguage) {
  Own(61, 5);
  Own(60, 5);
  QmPlacementObject* crop = Plot(1, {0, 0, 0}, Status::Produce1);
  QmFarmTaps::ShowFarmingInfo(crop);
  RunBatches();
  QmUIWindowAmpouleBottomList* w = List();
  ASSERT_TRUE(w && w->IsShowWindow());
  EXPECT_EQ(RowIds(w), (std::vector<int32_t>{60, 61})) << "apple, then Bloom";
}

TEST_F(AmpouleListTest, ACropThatCanTakeNoAmpouleOpensItsBalloonInstead) {
  QmPlacementObject* crop = Plot(1, {0, 0, 0}, Status::Produce1);
  QmFarmTaps::ShowFarmingInfo(crop);  // no ampoule owned
  RunBatches();
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Farming_Ampoule);
  QmUIWindowFarmingProgress* balloon = QmUIMode::WindowFarmingProgress();
  EXPECT_TRUE(balloon->IsShowWindow());
  EXPECT_TRUE(balloon->IsMyOwnerObject(crop));
  // The list must not keep the crop as its selection when it gives way to the balloon.
  EXPECT_EQ(List()->SelectedPlacementObject(), nullptr);
}

}  // namespace
}  // namespace farming_windows_test
