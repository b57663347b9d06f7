// The local market stall and the NPC shop's daily draw, purchases and restocking.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "offline/qm_db_trade.h"
#include "offline/qm_db_user.h"
#include "src/offline/local_fixture.h"

namespace offline_test {
namespace {

// Checks the shop's stock and the player's market sales against small tables that each test builds
// through Shop. Shop also makes a new user_ and forces the weekday to 3, so the day columns of the
// goods rows select their fourth entry. SetShopNpcGoodsList draws the goods, CheckShopNpcGoodsList
// draws on first use and later restocks by the clock, and ChangeShopGoodsbyBuying puts a slot into
// waiting. Goods may only be called after a draw, because it dereferences the list.
class LocalTradeTest : public LocalTest {
 protected:
  // Goods 1.. of the NPC shop, each selling item 1000 + id: the first `fixed` are fixed on
  // Wednesday, the next `drawn` are drawn with the given Wednesday weight. Goods 99 sells a
  // limited item the player may not own five of.
  void Shop(int fixed, int drawn, int weight = 1) {
    std::string items = "INSERT INTO ItemData (ItemId, ItemType, IsShow, IsTestData, IsLimit, LimitCntLevel, LimitCnt) VALUES"
                        " (1099, 0, 1, 0, 1, '1', '1')";
    // IsAppointed and DailyRate hold seven entries from Sunday to Saturday. Goods 99 is both fixed
    // and weighted on Wednesday, so only the ownership limit of 1 against its amount of 5 can keep
    // it out.
    std::string goods = "INSERT INTO ShopGoods (ShopID, ShopType, ItemId, ItemValue, StockTime, IsAppointed, DailyRate) VALUES"
                        " (99, 3, 1099, 5, 60, '0|0|0|1|0|0|0', '0|0|0|9|0|0|0')";
    // Ids run on from the fixed goods to the drawn ones: Shop(5, 30) makes 1 to 5 fixed and 6 to
    // 35 drawn.
    for (int id = 1; id <= fixed + drawn; ++id) {
      const bool isFixed = id <= fixed;
      items += ", (" + std::to_string(1000 + id) + ", 0, 1, 0, 0, NULL, NULL)";
      goods += ", (" + std::to_string(id) + ", 3, " + std::to_string(1000 + id) + ", 1, 60, '" +
               (isFixed ? "0|0|0|1|0|0|0" : "0|0|0|0|0|0|0") + "', '0|0|0|" + std::to_string(isFixed ? 0 : weight) +
               "|0|0|0')";
    }
    Tables(items + ";" + goods + ";INSERT INTO MarketExpandData (MarketId) VALUES (1), (2), (3);");
    // Level 5 is past the limit's only step, level 1, so the limit of 1 applies to item 1099.
    QmLocalPlayerView::Get().userLevel = [] { return 5; };
    user_ = std::make_shared<QmDBUser>(true, "me", 3000);
    user_->ShopNpc->CheatDayofWeek = 3;
  }
  std::vector<int32_t> Goods() const {
    std::vector<int32_t> ids;
    for (const auto& [slot, item] : *user_->ShopNpc->GetShopNpcGoodsList()) ids.push_back(item->ShopGoodsID);
    return ids;
  }
  std::shared_ptr<QmDBUser> user_;
};

TEST_F(LocalTradeTest, TheDayDrawFixesGoodsAndDrawsTheRestUpToTheLimit) {
  struct Case {
    const char* name;
    int fixed, drawn, weight;
    size_t slots;
  };
  // Twenty slots are the limit for drawing, not for fixed goods: 5 + 30 candidates fill 20, 5 + 12
  // give 17, and 25 fixed ones all stay while nothing is drawn beside them. With weight 0 the 30
  // others cannot be drawn, which leaves 5.
  const Case cases[] = {
      {"fixed and drawn to twenty", 5, 30, 1, 20},
      {"few enough: all in table order", 5, 12, 1, 17},
      {"more fixed than the limit", 25, 30, 1, 25},
      {"no weight today: only the fixed", 5, 30, 0, 5},
  };
  for (const Case& c : cases) {
    Shop(c.fixed, c.drawn, c.weight);
    user_->ShopNpc->SetShopNpcGoodsList(*user_, false);
    const std::vector<int32_t> goods = Goods();
    ASSERT_EQ(goods.size(), c.slots) << c.name;
    // Fixed goods take the first slots in table order; the second bound keeps the index inside a
    // list that came out short.
    for (int i = 0; i < c.fixed && i < static_cast<int>(goods.size()); ++i) EXPECT_EQ(goods[i], i + 1) << c.name;
    EXPECT_EQ(std::set<int32_t>(goods.begin(), goods.end()).size(), goods.size()) << c.name << ": a goods twice";
    EXPECT_EQ(std::count(goods.begin(), goods.end(), 99), 0) << c.name << ": a goods the player may not own";
    // Only the case with 17 slots has a known order throughout. With more candidates than slots
    // the drawn part depends on chance, so it is checked for length and duplicates alone.
    if (c.slots == 17) {
      for (size_t i = 0; i < goods.size(); ++i) EXPECT_EQ(goods[i], static_cast<int32_t>(i + 1)) << c.name;
    }
  }
  // The next draw at 05:00 in Korea, 20:00 UTC of the fixture's day.
  EXPECT_EQ(user_->ShopNpc->UpdateTime, rt::DateTime(2026, 3, 1, 20, 0, 0, rt::DateTimeKind::Utc));
  const rt::DateTime before = user_->ShopNpc->UpdateTime;
  user_->ShopNpc->SetShopNpcGoodsList(*user_, true);
  EXPECT_EQ(user_->ShopNpc->UpdateTime, before);
}

TEST_F(LocalTradeTest, TheWeekdayIsTheForcedOneOrTheGameClocks) {
  Shop(2, 0);
  EXPECT_EQ(user_->ShopNpc->DayofWeek(), 3);
  // The value -1 turns the forced weekday off, and the day then comes from the clock.
  user_->ShopNpc->CheatDayofWeek = -1;
  EXPECT_EQ(user_->ShopNpc->DayofWeek(), 0);  // 1 March 2026 is a Sunday
  user_->ShopNpc->SetShopNpcGoodsList(*user_, false);
  // Nothing is fixed on Sundays and the few candidates all get slots, in table order.
  EXPECT_EQ(Goods(), (std::vector<int32_t>{1, 2}));
}

TEST_F(LocalTradeTest, BoughtGoodsRestock) {
  Shop(2, 25);
  user_->ShopNpc->CheckShopNpcGoodsList(*user_);  // the first check draws
  // 27 goods compete for 20 slots, so seven are left over when a drawn one is bought.
  ASSERT_EQ(Goods().size(), 20u);
  auto fixed = user_->ShopNpc->ChangeShopGoodsbyBuying(*user_, 1);
  ASSERT_TRUE(fixed);
  // A fixed goods keeps its slot and id when bought and only waits for new stock.
  EXPECT_EQ(fixed->ShopGoodsID, 1);
  EXPECT_EQ(fixed->ShopNpcItemState, QmDBShopNpcItem::kWaitStock);
  EXPECT_FALSE(user_->ShopNpc->SetGoodsPassStockTime(2));  // in stock: nothing to pass

  // Slots 0 and 1 hold the two fixed goods, so slot 5 is certain to hold a drawn one.
  const int32_t drawnId = Goods()[5];
  auto replaced = user_->ShopNpc->ChangeShopGoodsbyBuying(*user_, drawnId);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->ShopNpcItemState, QmDBShopNpcItem::kWaitStock);
  // The returned item is the very object now in the slot, so the state changes below can be read
  // through either.
  EXPECT_EQ(user_->ShopNpc->GetShopNpcGoodsList()->at(5), replaced);
  EXPECT_EQ(user_->ShopNpc->ChangeShopGoodsbyBuying(*user_, 777), nullptr);
  EXPECT_TRUE(user_->ShopNpc->SetGoodsPassStockTime(replaced->ShopGoodsID));
  // The wait has ended without the clock having moved.
  EXPECT_EQ(replaced->ShopNpcItemState, QmDBShopNpcItem::kAvailablePurchase);

  clock_->Advance(rt::TimeSpan::FromSeconds(59));
  user_->ShopNpc->CheckShopNpcGoodsList(*user_);
  // The stock time is 60 seconds: at 59 slot 0 still waits, and at exactly 60 the next check makes
  // it available. Time alone does not change the state here; the check applies it.
  EXPECT_EQ(user_->ShopNpc->GetShopNpcGoodsList()->at(0)->ShopNpcItemState, QmDBShopNpcItem::kWaitStock);
  clock_->Advance(rt::TimeSpan::FromSeconds(1));
  user_->ShopNpc->CheckShopNpcGoodsList(*user_);
  EXPECT_EQ(user_->ShopNpc->GetShopNpcGoodsList()->at(0)->ShopNpcItemState, QmDBShopNpcItem::kAvailablePurchase);
}

TEST_F(LocalTradeTest, MarketSalesAndSlots) {
  Shop(0, 0);
  QmDBMarket& market = *user_->Market;
  auto a = market.AddMarketItem("me", 7, 7, 120, 0, 0);
  auto b = market.AddMarketItem("me", 7, 1, 10, 0, 0);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->UniqueKey, b->UniqueKey);
  // The total is count times unit price: 7 * 120 = 840.
  EXPECT_EQ(a->RewardAllValue(), 840);
  // Sales are counted, not pieces: 7 and 1 of item 7 make a count of 2.
  EXPECT_EQ(market.GetMarketItemCount(7), 2);
  b->MarketItemState = eMarketItemState::IsAlreadySell;  // sold, proceeds not collected
  EXPECT_EQ(market.GetMarketItemCount(7), 1);
  EXPECT_EQ(market.GetMarketItems(7).size(), 1u);
  // A sold item drops out of the counts and lists but is still found by its key until it is
  // removed.
  EXPECT_EQ(market.FindMarketItem(b->UniqueKey), b);
  EXPECT_TRUE(market.RemoveMarketItem(a->UniqueKey));
  EXPECT_FALSE(market.RemoveMarketItem(a->UniqueKey));
  // The open sale was removed and the other is sold, so nothing counts, although the sold one is
  // still held.
  EXPECT_EQ(market.GetMarketItemCount(7), 0);

  market.MarketExpandId = 2;
  // The expand table ends at 3: from 2 one more slot opens, and the next call is refused and
  // leaves the id at 3.
  EXPECT_TRUE(market.MarketOpenSlot());
  EXPECT_FALSE(market.MarketOpenSlot());
  EXPECT_EQ(market.MarketExpandId, 3);
}

}  // namespace
}  // namespace offline_test
