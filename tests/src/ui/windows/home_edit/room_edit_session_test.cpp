// A home edit on the working copies: starting it from an item, taking items out and placing
// copies one after another, putting objects away (what stood on them freed, a growing crop only
// after the player agreed), the rollback, the edit buttons' gates and selling inside the edit.

#include <gtest/gtest.h>

#include "context/home/cd_farm.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/extend/cd_popup_extend.h"
#include "home_edit_fixture.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/input/input.h"
#include "ui/windows/home_edit/qm_home_edit_item_windows.h"
#include "ui/windows/home_edit/qm_home_edit_placement.h"
#include "ui/windows/item/qm_item_info_neighbours.h"

namespace home_edit_test {
namespace {

// These tests run without the loopback server. Edit() holds the working field, inventory and
// profile, while user_ holds the saved ones; many tests check both, since an edit must not reach
// the saved side before it is committed.
class RoomEditTest : public ::testing::Test, public HomeEditStage {
 protected:
  void SetUp() override { Build(); }
  // The stage is destroyed before the global state is reset, so its objects go while the state
  // they use is still there.
  void TearDown() override {
    Destroy();
    rt::ResetGlobalState();
  }
  testing_support::EngineHarness harness_;
};

// An accepted start is recognised by three things together: the return value, the edit mode and
// the focused item. A refused one must leave both mode and focus unset.
TEST_F(RoomEditTest, StartingFromAnItemBeginsTheModeOrIsRefused) {
  struct Case {
    const char* name;
    int32_t itemId;
    int32_t count;
    bool accepted;
    std::vector<int32_t> messages;
  };
  const Case cases[] = {
      {"an exhausted stack is refused silently", 103, 0, false, {}},
      {"an item whose placement drives the deco point below 0", 108, 1, false, {QmUIWindowRoomBottomEdit::kItem_Put_Deco_Failed}},
      {"a chair begins the edit mode", 100, 2, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one bar, so the mode and the messages of the previous case are cleared
    // first.
    QmUIMode::Reset();
    QmUiServices::Reset();
    auto item = std::make_shared<CDInventoryStackItem>(c.itemId, c.count);
    // Gives each item a key of its own that is never 0, since 0 stands for no focus: the chair
    // gets 900 + 100 = 1000.
    item->Item_ClientKey = 900 + c.itemId;
    EXPECT_EQ(bar_->SetEditModeValue(item, nullptr, true), c.accepted);
    EXPECT_EQ(MessageIds(), c.messages);
    EXPECT_EQ(QmUIMode::Current() == eQmUIMode::RoomEdit, c.accepted);
    EXPECT_EQ(bar_->FocusedItemClientKey(), c.accepted ? item->Item_ClientKey : 0);
    // Outside the mode the start waits for the bar's show: no sub-state yet.
    EXPECT_EQ(bar_->GetCurrentSubState(), eQmUISubState::None);
  }
}

// The item information's place button on a stack of a place item: the field's edit starts and
// the edit bar takes the stack as its focus, as a start from the bar's own list does.
TEST_F(RoomEditTest, ThePlaceButtonOfAStackStartsTheEditWithTheStackOnTheBar) {
  std::shared_ptr<CDInventoryStackItem> chairs = user_->Inventory->GetStackItem(100);
  ASSERT_NE(chairs, nullptr);
  // Goes through the seam that the item information uses, so the test covers what is installed
  // there without opening that window.
  ItemInfoNeighboursSeam().Get().StartPlacingStack(chairs);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::RoomEdit);
  EXPECT_EQ(bar_->FocusedItemClientKey(), chairs->Item_ClientKey);
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{});
}

// The saved stack has two chairs. Taking out leaves 1 in the working inventory, the first confirm
// takes the second and leaves 0, and the second confirm finds nothing to take.
TEST_F(RoomEditTest, TakingOutPlacesACopyAndEachConfirmTakesTheNextUntilNoneIsLeft) {
  BeginEdit(harness_);
  ASSERT_EQ(registry_->Count(), 4);  // the working field is shown
  ASSERT_TRUE(bar_->OnEdit_InvenToFieldObjectStart(StackKey(100)));
  // The copy leaves the working inventory as soon as it is taken out, not when it is confirmed.
  EXPECT_EQ(WorkingCount(100), 1);
  EXPECT_EQ(user_->Inventory->GetStackItemCount(100), 2);  // the saved inventory keeps both
  QmPlacementObject* first = registry_->attachObject();
  ASSERT_NE(first, nullptr);
  // This key marks the object in hand as just taken out and not yet confirmed. It moves on to each
  // new copy and returns to 0 at the end.
  EXPECT_EQ(registry_->tempObjectClientKey, first->FieldObject_ClientKey());
  EXPECT_TRUE(Edit().EditField->GetFieldObjectByClientKey(first->FieldObject_ClientKey()));
  EXPECT_TRUE(Edit().IsCanRevert());

  Click(RoomEditButtonType::Confirm);
  QmPlacementObject* second = registry_->attachObject();
  ASSERT_NE(second, nullptr) << "the next copy follows";
  EXPECT_NE(second, first);
  EXPECT_NE(second->MyCoord(), first->MyCoord()) << "beside the first, not on it";
  // The stack is empty while its last copy is still in hand, so the run goes on until that copy is
  // confirmed.
  EXPECT_EQ(WorkingCount(100), 0);
  EXPECT_EQ(registry_->tempObjectClientKey, second->FieldObject_ClientKey());

  Click(RoomEditButtonType::Confirm);
  EXPECT_EQ(registry_->attachObject(), nullptr) << "no copy is left";
  EXPECT_FALSE(bar_->IsSettingSameFieldObject);
  EXPECT_EQ(registry_->tempObjectClientKey, 0);
  // The four objects of the home and the two confirmed chairs.
  EXPECT_EQ(registry_->Count(), 6);
}

TEST_F(RoomEditTest, ConfirmOnATileThatCannotTakeTheObjectDoesNothingAndCancelPutsATakenOutItemBack) {
  BeginEdit(harness_);
  ASSERT_TRUE(bar_->OnEdit_InvenToFieldObjectStart(StackKey(103)));
  QmPlacementObject* lamp = registry_->attachObject();
  ASSERT_NE(lamp, nullptr);
  // The flag is set by hand to act as a refusing tile, so the lamp need not be moved onto one.
  registry_->isItemOnImpossible = true;
  Click(RoomEditButtonType::Confirm);
  EXPECT_EQ(registry_->attachObject(), lamp);
  registry_->isItemOnImpossible = false;

  // Cancelling the object just taken out returns it to the working inventory, room or not.
  Click(RoomEditButtonType::Cancel);
  EXPECT_EQ(registry_->attachObject(), nullptr);
  // Taking out had brought the three lamps down to 2, and the cancel brings them back to 3.
  EXPECT_EQ(WorkingCount(103), 3);
  EXPECT_EQ(registry_->Count(), 4);
  EXPECT_EQ(bar_->GetCurrentSubState(), eQmUISubState::Window_Show);
}

// The item information's place button drops nothing under a finger: with a chair standing at the
// camera's centre the lamp goes to the nearest tile that takes it; a row dropped on a free tile
// leaves the lamp there.
TEST_F(RoomEditTest, ThePlaceButtonPutsTheItemOnAFreeTileAndADropLeavesItWhereItFell) {
  BeginEdit(harness_);
  const TileCoord centre = home_edit::CameraCentreTile();
  // The centre has to be a real tile, otherwise the lamp would avoid it even without the chair.
  ASSERT_NE(tiles_->GetTileInfo(centre), nullptr);
  auto chair = Edit().EditField->AddFieldObject(100, 0, false, centre.x, centre.y);
  // AddFieldObject changes only the working data; the chair needs a placement object as well to
  // stand on the shown field.
  registry_->AddFurniture(chair, false, true);

  ASSERT_TRUE(bar_->OnEdit_InvenToFieldObjectStart(StackKey(103)));
  QmPlacementObject* lamp = registry_->attachObject();
  ASSERT_NE(lamp, nullptr);
  EXPECT_NE(lamp->MyCoord(), centre) << "not on the chair";
  EXPECT_TRUE(lamp->CheckFieldObjectMove(lamp->MyCoord(), false)) << "on a tile that takes it";

  // The lamp goes back first, so the second start begins with nothing in hand.
  Click(RoomEditButtonType::Cancel);
  // With a tile given, no free one is searched for.
  ASSERT_TRUE(bar_->OnEdit_InvenToFieldObjectStart(StackKey(103), TileCoord{2, 7}));
  lamp = registry_->attachObject();
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->MyCoord(), (TileCoord{2, 7}));
}

// The edit bar's own Store asks what the ring around the object asks: an object that may not be
// put away (a ripe farm, an upgrade under way) stays on the field.
TEST_F(RoomEditTest, TheBarsStoreLeavesAnObjectThatMayNotBeKeptOnTheField) {
  BeginEdit(harness_);
  ASSERT_TRUE(Working(11));
  // The state is set on the working sofa only, since that is the copy the Store button judges.
  Working(11)->SetUpgradeState(UpgradeProgress);
  Placed(11)->EditModeOn();
  ASSERT_EQ(registry_->attachObject(), Placed(11));
  Click(RoomEditButtonType::Keep);
  EXPECT_TRUE(Working(11)) << "the sofa was put away";
  // Checked besides the field, so that the sofa is neither removed nor counted twice.
  EXPECT_EQ(WorkingCount(101), 0);
  EXPECT_EQ(registry_->attachObject(), Placed(11)) << "still held";
}

// A freed object has no parent to be measured from, so its tile is turned from relative to
// absolute: with the sofa at 4,4, an offset of 1,0 would become 5,4. Its flip is turned over
// because the sofa was flipped.
TEST_F(RoomEditTest, KeepingAnObjectFreesWhatStoodOnItAtItsAbsoluteTileAndFlipped) {
  BeginEdit(harness_);
  auto sofa = Working(11);
  auto vase = Working(12);
  ASSERT_TRUE(sofa && vase);
  ASSERT_EQ(vase->Parent_ClientKey, sofa->FieldObject_ClientKey);
  Placed(11)->EditModeOn();
  ASSERT_EQ(registry_->attachObject(), Placed(11));
  // The sofa stands flipped; the vase's tile is relative to it.
  Placed(11)->SetIsFlip(true);
  // The keep saves the held object with what stands on it first; the vase's saved tile is
  // relative to the sofa's.
  registry_->SaveEditPosition(false);
  // Read after the save and before the click, because the keep overwrites these same fields on the
  // vase.
  const int32_t relX = vase->baseTileCoord_X, relY = vase->baseTileCoord_Y;
  const bool vaseFlip = vase->isFlip;
  Click(RoomEditButtonType::Keep);

  EXPECT_FALSE(Working(11)) << "the sofa left the working field";
  EXPECT_EQ(WorkingCount(101), 1);
  // Both links have to go, the client key and the server's key, or the vase would still name a
  // sofa that has left the field.
  EXPECT_EQ(vase->Parent_ClientKey, 0);
  EXPECT_EQ(vase->Parent_UniqueKey, 0);
  EXPECT_EQ(vase->baseTileCoord_X, 4 + relX);
  EXPECT_EQ(vase->baseTileCoord_Y, 4 + relY);
  EXPECT_NE(vase->isFlip, vaseFlip) << "freed from a flipped sofa";
  // The saved home is untouched.
  EXPECT_TRUE(Saved(11));
  EXPECT_EQ(Saved(12)->Parent_UniqueKey, 11);

  // No free slot for a statue; an object just taken out goes back whatever the room.
  auto statue = Edit().EditField->AddFieldObject(104, 0, false, 8, 8);
  // The second argument tells whether the object was just taken out. With false the room is
  // checked and the statue stays; with true the same call succeeds in the same full inventory.
  EXPECT_FALSE(bar_->OnEdit_FieldObjectToInven(statue->FieldObject_ClientKey, false));
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{QmUIWindowRoomBottomEdit::kItem_Storage_Failed_Inventory_Is_Full});
  EXPECT_TRUE(Edit().EditField->GetFieldObjectByClientKey(statue->FieldObject_ClientKey));
  EXPECT_TRUE(bar_->OnEdit_FieldObjectToInven(statue->FieldObject_ClientKey, true));
  EXPECT_EQ(WorkingCount(104), 1);
}

// The first call returns false even when the player agrees later, because the storing is done by
// the answer and not by the call.
TEST_F(RoomEditTest, AGrowingCropIsStoredOnlyAfterThePlayerAgreed) {
  BeginEdit(harness_);
  auto wheat = Edit().EditField->AddFieldObject(107, 0, false, 8, 2);
  registry_->AddFurniture(wheat, false, true);
  wheat->CurrentFarm()->SetCurrentStatus(CDFarm::eStatus::Produce1);
  const int64_t key = wheat->FieldObject_ClientKey;

  EXPECT_FALSE(bar_->OnEdit_FieldObjectToInven(key, false));
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{QmUIWindowRoomBottomEdit::kFarming_Edit_Store_Ask});
  EXPECT_TRUE(Edit().EditField->GetFieldObjectByClientKey(key)) << "nothing moves before the answer";
  Answer(QmMsgBoxAnswer::Cancel);
  EXPECT_TRUE(Edit().EditField->GetFieldObjectByClientKey(key));
  EXPECT_EQ(WorkingCount(107), 0);

  // Asks again from the start: the earlier cancel left neither a consent nor a block behind.
  EXPECT_FALSE(bar_->OnEdit_FieldObjectToInven(key, false));
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_FALSE(Edit().EditField->GetFieldObjectByClientKey(key));
  EXPECT_EQ(WorkingCount(107), 1);
  // The placement object has to go together with the field object, or the crop would still be
  // shown.
  EXPECT_EQ(registry_->GetFurnitureByClientKey(key), nullptr);
}

// The single rug is the marker here: its working count is 0 while the edit stands and 1 once the
// edit has been thrown away.
TEST_F(RoomEditTest, TheRollbackKeepsTheEditUnlessAnsweredOkAndThenStartsFromTheSavedState) {
  BeginEdit(harness_);
  ASSERT_TRUE(bar_->OnEdit_InvenToFieldObjectStart(StackKey(102)));
  Click(RoomEditButtonType::Confirm);
  ASSERT_EQ(WorkingCount(102), 0);

  Click(RoomEditButtonType::RollBack);
  EXPECT_EQ(MessageIds().back(), QmUIWindowRoomBottomEdit::kRoom_EditMode_Revert);
  Answer(QmMsgBoxAnswer::No);
  EXPECT_EQ(WorkingCount(102), 0);
  EXPECT_TRUE(Edit().IsCanRevert());

  Click(RoomEditButtonType::RollBack);
  Answer(QmMsgBoxAnswer::OkYes);
  // The rollback is not complete when the answer is given, so the counts are read only after some
  // steps.
  harness_.Step(15);
  EXPECT_EQ(WorkingCount(102), 1);
  EXPECT_FALSE(Edit().IsCanRevert());
  // The data and the shown objects are counted separately, since both have to be rebuilt from the
  // saved home.
  EXPECT_EQ(Edit().EditField->FieldObjectDic.Count(), 4);
  EXPECT_EQ(registry_->Count(), 4);
}

TEST_F(RoomEditTest, ButtonsIgnoreATwoFingerClickAndSkinEditWhileAnObjectIsHeld) {
  BeginEdit(harness_);
  Placed(13)->EditModeOn();
  ASSERT_NE(registry_->attachObject(), nullptr);
  // Both fingers go down and a step passes before the click, so that the button sees two touches.
  rt::InputDevice::TouchDown(0, {100, 100});
  rt::InputDevice::TouchDown(1, {200, 100});
  harness_.Step();
  Click(RoomEditButtonType::Keep);
  EXPECT_TRUE(Working(13)) << "two fingers: nothing happens";
  // The fingers must be up and a step taken before the next part, or the clicks below would be
  // ignored for the same reason.
  rt::InputDevice::TouchUp(0);
  rt::InputDevice::TouchUp(1);
  harness_.Step(2);
  ASSERT_EQ(rt::Input::TouchCount(), 0);

  Click(RoomEditButtonType::EDITSKIN);
  EXPECT_NE(bar_->GetCurrentSubState(), eQmUISubState::SkinEdit);
  // Lets go of the chair. The same button then works, which shows that the held object was what
  // stopped it.
  Click(RoomEditButtonType::Cancel);
  Click(RoomEditButtonType::EDITSKIN);
  EXPECT_EQ(bar_->GetCurrentSubState(), eQmUISubState::SkinEdit);
  // The furniture fades so the walls and floors being reskinned show, and comes back after.
  EXPECT_TRUE(registry_->isSkinEditMode);
  // Without this check the loops over the furniture would pass on an empty list.
  ASSERT_FALSE(registry_->furnitures().empty());
  for (QmPlacementObject* object : registry_->furnitures()) EXPECT_FLOAT_EQ(object->Alpha, 0.5f);
  // Leaving the skin edit for another sub-state is enough to bring the furniture back; no separate
  // call is needed.
  bar_->SetSubState(eQmUISubState::Window_Show);
  EXPECT_FALSE(registry_->isSkinEditMode);
  for (QmPlacementObject* object : registry_->furnitures()) EXPECT_FLOAT_EQ(object->Alpha, 1.0f);
}

TEST_F(RoomEditTest, FinishingAfterAZoneFilledTheInventoryPastItsRoomAsksFirst) {
  BeginEdit(harness_);
  // Five slots in use against room for one. This alone does not stop the finish; only together
  // with UseCollectAll does it bring up the question.
  Edit().EditInventory->SetCurrentInventorySlotCount(5);
  Edit().EditInventory->SetInventorySlotCount(1);
  bar_->UseCollectAll = true;
  Click(RoomEditButtonType::EditComplete);
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{QmUIRoomEditHandler::kInventoryOverAfterCollect});
  EXPECT_FALSE(lastHandler_->CommitStep().IsRunning());
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::RoomEdit);

  // Without a zone emptied the commit starts even over the room (nothing changed: it just ends).
  bar_->UseCollectAll = false;
  // Even the commit that talks to the server needs none here, because without changes there is
  // nothing to send.
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  Click(RoomEditButtonType::EditComplete);
  harness_.Step(3);
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::RoomEdit);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Room_Edit));
  // The flag is static and outlives this bar, so one left up would carry over into later edits.
  EXPECT_FALSE(QmUIWindowRoomBottomEdit::IsDoing_OnEditComplete);
}

// With the Client kind the edit simply ends: the working chair was moved to X 2, but the saved one
// stays at 1.
TEST_F(RoomEditTest, TheLocalCommitEndsItsWaitAndTheEditThoughNoAnswerComes) {
  BeginEdit(harness_);
  Working(13)->baseTileCoord_X = 2;
  QmNetwork::Kind = eQmNetworkKind::Client;
  Click(RoomEditButtonType::EditComplete);
  harness_.Step(1);
  // The loop is bounded, so a commit that never ends fails the check below instead of hanging the
  // test.
  for (int i = 0; i < 20 && QmUIMode::Current() == eQmUIMode::RoomEdit; ++i) harness_.Step(1);
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::RoomEdit);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Room_Edit));
  EXPECT_FALSE(QmUiServices::IsInputLocked());
  EXPECT_EQ(Saved(13)->baseTileCoord_X, 1) << "nothing was saved";
}

// ---- Selling inside the edit

struct RecordingItemWindows : IQmHomeEditItemWindows {
  std::vector<int32_t> asked;  // item ids
  // The callback handed over by the bar. A test calls it to play the player's confirmation; until
  // then nothing is sold.
  std::function<bool(int32_t)> confirm;
  // Stays -1 until a sale window is asked for, and then holds the type that the confirmation
  // passes back.
  int32_t sellType = -1;
  // Records the request and keeps the callback without calling it, so a test can look at the state
  // between the question and the sale.
  void ShowItemSellWindow(int32_t itemId, int32_t, int32_t type, std::function<bool(int32_t)> c) override {
    asked.push_back(itemId);
    sellType = type;
    confirm = std::move(c);
  }
  void ShowFieldObjectInfo(const std::shared_ptr<CDFieldObject>&, bool, std::function<void()>) override {}
  void ShowItemInfoById(int32_t, int32_t) override {}
  void ShowStackItemInfo(const std::shared_ptr<CDInventoryStackItem>&, int32_t, std::function<void(int64_t)>,
                         std::function<void(int64_t)>) override {}
  void CloseItemWindows() override {}
};

class RoomEditSaleTest : public RoomEditTest {
 protected:
  void SetUp() override {
    RoomEditTest::SetUp();
    HomeEditItemWindowsSeam().Install(windows_);
  }
  std::shared_ptr<RecordingItemWindows> windows_ = std::make_shared<RecordingItemWindows>();
};

// Taking out leaves 2 of the 3 lamps. The sale must also clear the mark of the object just taken
// out, or the cancel would bring the sold lamp back as a third.
TEST_F(RoomEditSaleTest, SellingTheObjectJustTakenOutRemovesItAndCancelPutsNothingBack) {
  BeginEdit(harness_);
  const int64_t gold = Edit().EditProfile->Gold();
  ASSERT_TRUE(bar_->OnEdit_InvenToFieldObjectStart(StackKey(103)));
  QmPlacementObject* lamp = registry_->attachObject();
  ASSERT_NE(lamp, nullptr);
  const int64_t key = lamp->FieldObject_ClientKey();
  bar_->SetFocusedFieldObjectClientKey(key);
  Click(RoomEditButtonType::Sell);
  ASSERT_EQ(windows_->asked, std::vector<int32_t>{103});
  EXPECT_EQ(windows_->sellType, static_cast<int32_t>(SELL_TYPE::SELL_TEMP));
  ASSERT_TRUE(windows_->confirm(windows_->sellType));

  EXPECT_EQ(registry_->GetFurnitureByClientKey(key), nullptr);
  EXPECT_EQ(registry_->tempObjectClientKey, 0);
  // One lamp brings 10 gold, in the working wallet only.
  EXPECT_EQ(Edit().EditProfile->Gold(), gold + 10);
  EXPECT_EQ(user_->Profile->Gold(), 1000) << "the saved wallet waits for the server";
  Click(RoomEditButtonType::Cancel);
  EXPECT_EQ(WorkingCount(103), 2) << "the sold lamp does not come back";
}

TEST_F(RoomEditSaleTest, AFarmIsSoldOnlyWhileNotRipeAndAGrowingOneOnlyAfterOk) {
  BeginEdit(harness_);
  auto wheat = Edit().EditField->AddFieldObject(107, 0, false, 8, 2);
  registry_->AddFurniture(wheat, false, true);
  wheat->CurrentFarm()->SetCurrentStatus(CDFarm::eStatus::Complete);
  // A ripe farm is refused outright with false, while a growing one below returns true although it
  // has only asked.
  EXPECT_FALSE(bar_->Call_Room_Popup_Sell(wheat->FieldObject_ClientKey));
  EXPECT_TRUE(windows_->asked.empty());

  wheat->CurrentFarm()->SetCurrentStatus(CDFarm::eStatus::Produce2);
  EXPECT_TRUE(bar_->Call_Room_Popup_Sell(wheat->FieldObject_ClientKey));
  // The list holds this question alone, so the refusal of the ripe farm showed no message.
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{QmUIWindowRoomBottomEdit::kFarming_Edit_Sell_Ask});
  Answer(QmMsgBoxAnswer::Cancel);
  EXPECT_TRUE(windows_->asked.empty());
  EXPECT_TRUE(bar_->Call_Room_Popup_Sell(wheat->FieldObject_ClientKey));
  Answer(QmMsgBoxAnswer::OkYes);
  // A single entry: the sale window opens once, for the agreed attempt and not for the cancelled
  // one.
  EXPECT_EQ(windows_->asked, std::vector<int32_t>{107});
}

TEST_F(RoomEditSaleTest, AnInventorySaleThatIsRefusedChangesNothing) {
  BeginEdit(harness_);
  const int64_t gold = Edit().EditProfile->Gold();
  // Asking for four out of three is refused as a whole; it is not cut down to the three at hand.
  EXPECT_FALSE(bar_->OnEdit_InvenSell(StackKey(103), 4)) << "only three lamps";
  EXPECT_EQ(WorkingCount(103), 3);
  EXPECT_EQ(Edit().EditProfile->Gold(), gold);

  // This path takes no arguments for item and number: it reads the bar's focus and the count in
  // the shared popup, so both are set first.
  bar_->SetFocusedItemClientKey(StackKey(103));
  CDPopupItemSell::Get()->SetItemCount(2);
  EXPECT_TRUE(bar_->ShowContentsOfPopupSell(SELL_TYPE::SELL_INVEN));
  // Two of the three lamps are sold at 10 gold each, leaving 1 lamp and 20 gold more.
  EXPECT_EQ(WorkingCount(103), 1);
  EXPECT_EQ(Edit().EditProfile->Gold(), gold + 20);
  EXPECT_NE(bar_->FocusedItemClientKey(), 0) << "one lamp is left in focus";
}

}  // namespace
}  // namespace home_edit_test
