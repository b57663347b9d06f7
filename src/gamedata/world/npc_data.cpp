/*
 * Defines the NpcData table, with NpcId as its named column.
 */
#include "gamedata/world/npc_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(NpcData, NpcId, QM_DBC_COLUMNS_NpcData)

}  // namespace Quenmar::GameData
