/*
 * Runs the shop's in-memory state against a few table rows, a clock set by hand and a request port
 * that records instead of sending. ShopTest covers the live mode: goods, sets and stored text go
 * in through the setters, the getters are checked, and outgoing writes show up in writes_ and
 * replaced_. ShopLocalTest derives from it, switches the network kind to Client and puts a map of
 * file texts behind the local stores. The order of calls matters in both: tables before the login,
 * the player's level before the tabs are built, and a file's text before the first Local() call
 * that reads it.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_lucky_box.h"
#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_npc.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "network/messages/shop_messages.h"
#include "offline/qm_db_trade.h"
#include "../trade_world_fake.h"
#include "../../player_fixture.h"
#include "context/commerce/qm_trade_local_files.h"
#include "context/commerce/qm_trade_ports.h"
#include "foundation/debug/qm_debug.h"
#include "runtime/base/clock.h"

namespace player_test {
namespace {

// Tab 101 sells goods opening at levels 0, 3, 5, 7, 9 and 12 (items 10-15), the grouped items
// 40 (grade 1) and 41 (grade 2), and the crop 60 whose farm yields 61. The NPC shop (tab 160)
// sells 1-3 with a wait of an hour and a restock price of 10; goods 2 is featured on Fridays.
constexpr const char* kRows =
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (2, 2);"
    "INSERT INTO ItemData (ItemId, IsShow, OpenDataId, OpenValue, SortIndex, ItemGroupId, Grade, ItemType,"
    " PlaceType, FarmId, UseSlot, MaxStack, Name_Jpn) VALUES"
    " (10, 1, '1', '0', 1, 0, 0, 0, 0, 0, 1, 99, ''), (11, 1, '1', '3', 1, 0, 0, 0, 0, 0, 1, 99, ''),"
    " (12, 1, '1', '5', 1, 0, 0, 0, 0, 0, 1, 99, ''), (13, 1, '1', '7', 1, 0, 0, 0, 0, 0, 1, 99, ''),"
    " (14, 1, '1', '9', 1, 0, 0, 0, 0, 0, 1, 99, ''), (15, 1, '1', '12', 1, 0, 0, 0, 0, 0, 1, 99, ''),"
    " (40, 1, '1', '0', 2, 50, 1, 0, 0, 0, 1, 99, ''), (41, 1, '1', '0', 3, 50, 2, 0, 0, 0, 1, 99, ''),"
    " (60, 1, '1', '0', 4, 0, 0, 2, 2, 600, 1, 99, ''), (61, 1, NULL, NULL, 0, 0, 0, 0, 0, 0, 1, 99, ''),"
    " (80, 1, NULL, NULL, 0, 0, 0, 0, 0, 0, 1, 99, 'Star ticket'), (16, 1, '1', '0', 1, 0, 0, 0, 0, 0, 1, 99, ''),"
    " (1, 1, NULL, NULL, 5, 0, 0, 0, 0, 0, 1, 99, ''), (2, 1, NULL, NULL, 9, 0, 0, 0, 0, 0, 1, 99, ''),"
    " (3, 1, NULL, NULL, 1, 0, 0, 0, 0, 0, 1, 99, '');"
    "UPDATE ItemData SET IsLimit = 1, LimitCntLevel = '1|6' WHERE ItemId = 16;"
    "INSERT INTO FarmData (FarmId, ItemId, GetItemId, IsShow) VALUES (600, 60, '61', 1);"
    "INSERT INTO ShopInfo (TabID, ShopType) VALUES (101, 1), (160, 3);"
    "INSERT INTO ShopGoods (ShopID, ShopType, TabID, ItemId, ShopSortIndex, StockTime, PassPriceValue, IsAppointed)"
    " VALUES (500, 1, 101, 10, 1, 0, 0, NULL), (501, 1, 101, 11, 1, 0, 0, NULL), (502, 1, 101, 12, 1, 0, 0, NULL),"
    " (503, 1, 101, 13, 1, 0, 0, NULL), (504, 1, 101, 14, 1, 0, 0, NULL), (505, 1, 101, 15, 1, 0, 0, NULL),"
    " (540, 1, 101, 40, 2, 0, 0, NULL), (541, 1, 101, 41, 2, 0, 0, NULL), (560, 1, 101, 60, 3, 0, 0, NULL),"
    " (506, 1, 101, 16, 4, 0, 0, NULL),"
    " (1, 3, 160, 1, 0, 3600, 10, NULL), (2, 3, 160, 2, 0, 3600, 10, '0|0|0|0|0|1|0'),"
    " (3, 3, 160, 3, 0, 3600, 10, NULL), (4, 3, 160, 1, 0, 0, 10, NULL);"
    "INSERT INTO GameString (String_ID, Name_Jpn) VALUES (1140, '{0} sure'), (1141, 'every {0} h'),"
    " (1195, '{0} / {1} points');"
    "INSERT INTO MessageBox (String_ID, Name_Jpn) VALUES (7207, 'use {0}');"
    "INSERT INTO SeasonShopSetInfo (SeasonSetId, SetItemType, Name_Jpn, SaleRate, IsTestData, IsShow, SortIndex)"
    " VALUES (70, 1, 'spring', 10, 0, 1, 3), (71, 2, 'garden', 20, 0, 1, 1), (72, 1, 'summer', 30, 0, 1, 2);";

// Flattens a tab's goods to their ids in list order, so the comparison also checks the sorting. A
// null list gives an empty vector, which makes a missing tab a failed expectation rather than a
// crash.
std::vector<int32_t> Ids(const CDShop::GoodsList* goods) {
  std::vector<int32_t> ids;
  if (goods)
    for (const auto* g : *goods) ids.push_back(g->ShopID());
  return ids;
}

// Holds a logged-in player over the rows of kRows, with time and outgoing requests under the
// test's control. Members are initialised in the order they are declared, and several depend on
// that.
class ShopTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The rows go in before the login, so anything the login or a later call looks up is already
    // there.
    OpenAllTables(kRows);
    user_ = &NewLogin();
    user_->Inventory->SetInventorySlotCount(10);
    // From here on, the etc-data writes caused by a test land in requests_, where writes_ and
    // replaced_ expose them.
    TradeRequestsSeam().Install(requests_);
  }
  // The tables are reached without any fixture object, so their rows would carry over into the
  // next test if they were not cleared here.
  void TearDown() override {
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    PlayerTest::TearDown();
  }
  // Builds one goods record as the server would send it, with the last purchase in Unix
  // milliseconds. A prevBuyTime of 0 lies in 1970, so a wait of an hour counted from it is long
  // over.
  std::shared_ptr<UserNpcShopItem> Goods(int32_t id, int64_t prevBuyTime) {
    auto g = std::make_shared<UserNpcShopItem>();
    g->shopId = id;
    g->prevBuyTime = prevBuyTime;
    return g;
  }
  // 03:00 UTC is noon in Korea, so both dates are Friday. That selects goods 2 as featured through
  // the sixth field of '0|0|0|0|0|1|0', counting from Sunday.
  std::shared_ptr<rt::ManualClock> clock_ =  // a Friday in Korea
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 3, 0, 0, rt::DateTimeKind::Utc));
  // Must stay below clock_, because it is built from it. It keeps the manual clock in force for
  // the fixture's lifetime, so the time differences in the tests come out exact.
  rt::ScopedClock scoped_{clock_};
  CDUser* user_ = nullptr;
  std::shared_ptr<trade_test::RecordingTradeRequests> requests_ = std::make_shared<trade_test::RecordingTradeRequests>();
  // An alias into requests_, which therefore has to be declared first. Clearing it between steps
  // isolates the writes of the next call. Entries read as a number, a colon, then key=value.
  std::vector<std::string>& writes_ = requests_->writes;
  std::vector<QmTradeEtcPairs>& replaced_ = requests_->replaced;
};

// The goods on a tab depend on the player's level: everything already open, plus the next two
// opening levels above it. At level 5 those are 7 and 9, so the goods opening at 12 stay out; at
// level 1 they are 3 and 5.
TEST_F(ShopTest, TabsTakeTheGroupsUpToTheLevelAndTwoAbove) {
  struct Case {
    int32_t level;
    std::vector<int32_t> goods;
  } cases[] = {
      {5, {500, 501, 502, 503, 504, 540, 541, 560, 506}},  // 0, 3, 5, 7 and 9; the own level is not above
      {1, {500, 501, 502, 540, 541, 560, 506}},            // 0, then 3 and 5 above
  };
  for (const Case& c : cases) {
    // The level has to be set before the rebuild, which picks the goods for the level it finds.
    // The expected lists follow ShopSortIndex, which is why 506 with index 4 comes after 560 with
    // index 3.
    user_->LevelInfo->SetUserLevel(c.level);
    CDShop& shop = *CDShop::Get();
    shop.SetShopItemInfo();
    EXPECT_EQ(Ids(shop.GetShopItemDictByTab(101)), c.goods) << c.level;
    EXPECT_EQ(shop.GetFirstTabID(), 101);
  }
  // The first recording marks the tab and lights the menu button.
  EXPECT_TRUE(CDShop::Get()->ShopTagCheck().IsNewTagByTab(101));
  EXPECT_TRUE(CDMainMenu::Get()->IsNewShopTab());

  // A level whose purchase limit of a goods changes marks its tab again; level 1 never does.
  CDShop& shop = *CDShop::Get();
  // Item 16 has LimitCntLevel '1|6', so both levels appear in its list, yet just level 6 marks the
  // tab. The mark and the menu light are put out first, since the first recording above left them
  // on.
  for (int32_t level : {1, 6}) {
    shop.ChangeShopNewTagTab(101, false);
    CDMainMenu::Get()->SetIsNewShopTab(false);
    user_->LevelInfo->SetUserLevel(level);
    shop.SetShopItemInfoByLevelUp();
    EXPECT_EQ(shop.ShopTagCheck().IsNewTagByTab(101), level == 6) << level;
    EXPECT_EQ(CDMainMenu::Get()->IsNewShopTab(), level == 6) << level;
  }
}

TEST_F(ShopTest, WhereToBuyAnswersFromShownTabsOnly) {
  user_->LevelInfo->SetUserLevel(5);
  CDShop& shop = *CDShop::Get();
  std::vector<int32_t> offered;
  // Captures offered by reference, so assigning a new tab list below changes the answer of this
  // same callback.
  auto onOffer = [&offered](int32_t tab) { return std::find(offered.begin(), offered.end(), tab) != offered.end(); };
  EXPECT_EQ(shop.IsContainItem(10, onOffer), nullptr);  // no tab on offer
  EXPECT_EQ(shop.IsContainItem(10, nullptr), nullptr);  // nobody to say which tabs are
  offered = {101};
  EXPECT_EQ(shop.IsContainItem(10, onOffer)->ShopID(), 500);
  // Items 40 and 41 share group 50 with grades 1 and 2. Asking for 40 therefore leads to goods
  // 541, which sells 41, and not to goods 540, which sells 40 itself.
  EXPECT_EQ(shop.IsContainItem(40, onOffer)->ShopID(), 541);  // the group's highest grade, though 40 is sold
  // No goods sells item 61 directly. Farm 600 links the crop 60 to its yield 61, so the answer is
  // goods 560, which sells the crop.
  EXPECT_EQ(shop.IsContainItem(61, onOffer)->ShopID(), 560);  // the tree tab's crop yields it
  EXPECT_EQ(shop.IsContainItem(999, onOffer), nullptr);
  shop.SetDisCountInfos({{10, 20}});
  EXPECT_EQ(shop.GetDisCountByItemId(10), 20);
  shop.SetDisCountInfos({{11, 5}});
  EXPECT_EQ(shop.GetDisCountByItemId(10), 0);  // a push replaces every rate
}

TEST_F(ShopTest, TagStoreReadsEveryWrittenTabAndWritesOnlyChanges) {
  ShopTagCheckEtcInfo store;
  // With no stored data at all, these tabs count as new, so a player without a record sees the
  // marks.
  store.SetNewTagInfosByEtcData(nullptr);
  for (int32_t tab : {101, 102, 103, 104, 105, 106, 107, 201, 202, 203, 501}) EXPECT_TRUE(store.IsNewTagByTab(tab)) << tab;
  ShopTagCheckEtcInfo::Entries marks;
  marks.try_emplace("101", "0");
  marks.try_emplace("102", "1");
  // Of the stored texts, "1" reads as marked; "0" and a word such as "yes" read as not marked.
  marks.try_emplace("103", "yes");
  marks.try_emplace("104", "0");
  store.SetNewTagInfosByEtcData(&marks);
  EXPECT_FALSE(store.IsNewTagByTab(101));
  EXPECT_TRUE(store.IsNewTagByTab(102));  // the livestock mark comes back after a login
  EXPECT_FALSE(store.IsNewTagByTab(103));
  EXPECT_TRUE(store.IsNewTagByShopTab());  // only 102 is marked among the menu's tabs

  writes_.clear();
  ShopTagCheckEtcInfo::Entries items;
  // The ids are joined by '|'. The piece that is no number is dropped and its neighbours stay,
  // while an entry whose key is no number is dropped whole, leaving one tab in the store.
  items.try_emplace("101", "500|x|501");
  items.try_emplace("tab", "7");
  store.SetShopItemsByEtcData(&items);
  EXPECT_EQ(store.ShopItemByTabInfos.at(101), (std::set<int32_t>{500, 501}));
  EXPECT_EQ(store.ShopItemByTabInfos.size(), 1u);
  store.SetItemIdsByTab(101, {500, 501});
  EXPECT_TRUE(writes_.empty());  // nothing new: nothing written, the mark unchanged
  // Compared with the recorded {500, 501}, 502 is new, so the tab is marked. The new list replaces
  // the old one instead of being merged, so 500 is gone from the written text. The list is written
  // before the mark.
  store.SetItemIdsByTab(101, {501, 502});
  EXPECT_EQ(writes_, (std::vector<std::string>{"7:101=501|502", "6:101=1"}));
  store.SetItemIdsByTab(104, {});
  EXPECT_EQ(writes_.back(), "6:104=1");  // first recorded with an empty list: marked
  EXPECT_EQ(writes_[writes_.size() - 2], "9:104=");
  writes_.clear();
  // Tab 101 is already marked since 502 arrived, so setting the same value again causes no write.
  store.SetTagValue(101, true);
  EXPECT_TRUE(writes_.empty());
  // This goes through the shop's own tag store and not the local variable above, but its write
  // reaches the same recorder.
  CDShop::Get()->ChangeShopNewTagTab(501, false);
  EXPECT_EQ(writes_, std::vector<std::string>{"6:501=0"});
}

// Set goods and season-off sets arrive in server answers and replace what was held. The end of the
// test follows the running totals of the season-off purchase popup.
TEST_F(ShopTest, SetGoodsAndSeasonOffSets) {
  CDShop& shop = *CDShop::Get();
  // Before any answer has been taken in, a set is looked up as null and not as an empty entry.
  EXPECT_EQ(shop.GetSetInfoByShopSetId(1), nullptr);
  GetSetGoodsRes sets;
  auto set = std::make_shared<UserShopSetInfo>();
  set->shopSetId = 9;
  set->name_Jpn = "Spring";
  auto item = std::make_shared<UserShopSetItem>();
  item->shopSetId = 9;
  sets.shopSetInfos.emplace() = {set};
  // The same item is listed twice on purpose: both places count, so the set holds two items and
  // nothing is merged.
  sets.shopSetItems.emplace() = {item, item};
  shop.SettingSetGoods(&sets);
  EXPECT_EQ(shop.GetSetGoodsByShopSetId(9)->size(), 2u);
  EXPECT_TRUE(shop.ShopTagCheck().IsNewTagByTab(104));
  CDShopSetBuy::Get()->SetBuyInfo(*set);
  EXPECT_EQ(CDShopSetBuy::Get()->ShopSetName(), "Spring");

  GetSeasonShopSetRes season;
  auto one = [](int32_t id, int32_t kind, int32_t sort) {
    auto s = std::make_shared<SeasonShopSet>();
    s->seasonSetId = id;
    s->setItemType = kind;
    s->sortIndex = sort;
    return s;
  };
  // Both sets are of kind 1, and with a single kind there is nothing to toggle between. Adding set
  // 3 of kind 2 below makes the toggle appear.
  season.seasonShopSetList.emplace() = {one(1, 1, 5), one(2, 1, 2)};
  shop.SettingSeasonOffInfos(&season);
  EXPECT_FALSE(shop.IsShowSeasonOffToggleTab());
  auto all = shop.GetSeasonShopSetInfoData(Type_SetItemType::NONE);
  ASSERT_TRUE(all);
  // Sets are ordered by sortIndex and not by arrival: set 2 with index 2 comes before set 1 with
  // index 5. With set 3 at index 3 the later order becomes 2, 3, 1.
  EXPECT_EQ((*all)[0]->SeasonSetId(), 2);
  EXPECT_EQ((*all)[0]->Name(), "");  // no table row
  season.seasonShopSetList.emplace() = {one(1, 1, 5), one(2, 1, 2), one(3, 2, 3)};
  shop.SettingSeasonOffInfos(&season);
  EXPECT_TRUE(shop.IsShowSeasonOffToggleTab());
  all = shop.GetSeasonShopSetInfoData(Type_SetItemType::NONE);
  std::vector<int32_t> order;
  for (const auto& info : *all) order.push_back(info->SeasonSetId());
  EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 1}));

  CDShopSeasonOffInfo& popup = *CDShopSeasonOffInfo::Get();
  popup.SetSeasonOffInfo("set", "desc", 10);
  popup.InitSeasonOffBuyInfo(0, 0, 0);
  // The flag adds when true and subtracts when false. From zero the full and sale totals go to 100
  // and 90, then 0 and 0, then -100 and -90. The price is not held at zero, and the sale line
  // disappears once the full total no longer exceeds the sale total.
  popup.UpdateSeasonOffBuyInfo(true, 100, 90);
  EXPECT_TRUE(popup.IsShowSaleLine());
  popup.UpdateSeasonOffBuyInfo(false, 100, 90);
  popup.UpdateSeasonOffBuyInfo(false, 100, 90);
  EXPECT_EQ(popup.CurrentPrice(), -90);
  EXPECT_FALSE(popup.IsShowSaleLine());
}

// Follows the NPC shop's list through stocking, paying to skip a wait, and a purchase, then checks
// the restock price on separate items.
TEST_F(ShopTest, NpcGoodsStockFeaturedFirstAndTheRestockPriceCeiling) {
  const rt::DateTime server = clock_->UtcNow();
  // Exactly one StockTime of 3600 seconds ago, so the wait of goods 1 ends at this very moment and
  // it must already count as available.
  const int64_t hourAgo = server.AddHours(-1).ToUnixTimeMilliseconds();
  const int64_t halfHourAgo = server.AddMinutes(-30).ToUnixTimeMilliseconds();
  CDShopNpc& shop = *CDShopNpc::Get();
  shop.SetShopNpcGoods(std::vector<std::shared_ptr<UserNpcShopItem>>{Goods(1, hourAgo), Goods(3, halfHourAgo),
                                                                     Goods(2, 0), Goods(77, 0)},
                       server);
  std::vector<int32_t> order;
  for (const auto& [id, entry] : *shop.ShopNpcGoods) order.push_back(id);
  // Goods 2 leads as Friday's featured goods although its item has the highest sort index, 9. Item
  // 3 has index 1 and item 1 has index 5, so goods 3 precedes goods 1. The unknown 77 appears as a
  // blank entry under key 0.
  EXPECT_EQ(order, (std::vector<int32_t>{2, 0, 3, 1}));  // featured, then by item sort; 77 has no row
  EXPECT_EQ((*shop.ShopNpcGoods->Find(1))->ShopNpcItemState, eShopNpcItemState::AvailablePurchase);
  // A reference to the live entry, so later calls on the shop show through it. It is not read
  // after goods 3 gives up its place below, since the entry may go with it.
  CDShopNpcItem& waiting = **shop.ShopNpcGoods->Find(3);
  EXPECT_EQ(waiting.ShopNpcItemState, eShopNpcItemState::WaitStock);
  // Half of the hour is left, so the price is half of the full 10.
  EXPECT_EQ(waiting.CurrentPassPrice(), 5);
  // Called for its effect on the list, not for its result: it removes the blank entry, which the
  // order checked further down relies on.
  shop.GetShopNpcGoods();
  EXPECT_EQ(shop.ShopNpcGoods->Count(), 3);  // the blank entry is dropped
  EXPECT_FALSE(shop.SetGoodsPassStockTime(1, server));  // already in stock
  // Ends the wait at once for goods 3, the one still waiting. The call before it returns false
  // because goods 1 has no wait to end.
  EXPECT_TRUE(shop.SetGoodsPassStockTime(3, server));
  EXPECT_EQ(waiting.ShopNpcItemState, eShopNpcItemState::AvailablePurchase);

  // The bought goods' place takes the new goods.
  EXPECT_TRUE(shop.ChangeShopGoodsbyBuying(3, Goods(4, 0).get(), server));
  order.clear();
  for (const auto& [id, entry] : *shop.ShopNpcGoods) order.push_back(id);
  // Goods 4 stands where goods 3 stood instead of being sorted in again, so the other rows keep
  // their places for the player.
  EXPECT_EQ(order, (std::vector<int32_t>{2, 4, 1}));
  // Goods 3 has left the list, so there is no place to fill and the call reports failure.
  EXPECT_FALSE(shop.ChangeShopGoodsbyBuying(3, Goods(5, 0).get(), server));

  // The price follows the share of the wait that is left and stays between 1 and the full price.
  // With 3600 seconds and a price of 10, 1800 gives 5, 0.5 or 0 still costs 1, and 7200 is held at
  // 10. Goods 4 has a StockTime of 0, so no share can be formed and the full 10 applies; goods 99
  // has no row and costs 1.
  struct Case {
    int32_t goods;
    double remain;
    int32_t price;
  } cases[] = {{1, 1800, 5}, {1, 1799.5, 5}, {1, 3600, 10}, {1, 0.5, 1}, {1, 0, 1}, {1, 7200, 10}, {4, 30, 10}, {99, 30, 1}};
  for (const Case& c : cases) {
    CDShopNpcItem item;
    item.SetShopGoodsID(c.goods);
    item.SetRealRemainTime(c.remain);
    EXPECT_EQ(item.CurrentPassPrice(), c.price) << c.goods << " " << c.remain;
  }
}

// The offline mode fills the NPC shop from a stored record, where a wait is kept as its end time
// and not as the last purchase.
TEST_F(ShopTest, OfflineNpcShopTakesItsStoredGoodsAndWaits) {
  QmDBShopNpc record;
  record.UpdateTime = rt::DateTime(2026, 5, 2, 5, 0, 0);
  CDShopNpc& shop = *CDShopNpc::Get();
  shop.SetByDB(&record);
  EXPECT_EQ(shop.UpdateTime(), record.UpdateTime);
  EXPECT_FALSE(shop.ShopNpcGoods);  // no goods list: only the update time
  record.ShopNpcGoodsList = std::make_shared<std::map<int32_t, std::shared_ptr<QmDBShopNpcItem>>>();
  auto waiting = std::make_shared<QmDBShopNpcItem>();
  waiting->ShopGoodsID = 3;
  waiting->ShopNpcItemState = 2;
  // A half second is included to show the rounding: 1799.5 seconds become 1800, and 10 * 1800 /
  // 3600 gives the price of 5 checked below.
  waiting->StockEndTime = clock_->UtcNow().AddSeconds(1799.5);
  auto ready = std::make_shared<QmDBShopNpcItem>();
  ready->ShopGoodsID = 1;
  ready->ShopNpcItemState = 1;
  (*record.ShopNpcGoodsList)[3] = waiting;
  (*record.ShopNpcGoodsList)[1] = ready;
  shop.SetByDB(&record);
  ASSERT_EQ(shop.ShopNpcGoods->Count(), 2);
  CDShopNpcItem& stock = **shop.ShopNpcGoods->Find(3);
  EXPECT_EQ(stock.RemainSeconds(), 1800.0f);  // rounded up to whole seconds
  // The full length of the wait comes from the goods row, since the record holds nothing but its
  // end.
  EXPECT_EQ(stock.StockGapValue, 3600.0f);
  EXPECT_EQ(stock.CurrentPassPrice(), 5);
  EXPECT_EQ((*shop.ShopNpcGoods->Find(1))->ShopNpcItemState, eShopNpcItemState::AvailablePurchase);
}

// The stored state exists in two forms: one entry for each goods id, or two '|' lists under
// "ShopId" and "PrevTime" matched by position. Both end up in the same map.
TEST_F(ShopTest, NpcEtcStateReadsBothFormsAndWritesOnlyChangedLists) {
  ShopNpcEtcInfo store;
  ShopNpcEtcInfo::Entries entries;
  entries.try_emplace("IsRefreshInfo", "1");
  entries.try_emplace("5", "123");
  // A time that is no number drops its goods; goods 5 beside it is still read.
  entries.try_emplace("6", "later");
  store.SetShopNpcByEtcData(&entries);
  EXPECT_TRUE(store.IsRefreshInfo);
  EXPECT_EQ(store.PrevShopNpcGoods, (std::map<int32_t, int64_t>{{5, 123}}));
  ShopNpcEtcInfo::Entries old;
  // Pairing is by position, so the unreadable third id takes its time 30 with it and leaves 1 with
  // 10 and 2 with 20.
  old.try_emplace("ShopId", "1|2|x");
  old.try_emplace("PrevTime", "10|20|30");
  store.SetShopNpcByEtcData(&old);
  // The second form carries no refresh entry, and reading it puts the flag back to false instead
  // of keeping the earlier one.
  EXPECT_FALSE(store.IsRefreshInfo);
  EXPECT_EQ(store.PrevShopNpcGoods, (std::map<int32_t, int64_t>{{1, 10}, {2, 20}}));
  old.find("PrevTime")->second = "10";
  store.SetShopNpcByEtcData(&old);  // lists of unequal length change nothing
  EXPECT_EQ(store.PrevShopNpcGoods.size(), 2u);

  // Matches the stored ids and times exactly, so there is no write and no new-goods mark.
  store.SetShopNpc(std::vector<std::shared_ptr<UserNpcShopItem>>{Goods(1, 10), Goods(2, 20)});
  EXPECT_TRUE(replaced_.empty());
  EXPECT_TRUE(writes_.empty());
  EXPECT_FALSE(CDShopNpc::Get()->IsNewGoodsStocked);
  // Goods 3 has taken the place of goods 2, so the list differs: the entries are replaced in one
  // batch, the refresh flag is written separately, and the shop and the menu are marked.
  store.SetShopNpc(std::vector<std::shared_ptr<UserNpcShopItem>>{Goods(1, 10), Goods(3, 0)});
  ASSERT_EQ(replaced_.size(), 1u);
  EXPECT_EQ(replaced_[0].size(), 3u);
  EXPECT_EQ(writes_, std::vector<std::string>{"10:IsRefreshInfo=1"});
  EXPECT_TRUE(CDShopNpc::Get()->IsNewGoodsStocked);
  EXPECT_TRUE(CDMainMenu::Get()->IsNewShopNpc());
}

// One info object is refilled with gold, free and material boxes in turn, so values left over from
// the previous box would show up as failures.
TEST_F(ShopTest, LuckyBoxDetailAffordabilityTicketsAndFreeDraws) {
  user_->Profile->SetGold(1000);
  CDLuckyBoxInfo& info = *CDLuckyBoxInfo::Get();
  QmLuckyBoxView gold;
  gold.priceType = Type_LBBuyPriceType::GOLD;
  gold.priceValue_1 = 1200;
  // Affordability looks at the discounted price: the player's 1000 gold covers 1000 but not the
  // undiscounted 1200. An equal amount is enough, while the ten draws at 9000 are out of reach.
  gold.discountValue_1 = 1000;
  gold.discountValue_10 = 9000;
  gold.hasDiscount = true;
  gold.ticketId = 80;
  gold.ticketAmount = 3;
  gold.freeCoolTime = 5400;
  gold.mustItemCnt = 2;
  info.UpdateLuckyBoxInfo(&gold);
  EXPECT_TRUE(info.EnoughPrice_1());
  EXPECT_FALSE(info.EnoughPrice_10());
  EXPECT_TRUE(info.HasGoodsDiscount_1());
  EXPECT_FALSE(info.HasTicket());
  EXPECT_TRUE(info.Goods_1Time());
  // The cool time of 5400 seconds is an hour and a half, and the tip shows whole hours rounded
  // down.
  EXPECT_EQ(info.FreeLBTipString(), "every 1 h");
  EXPECT_EQ(info.BaseTipString(), "2 sure");
  // Each draw takes 3 tickets. With 25 held, 8 draws use 24 and one ticket is left over; 40 would
  // pay for 13 draws, but the count stops at 10, which uses 30.
  struct Case {
    int held, max, total;
  } cases[] = {{25, 8, 24}, {40, 10, 30}};
  int owned = 0;
  for (const Case& c : cases) {
    // Adds the difference, because tickets from the previous case are still in the inventory:
    // first 25, then 15 more to reach 40.
    user_->Inventory->AddStackItem(80, c.held - owned);
    owned = c.held;
    // The view has not changed, but it is passed in again so that the ticket values are worked out
    // for the new number held.
    info.UpdateLuckyBoxInfo(&gold);
    EXPECT_TRUE(info.HasTicket());
    EXPECT_FALSE(info.Goods_1Time());
    EXPECT_TRUE(info.Goods_10Time());
    EXPECT_EQ(info.TicketLBMaxCount(), c.max);
    EXPECT_EQ(info.TicketNum_10(), c.total);
    EXPECT_EQ(info.TicketLBBuyDesc(), "use Star ticket");
  }
  QmLuckyBoxView free;
  free.priceType = Type_LBBuyPriceType::FREE;
  free.freeMaxCount = 3;
  free.hasDiscount = true;
  info.UpdateLuckyBoxInfo(&free);
  EXPECT_TRUE(info.UseFreeLBDisableTip());
  EXPECT_FALSE(info.UseFreeLBTip());
  // No free draw is left out of 3, so the disabled tip is shown. The discount flag set on the view
  // has no effect for a free box.
  EXPECT_EQ(info.FreeLBRemainString(), "0/3");
  EXPECT_FALSE(info.HasDiscount());
  QmLuckyBoxView material;
  material.priceType = Type_LBBuyPriceType::MATERIAL;
  info.UpdateLuckyBoxInfo(&material);
  EXPECT_TRUE(info.Material_1Time() && info.Material_10Time());
  // The player still holds 40 tickets, but this view names no ticket and is not priced in gold, so
  // none of the gold and ticket choices may remain from the earlier views.
  EXPECT_FALSE(info.Goods_1Time() || info.Goods_10Time() || info.HasTicket() || info.EnoughPrice_1() ||
               info.EnoughPrice_10());

  CDLuckyBoxResult& result = *CDLuckyBoxResult::Get();
  // The same gold view is drawn twice; the third argument alone differs and decides whether the
  // points are granted.
  gold.MPointValue_10 = 12000;
  result.UpdateLuckyBoxResult(&gold, true, false);
  EXPECT_TRUE(result.IsGetMPoint());
  EXPECT_EQ(result.OpenItemCount(), 10);
  result.UpdateLuckyBoxResult(&gold, true, true);
  EXPECT_FALSE(result.IsGetMPoint());  // a ticket-paid draw never grants M-points
}

}  // namespace

// The local mode's tag store: the file's record keyed by player id, marks kept without any
// etc-data write, tabs 101-104 lighting the menu's button.
// The local file store as a map of file texts, recording what was read and the debug lines.
struct MapTradeFiles : QmNoTradeLocalFiles {
  std::map<std::string, std::string> files;
  std::vector<std::string> loads;
  std::vector<std::string> debugLines;
  // Gives nullopt for a name that was never stored, which keeps a missing file apart from one with
  // empty text. The name is recorded before the lookup, so failed reads are counted too.
  std::optional<std::string> Load(const std::string& name) override {
    loads.push_back(name);
    auto found = files.find(name);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  // Replaces the whole text under the name and reports success, so a test can read back exactly
  // what was saved.
  bool Save(const std::string& name, const std::string& json) override {
    files[name] = json;
    return true;
  }
  void WriteDebugLog(const std::string& line) override { debugLines.push_back(line); }
};

// Repeats the shop setup with the network kind set to Client, where marks, rates and waits are
// kept in local records. writes_ staying empty then shows that nothing went out as etc-data.
class ShopLocalTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    QmNetwork::Kind = eQmNetworkKind::Client;
    // Put in place before a test touches a local record, since the first use of a record loads it
    // through this port.
    TradeLocalFilesSeam().Install(store_);
  }
  // The local pieces are undone before the base teardown, so that neither this test's file store
  // nor its debug mask reaches the next test.
  void TearDown() override {
    TradeLocalFilesSeam().Reset();
    QmTradeLocalFiles::Reset();
    QmDebug::Reset();
    ShopTest::TearDown();
  }
  std::shared_ptr<MapTradeFiles> store_ = std::make_shared<MapTradeFiles>();
  std::map<std::string, std::string>& files_ = store_->files;
  std::vector<std::string>& loads_ = store_->loads;
};

TEST_F(ShopLocalTest, MarksKeyedByPlayerWithoutEtcWrites) {
  // Another player's marks in the file: this player (no id yet) has no tag map.
  files_[QmTradeLocalFiles::FILE_SHOPTAGCHECKINFO] =
      R"({"NewTagInfos":{"P1":{"101":true,"x":true}},"ShopItemByTabInfos":{"P1":{"101":{"500":500}}},)"
      R"("PrevDisCountInfos":{"P1":{"10":20}}})";
  // The first call loads and parses the file, so its text had to be stored beforehand. The
  // reference is kept, and later changes made through the shop show in it.
  ShopTagCheckInfo& store = ShopTagCheckInfo::Local();
  EXPECT_EQ(loads_, std::vector<std::string>{"LocalShopTagCheckInfo.json"});
  EXPECT_TRUE(store.NewTagInfos.at("P1").at(101));
  EXPECT_EQ(store.NewTagInfos.at("P1").size(), 1u);  // the key that is no number is skipped
  EXPECT_EQ(store.ShopItemByTabInfos.at("P1").at(101), std::set<int32_t>{500});
  EXPECT_EQ(store.PrevDisCountInfos.at("P1").at(10), 20);
  // The player has no id yet, so lookups use the empty key. The file holds marks for P1 alone, and
  // those must not count for this player.
  EXPECT_FALSE(store.IsNewTagByTab(101));
  EXPECT_FALSE(store.IsNewTagByShopTab());

  user_->LevelInfo->SetUserLevel(5);
  CDShop& shop = *CDShop::Get();
  shop.SetShopItemInfo();
  EXPECT_TRUE(store.IsNewTagByTab(101));
  EXPECT_TRUE(CDMainMenu::Get()->IsNewShopTab());
  EXPECT_TRUE(writes_.empty());
  EXPECT_FALSE(shop.ShopTagCheck().IsNewTagByTab(101));  // the live store is not touched

  shop.ChangeShopNewTagTab(101, false);
  EXPECT_FALSE(shop.IsNewTreeTab());
  shop.SetShopItemInfo();  // the same goods again: no new ids, no mark
  EXPECT_FALSE(store.IsNewTagByTab(101));
  // Tabs 101 to 104 count for the menu button here. Tab 105, marked below, keeps its own mark but
  // does not light it.
  store.SetTagValue(102, true);  // livestock lights the button in the local mode
  EXPECT_TRUE(store.IsNewTagByShopTab());
  store.SetTagValue(102, false);
  store.SetTagValue(105, true);
  EXPECT_FALSE(store.IsNewTagByShopTab());
  EXPECT_TRUE(writes_.empty());
  EXPECT_TRUE(store.NewTagInfos.at("P1").at(101));  // the other player's marks stay
  EXPECT_EQ(files_.size(), 1u);                     // nothing written back
}

TEST_F(ShopLocalTest, MissingOrUnreadableFilesGiveEmptyRecords) {
  // Covers no text, text that is not JSON, JSON of the wrong outer type, and an object whose
  // fields have the wrong types. All of them must give empty records without failing.
  for (const char* text : {"", "not json", "[1,2]", R"({"NewTagInfos":7,"ShopItemByTabInfos":{"":3}})"}) {
    ShopTagCheckInfo record = ShopTagCheckInfo::FromJson(text);
    EXPECT_TRUE(record.NewTagInfos.empty()) << text;
    EXPECT_TRUE(record.ShopItemByTabInfos.empty()) << text;
    KeywordLocalInfo keywords = KeywordLocalInfo::FromJson(text);
    // The list has to exist even when nothing could be read: AddKeyword refuses a record whose
    // list is null, so the player could otherwise never store a keyword.
    ASSERT_TRUE(keywords.CurrentKeywordList) << text;
    EXPECT_TRUE(keywords.CurrentKeywordList->empty()) << text;
  }
  EXPECT_TRUE(ShopTagCheckInfo::Local().NewTagInfos.empty());  // no file
  EXPECT_TRUE(KeywordLocalInfo::Market().CurrentKeywordList->empty());
  TradeLocalFilesSeam().Reset();  // no store installed
  // Drops the records held in memory, so the next call has to load again, this time with no file
  // store behind it.
  KeywordLocalInfo::ResetLocal();
  EXPECT_TRUE(KeywordLocalInfo::Request().CurrentKeywordList->empty());
}

// The cases build on one another, as every push is compared with the rates kept from the one
// before. Reordering them changes the expected marks.
TEST_F(ShopLocalTest, ANewOrChangedDiscountMarksTheTabsSellingTheItem) {
  user_->LevelInfo->SetUserLevel(5);
  CDShop& shop = *CDShop::Get();
  shop.SetShopItemInfo();  // tab 101 records goods 500-504, 540, 541, 560, 506
  struct Case {
    std::map<int32_t, int32_t> rates;
    bool marked;
  } cases[] = {
      {{{10, 20}}, true},             // a new rate of an item sold on the tab
      {{{10, 20}}, false},            // the same rates again
      {{{10, 20}, {99, 5}}, false},   // a new rate of an item no tab sells
      {{{10, 30}, {99, 5}}, true},    // a changed rate
      {{{99, 5}}, false},             // a rate that went marks nothing
      {{{12, 10}, {99, 5}}, true},
  };
  ShopTagCheckInfo& store = ShopTagCheckInfo::Local();
  for (const Case& c : cases) {
    // Put out before each push, so a mark seen afterwards comes from that push.
    shop.ChangeShopNewTagTab(101, false);
    shop.SetDisCountInfos(c.rates);
    EXPECT_EQ(store.IsNewTagByTab(101), c.marked) << c.rates.size() << " " << c.rates.begin()->second;
    // The whole set of rates is remembered even when nothing was marked. That is what makes item
    // 99 an already known rate in the cases after it appears.
    EXPECT_EQ(store.PrevDisCountInfos.at(""), c.rates);
  }
  EXPECT_TRUE(writes_.empty());

  QmNetwork::Kind = eQmNetworkKind::None;  // the live mode keeps no rates
  shop.ChangeShopNewTagTab(101, false);
  shop.SetDisCountInfos({{10, 50}});
  // The push of 50 for item 10 leaves the remembered rates as the last case left them, so they can
  // still be compared when the local mode is used again.
  EXPECT_EQ(store.PrevDisCountInfos.at(""), (std::map<int32_t, int32_t>{{12, 10}, {99, 5}}));
}

TEST_F(ShopLocalTest, KeywordsNewestFirstCappedAtSixAndARepeatMovedToTheFront) {
  KeywordLocalInfo record;
  // Seven words go in and six are kept: the newest stands first, and "a", the oldest, falls off
  // the end.
  for (const char* word : {"a", "b", "c", "d", "e", "f", "g"}) EXPECT_TRUE(record.AddKeyword(word));
  EXPECT_EQ(*record.CurrentKeywordList, (std::vector<std::string>{"g", "f", "e", "d", "c", "b"}));
  // A repeated word is moved and not added again, so the list stays at six and no other word is
  // pushed out.
  EXPECT_TRUE(record.AddKeyword("d"));
  EXPECT_EQ(*record.CurrentKeywordList, (std::vector<std::string>{"d", "g", "f", "e", "c", "b"}));
  record.CurrentKeywordList.reset();
  EXPECT_FALSE(record.AddKeyword("x"));

  // The request board's record: read from its file, saved after every change.
  files_[QmTradeLocalFiles::FILE_REQUESTKEYWORDINFO] = R"({"CurrentKeywordList":["lamp","chair"]})";
  // An empty word is refused before it can take one of the six places.
  EXPECT_FALSE(KeywordLocalInfo::AddRequestKeyword(""));
  EXPECT_TRUE(KeywordLocalInfo::AddRequestKeyword("chair"));
  EXPECT_EQ(*KeywordLocalInfo::Request().CurrentKeywordList, (std::vector<std::string>{"chair", "lamp"}));
  EXPECT_EQ(files_[QmTradeLocalFiles::FILE_REQUESTKEYWORDINFO], R"({"CurrentKeywordList":["chair","lamp"]})");
  // The market and the request board keep separate records in separate files, so "rose" does not
  // appear among the request keywords.
  EXPECT_TRUE(KeywordLocalInfo::AddMarketKeyword("rose"));
  KeywordLocalInfo::ResetLocal();  // the next run reads what was saved
  EXPECT_EQ(*KeywordLocalInfo::Market().CurrentKeywordList, std::vector<std::string>{"rose"});
  EXPECT_EQ(KeywordLocalInfo::Request().CurrentKeywordList->front(), "chair");
}

TEST_F(ShopLocalTest, NpcShopStateChangesGoToTheDebugLogUnderItsBit) {
  std::vector<std::string>& lines = store_->debugLines;
  QmDBShopNpc record;
  record.ShopNpcGoodsList = std::make_shared<std::map<int32_t, std::shared_ptr<QmDBShopNpcItem>>>();
  auto waiting = std::make_shared<QmDBShopNpcItem>();
  waiting->ShopGoodsID = 3;
  waiting->ShopNpcItemState = 2;
  waiting->StockEndTime = clock_->UtcNow().AddSeconds(10);
  (*record.ShopNpcGoodsList)[3] = waiting;
  CDShopNpc& shop = *CDShopNpc::Get();
  UserNpcShopItem item;
  item.shopId = 1;
  // Runs the same steps with another debug bit set and then with the right one. The state must
  // change in both rounds; the lines depend on the bit.
  for (bool bit : {false, true}) {
    QmDebug::Reset();
    QmDebug::SetForceDrawMask(bit ? eQmDebug::ByTamsel : eQmDebug::Network);
    lines.clear();
    // Loads the record again so goods 3 is waiting at the start of each round, because the
    // previous round ended with it available.
    shop.SetByDB(&record);
    CDShopNpcItem& goods = **shop.ShopNpcGoods->Find(3);
    goods.CheckGoodsState();  // still waiting: no change
    // Takes 20 seconds off a wait of 10. The logged RemainSeconds is 0 and not -10, so the
    // remaining time does not go below zero.
    goods.AdjustTimer(20.0);  // the wait runs out while no row watches it
    goods.CheckGoodsState();
    EXPECT_EQ(goods.ShopNpcItemState, eShopNpcItemState::AvailablePurchase);
    // Goods 99 is not in the list, so the call fails in both rounds; with the bit set it also
    // leaves the second expected line.
    EXPECT_FALSE(shop.SetGoodsByInvalidStockTime(99, &item, clock_->UtcNow()));
    if (!bit) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "OnSpawnedDrawItem ChangedState WaitStock -> AvailablePurchase 3 RemainSeconds:0",
                         "After SetGoodsByInvalidStockTime NotContain ShopGoodsId 99"}));
  }
}

TEST_F(ShopLocalTest, SeasonOffSetsComeFromTheTableUntilTheServerNamesSome) {
  // Turns an absent result into an empty list, so a missing answer fails the comparison instead of
  // being dereferenced.
  auto ids = [](const std::optional<std::vector<SeasonOffShopInfoPtr>>& sets) {
    std::vector<int32_t> out;
    if (sets)
      for (const auto& set : *sets) out.push_back(set->SeasonSetId());
    return out;
  };
  CDShop& shop = *CDShop::Get();
  // Sets 70 and 72 are of type 1 and come in SortIndex order, 2 before 3. Set 71 is of type 2 and
  // shows up when NONE asks for all types.
  EXPECT_EQ(ids(shop.GetSeasonShopSetInfoData(Type_SetItemType::AVATAR)), (std::vector<int32_t>{72, 70}));
  auto all = shop.GetSeasonShopSetInfoData(Type_SetItemType::NONE);
  EXPECT_EQ(ids(all), (std::vector<int32_t>{71, 72, 70}));
  ASSERT_TRUE(all);
  EXPECT_EQ((*all)[0]->seasonShopSet, nullptr);  // the row alone speaks
  EXPECT_EQ((*all)[0]->Name(), "garden");
  EXPECT_EQ((*all)[0]->SaleRate(), 20);
  EXPECT_TRUE(shop.IsShowSeasonOffToggleTab());

  // The server's sets replace the table's and are not topped up from it.
  GetSeasonShopSetRes season;
  auto set = std::make_shared<SeasonShopSet>();
  set->seasonSetId = 70;
  set->setItemType = 1;
  // Set 70 has a SaleRate of 10 in the table. The server's 50 wins below, which shows that the row
  // is not consulted for the rate once the server has given one.
  set->saleRate = 50;
  season.seasonShopSetList.emplace() = {set};
  shop.SettingSeasonOffInfos(&season);
  all = shop.GetSeasonShopSetInfoData(Type_SetItemType::NONE);
  EXPECT_EQ(ids(all), std::vector<int32_t>{70});
  EXPECT_EQ((*all)[0]->SaleRate(), 50);

  // A rebuild of the tabs hands the sets to the local tag store as the season-off tab.
  ResetShopSingletons();
  user_->LevelInfo->SetUserLevel(5);
  // The sets have not been asked for since the reset, so the rebuild itself must fetch them from
  // the table before it can record them under tab 107.
  CDShop::Get()->CheckShopItemInfo();
  EXPECT_EQ(ShopTagCheckInfo::Local().ShopItemByTabInfos.at("").at(107), (std::set<int32_t>{70, 71, 72}));
  EXPECT_TRUE(ShopTagCheckInfo::Local().IsNewTagByTab(107));

  // The live mode never fills from the table.
  ResetShopSingletons();
  QmNetwork::Kind = eQmNetworkKind::None;
  EXPECT_FALSE(CDShop::Get()->GetSeasonShopSetInfoData(Type_SetItemType::NONE));
  EXPECT_TRUE(writes_.empty());
}

// Goods 1 and 3 wait an hour after a purchase; the clock reads 1777604400000 ms.
constexpr int64_t kNowMs = 1777604400000;

// Walks one player through a login, opening the window, a second login, a wait running out and a
// daily reset. P1's entries in the same file serve as the check that other players are left alone.
TEST_F(ShopLocalTest, NpcShopLocalStateIsKeptPerPlayerInItsFile) {
  // Goods 1 was bought 7200000 ms ago, two hours, so its wait of one hour is over. Goods 3 was
  // bought 600000 ms ago, ten minutes, and has fifty minutes left.
  files_[QmTradeLocalFiles::FILE_SHOPNPCLOCALINFO] =
      R"({"PrevShopNpcGoods":{"P1":{"1":5},"":{"1":)" + std::to_string(kNowMs - 7200000) +
      R"(,"3":)" + std::to_string(kNowMs - 600000) + R"(,"x":1}},"NewShopNpcGoods":{"P1":{"3":true}},)"
      R"("IsRefreshInfo":{"P1":true}})";
  // SetShopNpcObject takes no time argument, so the server time the waits are measured against is
  // set here to match the clock.
  QmNetwork::PacketRecvServerTime = clock_->UtcNow();
  CDShopNpc& shop = *CDShopNpc::Get();
  ShopNpcLocalInfo& store = ShopNpcLocalInfo::Local();
  EXPECT_EQ(store.PrevShopNpcGoods.at("").size(), 2u);  // the bad key is skipped

  // Login without a daily reset: goods 1's wait has ended while away.
  shop.SetShopNpcObject(false);
  EXPECT_TRUE(shop.IsNewGoodsStocked);
  EXPECT_TRUE(CDMainMenu::Get()->IsNewShopNpc());
  EXPECT_EQ(store.NewShopNpcGoods.at(""), std::set<int32_t>{1});
  EXPECT_TRUE(shop.ShopNpcEtcData().NewShopNpcGoods.empty());

  // The window opens: this player's marks go, the file is saved, the other player's stay.
  files_.clear();
  shop.ClearStoreMarks();
  // Forces the next Local() to read the saved text, which shows that ClearStoreMarks stored it.
  // From here the test uses the new reference, as the old one belongs to the dropped record.
  ShopNpcLocalInfo::ResetLocal();
  ShopNpcLocalInfo& saved = ShopNpcLocalInfo::Local();
  EXPECT_EQ(saved.NewShopNpcGoods.count(""), 0u);
  EXPECT_EQ(saved.PrevShopNpcGoods.at("").size(), 2u);
  EXPECT_EQ(saved.NewShopNpcGoods.at("P1"), std::set<int32_t>{3});
  EXPECT_TRUE(saved.IsRefreshInfo.at("P1"));

  // Nothing ended and no refresh: no mark, and the goods come from the remembered times.
  saved.PrevShopNpcGoods[""].erase(1);
  shop.SetShopNpcObject(false);
  EXPECT_FALSE(shop.IsNewGoodsStocked);
  EXPECT_FALSE(CDMainMenu::Get()->IsNewShopNpc());
  ASSERT_TRUE(shop.ShopNpcGoods);
  EXPECT_EQ((*shop.ShopNpcGoods->Find(3))->ShopNpcItemState, eShopNpcItemState::WaitStock);

  // A wait that ends while the window is closed marks the goods in the local record.
  (*shop.ShopNpcGoods->Find(3))->FuncStockEndTime();
  // The map entry for the player had been removed when the window opened, so it is created again
  // here with goods 3 as its one id.
  EXPECT_EQ(saved.NewShopNpcGoods.at(""), std::set<int32_t>{3});

  // A daily reset drops the player's goods record and leaves only the refresh mark.
  shop.SetShopNpcObject(true);
  EXPECT_TRUE(shop.IsNewGoodsStocked);
  EXPECT_EQ(saved.PrevShopNpcGoods.count(""), 0u);
  EXPECT_EQ(saved.NewShopNpcGoods.count(""), 0u);
  // The refresh flag alone is enough to show the shop as new, even with both goods maps empty for
  // this player.
  EXPECT_TRUE(saved.IsNewShopNpc());
  saved.ClearShopNpcLocal(false);
  EXPECT_FALSE(saved.IsNewShopNpc());  // no goods record at all
  EXPECT_TRUE(writes_.empty());
  EXPECT_TRUE(replaced_.empty());
  EXPECT_FALSE(shop.ShopNpcEtcData().IsRefreshInfo);
}

// Checks the tolerant reading first and then a round trip through ToJson and FromJson.
TEST_F(ShopLocalTest, NpcShopLocalFileThatDoesNotReadGivesAnEmptyRecord) {
  for (const char* text : {"", "[]", R"({"PrevShopNpcGoods":{"":{"1":"soon"}},"IsRefreshInfo":{"":3}})"}) {
    ShopNpcLocalInfo record = ShopNpcLocalInfo::FromJson(text);
    // Either result is accepted for the time that is no number: no entry for the player at all, or
    // an entry with no goods in it.
    EXPECT_TRUE(record.PrevShopNpcGoods.empty() || record.PrevShopNpcGoods.begin()->second.empty()) << text;
    EXPECT_TRUE(record.IsRefreshInfo.empty()) << text;
    EXPECT_FALSE(record.IsNewShopNpc()) << text;
  }
  ShopNpcLocalInfo record;
  // The time is far beyond the 32-bit range, so a narrowing anywhere in writing or reading would
  // change it and fail the comparison.
  record.PrevShopNpcGoods["A"][2] = kNowMs;
  record.NewShopNpcGoods["A"].insert(2);
  // Uses a different player from the goods maps, so a player found in one map alone must also
  // survive the round trip.
  record.IsRefreshInfo["B"] = true;
  ShopNpcLocalInfo again = ShopNpcLocalInfo::FromJson(record.ToJson());
  EXPECT_EQ(again.PrevShopNpcGoods, record.PrevShopNpcGoods);  // 64-bit times survive
  EXPECT_EQ(again.NewShopNpcGoods, record.NewShopNpcGoods);
  EXPECT_EQ(again.IsRefreshInfo, record.IsRefreshInfo);
}

}  // namespace player_test
