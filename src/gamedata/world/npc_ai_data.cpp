#include "gamedata/world/npc_ai_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(NPCAIData, AIGroupID, QM_DBC_COLUMNS_NPCAIData)

}  // namespace Quenmar::GameData
