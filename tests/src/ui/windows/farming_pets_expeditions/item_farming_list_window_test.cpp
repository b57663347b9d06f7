// The item-seed list with real touches: a drag plants empty plots of the kind until the use
// items run out, the last one stopping the drag and ending the mode; a row whose use item the
// player lacks says so and shows where to get it.

#include "farming_windows_fixture.h"
#include "context/home/cd_farming_drag.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farming_select.h"
#include "runtime/engine/input/input.h"
#include "field/camera/qm_input_manager.h"
#include "field/placement/qm_placed_object_taps.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_window_ports.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_item_farming_bottom_list.h"

namespace farming_windows_test {
namespace {

using Status = CDFarm::eStatus;
using Slot = QmUILayoutItemFarmingSlot;

// Drives the item-seed list through simulated touches, which is why a QmInputManager joins the
// scene in the constructor.
class ItemFarmingListTest : public FarmingWindowsTest {
 protected:
  ItemFarmingListTest() : FarmingWindowsTest(true) {
    rt::GameObject* go = rt::GameObject::Create("ObjectManager");
    go->AddComponent<QmInputManager>();
    h.Step();
  }
  // The queued selection is static state, so without this reset one test's plants would carry over
  // into the next.
  ~ItemFarmingListTest() override { QmRequestFarmingSelect::Reset(); }

  QmUIWindowItemFarmingBottomList* List() { return QmUIMode::WindowItemFarmingBottomList(); }
  // Turns a world position into coordinates measured from the centre of a 1280x720 screen: screen
  // point (700, 400) becomes (60, 40). Touch adds the same 640 and 360 back.
  static rt::Vector2 Virtual(rt::Vector3 world) {
    const rt::Vector3 s = QmCamera::UICamera()->WorldToScreenPoint(world);
    return {s.x - 640, s.y - 360};
  }
  // Presses or moves one finger and runs a single 0.02 s frame, so each call is seen as its own
  // step. Lifting is left to the tests, which call TouchUp themselves.
  void Touch(rt::Vector2 p, bool down) {
    if (down) rt::InputDevice::TouchDown(0, {640 + p.x, 360 + p.y});
    else rt::InputDevice::TouchMove(0, {640 + p.x, 360 + p.y});
    h.Step(1, 0.02);
  }
  Slot* Row(QmUIWindowItemFarmingBottomList* w) {
    std::vector<Slot*> rows = w->LayoutScroll->FindDrawItems<Slot>(true, false);
    return rows.empty() ? nullptr : rows.front();
  }
};

TEST_F(ItemFarmingListTest, ADragPlantsUntilTheUseItemsRunOutThenStopsAndEndsTheMode) {
  Own(80, 3);
  std::vector<QmPlacementObject*> plots;
  // The ids come from the position and stay distinct: x of -2, -1, 0 and 1 gives 30, 40, 50 and
  // 60.
  for (float x : {-2.f, -1.f, 0.f, 1.f}) plots.push_back(Plot(static_cast<int64_t>(x * 10 + 50), {x, 0, 0}, Status::Ready, 50, 70));
  QmFarmTaps::ShowItemFarmSelect(plots[0]);
  RunBatches();
  QmUIWindowItemFarmingBottomList* w = List();
  ASSERT_TRUE(w && w->IsShowWindow());
  ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Farming_Select_type);
  ASSERT_EQ(w->mFarmingSelectSlotDatas.size(), 1u);
  Slot* row = Row(w);
  ASSERT_NE(row, nullptr);
  const rt::Vector2 at = Virtual(row->GetTransform()->Position());
  Touch(at, true);
  // The drag has to be started by movement: two upward moves of 30 pixels carry the finger off the
  // row, and the assertion below confirms that a drag item exists.
  Touch({at.x, at.y + 30}, false);
  Touch({at.x, at.y + 60}, false);
  ASSERT_TRUE(w->CurrentDragDropItem);
  for (float x : {-2.f, -1.f, 0.f, 1.f}) {
    // One world unit is 72 pixels, so the plot at x = -2 is reached at -144. The second move, one
    // pixel up, gives the same plot another frame of dragging.
    Touch({x * 72, 0}, false);
    Touch({x * 72, 1}, false);
  }
  int planted = 0;
  for (QmPlacementObject* p : plots) planted += FarmOf(p)->Farm_ID() == 5 ? 1 : 0;
  EXPECT_EQ(planted, 3) << "one plot per use item";
  EXPECT_FALSE(w->CurrentDragDropItem) << "the last item stopped the drag";
  rt::InputDevice::TouchUp(0);
  h.Step();
  RunBatches();
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Farming_Select_type);
}

TEST_F(ItemFarmingListTest, ARowWithoutItsUseItemSaysSoAndShowsWhereToGetIt) {
  std::vector<int32_t> asked;
  ShowWhereToGetItemSeam().Install([&asked](int32_t id) { asked.push_back(id); });
  // No Own(80, ...) comes first, unlike the other tests, so the row's use item is lacking.
  QmPlacementObject* plot = Plot(1, {0, 0, 0}, Status::Ready, 50, 70);
  QmFarmTaps::ShowItemFarmSelect(plot);
  RunBatches();
  QmUIWindowItemFarmingBottomList* w = List();
  ASSERT_TRUE(w && w->IsShowWindow());
  Slot* row = Row(w);
  ASSERT_NE(row, nullptr);
  const rt::Vector2 at = Virtual(row->GetTransform()->Position());
  Touch(at, true);
  rt::InputDevice::TouchUp(0);
  h.Step(2);
  // Comparing whole vectors also fails on a second notice or a repeated request.
  EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{7342});
  EXPECT_EQ(asked, std::vector<int32_t>{80});
}

// The seeds a drag leaves reach the list's row while the list shows; a hidden list hears nothing.
TEST_F(ItemFarmingListTest, TheRowFollowsTheDragsSeedsLeftOnlyWhileTheListShows) {
  Own(80, 3);
  QmPlacementObject* plot = Plot(1, {0, 0, 0}, Status::Ready, 50, 70);
  QmFarmTaps::ShowItemFarmSelect(plot);
  RunBatches();
  QmUIWindowItemFarmingBottomList* w = List();
  ASSERT_TRUE(w && w->IsShowWindow());
  ASSERT_EQ(w->mFarmingSelectSlotDatas.size(), 1u);
  // A shared copy keeps the row's data readable after the window closes, whatever the window does
  // with its own list.
  const std::shared_ptr<QmUIWindowItemFarmingBottomList::SlotData> data = w->mFarmingSelectSlotDatas[0];
  CDFarmingDrag::Get()->SeedCountLeft(80, 1);
  EXPECT_EQ(data->ItemCount, 1);
  CDFarmingDrag::Get()->SeedCountLeft(81, 0);
  EXPECT_EQ(data->ItemCount, 1) << "another seed's count";
  QmUIWindow::CloseWindow(w);
  h.Step(30);
  RunBatches();
  ASSERT_FALSE(w->IsShowWindow());
  // A list that still listened would drop from 1 to 0 here, so the unchanged 1 proves the listener
  // is gone.
  CDFarmingDrag::Get()->SeedCountLeft(80, 0);
  EXPECT_EQ(data->ItemCount, 1) << "a hidden list hears nothing";
}

}  // namespace
}  // namespace farming_windows_test
