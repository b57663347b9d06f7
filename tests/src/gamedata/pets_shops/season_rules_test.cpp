/*
 * Exercises the season, guild, mail, market and shop rules against small sets of table rows. A
 * test first opens a fixture, either its own INSERT statements or the shared sample, then calls
 * the rule functions, which look rows up through the DBC_ table classes. Those classes hold cached
 * lists of row pointers, and some rules sort such a list in place, so several tests check both the
 * returned result and what happened to the shared cache. Tests that expect logged errors create a
 * LogCapture before the calls they count.
 */
#include "gamedata/pets_shops/season_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "petshop_support.h"

namespace petshop_test {
namespace {

using SeasonRules = PetShopTest;

TEST_F(SeasonRules, LoginBonusSortsTheCacheInPlaceWhileKeyedListsKeepTableOrder) {
  OpenFixture(
      "INSERT INTO DailyReward (DailyRewId, DailyRewDay) VALUES (1, 3), (2, 1), (3, 2), (4, 1);"
      "INSERT INTO MonthlyReward (DailyRewId, DailyRewDay) VALUES (7, 2), (7, 1);");
  // Taken before sorting so that the pointer comparison can tell an in-place sort from a returned
  // copy.
  DBC_DailyReward::List* before = DBC_DailyReward::GetAll();
  DBC_DailyReward::List* sorted = SortDailyRewardsByDay();
  ASSERT_EQ(sorted, before);  // the cache itself
  std::vector<int32_t> ids;
  for (const DBC_DailyReward* row : *DBC_DailyReward::GetAll()) ids.push_back(row->DailyRewId());
  // The days in table order are 3, 1, 2, 1 for ids 1 to 4. Ids 2 and 4 share day 1, so an unstable
  // sort could swap them and break this expectation.
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 4, 3, 1}));  // equal days keep their order
  EXPECT_EQ(DBC_DailyReward::GetData(1)->DailyRewDay(), 3);
  // Both monthly rows have key 7, with day 2 stored before day 1. The sorted list must start with
  // day 1, while the lookup by key still finds the day 2 row.
  DBC_MonthlyReward::List* monthly = SortMonthlyRewardsByDay();
  ASSERT_NE(monthly, nullptr);
  EXPECT_EQ((*monthly)[0]->DailyRewDay(), 1);
  EXPECT_EQ(DBC_MonthlyReward::GetData(7)->DailyRewDay(), 2);  // key index: table order
}

TEST_F(SeasonRules, GuildHighestLevelIsTheNumberOfLevelRows) {
  OpenSample();
  EXPECT_EQ(GuildHighestLevel(), 3);
}

TEST_F(SeasonRules, GuildExperienceWithinItsLevel) {
  // Levels 3 and 4 start at the same experience, which gives level 3 a span of zero for the flat
  // case below.
  OpenFixture(
      "INSERT INTO GuildLevelTable (GuildLevel, GuildExp) VALUES (1, 0), (2, 1000), (3, 3000),"
      " (4, 3000);");
  struct Case {
    int32_t level;
    int64_t exp, into, span;
    float ratio;
  };
  // Experience is counted from the start of the given level: at level 2 with 2000, into is 2000 -
  // 1000 = 1000 and span is 3000 - 1000 = 2000, so the ratio is 0.5. With 5000, into stays at
  // 4000, beyond the span, and the ratio is capped at 1.
  for (Case c : {Case{1, 0, 0, 1000, 0.0f}, Case{1, 250, 250, 1000, 0.25f},
                 Case{2, 2000, 1000, 2000, 0.5f}, Case{2, 5000, 4000, 2000, 1.0f}}) {
    std::optional<QmGuildExpSpan> span = GuildExpSpan(c.level, c.exp);
    ASSERT_TRUE(span.has_value()) << c.level << "/" << c.exp;
    EXPECT_EQ(span->into, c.into);
    EXPECT_EQ(span->span, c.span);
    EXPECT_FLOAT_EQ(span->Ratio(), c.ratio);
  }
  LogCapture log;
  std::optional<QmGuildExpSpan> flat = GuildExpSpan(3, 3000);  // the next level starts there too
  ASSERT_TRUE(flat.has_value());
  // A zero span must give 0 rather than a division by zero, and the whole flat case logs exactly
  // one error.
  EXPECT_FLOAT_EQ(flat->Ratio(), 0.0f);
  EXPECT_EQ(log.error.size(), 1u);
  // A span needs the row of the following level, so level 4 has none; level 9 has no row at all.
  EXPECT_EQ(GuildExpSpan(4, 3500), std::nullopt);  // the highest level
  EXPECT_EQ(GuildExpSpan(9, 10), std::nullopt);
}

struct ClearCase {
  int32_t season;
  int64_t points;
  int32_t id;  // 0: none
};

TEST_F(SeasonRules, ClearRewardsByInclusivePointRanges) {
  OpenSample();
  // Both ends of a range belong to it: 2499 still earns reward 1 and 2500 earns reward 2. The
  // upper limit 9999999999 does not fit in 32 bits, so points must stay 64-bit throughout.
  const ClearCase cases[] = {
      {1, 0, 1},  {1, 2499, 1}, {1, 2500, 2}, {1, 9999999999LL, 2}, {1, 10000000000LL, 0},
      {1, -1, 0}, {2, 100, 0}};
  for (const ClearCase& c : cases) {
    const DBC_HabSeasonReward* hab = HabClearReward(c.season, c.points);
    EXPECT_EQ(hab == nullptr ? 0 : hab->Id(), c.id) << c.points;
    const DBC_VoySeasonReward* voy = VoyClearReward(c.season, c.points);
    // The voyage sample's second range starts at 120.
    int32_t voyId = c.id;
    if (c.season == 1 && c.points >= 120 && c.points < 2500) voyId = 1;
    EXPECT_EQ(voy == nullptr ? 0 : voy->RewardId(), voyId) << c.points;
  }
  // 130 lies in both voyage ranges, so the result depends on row order; reordering that cache
  // would change the reward.
  EXPECT_EQ(VoyClearReward(1, 130)->RewardId(), 1);  // the first row in load order wins
}

TEST_F(SeasonRules, RewardsOfAKindAreACopyOrderedByIdAndTheDevelopRewardIsTheFirst) {
  OpenFixture(
      "INSERT INTO HabSeasonReward (Id, SeasonId, CriteriaType, GetItemIds) VALUES"
      " (7, 1, 1, '1'), (3, 1, 1, '2'), (5, 1, 1, '3'), (4, 2, 1, '4'), (9, 1, 2, '5'),"
      " (8, 1, 2, '6');"
      "INSERT INTO VoySeasonReward (RewardId, SeasonId, CriteriaType) VALUES"
      " (6, 1, 1), (2, 1, 1), (1, 1, 4);");
  // Season 1 stores ids 7, 3, 5 for this kind, and the result is 3, 5, 7. Id 4 belongs to season 2
  // and is left out.
  std::vector<const DBC_HabSeasonReward*> steps =
      HabRewardsOfKind(1, QmSeasonRewardKind::Expedition_Count_Reward);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0]->Id(), 3);
  EXPECT_EQ(steps[1]->Id(), 5);
  EXPECT_EQ(steps[2]->Id(), 7);
  EXPECT_EQ(DBC_HabSeasonReward::GetAll()->front()->Id(), 7);  // the cache is not reordered
  ASSERT_NE(HabDevelopReward(1), nullptr);
  // First means load order here, not lowest id: row 9 is stored before row 8.
  EXPECT_EQ(HabDevelopReward(1)->Id(), 9);
  EXPECT_EQ(HabDevelopReward(2), nullptr);
  std::vector<const DBC_VoySeasonReward*> voy =
      VoyRewardsOfKind(1, QmSeasonRewardKind::Expedition_Count_Reward);
  ASSERT_EQ(voy.size(), 2u);
  EXPECT_EQ(voy[0]->RewardId(), 2);
  EXPECT_TRUE(VoyRewardsOfKind(1, QmSeasonRewardKind::Ranking_Rank_Reward).empty());
}

TEST_F(SeasonRules, SpecialPetsAndClothesOfASeason) {
  OpenSample();
  EXPECT_TRUE(HabIsSpecialPet(1, 1));
  EXPECT_TRUE(HabIsSpecialPet(1, 3));
  EXPECT_FALSE(HabIsSpecialPet(1, 2));
  EXPECT_FALSE(HabIsSpecialPet(2, 1));  // a season without special pets
  EXPECT_TRUE(VoyIsSpecialClothes(1, 42));
  EXPECT_FALSE(VoyIsSpecialClothes(2, 42));
  // An unknown season is also answered with false, but it logs an error per call, hence two for
  // the two lookups of season 9.
  LogCapture log;
  EXPECT_FALSE(HabIsSpecialPet(9, 1));
  EXPECT_FALSE(VoyIsSpecialClothes(9, 41));
  EXPECT_EQ(log.error.size(), 2u);
}

struct GradeCase {
  int64_t rank, ranked;
  int32_t grade;  // 0: none
};

// Sample grades, stored 3, 1, 2, 4: 1 ranks [1, 4); 2 percentiles [0, 10); 3 ranks [1, 2);
// 4 percentiles [10, 101).
TEST_F(SeasonRules, VoyageGradeSortsTheCacheAndTakesTheFirstRangeHoldingTheValue) {
  OpenSample();
  ASSERT_NE(DBC_VoyGradeDesc::GetAll(), nullptr);
  // Kept from before the first grade lookup, which sorts the list, so the last check can show that
  // the row stayed at its address.
  const DBC_VoyGradeDesc* third = DBC_VoyGradeDesc::GetData(3);
  // Rank 1 fits grades 1 and 3, and grade 1 wins because the list is sorted by id before the
  // search. Rank 4 of 100 is past grade 1's exclusive end and falls to percentile 4, grade 2; rank
  // 10 gives percentile 10, grade 4. A rank of 200 among 100 exceeds the last range, and a zero or
  // negative rank or nobody ranked gives no grade.
  const GradeCase cases[] = {{1, 100, 1},  {3, 100, 1},  {4, 100, 2},   {9, 100, 2},
                             {10, 100, 4}, {50, 100, 4}, {100, 100, 4}, {200, 100, 0},
                             {5, 1000, 2}, {0, 100, 0},  {5, 0, 0},     {-2, 10, 0}};
  for (const GradeCase& c : cases) {
    const DBC_VoyGradeDesc* grade = VoyGradeFor(c.rank, c.ranked);
    EXPECT_EQ(grade == nullptr ? 0 : grade->GradeId(), c.grade) << c.rank << "/" << c.ranked;
  }
  std::vector<int32_t> order;
  for (const DBC_VoyGradeDesc* grade : *DBC_VoyGradeDesc::GetAll())
    order.push_back(grade->GradeId());
  EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(DBC_VoyGradeDesc::GetData(3), third);  // rows themselves are not moved
}

TEST_F(SeasonRules, GameFeedPriceShortcutAndTags) {
  OpenSample();
  EXPECT_EQ(GameFeedSharePrice(DBC_GameFeed::GetData(Ref_GameFeed::FOOD)), 2);
  EXPECT_EQ(GameFeedSharePrice(DBC_GameFeed::GetData(Ref_GameFeed::CRAFT)), 0);  // gold price
  EXPECT_EQ(GameFeedSharePrice(nullptr), 0);
  const std::pair<int32_t, bool> shortcuts[] = {{1, false}, {4, true}, {11, true}, {14, false}};
  for (const auto& [value, offered] : shortcuts)
    EXPECT_EQ(GameFeedOffersShortcut(value), offered) << value;
  LogCapture log;
  EXPECT_FALSE(GameFeedOffersShortcut(99));
  const DBC_GameFeed& food = *DBC_GameFeed::GetData(Ref_GameFeed::FOOD);
  EXPECT_EQ(GameFeedTag(food, 0), "#food");
  EXPECT_EQ(GameFeedTag(food, 2), "#yum");
  // Counting from here keeps anything logged by the lookup of 99 out of the check. The two indexes
  // outside the tag list add one error apiece.
  size_t logged = log.error.size();
  EXPECT_EQ(GameFeedTag(food, 3), "");
  EXPECT_EQ(GameFeedTag(food, -1), "");
  EXPECT_EQ(log.error.size(), logged + 2);
}

TEST_F(SeasonRules, GreetingLinesByKindAndTheirRandomPick) {
  OpenSample();
  auto ids = [](const std::vector<const DBC_FriendScript*>& lines) {
    std::vector<int32_t> out;
    for (const DBC_FriendScript* line : lines) out.push_back(line->FsId());
    return out;
  };
  EXPECT_EQ(ids(FriendScriptsOfType(Type_FriendScriptType::FSGETHEART, false, false)),
            (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(ids(FriendScriptsOfType(Type_FriendScriptType::FSGETHEART, false, true)),
            (std::vector<int32_t>{1, 2, 6}));
  EXPECT_EQ(ids(FriendScriptsOfType(Type_FriendScriptType::FSGETHEART, true, false)),
            (std::vector<int32_t>{1, 2, 6}));
  int32_t asked = 0;
  const DBC_FriendScript* picked =
      RandomFriendScript(Type_FriendScriptType::FSGETHEART, [&](int32_t max) {
        asked = max;
        return 2;
      });
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked->FsId(), 6);
  EXPECT_EQ(asked, 3);
  // A null picker is accepted and still yields a line.
  EXPECT_EQ(RandomFriendScript(Type_FriendScriptType::FSSITCHAIR, nullptr)->FsId(), 5);
  // A kind without lines gives null, even though the picker would return index 0.
  EXPECT_EQ(RandomFriendScript(Type_FriendScriptType::Max, [](int32_t) { return 0; }), nullptr);
}

struct MailCase {
  Ref_MailBox kind;
  double elapsed;
  bool expired;
};

TEST_F(SeasonRules, PostsExpireWhenLessThanOneWholeSecondIsLeft) {
  OpenSample();
  const MailCase cases[] = {
      {Ref_MailBox::Mailbox_DailyReward, 0.0, false},
      {Ref_MailBox::Mailbox_DailyReward, 3599.9, false},
      {Ref_MailBox::Mailbox_DailyReward, 3600.0, true},
      {Ref_MailBox::Mailbox_DailyReward, 1e12, true},
      {Ref_MailBox::Mailbox_DailyReward, -50.0, false},
      {Ref_MailBox::Mailbox_FriendPresent_Get, 1e9, false},  // never expires
  };
  // The daily post lasts 3600 seconds and expires at exactly that age. A negative elapsed time, as
  // when the clock is behind, counts as not expired.
  for (const MailCase& c : cases) {
    EXPECT_EQ(MailExpired(DBC_MailBox::GetData(c.kind), c.elapsed), c.expired) << c.elapsed;
  }
  const DBC_MailBox* daily = DBC_MailBox::GetData(Ref_MailBox::Mailbox_DailyReward);
  // A started second of elapsed time does not count until it is complete: 3599.9 leaves 3600 -
  // 3599 = 1, and 10.5 leaves 3590.
  EXPECT_EQ(MailRemainingSeconds(daily, 3599.9), std::optional<int64_t>(1));
  EXPECT_EQ(MailRemainingSeconds(daily, 10.5), std::optional<int64_t>(3590));
  EXPECT_EQ(MailRemainingSeconds(nullptr, 10.0), std::nullopt);
  // Without a row there is no remaining time to run out, so the post is treated as not expired.
  EXPECT_FALSE(MailExpired(nullptr, 1e9));
}

TEST_F(SeasonRules, MarketStepsEndAtTheLastRow) {
  OpenSample();
  EXPECT_EQ(MarketHighestStep(), 4);
  // The current step is 0 before the first expansion, and the next row is the one numbered one
  // higher. At the last step, 4, or beyond it, there is no next row.
  const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {1, 2}, {3, 4}, {4, 0}, {9, 0}};
  for (const auto& [current, next] : cases) {
    const DBC_MarketExpandData* row = MarketNextStep(current);
    EXPECT_EQ(row == nullptr ? 0 : row->MarketId(), next) << current;
  }
  EXPECT_EQ(MarketNextStep(1)->AddCnt(), 1);
}

TEST_F(SeasonRules, WithoutRowsTheRulesGiveTheirNeutralResults) {
  OpenFixture("");
  EXPECT_EQ(GuildHighestLevel(), 0);
  EXPECT_EQ(MarketHighestStep(), 0);
  EXPECT_EQ(MarketNextStep(0), nullptr);
  EXPECT_EQ(VoyGradeFor(1, 10), nullptr);
  EXPECT_EQ(HabClearReward(1, 5), nullptr);
  // The sort returns an empty list rather than null here, so the result can be dereferenced; the
  // single-row lookups above return null instead.
  EXPECT_TRUE(SortDailyRewardsByDay()->empty());
}

}  // namespace
}  // namespace petshop_test
