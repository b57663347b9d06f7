/*
 * Defines the FishingData table from its column list, keyed by MinigameId.
 */
#include "gamedata/world/fishing_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(FishingData, MinigameId, QM_DBC_COLUMNS_FishingData)

}  // namespace Quenmar::GameData
