// The generic reward row: the first reward a record carries decides its form (currency,
// experience, friendship, item), the returning-player multiplier of the daily mission result,
// and a pooled row refilled for a record without a reward keeps nothing of the last one.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "context/profile/cd_profile.h"
#include "gamedata/world/npc_data.h"
#include "network/messages/shared_records.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "ui/slots/activity/qm_ui_layout_reward_slot.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Slot = QmUILayoutRewardSlot;
using Data = QmUILayoutRewardSlot::ItemSlotData;

const char* kRows = R"(
INSERT INTO RewardType (Value, SmallIcon, LargeIcon) VALUES (1, 'gem', 'gem'), (2, 'coin', 'coin'), (3, 'apple', 'apple');
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType) VALUES (5, 0, 0, 'chair', 1);
INSERT INTO NpcData (NpcId, NpcIcon) VALUES (-3, 'apple');
)";

std::shared_ptr<Data> Money(float gold, int32_t heart, int32_t exp, bool daily = false) {
  return std::make_shared<Data>(heart, 0, nullptr, nullptr, exp, nullptr, 0, gold, 0, daily);
}
std::shared_ptr<Data> Friendship(int32_t npc, int32_t points) {
  return std::make_shared<Data>(0, 0, nullptr, nullptr, 0, nullptr, npc, 0.0f, points, false);
}
std::shared_ptr<Data> Stack(int32_t id, int32_t count) {
  auto item = std::make_shared<UserStackItem>();
  item->itemId = id;
  item->count = count;
  return std::make_shared<Data>(0, 0, item, nullptr, 0, nullptr, 0, 0.0f, 0, false);
}

class RewardSlotTest : public ActivityRowsTest {
 protected:
  RewardSlotTest() {
    OpenRows(DBC_CreateTableSql(DBC_NpcData::TableInfo()) + kRows);
    row = LoadRow<Slot>("RewardSlot");
  }
  Slot* row = nullptr;
};

TEST_F(RewardSlotTest, TheFirstRewardOfARecordDecidesItsForm) {
  User().Profile->SetRetentionType(1);
  List(row, {Money(1250, 0, 0, true), Money(1250, 0, 0, false), Money(0, 7, 40), Money(0, 0, 40), Friendship(-3, 5),
             Stack(5, 3)},
       4);
  Slot* daily = Nth<Slot>(0);
  ASSERT_TRUE(daily);
  EXPECT_EQ(daily->Label_Gold_Amount->text(), "2,500");  // the returning player's daily rate of 2
  EXPECT_EQ(daily->Icon_Gold_s->spriteName(), "coin");
  EXPECT_TRUE(Shown(daily->Obejct_Gold.Get()));
  EXPECT_EQ(Nth<Slot>(1)->Label_Gold_Amount->text(), "1,250");
  // Hearts come before experience.
  EXPECT_EQ(Nth<Slot>(2)->Label_Gold_Amount->text(), "7");
  EXPECT_EQ(Nth<Slot>(2)->Icon_Item->spriteName(), "apple");
  Slot* exp = Nth<Slot>(3);
  EXPECT_FALSE(Shown(exp->Obejct_Gold.Get()));
  EXPECT_EQ(exp->Label_Item_Amount->text(), "40");
  EXPECT_FALSE(Shown(exp->Icon_Gold_s.Get()));
  // Friendship with a negative NPC id still takes the NPC form.
  ScrollTo(110);
  Slot* friendship = Nth<Slot>(4);
  ASSERT_TRUE(friendship);
  EXPECT_TRUE(Shown(friendship->Group_NPC.Get()));
  EXPECT_FALSE(Shown(friendship->Group_Item.Get()));
  EXPECT_EQ(friendship->Label_GF_Amount->text(), "+5");
  EXPECT_EQ(friendship->Sprite_NPC->spriteName(), "apple");
  Slot* item = Nth<Slot>(5);
  ASSERT_TRUE(item);
  EXPECT_TRUE(Shown(item->Group_Item.Get()));
  EXPECT_FALSE(Shown(item->Obejct_Gold.Get()));
  EXPECT_EQ(item->ItemIcon->m_ItemCountLabel->text(), "3");
}

TEST_F(RewardSlotTest, APooledRowRefilledForARecordWithoutARewardShowsNoneOfTheLast) {
  List(row, {Friendship(-3, 5)});
  Slot* slot = Nth<Slot>(0);
  ASSERT_TRUE(slot);
  EXPECT_TRUE(Shown(slot->Group_NPC.Get()));
  // Friendship points of 0 and nothing else: no reward to show.
  List(row, {Friendship(-3, 0)});
  ASSERT_EQ(Nth<Slot>(0), slot);
  EXPECT_FALSE(Shown(slot->Group_NPC.Get()));
  EXPECT_FALSE(Shown(slot->Group_Item.Get()));
  // A derived record is not this row's.
  struct Other : Data {
    using Data::Data;
  };
  List(row, {std::make_shared<Other>(0, 0, nullptr, nullptr, 9, nullptr, 0, 0.0f, 0, false)});
  EXPECT_EQ(Nth<Slot>(0)->Label_Item_Amount->text(), "");
}

}  // namespace
}  // namespace slots_test
