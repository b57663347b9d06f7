/*
 * Defines LeaderPosition, keyed by Pos_Id; GuildLevel is an ordinary column.
 */
#include "gamedata/pets_shops/leader_position.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(LeaderPosition, Pos_Id, QM_DBC_COLUMNS_LeaderPosition)

}  // namespace Quenmar::GameData
