// Crafting lists, the ingredient index, the result search, the reform list and grade chains.

#include <string>
#include <vector>

#include "context/inventory/cd_inventory.h"
#include "src/gamedata/derived/derived_support.h"

namespace derived_test {
namespace {

template <typename Map>
std::vector<int32_t> Keys(const Map& map) {
  std::vector<int32_t> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

// Crafting rows (type 6 cooking unless said): 1 shortcut sort 2; 2 shortcut sort 1; 3 shortcut,
// ended a day ago; 4 shortcut, ends at 12:30 UTC (21:30 KST); 5 not shortcut at station 900;
// 6 not shortcut at station 901; 7 hidden; 8 shortcut, sort 1 (after 2 by id).
// Item 900 is a public crafting object, 902 an ordinary one.
const char* kCraftRows = R"(
INSERT INTO ItemData (ItemId, IsShow, PublicCraftObj) VALUES
  (100, 1, 0), (101, 1, 0), (900, 1, 1), (901, 1, 1), (902, 1, 0);
INSERT INTO CraftingData (CraftId, CraftObjItemId, CraftObjGroupId, CraftType, ReqItemId,
  GetItemId, ShowItemInfoShotcut, IsShow, IsTestData, SortIndex, StartDate, EndDate) VALUES
  (1, 902, 0, 6, '100|100|101', '200', 1, 1, 0, 2, NULL, NULL),
  (2, 902, 0, 6, '100', '201', 1, 1, 0, 1, NULL, NULL),
  (3, 902, 0, 6, '100', '202', 1, 1, 0, 0, '2019-12-01 00:00:00', '2019-12-31 00:00:00'),
  (4, 902, 0, 6, '101', '203', 1, 1, 0, 5, '2019-12-01 00:00:00', '2020-01-01 21:30:00'),
  (5, 900, 0, 6, '100', '204', 0, 1, 0, 0, NULL, NULL),
  (6, 901, 0, 6, '100', '205', 0, 1, 0, 0, NULL, NULL),
  (7, 902, 0, 6, '100', '206', 1, 0, 0, 0, NULL, NULL),
  (8, 902, 0, 6, '100', '207', 1, 1, 0, 1, NULL, NULL);
)";

TEST_F(DerivedDataTest, CraftListsHoldShownInPeriodRowsInCraftingOrder) {
  OpenFixture(kCraftRows);
  QmNetGameData* data = QmNetGameData::Get();
  const auto* list = data->GetCraftList(Ref_CraftType::COOKING, 902);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Keys(*list), (std::vector<int32_t>{2, 8, 1, 4}));
  // Not a public object: the same map object on every call.
  EXPECT_EQ(data->GetCraftList(Ref_CraftType::COOKING, 12345), list);
  // A public object: only its own rows without the shortcut flag.
  const auto* station = data->GetCraftList(Ref_CraftType::COOKING, 900);
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(Keys(*station), (std::vector<int32_t>{5}));
  // Every member of the craft types has a (possibly empty) entry; 8 is no member.
  ASSERT_NE(data->GetCraftList(Ref_CraftType::SEWING, 902), nullptr);
  EXPECT_EQ(data->GetCraftList(Ref_CraftType::SEWING, 902)->Count(), 0);
  EXPECT_EQ(data->GetCraftList(static_cast<Ref_CraftType>(8), 902), nullptr);
}

TEST_F(DerivedDataTest, IngredientIndexListsShortcutRecipesOnce) {
  OpenFixture(kCraftRows);
  QmNetGameData* data = QmNetGameData::Get();
  const auto* uses = data->GetCraftItemIDList(100);
  ASSERT_NE(uses, nullptr);
  // Recipe 1 names 100 twice and is listed once; 3 (ended), 5 and 6 (no shortcut) and 7
  // (hidden) are not.
  EXPECT_EQ(Keys(*uses), (std::vector<int32_t>{2, 8, 1}));
  EXPECT_EQ(Keys(*data->GetCraftItemIDList(101)), (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(data->GetCraftItemIDList(555), nullptr);
}

TEST_F(DerivedDataTest, ARecipeWhosePeriodEndsLeavesItsListsAtTheNextRead) {
  OpenFixture(kCraftRows);
  auto manual = std::make_shared<rt::ManualClock>(FixedNow());
  rt::ScopedClock scoped(manual);
  QmNetGameData* data = QmNetGameData::Get();
  ASSERT_EQ(data->GetCraftList(Ref_CraftType::COOKING, 902)->Count(), 4);
  manual.get()->Set(rt::DateTime(2020, 1, 1, 12, 30, 1, rt::DateTimeKind::Utc));
  EXPECT_EQ(Keys(*data->GetCraftList(Ref_CraftType::COOKING, 902)),
            (std::vector<int32_t>{2, 8, 1}));
  // Expired recipes leave the ingredient index too.
  EXPECT_EQ(Keys(*data->GetCraftItemIDList(101)), (std::vector<int32_t>{1}));
}

// Recipe items: 300 stands for crafting 20 (yields 301, itself a recipe for crafting 21, which
// yields 400); 302 for crafting 22, which yields 303, a recipe for crafting 23 yielding 302: a
// cycle. Crafting 24 of group 7 yields 400 as a rare result.
const char* kChainRows = R"(
INSERT INTO ItemData (ItemId, IsShow, ItemType, UseType, UseAloneType, UseAloneValue) VALUES
  (300, 1, 1, 0, 5, 20), (301, 1, 1, 0, 5, 21), (302, 1, 1, 0, 5, 22), (303, 1, 1, 0, 5, 23),
  (400, 1, 0, 0, 0, 0);
INSERT INTO CraftingData (CraftId, CraftObjGroupId, CraftType, GetItemId, RareItemId,
  ShowItemInfoShotcut, IsShow, SortIndex) VALUES
  (20, 5, 1, '301', NULL, 1, 1, 0), (21, 5, 1, '400', NULL, 1, 1, 0),
  (22, 5, 2, '303', NULL, 1, 1, 0), (23, 5, 2, '302', NULL, 1, 1, 0),
  (24, 7, 3, '999', '400', 0, 1, 0);
)";

TEST_F(DerivedDataTest, ResultSearchFollowsRecipeChains) {
  OpenFixture(kChainRows);
  QmNetGameData* data = QmNetGameData::Get();
  const DBC_CraftingData* c20 = DBC_CraftingData::GetData(20);
  // Direct output, then through recipe 301.
  EXPECT_EQ(data->GetCraftingDataByItem(c20, 301, false), c20);
  EXPECT_EQ(data->GetCraftingDataByItem(c20, 400, false), nullptr);
  EXPECT_EQ(data->GetCraftingDataByItem(c20, 400, true), DBC_CraftingData::GetData(21));
  EXPECT_EQ(data->GetRecipeCraftingDataByItem(300, 400, true), DBC_CraftingData::GetData(21));
  EXPECT_EQ(data->GetRecipeCraftingDataByItem(400, 400, true), nullptr);  // not a recipe
  // 301 is the recipe output of crafting 20 whose own row yields 400.
  EXPECT_EQ(data->IsCraftingResultItem(c20, 400), 301);
  EXPECT_EQ(data->IsCraftingResultItem(c20, 301), 0);
  // The first row by craft type that yields it, directly or at the end of a recipe chain (20
  // leads to 21); with a group, only that group's rows.
  EXPECT_EQ(data->InContainItemInCraftingReward(400, 0), DBC_CraftingData::GetData(21));
  EXPECT_EQ(data->InContainItemInCraftingReward(301, 0), c20);
  EXPECT_EQ(data->InContainItemInCraftingReward(400, 7), DBC_CraftingData::GetData(24));
}

TEST_F(DerivedDataTest, ACycleOfRecipesEndsTheSearch) {
  OpenFixture(kChainRows);
  QmNetGameData* data = QmNetGameData::Get();
  EXPECT_EQ(data->GetRecipeCraftingDataByItem(302, 12345, true), nullptr);
  EXPECT_EQ(data->InContainItemInCraftingReward(12345, 0), nullptr);
}

TEST_F(DerivedDataTest, NextGradeItemIds) {
  OpenFixture(R"(
INSERT INTO ItemData (ItemId, IsShow) VALUES (10, 1), (11, 0);
INSERT INTO GroupItemData (ItemGroupId, ItemId, Grade) VALUES
  (1, 10, 1), (1, 11, 2), (1, 12, 3), (1, 13, 1);
)");
  QmNetGameData* data = QmNetGameData::Get();
  struct Case {
    int32_t group, grade, expected;
  } cases[] = {{9, 1, -1}, {1, 4, 0}, {1, 2, 0} /* hidden */, {1, 3, 12} /* no item row */,
               {1, 1, 10} /* first row of a grade wins */};
  for (const Case& c : cases)
    EXPECT_EQ(data->GetNextGradeItemID(c.group, c.grade), c.expected) << c.group << "/" << c.grade;
}

TEST_F(DerivedDataTest, ReformListIsOneListRefilledFromTheInventory) {
  OpenFixture(R"(
INSERT INTO ItemData (ItemId, IsShow, InvenTapType, DecoPoint) VALUES
  (1, 1, 2, 5), (2, 1, 2, 0), (3, 1, 4, 9), (4, 1, 2, 1);
)");
  std::vector<std::shared_ptr<CDInventoryItem>> inventory;
  for (int32_t id : {1, 2, 3, 4}) inventory.push_back(std::make_shared<CDInventoryItem>(id, 1));
  struct Inventory final : QmDerivedDataDefaults {
    std::vector<std::shared_ptr<CDInventoryItem>>* stacks = nullptr;
    StackItems PlayerStackItems() override {
      StackItems items;
      for (const auto& stack : *stacks) items.emplace_back(stack, stack->ItemData());
      return items;
    }
  };
  auto staged = std::make_shared<Inventory>();
  staged->stacks = &inventory;
  DerivedDataClientSeam().Install(staged);
  QmNetGameData* data = QmNetGameData::Get();
  const auto& list = data->GetReformList(Ref_CraftType::REFORM, 0);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], inventory[0]);
  EXPECT_EQ(list[1], inventory[3]);
  inventory.clear();
  EXPECT_EQ(&data->GetReformList(Ref_CraftType::COOKING, 5), &list);
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace derived_test
