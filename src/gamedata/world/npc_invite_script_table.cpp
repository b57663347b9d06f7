/*
 * Defines the NpcInviteScriptTable table, with ScriptId as its named column.
 */
#include "gamedata/world/npc_invite_script_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(NpcInviteScriptTable, ScriptId, QM_DBC_COLUMNS_NpcInviteScriptTable)

}  // namespace Quenmar::GameData
