// The item header (icon or figure, texts, size, count), the recipe info pop-up and the crafting
// loading and result pop-ups.

#include <gtest/gtest.h>

#include "context/crafting/cd_crafting_detail.h"
#include "context/crafting/cd_crafting_result.h"
#include "context/crafting/cd_recipe_info.h"
#include "context/itemslot/cd_common_item_info.h"
#include "context/itemslot/cd_out_game_item_slot.h"
#include "context/level/cd_level_info.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/guild_messages.h"
#include "offline/qm_local_craft_messages.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

// Records what the header asks of its widget.
class FakeHeaderWidget : public IQmCommonItemInfoWidget {
 public:
  // Turned off by a test to act as a widget with no place for a figure, which leaves the header
  // only the icon.
  bool holder = true;
  int figures = 0, removed = 0, cleared = 0;
  // These stay empty until the header asks for a state, so a comparison with false also fails when
  // the header never made the call.
  std::optional<bool> iconVisible, visible;
  std::string icon;
  // Kept as the shared pointer itself, so a test can check that the widget was given the very
  // object the context holds and not an equal one.
  std::shared_ptr<CDCommonItemInfo> bound;
  bool HasFigureHolder() const override { return holder; }
  void ShowFigure(const DBC_ItemData&) override { ++figures; }
  void RemoveFigure() override { ++removed; }
  void ClearFigureIds() override { ++cleared; }
  bool HasIconSprite() const override { return true; }
  void SetIconVisible(bool v) override { iconVisible = v; }
  void SetIcon(Type_AtlasType, const std::string& name) override { icon = name; }
  void SetVisible(bool v) override { visible = v; }
  void Bind(const std::shared_ptr<CDCommonItemInfo>& info) override { bound = info; }
};

// Item 10 a bench (furniture, 2x1, deco 30), 11 a wall skin, 12 a material, 13 a bench 0x3;
// recipe 100 makes 2 of item 10 and is worth 40 experience; rare extras 12 and 13.
constexpr const char* kRows =
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, PlaceWidth, PlaceHeight, IconId, DecoPoint, Name_Jpn, Desc_Jpn)"
    " VALUES (10, 2, 0, 2, 1, 'bench', 30, 'bench', 'sit {0}here'), (11, 2, 1, 1, 1, 'wall', 0, 'wall', ''),"
    " (12, 0, 0, 0, 0, 'wood', 0, 'wood', ''), (13, 2, 0, 0, 3, 'tall', 0, 'tall', ''),"
    " (50, 1, 0, 0, 0, 'scroll', 0, 'bench recipe', 'learn it');"
    "INSERT INTO CraftingData (CraftId, GetItemId, GetItemValue, UserExp, IconId, Name_Jpn, Desc_Jpn, IsShow, OpenDataId,"
    " OpenValue) VALUES (100, '10', '2', 40, 'r_icon', 'make bench', 'a bench', 1, NULL, NULL),"
    " (101, '10', '1', 0, 'r2', 'gated', '', 1, '1|1', '1|5'), (102, '10', '1', 0, 'r3', 'gated2', '', 1, '1|77', '9|1'),"
    " (103, NULL, NULL, 0, 'r4', 'nothing', '', 1, NULL, NULL);"
    "INSERT INTO OpenData (OpenDataId, OpenType) VALUES (1, 1);"
    "INSERT INTO ReformItemData (ItemId, OriginalId, ItemName, DecoPoint) VALUES"
    " (100000010, 10, 'bench+1', 45), (200000010, 10, 'bench+2', 52);"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, IconId, AtlasType, Name_Jpn) VALUES (900, 1, 9, 'zone_i', 3, 'yard');"
    "INSERT INTO GameString (String_ID, Name_Jpn) VALUES (1000, 'sent to bag'), (1001, 'some to mail');";

// Gives each test the rows above and a logged-in player at level 3. The level matters: it lies
// between the conditions of recipe 101, which ask for level 1 and level 5, so one is met and the
// other is not.
class ItemHeaderTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenAllTables(kRows);
    user_ = &NewLogin();
    user_->LevelInfo->SetUserLevel(3);
  }
  // The tables are reached through static lookups and outlive the fixture, so the rows are dropped
  // here. Otherwise a later test could find items and recipes it never inserted.
  void TearDown() override {
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    PlayerTest::TearDown();
  }
  CDUser* user_ = nullptr;
};

TEST_F(ItemHeaderTest, FurnitureStandsAsItsFigureAndOthersShowTheIcon) {
  FakeHeaderWidget widget;
  CDCommonItemInfo info;
  // The arguments after the item row are the count, the reform id and the reform row. Here that is
  // one plain item, so 0 and null stand for no reform grade.
  info.SetItemDataInfo(&widget, DBC_ItemData::GetData(10), 1, 0, nullptr);
  EXPECT_FALSE(info.IsShowItemIcon());
  EXPECT_EQ(widget.figures, 1);
  EXPECT_EQ(widget.iconVisible, false);
  // The stored text is 'sit {0}here'. The placeholder is taken out and nothing is put in its
  // place.
  EXPECT_EQ(info.ItemDesc(), "sit here");
  EXPECT_EQ(info.ItemSize(), "2X1");
  EXPECT_TRUE(info.IsShowSizeInfo());
  // A count of 1 hides the number. The next call passes 2 and the number appears.
  EXPECT_FALSE(info.IsShowItemCount());
  EXPECT_EQ(info.ItemIconName(), "dummy_item_icon");  // no atlas holds the sprite here
  ASSERT_NE(info.BaseItemInfo, nullptr);

  // The wall skin has the same ItemType 2 as the bench but PlaceType 1, and it shows its icon.
  // Being furniture is therefore not enough to get a figure.
  info.SetItemDataInfo(&widget, DBC_ItemData::GetData(11), 2, 0, nullptr);
  EXPECT_TRUE(info.IsShowItemIcon());
  EXPECT_EQ(widget.icon, "wall");
  EXPECT_TRUE(info.IsShowItemCount());

  info.SetItemDataInfo(&widget, DBC_ItemData::GetData(13), 1, 0, nullptr);
  // One side of 0 hides the size line, yet the text is still built from both sides as 0X3.
  // Visibility and text have to be checked separately.
  EXPECT_FALSE(info.IsShowSizeInfo());
  EXPECT_EQ(info.ItemSize(), "0X3");
  // Without a figure holder only the icon can show.
  widget.holder = false;
  // This is the same bench that stood as a figure in the first call, so the missing holder alone
  // changes the outcome.
  info.SetItemDataInfo(&widget, DBC_ItemData::GetData(10), 1, 0, nullptr);
  EXPECT_TRUE(info.IsShowItemIcon());
}

TEST_F(ItemHeaderTest, ReformNamesZonesAndBareIcons) {
  FakeHeaderWidget widget;
  CDCommonItemInfo info;
  const DBC_ReformItemData* reform = DBC_ReformItemData::GetData(100000010);
  // The reform name needs both the grade's id and its row. The next two calls take away one half
  // each, first the row and then the matching id (100000000 is not the row's 100000010), and the
  // name falls back to the item's own.
  info.SetItemDataInfo(&widget, DBC_ItemData::GetData(10), 1, 100000010, reform);
  EXPECT_EQ(info.ItemName(), "bench+1");
  EXPECT_EQ(info.NewItemID, 100000010);
  info.SetItemDataInfo(&widget, DBC_ItemData::GetData(10), 1, 100000010, nullptr);
  EXPECT_EQ(info.ItemName(), "bench");
  info.SetItemDataInfo(&widget, DBC_ItemData::GetData(10), 1, 100000000, reform);
  EXPECT_EQ(info.ItemName(), "bench");

  // A zone is not an item, so the values left by the bench have to go: the item id and the count
  // become 0 and the size reads 1X1.
  info.SetZoneListInfo(&widget, DBC_ZoneList::GetData(900));
  EXPECT_EQ(info.ItemId, 0);
  EXPECT_EQ(info.ItemIconName(), "zone_i");  // zone icons are used unchanged
  EXPECT_EQ(info.ItemSize(), "1X1");
  EXPECT_EQ(info.ItemCount(), 0);
  // One clear in total after three item calls and one zone call. A header that cleared the figure
  // ids on each call would give 4.
  EXPECT_EQ(widget.cleared, 1);

  // Texts and icon are set by separate calls. The name given here has to survive SetItemIcon,
  // which changes the picture alone.
  info.SetNameInfo(std::string("kept"), std::string("kept too"));
  // This path looks the sprite up and falls back to the dummy name when it is not found, whereas
  // the zone path above kept 'zone_i' as it was.
  info.SetItemIcon(&widget, "missing", Type_AtlasType{});
  EXPECT_EQ(info.ItemIconName(), "dummy_item_icon");
  EXPECT_EQ(info.ItemName(), "kept");
  EXPECT_FALSE(info.BaseItemInfo->ItemSkinA_IsShow());
}

// The pop-up is a single shared object that is filled again for each recipe, so each call must set
// the use button afresh and not keep the answer of the recipe before.
TEST_F(ItemHeaderTest, RecipeInfoUseButtonFollowsTheOpenConditions) {
  CDRecipeInfo& recipeInfo = *CDRecipeInfo::Get();
  const DBC_ItemData& scroll = *DBC_ItemData::GetData(50);
  const DBC_ItemData& bench = *DBC_ItemData::GetData(10);
  // Recipe 100 has NULL for its open conditions, which means there is nothing to meet, and the
  // button shows.
  recipeInfo.SetRecipeInfo(scroll, *DBC_CraftingData::GetData(100), bench);
  EXPECT_TRUE(recipeInfo.IsShowUseButton());
  EXPECT_EQ(recipeInfo.RecipeName(), "bench recipe");
  EXPECT_EQ(recipeInfo.GetItemName(), "bench");
  EXPECT_EQ(recipeInfo.GetItemInfo->ItemName(), "bench");
  // Condition ids and values are lists paired by position: '1|1' with '1|5' asks for level 1 and
  // for level 5. The player at level 3 meets the first but not the second, so all the conditions
  // must hold.
  recipeInfo.SetRecipeInfo(scroll, *DBC_CraftingData::GetData(101), bench);  // level 5 needed
  EXPECT_FALSE(recipeInfo.IsShowUseButton());
  // Here the pairs are id 1 with level 9 and id 77 with 1. OpenData has no row 77, and the button
  // stays hidden.
  recipeInfo.SetRecipeInfo(scroll, *DBC_CraftingData::GetData(102), bench);  // level 9 first
  EXPECT_FALSE(recipeInfo.IsShowUseButton());
}

TEST_F(ItemHeaderTest, LoadingProgress) {
  FakeHeaderWidget widget;
  CDCraftingLoading& loading = *CDCraftingLoading::Get();
  // The name shown is the recipe's 'make bench', not the name 'bench' of the item it makes.
  loading.SetCraftingLoadingWindow(DBC_CraftingData::GetData(100), &widget);
  EXPECT_EQ(loading.ItemName(), "make bench");
  // The bar starts full and runs down as the percentage rises.
  EXPECT_EQ(loading.ItemProgressBarValue(), 1.0f);
  EXPECT_EQ(widget.bound, loading.MainGetItemInfo);
  // The number drops its fraction, so 37.9 shows as 37 and is not rounded to 38. The bar keeps the
  // fraction: 1 - 37.9 / 100 = 0.621.
  loading.SetPercentValue(37.9f);
  EXPECT_EQ(loading.ItemProcessValue(), 37);
  EXPECT_NEAR(loading.ItemProgressBarValue(), 0.621f, 1e-5);
  // Recipe 103 has NULL for the item it gives. The call then leaves the window alone, so name and
  // percentage are still those of recipe 100.
  loading.SetCraftingLoadingWindow(DBC_CraftingData::GetData(103), &widget);  // makes nothing
  EXPECT_EQ(loading.ItemName(), "make bench");
  EXPECT_EQ(loading.ItemProcessValue(), 37);
}

// Runs the same context twice with the server's reply. The second call matters as much as the
// first, because the rare slots, the buff count and the visible widgets left by the first must not
// show through.
TEST_F(ItemHeaderTest, CraftResultGainBuffsAndRareExtras) {
  CDCraftingResult& result = *CDCraftingResult::Get();
  FakeHeaderWidget main, rare1, rare2;
  const std::vector<IQmCommonItemInfoWidget*> rares{&rare1, &rare2};
  // The experience held before the craft. The reply carries the new total and not the gain, so the
  // gain is 130 - 100 = 30.
  user_->LevelInfo->SetUserExp(100);
  CraftItemRes res;
  res.craftingId = 100;
  res.userExp = 130;
  res.buffedExp = 4;
  // The extras are walked in the order they are added, 12, 13, 11, and not by id. That is why the
  // second slot below holds item 13 with its count of 2; sorted by id it would be item 12 with 1.
  res.gachaRareItems.emplace();
  (*res.gachaRareItems)[12] = 1;
  (*res.gachaRareItems)[13] = 2;
  (*res.gachaRareItems)[11] = 3;
  res.buffedItemInfo.emplace();
  (*res.buffedItemInfo)[10] = 2;
  // The last argument is the number of crafts. Recipe 100 gives 2 benches each time, so 3 crafts
  // make 6.
  result.SetCraftingResultContext(res, &main, rares, 3);
  EXPECT_EQ(result.GetCurrentAddExp, 30);
  EXPECT_EQ(result.UserExp(), "+30");
  EXPECT_EQ(result.UserBuffExp(), "(+4)");
  EXPECT_TRUE(result.IsReduceGetExp());  // 30 below the recipe's 40
  EXPECT_TRUE(result.IsShowBuffExp());
  EXPECT_EQ(result.GetMainItemId, 10);
  EXPECT_EQ(result.GetMainItemCount, 6);
  // Taken from the buffed entry whose key is the main item's id, 10. It is reported next to the
  // total of 6.
  EXPECT_EQ(result.GetMainItemBuffCount(), 2);
  EXPECT_EQ(result.NoticeMessage(), "sent to bag");
  EXPECT_EQ(result.MainGetItemInfo->ItemCount(), 6);
  ASSERT_EQ(result.RareGetItemInfoList.size(), 2u);  // two widgets: the third extra is dropped
  EXPECT_EQ(result.RareGetItemInfoList[1]->ItemCount(), 2);
  EXPECT_EQ(rare2.visible, true);

  // Saved experience above the new total: no gain, and the saved values are used up.
  result.SavePrevLevelInfo();
  // Replaces the value just saved, so the gain is now measured from 500 instead of the player's
  // live experience: 480 - 500 = -20, which is shown as 0.
  result.PrevUserExp = 500;
  res.userExp = 480;
  // emplace() puts a new empty map in place of the old one, so the three extras of the first call
  // are gone before the new ones go in.
  res.gachaRareItems.emplace();
  (*res.gachaRareItems)[12] = 1;
  (*res.gachaRareItems)[77] = 1;  // no row: the walk ends here
  (*res.gachaRareItems)[13] = 1;
  res.buffedItemInfo.emplace();
  result.SetCraftingResultContext(res, &main, rares, 1);
  EXPECT_EQ(result.GetCurrentAddExp, 0);
  EXPECT_EQ(result.PrevUserExp, 0);
  EXPECT_EQ(result.PrevUserLevel, 0);
  EXPECT_EQ(result.RareGetItemInfoList.size(), 1u);
  // The first call made this widget visible. With a single extra left, the unused widget has to be
  // hidden explicitly or it would keep showing the old item.
  EXPECT_EQ(rare2.visible, false);
  EXPECT_EQ(result.GetMainItemBuffCount(), 0);
  EXPECT_FALSE(result.IsShowGetMainItemBuffCount());
}

// The local reply is a type of its own with its own overload. It already states the gain, so no
// earlier total is needed to work it out.
TEST_F(ItemHeaderTest, TheLocalCraftReplyTakesItsExperienceAsSentAndNamesTheMailbox) {
  CDCraftingResult& result = *CDCraftingResult::Get();
  FakeHeaderWidget main, rare1, rare2;
  const std::vector<IQmCommonItemInfoWidget*> rares{&rare1, &rare2};
  // Values that would change the result if they were used: the tests further down expect both to
  // be still there, unlike the server overload, which sets them to 0.
  result.PrevUserLevel = 2;
  result.PrevUserExp = 500;
  RES_CRAFTING_MAKEITEM res;
  res.CraftingID = 100;
  // A gain, not a total. It reaches the text unchanged as +25, although the saved experience is
  // 500.
  res.AddUserExp = 25;
  res.AddUserBuffExp = 3;
  res.AddBaseItemCounts = {4, 9};
  res.GetRareItems = {{12, 1}};
  // This flag alone picks the message: string 1001 when something went to the mailbox and string
  // 1000 otherwise, as the second call shows.
  res.InventoryModifiedInfo.IsAddPost = true;
  result.SetCraftingResultContext(res, &main, rares, 2);
  EXPECT_EQ(result.CraftingID(), 100);
  EXPECT_EQ(result.NoticeMessage(), "some to mail");
  EXPECT_EQ(result.GetCurrentAddExp, 25);
  EXPECT_EQ(result.UserExp(), "+25");
  EXPECT_EQ(result.UserBuffExp(), "(+3)");
  EXPECT_TRUE(result.IsReduceGetExp());  // 25 below the recipe's 40
  EXPECT_EQ(result.PrevUserExp, 500) << "the saved level values are neither used nor reset";
  EXPECT_EQ(result.PrevUserLevel, 2);
  EXPECT_EQ(result.GetMainItemCount, 4);
  EXPECT_EQ(result.GetMainItemBuffCount(), 4) << "the first base count";
  EXPECT_TRUE(result.IsShowRareItemWindow());
  EXPECT_EQ(result.RareGetItemInfoList.size(), 1u);
  EXPECT_EQ(rare2.visible, false);

  // The same reply is sent again with its lists emptied. An empty base list has no first entry to
  // read and must give a buff count of 0, and an empty rare list must close the rare window.
  res.InventoryModifiedInfo.IsAddPost = false;
  res.AddBaseItemCounts.clear();
  res.GetRareItems.clear();
  result.SetCraftingResultContext(res, &main, rares, 1);
  EXPECT_EQ(result.NoticeMessage(), "sent to bag");
  EXPECT_EQ(result.GetMainItemBuffCount(), 0);
  EXPECT_FALSE(result.IsShowGetMainItemBuffCount());
  EXPECT_FALSE(result.IsShowRareItemWindow());
  res.CraftingID = 999;  // no recipe: the result stays
  result.SetCraftingResultContext(res, &main, rares, 1);
  EXPECT_EQ(result.CraftingID(), 100);
}

// A reform gives no experience here, so the same text field carries the deco points gained over
// the grade below, and the deco icon is shown with it.
TEST_F(ItemHeaderTest, ReformResultDecoGain) {
  CDCraftingResult& result = *CDCraftingResult::Get();
  FakeHeaderWidget main, rare;
  std::vector<IQmCommonItemInfoWidget*> rares{&rare};
  // The slot carries plain pointers to table rows, so it is usable only as long as the tables stay
  // filled.
  CDReformDetailSlot slot;
  slot.dbcReformData = DBC_ReformItemData::GetData(100000010);
  slot.dbcCraftingData = DBC_CraftingData::GetData(100);
  ReformItemRes res;
  res.newItemId = 100000010;
  result.SetReformResultContext(res, &main, rares, 1, &slot);
  EXPECT_EQ(result.UserExp(), "+15");  // 45 over the base bench's 30
  EXPECT_TRUE(result.IsShowDecoIcon());
  EXPECT_FALSE(result.IsShowRareItemWindow());
  EXPECT_EQ(rare.visible, false);
  // The main item is headed by the base item's name, even though the reform row has a name of its
  // own, 'bench+1'.
  EXPECT_EQ(result.MainGetItemInfo->ItemName(), "bench");

  // The digits in front of the item id give the grade, so the one below 200000010 is 100000010.
  // From grade 2 on the gain is measured from the previous grade's row and no longer from the base
  // item, which would have given 52 - 30 = 22.
  slot.dbcReformData = DBC_ReformItemData::GetData(200000010);
  res.newItemId = 200000010;
  result.SetReformResultContext(res, &main, rares, 1, &slot);
  EXPECT_EQ(result.UserExp(), "+7");  // 52 over grade 1's 45
  res.newItemId = 300000010;          // its previous grade has no row
  result.SetReformResultContext(res, &main, rares, 1, &slot);
  EXPECT_EQ(result.UserExp(), "+0");
}

}  // namespace
}  // namespace player_test
