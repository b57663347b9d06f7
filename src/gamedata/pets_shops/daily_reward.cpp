/*
 * Defines the DailyReward table from the header's column list, keyed on DailyRewId.
 */
#include "gamedata/pets_shops/daily_reward.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(DailyReward, DailyRewId, QM_DBC_COLUMNS_DailyReward)

}  // namespace Quenmar::GameData
