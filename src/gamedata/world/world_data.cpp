/*
 * Defines the WorldData table from its column list, keyed by WorldId.
 */
#include "gamedata/world/world_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(WorldData, WorldId, QM_DBC_COLUMNS_WorldData)

}  // namespace Quenmar::GameData
