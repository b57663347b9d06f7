// The login bonus days: the day label, the visual state of past, present and future days (the
// monthly and the returning-player twins differ there), the rare effect, and each reward form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/loginbonus/cd_login_bonus.h"
#include "gamedata/world/npc_data.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/activity/qm_ui_layout_login_bonus_slot.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;

using Monthly = QmUILayoutLoginBonusMonthlySlot;
using Retention = QmUILayoutLoginBonusRetentionSlot;

// Rewards are wrapped in slot records together with the index of today, listed through a row
// template, and checked on the pooled rows. Load gives each template a sub-state component before
// any record is bound, and StateOf reads back the last state a row chose. The first test varies
// the day against a fixed today for both row kinds. The second sends different rewards through one
// monthly row, so its checks depend on the order of the lists.
const char* kRows = R"(
INSERT INTO RewardType (Value, SmallIcon, LargeIcon) VALUES (2, 'coin', 'coin'), (4, 'gem', 'gem');
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, IconId_ColorA, IconId_ColorB, AtlasType, SkinColorAId,
  SkinColorBId) VALUES (3, 3, 0, 'shirt', 'shirt_a', '', 1, 11, 0);
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt) VALUES (11, 220, 60, 60, 255, 0);
INSERT INTO NpcData (NpcId, NpcIcon) VALUES (8, 'apple');
)";

// The amount comes before the item here, while the record's constructor takes the item first. The
// item and NPC default to 0, so a currency reward needs only type, day and amount.
std::shared_ptr<CDLoginBonusRewardInfo> Reward(Ref_RewardType type, int32_t day, int32_t amount, int32_t item = 0,
                                               int32_t npc = 0, bool rare = false) {
  return std::make_shared<CDLoginBonusRewardInfo>(type, day, item, amount, npc, 0, "", false, rare);
}

class LoginBonusSlotTest : public ActivityRowsTest {
 protected:
  LoginBonusSlotTest() : ActivityRowsTest(500, 300) {
    // The NpcData table is created ahead of the inserts because kRows adds a row to it; in the
    // other order that insert would have no table.
    OpenRows(DBC_CreateTableSql(DBC_NpcData::TableInfo()) + kRows);
  }
  // The row template with a sub-state component that knows the day states.
  template <class Row>
  Row* Load(const std::string& name) {
    Row* row = LoadRow<Row>(name);
    auto* states = row->GetGameObject()->template AddComponent<QmUISubState>();
    // State names are matched as exact text, including the mixed "Montly" and "Monthly" spellings,
    // so correcting one here alone would break the match with the assertions.
    for (const char* s : {"Montly_Loginbonus_normal", "Montly_Loginbonus_complete", "Monthly_Loginbonus_received",
                          "Retention_Loginbonus_normal", "Retention_Loginbonus_complete",
                          "Retention_Loginbonus_received"})
      states->StateList.emplace_back(s);
    row->m_SubState = states;
    return row;
  }
  template <class Row>
  std::string StateOf(int i) {
    // A missing row or component yields "no row", so the comparison fails with a readable value
    // instead of dereferencing null.
    Row* row = Nth<Row>(i);
    return row && row->m_SubState ? row->m_SubState->LastSubStateName() : "no row";
  }
};

TEST_F(LoginBonusSlotTest, DaysBeforeOnAndAfterTodayTakeTheirStatesAndTheRareEffectShowsFromTodayOn) {
  Monthly* monthly = Load<Monthly>("LoginBonusMonthlySlot");
  auto today = Reward(Ref_RewardType::GOLD, 4, 10, 0, 0, true);
  today->SetisTodayEffect(true);
  // Days count from 0 and today is 4, so indexes 0, 4 and 5 are past, present and future. All
  // three rewards are rare, which leaves the day as the reason the first one hides its effect.
  List(monthly, {std::make_shared<Monthly::RewardSlotData>(Reward(Ref_RewardType::GOLD, 0, 10, 0, 0, true), 4),
                 std::make_shared<Monthly::RewardSlotData>(today, 4),
                 std::make_shared<Monthly::RewardSlotData>(Reward(Ref_RewardType::GOLD, 5, 10, 0, 0, true), 4)},
       3);
  // Day index 0 is labelled from one. The returning-player row below shows the same index as a
  // bare "1".
  EXPECT_EQ(Nth<Monthly>(0)->m_DailyLabel->text(), "Day 1");
  EXPECT_EQ(StateOf<Monthly>(0), "Montly_Loginbonus_complete");
  EXPECT_EQ(StateOf<Monthly>(1), "Monthly_Loginbonus_received");
  EXPECT_EQ(StateOf<Monthly>(2), "Montly_Loginbonus_normal");
  EXPECT_FALSE(Shown(Nth<Monthly>(0)->m_RareEffectObject.Get()));
  EXPECT_TRUE(Shown(Nth<Monthly>(1)->m_RareEffectObject.Get()));
  EXPECT_TRUE(Shown(Nth<Monthly>(2)->m_RareEffectObject.Get()));

  // The returning player's today shows complete unless its record asks for the today effect.
  Retention* retention = Load<Retention>("LoginBonusRetentionSlot");
  auto plain = std::make_shared<Retention::RewardSlotData>(Reward(Ref_RewardType::GOLD, 2, 10), 2);
  // Same reward, day and today as the plain record; only the flag set next differs, so it alone
  // accounts for the different state. The flag sits on the slot record here, whereas the monthly
  // case sets its own on the reward.
  auto flagged = std::make_shared<Retention::RewardSlotData>(Reward(Ref_RewardType::GOLD, 2, 10), 2);
  flagged->SetisShowTodayEffect(true);
  List(retention, {std::make_shared<Retention::RewardSlotData>(Reward(Ref_RewardType::GOLD, 0, 10), 2), plain, flagged},
       3);
  EXPECT_EQ(Nth<Retention>(0)->m_DailyLabel->text(), "1");
  EXPECT_EQ(StateOf<Retention>(0), "Retention_Loginbonus_complete");
  EXPECT_EQ(StateOf<Retention>(1), "Retention_Loginbonus_complete");
  EXPECT_EQ(StateOf<Retention>(2), "Retention_Loginbonus_received");
}

TEST_F(LoginBonusSlotTest, EachRewardKindShowsItsFormAndAPooledRowKeepsNoneOfTheLast) {
  Monthly* monthly = Load<Monthly>("LoginBonusMonthlySlot");
  List(monthly, {std::make_shared<Monthly::RewardSlotData>(Reward(Ref_RewardType::GOLD, 0, 1500), 0)});
  Monthly* row = Nth<Monthly>(0);
  ASSERT_TRUE(row);
  EXPECT_TRUE(Shown(row->m_RewardPriceLabel.Get()));
  EXPECT_EQ(row->m_RewardPriceLabel->text(), "1,500");
  EXPECT_EQ(row->m_RewardPriceIcon->spriteName(), "coin");
  EXPECT_FALSE(Shown(row->m_RewardAmountLabel.Get()));

  // An item of 1: its icon and dye layer, no number at all.
  List(monthly, {std::make_shared<Monthly::RewardSlotData>(Reward(Ref_RewardType::ITEM, 0, 1, 3), 0)});
  // The same pooled row must come back, otherwise the hidden price label below would not prove
  // that the 1,500 gold was cleared.
  ASSERT_EQ(Nth<Monthly>(0), row);
  EXPECT_EQ(row->m_RewardIcon->spriteName(), "shirt");
  // Item 3 has colour id 11 for layer A and 0 for layer B, and only layer A is expected to show.
  EXPECT_TRUE(Shown(row->m_RewardIconColorA.Get()));
  EXPECT_FALSE(Shown(row->m_RewardIconColorB.Get()));
  EXPECT_FALSE(Shown(row->m_RewardPriceLabel.Get()));
  EXPECT_FALSE(Shown(row->m_RewardAmountLabel.Get()));

  // Friendship: the NPC group instead of the icon group.
  List(monthly, {std::make_shared<Monthly::RewardSlotData>(Reward(Ref_RewardType::GOODFEELING, 0, 30, 0, 8), 0)});
  // The row pointer is still used after relisting, relying on the pool returning the row confirmed
  // above.
  EXPECT_TRUE(Shown(row->m_NpcGroup.Get()));
  EXPECT_FALSE(Shown(row->m_IconGroup.Get()));
  EXPECT_EQ(row->m_RewardNpcIcon->spriteName(), "apple");
  EXPECT_EQ(row->m_RewardPriceLabel->text(), "30");

  // A foreign record leaves the row as it was.
  List(monthly, {std::make_shared<Retention::RewardSlotData>(Reward(Ref_RewardType::CASH, 9, 7), 0)});
  // Day index 9 would have changed the label had the record been applied.
  EXPECT_EQ(row->m_DailyLabel->text(), "Day 1");
  EXPECT_TRUE(Shown(row->m_NpcGroup.Get()));
}

}  // namespace
}  // namespace slots_test
