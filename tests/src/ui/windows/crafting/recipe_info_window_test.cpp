// The recipe item's popup: refused without its recipe or product, crafting from the recipe
// refused in a room, and selling through the item info window's stack.

#include "../item_info_fixture.h"

#include "context/crafting/cd_recipe_info.h"
#include "context/util/qm_util_widget_kit.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "context/extend/cd_popup_extend.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "gamedata/items/crafting_tables.h"
#include "context/crafting/cd_crafting_make.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"
#include "ui/windows/crafting/qm_ui_window_recipe_info.h"

namespace items_test {
namespace {

// Recipe items: 40 names recipe 300 (makes wood), 41 names no recipe, 42 names recipe 301 whose
// product has no item row, 43 names recipe 302 (makes wood) locked until level 99. The saw plan
// and the wood have icons of their own.
constexpr const char* kRecipeRows =
    "INSERT INTO ItemData (ItemId, ItemType, UseAloneType, UseAloneValue, IsSell, SellPriceType, SellPriceValue,"
    " Name_Jpn, IconId) VALUES (40, 1, 5, 300, 1, 0, 3, 'saw plan', 'plan_icon'), (41, 1, 5, 999, 1, 0, 3, 'torn plan', ''),"
    " (42, 1, 5, 301, 1, 0, 3, 'odd plan', ''), (43, 1, 5, 302, 1, 0, 3, 'deep plan', '');"
    "UPDATE ItemData SET IconId = 'wood_icon' WHERE ItemId = 1;"
    "INSERT INTO OpenData (OpenDataId, OpenType) VALUES (5, 1);"
    "INSERT INTO CraftingData (CraftId, GetItemId, GetItemValue, IsShow, OpenDataId, OpenValue) VALUES"
    " (300, '1', '1', 1, NULL, NULL), (301, '777', '1', 1, NULL, NULL), (302, '1', '1', 1, '5', '99');";

// Fixture that swaps the base fixture's game tables for the shared item rows plus the recipe rows
// above. The tests open the popup through Recipe() and read the result back through the window
// manager, CDRecipeInfo and the make window.
class RecipeInfoTest : public ItemInfoWindowTest {
 protected:
  // The rows go in last because their UPDATE gives item 1 its icon: run before kItemRows it would
  // match no row and change nothing, without an error. The tables are cleared before the new image
  // is set, so that no row from an earlier image answers a lookup.
  RecipeInfoTest() {
    std::vector<std::string> sql;
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kItemRows);
    sql.push_back(kRecipeRows);
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
  }
  // A gtest ASSERT can't be used in a function that returns a value, so a failed load is only
  // reported here and each test has to stop itself on null.
  QmUIWindowRecipeInfo* Recipe() {
    QmUIWindowRecipeInfo* w = QmUIMode::WindowRecipeInfo();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  bool RecipeShown() { return Mgr()->IsShowWindow(eQmWindowType::invenroty_popup_recipe); }
  // The recipe the make window was set up with (0: none).
  int32_t MakeRecipe() {
    // Each link is tested before the next is followed, so this can be asked before any recipe has
    // reached the make window, and then gives 0.
    QmUIWindowCraftingMake* make = QmUIMode::WindowCraftingMake();
    return make && make->m_detailInfo && make->m_detailInfo->dbcCraftingData ? make->m_detailInfo->dbcCraftingData->CraftId()
                                                                              : 0;
  }
};

TEST_F(RecipeInfoTest, OnlyARecipeWithAProductOpens) {
  QmUIWindowRecipeInfo* w = Recipe();
  ASSERT_NE(w, nullptr);
  // Item 41 has UseAloneValue 999, and no CraftingData row has that id.
  EXPECT_FALSE(w->ShowRecipeInfo(Stack(41, 1))) << "no crafting row";
  EXPECT_FALSE(w->ShowRecipeInfo(Stack(42, 1))) << "no item row for the product";
  // Settled before looking, so a popup that opened late in spite of the false result would be
  // caught.
  Settle();
  EXPECT_FALSE(RecipeShown());
  ASSERT_TRUE(w->ShowRecipeInfo(Stack(40, 2)));
  Settle();
  EXPECT_TRUE(RecipeShown());
  // Item 40 leads to recipe 300 by its UseAloneValue, and that recipe's GetItemId '1' is the wood.
  EXPECT_EQ(w->GetItemId, 1);
  EXPECT_EQ(CDRecipeInfo::Get()->RecipeName(), "saw plan");
  EXPECT_EQ(CDRecipeInfo::Get()->GetItemName(), "wood");
  EXPECT_TRUE(CDRecipeInfo::Get()->IsShowUseButton()) << "no unlock condition";
}

// The popup draws the recipe item's icon and its product's.
TEST_F(RecipeInfoTest, ThePopupShowsTheRecipesAndTheProductsIcons) {
  // Answers every atlas type with the one atlas, which the kit owns; FindAtlas hands out a bare
  // pointer, so the kit has to outlive its users.
  struct IconKit : QmNoUtilWidgetKit {
    std::shared_ptr<rt::ui::UIAtlas> atlas = [] {
      auto a = rt::ui::UIAtlas::Create("icons");
      a->SetSpriteList({{"plan_icon", 0, 0, 8, 8}, {"wood_icon", 0, 8, 8, 8}});
      return a;
    }();
    rt::ui::UIAtlas* FindAtlas(Type_AtlasType) const override { return atlas.get(); }
  };
  // Installed before ShowRecipeInfo fills the icons, since the sprites are looked up through this
  // kit.
  UtilWidgetKitSeam().Install(std::make_shared<IconKit>());
  QmUIWindowRecipeInfo* w = Recipe();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->ShowRecipeInfo(Stack(40, 1)));
  Settle();
  struct Case {
    const char* what;
    QmUIItemIcon* icon;
    const char* sprite;
  };
  for (const Case& c : {Case{"recipe", w->m_RecipeIcon.Get(), "plan_icon"}, Case{"product", w->m_GetItemIcon.Get(), "wood_icon"}}) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.icon, nullptr) << "the popup's template names the icon";
    ASSERT_NE(c.icon->Icon.Get(), nullptr);
    EXPECT_TRUE(c.icon->Icon->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(c.icon->Icon->spriteName(), c.sprite);
  }
}

// An open recipe offers its crafting; a locked one offers its unlock conditions instead, so the
// conditions button never opens an empty list.
TEST_F(RecipeInfoTest, AnOpenRecipeOffersCraftingAndALockedOneItsConditions) {
  QmUIWindowRecipeInfo* w = Recipe();
  ASSERT_NE(w, nullptr);
  // A path that isn't found fails the test by itself; otherwise a renamed button would pass as
  // hidden wherever false is expected.
  auto shown = [w](const char* path) {
    rt::GameObject* go = w->GetGameObject()->FindChild(path);
    EXPECT_NE(go, nullptr) << path;
    return go && go->ActiveInHierarchy();
  };
  struct Case {
    int32_t item;
    bool craft, conditions;
  };
  // Item 40 comes again after the locked 43 to show that the same window turns its buttons back,
  // and doesn't just keep the state of the first recipe shown.
  for (const Case& c : {Case{40, true, false}, Case{43, false, true}, Case{40, true, false}}) {
    SCOPED_TRACE(c.item);
    ASSERT_TRUE(w->ShowRecipeInfo(Stack(c.item, 1)));
    Settle();
    EXPECT_EQ(CDRecipeInfo::Get()->IsShowUseButton(), c.craft);
    EXPECT_EQ(shown("Btn_Use"), c.craft);
    EXPECT_EQ(shown("Btn_Contents"), c.conditions);
  }
}

TEST_F(RecipeInfoTest, CraftingIsRefusedInARoomAndTheSaleSellsTheRecipeStack) {
  QmUIWindowRecipeInfo* w = Recipe();
  ASSERT_NE(w, nullptr);
  // Kept in a variable because the sale is checked against this very stack further down.
  auto stack = Stack(40, 2);
  ASSERT_TRUE(w->ShowRecipeInfo(stack));
  Settle();
  objects_->SetCurFieldType(FieldType::Room);
  w->OnButton_UseRecipe();
  h.Step(2);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Not in a room."});
  // The box alone doesn't prove the refusal: the make window must also have been given no recipe.
  EXPECT_EQ(MakeRecipe(), 0);
  Answer(true);
  // Only the field type changes between the two tries, so the room is what refused the first one.
  objects_->SetCurFieldType(FieldType::Dovrel);
  w->OnButton_UseRecipe();
  Settle();
  EXPECT_EQ(MakeRecipe(), 300);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Craft_Ready) << "recipe crafting: the make window's mode alone";
  EXPECT_TRUE(CDCraftingMake::Get()->IsRecipeCrafting());

  // Pressed after crafting has changed the mode, so the popup must still hold the stack it was
  // opened with.
  w->OnButton_ItemSell();
  Settle();
  EXPECT_EQ(Window()->CurrentStackItem(), stack) << "the popup's default sale sells this stack";
  EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::invenroty_popup_sell));
  // The sale's upper limit is the whole stack, the 2 passed to Stack(40, 2).
  EXPECT_EQ(CDPopupItemSell::Get()->ItemMaxCount(), 2);
}

}  // namespace
}  // namespace items_test
