/*
 * Defines InviteReward from the column list in its header, keyed by InviteRewId.
 */
#include "gamedata/pets_shops/invite_reward.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(InviteReward, InviteRewId, QM_DBC_COLUMNS_InviteReward)

}  // namespace Quenmar::GameData
