/*
 * Defines the SummonNpcScript table from its column list, keyed by ScriptId.
 */
#include "gamedata/world/summon_npc_script.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(SummonNpcScript, ScriptId, QM_DBC_COLUMNS_SummonNpcScript)

}  // namespace Quenmar::GameData
