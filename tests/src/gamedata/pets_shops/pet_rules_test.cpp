/*
 * Checks the pet rules against small database images that each test builds for itself. A test
 * calls OpenFixture first, which creates the group's tables and inserts only the rows written in
 * that test, and then compares what the rule functions return with those rows. Random choices go
 * through a pick callable supplied by the test, so a given draw has one expected answer. Bad input
 * is followed through LogCapture, whose error count grows as the calls are made. Expected numbers
 * belong to the inserted rows, so the two have to be changed together.
 */
#include "gamedata/pets_shops/pet_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "gamedata/pets_shops/pet_house_expend.h"
#include "petshop_support.h"
#include "runtime/base/random.h"

namespace petshop_test {
namespace {

using PetRules = PetShopTest;

// A pick that always answers roll and remembers the range it was asked for.
struct FixedPick {
  // Returned unchanged even when it lies outside the asked range; the stray pick in the spawn pet
  // test depends on that.
  int32_t roll;
  // May be null when a test does not care about the range. Otherwise it points at a local of the
  // test, which has to outlive the pick.
  int32_t* askedMax;
  int32_t operator()(int32_t maxExclusive) const {
    if (askedMax != nullptr) *askedMax = maxExclusive;
    return roll;
  }
};

struct LevelCase {
  int32_t exp;
  int32_t level;
};

// Grade 2 at step 3 reads the thresholds 10, 100, 250 and 400 of PetG2E3to4Exp. Experience 249 is
// still short of 250 and gives level 2, while 250 gives 3. Below the first threshold, even at -5,
// the level stays 1; beyond the last it stays 4.
TEST_F(PetRules, LevelIsTheLastRowNotAboveTheExperience) {
  OpenFixture(
      "INSERT INTO PetLvTable (PetLv, PetG2E3to4Exp, PetG5E4to5Exp) VALUES"
      " (1, 10, 1), (2, 100, 2), (3, 250, 3), (4, 400, 4);");
  const LevelCase cases[] = {{-5, 1},  {5, 1},   {10, 1},  {99, 1},  {100, 2},
                             {249, 2}, {250, 3}, {399, 3}, {400, 4}, {100000, 4}};
  for (const LevelCase& c : cases) EXPECT_EQ(PetLevelOf(2, 3, c.exp), c.level) << c.exp;
  // Grade and step choose the column: 3 reaches the third row of PetG5E4to5Exp, but would give
  // level 1 in the grade 2 column.
  EXPECT_EQ(PetLevelOf(5, 4, 3), 3);
  EXPECT_EQ(PetLvExp(*DBC_PetLvTable::GetData(4), 5, 4), std::optional<int32_t>(4));
}

TEST_F(PetRules, TheLastLevelRowIsTheCeilingOfTheStep) {
  OpenFixture("INSERT INTO PetLvTable (PetLv, PetG3E2to3Exp) VALUES (1, 0), (2, 80), (3, 200);");
  EXPECT_EQ(PetLvCeiling(3, 2), std::optional<int32_t>(200));
  // The insert leaves this column out, and its ceiling reads as 0. A grade without a column, such
  // as 7, gives no value at all.
  EXPECT_EQ(PetLvCeiling(3, 1), std::optional<int32_t>(0));
  EXPECT_EQ(PetLvCeiling(7, 1), std::nullopt);
}

TEST_F(PetRules, RareRewardsWinWhenTheDrawIsBelowTheRate) {
  OpenFixture(
      "INSERT INTO PetData (PetId, PetRewRareItemIdList, PetRewRareItemValueList,"
      " PetRewRareItemRateList, PetRewRareItemLoopCnt, PetRewRareItemRateMax) VALUES"
      " (1, '11|12', '2|5', '25|0', 3, 100), (2, '11|12', '2', '25|25', 1, 100),"
      " (3, '11', '1', '50', 2, 0), (4, NULL, NULL, NULL, 5, 100);");
  // Draws answered in turn: item 11 gets 24, 25, 0 (two wins), item 12 gets 0, 0, 0 (rate 0).
  std::vector<int32_t> draws = {24, 25, 0, 0, 0, 0};
  // Wraps around in the pick below, so a rule that draws more often than expected fails a check
  // and does not read past the answers.
  size_t next = 0;
  std::vector<int32_t> asked;
  auto pick = [&](int32_t max) {
    asked.push_back(max);
    return draws[next++ % draws.size()];
  };
  // Two items with a loop count of 3 make six draws. Item 11 wins with 24 and 0 but not with 25,
  // as the draw has to be below the rate; its two wins of 2 merge into one entry of 4. Item 12
  // wins nothing even with 0, and leaves no entry.
  std::vector<PetRewardItem> won = DrawPetRareRewards(*DBC_PetData::GetData(1), pick);
  ASSERT_EQ(won.size(), 1u);
  EXPECT_EQ(won[0].itemId, 11);
  EXPECT_EQ(won[0].count, 4);
  EXPECT_EQ(asked, std::vector<int32_t>(6, 100));
  LogCapture log;
  // Starts the answers over at 24, so item 11 wins its single draw at rate 25. Item 12 has no
  // count, which costs one error and no reward.
  next = 0;
  won = DrawPetRareRewards(*DBC_PetData::GetData(2), pick);  // counts list is shorter
  ASSERT_EQ(won.size(), 1u);
  EXPECT_EQ(won[0].count, 2);
  EXPECT_EQ(log.error.size(), 1u);
  // A maximum of 0 gives no reward and logs one more error, bringing the running total to 2.
  EXPECT_TRUE(DrawPetRareRewards(*DBC_PetData::GetData(3), pick).empty());  // no maximum
  EXPECT_EQ(log.error.size(), 2u);
  EXPECT_TRUE(DrawPetRareRewards(*DBC_PetData::GetData(4), pick).empty());
}

TEST_F(PetRules, GradeOrStepOutsideTheColumnsIsLoggedAndGivesLevelOne) {
  OpenFixture("INSERT INTO PetLvTable (PetLv, PetG1E1to2Exp) VALUES (1, 0), (2, 5);");
  // The columns cover grades 1 to 5 and steps 1 to 4; the pairs leave that range on either side.
  const int32_t bad[][2] = {{0, 1}, {6, 1}, {1, 0}, {1, 5}, {-1, -1}};
  for (const auto& gs : bad) {
    // A new capture for each pair, so that an error of an earlier pair cannot satisfy the check of
    // a later one.
    LogCapture log;
    EXPECT_EQ(PetLevelOf(gs[0], gs[1], 100), 1) << gs[0] << "/" << gs[1];
    EXPECT_FALSE(log.error.empty());
    EXPECT_EQ(PetLvExp(*DBC_PetLvTable::GetData(1), gs[0], gs[1]), std::nullopt);
  }
  // The same experience with a valid pair reaches level 2, which shows that the ones above came
  // from the pair and not from the points.
  EXPECT_EQ(PetLevelOf(1, 1, 100), 2);
}

TEST_F(PetRules, AffinityLevelIsTheFirstWhoseInclusiveBoundsHoldThePoints) {
  OpenFixture(
      "INSERT INTO PetGoodFeelingTable (PetGFId, PetGFMinValue, PetGFMaxValue) VALUES"
      " (1, 0, 99), (2, 100, 299), (3, 250, 999);");
  // 260 lies within both 100-299 and 250-999 and goes to the earlier row, 2. An id of 0 stands for
  // no row, as for -1 and 1000.
  const std::pair<int32_t, int32_t> cases[] = {{-1, 0},  {0, 1},   {99, 1},  {100, 2},
                                               {260, 2}, {300, 3}, {999, 3}, {1000, 0}};
  for (const auto& [points, id] : cases) {
    const DBC_PetGoodFeelingTable* level = PetGoodFeelingFor(points);
    EXPECT_EQ(level == nullptr ? 0 : level->PetGFId(), id) << points;
  }
  EXPECT_EQ(PetGoodFeelingRange(), (std::optional<std::pair<int32_t, int32_t>>({0, 999})));
}

TEST_F(PetRules, EvolutionCostsComeFromTheFirstRowOfTheGrade) {
  OpenFixture(
      "INSERT INTO PetEvolutionInfo (PetEvolutionId, PetGrade, PetEv1To2ItemIdList,"
      " PetEv1To2ItemValueList, PetEv2To3ItemIdList, PetEv2To3ItemValueList,"
      " PetEv3To4ItemIdList, PetEv4To5BuyPriceType, PetEv4To5BuyPriceValue) VALUES"
      " (5, 2, '1|2', '3|4', '7', NULL, NULL, 2, 900), (1, 2, '9', '9', NULL, NULL, NULL, 0, 1);");
  // Two rows share grade 2. The expected id is 5, the one inserted first, and not the lower id 1.
  const DBC_PetEvolutionInfo* row = PetEvolutionInfoForGrade(2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->PetEvolutionId(), 5);
  EXPECT_EQ(PetEvolutionInfoForGrade(3), nullptr);
  struct Case {
    int32_t step;
    bool materials;
  };
  // Step 1 has both lists. Step 2 has an item but no counts, and steps 3 and 4 have neither, so
  // they still give a cost, but one without materials.
  for (Case c : {Case{1, true}, Case{2, false}, Case{3, false}, Case{4, false}}) {
    std::optional<PetEvolutionCost> cost = PetEvolutionCostOf(*row, c.step);
    ASSERT_TRUE(cost.has_value()) << c.step;
    EXPECT_EQ(cost->HasMaterials(), c.materials) << c.step;
  }
  // Compares addresses: the cost points at the list inside the row, so it can be used only as long
  // as the row is loaded.
  EXPECT_EQ(PetEvolutionCostOf(*row, 1)->itemValues, &row->PetEv1To2ItemValueListArray);
  EXPECT_EQ(PetEvolutionCostOf(*row, 4)->priceType, Ref_PriceType::HEART);
  EXPECT_EQ(PetEvolutionCostOf(*row, 4)->priceValue, 900);
  LogCapture log;
  EXPECT_EQ(PetEvolutionCostOf(*row, 0), std::nullopt);
  EXPECT_EQ(PetEvolutionCostOf(*row, 5), std::nullopt);
  EXPECT_EQ(log.error.size(), 2u);
}

TEST_F(PetRules, BuffPresetsByEvolutionStepAndBuffKinds) {
  OpenFixture(
      "INSERT INTO PetBuffInfo (PetBuffId, PetBuffType, PetBuffEv1, PetBuffEv2, PetBuffEv3,"
      " PetBuffEv4, PetBuffEv5) VALUES (1, 2, 11, 12, 13, 14, 15);");
  const DBC_PetBuffInfo* buff = DBC_PetBuffInfo::GetData(1);
  // Indexed by the step itself; the zeros at both ends are for steps 0 and 6, outside the five
  // columns.
  const int32_t want[] = {0, 11, 12, 13, 14, 15, 0};
  for (int32_t step = 0; step <= 6; ++step)
    EXPECT_EQ(PetBuffPresetId(*buff, step), want[step]) << step;
  EXPECT_EQ(PetBuffPresetId(*buff, -3), 0);
  EXPECT_EQ(PetBuffTypeOf(1), Type_PetBuffType::CRAFTCOUNTMAX);
  // Max is the answer for a number without a buff kind, be it zero, negative or too large.
  EXPECT_EQ(PetBuffTypeOf(0), Type_PetBuffType::Max);
  EXPECT_EQ(PetBuffTypeOf(-1), Type_PetBuffType::Max);
  EXPECT_EQ(PetBuffTypeOf(9), Type_PetBuffType::Max);
}

TEST_F(PetRules, FoodListsAndCatchTime) {
  OpenFixture(
      "INSERT INTO PetFoodType (PetFoodPresetId, PetFoodUseType, PetCatchTime) VALUES"
      " (1, 0, 250), (2, 1, 100), (3, 2, 0), (4, 3, 5);");
  struct Case {
    int32_t id;
    bool care, taming;
  };
  // Use type 0 serves both purposes, 1 taming alone, 2 care alone, and 3 neither.
  for (Case c :
       {Case{1, true, true}, Case{2, false, true}, Case{3, true, false}, Case{4, false, false}}) {
    const DBC_PetFoodType* food = DBC_PetFoodType::GetData(c.id);
    EXPECT_EQ(PetFoodForCare(*food), c.care) << c.id;
    EXPECT_EQ(PetFoodForTaming(*food), c.taming) << c.id;
  }
  // The column holds hundredths of a second: 250 gives 2.5. A stored 0 stays 0, whereas a null
  // food gives one second.
  EXPECT_FLOAT_EQ(PetCatchSeconds(DBC_PetFoodType::GetData(1)), 2.5f);
  EXPECT_FLOAT_EQ(PetCatchSeconds(DBC_PetFoodType::GetData(3)), 0.0f);
  EXPECT_FLOAT_EQ(PetCatchSeconds(nullptr), 1.0f);
}

TEST_F(PetRules, SpawnGradeIsDrawnByWeight) {
  OpenFixture(
      "INSERT INTO PetFoodType (PetFoodPresetId, PetSpawnRateGrade1, PetSpawnRateGrade2,"
      " PetSpawnRateGrade3, PetSpawnRateGrade4, PetSpawnRateGrade5, PetSpawnPetIdList) VALUES"
      " (1, 50, 30, 15, 4, 1, '4|5'), (2, 0, 0, 0, 0, 0, NULL), (3, -5, 10, 0, 0, 0, NULL);");
  const DBC_PetFoodType& food = *DBC_PetFoodType::GetData(1);
  // The weights add up to the bounds 50, 80, 95, 99 and 100, and the grade is the first whose
  // bound is above the roll: 79 gives 2, 80 gives 3.
  const std::pair<int32_t, int32_t> cases[] = {{0, 1},  {49, 1}, {50, 2}, {79, 2}, {80, 3},
                                               {94, 3}, {95, 4}, {98, 4}, {99, 5}};
  for (const auto& [roll, grade] : cases) {
    int32_t asked = 0;
    EXPECT_EQ(DrawPetSpawnGrade(food, FixedPick{roll, &asked}), grade) << roll;
    EXPECT_EQ(asked, 100);
  }
  LogCapture log;
  // With no weight at all there is nothing to draw, which gives grade 0 and one error.
  EXPECT_EQ(DrawPetSpawnGrade(*DBC_PetFoodType::GetData(2), FixedPick{0, nullptr}), 0);
  EXPECT_EQ(log.error.size(), 1u);
  // A negative weight counts as nothing: with -5 and 10, roll 0 already falls to grade 2.
  EXPECT_EQ(DrawPetSpawnGrade(*DBC_PetFoodType::GetData(3), FixedPick{0, nullptr}), 2);
  // A seeded source stays within the grades.
  rt::Random random(7);
  for (int i = 0; i < 50; ++i) {
    int32_t grade = DrawPetSpawnGrade(food, QmPickFrom(random));
    EXPECT_TRUE(grade >= 1 && grade <= 5) << grade;
  }
}

TEST_F(PetRules, SpawnPetIsPickedUniformlyFromTheList) {
  OpenFixture(
      "INSERT INTO PetFoodType (PetFoodPresetId, PetSpawnPetIdList) VALUES (1, '4|5|2'), (2, "
      "NULL);");
  const DBC_PetFoodType& food = *DBC_PetFoodType::GetData(1);
  int32_t asked = 0;
  // The pick is an index into the list, asked for with the list's length of 3.
  EXPECT_EQ(PickSpawnPetId(food, FixedPick{0, &asked}), 4);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(PickSpawnPetId(food, FixedPick{2, nullptr}), 2);
  // Index 9 is held to the last entry, 2; wrapping around would have given 4.
  EXPECT_EQ(PickSpawnPetId(food, FixedPick{9, nullptr}), 2);  // a stray pick stays in range
  LogCapture log;
  EXPECT_EQ(PickSpawnPetId(*DBC_PetFoodType::GetData(2), FixedPick{0, nullptr}), 0);
  EXPECT_EQ(log.error.size(), 1u);
}

TEST_F(PetRules, PetHouseStepsAndTheSlotsAnExpansionAdds) {
  OpenFixture(
      "INSERT INTO PetHouseExpend (PetHouseId, PetHouseSlotNum) VALUES (1, 3), (2, 5), (3, 4);");
  struct Case {
    int32_t step;
    bool canExpand;
    int32_t added;
  };
  // Slots go from 3 to 5 to 4. Step 1 adds 2, but the drop after step 2 gives 0 and not -1. Step 0
  // has no row to compare with and adds 0. INT32_MAX has no following step that an int32_t could
  // hold.
  for (Case c : {Case{0, true, 0}, Case{1, true, 2}, Case{2, true, 0}, Case{3, false, 0},
                 Case{INT32_MAX, false, 0}}) {
    EXPECT_EQ(PetHouseCanExpand(c.step), c.canExpand) << c.step;
    EXPECT_EQ(PetHouseAddedSlots(c.step), c.added) << c.step;
  }
  EXPECT_EQ(PetHouseLastStep(), 3);
}

TEST_F(PetRules, WithoutRowsTheRulesGiveTheirNeutralResults) {
  // The tables exist but are empty, so these results come from missing rows and not from a missing
  // table.
  OpenFixture("");
  EXPECT_EQ(PetLevelOf(1, 1, 50), 1);
  EXPECT_EQ(PetGoodFeelingFor(10), nullptr);
  EXPECT_EQ(PetGoodFeelingRange(), std::nullopt);
  EXPECT_EQ(PetEvolutionInfoForGrade(1), nullptr);
  EXPECT_EQ(PetHouseLastStep(), 0);
  EXPECT_FALSE(PetHouseCanExpand(1));
}

}  // namespace
}  // namespace petshop_test
