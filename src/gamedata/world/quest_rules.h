#pragma once
// Rules the quest, step, request and daily-mission rows are written for: offers by level and
// affinity, rewards with their gender variants, the step pass price, the quest time window and
// the text of a choice group's confirmation.

#include <cstdint>
#include <optional>
#include <string>

#include "gamedata/world/daily_mission_info_table.h"
#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/request_data.h"
#include "runtime/base/date_time.h"

namespace Quenmar::GameData {

// One reward slot as the windows read it: only the columns of its kind are filled.
struct QmTableReward {
  Ref_RewardType type = Ref_RewardType::NONE;
  int32_t amount = 0;     // EXP, GOLD, HEART, CASH (and every kind but ITEM in the missions)
  int32_t itemId = 0;     // ITEM
  int32_t itemCount = 0;  // ITEM
  int32_t npcId = 0;      // GOODFEELING
  int32_t gfValue = 0;    // GOODFEELING
  int32_t zoneId = 0;     // ZONE
  bool operator==(const QmTableReward&) const = default;
};

// The player level and the affinity level with ReqNpcId allow the quest (0: no bound).
bool QmQuestLevelsAllow(const DBC_QuestInfoTable& quest, int userLevel, int npcGFLevel);

// Reward slot 1 to 3 of a quest; the male item replaces the plain one exactly when the slot's
// gender flag is set and the player is a boy. Another slot is logged and gives a NONE reward.
QmTableReward QmQuestReward(const DBC_QuestInfoTable& quest, int slot, bool isBoy);

// The step's target and text with the gender rule of IsGenderCheck.
int32_t QmStepTarget(const DBC_QuestStepTable& step, bool isBoy);
const std::string& QmStepText(const DBC_QuestStepTable& step, bool isBoy);

// The price of passing a step at progress p: the full price when fixed, else
// ceil((Value2 - p) * PassPriceValue / Value2), the product in integers, the division in single
// precision. A Value2 of 0 or below cannot be divided by: logged, and the full price.
int32_t QmStepPassPrice(const DBC_QuestStepTable& step, int32_t progress);

// A date-time text of the tables ("yyyy-MM-dd HH:mm:ss", "/" accepted for "-") read as UTC;
// none when empty or not of that form.
std::optional<rt::DateTime> QmParseTableDateUtc(const std::string& text);

// The end of the quest's time window when both bounds are set and serverNowUtc lies strictly
// between them; none otherwise (the quest has no time limit now).
std::optional<rt::DateTime> QmQuestLimitEnd(const DBC_QuestInfoTable& quest,
                                            rt::DateTime serverNowUtc);

// The argument of the choice group's confirmation: the titles of the other quests of the group
// in the order of quests (the whole table), the first alone, each further one added with
// "{0}\n{1},". None when the quest is in no group (it completes without asking).
std::optional<std::string> QmQuestGroupOthersText(const DBC_QuestInfoTable& quest,
                                                  const DBC_QuestInfoTable::List& quests);

// The local offline mode's offer of an NPC request: kind 3, the player's level (at least 1) and
// the affinity level within the row's ranges, 0 meaning no bound on that side.
bool QmRequestOffered(const DBC_RequestData& request, int userLevel, int npcGFLevel);

// The count an NPC request asks for under the board's event rate: max(1, floor(value x rate)).
int32_t QmRequestItemValue(int32_t value, float eventRate);

// Reward slot 1 to 3 of a daily mission: ITEM reads the item and count, any other kind the
// amount. Another slot is logged and gives a NONE reward.
QmTableReward QmMissionReward(const DBC_DailyMissionInfoTable& mission, int slot);

}  // namespace Quenmar::GameData
