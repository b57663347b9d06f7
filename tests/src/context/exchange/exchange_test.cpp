/*
 * Checks which held items the exchange machine and the donation office offer, how a chosen count
 * is bounded and priced, and how an exchange response reaches the user. The helpers fill the
 * inventory first, the list builder turns it into candidate rows, and a row passed to SetItem or
 * SetDonateItem becomes the choice that counts, prices and requests work on. Tests reach the
 * machine and the office through their Get() calls, and both read the one user that SetUp logs in.
 * Expected values come from the table rows below, so changing a price, sort index or reward there
 * changes the assertions too.
 */
#include "context/exchange/cd_exchange_item.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/guild_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

// Stack items 1 (rewards, type 2: both windows), 2 (no rewards, type 1: donation only),
// 3 (rewards, type 0: machine only), 4 (hidden row), 5 (no exchange row); cloths 30 (rewards),
// 31 (no rewards); reward items 60, 61, 62 with sort indexes 3, 1, 2.
constexpr const char* kRows =
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (3, 3);"
    "INSERT INTO ItemData (ItemId, ItemType, IsUnique, MaxStack, UseSlot, SortIndex, SellPriceValue, Name_Jpn) VALUES"
    " (1, 0, 0, 99, 1, 4, 125, 'shell'), (2, 0, 0, 99, 1, 2, 9, 'pebble'), (3, 0, 0, 99, 1, 3, 0, 'cork'),"
    " (4, 0, 0, 99, 1, 1, 0, 'secret'), (5, 0, 0, 99, 1, 0, 0, 'plain'), (30, 3, 1, 1, 1, 5, 0, 'scarf'),"
    " (31, 3, 1, 1, 1, 6, 0, 'hat'), (60, 0, 0, 99, 1, 3, 0, 'a'), (61, 0, 0, 99, 1, 1, 0, 'b'),"
    " (62, 0, 0, 99, 1, 2, 0, 'c');"
    "INSERT INTO ExchangeItemData (ItemId, ExchangeType, ExchangePriceType, ExchangePriceValue, RewItemId, RewItemValue,"
    " RareItemCnt, RareItemId, RareItemValue, RareItemUIShow, IsShow) VALUES"
    " (1, 2, 0, 50, '60|61', '2|1', 3, '60|61|62', '1|1|1', '1|0|1', 1),"
    " (2, 1, 0, 20, NULL, NULL, 0, NULL, NULL, NULL, 1),"
    " (3, 0, 0, 10, '60', '1', 3, '60|61|62', '1|1|1', '1|1|1', 1),"
    " (4, 2, 0, 10, '60', '1', 0, NULL, NULL, NULL, 0),"
    " (30, 2, 0, 10, '61', '1', 0, NULL, NULL, NULL, 0),"
    " (31, 2, 0, 10, NULL, NULL, 0, NULL, NULL, NULL, 1);";

class ExchangeTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenAllTables(kRows);
    user_ = &NewLogin();
    // Covers the dearest choice priced below, 10 units at 50 = 500, so price is no obstacle until
    // a test lowers the gold.
    user_->Profile->SetGold(1000);
  }
  void TearDown() override {
    // The tables are reached through a global list and not owned by the fixture, so their rows are
    // emptied here, before the base teardown.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    PlayerTest::TearDown();
  }
  void Hold(int32_t itemId, int32_t count) { user_->Inventory->AddCDInventoryItem(itemId, count, eItemState_None); }
  // Adds one dressroom piece under its own key. A nonzero avatarId marks it as worn by a preset,
  // which keeps it out of the candidates.
  void Piece(int64_t key, int32_t itemId, int32_t avatarId = 0) {
    UserDressroomItem r;
    r.id = key;
    r.itemId = itemId;
    r.avatarId = avatarId;
    user_->Inventory->SetByModifiedInfo(&r);
  }
  static std::vector<int32_t> Ids(const std::vector<QmExchangeData>& rows) {
    std::vector<int32_t> ids;
    for (const auto& r : rows) ids.push_back(r.m_itemId);
    return ids;
  }
  // Looks the item up in the machine's own list, so the row is what a player could really pick
  // there. The result is empty for an item the machine doesn't offer, such as 2 with its
  // donation-only type. The row is copied out, so it outlives the list.
  std::optional<QmExchangeData> Candidate(int32_t itemId) {
    for (const auto& d : CDExchangeItem::Get()->CaculateInventoryExchangeItemList(Ref_ItemType::Max,
                                                                                   eQmExchangeWindow::ExchangeMachine))
      if (d.m_itemId == itemId) return d;
    return std::nullopt;
  }
  CDUser* user_ = nullptr;
};

TEST_F(ExchangeTest, CandidatesMergeStacksAndFollowEachWindowsRules) {
  Hold(1, 99);
  Hold(2, 1);
  Hold(3, 1);
  // With the 99 above this exceeds the MaxStack of 99, yet the item must still come out as one row
  // counting 99 + 12 = 111.
  Hold(1, 12);
  Hold(4, 1);
  Hold(5, 1);
  Piece(70, 30);
  Piece(71, 30, 3);  // worn by a preset
  Piece(72, 31);
  CDExchangeItem& machine = *CDExchangeItem::Get();
  const auto rows = machine.CaculateInventoryExchangeItemList(Ref_ItemType::Max, eQmExchangeWindow::ExchangeMachine);
  // By sort index: 3 (cork), 1 (shell), then the free cloth 30; 2 has no rewards, 4 is hidden.
  EXPECT_EQ(Ids(rows), (std::vector<int32_t>{3, 1, 30}));
  EXPECT_EQ(rows[1].m_count, 111);
  // Pieces 70 and 71 are the same item, but 71 is worn, so the single row carries key 70. Cloth 30
  // is listed although its IsShow is 0, the value that hides stack item 4.
  EXPECT_EQ(rows[2].m_UniqueKey, 70);
  const auto donation = CDDonationItem::Get()->CaculateInventoryExchangeItemList(
      Ref_ItemType::Max, eQmExchangeWindow::Guild_Donation_Office);
  // Item 2 comes in here without rewards and item 3 drops out by its type. Cloth 31, also without
  // rewards, stays out of both windows.
  EXPECT_EQ(Ids(donation), (std::vector<int32_t>{2, 1, 30}));
  const auto cloths = machine.CaculateInventoryExchangeItemList(Ref_ItemType::CLOTHITEM, eQmExchangeWindow::ExchangeMachine);
  EXPECT_EQ(Ids(cloths), (std::vector<int32_t>{30}));
}

TEST_F(ExchangeTest, TheRangeFollowsWhatIsHeldAndTheCountNeverLeavesIt) {
  Hold(1, 25);
  Hold(3, 3);
  Piece(70, 30);
  CDExchangeItem& machine = *CDExchangeItem::Get();
  struct Case {
    int32_t itemId;
    int32_t max;
  };
  // The upper bound is the amount held, capped at 10: 25 shells give 10, 3 corks give 3, and a
  // cloth piece is always a single unit.
  for (const Case& c : {Case{1, 10}, Case{3, 3}, Case{30, 1}}) {
    machine.SetItem(Candidate(c.itemId));
    EXPECT_EQ(machine.MinItemCount(), 1) << c.itemId;
    EXPECT_EQ(machine.MaxItemCount(), c.max) << c.itemId;
  }
  // The loop ended on cloth 30, so the choice is still that piece.
  EXPECT_TRUE(machine.IsMinCount());
  EXPECT_TRUE(machine.IsMaxCount());  // 1 of 1..1
  machine.SetItem(Candidate(1));
  machine.SetItemCount(4);
  EXPECT_EQ(machine.TotalPriceValue(), 200);
  EXPECT_TRUE(machine.IsEnoughPrice());
  ASSERT_EQ(machine.m_RewardList.size(), 2u);
  // Rewards scale with the count: '2|1' per unit becomes 8 and 4 for four units.
  EXPECT_EQ(machine.m_RewardList[0]->RewardValue(), 8);
  EXPECT_EQ(machine.m_RewardList[1]->RewardValue(), 4);
  machine.SetItemCount(40);  // past the range: held at its end
  EXPECT_EQ(machine.SelectedItemCount(), 10);
  EXPECT_EQ(machine.TotalPriceValue(), 500);
  machine.SetItemCount(-5);
  EXPECT_EQ(machine.SelectedItemCount(), 1);
  user_->Profile->SetGold(40);
  machine.SetItemCount(1);
  EXPECT_FALSE(machine.IsEnoughPrice());
  // The request carries the count within what is held now.
  machine.SetItemCount(10);
  // Stock drops after the count was chosen: 25 - 20 leaves 5, so the chosen 10 goes out as 5.
  // BuildRequest has to read the inventory anew, not the range computed by SetItem.
  user_->Inventory->RemoveStackItem(1, 20);
  auto req = machine.BuildRequest();
  // Gold is still 40 while five units cost 250, so a built request says nothing about the price;
  // that is answered by IsEnoughPrice.
  ASSERT_TRUE(req);
  EXPECT_EQ(req->itemId, 1);
  // A stack item is named by itemId alone, so the piece key stays 0.
  EXPECT_EQ(req->dressroomItemId, 0);
  EXPECT_EQ(req->count, 5);
  user_->Inventory->RemoveStackItem(1, 5);
  EXPECT_FALSE(machine.BuildRequest());
}

TEST_F(ExchangeTest, RareRewardsShowOnlyFlaggedOnesAfterALongerList) {
  Hold(1, 2);
  Hold(3, 2);
  CDExchangeItem& machine = *CDExchangeItem::Get();
  // Item 3 goes first because it shows three rare rewards; item 1 with flags '1|0|1' shows two, so
  // a leftover entry from the longer list would be noticed.
  machine.SetItem(Candidate(3));
  EXPECT_EQ(machine.m_RareRewardList.size(), 3u);
  machine.SetItem(Candidate(1));
  ASSERT_EQ(machine.m_RareRewardList.size(), 2u);
  EXPECT_EQ(machine.m_RareRewardList[0]->ItemId(), 60);
  EXPECT_EQ(machine.m_RareRewardList[1]->ItemId(), 62);
  EXPECT_TRUE(machine.HasRareReward());
  EXPECT_EQ(machine.SelectedItemName(), std::optional<std::string>("shell"));
  EXPECT_TRUE(machine.EnableExchangeButton());
  machine.SetIsExchangeLoading(true);
  // The button state is recomputed here, after the loading flag is set, so the refresh takes the
  // flag into account.
  machine.UpdateButtonEnable();
  EXPECT_FALSE(machine.EnableExchangeButton());
}

TEST_F(ExchangeTest, AResultReachesTheInventoryEvenWhenTheMachineIsEmptiedFirst) {
  Hold(1, 1);
  CDExchangeItem& machine = *CDExchangeItem::Get();
  machine.SetItem(Candidate(1));
  auto res = std::make_shared<ExchangeItemRes>();
  res->rewardItems = std::make_shared<ItemEntry>();
  res->rewardItems->itemEntryMap.emplace();
  (*res->rewardItems->itemEntryMap)[60] = 2;
  (*res->rewardItems->itemEntryMap)[61] = 1;
  res->rareRewardItems = std::make_shared<ItemEntry>();
  res->rareRewardItems->itemEntryMap.emplace();
  (*res->rareRewardItems->itemEntryMap)[61] = 1;
  (*res->rareRewardItems->itemEntryMap)[62] = 1;
  // The reward maps above feed the result list, while this change set carries what happens to the
  // stacks, including the removal of the spent shell.
  res->stackItemInfo = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
  res->stackItemInfo->added.emplace();
  auto gained = std::make_shared<UserStackItem>();
  gained->itemId = 60;
  gained->count = 2;
  (*res->stackItemInfo->added)[60] = gained;
  res->stackItemInfo->removed.emplace().push_back(1);
  res->resultMoney = std::make_shared<UserMoney>();
  // This is the new balance, not a difference: 1000 less the price of 50.
  res->resultMoney->gold = 950;
  machine.SetResult(res);
  // Rare lines first by sort index (b before c), then a.
  ASSERT_EQ(machine.m_ResultList.size(), 3u);
  EXPECT_EQ(machine.m_ResultList[0].m_itemId, 61);
  // Item 61 is in both maps, so its amounts merge into one line, 1 + 1 = 2, and the line counts as
  // rare.
  EXPECT_EQ(machine.m_ResultList[0].m_count, 2);
  EXPECT_TRUE(machine.m_ResultList[0].m_isRare);
  EXPECT_EQ(machine.m_ResultList[1].m_itemId, 62);
  EXPECT_EQ(machine.m_ResultList[2].m_itemId, 60);
  EXPECT_FALSE(machine.m_ResultList[2].m_isRare);
  EXPECT_TRUE(machine.m_hasRareResult);
  EXPECT_FALSE(machine.IsFinishResultDisplay);
  // The machine is opened again before the result was collected: nothing is lost.
  machine.SetEmpty();
  // SetEmpty has to apply the pending response before dropping it, or the stacks and gold would
  // stay as they were.
  EXPECT_EQ(user_->Inventory->GetItemCount(60), 2);
  EXPECT_EQ(user_->Inventory->GetItemCount(1), 0);
  EXPECT_EQ(user_->Profile->Gold(), 950);
  EXPECT_TRUE(machine.IsFinishResultDisplay);
  // Applied once only.
  machine.SetForceUpdateResult();
  machine.CollectResult();
  EXPECT_EQ(user_->Inventory->GetItemCount(60), 2);
  // The last unit went in: choosing the same item again empties the choice.
  machine.SetSameItem();
  EXPECT_FALSE(machine.IsSelectedItem());
  EXPECT_FALSE(machine.BuildRequest());
}

TEST_F(ExchangeTest, DonationEarnsATenthOfTheSalePriceAndAnEmptyChoiceDisablesTheButton) {
  Hold(1, 4);
  Hold(2, 2);
  CDDonationItem& office = *CDDonationItem::Get();
  auto rows = office.CaculateInventoryExchangeItemList(Ref_ItemType::Max, eQmExchangeWindow::Guild_Donation_Office);
  ASSERT_EQ(Ids(rows), (std::vector<int32_t>{2, 1}));
  // Rows are ordered by sort index, pebble (2) before shell (4), so rows[1] is the shell.
  office.SetDonateItem(rows[1]);
  office.SetBadgeReward(rows[1]);
  // A tenth of the sale price in whole numbers: 125 / 10 gives 12, the remainder dropped.
  EXPECT_EQ(office.BadgeReward(), 12);
  EXPECT_EQ(office.MaxItemCount(), 4);
  office.SetItemCount(3);
  EXPECT_EQ(office.TotalPriceValue(), 150);
  EXPECT_TRUE(office.EnableExchangeButton());
  auto req = office.BuildRequest();
  ASSERT_TRUE(req);
  EXPECT_EQ(req->count, 3);
  office.SetBadgeReward(rows[0]);
  EXPECT_EQ(office.BadgeReward(), 0);  // 9 / 10
  office.SetDonateEmpty();
  // Emptying must clear both the donation choice and the general one, since the button and the
  // request depend on there being a choice.
  EXPECT_FALSE(office.IsSelectedDonateItem());
  EXPECT_FALSE(office.IsSelectedItem());
  EXPECT_FALSE(office.EnableExchangeButton());
  EXPECT_FALSE(office.BuildRequest());
  // Without a candidate the badge call re-chooses the current stack, here none.
  office.SetBadgeReward(std::nullopt);
  EXPECT_FALSE(office.IsSelectedDonateItem());
}

}  // namespace
}  // namespace player_test
