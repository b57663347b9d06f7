/*
 * Defines MonthlyReward from its column list, keyed by DailyRewId.
 */
#include "gamedata/pets_shops/monthly_reward.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(MonthlyReward, DailyRewId, QM_DBC_COLUMNS_MonthlyReward)

}  // namespace Quenmar::GameData
