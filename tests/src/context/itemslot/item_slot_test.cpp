/*
 * Checks how an item slot turns a table row, a count and the player's stock into the texts and
 * flags it shows. A slot is filled on construction or by InitItemSlot, and UpdateItemSlotCount
 * then works out the count and the total again. The total also depends on the shared presenter's
 * screen mode, so the order of changing the mode and recounting matters.
 */
#include "context/inventory/cd_inventory.h"
#include "context/itemslot/cd_out_game_item_slot.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

// Item 1 a stack item without a slot, 2 a dress-room piece without a place, 3 a 2x3 placeable,
// 4 a placeable 0 wide.
constexpr const char* kRows =
    "INSERT INTO ItemData (ItemId, ItemType, IsUnique, UseSlot, MaxStack, PlaceWidth, PlaceHeight, Name_Jpn, IconId)"
    " VALUES (1, 0, 0, 0, 2000, 0, 0, 'bead', 'i1'), (2, 3, 1, 0, 1, 0, 0, 'cap', 'i2'),"
    " (3, 2, 0, 1, 99, 2, 3, 'sofa', 'i3'), (4, 2, 0, 1, 99, 0, 2, 'rug', 'i4');"
    "INSERT INTO ReformItemData (ItemId, OriginalId, ItemName) VALUES (300000003, 3, 'sofa +3');";

class ItemSlotTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenTables(kRows);
    user_ = &NewLogin();
  }
  CDUser* user_ = nullptr;
};

TEST_F(ItemSlotTest, CountsTotalsAndHintsOfOneItem) {
  // 999 is the largest total shown as a plain number. One more, added below, makes 1000 and the
  // text becomes '999+'.
  user_->Inventory->AddStackItem(1, 999);
  CDOutGameItemSlot slot(1, 1);
  EXPECT_FALSE(slot.IsShowCount());
  EXPECT_EQ(slot.TotalHaveItemCount(), std::optional<std::string>("999"));
  EXPECT_FALSE(slot.IsShowTotalHaveCount());  // not in the NPC shop
  // Item 1 has UseSlot 0 and is not unique, so it takes no place in the inventory. The cap further
  // down is also without a slot but unique, and counts for the dress room instead.
  EXPECT_TRUE(slot.FreeSlot_Inven());
  EXPECT_FALSE(slot.FreeSlot_DressRoom());
  EXPECT_EQ(slot.ItemIconName(), std::optional<std::string>("dummy_item_icon"));  // no atlas holds it
  user_->Inventory->AddStackItem(1, 1);
  slot.UpdateItemSlotCount(2);
  EXPECT_TRUE(slot.IsShowCount());
  EXPECT_EQ(slot.TotalHaveItemCount(), std::optional<std::string>("999+"));
  // One rule in both paths: outside the NPC shop the total stays hidden after a recount too.
  EXPECT_FALSE(slot.IsShowTotalHaveCount());
  // Changing the mode does not touch a slot already filled; the recount after it picks the mode
  // up, and a slot built afterwards starts with it.
  Presenter().mode = eQmUIMode::Shop_NPC;
  slot.UpdateItemSlotCount(2);
  EXPECT_TRUE(slot.IsShowTotalHaveCount());
  CDOutGameItemSlot inShop(1, 1);
  EXPECT_TRUE(inShop.IsShowTotalHaveCount());

  CDOutGameItemSlot cap(2, 1);
  EXPECT_TRUE(cap.FreeSlot_DressRoom());
  EXPECT_FALSE(cap.FreeSlot_Inven());
  CDOutGameItemSlot rug(4, 1);
  // A width of 0 hides the size although the height is 2, while the text 0X2 is still made.
  EXPECT_FALSE(rug.IsShowSizeInfo());
  EXPECT_EQ(rug.ItemSize(), std::optional<std::string>("0X2"));
  CDOutGameItemSlot sofa(3, 1);
  EXPECT_TRUE(sofa.IsShowSizeInfo());
  EXPECT_EQ(sofa.ItemSize(), std::optional<std::string>("2X3"));
  EXPECT_EQ(sofa.ItemBuildUp(), std::optional<std::string>(""));
}

TEST_F(ItemSlotTest, ReformVariantsAndEmptySlots) {
  CDOutGameItemSlot slot;
  // The leading digit of 300000003 is the grade, shown as +3, and the name comes from the reform
  // row instead of 'sofa'.
  slot.InitItemSlot(DBC_ItemData::GetData(3, false), 1, 0, 0, DBC_ReformItemData::GetData(300000003, false), true);
  EXPECT_EQ(slot.ItemBuildUp(), std::optional<std::string>("+3"));
  EXPECT_EQ(slot.ItemName(), std::optional<std::string>("sofa +3"));
  CDInventoryStackItem none;
  // An id of 0 marks an empty place. The slot then has no texts at all, which is different from an
  // empty text.
  none.SetItem_ID(0);
  CDOutGameItemSlot empty(&none);
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_FALSE(empty.ItemName().has_value());
  empty.UpdateItemSlotCount(5);  // never filled: only the count
  EXPECT_EQ(empty.ItemCount(), 5);
  EXPECT_FALSE(empty.TotalHaveItemCount().has_value());
}

}  // namespace
}  // namespace player_test
