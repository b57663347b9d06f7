// Prices (the one discount routine shown and charged alike), store price texts, and the row
// filters of content opening.

#include <limits>

#include "context/util/qm_util_price.h"
#include "foundation/util/qm_util_content.h"
#include "network/messages/shared_records.h"
#include "runtime/base/format.h"
#include "src/util_support.h"

namespace util_test {
namespace {

TEST(QmUtilPrice, DiscountedPriceRoundsUpInIntegers) {
  struct Case {
    int64_t price;
    int32_t rate;
    int64_t expected;
  } cases[] = {
      {1000, 15, 850}, {999, 10, 900}, {1000, 0, 1000}, {1, 50, 1}, {10, 100, 0},
      {10, 150, 0},
      // Beyond 2^24 a float loses units; beyond 2^31 the 32-bit product wrapped.
      {16777217, 10, 15099496}, {2147483647, 10, 1932735283},
      {std::numeric_limits<int64_t>::max(), 1, 9131138316486228049},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QmUtil::GetPriceValue64(c.price, c.rate), c.expected) << c.price << " " << c.rate;
  EXPECT_EQ(QmUtil::GetPriceValue(2147483647, 10), 1932735283);
}

TEST(QmUtilPrice, ShownSalePriceIsTheChargedPrice) {
  // The slot shows the same number the check charges, for every rate, where the two roundings
  // used to differ by one.
  for (int32_t rate = 1; rate < 100; ++rate) {
    for (int64_t price : {1, 7, 99, 333, 1001, 99999}) {
      const QmUtil::ShopPriceTexts texts = QmUtil::GetShopPriceTexts(rate, price);
      ASSERT_TRUE(texts.showSale);
      EXPECT_EQ(texts.priceText,
                rt::Format("{0:#,0.##}", {QmUtil::GetPriceValue64(price, rate)}));
    }
  }
  const QmUtil::ShopPriceTexts sale = QmUtil::GetShopPriceTexts(20, 12500);
  EXPECT_EQ(sale.priceText, "10,000");
  EXPECT_EQ(sale.salePriceText, "12,500");
  const QmUtil::ShopPriceTexts full = QmUtil::GetShopPriceTexts(0, 12500);
  EXPECT_FALSE(full.showSale);
  EXPECT_EQ(full.priceText, "12,500");
  EXPECT_EQ(full.salePriceText, "");
}

TEST(QmUtilPrice, ConversionsAndSmallRules) {
  using QmUtil::Ref_PriceType;
  using QmUtil::Ref_RewardType;
  EXPECT_EQ(QmUtil::GetPriceTypeByRewardType(Ref_RewardType::HEART), Ref_PriceType::HEART);
  EXPECT_EQ(QmUtil::GetPriceTypeByRewardType(Ref_RewardType::ITEM), Ref_PriceType::DEFAULT);
  UserMoney money;
  money.gold = 5000000000;
  money.cashFree = 2147483647;
  money.cashPay = 10;
  money.heart = 7;
  EXPECT_EQ(QmUtil::GetTotalValueByPriceType(Ref_PriceType::GOLD, money), 5000000000);
  EXPECT_EQ(QmUtil::GetTotalValueByPriceType(Ref_PriceType::CASH, money), 2147483657);
  EXPECT_EQ(QmUtil::GetTotalValueByPriceType(Ref_PriceType::HEART, money), 7);
  EXPECT_EQ(QmUtil::GetTotalValueByPriceType(Ref_PriceType::MPOINT, money), 0);

  EXPECT_FLOAT_EQ(QmUtil::GetPriceSliderValueByPrice(150, 100, 200), 0.5f);
  EXPECT_FLOAT_EQ(QmUtil::GetPriceSliderValueByPrice(100, 100, 200), 0.0f);
  EXPECT_FLOAT_EQ(QmUtil::GetPriceSliderValueByPrice(250, 100, 200), 1.0f);

  struct Case {
    float seconds;
    int32_t price;
  } cool[] = {{10, 1}, {3600, 1}, {3600.5f, 2}, {7200, 2}, {7201, 3}};
  for (const Case& c : cool) EXPECT_EQ(QmUtil::GetResetCoolTimePrice(c.seconds), c.price) << c.seconds;
}

// Server rates make the bounds of a sale's or a request's price: whatever the rates, both bounds
// are whole numbers of at least 1, the minimum never above the maximum, and the step count fits.
TEST(QmUtilPrice, RatedPriceRangesHoldAtTheExtremes) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* name;
    int32_t sell;
    float minRate, maxRate;
    int32_t min, max;
  };
  const Case cases[] = {
      {"the market's defaults", 100, 1.111f, 10.0f, 112, 1000},
      {"the request board's defaults", 35, 2.0f, 4.0f, 70, 140},
      {"a maximum below the minimum", 100, 4.0f, 2.0f, 400, 400},
      {"NaN rates", 100, kNaN, kNaN, 1, 1},
      {"a NaN maximum", 100, 2.0f, kNaN, 200, 200},
      {"infinite rates", 100, kInf, kInf, 1, 1},
      {"an infinite maximum", 100, 2.0f, kInf, 200, 200},
      {"minus infinity", 100, -kInf, 3.0f, 1, 300},
      {"rates of 1e30", 100, 1e30f, 1e30f, 1, 1},
      {"a maximum of 1e30", 100, 1.0f, 1e30f, 100, 100},
      {"negative rates", 100, -2.0f, -1.0f, 1, 1},
      {"zero rates", 100, 0.0f, 0.0f, 1, 1},
      {"a zero sell price", 0, 2.0f, 4.0f, 1, 1},
      {"a negative sell price", -50, 2.0f, 4.0f, 1, 1},
      {"the largest sell price", kMax, 0.5f, 0.99f, 1073741824, 2126008832},
      {"past 32 bits", kMax, 0.5f, 2.0f, 1073741824, 1073741824},
      {"just inside 32 bits", 1 << 30, 1.0f, 1.99999988f, 1 << 30, 2147483520},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QmUtil::RatedPriceRange range = QmUtil::GetRatedPriceRange(c.sell, c.minRate, c.maxRate, "test");
    EXPECT_EQ(range.min, c.min);
    EXPECT_EQ(range.max, c.max);
    EXPECT_EQ(range.steps, int64_t{c.max} - c.min + 1);
    EXPECT_GE(range.min, 1);
    EXPECT_LE(range.min, range.max);
    EXPECT_LE(range.steps, int64_t{kMax});
  }
}

// A price slider reads min + floor(value x steps) and never leaves its range, also where the
// float product rounds past it at the top of 32 bits.
TEST(QmUtilPrice, ThePriceASliderStandsAtStaysInItsRange) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    float value;
    int32_t min, max;
    int64_t steps;
    int32_t price;
  };
  const Case cases[] = {
      {0.0f, 70, 140, 71, 70},
      {1.0f, 70, 140, 71, 140},
      {20.0f / 70.0f, 70, 140, 71, 90},
      {-0.5f, 70, 140, 71, 70},
      {std::numeric_limits<float>::quiet_NaN(), 70, 140, 71, 70},
      {0.99999994f, 1, kMax, kMax, kMax - 127},
      {0.99999994f, kMax - 10, kMax, 11, kMax},  // 11 x 0.99999994 floors to 10: the top itself
      {0.5f, 5, 5, 1, 5},
      {0.5f, 9, 5, 1, 9},  // an inverted range reads its minimum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.min) + ".." + std::to_string(c.max));
    EXPECT_EQ(QmUtil::GetPriceBySliderValue(c.value, c.min, c.max, c.steps), c.price);
  }
}

TEST_F(UtilTest, PriceNamesIconsAndStorePrices) {
  OpenFixture(R"(
INSERT INTO PriceType (Value, Name_Jpn, SmallIcon, LargeIcon) VALUES
  (1, 'Cash', 'icon_cash_s', 'icon_cash_l'), (98, 'Store', 'icon_store_', '');
)");
  EXPECT_EQ(QmUtil::GetPriceName(QmUtil::Ref_PriceType::CASH), "Cash");
  EXPECT_EQ(QmUtil::GetPriceIconName(QmUtil::Ref_PriceType::CASH, true), "icon_cash_s");
  EXPECT_EQ(QmUtil::GetPriceIconName(QmUtil::Ref_PriceType::CASH, false), "icon_cash_l");
  EXPECT_EQ(QmUtil::GetPriceName(QmUtil::Ref_PriceType::GOLD), "");

  BillingPriceData yen{"p1", "JPY 1,200 (store)", "JPY", 1200};
  BillingPriceData dollar{"p2", "US$1.99 (store)", "USD", 1.99};
  EXPECT_EQ(QmUtil::GetBillingPriceIconName(dollar), "icon_store_USD");
  // With the currency's icon the price is written for its own currency, not always in yen.
  EXPECT_EQ(QmUtil::GetBillingPriceText(yen, true), "￥1,200");
  EXPECT_EQ(QmUtil::GetBillingPriceText(dollar, true), "$1.99");
  // Without the icon, or with a code no currency has, the store's own text.
  EXPECT_EQ(QmUtil::GetBillingPriceText(dollar, false), "US$1.99 (store)");
  BillingPriceData odd{"p3", "1.99 ??", "U$", 1.99};
  EXPECT_EQ(QmUtil::GetBillingPriceText(odd, true), "1.99 ??");
}

TEST_F(UtilTest, ShopTagAndSaleBadges) {
  OpenFixture(R"(
INSERT INTO IconTagType (Value, ColorId, Name_Jpn) VALUES (1, 5, 'NEW'), (2, 0, 'SALE'), (3, 99, 'HOT');
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA) VALUES (5, 255, 0, 51, 255);
INSERT INTO RewardType (Value, SmallIcon, LargeIcon) VALUES (2, 'gold_s', 'gold_l');
)");
  // A SALE tag without a sale shows neither badge.
  QmUtil::ShopTagDisplay saleTag = QmUtil::GetShopTagDisplay(Ref_IconTagType::SALE, 0, true);
  EXPECT_FALSE(saleTag.showSale);
  EXPECT_FALSE(saleTag.showTag);
  // A sale with a sale badge given: the badge wins over the tag.
  QmUtil::ShopTagDisplay newOnSale = QmUtil::GetShopTagDisplay(Ref_IconTagType::NEW, 20, true);
  EXPECT_TRUE(newOnSale.showSale);
  EXPECT_EQ(newOnSale.saleText, "20%");
  EXPECT_FALSE(newOnSale.showTag);
  // Without a sale badge the tag shows with its name and colour.
  QmUtil::ShopTagDisplay tag = QmUtil::GetShopTagDisplay(Ref_IconTagType::NEW, 20, false);
  EXPECT_TRUE(tag.showTag);
  EXPECT_EQ(tag.tagName, "NEW");
  ASSERT_TRUE(tag.tagColor.has_value());
  EXPECT_EQ(*tag.tagColor, rt::Color(1, 0, 0.2f, 1));
  QmUtil::ShopTagDisplay hot = QmUtil::GetShopTagDisplay(Ref_IconTagType::HOT, 0, true);
  EXPECT_TRUE(hot.showTag);
  EXPECT_FALSE(hot.tagColor.has_value());  // its colour row is missing
  EXPECT_FALSE(QmUtil::GetShopTagDisplay(Ref_IconTagType::NONE, 0, false).showTag);

  EXPECT_EQ(QmUtil::GetRewardIconName(QmUtil::Ref_RewardType::GOLD, true), "gold_s");
  EXPECT_EQ(QmUtil::GetRewardIconName(QmUtil::Ref_RewardType::GOLD, false), "gold_l");
  EXPECT_EQ(QmUtil::GetRewardIconName(QmUtil::Ref_RewardType::CASH, true), "");
}

TEST(QmUtilContent, ShownRowsFollowTheTestDataFlag) {
  QmUtil::ResetState();
  EXPECT_TRUE(QmUtil::IsDBCShow(true, false));
  EXPECT_FALSE(QmUtil::IsDBCShow(false, false));
  EXPECT_FALSE(QmUtil::IsDBCShow(true, true));
  QmUtil::AllowTestData = true;
  EXPECT_TRUE(QmUtil::IsDBCShow(true, true));
  EXPECT_FALSE(QmUtil::IsDBCShow(false, true));
  QmUtil::ResetState();
}

TEST(QmUtilContent, SalesPeriodChecksEachBoundOnItsOwn) {
  auto clock = std::make_shared<rt::ManualClock>();
  rt::ScopedClock scoped(clock);
  QmNeighbourServices::Reset();
  const char* start = "2020-01-01 10:00:00";  // 01:00 UTC
  const char* end = "2020-01-02 10:00:00";    // 01:00 UTC the next day
  struct Case {
    rt::DateTime now;
    bool both, startOnly, endOnly;
  } cases[] = {
      {rt::DateTime(2020, 1, 1, 0, 59, 59, rt::DateTimeKind::Utc), false, false, true},
      {rt::DateTime(2020, 1, 1, 1, 0, 0, rt::DateTimeKind::Utc), true, true, true},
      {rt::DateTime(2020, 1, 2, 1, 0, 0, rt::DateTimeKind::Utc), true, true, true},
      {rt::DateTime(2020, 1, 2, 1, 0, 1, rt::DateTimeKind::Utc), false, true, false},
  };
  for (const Case& c : cases) {
    clock->Set(c.now);
    EXPECT_EQ(QmUtil::IsAvailableByDateTime(start, end), c.both) << c.now.Ticks();
    EXPECT_EQ(QmUtil::IsAvailableByDateTime(start, ""), c.startOnly) << c.now.Ticks();
    EXPECT_EQ(QmUtil::IsAvailableByDateTime("", end), c.endOnly) << c.now.Ticks();
    EXPECT_TRUE(QmUtil::IsAvailableByDateTime("", ""));
  }
  // The server's clock, not the device's, decides.
  clock->Set(rt::DateTime(2020, 1, 1, 0, 30, 0, rt::DateTimeKind::Utc));
  QmNeighbourServices::SetServerTimeOffset(rt::TimeSpan::FromHours(1));
  EXPECT_TRUE(QmUtil::IsAvailableByDateTime(start, end));
  QmNeighbourServices::Reset();
}

}  // namespace
}  // namespace util_test
