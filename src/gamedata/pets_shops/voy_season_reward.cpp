/*
 * Defines the VoySeasonReward table, keyed by RewardId rather than by season.
 */
#include "gamedata/pets_shops/voy_season_reward.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(VoySeasonReward, RewardId, QM_DBC_COLUMNS_VoySeasonReward)

}  // namespace Quenmar::GameData
