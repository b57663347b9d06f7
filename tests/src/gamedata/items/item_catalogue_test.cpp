/*
 * Checks how item rows are found by id and how limits, prices, upgrades and shared groups are
 * worked out from them. An item id carries a reform level in steps of 100000000, and the row
 * lookup strips that level, so reformed items share the original's row. Arithmetic rules run on
 * items built in memory, while lookups and list parsing load a small table from SQL first.
 * QmItemUpgradeChain and QmShareGroups must be built from a row list before they are queried, and
 * both let the first of several rows for the same key win.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "gamedata/items/item_group_index.h"
#include "gamedata/items/item_rules.h"
#include "items_support.h"

namespace items_test {
namespace {

class ItemCatalogue : public ItemTablesTest {};

// GetData reduces 300000005 to 5 before it searches, so the row stored under 100000005 is never
// returned by it. An exact 100000000 would reduce to 0 and is kept whole, and negative ids are
// left alone.
TEST_F(ItemCatalogue, GetDataFoldsReformedIdsAndNothingElse) {
  OpenFixture({&DBC_ItemData::TableInfo()},
              "INSERT INTO ItemData (ItemId, IconId) VALUES (5, 'five'), (100000000, 'step'),"
              " (-3, 'minus'), (100000005, 'reformed');");
  struct Case {
    int32_t asked;
    const char* icon;  // none: no row
  };
  for (Case c : {Case{5, "five"}, Case{100000005, "five"}, Case{300000005, "five"},
                 Case{100000000, "step"}, Case{-3, "minus"}, Case{100000099, nullptr}}) {
    const DBC_ItemData* row = DBC_ItemData::GetData(c.asked, false);
    if (c.icon == nullptr) {
      EXPECT_EQ(row, nullptr) << c.asked;
    } else {
      ASSERT_NE(row, nullptr) << c.asked;
      EXPECT_EQ(row->IconId(), c.icon) << c.asked;
    }
  }
  // The keyed list takes the id as it is.
  const auto* reformed = DBC_ItemData::GetAll(100000005);
  ASSERT_NE(reformed, nullptr);
  ASSERT_EQ(reformed->size(), 1u);
  EXPECT_EQ(reformed->front()->IconId(), "reformed");
  gamedata_test::LogCapture log;
  // The message names the reduced id, 200000077 less two steps, because the reduction happens
  // before the search.
  EXPECT_EQ(DBC_ItemData::GetData(200000077), nullptr);
  EXPECT_TRUE(Logged(log, "DBC_ItemData::GetData(ItemId=77)  Failed!!!"));
  EXPECT_FALSE(Logged(log, "200000077"));
}

// NULL leaves some lists without a value and others merely empty. Code that reads GetTypeArray,
// BuffDescArray or ReqBodyTypeArray has to test has_value first, whereas GetIdArray can be used
// directly.
TEST_F(ItemCatalogue, ListsStartAbsentOnlyWhereDeclaredSo) {
  OpenFixture({&DBC_ItemData::TableInfo()},
              "INSERT INTO ItemData (ItemId, GetType, BuffName_Kor, BuffName_Eng) VALUES"
              " (1, '1|3', 'x', 'a|b'), (2, NULL, NULL, NULL);");
  const DBC_ItemData* one = DBC_ItemData::GetData(1);
  const DBC_ItemData* two = DBC_ItemData::GetData(2);
  ASSERT_TRUE(one && two);
  ASSERT_TRUE(one->GetTypeArray.has_value());
  EXPECT_EQ(*one->GetTypeArray, (std::vector<Type_ItemGetType>{Type_ItemGetType::CRAFTING,
                                                               Type_ItemGetType::CRAFTINGRARE}));
  EXPECT_FALSE(two->GetTypeArray.has_value());
  EXPECT_FALSE(two->BuffDescArray.has_value());
  EXPECT_FALSE(two->ReqBodyTypeArray.has_value());
  EXPECT_TRUE(two->GetIdArray.empty());
  // Under Japanese the two-language list reads neither column and returns the empty English one.
  EXPECT_TRUE(one->BuffName_EngArray.empty());
  EXPECT_TRUE(one->BuffNameArray().empty());
}

// Showing is a must, and a test row also needs permission; permission never brings back a hidden
// row.
TEST(ItemRules, ListingRule) {
  struct Case {
    bool show, test, allowed, listed;
  };
  for (Case c : {Case{true, false, false, true}, Case{true, true, false, false},
                 Case{true, true, true, true}, Case{false, false, true, false},
                 Case{false, true, true, false}})
    EXPECT_EQ(QmItemRules::IsListed(c.show, c.test, c.allowed), c.listed)
        << c.show << c.test << c.allowed;
}

// A maximum of 0 means not set: the limit is then 99, or 1 for a unique item. A set maximum wins
// even for a unique item, so 5 stays 5.
TEST(ItemRules, StackLimit) {
  struct Case {
    int32_t maxStack;
    bool unique;
    int32_t limit;
  };
  for (Case c : {Case{0, false, 99}, Case{0, true, 1}, Case{30, false, 30}, Case{5, true, 5}}) {
    DBC_ItemData item;
    item.SetMaxStack(c.maxStack);
    item.SetIsUnique(c.unique);
    EXPECT_EQ(QmItemRules::StackLimit(item), c.limit) << c.maxStack << c.unique;
  }
}

// A level below the first step still uses the first entry. Levels 1 to 9 give 5 and level 10 gives
// 8. If the entry reached is 0 or absent, the first entry is used instead.
TEST(ItemRules, PossessionLimitIsTheEntryAtTheLastLevelReached) {
  struct Case {
    std::vector<int32_t> levels, limits;
    int32_t level, limit;
  };
  const std::vector<Case> cases = {
      {{1, 10}, {5, 8}, 0, 5},  {{1, 10}, {5, 8}, 1, 5},  {{1, 10}, {5, 8}, 9, 5},
      {{1, 10}, {5, 8}, 10, 8}, {{1, 10}, {5, 8}, 99, 8}, {{1, 10}, {5, 0}, 12, 5},
      {{}, {}, 5, 0},           {{1, 10}, {}, 12, 0},     {{1, 10, 20}, {4, 6}, 25, 4},
  };
  for (const Case& c : cases) {
    DBC_ItemData item;
    item.LimitCntLevelArray = c.levels;
    item.LimitCntArray = c.limits;
    EXPECT_EQ(QmItemRules::PossessionLimit(item, c.level), c.limit) << c.level;
  }
}

TEST(ItemRules, ShorterLimitListIsLoggedNotRead) {
  gamedata_test::LogCapture log;
  DBC_ItemData item;
  item.SetItemId(7);
  item.LimitCntLevelArray = {1, 10, 20};
  item.LimitCntArray = {4, 6};
  // Level 25 reaches the third step, index 2, which has no limit. The answer is 4, the first
  // entry, and not the nearer 6.
  EXPECT_EQ(QmItemRules::PossessionLimit(item, 25), 4);
  EXPECT_TRUE(Logged(log, "item 7 has no LimitCnt entry at 2"));
}

// The level is the number of whole steps in the id and the next id is one step higher. From
// 2100000027 that step would exceed the 32-bit maximum of 2147483647, so 0 reports that there is
// no next id. Negative ids have no next one either.
TEST(ItemRules, ReformedIdArithmetic) {
  struct Case {
    int32_t id, level, original, next;
  };
  for (Case c : {Case{27, 0, 27, 100000027}, Case{100000027, 1, 27, 200000027},
                 Case{200000027, 2, 27, 300000027}, Case{100000000, 0, 100000000, 200000000},
                 Case{2100000027, 21, 27, 0}, Case{-5, 0, -5, 0}}) {
    EXPECT_EQ(QmItemRules::ReformLevel(c.id), c.level) << c.id;
    EXPECT_EQ(QmItemRules::OriginalItemId(c.id), c.original) << c.id;
    EXPECT_EQ(QmItemRules::NextReformItemId(c.id), c.next) << c.id;
  }
}

// The price is the value plus the same bonus that deco points get. For 99 at level 2 the bonus is
// 99 x 2 / 10 = 19.8, cut to 19, and the price is 118. A value of 7 at level 1 gains nothing.
TEST(ItemRules, ReformedPricesAndDecoPoints) {
  struct Case {
    int32_t value, level, price, deco;
  };
  // Level 2 adds a fifth of the price, rounded down; deco points add a tenth per level.
  for (Case c : {Case{100, 2, 120, 20}, Case{99, 2, 118, 19}, Case{7, 1, 7, 0}, Case{15, 3, 19, 4},
                 Case{-10, 1, -11, -1}, Case{50, 0, 50, 0}}) {
    EXPECT_EQ(QmItemRules::ReformedSellPrice(c.value, c.level), c.price)
        << c.value << "/" << c.level;
    EXPECT_EQ(QmItemRules::ReformedDecoBonus(c.value, c.level), c.deco)
        << c.value << "/" << c.level;
  }
}

// The price is scaled by remaining over growth time and rounded up: 10 x 301 / 600 = 5.02 becomes
// 6. It is at least 1 for an item with a price, even with no time left, and at most the full
// price. A growth time of 0 can't be divided by and gives the full price, while a free item stays
// free.
TEST(ItemRules, UpgradePassPriceScalesWithTheTimeLeft) {
  struct Case {
    int32_t price, growth, remaining, result;
  };
  for (Case c :
       {Case{10, 600, 600, 10}, Case{10, 600, 300, 5}, Case{10, 600, 301, 6}, Case{10, 600, 1, 1},
        Case{10, 600, 0, 1}, Case{10, 600, 9999, 10}, Case{10, 0, 100, 10}, Case{0, 600, 300, 0}}) {
    DBC_ItemData item;
    item.SetPassPriceValue(c.price);
    item.SetGrowthTime(c.growth);
    EXPECT_EQ(QmItemRules::UpgradePassPrice(item, c.remaining), c.result)
        << c.price << "/" << c.growth << "/" << c.remaining;
  }
}

// The next item is the first row one grade higher in the same group, so grade 1 leads to 25 and
// not to 99.
TEST_F(ItemCatalogue, UpgradeChainKeepsTheFirstRowOfAGrade) {
  OpenFixture({&DBC_GroupItemData::TableInfo()},
              "INSERT INTO GroupItemData (ItemGroupId, ItemId, Grade) VALUES"
              " (1, 24, 1), (1, 25, 2), (1, 99, 2), (1, 26, 3), (2, 40, 1);");
  QmItemUpgradeChain chain;
  const auto* rows = DBC_GroupItemData::GetAll();
  ASSERT_NE(rows, nullptr);
  chain.Build({rows->begin(), rows->end()});
  // The caller decides which items are listed. Item 40 is refused here, so group 2 gives 0 as if
  // the chain had ended; an unknown group is told apart by -1.
  auto listed = [](int32_t id) { return id != 40; };
  struct Case {
    int32_t group, grade, next;
  };
  for (Case c : {Case{1, 1, 25}, Case{1, 2, 26}, Case{1, 3, 0}, Case{3, 1, -1}, Case{2, 0, 0}})
    EXPECT_EQ(chain.NextLevelItemId(c.group, c.grade, listed), c.next) << c.group << "/" << c.grade;
}

TEST_F(ItemCatalogue, ShareGroupsHoldListedRowsOnly) {
  OpenFixture({&DBC_LimitShareGroup::TableInfo()},
              "INSERT INTO LimitShareGroup (LsgIndex, LsgId, LsgItemId, LsgLimitCnt, IsShow,"
              " IsTestData) VALUES (1, 1, 27, 1, 1, 0), (2, 1, 28, 2, 1, 0), (3, 1, 29, 3, 0, 0),"
              " (4, 1, 30, 4, 1, 1), (5, 1, 28, 5, 1, 0);");
  const auto* rows = DBC_LimitShareGroup::GetAll();
  ASSERT_NE(rows, nullptr);
  QmShareGroups groups;
  groups.Build({rows->begin(), rows->end()}, false);
  // The three rows are those of item 27 and both of item 28: duplicates stay in the list although
  // only the first one sets the weight.
  EXPECT_EQ(groups.Rows(1).size(), 3u);
  EXPECT_TRUE(groups.Rows(2).empty());
  struct Case {
    int32_t item, weight;
  };
  // 28's first row counts; a hidden row and a test row take no part.
  for (Case c : {Case{27, 1}, Case{28, 2}, Case{29, 1}, Case{30, 1}, Case{31, 1}})
    EXPECT_EQ(groups.Weight(1, c.item), c.weight) << c.item;
  // Building again on the same object replaces its contents. With test rows allowed item 30 now
  // takes its own weight of 4, where it had the default of 1 before.
  groups.Build({rows->begin(), rows->end()}, true);
  EXPECT_EQ(groups.Weight(1, 30), 4);
}

}  // namespace
}  // namespace items_test
