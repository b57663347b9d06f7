/*
 * Defines the NpcInviteRewTable table, whose rows QmInvitationRows sorts by NpcRewId.
 */
#include "gamedata/world/npc_invite_rew_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(NpcInviteRewTable, NpcRewId, QM_DBC_COLUMNS_NpcInviteRewTable)

}  // namespace Quenmar::GameData
