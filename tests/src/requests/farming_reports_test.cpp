// The farming reporters: a farming start's one money change is reported once, whatever the
// number of farm kinds started; finishing for money names the object and its farm.

#include <memory>
#include <vector>

#include "../commerce_requests_fixture.h"
#include "network/messages/home_records.h"

class FarmingReportsTest : public CommerceRequestsTest {
 protected:
  std::string ExtraRows() override {
    return "INSERT INTO FarmData (FarmId, Name_Kor, Name_Eng, Name_Jpn, GetItemId) VALUES "
           "(5, 'Wheat', 'Wheat', 'Wheat', '1'), (6, 'Corn', 'Corn', 'Corn', '1');";
  }
  static std::shared_ptr<UserFieldObject> Plot(int32_t itemId, int32_t farm) {
    auto object = std::make_shared<UserFieldObject>();
    object->itemId = itemId;
    object->farmingDataId = farm;
    return object;
  }
  static std::vector<rt::sdk::AnalyticsEvent> Uses() {
    std::vector<rt::sdk::AnalyticsEvent> uses;
    for (const auto& event : Events())
      if (event.Kind == "UseCurrency") uses.push_back(event);
    return uses;
  }
};

TEST_F(FarmingReportsTest, AStartOfSeveralKindsReportsItsMoneyChangeOnce) {
  UserMoney change;
  change.gold = -30;
  ZozazPlayManager* mgr = ZozazPlayManager::Instance();
  ASSERT_TRUE(mgr);
  rt::sdk::PlayerAnalytics::Reset();
  // Two kinds and a plot whose farm row is missing (skipped, so the next one names the change).
  mgr->TPStashFruit_FarmStart({Plot(21, 99), Plot(21, 5), Plot(22, 6), Plot(21, 5)}, &change);
  std::vector<rt::sdk::AnalyticsEvent> uses = Uses();
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(*uses[0].Find("currency_quantity"), "30");
  EXPECT_EQ(*uses[0].Find("where_to_slug"), "Wheat");
  EXPECT_EQ(*uses[0].Find("where_to_category_slug"), "Chair");

  rt::sdk::PlayerAnalytics::Reset();
  mgr->TPStashFruit_FarmCashComplete(*Plot(22, 6), &change);
  uses = Uses();
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(*uses[0].Find("where_to_slug"), "Corn");
  EXPECT_EQ(*uses[0].Find("where_to_category_slug"), "Lamp");
  // No rows: nothing at all.
  rt::sdk::PlayerAnalytics::Reset();
  mgr->TPStashFruit_FarmCashComplete(*Plot(99, 6), &change);
  EXPECT_TRUE(Events().empty());
}
