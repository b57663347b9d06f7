// The empty-plate list: the clear-all commission (hearts of the plates that may be cleared,
// scaled by the server's rate only for more than one), the clear-all checks (no plate in place,
// hearts past the cap, inventory slots short) before one request, the rewards a clear-all answer
// flies from its button, the list closing with its last plate, and the eater list.

#include <limits>

#include "context/home/cd_plates.h"
#include "farming_windows_fixture.h"
#include "../../../windows_pictures.h"
#include "runtime/ui/render/ui_renderer.h"
#include "network/messages/field_messages.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_plates.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_food_empty_list.h"

namespace farming_windows_test {
namespace {

constexpr const char* kClearAll = "QmRequest.PutAwayEmptyPlateList";
using Kind = Ref_RewardType;

// Foods 100 (3 portions), 101 (5 portions) and 102 (2 portions, a 4-heart bonus and 5 of item
// 110, which stacks by 10).
constexpr const char* kFoods =
    "INSERT INTO ItemData (ItemId, ItemType, Eatable, EatableCnt, SortIndex, Name_Jpn) VALUES"
    " (100, 2, 1, 3, 1, 'stew'), (101, 2, 1, 5, 2, 'pie');"
    "INSERT INTO ItemData (ItemId, ItemType, Eatable, EatableCnt, SortIndex, EFBonusRewPriceTypeList,"
    " EFBonusRewPriceValueList, EFBonusItemId, EFBounsCnt, Name_Jpn) VALUES (102, 2, 1, 2, 3, '2', '4', '110', '5', 'cake');"
    "INSERT INTO ItemData (ItemId, ItemType, MaxStack, Name_Jpn) VALUES (110, 1, 10, 'crumb');"
    // A feast of one portion whose heart bonus passes 32 bits on two plates.
    "INSERT INTO ItemData (ItemId, ItemType, Eatable, EatableCnt, SortIndex, EFBonusRewPriceTypeList,"
    " EFBonusRewPriceValueList, EFBonusItemId, EFBounsCnt, Name_Jpn) VALUES"
    " (103, 2, 1, 1, 4, '2', '2000000000', '110', '5', 'feast');";

class FoodEmptyListTest : public FarmingWindowsTest {
 protected:
  FoodEmptyListTest() : FarmingWindowsTest(true, kFoods) {
    QmServerConstants::Get()->SetFOOD_PUTAWAY_EMPTY_PLATE_ALL_RATE(50);
    QmServerConstants::Get()->SetUSER_HEART_MAX(100);
    User().Inventory->RemainInventorySlotCount = 10;
    h.Step();
  }
  ~FoodEmptyListTest() override { CDFoodEmpty::ResetForTests(); }

  // An eaten-up plate of `item` whose eaters took every portion.
  std::shared_ptr<CDFieldObject> Plate(int64_t key, int32_t item, bool wrongPosition = false) {
    auto food = std::make_shared<CDFieldObject>(key + 1000);
    food->FieldObject_UniqueKey = key;
    food->Item_ID = item;
    food->RemainCount = 0;
    const int32_t portions = food->ItemData() ? food->ItemData()->EatableCnt() : 0;
    for (int32_t i = 0; i < portions; ++i) {
      CDFoodEaterSlot eater;
      eater.PlayerID = "p" + std::to_string(i);
      eater.PlayerNickName = "eater " + std::to_string(i);
      food->EatingUserSlotList.push_back(eater);
    }
    food->SetIsWrongPosition(wrongPosition);
    User().Home->CurrentField()->FieldObjectDic.Set(key, food);
    return food;
  }
  QmUIWindowFoodEmptyList* Open(int64_t focus = 0) {
    CDPlates::Get()->ShowEmptyList(focus);
    h.Step(2);
    return QmUIMode::WindowFoodEmptyList();
  }
  void SetHearts(int32_t hearts) {
    UserMoney money;
    money.gold = User().Profile->Gold();
    money.heart = hearts;
    User().Profile->SetByDB(&money);
  }
};

TEST_F(FoodEmptyListTest, TheCommissionCountsPlatesInPlaceAndScalesOnlyForMoreThanOne) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, bool>> plates;  // item, at a wrong position
    int32_t total, price;
    bool plural;
  };
  const Case cases[] = {
      {"two plates of 3 and 5 portions at 50%", {{100, false}, {101, false}}, 8, 4, true},
      {"a heart bonus counts, rounded up", {{100, false}, {102, false}}, 9, 5, true},
      {"one plate keeps the price it had", {{101, false}}, 5, 77, false},
      {"a misplaced plate does not count", {{100, false}, {101, true}}, 3, 77, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User().Home->CurrentField()->FieldObjectDic.Clear();
    CDFoodEmpty::Get()->SetPriceValue(77);
    int64_t key = 1;
    for (auto [item, wrong] : c.plates) Plate(key++, item, wrong);
    QmUIWindowFoodEmptyList* w = Open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->IsShowWindow());
    EXPECT_EQ(w->m_foodEmptySlots.size(), c.plates.size());
    EXPECT_EQ(w->m_totalHeartCount, c.total);
    EXPECT_EQ(CDFoodEmpty::Get()->PriceValue(), c.price);
    EXPECT_EQ(CDFoodEmpty::Get()->IsPlura(), c.plural);
    EXPECT_FALSE(CDFoodEmpty::Get()->IsAbleRefresh());
  }
}

// The server's rate at its extremes and a total past 32 bits: the commission is never below 0,
// and one too large for 32 bits is the largest there is.
TEST_F(FoodEmptyListTest, TheCommissionHoldsAtTheRatesAndTotalsExtremes) {
  struct Case {
    const char* name;
    int32_t food, rate;
    int64_t total;
    int32_t price;
  };
  const Case cases[] = {
      {"a negative rate", 100, -50, 6, 0},
      {"a zero rate", 100, 0, 6, 0},
      {"the whole total", 100, 100, 6, 6},
      {"the largest rate", 100, std::numeric_limits<int32_t>::max(), 6, 128849016},
      {"a total past 32 bits", 103, 50, 4000000002, 2000000000},
      {"a price past 32 bits", 103, 100, 4000000002, std::numeric_limits<int32_t>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmServerConstants::Get()->SetFOOD_PUTAWAY_EMPTY_PLATE_ALL_RATE(c.rate);
    User().Home->CurrentField()->FieldObjectDic.Clear();
    Plate(1, c.food);
    Plate(2, c.food);
    QmUIWindowFoodEmptyList* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_totalHeartCount, c.total);
    EXPECT_EQ(CDFoodEmpty::Get()->PriceValue(), c.price);
  }
}

TEST(FoodEmptyListSlots, NewSlotsFollowTheStackLimit) {
  struct Case {
    int32_t amount, stacked, maxStack, slots;
  };
  const Case cases[] = {
      {5, 7, 10, 1},    // 7 + 5 overflows the open stack by 2
      {3, 7, 10, 0},    // fills it exactly
      {5, -1, 10, 1},   // no stack that can take more
      {25, -1, 10, 3},
      {25, 17, 10, 3},  // only the open stack's remainder counts
      {0, -1, 10, 0},
      {4, -1, 0, 4},    // a limit of 0 stacks one by one
  };
  for (const Case& c : cases)
    EXPECT_EQ(QmUIWindowFoodEmptyList::NewSlotsFor(c.amount, c.stacked, c.maxStack), c.slots)
        << c.amount << " onto " << c.stacked << " by " << c.maxStack;
}

TEST_F(FoodEmptyListTest, ClearAllAsksWhenNothingIsInPlaceHeartsOverflowOrSlotsRunShort) {
  Plate(1, 100, true);
  Plate(2, 101, true);
  QmUIWindowFoodEmptyList* w = Open();
  ASSERT_TRUE(w);
  w->OnClickAllClear();
  EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{7280});
  EXPECT_FALSE(Queued(kClearAll));

  // In place, but the hearts would pass the cap: asked, and sent only on yes.
  User().Home->CurrentField()->FieldObjectDic.Clear();
  Plate(1, 100);
  Plate(2, 102);
  w = Open();
  presenter->boxes.clear();
  SetHearts(95);  // 95 + 9 > 100
  w->OnClickAllClear();
  ASSERT_EQ(presenter->Ids(), std::vector<int32_t>{7279});
  EXPECT_FALSE(Queued(kClearAll));
  presenter->boxes.back()->Close(QmMsgBoxAnswer::No);
  EXPECT_FALSE(Queued(kClearAll));

  // No slot left for the 5 crumbs: asked again, sent anyway on yes.
  SetHearts(0);
  presenter->boxes.clear();
  User().Inventory->RemainInventorySlotCount = 0;
  w->OnClickAllClear();
  ASSERT_EQ(presenter->Ids(), std::vector<int32_t>{7281});
  EXPECT_FALSE(Queued(kClearAll));
  presenter->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(Queued(kClearAll));
}

TEST_F(FoodEmptyListTest, ClearAllWithRoomSendsTheKeysOfThePlatesInPlace) {
  Plate(1, 100);
  Plate(2, 101, true);
  Plate(3, 102);
  Own(110, 5);  // the open stack takes all 5 crumbs: no free slot needed
  User().Inventory->RemainInventorySlotCount = 0;
  QmUIWindowFoodEmptyList* w = Open();
  ASSERT_TRUE(w);
  w->OnClickAllClear();
  EXPECT_TRUE(presenter->boxes.empty());
  ASSERT_TRUE(Queued(kClearAll));
  h.Step(2);
  EXPECT_EQ(QmRequestPlates::ResPutAwayEmptyPlateList_UniqueKey, (std::vector<int64_t>{1, 3}));
}

TEST_F(FoodEmptyListTest, AClearAllAnswerFliesWhatItAddsAndTheListClosesWithItsLastPlate) {
  Plate(1, 100);
  Plate(2, 101);
  Own(110, 4);
  QmUIWindowFoodEmptyList* w = Open();
  ASSERT_TRUE(w && w->m_btnEmptyAll);
  PutAwayEmptyPlateListRes res;
  res.money = std::make_shared<UserMoney>();
  res.money->gold = 1120;  // the wallet holds 1,000
  res.money->heart = 0;
  res.stackItemInventory = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
  res.stackItemInventory->updated.emplace();
  auto crumbs = std::make_shared<UserStackItem>();
  crumbs->itemId = 110;
  crumbs->count = 9;
  (*res.stackItemInventory->updated)[1] = crumbs;
  const std::vector<RewardActionInfo> rewards = QmUIWindowFoodEmptyList::RewardsOf(res, w->m_btnEmptyAll.Get());
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].rewardType, Kind::GOLD);
  EXPECT_EQ(rewards[0].itemAmount, 120);
  EXPECT_EQ(rewards[0].Obj_position.Get(), w->m_btnEmptyAll.Get());
  EXPECT_EQ(rewards[1].rewardType, Kind::ITEM);
  EXPECT_EQ(rewards[1].itemid, 110);
  EXPECT_EQ(rewards[1].itemAmount, 5) << "the count beyond what the inventory holds";

  // The plates gone from the home: the answer's rebuild closes the list.
  User().Home->CurrentField()->FieldObjectDic.Clear();
  CDPlates::Get()->PlatesCleared(res, 0);
  h.Step(3);
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_TRUE(w->m_foodEmptySlots.empty());
}

TEST_F(FoodEmptyListTest, RenewRebuildsFromTheHomeAndSwitchesItselfOff) {
  Plate(1, 100);
  QmUIWindowFoodEmptyList* w = Open(1);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->m_foodEmptySlots.size(), 1u);
  EXPECT_EQ(w->m_layoutItems.size(), 1u);
  // Food eaten up while the list is shown: the push enables renew.
  Plate(2, 101);
  CDFoodEmpty::Get()->SetIsAbleRefresh(true);
  w->OnClickRenewList();
  h.Step();
  EXPECT_EQ(w->m_foodEmptySlots.size(), 2u);
  EXPECT_EQ(w->m_layoutItems.size(), 2u);
  EXPECT_EQ(CDFoodEmpty::Get()->PriceValue(), 4);
  EXPECT_FALSE(CDFoodEmpty::Get()->IsAbleRefresh());
  // Hidden, it lets go of its rows and plates.
  QmUIWindow::CloseWindow(w);
  h.Step(3);
  EXPECT_TRUE(w->m_layoutItems.empty());
  EXPECT_TRUE(w->m_foodEmptySlots.empty());
}

TEST_F(FoodEmptyListTest, APictureOfTheEmptyPlateList) {
  Plate(1, 100);
  Plate(2, 101);
  Plate(3, 102);
  QmUIWindowFoodEmptyList* w = Open();
  ASSERT_TRUE(w && w->IsShowWindow());
  h.Step(10);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -290, 200), 0.93f, 0.89f, 0.78f, 12)) << "the board, tinted over the frame sprite";
  windows_test::KeepPicture("QM_FOOD_EMPTY_PNG");
}

TEST_F(FoodEmptyListTest, OnePlateClearedLeavesTheListOpenWithTheOthers) {
  Plate(1, 100);
  Plate(2, 101);
  QmUIWindowFoodEmptyList* w = Open(2);
  ASSERT_TRUE(w && w->IsShowWindow());
  EXPECT_TRUE(CDFoodEmpty::Get()->IsPlura());
  User().Home->CurrentField()->FieldObjectDic.Remove(1);
  PutAwayEmptyPlateListRes res;
  CDPlates::Get()->PlatesCleared(res, 1);
  h.Step(3);
  EXPECT_TRUE(w->IsShowWindow());
  ASSERT_EQ(w->m_foodEmptySlots.size(), 1u);
  EXPECT_EQ(w->m_foodEmptySlots[0].fieldObjectUniqueKey, 2);
  EXPECT_FALSE(CDFoodEmpty::Get()->IsPlura());
  EXPECT_EQ(w->m_totalHeartCount, 5);
}

TEST_F(FoodEmptyListTest, TheEaterListShowsTheEatersAndTheirCount) {
  std::shared_ptr<CDFieldObject> plate = Plate(1, 101);
  QmUIWindowFoodEatFriendList* w = QmUIMode::WindowFoodEatFriendList();
  ASSERT_TRUE(w);
  w->ShowFoodEatFriendList(plate->EatingUserSlotList);
  h.Step(2);
  EXPECT_TRUE(w->IsShowWindow());
  ASSERT_TRUE(w->m_friendCountLabel);
  EXPECT_EQ(w->m_friendCountLabel->GetComponent<rt::ui::UILabel>()->text(), "5");
  EXPECT_EQ(w->m_layoutItems.size(), 5u);
  w->ShowFoodEatFriendList({});
  h.Step();
  EXPECT_TRUE(w->m_layoutItems.empty());
  EXPECT_EQ(w->m_friendCountLabel->GetComponent<rt::ui::UILabel>()->text(), "0");
}

}  // namespace
}  // namespace farming_windows_test
