// The dress-room storage popup: the next step offered, gold bought at once and cash after the
// price question, a short wallet refused, the step sending nothing off the local path, and the
// answer's codes.

#include "../windows_stage.h"
#include "dress_room_fixture.h"
#include "context/character/cd_dress_room_extend.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room_inventory_extend.h"

namespace framework_test {
namespace dress_room_test {
namespace {

// Uses the dress room's tables and recorders but makes the popup on a stage of its own, without
// opening the dress room.
class DressRoomExtendTest : public DressRoomWindowTest {
 protected:
  // The current step has to be stored first, since the window works out the step it offers from
  // it: step 0 leads to row 1, step 1 to row 2.
  QmUIWindowDressRoomInventoryExtend* Popup(int32_t currentStep) {
    User().Inventory->SetDressRoomExpandDataID(currentStep);
    auto* w = stage.Make<QmUIWindowDressRoomInventoryExtend>("UI/DressRoom_invenroty_popup_expand");
    if (w) w->SetInventoryExtendWindow();
    return w;
  }
  void Wallet(int64_t gold, int32_t cash) {
    UserMoney money;
    money.gold = gold;
    money.cashFree = cash;
    User().Profile->SetByDB(&money);
  }
  windows_test::WindowStage stage;
};

// Row 1 costs 100 gold and row 2 costs 5 cash. 50 gold is refused, while exactly 100 gold and
// exactly 5 cash are enough to go on.
TEST_F(DressRoomExtendTest, GoldBuysAtOnceCashAsksAndAShortWalletIsRefused) {
  QmUIWindowDressRoomInventoryExtend* w = Popup(0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ExpandDataID, 1);
  EXPECT_EQ(CDDressRoomInventoryExtend::Get()->ExtendPrice(), 100);
  Wallet(50, 0);
  w->OnButton_DressRoomInventoryExtend();
  EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{static_cast<int32_t>(Ref_MessageBox::NotEnough_Gold)});
  Wallet(100, 0);
  // The refusal's box is dropped here, so that an empty list after the next press means the
  // purchase raised no box of its own.
  presenter->boxes.clear();
  w->OnButton_DressRoomInventoryExtend();
  h.Step(5);
  EXPECT_TRUE(presenter->boxes.empty()) << "gold: no question";
  EXPECT_FALSE(QmUiServices::IsPacketWaitShown()) << "raised and lowered";
  EXPECT_EQ(User().Inventory->DressRoomExpandDataID(), 0) << "nothing answers: nothing changes";

  w = Popup(1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ExpandDataID, 2);
  Wallet(0, 5);
  w->OnButton_DressRoomInventoryExtend();
  ASSERT_EQ(presenter->Ids(), std::vector<int32_t>{QmUIWindowDressRoomInventoryExtend::kMsgConfirmPrice});
  EXPECT_EQ(presenter->boxes[0]->Spec().inserts, (std::vector<std::string>{"5", "Cash"}));
}

TEST_F(DressRoomExtendTest, TheAnswerSetsBothStepsOnSuccessAndTakesTheConnectionCodesQuietly) {
  CDEditMode::Get()->EditInventory->SetDressRoomExpandDataID(0);
  // Code 101 counts as handled yet leaves the step at 0, whereas the conflict code returns false.
  // Both run before the success, which would hide a step they had changed by mistake.
  EXPECT_TRUE(QmUIWindowDressRoomInventoryExtend::Res_DressRoomInventoryExtend(static_cast<Ref_CmdResult>(101), 2));
  EXPECT_EQ(User().Inventory->DressRoomExpandDataID(), 0);
  EXPECT_FALSE(QmUIWindowDressRoomInventoryExtend::Res_DressRoomInventoryExtend(Ref_CmdResult::ORVIK_CONFLICTDATA, 2));
  EXPECT_TRUE(QmUIWindowDressRoomInventoryExtend::Res_DressRoomInventoryExtend(Ref_CmdResult::SUCCESS, 2));
  EXPECT_EQ(User().Inventory->DressRoomExpandDataID(), 2);
  // The capacity comes from row 2 of the expansion table, whose maximum is 40. The edit inventory
  // gets the step too, so that the open window agrees with the player.
  EXPECT_EQ(User().Inventory->MaxUniqueSlotCount(), 40);
  EXPECT_EQ(CDEditMode::Get()->EditInventory->DressRoomExpandDataID(), 2);
}

}  // namespace
}  // namespace dress_room_test
}  // namespace framework_test
