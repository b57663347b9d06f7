/*
 * Defines the DailyMissionRewardTable storage from the header's column list, with RewardLv as its
 * key.
 */
#include "gamedata/world/daily_mission_reward_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(DailyMissionRewardTable, RewardLv, QM_DBC_COLUMNS_DailyMissionRewardTable)

}  // namespace Quenmar::GameData
