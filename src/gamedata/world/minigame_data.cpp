/*
 * Defines the MinigameData table from its column list, keyed by MinigameId.
 */
#include "gamedata/world/minigame_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(MinigameData, MinigameId, QM_DBC_COLUMNS_MinigameData)

}  // namespace Quenmar::GameData
