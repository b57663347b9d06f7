#pragma once
// Rules that the readers of the reward, guild, expedition, feed, greeting, mailbox and market
// tables share. Lists that are sorted here are sorted in place in the table's cache, as their
// readers do: later GetAll() calls see the new order, keyed lookups keep table order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/pets_shops/daily_reward.h"
#include "gamedata/pets_shops/friend_script.h"
#include "gamedata/pets_shops/game_feed.h"
#include "gamedata/pets_shops/hab_season_reward.h"
#include "gamedata/pets_shops/mail_box.h"
#include "gamedata/pets_shops/market_expand_data.h"
#include "gamedata/pets_shops/monthly_reward.h"
#include "gamedata/pets_shops/qm_pick.h"
#include "gamedata/pets_shops/voy_grade_desc.h"
#include "gamedata/pets_shops/voy_season_reward.h"

namespace Quenmar::GameData {

// The kinds of a season reward (CriteriaType of both expedition reward tables).
enum class QmSeasonRewardKind : int32_t {
  Expedition_Clear_Reward = 0,
  Expedition_Count_Reward = 1,
  Develop_Reward = 2,
  Ranking_Rank_Reward = 3,
  Ranking_Percent_reward = 4,
  Max = 5,
};

// The whole login-bonus table sorted in place by DailyRewDay (rows of one day keep their
// order); none without the table.
DBC_DailyReward::List* SortDailyRewardsByDay();
DBC_MonthlyReward::List* SortMonthlyRewardsByDay();

// The highest guild level: the number of level rows (0 without the table).
int32_t GuildHighestLevel();

// A guild's experience within its level: above the level's GuildExp, against the span up to
// the next level's GuildExp. None when the level has no row or is the highest.
struct QmGuildExpSpan {
  int64_t into = 0;
  int64_t span = 0;
  // into / span, from 0 to 1; 0 (logged) when the span is not positive.
  float Ratio() const;
};
std::optional<QmGuildExpSpan> GuildExpSpan(int32_t level, int64_t guildExp);

// Air-balloon seasons: whether a pet id earns double points, the clear reward whose point
// range (both bounds inclusive) holds points, the season's rewards of a kind ordered by Id, and
// the season's first develop reward.
bool HabIsSpecialPet(int32_t seasonId, int32_t petId);
const DBC_HabSeasonReward* HabClearReward(int32_t seasonId, int64_t points);
std::vector<const DBC_HabSeasonReward*> HabRewardsOfKind(int32_t seasonId, QmSeasonRewardKind kind);
const DBC_HabSeasonReward* HabDevelopReward(int32_t seasonId);

// The same for voyage seasons (special clothes instead of pets, ordered by RewardId).
bool VoyIsSpecialClothes(int32_t seasonId, int32_t itemId);
const DBC_VoySeasonReward* VoyClearReward(int32_t seasonId, int64_t points);
std::vector<const DBC_VoySeasonReward*> VoyRewardsOfKind(int32_t seasonId, QmSeasonRewardKind kind);
const DBC_VoySeasonReward* VoyDevelopReward(int32_t seasonId);

// The badge for a rank among rankedCount players: sorts the cached grade list in place by
// GradeId, then takes the first grade whose range CriteriaValue1 (inclusive) .. CriteriaValue2
// (exclusive) holds the rank (CriteriaType 0) or the percentile rank * 100 / rankedCount
// (integer division). None when rank or rankedCount is 0 or below.
const DBC_VoyGradeDesc* VoyGradeFor(int64_t rank, int64_t rankedCount);

// The share price of a feed kind: SharePriceValue when the currency is HEART, else 0 (0 for a
// missing row as well).
int32_t GameFeedSharePrice(const DBC_GameFeed* feed);
// Whether a quest step's GAMEFEEDUI shortcut to feed kind value is offered.
bool GameFeedOffersShortcut(int32_t value);
// Tag element index of a feed row; the empty text (logged) past the end of the list.
const std::string& GameFeedTag(const DBC_GameFeed& feed, int32_t index);

// The greeting lines of a kind, in table order; test rows only when allowTestData is set
// (includeTestRows false), or every row of the kind (includeTestRows true).
std::vector<const DBC_FriendScript*> FriendScriptsOfType(Type_FriendScriptType type,
                                                         bool includeTestRows, bool allowTestData);
// A uniformly picked row of a kind, every row counted; none when the kind has no rows.
const DBC_FriendScript* RandomFriendScript(Type_FriendScriptType type, const QmPickFn& pick);

// Seconds a post of kind mail has left after elapsedSeconds since its creation (the elapsed
// time cut to whole seconds); none for kinds that never expire or have no row.
std::optional<int64_t> MailRemainingSeconds(const DBC_MailBox* kind, double elapsedSeconds);
// Expired when the remaining seconds are below 1.
bool MailExpired(const DBC_MailBox* kind, double elapsedSeconds);

// Market steps: the MarketId of the last row in table order (0 without rows) and the row of
// the step after current, or none when current is the highest step.
int32_t MarketHighestStep();
const DBC_MarketExpandData* MarketNextStep(int32_t currentStep);

}  // namespace Quenmar::GameData
