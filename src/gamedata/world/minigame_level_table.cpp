/*
 * Defines the MinigameLevelTable table from its column list, keyed by WorldId.
 */
#include "gamedata/world/minigame_level_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(MinigameLevelTable, WorldId, QM_DBC_COLUMNS_MinigameLevelTable)

}  // namespace Quenmar::GameData
