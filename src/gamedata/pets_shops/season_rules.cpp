/*
 * Answers questions about reward, guild, season, feed, greeting, mail and market rows. The two
 * expedition seasons share templates for their reward searches, and thin Hab and Voy functions
 * supply the row type and sort key. Most state lives in the table caches: the daily, monthly and
 * voyage-grade lists are reordered there, while season rewards are sorted in a separate vector.
 * MailExpired builds on MailRemainingSeconds, RandomFriendScript on FriendScriptsOfType and
 * MarketNextStep on MarketHighestStep.
 */
#include "gamedata/pets_shops/season_rules.h"

#include <algorithm>
#include <cmath>

#include "gamedata/framework/dbc_reader.h"
#include "gamedata/pets_shops/guild_level_table.h"
#include "gamedata/pets_shops/hab_season_info.h"
#include "gamedata/pets_shops/voy_season_info.h"

namespace Quenmar::GameData {

namespace {

// Reorders the list it is given and returns that same pointer, so the result is the cached list
// and not a copy.
template <class List>
List* SortByDay(List* rows) {
  if (rows == nullptr) return nullptr;
  std::stable_sort(rows->begin(), rows->end(), [](const auto* a, const auto* b) {
    return a->DailyRewDay() < b->DailyRewDay();
  });
  return rows;
}

template <class Row>
bool InRange(const Row& row, int64_t points) {
  // Both ends count: with ranges 0 to 99 and 100 to 199, 99 points fall in the first and 100 in
  // the second.
  return row.CriteriaValue1() <= points && points <= row.CriteriaValue2();
}

// The sort key is passed in because the two reward tables name their id column differently, Id and
// RewardId. The vector belongs to the caller, but its pointers still refer to the table's rows.
template <class Row, class KeyOf>
std::vector<const Row*> RewardsOfKind(int32_t seasonId, QmSeasonRewardKind kind, KeyOf keyOf) {
  std::vector<const Row*> found;
  const typename Row::List* rows = Row::GetAll();
  if (rows == nullptr) return found;
  for (const Row* row : *rows) {
    if (row->SeasonId() == seasonId && row->CriteriaType() == static_cast<int32_t>(kind))
      found.push_back(row);
  }
  // The caller's own copy is ordered; the cache keeps its order.
  std::stable_sort(found.begin(), found.end(),
                   [&](const Row* a, const Row* b) { return keyOf(*a) < keyOf(*b); });
  return found;
}

template <class Row>
const Row* ClearReward(int32_t seasonId, int64_t points) {
  const typename Row::List* rows = Row::GetAll();
  if (rows == nullptr) return nullptr;
  // The first match wins, so if two ranges overlap, table order decides.
  for (const Row* row : *rows) {
    if (row->SeasonId() == seasonId &&
        row->CriteriaType() == static_cast<int32_t>(QmSeasonRewardKind::Expedition_Clear_Reward) &&
        InRange(*row, points))
      return row;
  }
  return nullptr;
}

template <class Row>
const Row* DevelopReward(int32_t seasonId) {
  const typename Row::List* rows = Row::GetAll();
  if (rows == nullptr) return nullptr;
  for (const Row* row : *rows) {
    if (row->SeasonId() == seasonId &&
        row->CriteriaType() == static_cast<int32_t>(QmSeasonRewardKind::Develop_Reward))
      return row;
  }
  return nullptr;
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

DBC_DailyReward::List* SortDailyRewardsByDay() { return SortByDay(DBC_DailyReward::GetAll()); }

DBC_MonthlyReward::List* SortMonthlyRewardsByDay() {
  return SortByDay(DBC_MonthlyReward::GetAll());
}

int32_t GuildHighestLevel() {
  const DBC_GuildLevelTable::List* rows = DBC_GuildLevelTable::GetAll();
  // The row count equals the highest level only while levels run from 1 without gaps.
  return rows == nullptr ? 0 : static_cast<int32_t>(rows->size());
}

float QmGuildExpSpan::Ratio() const {
  // Returning here also keeps the division below from dividing by zero.
  if (span <= 0) {
    DBC_Log("GuildLevelTable levels do not grow in experience");
    return 0.0f;
  }
  // The clamp covers experience below the level's own threshold, where into is negative, and
  // experience beyond the next one.
  return std::clamp(static_cast<float>(into) / static_cast<float>(span), 0.0f, 1.0f);
}

std::optional<QmGuildExpSpan> GuildExpSpan(int32_t level, int64_t guildExp) {
  // Without this test level + 1 would overflow at INT32_MAX.
  if (level == INT32_MAX) return std::nullopt;
  const DBC_GuildLevelTable* current = DBC_GuildLevelTable::GetData(level, true);
  const DBC_GuildLevelTable* next = DBC_GuildLevelTable::GetData(level + 1, false);
  if (current == nullptr || next == nullptr) return std::nullopt;
  // With thresholds 1000 and 1500, a guildExp of 1200 gives into 200 and span 500, a ratio of 0.4.
  // Widening to 64 bits before subtracting keeps the span from overflowing.
  return QmGuildExpSpan{guildExp - current->GuildExp(),
                        static_cast<int64_t>(next->GuildExp()) - current->GuildExp()};
}

bool HabIsSpecialPet(int32_t seasonId, int32_t petId) {
  const DBC_HabSeasonInfo* season = DBC_HabSeasonInfo::GetData(seasonId, true);
  // An unknown season counts as having no special pets.
  return season != nullptr && Contains(season->SpecialPetListArray, petId);
}

const DBC_HabSeasonReward* HabClearReward(int32_t seasonId, int64_t points) {
  return ClearReward<DBC_HabSeasonReward>(seasonId, points);
}

std::vector<const DBC_HabSeasonReward*> HabRewardsOfKind(int32_t seasonId,
                                                         QmSeasonRewardKind kind) {
  return RewardsOfKind<DBC_HabSeasonReward>(seasonId, kind,
                                            [](const DBC_HabSeasonReward& r) { return r.Id(); });
}

const DBC_HabSeasonReward* HabDevelopReward(int32_t seasonId) {
  return DevelopReward<DBC_HabSeasonReward>(seasonId);
}

bool VoyIsSpecialClothes(int32_t seasonId, int32_t itemId) {
  const DBC_VoySeasonInfo* season = DBC_VoySeasonInfo::GetData(seasonId, true);
  return season != nullptr && Contains(season->SpecialClothesListArray, itemId);
}

const DBC_VoySeasonReward* VoyClearReward(int32_t seasonId, int64_t points) {
  return ClearReward<DBC_VoySeasonReward>(seasonId, points);
}

std::vector<const DBC_VoySeasonReward*> VoyRewardsOfKind(int32_t seasonId,
                                                         QmSeasonRewardKind kind) {
  return RewardsOfKind<DBC_VoySeasonReward>(
      seasonId, kind, [](const DBC_VoySeasonReward& r) { return r.RewardId(); });
}

const DBC_VoySeasonReward* VoyDevelopReward(int32_t seasonId) {
  return DevelopReward<DBC_VoySeasonReward>(seasonId);
}

const DBC_VoyGradeDesc* VoyGradeFor(int64_t rank, int64_t rankedCount) {
  DBC_VoyGradeDesc::List* grades = DBC_VoyGradeDesc::GetAll();
  if (grades == nullptr) return nullptr;
  // Runs before the rank is checked, so the cached list ends up ordered even when the call returns
  // no grade.
  std::stable_sort(grades->begin(), grades->end(),
                   [](const DBC_VoyGradeDesc* a, const DBC_VoyGradeDesc* b) {
                     return a->GradeId() < b->GradeId();
                   });
  // No players ranked would divide by zero below: no grade then, as for rank 0.
  if (rank <= 0 || rankedCount <= 0) return nullptr;
  for (const DBC_VoyGradeDesc* grade : *grades) {
    // Multiplying before dividing keeps the percentage: rank 7 of 350 gives 700 / 350 = 2, whereas
    // 7 / 350 would be 0. Rank 1 of 200 gives 0 and the last rank gives 100.
    const int64_t value = grade->CriteriaType() == 0 ? rank : rank * 100 / rankedCount;
    // The open upper end lets one grade's CriteriaValue2 equal the next one's CriteriaValue1
    // without overlap. A percentile grade meant to hold the last rank needs a CriteriaValue2 above
    // 100.
    if (grade->CriteriaValue1() <= value && value < grade->CriteriaValue2()) return grade;
  }
  return nullptr;
}

int32_t GameFeedSharePrice(const DBC_GameFeed* feed) {
  // A price in another currency is reported as 0, so 0 does not prove that the row has no price.
  if (feed == nullptr || feed->SharePriceType != Ref_PriceType::HEART) return 0;
  return feed->SharePriceValue();
}

bool GameFeedOffersShortcut(int32_t value) {
  const DBC_GameFeed* feed = DBC_GameFeed::GetData(value, true);
  return feed != nullptr && feed->ShortcutType() != 0;
}

const std::string& GameFeedTag(const DBC_GameFeed& feed, int32_t index) {
  // Static so that the reference returned for a bad index stays valid after the call; otherwise
  // the reference points into feed and lives only as long as it does.
  static const std::string kEmpty;
  if (index < 0 || static_cast<size_t>(index) >= feed.TagArray.size()) {
    DBC_Log("GameFeed " + std::to_string(feed.Value()) + " has no tag " + std::to_string(index));
    return kEmpty;
  }
  return feed.TagArray[static_cast<size_t>(index)];
}

std::vector<const DBC_FriendScript*> FriendScriptsOfType(Type_FriendScriptType type,
                                                         bool includeTestRows, bool allowTestData) {
  std::vector<const DBC_FriendScript*> lines;
  const DBC_FriendScript::List* rows = DBC_FriendScript::GetAll();
  if (rows == nullptr) return lines;
  for (const DBC_FriendScript* row : *rows) {
    if (row->FsType != type) continue;
    // With includeTestRows set, allowTestData has no effect.
    if (!includeTestRows && row->IsTestData() && !allowTestData) continue;
    lines.push_back(row);
  }
  return lines;
}

const DBC_FriendScript* RandomFriendScript(Type_FriendScriptType type, const QmPickFn& pick) {
  std::vector<const DBC_FriendScript*> lines = FriendScriptsOfType(type, true, true);
  if (lines.empty()) return nullptr;
  // A single line is taken without calling pick, and an empty pick yields the first line.
  int32_t index = lines.size() > 1 && pick ? pick(static_cast<int32_t>(lines.size())) : 0;
  // Keeps the index valid if pick returns a number outside its range; lines is not empty here, so
  // the upper bound is at least 0.
  index = std::clamp(index, 0, static_cast<int32_t>(lines.size()) - 1);
  return lines[static_cast<size_t>(index)];
}

std::optional<int64_t> MailRemainingSeconds(const DBC_MailBox* kind, double elapsedSeconds) {
  if (kind == nullptr || !kind->IsExpire()) return std::nullopt;
  // A clock that went backwards counts as no time elapsed.
  const double whole =
      std::isfinite(elapsedSeconds) ? std::floor(std::max(elapsedSeconds, 0.0)) : 0.0;
  // Converting a double too large for int64_t is undefined, so huge values are replaced. Half of
  // INT64_MAX leaves room for the subtraction below.
  const int64_t elapsed = whole >= 9.0e18 ? INT64_MAX / 2 : static_cast<int64_t>(whole);
  // May be zero or negative once the time is up. With ExpireTime 60, 59.9 seconds elapsed count as
  // 59 and leave 1; at 60 nothing is left and MailExpired turns true.
  return static_cast<int64_t>(kind->ExpireTime()) - elapsed;
}

bool MailExpired(const DBC_MailBox* kind, double elapsedSeconds) {
  std::optional<int64_t> remaining = MailRemainingSeconds(kind, elapsedSeconds);
  // Mail without an expiry has no remaining value and so never counts as expired.
  return remaining.has_value() && *remaining < 1;
}

int32_t MarketHighestStep() {
  const DBC_MarketExpandData::List* rows = DBC_MarketExpandData::GetAll();
  if (rows == nullptr || rows->empty()) return 0;
  return rows->back()->MarketId();
}

const DBC_MarketExpandData* MarketNextStep(int32_t currentStep) {
  // With a last MarketId of 5, step 4 yields row 5 and step 5 yields null. Passing this test also
  // means currentStep is below some int32_t value, so adding 1 cannot overflow.
  if (currentStep >= MarketHighestStep()) return nullptr;
  return DBC_MarketExpandData::GetData(currentStep + 1, true);
}

}  // namespace Quenmar::GameData
