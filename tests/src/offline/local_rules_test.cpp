// The offline mode's shared rules: crafting and zone-opening prices, the weighted pick, the
// min-max search, the NPC affinity window, the wallet and the payment rule.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "gamedata/items/crafting_rules.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/world/zone_list.h"
#include "network/qm_network_etc_data.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "src/offline/local_fixture.h"

namespace offline_test {
namespace {

using namespace Quenmar::GameData;

TEST(LocalCraftingPrice, RisesWithTheBatchInSinglePrecisionTermsAndA32BitResult) {
  DBC_CraftingData recipe;
  recipe.SetCraftPriceValue(100);
  recipe.SetMultiValue(50);
  recipe.SetMultiStart(2);
  // The price is for the whole batch, n times the unit price. For n = 6 the unit is 100 + 50 x
  // 0.25 = 112.5, so 6 cost 675. For n = 11 it is 150, giving 1650. For n = 13 it is 150 + 50 x 4
  // / (100 x 2) = 151, giving 1963.
  struct Case {
    int32_t n, price;
  };
  // Unit price P + mv x ((n - 1) / (N - 1))^2 below N = 11, P + mv + mv (n - N)^2 / ((N - 1)^2 R) from N.
  for (Case c : {Case{1, 100}, Case{6, 675}, Case{11, 1650}, Case{13, 1963}})
    EXPECT_EQ(QmCraftingRules::Price(recipe, c.n, 11.0f, 2.0f), c.price) << c.n;
  // Without a recipe the price is 0.
  EXPECT_EQ(QmNetFunction::GetCraftingPrice(nullptr, 5), 0);
}

TEST(LocalCraftingPrice, APriceBeyond32BitsIsHeldAtTheLimitNotWrapped) {
  DBC_CraftingData recipe;
  recipe.SetCraftPriceValue(2000000000);
  recipe.SetMultiStart(100);
  // 3 x 2,000,000,000 is 6,000,000,000, well over what 32 bits hold; wrapping could make it small
  // or negative.
  EXPECT_EQ(QmCraftingRules::Price(recipe, 3, 5.0f, 4.0f), INT32_MAX);
  // The same limit with the rising part in effect: a batch of 50 lies far beyond the turning point
  // of 5.
  recipe.SetMultiStart(1);
  recipe.SetMultiValue(1000);
  EXPECT_EQ(QmCraftingRules::Price(recipe, 50, 5.0f, 4.0f), INT32_MAX);
}

class LocalZoneOpenPayTest : public LocalTest {
 protected:
  void SetUp() override {
    LocalTest::SetUp();
    // Item 90 costs 30 gold, item 91 2 hearts, item 92 1 cash.
    Tables(
        "INSERT INTO ItemData (ItemId, ItemType, BuyPriceType, BuyPriceValue) VALUES"
        " (90, 0, 0, 30), (91, 0, 2, 2), (92, 0, 1, 1);");
    // Types and values pair up by position. The second gold entry of 0 must not wipe out the 1000,
    // and the MPOINT entry belongs to none of the totals.
    zone_.BuyPriceTypeArray = {Ref_PriceType::GOLD, Ref_PriceType::HEART, Ref_PriceType::CASH, Ref_PriceType::GOLD,
                               Ref_PriceType::MPOINT};
    zone_.BuyPriceValueArray = {1000, 50, 5, 0, 99};
    // Ids and counts pair up too: 5 of item 90, 10 of item 91 and 4 of item 92.
    zone_.ReqItemIdArray = {90, 91, 92};
    zone_.ReqItemValueArray = {5, 10, 4};
  }
  DBC_ZoneList zone_;
};

TEST_F(LocalZoneOpenPayTest, PricesTheZoneTheMissingItemsAndTheCashThatOpensAtOnce) {
  QmNetZoneOpenPayInfo info;
  // The braces hold the counts the player has, in the order of ReqItemIdArray.
  ASSERT_TRUE(QmNetFunction::CalculateZoneOpenPayInfo(zone_, {2, 10, 1}, info));
  EXPECT_EQ(info.GoldValue, 1000);
  EXPECT_EQ(info.HeartValue, 50);
  EXPECT_EQ(info.CashValue, 5);
  EXPECT_EQ(info.ItemGoldValue, 90);  // 3 missing x 30
  EXPECT_EQ(info.ItemHeartValue, 0);  // none missing
  // 4 needed less 1 held leaves 3 at 1 cash each.
  EXPECT_EQ(info.ItemCashValue, 3);
  // ceil(1090 / 100) + ceil(50 / 10) + 5 + 3 = 11 + 5 + 8 = 24, at the default rate of 100 %.
  EXPECT_EQ(info.PassCashValue, 24);
}

TEST_F(LocalZoneOpenPayTest, CountsOneShortFailWithTheZonesOwnPricesAndNoPassPrice) {
  QmNetZoneOpenPayInfo info;
  // A stale value, to show that a failed call resets it instead of leaving an old price to be
  // charged.
  info.PassCashValue = 77;
  EXPECT_FALSE(QmNetFunction::CalculateZoneOpenPayInfo(zone_, {2, 10}, info));
  EXPECT_EQ(info.GoldValue, 1000);
  EXPECT_EQ(info.HeartValue, 50);
  EXPECT_EQ(info.PassCashValue, 0);
  // One count too many fails just like one too few.
  EXPECT_FALSE(QmNetFunction::CalculateZoneOpenPayInfo(zone_, {2, 10, 1, 0}, info));
}

TEST_F(LocalZoneOpenPayTest, ARequiredItemWithoutARowFailsAfterPricingTheRest) {
  zone_.ReqItemIdArray = {90, 555, 92};
  QmNetZoneOpenPayInfo info;
  // Item 555 has no row and cannot be priced. The call answers false but still goes on to item 92
  // behind it, so the totals are partial and the return value has to be checked.
  EXPECT_FALSE(QmNetFunction::CalculateZoneOpenPayInfo(zone_, {2, 0, 1}, info));
  EXPECT_EQ(info.ItemGoldValue, 90);
  EXPECT_EQ(info.ItemCashValue, 3);
  EXPECT_GT(info.PassCashValue, 0);
}

// How often each outcome of SelectChance comes out over many draws (index -1 counted last).
std::vector<int> Tally(const std::vector<int32_t>& rates, int32_t maxRate, bool normalize, int draws) {
  // One slot more than there are rates, the last being for draws that pick nothing.
  std::vector<int> counts(rates.size() + 1, 0);
  for (int i = 0; i < draws; ++i) {
    const int pick = QmNetFunction::SelectChance(rates, maxRate, normalize);
    EXPECT_GE(pick, -1);
    EXPECT_LT(pick, static_cast<int>(rates.size()));
    ++counts[pick < 0 ? rates.size() : static_cast<size_t>(pick)];
  }
  return counts;
}

TEST_F(LocalTest, SelectChanceNormalisesRatesAboveTheMaximumAndGivesTheShortfallToTheFirst) {
  // (3, 3, 4) out of 5 becomes (1, 1, 2) and then (2, 1, 2): 40 %, 20 %, 40 %, never none.
  auto counts = Tally({3, 3, 4}, 5, true, 5000);
  // The bound of 150 is more than four standard deviations (about 35 for 5000 draws at 40 %), so a
  // chance failure is very rare.
  EXPECT_NEAR(counts[0], 2000, 150);
  EXPECT_NEAR(counts[1], 1000, 150);
  EXPECT_NEAR(counts[2], 2000, 150);
  EXPECT_EQ(counts[3], 0);
  // (50, 50) out of 10: (5, 5).
  counts = Tally({50, 50}, 10, true, 4000);
  EXPECT_NEAR(counts[0], 2000, 150);
  EXPECT_EQ(counts[2], 0);
}

TEST_F(LocalTest, SelectChanceTakesRatesAsChancesOutOfTheMaximum) {
  // (1, 1, 1) of 10 stay as they are: a draw of 3 to 9 picks nothing.
  auto counts = Tally({1, 1, 1}, 10, true, 5000);
  // The rates add up to 3 of 10, so 7 draws in 10 pick nothing: 3500 of 5000.
  EXPECT_NEAR(counts[3], 3500, 200);
  EXPECT_NEAR(counts[0], 500, 120);
  // Without normalising, rates above the maximum leave the later entries out.
  counts = Tally({8, 8}, 10, false, 3000);
  // Draws 0 to 7 go to the first entry, 80 % of 3000. The second has just 8 and 9 left, 600 draws,
  // although its rate is also 8.
  EXPECT_NEAR(counts[0], 2400, 150);
  EXPECT_NEAR(counts[1], 600, 150);
  EXPECT_EQ(counts[2], 0);
  EXPECT_EQ(QmNetFunction::SelectChance({}, 10, true), -1);
}

TEST(LocalFindMinMax, NeedsBothEndsToMoveFromTheirStart) {
  // Values that no input below contains, so an output that was left alone can be recognised.
  int32_t min = 11, max = 22;
  // The cast chooses between the 32-bit and 64-bit versions, which a bare nullptr would fit
  // equally well.
  EXPECT_FALSE(QmNetFunction::FindMinMax(static_cast<const std::vector<int32_t>*>(nullptr), min, max));
  const std::vector<int32_t> empty;
  EXPECT_FALSE(QmNetFunction::FindMinMax(&empty, min, max));
  EXPECT_EQ(min, 11);
  EXPECT_EQ(max, 22);
  const std::vector<int32_t> values{3, -2, 7, 0};
  ASSERT_TRUE(QmNetFunction::FindMinMax(&values, min, max));
  EXPECT_EQ(min, -2);
  EXPECT_EQ(max, 7);
  // The search starts min at the type's largest value and max at its smallest. A lone INT32_MAX
  // never lowers min and a lone INT32_MIN never raises max, so both are reported as nothing found.
  const std::vector<int32_t> top{INT32_MAX}, bottom{INT32_MIN};
  EXPECT_FALSE(QmNetFunction::FindMinMax(&top, min, max));
  EXPECT_FALSE(QmNetFunction::FindMinMax(&bottom, min, max));
  const std::vector<int64_t> wide{INT64_MAX, 5};
  int64_t lo = 0, hi = 0;
  // The 5 lowers min and INT64_MAX raises max, so an extreme value is fine as long as both ends
  // move.
  ASSERT_TRUE(QmNetFunction::FindMinMax(&wide, lo, hi));
  EXPECT_EQ(lo, 5);
  EXPECT_EQ(hi, INT64_MAX);
}

TEST_F(LocalTest, AffinityWindowReadsTheCurrentPlayerAndTreatsZeroAsNoBound) {
  int32_t level = 0;
  // The level is captured by reference, so each case sets it anew. Any other NPC answers 99, which
  // would upset the cases with an upper bound if the wrong id were asked for.
  QmLocalPlayerView::Get().npcGFLevel = [&level](int32_t npcId) { return npcId == 4 ? level : 99; };
  struct Case {
    int32_t level, min, max;
    bool in;
  };
  // Both ends belong to the window: 3 passes a minimum of 3 and 5 a maximum of 5. A maximum of 0
  // lets 50 through.
  for (Case c : {Case{0, 0, 0, true}, Case{2, 3, 0, false}, Case{3, 3, 0, true}, Case{50, 3, 0, true},
                 Case{6, 0, 5, false}, Case{5, 2, 5, true}, Case{1, 2, 5, false}}) {
    level = c.level;
    EXPECT_EQ(QmNetFunction::IsRangeNpcGF(4, c.min, c.max), c.in) << c.level << " " << c.min << " " << c.max;
  }
}

struct Wallet {
  int32_t paid, free;
};

// Each case pays 100. With 30 paid and 100 free, the 30 goes first and 70 comes from the free
// cash, leaving 30. With 20 and 50 the sum is only 70, and the refusal must leave both as they
// were rather than take the paid part first.
TEST(LocalProfile, CashSpendsPaidCashFirstAndRefusesWhatBothDoNotCover) {
  struct Case {
    Wallet before;
    bool ok;
    Wallet after;
  };
  for (Case c : {Case{{30, 100}, true, {0, 30}}, Case{{100, 5}, true, {0, 5}}, Case{{20, 50}, false, {20, 50}},
                 Case{{150, 0}, true, {50, 0}}}) {
    QmDBProfile profile;
    profile.Cash_Pay = c.before.paid;
    profile.Cash_Free = c.before.free;
    EXPECT_EQ(profile.PaymentPrice(Ref_PriceType::CASH, 100), c.ok);
    EXPECT_EQ(profile.Cash_Pay, c.after.paid);
    EXPECT_EQ(profile.Cash_Free, c.after.free);
  }
}

TEST(LocalProfile, FreeAndDefaultPricesSucceedWithoutTakingAnything) {
  QmDBProfile profile;
  profile.Gold = 5;
  // The profile has no cash or hearts, so a price of 0 passes on an empty balance.
  for (Ref_PriceType type : {Ref_PriceType::GOLD, Ref_PriceType::CASH, Ref_PriceType::HEART})
    EXPECT_TRUE(profile.PaymentPrice(type, 0));
  EXPECT_TRUE(profile.IsCanPayment(Ref_PriceType::DEFAULT, 10));
  EXPECT_TRUE(profile.PaymentPrice(Ref_PriceType::DEFAULT, 10));
  // A type that the profile does not pay with is refused once the price is above 0.
  EXPECT_FALSE(profile.PaymentPrice(Ref_PriceType::MPOINT, 10));
  // 6 is one more than the balance, while exactly 5 is accepted and empties it.
  EXPECT_FALSE(profile.PaymentPrice(Ref_PriceType::GOLD, 6));
  EXPECT_TRUE(profile.PaymentPrice(Ref_PriceType::GOLD, 5));
  EXPECT_EQ(profile.Gold, 0);
  EXPECT_EQ(profile.Heart, 0);
}

TEST(LocalProfile, AdditionsHaveNoBoundAndSubtractionsNeedTheBalance) {
  QmDBProfile profile;
  // REALCASH goes to the paid cash and CASH to the free cash.
  profile.AddPrice(Ref_PriceType::REALCASH, 7);
  profile.AddPrice(Ref_PriceType::CASH, 3);
  // A negative amount is added as it is and may take the balance below zero.
  profile.AddPrice(Ref_PriceType::GOLD, -4);
  profile.AddPrice(Ref_PriceType::MPOINT, 100);
  EXPECT_EQ(profile.Cash_Pay, 7);
  EXPECT_EQ(profile.Cash_Free, 3);
  EXPECT_EQ(profile.Gold, -4);
  EXPECT_EQ(profile.MPoint, 0);
  EXPECT_FALSE(profile.SubHeart(1));
  profile.AddHeart(2);
  EXPECT_TRUE(profile.SubHeart(2));
  EXPECT_FALSE(profile.SubCashfree(4));
  // Takes the 7 paid and leaves the 3 free, the same order as in a payment.
  EXPECT_TRUE(profile.SubCash(7));
  EXPECT_EQ(profile.Cash_Free, 3);
}

TEST(LocalPayment, OneRoutineForEveryCaller) {
  QmDBUser user;
  // The zero price is settled before the profile is looked at, so a user without one still passes.
  EXPECT_TRUE(QmNetFunction::Payment(&user, Ref_PriceType::GOLD, 0));  // a crop priced 0 is accepted
  EXPECT_FALSE(QmNetFunction::Payment(&user, Ref_PriceType::GOLD, 1));  // no profile
  user.Profile = std::make_shared<QmDBProfile>();
  user.Profile->Cash_Pay = 30;
  user.Profile->Cash_Free = 100;
  EXPECT_TRUE(QmNetFunction::Payment(&user, Ref_PriceType::CASH, 100));
  EXPECT_EQ(user.Profile->Cash_Pay, 0);
  EXPECT_EQ(user.Profile->Cash_Free, 30);
  // Unlike the profile's own PaymentPrice, which accepts DEFAULT, this routine refuses it, so the
  // two cannot be exchanged freely.
  EXPECT_FALSE(QmNetFunction::Payment(&user, Ref_PriceType::DEFAULT, 1));
  EXPECT_FALSE(QmNetFunction::Payment(&user, Ref_PriceType::HEART, 1));
  DBC_InventoryExpandData expand;
  expand.BuyPriceType = Ref_PriceType::CASH;
  expand.SetBuyPriceValue(30);
  // The payment above left exactly 30 free cash, just enough for this row.
  EXPECT_TRUE(QmNetFunction::InventoryExpandPayment(&user, &expand));
  EXPECT_EQ(user.Profile->Cash_Free, 0);
  EXPECT_FALSE(QmNetFunction::InventoryExpandPayment(&user, nullptr));
}

TEST(LocalPayment, AddMoneyTakesGoldFreeCashAndHearts) {
  QmDBProfile profile;
  EXPECT_FALSE(QmNetFunction::AddMoney(nullptr, Ref_PriceType::GOLD, 5));
  EXPECT_TRUE(QmNetFunction::AddMoney(&profile, Ref_PriceType::GOLD, 5));
  EXPECT_TRUE(QmNetFunction::AddMoney(&profile, Ref_PriceType::CASH, 6));
  EXPECT_TRUE(QmNetFunction::AddMoney(&profile, Ref_PriceType::HEART, 7));
  // An amount of 0 succeeds even for a type that cannot be added; from 1 on it fails.
  EXPECT_TRUE(QmNetFunction::AddMoney(&profile, Ref_PriceType::MPOINT, 0));
  EXPECT_FALSE(QmNetFunction::AddMoney(&profile, Ref_PriceType::MPOINT, 1));
  EXPECT_EQ(profile.Gold, 5);
  EXPECT_EQ(profile.Cash_Free, 6);
  EXPECT_EQ(profile.Heart, 7);
}

TEST(LocalProfile, RandomPicturesNameOneOfTheFortyOneTestImages) {
  QmNetFunction::SetProfileImageServer("http://images.test/");
  for (int i = 0; i < 200; ++i) {
    const std::string url = QmNetFunction::GetRandomProfileUrl();
    // The expected start is 32 characters long, so the number sits at 32 and 33 and the ending at
    // 34. The fixed positions mean that 1 is written as 01.
    ASSERT_EQ(url.rfind("http://images.test/Profiles/user", 0), 0u) << url;
    const int number = std::stoi(url.substr(32, 2));
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 41);
    EXPECT_EQ(url.substr(34), ".jpg");
  }
  // The server is a global setting, so it is set to another value before later tests run.
  QmNetFunction::SetProfileImageServer("http://127.0.0.1:8080/test/");
}

// The level 1 preset row gives the base of 100 deco points that the totals below include.
class LocalDecoTest : public LocalTest {
 protected:
  void SetUp() override {
    LocalTest::SetUp();
    Tables("INSERT INTO UserPreset (UserLevel, UserExp, DecoPoint) VALUES (1, 0, 100);");
  }
};

// Plus is the base 100 + 100 + 20 = 220, minus is -20, and the total is 200. 30 tiles used of 120
// make 25 %, and the buff of 20 takes a fifth off that, leaving 20.
TEST_F(LocalDecoTest, TotalsTakeTheBaseAndThePenaltyTheBuff) {
  int32_t buff = 20;
  QmLocalPlayerView::Get().buffValue = [&buff](int32_t kind) { return kind == 9 ? buff : 0; };
  QmDBProfile profile;
  profile.ClearCalculateDecoPoint();
  profile.AddCalculateDecoPoint(100);
  profile.AddCalculateDecoPoint(20);
  profile.AddCalculateDecoPoint(-20);
  profile.AddCalculateDecoPoint(0);
  profile.AddCalculateTotalTileCount(120);
  profile.AddCalculateUseTileCount(30);
  int32_t deco = 0, plus = 0, minus = 0;
  float penalty = -1;
  profile.GetCalculateDecoPoint(nullptr, deco, plus, minus, penalty);
  EXPECT_EQ(deco, 200);
  EXPECT_EQ(plus, 220);
  EXPECT_EQ(minus, -20);
  EXPECT_FLOAT_EQ(penalty, 20.0f);
  // A buff above 100 % would turn the penalty negative; it stops at 0.
  buff = 101;
  profile.GetCalculateDecoPoint(nullptr, deco, plus, minus, penalty);
  EXPECT_EQ(penalty, 0.0f);
  buff = 0;
  profile.ClearCalculateDecoPoint();
  profile.AddCalculateUseTileCount(4);  // tiles used but none counted: no penalty, never infinite
  profile.GetCalculateDecoPoint(nullptr, deco, plus, minus, penalty);
  EXPECT_EQ(penalty, 0.0f);
  // After the clear only the base is left.
  EXPECT_EQ(deco, 100);
}

TEST_F(LocalDecoTest, ApplyingTheSameTotalsTwiceChangesOnlyOnce) {
  QmDBProfile profile;
  // The return value tells whether a stored number changed, so a caller can tell a real update
  // from a repeat.
  EXPECT_TRUE(profile.ApplyDecoPoint(200, 220, -20, 20.0f));
  EXPECT_EQ(profile.DecoPoint, 200);
  EXPECT_EQ(profile.PlusDecoPoint, 220);
  EXPECT_EQ(profile.MinusDecoPoint, -20);
  EXPECT_FALSE(profile.ApplyDecoPoint(200, 220, -20, 20.0f));
  // Only the penalty differs here, and that alone counts as a change.
  EXPECT_TRUE(profile.ApplyDecoPoint(200, 220, -20, 19.5f));
}

}  // namespace
}  // namespace offline_test
