// The guide book's collection item and unlock-condition rows: greyed until collected, a tap opens
// the item's information as a collected-list item, and pooled rows keep nothing of another record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "ui/slots/activity/qm_ui_layout_guide_book_collection_item_slot.h"
#include "ui/slots/activity/qm_ui_layout_guide_book_lock_slot.h"
#include "src/ui/slots/window_asks.h"

namespace slots_test {
namespace {

using Item = QmUILayoutGuideBookCollectionItemSlot;
using Lock = QmUILayoutGuideBookLockSlot;

// Each test loads a row template, passes records to List and reads the bound rows back through
// Nth. The two items inserted here supply the icons the first test compares, and taps are read
// from the fixture's asks recorder. Both tests end by giving their template the other row kind's
// record, to check what a used row does with data of the wrong type.
const char* kRows = R"(
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType) VALUES (1, 0, 'apple', 1), (2, 0, 'gem', 1);
)";

class GuideBookRowsTest : public ActivityRowsTest {
 protected:
  GuideBookRowsTest() {
    OpenRows(kRows);
    asks.Listen();
  }
  WindowAsks asks;
};

TEST_F(GuideBookRowsTest, ACollectionItemIsGreyedUntilCollectedAndATapOpensItsInformation) {
  Item* tpl = LoadRow<Item>("GuideBookCollectionItemSlot");
  ASSERT_TRUE(tpl);
  // Item 1 goes in as not collected and item 2 as collected, so only the first row should show its
  // closed sprite.
  List(tpl, {std::make_shared<Item::ItemSlotData>(false, 1, list), std::make_shared<Item::ItemSlotData>(true, 2, list)}, 2);
  Item* missing = Nth<Item>(0);
  Item* got = Nth<Item>(1);
  ASSERT_TRUE(missing && got);
  EXPECT_EQ(missing->mItemId, 1);
  EXPECT_TRUE(Shown(missing->Sprite_closed.Get()));
  EXPECT_FALSE(Shown(got->Sprite_closed.Get()));
  EXPECT_EQ(missing->Item_Icon->Icon->spriteName(), "apple");
  EXPECT_EQ(got->Item_Icon->Icon->spriteName(), "gem");
  EXPECT_EQ(missing->ParentRect.Get(), list);
  TapOn(missing);
  ASSERT_EQ(asks.itemInfos.size(), 1u);
  EXPECT_EQ(asks.itemInfos[0].Item_ID, 1);
  EXPECT_EQ(asks.itemInfos[0].Item_State, Item::kItemStateIsGetItem);
  EXPECT_EQ(asks.itemInfos[0].Item_Count, 1);

  // A pooled row given a lock record has no item: it opens nothing.
  List(tpl, {std::make_shared<Lock::ItemSlotData>("Quest")});
  Item* reused = Nth<Item>(0);
  // The pool may hand back either earlier row. Both held a nonzero id, 1 or 2, so reading 0 next
  // proves the old item was dropped.
  ASSERT_TRUE(reused == missing || reused == got);
  EXPECT_EQ(reused->mItemId, 0);
  TapOn(reused);
  // Still the one entry from the first tap.
  EXPECT_EQ(asks.itemInfos.size(), 1u);
}

TEST_F(GuideBookRowsTest, LockRowsShowTheirConditionAndAReusedRowShowsNoOtherText) {
  Lock* tpl = LoadRow<Lock>("GuideBookLockSlot");
  ASSERT_TRUE(tpl);
  List(tpl, {std::make_shared<Lock::ItemSlotData>("Bake a pie"), std::make_shared<Lock::ItemSlotData>("Golden spoon")});
  EXPECT_EQ(Nth<Lock>(0)->Label_Info->text(), "Bake a pie");
  EXPECT_EQ(Nth<Lock>(1)->Label_Info->text(), "Golden spoon");
  // The rows last read "Bake a pie" and "Golden spoon", so an empty label shows that the
  // mismatched record cleared the text.
  List(tpl, {std::make_shared<Item::ItemSlotData>(true, 1, nullptr)});
  ASSERT_TRUE(Nth<Lock>(0));
  EXPECT_EQ(Nth<Lock>(0)->Label_Info->text(), "");
}

}  // namespace
}  // namespace slots_test
