// The room swap windows from their templates over the home-edit fixture's home: the swap button
// asks the swap of the room the check passed; the loading holds the touches from the request to its end step,
// stands at 0.99 for 0.2 s, runs down over its duration, then ends the room list's mode or
// closes itself.

#include <gtest/gtest.h>

#include <memory>

#include "../windows_stage.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "home_edit_fixture.h"
#include "context/edit/cd_room_swap.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/home/cd_room_info.h"
#include "context/home/cd_room_list.h"
#include "context/home/qm_home_neighbours.h"
#include "network/messages/field_messages.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/windows/home_edit/qm_ui_window_room_menu.h"

namespace home_edit_test {
namespace {

// The swap loading window is the one the presenter makes for its type.
struct SwapLoadingPresenter : QmHeadlessUiPresenter {
  QmUIWindow* loading = nullptr;
  rt::Component* GetWindow(eQmWindowType type) override {
    return type == eQmWindowType::SubRoom_Edit_Exchange ? loading : nullptr;
  }
  void ShowWindow(rt::Component* window) override { QmUIWindow::ShowWindow(static_cast<QmUIWindow*>(window)); }
};

class RoomSwapWindowTest : public ::testing::Test, public HomeEditStage {
 protected:
  void SetUp() override {
    Build();
    stage_ = std::make_unique<windows_test::WindowStage>();
    loading = MakeWindowWithRows<QmUIWindowRoomSwapLoading>(stage_->cameraObject, "SubRoom_Edit_Exchange");
    swap = MakeWindowWithRows<QmUIWindowRoomSwap>(stage_->cameraObject, "SubRoom_Result");
    ASSERT_TRUE(loading && swap && loading->m_Progress);
    presenter_->loading = loading;
    UiPresenterSeam().Install(presenter_);
  }
  void TearDown() override {
    stage_.reset();
    Destroy();
    rt::ResetGlobalState();
  }

  testing_support::EngineHarness harness_;
  std::unique_ptr<windows_test::WindowStage> stage_;
  std::shared_ptr<SwapLoadingPresenter> presenter_ = std::make_shared<SwapLoadingPresenter>();
  QmUIWindowRoomSwapLoading* loading = nullptr;
  QmUIWindowRoomSwap* swap = nullptr;
};

// Runs one swap's loading from the room list or from the room menu.
void RunLoading(testing_support::EngineHarness& harness, QmUIWindowRoomSwapLoading& loading, bool roomList) {
  auto bar = [&] { return loading.m_Progress->value(); };
  if (roomList) QmUIMode::Begin(eQmUIMode::SubRoom_List, 0);
  auto lock = std::make_shared<QmPacketWaitHold>(QmUiServices::RaiseInputLock(eQmLock::_RoomSwap));
  ASSERT_TRUE(QmUiServices::IsInputLocked());
  SwapZoneRes res;
  ASSERT_TRUE(CDRoomSwap::Get()->ShowSwapLoading(res, lock));
  lock.reset();  // the window holds it now
  EXPECT_TRUE(loading.IsShowWindow());
  harness.Step(6);  // 0.1 s
  EXPECT_FLOAT_EQ(bar(), 0.99f);
  harness.Step(12);  // past 0.2 s: the bar runs down
  EXPECT_LT(bar(), 0.99f);
  EXPECT_GT(bar(), 0.5f);
  EXPECT_TRUE(QmUiServices::IsInputLocked()) << "a quick field set-up does not end the wait";
  harness.Step(60);  // about half of the 2 s
  EXPECT_NEAR(bar(), 0.5f, 0.1f);
  EXPECT_TRUE(QmUiServices::IsInputLocked());
  harness.Step(70);
  EXPECT_FLOAT_EQ(bar(), 0);
  EXPECT_FALSE(QmUiServices::IsInputLocked());
}

TEST_F(RoomSwapWindowTest, FromTheRoomListTheLoadingHoldsTheTouchesUntilItsEndAndEndsTheListsMode) {
  RunLoading(harness_, *loading, true);
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::SubRoom_List);
}

TEST_F(RoomSwapWindowTest, FromTheRoomMenuTheLoadingClosesOnlyItself) {
  QmUIMode::Begin(eQmUIMode::SubRoom_Edit_Menu, 0);
  RunLoading(harness_, *loading, false);
  harness_.Step(10);
  EXPECT_FALSE(loading->IsShowWindow());
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::SubRoom_Edit_Menu);
}

struct RecordingHomeRequests : QmNoHomeRequests {
  std::vector<std::shared_ptr<CDRoomInfo>> swaps;
  void RequestRoomSwap(std::shared_ptr<CDRoomInfo> room) override { swaps.push_back(std::move(room)); }
};

TEST_F(RoomSwapWindowTest, TheSwapButtonClosesTheWindowAndAsksTheSwapOfTheCheckedRoom) {
  auto requests = std::make_shared<RecordingHomeRequests>();
  HomeRequestsSeam().Install(requests);
  auto room = std::make_shared<CDRoomInfo>();
  CDRoomSwap::Get()->m_Roominfo = room;
  QmUIWindow::ShowWindow(swap);
  harness_.Step(5);
  ASSERT_TRUE(swap->IsShowWindow());
  swap->OnClick_RoomSwap();
  harness_.Step(5);
  EXPECT_FALSE(swap->IsShowWindow());
  ASSERT_EQ(requests->swaps.size(), 1u);
  EXPECT_EQ(requests->swaps.front(), room);
}

// An owned room's row asks the swap through the swap context: the made window checks that room.
TEST_F(RoomSwapWindowTest, ARowsAskReachesTheMadeWindowWhichChecksTheAskedRoom) {
  auto room = std::make_shared<CDRoomInfo>();
  CDRoomSwap::Get()->Ask(room);
  EXPECT_EQ(CDRoomSwap::Get()->AskedRoom(), room);
  EXPECT_EQ(CDRoomSwap::Get()->m_Roominfo, room) << "the swap window ran its check on the asked room";
}

TEST_F(RoomSwapWindowTest, ARoomsNamePrintsAsItsOwnerWroteIt) {
  CDRoomSwap::Get()->SetRoomName(std::string("[ff0000]Den[-]"));
  QmUIWindow::ShowWindow(swap);
  harness_.Step(5);
  auto* name = swap->GetGameObject()->GetTransform()->Find("Panel/RoomName")->GetGameObject()->GetComponent<rt::ui::UILabel>();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "[ff0000]Den[-]");
  EXPECT_FALSE(name->supportEncoding()) << "markup in a name is not parsed";
}

// The room menu binds to the current room when it shows and to each room entered while it
// shows; a hidden menu hears nothing.
TEST_F(RoomSwapWindowTest, TheRoomMenuBindsToTheRoomEnteredWhileShownAndHearsNothingHidden) {
  auto* menu = MakeWindowWithRows<QmUIWindowRoomMenu>(stage_->cameraObject, "SubRoom_Edit_Menu");
  ASSERT_NE(menu, nullptr);
  CDHome& home = *user_->Home;
  std::vector<std::shared_ptr<CDRoomInfo>> rooms;
  for (int32_t key : {21, 22, 23}) {
    auto room = std::make_shared<CDRoomInfo>();
    room->Field_UniqueKey = key;
    room->Field_ID = 50;
    home.AddRoomInfo(room);
    auto field = std::make_shared<CDField>();
    field->Field_UniqueKey = key;
    home.FieldDic.Set(key, field);
    rooms.push_back(room);
  }
  auto enter = [&](int i) {
    home.SetCurrentField(home.GetFieldByUniqueKey(rooms[i]->Field_UniqueKey));
    CDRoomList::Get()->RoomEntered();
  };
  home.SetCurrentField(home.GetFieldByUniqueKey(21));
  QmUIWindow::ShowWindow(menu);
  harness_.Step(5);
  ASSERT_TRUE(menu->IsShowWindow());
  EXPECT_EQ(menu->GetContext(), rooms[0]) << "bound when shown";
  enter(1);
  EXPECT_EQ(menu->GetContext(), rooms[1]);
  QmUIWindow::CloseWindow(menu);
  harness_.Step(10);
  ASSERT_FALSE(menu->IsShowWindow());
  enter(2);
  EXPECT_EQ(menu->GetContext(), rooms[1]) << "a hidden menu hears nothing";
}

}  // namespace
}  // namespace home_edit_test
