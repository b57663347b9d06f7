// The zone-opening windows made from their templates: the zones the window does not open, the
// open conditions and materials each price asks for, the action-point choice only where it can
// pay, the required count of an item, and the result window's share button, camera and close.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../player_fixture.h"
#include "../windows_stage.h"
#include "context/home/cd_room_info.h"
#include "context/home/cd_ui_zone_open.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "engine_harness.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "home_edit_templates.h"
#include "network/messages/shared_records.h"
#include "runtime/engine/game_object.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_material_item_slot.h"
#include "ui/windows/home_edit/qm_ui_window_zone_open.h"

namespace home_edit_test {
namespace {

// Item 90 is a plank. Zone 1 costs 1000 gold; zone 2 the same and five planks; zone 3 hearts.
constexpr const char* kTables =
    "INSERT INTO ItemData (ItemId, UseSlot, MaxStack, BuyPriceType, BuyPriceValue) VALUES (90, 1, 99, 0, 30);"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, BuyPriceType, BuyPriceValue, ReqItemId, ReqItemValue,"
    " Name_Jpn, IconId) VALUES (1, 1, 1, '0', '1000', NULL, NULL, 'garden', ''),"
    " (2, 1, 2, '0', '1000', '90', '5', 'shore', ''), (3, 1, 3, '0|2', '0|50', NULL, NULL, 'hill', '');"
    "INSERT INTO PriceType (Value, Name_Jpn) VALUES (0, 'Gold'), (1, 'Cash'), (2, 'Heart');";

// Both windows are built once on a shared stage and driven directly by the tests, which read the
// outcome from three places: the current UI mode, the CDUIZoneOpen state and the boxes the
// headless presenter recorded. The user is deliberately poor, so that each price stops at a known
// check.
class ZoneOpenWindowTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenAllTables(std::string(kTables) + "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (1, 1), (2, 2), (3, 3);");
    user_ = &NewLogin();
    user_->Inventory->SetInventorySlotCount(10);
    // Two planks are held against the five that zone 2 asks for, so its materials stay incomplete
    // in each test; zones 1 and 3 ask for none.
    user_->Inventory->AddStackItem(90, 2);
    UserMoney money;
    // Half of the 1000 gold that zones 1 and 2 cost, so a gold payment that gets past the window's
    // own checks still ends in a shortage.
    money.gold = 500;
    money.cashFree = 100;
    money.heart = 100;
    user_->Profile->SetByDB(&money);
    // The zone state is shared between tests, so it is reset here before the windows are made and
    // again in TearDown.
    CDUIZoneOpen::ResetForTests();
    stage_ = std::make_unique<windows_test::WindowStage>();
    ready = MakeWindowWithRows<QmUIWindowZoneOpenReady>(stage_->cameraObject, "ZoneOpen_ready");
    result = MakeWindowWithRows<QmUIWindowZoneOpenResult>(stage_->cameraObject, "ZoneOpen_result");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests may use these pointers
    // without checking them again.
    ASSERT_TRUE(ready && result && ready->LayoutScroll && ready->Btn_ActionPoint);
  }
  void TearDown() override {
    // The reverse of SetUp: the stage goes first, then the zone state, and the base fixture they
    // were built on goes last.
    stage_.reset();
    CDUIZoneOpen::ResetForTests();
    PlayerTest::TearDown();
  }
  // ShowZoneOpenReady takes the zone and begins the mode; ShowWindow then displays the window, and
  // the steps give it frames to fill in. Tests that look only at the mode or the zone id call the
  // first part alone.
  void Show(int32_t zone) {
    ready->ShowZoneOpenReady(zone);
    QmUIWindow::ShowWindow(ready);
    harness_.Step(5);
  }
  // The boxes shown since the last CloseBoxes.
  std::vector<int32_t> Boxes() const {
    // The presenter's list keeps growing, so reading starts at seen_. Without a presenter the
    // result is empty.
    std::vector<int32_t> ids;
    if (QmHeadlessUiPresenter* ui = QmHeadlessUi())
      for (size_t i = seen_; i < ui->Shown().size(); ++i) ids.push_back(ui->Shown()[i]->Spec().textId);
    return ids;
  }
  void CloseBoxes() {
    if (QmHeadlessUiPresenter* ui = QmHeadlessUi()) {
      // The open box is answered before the mark moves, so anything shown while it closes counts
      // as seen too.
      ui->AnswerOpen(QmMsgBoxAnswer::Cancel);
      seen_ = ui->Shown().size();
    }
  }
  // Index in the presenter's list of the first box not yet dealt with; 0 means from the beginning.
  size_t seen_ = 0;

  testing_support::EngineHarness harness_;
  std::unique_ptr<windows_test::WindowStage> stage_;
  CDUser* user_ = nullptr;
  QmUIWindowZoneOpenReady* ready = nullptr;
  QmUIWindowZoneOpenResult* result = nullptr;
};

TEST_F(ZoneOpenWindowTest, AZoneTheWindowDoesNotOpenShowsComingSoonInstead) {
  // Zone 3 has a row in the table, so it is this list alone that turns it away. The refusal must
  // leave the mode and the zone id untouched; zone 2, not in the list, then gets through on the
  // same window.
  ready->m_UnopenedZoneList = {3};
  ready->ShowZoneOpenReady(3);
  EXPECT_EQ(Boxes(), (std::vector<int32_t>{QmUIWindowZoneOpenReady::kComing_Soon}));
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::ZoneOpen);
  EXPECT_EQ(ready->mCurrentZoneID, 0);
  ready->ShowZoneOpenReady(2);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::ZoneOpen);
  EXPECT_EQ(ready->mCurrentZoneID, 2);
}

TEST_F(ZoneOpenWindowTest, EachPriceChecksTheConditionsAndAllButCashTheMaterials) {
  Show(2);  // three planks short
  CDUIZoneOpen& zone = *CDUIZoneOpen::Get();
  ASSERT_EQ(zone.Zone_ID(), 2);
  ASSERT_FALSE(zone.IsReqItemAllOk());
  EXPECT_EQ(ready->LayoutScroll->FindDrawItems<QmUILayoutMaterialItemSlot>(true, false).size(), 1u)
      << "one row per material";
  using W = QmUIWindowZoneOpenReady;
  struct Case {
    const char* button;
    void (W::*press)();
    bool conditionsOk;
    int32_t message;
  };
  // The planks are missing in each row, so the expected texts also fix the order of the checks:
  // gold with unmet conditions reports the conditions, not the planks. Cash with met conditions
  // skips the materials and reaches a box of its own.
  const Case cases[] = {
      {"gold", &W::OnButton_OpenWithGold, true, W::kZone_Open_Failed_No_Item},
      {"hearts", &W::OnButton_OpenWithHeart, true, W::kZone_Open_Failed_No_Item},
      {"cash pays the missing planks", &W::OnButton_OpenWithCash, true, 7010},
      {"gold, conditions unmet", &W::OnButton_OpenWithGold, false, W::kZone_Open_Failed},
      {"cash, conditions unmet", &W::OnButton_OpenWithCash, false, W::kZone_Open_Failed},
  };
  // Through a local: GCC 12's UBSan miscompiles a member-function-pointer call on a member of
  // the fixture (it reads `this` from a register set only on the virtual path).
  W* const window = ready;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    zone.SetIsOpenConditionOk(c.conditionsOk);
    (window->*c.press)();
    EXPECT_EQ(Boxes(), (std::vector<int32_t>{c.message}));
    // Without this the next case would also find the previous box, and the comparison with a
    // single id would fail.
    CloseBoxes();
  }
}

TEST_F(ZoneOpenWindowTest, GoldWithEverythingInPlaceGoesOnToThePayment) {
  Show(1);
  ASSERT_TRUE(CDUIZoneOpen::Get()->IsReqItemAllOk());
  CDUIZoneOpen::Get()->SetIsOpenConditionOk(true);
  ready->OnButton_OpenWithGold();
  // 500 gold for a 1000 gold zone: the payment's shortage box, not one of the window's.
  const auto boxes = Boxes();
  // Fatal, because front() on an empty vector is undefined.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes.front(), QmUIWindowZoneOpenReady::kZone_Open_Failed_No_Item);
  EXPECT_NE(boxes.front(), QmUIWindowZoneOpenReady::kZone_Open_Failed);
}

TEST_F(ZoneOpenWindowTest, TheActionPointChoiceIsHiddenAndRefusedWhileActionPointsCannotPay) {
  Show(1);
  // With the conditions met, a refusal below cannot be the box for unmet conditions.
  CDUIZoneOpen::Get()->SetIsOpenConditionOk(true);
  ASSERT_FALSE(CDUIZoneOpen::Get()->IsActionPointPayable());
  EXPECT_FALSE(ready->Btn_ActionPoint->ActiveSelf());
  ready->OnButton_OpenWithActionPoint();
  EXPECT_TRUE(Boxes().empty()) << "no shortage box that nothing could ever avoid";
}

TEST_F(ZoneOpenWindowTest, TheRequiredCountOfAnItemIsTheShownZones) {
  EXPECT_EQ(ready->CurrentZoneOpenRequireCount(90), 0) << "no zone shown yet";
  Show(2);
  // The full requirement of the row, not what is still missing: 5, although two planks are held.
  EXPECT_EQ(ready->CurrentZoneOpenRequireCount(90), 5);
  EXPECT_EQ(ready->CurrentZoneOpenRequireCount(91), 0);
  ready->mCurrentZoneID = 77;  // a zone without a row
  EXPECT_EQ(ready->CurrentZoneOpenRequireCount(90), 0);
}

TEST_F(ZoneOpenWindowTest, TheResultSharesOnlyAZoneOpeningAndConfirmClosesBothModes) {
  Show(1);
  CDUIZoneOpen& zone = *CDUIZoneOpen::Get();
  // Starts from false, so the true found later must come from showing the result.
  zone.SetIsBtnShare(false);
  result->bCameraMove = true;
  result->ShowZoneOpenResult();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::ZoneOpen_Result);
  EXPECT_FALSE(result->bCameraMove) << "the camera move is used once";
  QmUIWindow::ShowWindow(result);
  harness_.Step(5);
  EXPECT_TRUE(zone.IsBtnShare());
  // Show(1) began the opening mode and the result was begun over it, so one confirm has two modes
  // to end.
  result->OnButton_Confirm();
  harness_.Step(2);
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::ZoneOpen_Result);
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::ZoneOpen);

  // A room upgrade's result: no share button, the camera stays.
  QmUIWindow::CloseWindow(result);
  harness_.Step(5);
  CDRoomInfo room;
  zone.SetRoomUpgrade(&room);
  // Set again because the first result used it up. Still true at the end, it shows that a room
  // upgrade leaves it alone.
  result->bCameraMove = true;
  result->ShowZoneOpenResult();
  QmUIWindow::ShowWindow(result);
  harness_.Step(5);
  EXPECT_FALSE(zone.IsBtnShare());
  EXPECT_TRUE(result->bCameraMove);
}

}  // namespace
}  // namespace home_edit_test
