/*
 * Defines HabRewardDesc from the column list in its header, keyed by RewardId.
 */
#include "gamedata/pets_shops/hab_reward_desc.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(HabRewardDesc, RewardId, QM_DBC_COLUMNS_HabRewardDesc)

}  // namespace Quenmar::GameData
