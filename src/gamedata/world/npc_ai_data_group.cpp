#include "gamedata/world/npc_ai_data_group.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(NPCAIDataGroup, AIGroupId, QM_DBC_COLUMNS_NPCAIDataGroup)

}  // namespace Quenmar::GameData
