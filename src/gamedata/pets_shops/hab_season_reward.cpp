/*
 * Defines HabSeasonReward, keyed by its own Id rather than by SeasonId.
 */
#include "gamedata/pets_shops/hab_season_reward.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(HabSeasonReward, Id, QM_DBC_COLUMNS_HabSeasonReward)

}  // namespace Quenmar::GameData
