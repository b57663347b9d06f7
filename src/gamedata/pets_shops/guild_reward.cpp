/*
 * Defines GuildReward from the header's column list, keyed by RewardId.
 */
#include "gamedata/pets_shops/guild_reward.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(GuildReward, RewardId, QM_DBC_COLUMNS_GuildReward)

}  // namespace Quenmar::GameData
