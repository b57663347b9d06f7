#include "context/crafting/cd_crafting_detail.h"
#include "context/crafting/cd_crafting_make.h"
#include "context/crafting/cd_item_material_slot.h"
#include "context/crafting/cd_item_upgrade.h"
#include "context/crafting/cd_reform_make.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "context/character/cd_char.h"
#include "context/home/cd_home.h"
#include "context/inventory/qm_derived_data_client.h"
#include "network/messages/shared_records.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "gamedata/world/minigame_data.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

// Materials 1 and 2; product 10 (a bench of grade 1 in group 50, deco 8) with grade 2 (item 11,
// deco 3, needs 2 of item 1) and grade 3 (item 12, deco 9, nothing needed); item 20 a station
// with no grade chain. Recipes: 100 makes 2 of item 10 from 1 x2 + 2 x1 for 200 gold, worth 5
// experience; 101 is free, worth 10, with level thresholds 10 and 20 (limits 8 and 5). 102 and
// 103 (metalwork at no station) show one and none of their two rare extras.
constexpr const char* kRows =
    "INSERT INTO ItemData (ItemId, ItemType, ItemGroupId, Grade, DecoPoint, ReqItemId, ReqItemValue, BuyPriceType,"
    " BuyPriceValue, GrowthTime, IsShow, UseSlot, MaxStack, Name_Jpn) VALUES"
    " (1, 0, 0, 0, 0, NULL, NULL, 0, 0, 0, 1, 1, 99, 'wood'), (2, 0, 0, 0, 0, NULL, NULL, 0, 0, 0, 1, 1, 99, 'nail'),"
    " (10, 2, 50, 1, 8, NULL, NULL, 0, 0, 0, 1, 1, 99, 'bench'),"
    " (11, 2, 50, 2, 3, '1', '2', 0, 300, 3700, 1, 1, 99, 'bench+'),"
    " (12, 2, 50, 3, 9, NULL, NULL, 0, 500, 60, 1, 1, 99, 'bench++'),"
    " (20, 2, 60, 1, 1, NULL, NULL, 0, 0, 0, 1, 1, 99, 'stove');"
    "INSERT INTO ItemData (ItemId, ItemType, InvenTapType, DecoPoint, IsShow, UseSlot, MaxStack, Name_Jpn) VALUES"
    " (70, 2, 2, 30, 1, 1, 99, 'chair');"
    "INSERT INTO ReformItemData (ItemId, OriginalId, OpenValue, PriceType, PriceValue, DecoPoint, ReqItemId,"
    " ReqItemValue) VALUES (100000070, 70, 1, 0, 500, 45, '1', '1'), (100000070, 70, 2, 0, 600, 46, '1', '1'),"
    " (300000070, 70, 1, 0, 900, 80, '1', '1');"
    "INSERT INTO CraftingData (CraftId, CraftType, IsReform, GetItemId, GetItemValue, IsShow) VALUES"
    " (200, 11, 1, '70', '1', 1), (201, 11, 1, '70', '1', 1), (202, 11, 1, NULL, NULL, 1), (203, 11, 0, '70', '1', 1);"
    "UPDATE ItemData SET BuffDesc = NULL;"
    "INSERT INTO ItemData (ItemId, ItemType, IsUnique, BuffID, BuffValue, IsShow) VALUES (30, 3, 1, '19|20', '10|15', 1);"
    "INSERT INTO GroupItemData (ItemGroupId, ItemId, Grade) VALUES (50, 10, 1), (50, 11, 2), (50, 12, 3);"
    "INSERT INTO CraftingData (CraftId, CraftObjItemId, CraftType, ReqItemId, ReqItemValue, GetItemId, GetItemValue,"
    " CraftPriceType, CraftPriceValue, CraftMax, MultiStart, MultiValue, UserExp, UserExpLevel, UserExpLimit, IsShow,"
    " SortIndex, RareItemCnt, RareItemId, RareItemUIShow, ShowItemInfoShotcut) VALUES"
    " (100, 20, 1, '1|2', '2|1', '10', '2', 0, 200, 10, 100, 0, 5, NULL, NULL, 1, 2, 0, NULL, NULL, 1),"
    " (101, 20, 1, NULL, NULL, '10', '1', 0, 0, 10, 100, 0, 10, '10|20', '8|5', 1, 1, 2, '1|2|10', '1|1|1', 1),"
    " (102, 999, 2, NULL, NULL, '10', '1', 0, 0, 10, 100, 0, 10, NULL, NULL, 1, 3, 2, '1|2', '0|1', 1),"
    " (103, 999, 2, NULL, NULL, '10', '1', 0, 0, 10, 100, 0, 10, NULL, NULL, 1, 4, 2, '1|2', '0|0', 1);";

class CraftingTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenAllTables(std::string("INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (2, 2);") + kRows);
    user_ = &NewLogin();
    user_->LevelInfo->SetUserLevel(1);
  }
  void TearDown() override {
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    PlayerTest::TearDown();
  }
  void Hold(int32_t itemId, int32_t count) { user_->Inventory->AddStackItem(itemId, count); }
  const DBC_CraftingData* Recipe(int32_t id) { return DBC_CraftingData::GetData(id, false); }
  // The make screen for a recipe as the window drives it: fill, then the window's limits.
  CDCraftingMake& Make(int32_t recipeId, int32_t count) {
    slot_ = std::make_shared<CDCraftingDetailSlot>(Recipe(recipeId));
    CDCraftingMake& make = *CDCraftingMake::Get();
    make.SetCraftingMakeWindow(4, 2, Recipe(recipeId));
    const int32_t possible = std::min(slot_->CraftingMakePossibleCount(), Recipe(recipeId)->CraftMax());
    make.UpdateContextData(*slot_, possible, slot_->IsCraftingMakePossible() ? 1 : 0, 0);
    if (count != 1) make.ChangedCurrentSetMakeCount(count);
    return make;
  }
  CDUser* user_ = nullptr;
  std::shared_ptr<CDCraftingDetailSlot> slot_;
};

TEST_F(CraftingTest, MaterialRowsFillOnePerWidgetAndShowHeldOverNeeded) {
  Hold(1, 3);
  CDItemMaterialSlot::List rows;
  CDItemMaterialSlot::SetItemMaterialSlot(5, {1, 2, 1}, {5, 1, 3}, &rows);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0]->RequireCountText(), std::optional<std::string>("3/5"));
  EXPECT_EQ(rows[0]->EnoughMaterialType(), Type_EnoughMaterial::LackMaterial);
  EXPECT_EQ(rows[1]->RequireCountText(), std::optional<std::string>("0/1"));
  EXPECT_EQ(rows[2]->EnoughMaterialType(), Type_EnoughMaterial::EnoughMaterial);
  for (size_t i = 3; i < 5; ++i) {
    EXPECT_TRUE(rows[i]->IsEmptyMaterialSlot());
    EXPECT_FALSE(rows[i]->IsShowMaterialSlot());
  }
  rows[0]->UpdateSelectedCount(4);
  EXPECT_EQ(rows[0]->RequireCountText(), std::optional<std::string>("3/20"));
  // Arrays of different lengths leave the rows as they were.
  CDItemMaterialSlot::SetItemMaterialSlot(5, {1}, {1, 2}, &rows);
  EXPECT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0]->ItemID(), 1);
}

// Rare extras: at most two shown rows; with fewer shown, the widgets left over get empty hidden
// rows (a widget bound to nothing would show its template's placeholder picture).
TEST_F(CraftingTest, RareRowsShowAtMostTwoAndHideTheWidgetsLeftOver) {
  struct Case {
    int32_t recipe, widgets;
    std::vector<int32_t> ids;  // 0: an empty hidden row
  };
  for (const Case& c : {Case{101, 2, {1, 2}}, Case{101, 3, {1, 2}}, Case{102, 2, {2, 0}}, Case{103, 2, {0, 0}},
                        Case{102, 0, {2}}}) {
    SCOPED_TRACE(testing::Message() << "recipe " << c.recipe << ", " << c.widgets << " widgets");
    CDItemMaterialSlot::List rare;
    CDItemMaterialSlot::SetCraftingRareSlot(c.widgets, *Recipe(c.recipe), &rare);
    ASSERT_EQ(rare.size(), c.ids.size());
    for (size_t i = 0; i < rare.size(); ++i) {
      EXPECT_EQ(rare[i]->ItemID(), c.ids[i]) << i;
      EXPECT_EQ(rare[i]->IsShowMaterialSlot(), c.ids[i] != 0) << i;
      EXPECT_EQ(rare[i]->IsEmptyMaterialSlot(), c.ids[i] == 0) << i;
    }
  }
}

TEST_F(CraftingTest, TheMaximumCountsItemsSoSeveralItemsPerCraftStillReachIt) {
  Hold(1, 8);
  Hold(2, 4);  // four crafts, two items each
  CDCraftingMake& make = Make(100, 1);
  EXPECT_EQ(make.GetItemValuePerOnce, 2);
  EXPECT_EQ(make.CraftingMaxMakeCount(), 8);
  for (int32_t n : {1, 2, 3}) {
    make.ChangedCurrentSetMakeCount(n);
    EXPECT_FALSE(make.IsMaxCount()) << n;
    EXPECT_EQ(make.CraftingSetMakeCount(), 2 * n);
  }
  make.ChangedCurrentSetMakeCount(4);
  EXPECT_TRUE(make.IsMaxCount());
  EXPECT_EQ(make.ItemMaterialSlotList[0]->RequireCountText(), std::optional<std::string>("8/8"));
  // The count the request carries never leaves 1..the makeable crafts.
  make.ChangedCurrentSetMakeCount(9);
  EXPECT_EQ(make.RequestMakeCount(), 4);
  make.ChangedCurrentSetMakeCount(-3);
  EXPECT_EQ(make.RequestMakeCount(), 1);
}

TEST_F(CraftingTest, PriceSavingAndExperienceUseWholeNumbers) {
  Hold(1, 2);
  Hold(2, 1);
  user_->Profile->SetGold(100);  // less than the price
  CDCraftingMake& make = Make(100, 1);
  EXPECT_EQ(make.TotalPriceValue(), 200);
  EXPECT_FALSE(make.EnoughPrice());
  EXPECT_EQ(make.ReducePriceValue(), 0);  // no buffs
  EXPECT_FALSE(make.IsShowReducePrice());
  // A worn piece takes 10 gold off, then 15 %: 190 - 28 = 162; the saving shows whatever the
  // wallet holds.
  auto worn = std::make_shared<CDEquipItem>();
  worn->Item_UniqueKey = 1;
  worn->SetByItemId(30);
  user_->Char->AddEquip(eEquip::Clothes, worn);
  make.ChangedCurrentSetMakeCount(1);
  EXPECT_EQ(make.ReducePriceValue(), 38);
  EXPECT_TRUE(make.IsShowReducePrice());
  // Experience 5 a craft: 5 buffed too (not 4), so three crafts give 15 and 15.
  make.ChangedCurrentSetMakeCount(3);
  EXPECT_EQ(make.GetUserExpValue(), 15);
  EXPECT_EQ(make.GetUserBuffExpValue(), 15);
  // A free recipe saves nothing (never -1).
  CDCraftingMake& free = Make(101, 1);
  EXPECT_EQ(free.TotalPriceValue(), 0);
  EXPECT_EQ(free.ReducePriceValue(), 0);
  EXPECT_FALSE(free.IsShowReducePrice());
}

TEST_F(CraftingTest, AnUnmakeableRecipeIsPricedForOneCraftAndCountsZero) {
  CDCraftingMake& make = Make(100, 1);
  EXPECT_FALSE(slot_->IsCraftingMakePossible());
  EXPECT_EQ(make.TotalPriceValue(), 200);
  EXPECT_EQ(make.CraftingSetMakeCount(), 0);
  EXPECT_EQ(make.GetUserExpValue(), 5);
  EXPECT_EQ(make.GetUserBuffExpValue(), 0);
  EXPECT_FALSE(make.IsShowBuffExp());
  EXPECT_TRUE(make.IsMinCount());
  EXPECT_TRUE(make.IsMaxCount());
  EXPECT_EQ(make.RequestMakeCount(), 0);
  EXPECT_EQ(make.ItemMaterialSlotList[0]->RequireCountText(), std::optional<std::string>("0/2"));
}

TEST_F(CraftingTest, LevelThresholdsLimitTheExperience) {
  const std::pair<int32_t, int32_t> cases[] = {{9, 10}, {10, 8}, {19, 8}, {20, 5}, {40, 5}};
  for (auto [level, exp] : cases) {
    user_->LevelInfo->SetUserLevel(level);
    CDCraftingMake& make = Make(101, 1);
    EXPECT_EQ(make.GetUserExpValue(), exp) << level;
    EXPECT_EQ(make.IsReduceGetExp(), exp < 10) << level;
  }
}

TEST_F(CraftingTest, TheListPutsFavouritesFirstThenIndexAndFiltersOpenAndMakeable) {
  CDCraftingDetail& detail = *CDCraftingDetail::Get();
  detail.UpdateCraftingDetailList();  // before any fill: nothing
  EXPECT_TRUE(detail.CraftingDetailSlotList.empty());
  detail.UpdateCraftingDetailList(Ref_CraftType::WOODENCRAFTING, 20);
  ASSERT_EQ(detail.CraftingDetailSlotList.size(), 2u);
  EXPECT_EQ(detail.CraftingDetailSlotList[0]->dbcCraftingData->CraftId(), 101);  // index 1 before 2
  EXPECT_EQ(detail.ItemName(), std::optional<std::string>("stove"));
  detail.UpdateCraftingDetailCollection(true);
  EXPECT_TRUE(detail.CraftingDetailSlotList.empty());  // 101 needs nothing: count 0; 100 short
  Hold(1, 2);
  Hold(2, 1);
  detail.UpdateCraftingDetailList();
  detail.UpdateCraftingDetailCollection(true);
  ASSERT_EQ(detail.CraftingDetailSlotList.size(), 1u);
  EXPECT_EQ(detail.CraftingDetailSlotList[0]->CraftingMakePossibleCount(), 1);
}

TEST_F(CraftingTest, UpgradeShowsTheNextGradeAndTheTopGradeLeavesNoOffer) {
  Hold(1, 2);
  user_->Profile->SetGold(1000);
  auto bench = std::make_shared<CDFieldObject>();
  bench->Item_UniqueKey = 5;
  bench->Item_ID = 10;
  CDItemUpgrade& upgrade = *CDItemUpgrade::Get();
  upgrade.SetItemUpgradeUI(bench, 3);
  EXPECT_EQ(upgrade.ItemNextGrade(), std::optional<std::string>("2"));
  EXPECT_EQ(upgrade.ItemName(), std::optional<std::string>("bench+"));
  EXPECT_EQ(upgrade.ItemUpgradePrice(), 300);
  EXPECT_TRUE(upgrade.EnoughPrice());
  EXPECT_TRUE(upgrade.IsShowSmallSlotBG());
  // The next grade lowers the deco point (8 to 3): the home without the bench plus the new
  // grade must stay at or above 0.
  EXPECT_EQ(upgrade.IsRangeDecoPoint(), user_->GetCalculateDecoPoint(11, nullptr, nullptr, nullptr) >= 0);
  EXPECT_TRUE(upgrade.IsPossibleUpgrade());
  ASSERT_TRUE(upgrade.NextItemData());

  // A bench at the top grade: "MAX", and nothing of the previous offer stays possible.
  bench->Item_ID = 12;
  upgrade.SetItemUpgradeUI(bench, 3);
  EXPECT_EQ(upgrade.ItemNextGrade(), std::optional<std::string>("MAX"));
  EXPECT_EQ(upgrade.ItemNextDecoPoint(), std::optional<std::string>(""));
  EXPECT_EQ(upgrade.ItemName(), std::optional<std::string>("bench++"));
  EXPECT_FALSE(upgrade.IsPossibleUpgrade());
  EXPECT_EQ(upgrade.NextItemData(), nullptr);
  EXPECT_EQ(upgrade.ItemUpgradePrice(), 0);
  upgrade.UpdateUIByItemChange(3);  // no next grade: nothing changes
  EXPECT_FALSE(upgrade.IsPossibleUpgrade());

  // A station without a grade chain leaves the window as it was.
  auto stove = std::make_shared<CDFieldObject>();
  stove->Item_ID = 20;
  upgrade.SetItemUpgradeUI(stove, 3);
  EXPECT_EQ(upgrade.ItemName(), std::optional<std::string>("bench++"));
}

TEST_F(CraftingTest, AnUpgradeShortOfMaterialsCannotStart) {
  auto bench = std::make_shared<CDFieldObject>();
  bench->Item_ID = 10;
  CDItemUpgrade& upgrade = *CDItemUpgrade::Get();
  upgrade.SetItemUpgradeUI(bench, 3);
  EXPECT_FALSE(upgrade.EnoughMaterial);
  EXPECT_FALSE(upgrade.IsPossibleUpgrade());
  Hold(1, 2);
  upgrade.UpdateUIByItemChange(3);
  EXPECT_TRUE(upgrade.EnoughMaterial);
}

TEST_F(CraftingTest, NoFurnitureToReformEndsTheSelectModeWhenTheBoxIsCancelled) {
  // The mode stack is the presenter's: the box's Cancel ends the crafting select mode there.
  struct ModeEnds : TestPresenter {
    std::vector<std::pair<eQmUIMode, int32_t>> ended;
    void UIModeEnd(eQmUIMode mode, int32_t option) override { ended.emplace_back(mode, option); }
  };
  auto presenter = std::make_shared<ModeEnds>();
  UiPresenterSeam().Install(presenter);
  Quenmar::GameData::DerivedDataClientSeam().Install(QmUtil::MakeDerivedDataClient());
  CDCraftingDetail& detail = *CDCraftingDetail::Get();
  presenter->QueueAnswer(QmMsgBoxAnswer::OkYes);
  detail.UpdateCraftingDetailList(Ref_CraftType::REFORM, 20);  // nothing placeable held
  ASSERT_EQ(presenter->Shown().size(), 1u);
  EXPECT_EQ(presenter->Shown().back()->Spec().textId, static_cast<int32_t>(Ref_MessageBox::No_Furniture_Inventory));
  EXPECT_TRUE(presenter->ended.empty()) << "only Cancel leaves the mode";
  presenter->QueueAnswer(QmMsgBoxAnswer::Cancel);
  detail.UpdateCraftingDetailList(Ref_CraftType::REFORM, 20);
  EXPECT_EQ(presenter->ended, (std::vector<std::pair<eQmUIMode, int32_t>>{{eQmUIMode::Craft_Select, 2}}));
}

TEST_F(CraftingTest, ReformRowsFollowTheGuildLevelAndTheGainComesFromTheRows) {
  Hold(70, 2);
  Hold(1, 3);
  user_->Inventory->AddCDInventoryItem(2100000070, 1, eItemState_None);  // grade 21: no grade above fits an id
  user_->Profile->SetGold(550);
  user_->Profile->SetGuildLevel(2);  // the player's guild level, as the profile holds it
  Quenmar::GameData::DerivedDataClientSeam().Install(QmUtil::MakeDerivedDataClient());
  CDCraftingDetail& detail = *CDCraftingDetail::Get();
  detail.UpdateCraftingDetailList(Ref_CraftType::REFORM, 20);
  // Two reform recipes of the chair, the later row of the target id open at level 2; the
  // recipe without products and the one that is no reform give nothing.
  ASSERT_EQ(detail.ReformDetailSlotList.size(), 2u);
  const auto& slot = detail.ReformDetailSlotList[0];
  EXPECT_EQ(slot->dbcReformData->PriceValue(), 600);
  EXPECT_TRUE(slot->IsOpenReform());
  EXPECT_EQ(slot->CraftingMakePossibleCount(), 3);
  EXPECT_EQ(detail.ObjectUpgradeLevel(), 0);
  user_->Profile->SetGuildLevel(1);
  detail.UpdateCraftingDetailList();
  ASSERT_EQ(detail.ReformDetailSlotList.size(), 2u);
  EXPECT_EQ(detail.ReformDetailSlotList[0]->dbcReformData->PriceValue(), 500);
  EXPECT_FALSE(NextReformItemId(2100000070).has_value());
  EXPECT_EQ(NextReformItemId(100000070), std::optional<int32_t>(200000070));

  CDReformMake& make = *CDReformMake::Get();
  auto chosen = detail.ReformDetailSlotList[0];
  make.SetCraftingMakeWindow(3, 2, chosen);
  make.UpdateContextData(chosen, chosen->CraftingMakePossibleCount(), 1);
  EXPECT_EQ(make.GetUserExpValue(), 15);  // 45 - 30
  EXPECT_EQ(make.TotalPriceValue(), 500);
  EXPECT_TRUE(make.EnoughPrice());
  make.ChangedCurrentSetMakeCount(3);
  EXPECT_EQ(make.TotalPriceValue(), 500);  // flat
  EXPECT_FALSE(make.IsMaxCount());
  EXPECT_FALSE(make.IsMinCount());
  EXPECT_FALSE(make.IsShowReducePrice());
  // A third-grade target whose second-grade row is missing: no gain, not the last one shown.
  chosen->SetdbcReformData(DBC_ReformItemData::GetData(300000070, false));
  make.ChangedCurrentSetMakeCount(1);
  EXPECT_EQ(make.GetUserExpValue(), 0);
}

// Where a material can be got: recipe 300 needs level 1 and level 5 (the player is level 3),
// 301 level 1 only, 302 nothing; minigame 7 of world 3 needs level 1, minigame 8's world 99 has
// no row.
class GetMaterialSlotTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenAllTables(
        "INSERT INTO OpenData (OpenDataId, OpenType) VALUES (1, 1);"
        "INSERT INTO CraftingData (CraftId, CraftType, IconId, AtlasType, Name_Jpn, OpenDataId, OpenValue, IsShow)"
        " VALUES (300, 1, 'icon_saw', 2, 'Saw', '1|1', '1|5', 1), (301, 1, 'icon_saw', 2, 'Saw', '1', '1', 1),"
        " (302, 1, 'icon_pot', 3, 'Pot', NULL, NULL, 1);"
        "INSERT INTO WorldData (WorldId, IconId, AtlasType, IsShow) VALUES (3, 'icon_pond', 1, 1);"
        "INSERT INTO MinigameData (MinigameId, Name_Jpn, WorldId, MinigameLevel, OpenDataId, OpenValue, IsShow)"
        " VALUES (7, 'Fishing', 3, 4, '1', '1', 1), (8, 'Digging', 99, 2, '1', '1', 1);");
    NewLogin().LevelInfo->SetUserLevel(3);
  }
  void TearDown() override {
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    PlayerTest::TearDown();
  }
};

TEST_F(GetMaterialSlotTest, ARecipeOrAMinigameRowTellsWhereAndWhetherItIsOpen) {
  struct Case {
    int32_t recipe;
    bool open;
    const char* icon;
    Type_AtlasType atlas;
  };
  for (const Case& c : {Case{300, false, "icon_saw", static_cast<Type_AtlasType>(2)},
                        Case{301, true, "icon_saw", static_cast<Type_AtlasType>(2)},
                        Case{302, false, "icon_pot", static_cast<Type_AtlasType>(3)}}) {
    SCOPED_TRACE(c.recipe);
    const DBC_CraftingData* recipe = DBC_CraftingData::GetData(c.recipe, false);
    ASSERT_NE(recipe, nullptr);
    CDGetMaterialSlot slot(*recipe);
    EXPECT_EQ(slot.IsOpenGetPlace(), c.open) << "every condition, in order; none listed is closed";
    EXPECT_EQ(slot.GetPlaceIconName(), std::optional<std::string>(c.icon));
    EXPECT_EQ(slot.IconAtlasType(), c.atlas);
    EXPECT_EQ(slot.GetPlaceLevel(), 1);
    EXPECT_EQ(slot.m_dbcCraftingData, recipe);
  }
  EXPECT_EQ(CDGetMaterialSlot(*DBC_CraftingData::GetData(300, false)).GetPlaceName(), std::optional<std::string>("Saw"));

  const auto* fishing = Quenmar::GameData::DBC_MinigameData::GetData(7, false);
  ASSERT_NE(fishing, nullptr);
  CDGetMaterialSlot pond(*fishing);
  EXPECT_TRUE(pond.IsOpenGetPlace());
  EXPECT_EQ(pond.GetPlaceName(), std::optional<std::string>("Fishing"));
  EXPECT_EQ(pond.GetPlaceLevel(), 4);
  EXPECT_EQ(pond.GetPlaceIconName(), std::optional<std::string>("icon_pond")) << "the world's icon";
  EXPECT_EQ(pond.IconAtlasType(), static_cast<Type_AtlasType>(1));
  EXPECT_EQ(pond.m_dbcMinigameData, fishing);

  // Without its world row only the open state is set.
  CDGetMaterialSlot digging(*Quenmar::GameData::DBC_MinigameData::GetData(8, false));
  EXPECT_TRUE(digging.IsOpenGetPlace());
  EXPECT_EQ(digging.GetPlaceLevel(), 0);
  EXPECT_FALSE(digging.GetPlaceName().has_value());
}

}  // namespace
}  // namespace player_test
