/*
 * Runs the pet shop rule functions over small tables of cases. Most tests first write their rows
 * with OpenFixture, then fetch each row by key with GetData and hand it to a free function whose
 * result is compared with the case. The discount test needs no rows, since its functions take
 * plain numbers. Where a function should report an error, a LogCapture is created just before the
 * call, so the count covers only what follows it.
 */
#include "gamedata/pets_shops/shop_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "petshop_support.h"

namespace petshop_test {
namespace {

using ShopRules = PetShopTest;

// One lookup: id picks the ShopScriptData row, while tab, level and stock are passed to the rule.
// stock holds the item ids the shop offers.
struct ScriptCase {
  int32_t id;
  int32_t tab;
  int32_t level;
  std::vector<int32_t> stock;
  bool applies;
};

// 0 on either side of the affinity range means no bound there.
TEST_F(ShopRules, ShopKeeperLinesByTabAffinityRangeAndStock) {
  // Row 1 is unbounded, row 2 has only a minimum of 3, row 3 spans 1 to 2, row 4 has only a
  // maximum of 4, and row 5 asks for item 11. An ItemId of 0 asks for no item, so rows 1 to 4 can
  // apply with an empty stock.
  OpenFixture(
      "INSERT INTO ShopScriptData (ShopScriptID, TabID, NpcGFMinLv, NpcGFMaxLv, ItemId) VALUES"
      " (1, 3, 0, 0, 0), (2, 3, 3, 0, 0), (3, 3, 1, 2, 0), (4, 3, 0, 4, 0), (5, 3, 0, 0, 11);");
  // Both bounds are inclusive: row 3 applies at levels 1 and 2 but not at 0 or 3.
  const ScriptCase cases[] = {
      {1, 3, 0, {}, true},  {1, 3, 99, {}, true},     {1, 4, 5, {}, false},    {2, 3, 2, {}, false},
      {2, 3, 3, {}, true},  {2, 3, 50, {}, true},     {3, 3, 0, {}, false},    {3, 3, 1, {}, true},
      {3, 3, 2, {}, true},  {3, 3, 3, {}, false},     {4, 3, 0, {}, true},     {4, 3, 4, {}, true},
      {4, 3, 5, {}, false}, {5, 3, 1, {1, 2}, false}, {5, 3, 1, {1, 11}, true}};
  for (const ScriptCase& c : cases) {
    EXPECT_EQ(ShopScriptApplies(*DBC_ShopScriptData::GetData(c.id), c.tab, c.level, c.stock),
              c.applies)
        << "line " << c.id << " level " << c.level;
  }
}

TEST_F(ShopRules, WeekdayFlagsAndWeightsPastTheEndAreAbsent) {
  OpenFixture(
      "INSERT INTO ShopGoods (ShopID, IsAppointed, DailyRate) VALUES"
      " (1, '1|0|0|1|0|0|1', '0|10|20|30|40|50|60'), (2, '1|1', '7'), (3, NULL, NULL);");
  struct Case {
    int32_t id, weekday;
    bool appointed;
    int32_t rate;
  };
  // The flag and the rate are read separately. Shop 1 on day 5 is not appointed yet still has rate
  // 50, and shop 2 on day 1 is appointed but has rate 0, because its rate list ends after one
  // entry. Days -1 and 7 fall outside the lists and give false and 0.
  for (Case c :
       {Case{1, 0, true, 0}, Case{1, 3, true, 30}, Case{1, 6, true, 60}, Case{1, 5, false, 50},
        Case{1, 7, false, 0}, Case{1, -1, false, 0}, Case{2, 1, true, 0}, Case{2, 0, true, 7},
        Case{2, 2, false, 0}, Case{3, 0, false, 0}}) {
    const DBC_ShopGoods& goods = *DBC_ShopGoods::GetData(c.id);
    EXPECT_EQ(ShopGoodsAppointedOn(goods, c.weekday), c.appointed) << c.id << "/" << c.weekday;
    EXPECT_EQ(ShopGoodsDailyRate(goods, c.weekday), c.rate) << c.id << "/" << c.weekday;
  }
}

TEST_F(ShopRules, SkippingAWaitCostsItsShareOfThePassPrice) {
  OpenFixture(
      "INSERT INTO ShopGoods (ShopID, StockTime, PassPriceValue) VALUES"
      " (1, 3600, 10), (2, 0, 10), (3, 3600, 0), (4, 100, 1);");
  // The share is rounded up: 361 of 3600 seconds at price 10 is just over 1, so it costs 2, while
  // 360 costs exactly 1. A remaining time of 0 or less still costs 1, and 99999 is capped at the
  // full price.
  const std::pair<int32_t, int32_t> cases[] = {{3600, 10}, {1800, 5}, {361, 2}, {360, 1},
                                               {1, 1},     {0, 1},    {-5, 1},  {99999, 10}};
  for (const auto& [remaining, price] : cases)
    EXPECT_EQ(ShopGoodsPassPrice(*DBC_ShopGoods::GetData(1), remaining), price) << remaining;
  LogCapture log;
  EXPECT_EQ(ShopGoodsPassPrice(*DBC_ShopGoods::GetData(2), 50), 10);  // no wait to share out
  EXPECT_EQ(log.error.size(), 1u);
  // A free pass stays free; the minimum of 1 applies only to a price above 0.
  EXPECT_EQ(ShopGoodsPassPrice(*DBC_ShopGoods::GetData(3), 50), 0);
  EXPECT_EQ(ShopGoodsPassPrice(*DBC_ShopGoods::GetData(4), 1), 1);
}

// A discount rounded down leaves the same price as a discounted price rounded up.
TEST_F(ShopRules, DiscountedPricesKeepTheFractionOfTheirPrice) {
  struct Case {
    int32_t price, rate, season, luckyBox;
  };
  // Price 25 at 10 percent is 22.5 and becomes 23. INT32_MAX at rate 0 has to come back unchanged,
  // although 100 times that price does not fit in 32 bits.
  for (Case c :
       {Case{999, 30, 700, 700}, Case{100, 0, 100, 100}, Case{5, 10, 5, 5}, Case{25, 10, 23, 23},
        Case{270, 10, 243, 243}, Case{1, 50, 1, 1}, Case{3, 50, 2, 2}, Case{7, 100, 0, 0},
        Case{15, 30, 11, 11}, Case{19, 30, 14, 14}, Case{11, 50, 6, 6},
        // Rates outside 0..100 and negative prices: never above the price, never below 0.
        Case{100, -50, 100, 100}, Case{100, 150, 0, 0}, Case{100, INT32_MIN, 100, 100},
        Case{100, INT32_MAX, 0, 0}, Case{-100, 30, 0, 0}, Case{INT32_MAX, 0, INT32_MAX, INT32_MAX},
        Case{INT32_MIN, 50, 0, 0}}) {
    EXPECT_EQ(SeasonShopSalePrice(c.price, c.rate), c.season) << c.price << "-" << c.rate;
    EXPECT_EQ(LuckyBoxSalePrice(c.price, c.rate), c.luckyBox) << c.price << "-" << c.rate;
  }
}

TEST_F(ShopRules, LuckyBoxMPointsAndFreeCoolTime) {
  OpenFixture(
      "INSERT INTO LuckyBoxInfo (LBId, MPointGradeValue, LBFreeCoolTime) VALUES"
      " (1, '10|50|200', 86400), (2, '10|50', 5399), (3, NULL, 0);");
  struct Case {
    int32_t box;
    Ref_LBCapsuleType grade;
    int32_t points;
  };
  // The grade is a position in the '|' list, so box 1 gives 10 for the first grade and 200 for the
  // third. A grade past the end, a negative one or a NULL list gives 0.
  for (Case c : {Case{1, Ref_LBCapsuleType::NoramlCapsule, 10},
                 Case{1, Ref_LBCapsuleType::SuperRareCapsule, 200},
                 Case{1, Ref_LBCapsuleType::Max, 0}, Case{2, Ref_LBCapsuleType::RareCapsule, 50},
                 Case{2, Ref_LBCapsuleType::SuperRareCapsule, 0},
                 Case{3, Ref_LBCapsuleType::NoramlCapsule, 0},
                 Case{1, static_cast<Ref_LBCapsuleType>(-1), 0}}) {
    EXPECT_EQ(LuckyBoxMPointPrice(*DBC_LuckyBoxInfo::GetData(c.box), c.grade), c.points)
        << c.box << "/" << static_cast<int>(c.grade);
  }
  EXPECT_EQ(LuckyBoxFreeCoolTimeHours(*DBC_LuckyBoxInfo::GetData(1)), 24);
  // Seconds become whole hours, rounded down: 5399 is one second short of 1.5 hours and gives 1.
  EXPECT_EQ(LuckyBoxFreeCoolTimeHours(*DBC_LuckyBoxInfo::GetData(2)), 1);
  EXPECT_EQ(LuckyBoxFreeCoolTimeHours(*DBC_LuckyBoxInfo::GetData(3)), 0);
}

TEST_F(ShopRules, GoodsOfABoxAndTheirShownChances) {
  OpenFixture(
      "INSERT INTO LBGoods (LBRewardId, LBId, LBItemRate, IsTestData) VALUES"
      " (1, 1, 5, 0), (2, 2, 90, 0), (3, 1, 20, 0), (4, 1, 75, 0), (5, 1, 100, 1),"
      " (6, 3, 0, 0);");
  std::vector<const DBC_LBGoods*> goods = LBGoodsOfBox(1, false);
  ASSERT_EQ(goods.size(), 3u);
  EXPECT_EQ(goods[0]->LBRewardId(), 1);
  EXPECT_EQ(goods[1]->LBRewardId(), 3);
  EXPECT_EQ(goods[2]->LBRewardId(), 4);
  // The chance is the row's weight over the sum of the list passed in: 5 / (5 + 20 + 75) is 5
  // percent.
  EXPECT_FLOAT_EQ(LBGoodsChancePercent(*goods[0], goods), 5.0f);
  EXPECT_FLOAT_EQ(LBGoodsChancePercent(*goods[2], goods), 75.0f);
  std::vector<const DBC_LBGoods*> withTests = LBGoodsOfBox(1, true);
  ASSERT_EQ(withTests.size(), 4u);
  // The test row adds its weight of 100 to the total, so its chance is 100 / 200.
  EXPECT_FLOAT_EQ(LBGoodsChancePercent(*withTests[3], withTests), 50.0f);
  std::vector<const DBC_LBGoods*> zero = LBGoodsOfBox(3, false);
  ASSERT_EQ(zero.size(), 1u);
  LogCapture log;
  EXPECT_FLOAT_EQ(LBGoodsChancePercent(*zero[0], zero), 0.0f);  // no weight to divide by
  EXPECT_EQ(log.error.size(), 1u);
  EXPECT_TRUE(LBGoodsOfBox(9, true).empty());
}

}  // namespace
}  // namespace petshop_test
