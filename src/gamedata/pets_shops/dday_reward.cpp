/*
 * Defines the DdayReward table from the header's column list, keyed on DdayRewId.
 */
#include "gamedata/pets_shops/dday_reward.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(DdayReward, DdayRewId, QM_DBC_COLUMNS_DdayReward)

}  // namespace Quenmar::GameData
