/*
 * Defines the NpcScriptData table, with NpcScriptID as its named column.
 */
#include "gamedata/world/npc_script_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(NpcScriptData, NpcScriptID, QM_DBC_COLUMNS_NpcScriptData)

}  // namespace Quenmar::GameData
