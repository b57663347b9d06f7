// The shop-goods indexes of the derived data, its lifecycle, and rebuilds from empty.

#include <memory>
#include <string>
#include <vector>

#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "src/gamedata/derived/derived_support.h"

namespace derived_test {
namespace {

// Keeps the order of the input, so comparing its result with a literal list checks the order of
// the goods as well as their presence.
std::vector<int32_t> GoodsIds(const std::vector<const DBC_ShopGoods*>& goods) {
  std::vector<int32_t> ids;
  for (const DBC_ShopGoods* g : goods) ids.push_back(g->ShopID());
  return ids;
}

// Items: 10 level 3; 11 level 0 with farm 500 (level 7); 12 farm 999 (no row); 13 hidden;
// 14 test data; 15 level 3; 16 no level and no farm. Fields: 70 shown, 71 hidden.
const char* kShopRows = R"(
INSERT INTO ItemData (ItemId, IsShow, IsTestData, OpenDataId, OpenValue, FarmId) VALUES
  (10, 1, 0, '2|1', '5|3', 0), (11, 1, 0, '1', '0', 500), (12, 1, 0, NULL, NULL, 999),
  (13, 0, 0, '1', '2', 0), (14, 1, 1, '1', '4', 0), (15, 1, 0, '1', '3', 0),
  (16, 1, 0, NULL, NULL, 0);
INSERT INTO FarmData (FarmId, OpenDataId, OpenValue, IsShow) VALUES (500, '1', '7', 1);
INSERT INTO FieldList (FieldId, isShow, IsTestData) VALUES (70, 1, 0), (71, 0, 0);
INSERT INTO ShopGoods (ShopID, ShopType, TabID, ItemId) VALUES
  (1, 1, 1, 10), (2, 1, 1, 11), (3, 1, 1, 12), (4, 1, 1, 15), (5, 1, 2, 13), (6, 1, 1, 14),
  (7, 2, 9, 10), (8, 2, 9, 13), (9, 2, 8, 11), (20, 3, 0, 10), (21, 3, 0, 13),
  (30, 5, 0, 70), (31, 5, 0, 71), (40, 4, 1, 10), (41, 7, 1, 10), (10, 1, 1, 16);
)";

// Levels are traced through the items. Item 10 pairs '2|1' with '5|3', and the pair with id 1
// gives 3. Item 11 has the value 0 there, so farm 500 supplies 7. Items 12 and 16 find no level
// anywhere and land at 0.
TEST_F(DerivedDataTest, NormalShopGroupsGoodsByTabAndUnlockLevel) {
  OpenFixture(kShopRows);
  std::vector<std::string> farmMisses;
  struct FarmMisses final : IQmDataLog {
    std::vector<std::string>* misses = nullptr;
    void Normal(const std::string&) override {}
    void Warning(const std::string&) override {}
    void Error(const std::string& text) override {
      // Only errors naming the farm lookup are kept, so messages about other tables cannot change
      // the count checked below.
      if (text.find("DBC_FarmData::GetData") != std::string::npos) misses->push_back(text);
    }
  };
  // The previous log is kept so that it can be put back once the build is done.
  const std::shared_ptr<IQmDataLog> before = DataLogSeam().Installed();
  auto capture = std::make_shared<FarmMisses>();
  capture->misses = &farmMisses;
  DataLogSeam().Install(capture);
  // The capture must be installed before this call, because the first Get() runs the build that
  // reports the missing farm.
  QmNetGameData* data = QmNetGameData::Get();
  // Restored before the first assertion: a failing ASSERT leaves the test at once, and the capture
  // holds a pointer to the local vector farmMisses, which would then be gone.
  DataLogSeam().Install(before);
  // The farm row that is missing is reported; an item without a farm asks for none.
  ASSERT_EQ(farmMisses.size(), 1u);
  EXPECT_NE(farmMisses[0].find("999"), std::string::npos);
  const auto* tab1 = data->GetShopGoodsDataByTabID(1);
  ASSERT_NE(tab1, nullptr);
  // Level 0 from a farm id without a row; 3 from the item (the second pair); 7 from the farm.
  std::vector<int32_t> levels;
  for (const auto& [level, goods] : *tab1) levels.push_back(level);
  EXPECT_EQ(levels, (std::vector<int32_t>{0, 3, 7}));
  // Goods 3 sells item 12, whose farm row is missing, and goods 10 sells item 16, which has no
  // farm. Both are listed at level 0 rather than dropped.
  EXPECT_EQ(GoodsIds(tab1->at(0)), (std::vector<int32_t>{3, 10}));
  EXPECT_EQ(GoodsIds(tab1->at(3)), (std::vector<int32_t>{1, 4}));  // table order kept
  EXPECT_EQ(GoodsIds(tab1->at(7)), (std::vector<int32_t>{2}));
  // A tab whose goods are all hidden still has its (empty) entry; an unknown tab has none.
  const auto* tab2 = data->GetShopGoodsDataByTabID(2);
  ASSERT_NE(tab2, nullptr);
  EXPECT_TRUE(tab2->empty());
  EXPECT_EQ(data->GetShopGoodsDataByTabID(5), nullptr);
}

TEST_F(DerivedDataTest, OtherShopsListOnlyShownGoodsAndIgnoreGiftShop) {
  OpenFixture(kShopRows);
  QmNetGameData* data = QmNetGameData::Get();
  ASSERT_NE(data->GetCashShopGoodsDataByTabID(9), nullptr);
  // Goods 8 is on the same tab but sells the hidden item 13, so only 7 remains.
  EXPECT_EQ(GoodsIds(*data->GetCashShopGoodsDataByTabID(9)), (std::vector<int32_t>{7}));
  EXPECT_EQ(GoodsIds(*data->GetCashShopGoodsDataByTabID(8)), (std::vector<int32_t>{9}));
  EXPECT_EQ(GoodsIds(data->GetDayShopGoodsData()), (std::vector<int32_t>{20}));
  // For this shop kind the ItemId column names a field, not an item: 30 points to the shown field
  // 70, and 31 to the hidden field 71.
  EXPECT_EQ(GoodsIds(data->GetRoomShopGoodsData()), (std::vector<int32_t>{30}));
  // Gift-shop goods (40) and goods of an unknown shop kind (41) are in no index.
  for (const auto& [tab, byLevel] : data->m_ShopItemDataDict)
    for (const auto& [level, goods] : byLevel)
      for (const DBC_ShopGoods* g : goods) EXPECT_LT(g->ShopID(), 40);
}

TEST_F(DerivedDataTest, MoneyShopTabsGoToTheTagRecordOnlyOffline) {
  OpenFixture(kShopRows);
  std::vector<std::pair<int32_t, size_t>> handed;
  LocalShopTagCheckSeam().Install(QmLocalShopTagCheck([&](int32_t tab, const auto& goods) {
    handed.emplace_back(tab, goods.size());
  }));
  QmNetGameData::Get();
  // The default neighbours count as online, so a full build hands nothing over.
  EXPECT_TRUE(handed.empty());

  struct Offline final : QmDerivedDataDefaults {
    bool IsOnlineNetwork() override { return false; }
  };
  DerivedDataClientSeam().Install(std::make_shared<Offline>());
  // Installing the offline client does not rebuild anything; the tabs are handed over by this
  // explicit build.
  QmNetGameData::Get()->InitGameData();
  // Tabs come in the order in which the goods table first names them, 9 before 8. Each has one
  // entry, since the hidden goods 8 is removed before the hand-over.
  EXPECT_EQ(handed, (std::vector<std::pair<int32_t, size_t>>{{9, 1}, {8, 1}}));
}

TEST_F(DerivedDataTest, TestDataRowsFollowTheFlagAcrossRebuilds) {
  OpenFixture(std::string(kShopRows) + R"(
INSERT INTO ShopSetInfo (ShopSetId, ShowBonusItem, IsShow, IsTestData) VALUES
  (1, 101, 1, 0), (2, 102, 1, 1), (3, 103, 0, 0);
INSERT INTO ShopSetItem (ShopSetItemIndex, ShopSetId, ItemId) VALUES
  (2, 1, 10), (1, 1, 11), (1, 2, 12), (1, 3, 13), (1, 4, 14);
INSERT INTO SeasonShopSetInfo (SeasonSetId, SetItemType, IsShow, IsTestData, SortIndex) VALUES
  (50, 1, 1, 0, 2), (51, 1, 1, 1, 1);
INSERT INTO SeasonShopSetItem (SetItemIndex, SeasonSetId, ItemId, IsShow, IsTestData, SortIndex)
  VALUES (1, 50, 10, 1, 0, 1), (2, 51, 11, 1, 1, 1);
)");
  // Has to be set before the first Get(), whose build decides which test rows are taken in.
  QmUtil::AllowTestData = true;
  QmNetGameData* data = QmNetGameData::Get();
  // Sets 1 and 2 are listed; set 3 is hidden, and allowing test data does not bring hidden rows
  // back.
  EXPECT_EQ(data->GetShopSetInfoList().size(), 2u);
  ASSERT_NE(data->GetShopGoodsDataByTabID(1), nullptr);
  EXPECT_EQ(data->GetShopGoodsDataByTabID(1)->count(4), 1u);  // test item 14 at level 4
  ASSERT_NE(data->GetSeasonShopSetInfoData(Type_SetItemType::AVATAR), nullptr);
  EXPECT_EQ(data->GetSeasonShopSetInfoData(Type_SetItemType::AVATAR)->size(), 2u);
  EXPECT_EQ(data->GetSeasonShopItemById(51)->size(), 1u);
  // Copied as a number because the rebuild below refills the list, and the old size is needed for
  // the comparison at the end.
  const size_t roomGoods = data->GetRoomShopGoodsData().size();

  // The flag goes off: the rebuild drops every test row, sets included, and lists each
  // remaining row once.
  QmUtil::AllowTestData = false;
  data->InitGameData();
  ASSERT_EQ(data->GetShopSetInfoList().size(), 1u);
  EXPECT_EQ(data->GetShopSetInfoList()[0]->ShopSetId(), 1);
  // The item row of set 2 carries no test flag in this fixture; it goes because its set is gone.
  EXPECT_EQ(data->GetShopSetItemBySetId(2), nullptr);
  EXPECT_EQ(data->GetShopGoodsDataByTabID(1)->count(4), 0u);
  ASSERT_EQ(data->GetSeasonShopSetInfoData(Type_SetItemType::AVATAR)->size(), 1u);
  // Unlike the shop sets above, a season set that is left out keeps its entry, so the optional
  // holds an empty list and may be dereferenced.
  EXPECT_TRUE(data->GetSeasonShopItemById(51)->empty());
  // No room goods depend on the flag, so the size must stay equal; a rebuild on top of old
  // contents would double it.
  EXPECT_EQ(data->GetRoomShopGoodsData().size(), roomGoods);
}

TEST_F(DerivedDataTest, ShopSetsDropItemsOfHiddenOrAbsentSets) {
  OpenFixture(R"(
INSERT INTO ShopSetInfo (ShopSetId, ShowBonusItem, IsShow, IsTestData) VALUES
  (1, 101, 1, 0), (3, 103, 0, 0);
INSERT INTO ShopSetItem (ShopSetItemIndex, ShopSetId, ItemId) VALUES
  (2, 1, 10), (1, 1, 11), (1, 3, 13), (1, 4, 14);
)");
  QmNetGameData* data = QmNetGameData::Get();
  EXPECT_EQ(data->GetShopSetInfoList().size(), 1u);
  const auto* items = data->GetShopSetItemBySetId(1);
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->size(), 2u);
  // Item 11 has index 1 and comes first although its row was inserted after that of item 10.
  EXPECT_EQ(items->begin()->second->ItemId(), 11);  // by ShopSetItemIndex
  EXPECT_EQ(data->GetShopSetItemBySetId(3), nullptr);
  EXPECT_EQ(data->GetShopSetItemBySetId(4), nullptr);
  // The bonus item comes from the first row of the whole table, hidden sets included.
  EXPECT_EQ(data->GetBonusItemIdByShopSetId(1), 101);
  EXPECT_EQ(data->GetBonusItemIdByShopSetId(3), 103);
  // A set without any row gives 0, not an error.
  EXPECT_EQ(data->GetBonusItemIdByShopSetId(8), 0);
}

TEST_F(DerivedDataTest, SeasonSetsByKindAndTogether) {
  OpenFixture(R"(
INSERT INTO SeasonShopSetInfo (SeasonSetId, SetItemType, IsShow, IsTestData, SortIndex) VALUES
  (50, 1, 1, 0, 5), (51, 1, 1, 0, 1), (52, 1, 0, 0, 3);
INSERT INTO SeasonShopSetItem (SetItemIndex, SeasonSetId, ItemId, IsShow, IsTestData, SortIndex)
  VALUES (1, 50, 10, 1, 0, 9), (2, 50, 11, 1, 0, 4), (3, 50, 12, 0, 0, 1), (4, 52, 13, 1, 0, 1),
  (5, 77, 14, 1, 0, 1);
)");
  QmNetGameData* data = QmNetGameData::Get();
  const auto* avatar = data->GetSeasonShopSetInfoData(Type_SetItemType::AVATAR);
  ASSERT_NE(avatar, nullptr);
  ASSERT_EQ(avatar->size(), 2u);
  // Set 51 (sort 1) precedes set 50 (sort 5), and the hidden set 52 is not counted.
  EXPECT_EQ((*avatar)[0]->SeasonSetId(), 51);
  // One kind: NONE gives that kind's own list.
  EXPECT_EQ(data->GetSeasonShopSetInfoData(Type_SetItemType::NONE), avatar);
  EXPECT_FALSE(data->IsShowSeasonOffToggleTab());
  EXPECT_EQ(data->GetSeasonShopSetInfoData(Type_SetItemType::FUNITURE), nullptr);
  // Items by SortIndex, hidden items left out; a hidden set keeps an empty entry.
  auto items = data->GetSeasonShopItemById(50);
  ASSERT_TRUE(items.has_value());
  ASSERT_EQ(items->size(), 2u);
  // Sort 4 puts item 11 ahead of item 10 with sort 9. Item 12 has the lowest sort value but is
  // hidden.
  EXPECT_EQ((*items)[0]->ItemId(), 11);
  ASSERT_TRUE(data->GetSeasonShopItemById(52).has_value());
  EXPECT_TRUE(data->GetSeasonShopItemById(52)->empty());
  // Set 77 appears only in the item table. Entries come from the set table, so its item is dropped
  // and the optional is empty, in contrast to the hidden set 52.
  EXPECT_FALSE(data->GetSeasonShopItemById(77).has_value());
}

TEST_F(DerivedDataTest, SeasonSetsOfTwoKindsCombineBySortIndex) {
  OpenFixture(R"(
INSERT INTO SeasonShopSetInfo (SeasonSetId, SetItemType, IsShow, IsTestData, SortIndex) VALUES
  (50, 1, 1, 0, 5), (60, 2, 1, 0, 2), (51, 1, 1, 0, 1);
)");
  QmNetGameData* data = QmNetGameData::Get();
  EXPECT_TRUE(data->IsShowSeasonOffToggleTab());
  const auto* all = data->GetSeasonShopSetInfoData(Type_SetItemType::NONE);
  ASSERT_NE(all, nullptr);
  std::vector<int32_t> ids;
  for (const auto* set : *all) ids.push_back(set->SeasonSetId());
  // The sort values 1, 2 and 5 interleave the kinds: set 60 of kind 2 falls between two sets of
  // kind 1, which simply joining the lists by kind would not produce.
  EXPECT_EQ(ids, (std::vector<int32_t>{51, 60, 50}));
}

TEST_F(DerivedDataTest, GetBuildsOnceAndClearDropsTheInstance) {
  OpenFixture("INSERT INTO MarketExpandData (MarketId) VALUES (1), (4);");
  // Asking whether an instance exists must not create one, so this check comes before the first
  // Get().
  EXPECT_FALSE(QmNetGameData::IsInstancing());
  QmNetGameData* first = QmNetGameData::Get();
  EXPECT_TRUE(QmNetGameData::IsInstancing());
  EXPECT_EQ(first->MarketExpandMaxId, 4);
  EXPECT_EQ(QmNetGameData::Get(), first);
  // The pointer in first belongs to the dropped instance and is not used again after this call.
  QmNetGameData::Clear();
  EXPECT_FALSE(QmNetGameData::IsInstancing());
}

TEST_F(DerivedDataTest, WithoutTablesEveryIndexIsEmpty) {
  // No database at all: every table counts as empty and the build still completes.
  QmNetGameData* data = QmNetGameData::Get();
  EXPECT_TRUE(data->m_ShopItemDataDict.Empty());
  EXPECT_TRUE(data->GetShopSetInfoList().empty());
  // The craft list is dereferenced without a check: even with no rows, each craft type keeps an
  // empty entry.
  EXPECT_EQ(data->GetCraftList(Ref_CraftType::COOKING, 0)->Count(), 0);
  EXPECT_EQ(data->GetDecoBonusRate(100), 0);
  EXPECT_EQ(data->MaxUserLevel(), 0);
  // With no reward rows there is no last row to fall back to, so the result is null.
  EXPECT_EQ(data->GetNextInviteData(0), nullptr);
  EXPECT_EQ(data->GetRandomFriendScript(Type_FriendScriptType::FSGETHEART), nullptr);
}

}  // namespace
}  // namespace derived_test
