/*
 * Checks recipe availability, make counts, experience, prices and animations, and the contents of
 * reward boxes. Table dates are Korean local time and are turned into UTC before they are compared
 * with a current time that the caller passes in, so no test depends on the clock. Random picks
 * likewise take their generator from the caller. Most rules read parallel lists from a row, and a
 * large share of the cases covers lists of unequal length. Only the recipe list test opens tables;
 * the others build their rows in memory.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gamedata/items/box_rules.h"
#include "gamedata/items/crafting_rules.h"
#include "gamedata/items/table_dates.h"
#include "items_support.h"
#include "runtime/base/random.h"

namespace items_test {
namespace {

using Entry = QmBoxRules::PreviewEntry;

// Korea is nine hours ahead of UTC, so 09:00:00 on 1 March is midnight UTC and 08:59:59 falls on
// the last day of February. Both date separators are accepted. Empty text, a month of 13 and plain
// words give no value instead of a default date.
TEST(TableDates, KoreaTimeTextsReadAsUtc) {
  struct Case {
    const char* text;
    bool parses;
    rt::DateTime utc;
  };
  const rt::DateTime dayStart(2026, 3, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  for (Case c :
       {Case{"2026-03-01 09:00:00", true, dayStart}, Case{"2026/03/01 09:00:00", true, dayStart},
        Case{"2026-03-01 08:59:59", true, dayStart.AddSeconds(-1)}, Case{"", false, {}},
        Case{"2026-13-01 00:00:00", false, {}}, Case{"yesterday", false, {}}}) {
    auto utc = QmTableDates::ParseKoreaTime(c.text);
    // A mismatch must end the test here, since the next check dereferences the optional.
    ASSERT_EQ(utc.has_value(), c.parses) << c.text;
    if (c.parses) {
      EXPECT_EQ(utc->Ticks(), c.utc.Ticks()) << c.text;
    }
  }
}

// A recipe is available from the start second through the end second, and one second outside on
// either side is refused. With one date empty the other is ignored too: an end of 2 March doesn't
// stop a recipe nine days after 1 March.
TEST(CraftingRules, PeriodBoundsAreInclusiveAndNeedBothDates) {
  const rt::DateTime start(2026, 3, 1, 0, 0, 0, rt::DateTimeKind::Utc);  // 09:00 in Korea
  struct Case {
    const char* from;
    const char* to;
    rt::DateTime now;
    bool available;
  };
  const char* from = "2026-03-01 09:00:00";
  const char* to = "2026-03-02 09:00:00";
  for (Case c : {Case{from, to, start, true}, Case{from, to, start.AddSeconds(-1), false},
                 Case{from, to, start.AddDays(1), true},
                 Case{from, to, start.AddDays(1).AddSeconds(1), false},
                 Case{"", to, start.AddDays(9), true}, Case{from, "", start.AddDays(-9), true}}) {
    DBC_CraftingData recipe;
    recipe.SetIsShow(true);
    recipe.SetStartDate(c.from);
    recipe.SetEndDate(c.to);
    EXPECT_EQ(QmCraftingRules::IsAvailable(recipe, false, c.now), c.available)
        << c.from << " / " << c.to << " at " << c.now.Ticks();
  }
  // A test recipe needs the caller's permission, the second argument. That permission doesn't
  // override IsShow, as the last check proves.
  DBC_CraftingData test;
  test.SetIsShow(true);
  test.SetIsTestData(true);
  EXPECT_FALSE(QmCraftingRules::IsAvailable(test, false, start));
  EXPECT_TRUE(QmCraftingRules::IsAvailable(test, true, start));
  test.SetIsShow(false);
  EXPECT_FALSE(QmCraftingRules::IsAvailable(test, true, start));
}

// The result is the smallest of owned divided by needed, rounded down. With 7 and 3 owned and 2
// and 1 needed, that is min(7 / 2, 3 / 1) = 3.
TEST(CraftingRules, MakesAllowedByMaterials) {
  std::map<int32_t, int32_t> owned = {{1, 7}, {2, 3}, {3, 0}};
  // The presence test comes first because operator[] on a map would insert the id it is asked for.
  auto count = [&](int32_t id) { return owned.count(id) ? owned[id] : 0; };
  struct Case {
    std::vector<int32_t> ids, values, getIds, getValues;
    int32_t makes;
  };
  // Either pair of lists with fewer values than ids yields 0, so an incomplete recipe can't be
  // made. A material with a need of 0 is skipped, which also avoids dividing by zero. With no
  // materials nothing limits the count, hence INT32_MAX.
  const std::vector<Case> cases = {
      {{1, 2}, {2, 1}, {9}, {1}, 3}, {{1}, {2}, {9}, {1}, 3},    {{1, 3}, {1, 1}, {9}, {1}, 0},
      {{1, 2}, {2}, {9}, {1}, 0},    {{1}, {2}, {9, 8}, {1}, 0}, {{}, {}, {9}, {1}, INT32_MAX},
      {{1, 2}, {0, 1}, {9}, {1}, 3},
  };
  for (const Case& c : cases) {
    DBC_CraftingData recipe;
    recipe.ReqItemIdArray = c.ids;
    recipe.ReqItemValueArray = c.values;
    recipe.GetItemIdArray = c.getIds;
    recipe.GetItemValueArray = c.getValues;
    EXPECT_EQ(QmCraftingRules::MakesByMaterials(recipe, count), c.makes) << c.ids.size();
  }
  DBC_CraftingData recipe;
  recipe.ReqItemIdArray = {1};
  recipe.ReqItemValueArray = {1};
  // The outcome is the smaller of the material count and the recipe's maximum. With a maximum of 5
  // and a buff of 1 it is min(7, 6) = 6; a maximum of 1 stays 1 whatever the buff.
  struct Max {
    int32_t craftMax, buff, makes;
  };
  // Seven makes allowed by the materials; the buff adds only to a CraftMax above 1.
  for (Max m : {Max{10, 0, 7}, Max{5, 0, 5}, Max{5, 1, 6}, Max{1, 3, 1}, Max{0, 3, 0}}) {
    recipe.SetCraftMax(m.craftMax);
    EXPECT_EQ(QmCraftingRules::MaxMakes(recipe, count, m.buff), m.makes) << m.craftMax;
  }
}

// The limit of the last step reached replaces UserExp, and below the first step UserExp itself
// applies. At level 15 the step at 10 gives 5; at exactly 20 the second step already gives 2. If
// that step has no limit, as in the last case, the 5 of the step before it stays.
TEST(CraftingRules, MakeExperienceWalksTheLevelSteps) {
  struct Case {
    std::vector<int32_t> levels, limits;
    int32_t level, exp;
  };
  const std::vector<Case> cases = {{{}, {}, 30, 10},          {{10, 20}, {5, 2}, 9, 10},
                                   {{10, 20}, {5, 2}, 15, 5}, {{10, 20}, {5, 2}, 20, 2},
                                   {{10, 20}, {5, 2}, 25, 2}, {{10, 20}, {5}, 25, 5}};
  for (const Case& c : cases) {
    DBC_CraftingData recipe;
    recipe.SetUserExp(10);
    recipe.UserExpLevelArray = c.levels;
    recipe.UserExpLimitArray = c.limits;
    EXPECT_EQ(QmCraftingRules::MakeExp(recipe, c.level), c.exp) << c.level;
  }
}

// Below MultiStart each make costs the plain price, so 2 makes cost 200; the surcharge begins at 3
// itself. The divisor up to the count is (count - 1) squared. At n = 5 the surcharge reaches its
// full 20, giving 5 x 120 = 600, and beyond that it climbs on from there.
TEST(CraftingRules, PriceRisesFromMultiStart) {
  DBC_CraftingData recipe;
  recipe.SetCraftPriceValue(100);
  recipe.SetMultiValue(20);
  recipe.SetMultiStart(3);
  struct Case {
    int32_t n;
    double count, rate;
    int64_t price;
  };
  // C = 5, R = 0.5: n = 3 gives 3 x (100 + 20 x 4 / 16) = 315; n = 4 gives 4 x (100 + 20 x 9/16)
  // = 445; n = 6 gives 6 x (120 + 20 x 1 / (16 x 0.5)) = 735, n = 7 7 x (120 + 10). C = 3,
  // R = 0.3, n = 7:
  // 7 x (120 + 20 x 16 / (4 x 0.3)) = 2706.67, rounded up once. A count of 1 or a rate of 0
  // would divide by zero: the plain price instead.
  for (Case c : {Case{2, 5, 0.5, 200}, Case{3, 5, 0.5, 315}, Case{4, 5, 0.5, 445},
                 Case{5, 5, 0.5, 600}, Case{6, 5, 0.5, 735}, Case{7, 5, 0.5, 910},
                 Case{7, 3, 0.3, 2707}, Case{4, 1, 0.5, 400}, Case{6, 5, 0, 600}}) {
    EXPECT_EQ(QmCraftingRules::Price(recipe, c.n, c.count, c.rate), c.price)
        << c.n << " " << c.count << " " << c.rate;
  }
}

// The skin falls back to the station by itself, but the touch names go with whichever side
// supplies the animation name. Once the recipe names its own animation, the station's touch names
// must not be used: they belong to a different animation.
TEST(CraftingRules, AnimationFallsBackToTheStation) {
  DBC_CraftingAnimData station;
  station.SetAnimName("craft_wood");
  station.SetAnimAttachedSkin("saw");
  station.TouchAnimNamesArray = {"craft_wood_touch01"};
  DBC_CraftingData recipe;
  auto a = QmCraftingRules::ResolveAnimation(recipe, &station);
  EXPECT_EQ(a.animName, "craft_wood");
  EXPECT_EQ(a.attachedSkin, "saw");
  EXPECT_EQ(a.touchAnimNames, station.TouchAnimNamesArray);
  recipe.SetAnimName("craft_cook01");
  a = QmCraftingRules::ResolveAnimation(recipe, &station);
  EXPECT_EQ(a.animName, "craft_cook01");
  EXPECT_EQ(a.attachedSkin, "saw");  // the recipe's skin is empty
  EXPECT_TRUE(a.touchAnimNames.empty());
  recipe.SetAnimName("");
  // A null station is allowed; with an empty recipe name every part of the result is empty.
  a = QmCraftingRules::ResolveAnimation(recipe, nullptr);
  EXPECT_TRUE(a.animName.empty() && a.attachedSkin.empty() && a.touchAnimNames.empty());
}

// Each pick takes one draw below the list size, so the second generator with the same seed stays
// in step through all 300 rounds. An extra draw in the rule would shift the two apart.
TEST(CraftingRules, TouchAnimationIsAUniformPick) {
  const std::vector<std::string> names = {"a", "b", "c"};
  rt::Random random(42);
  rt::Random expected(42);
  std::map<std::string, int> seen;
  for (int i = 0; i < 300; ++i) {
    std::string pick = QmCraftingRules::PickTouchAnimation(names, random);
    EXPECT_EQ(pick, names[static_cast<size_t>(expected.Next(3))]);
    ++seen[pick];
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(QmCraftingRules::PickTouchAnimation({}, random), "");
}

class CraftingLists : public ItemTablesTest {};

// A recipe is listed only if its craft type and the station item both fit: cooking at the wood
// station yields nothing. Recipe 4 appears only when test data is allowed.
TEST_F(CraftingLists, PublicStationsListOnlyTheirOwnRecipes) {
  OpenSample();
  const auto* all = DBC_CraftingData::GetAll();
  ASSERT_NE(all, nullptr);
  std::vector<const DBC_CraftingData*> recipes(all->begin(), all->end());
  // A fixed time keeps the period check from changing the expected lists.
  const rt::DateTime now(2026, 6, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  auto ids = [](const std::vector<const DBC_CraftingData*>& list) {
    std::vector<int32_t> v;
    for (const auto* r : list) v.push_back(r->CraftId());
    return v;
  };
  const DBC_ItemData* wood = DBC_ItemData::GetData(21);
  const DBC_ItemData* cook = DBC_ItemData::GetData(22);
  ASSERT_TRUE(wood && cook);
  EXPECT_EQ(
      ids(QmCraftingRules::RecipeList(recipes, Ref_CraftType::WOODENCRAFTING, wood, false, now)),
      std::vector<int32_t>{1});
  EXPECT_EQ(
      ids(QmCraftingRules::RecipeList(recipes, Ref_CraftType::WOODENCRAFTING, wood, true, now)),
      (std::vector<int32_t>{1, 4}));
  // Recipe 2 is listed only at its own public station.
  EXPECT_EQ(ids(QmCraftingRules::RecipeList(recipes, Ref_CraftType::COOKING, cook, false, now)),
            std::vector<int32_t>{2});
  EXPECT_TRUE(
      QmCraftingRules::RecipeList(recipes, Ref_CraftType::COOKING, wood, false, now).empty());
}

// Filled groups are counted wherever they stand, so groups 1, 2 and 5 give 3 despite the gap. Of
// the types tried here, only 2 is a select box.
TEST(BoxRules, DescriptionCountsFilledRandomGroups) {
  DBC_BoxData box;
  box.SetBoxType(1);
  box.RanRew1ItemIdListArray = {1};
  box.RanRew2ItemIdListArray = {2};
  box.RanRew5ItemIdListArray = {3};
  EXPECT_EQ(QmBoxRules::RandomGroupCount(box), 3);
  EXPECT_FALSE(QmBoxRules::IsSelectBox(box));
  box.SetBoxType(0);
  EXPECT_FALSE(QmBoxRules::IsSelectBox(box));
  box.SetBoxType(2);
  EXPECT_TRUE(QmBoxRules::IsSelectBox(box));
}

// Entries of the random groups are pooled and then sorted by rate, item id and count. The three
// entries of item 3 share the rate 30, so their counts 1, 2 and 4 decide, and item 1 precedes item
// 5 at 70.
TEST(BoxRules, PreviewSortsByRateItemAndCount) {
  DBC_BoxData box;
  box.SetBoxType(1);
  box.RanRew1ItemIdListArray = {5, 3};
  box.RanRew1CntListArray = {2, 1};
  box.RanRew1CntRateListArray = {70, 30};
  box.RanRew3ItemIdListArray = {3, 3, 1};
  box.RanRew3CntListArray = {4, 2, 1};
  box.RanRew3CntRateListArray = {30, 30, 70};
  EXPECT_EQ(QmBoxRules::Preview(box),
            (std::vector<Entry>{{3, 1, 30}, {3, 2, 30}, {3, 4, 30}, {1, 1, 70}, {5, 2, 70}}));
  // The sums run across groups, 30 + 30 + 30 = 90 for item 3, and keep the order in which items
  // first appear instead of being sorted.
  EXPECT_EQ(QmBoxRules::RateSums(box),
            (std::vector<std::pair<int32_t, int32_t>>{{5, 70}, {3, 90}, {1, 70}}));
  // Type 2 switches the preview to the selectable list, even though the random groups are still
  // filled. Those entries have a rate of 0, so the item id sets the order.
  box.SetBoxType(2);
  box.SelRewItemIdListArray = {9, 8};
  box.SelRewCntListArray = {1, 3};
  EXPECT_EQ(QmBoxRules::Preview(box), (std::vector<Entry>{{8, 3, 0}, {9, 1, 0}}));
}

TEST(BoxRules, ShorterParallelListsReadAsZeroAndAreLogged) {
  gamedata_test::LogCapture log;
  DBC_BoxData box;
  box.SetBoxId(4);
  box.SetBoxType(1);
  box.RanRew1ItemIdListArray = {5, 3};
  box.RanRew1CntListArray = {2};
  box.RanRew1CntRateListArray = {10};
  // Item 3 has neither count nor rate, so both read as 0, and that zero rate moves it ahead of
  // item 5.
  EXPECT_EQ(QmBoxRules::Preview(box), (std::vector<Entry>{{3, 0, 0}, {5, 2, 10}}));
  EXPECT_TRUE(Logged(log, "box 4 has no count at 1"));
}

}  // namespace
}  // namespace items_test
