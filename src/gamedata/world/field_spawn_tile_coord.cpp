/*
 * Defines the FieldSpawnTileCoord table from its column list, keyed by SpawnIndex.
 */
#include "gamedata/world/field_spawn_tile_coord.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(FieldSpawnTileCoord, SpawnIndex, QM_DBC_COLUMNS_FieldSpawnTileCoord)

}  // namespace Quenmar::GameData
