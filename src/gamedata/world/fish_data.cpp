/*
 * Defines the FishData table from its column list, keyed by FishId.
 */
#include "gamedata/world/fish_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(FishData, FishId, QM_DBC_COLUMNS_FishData)

}  // namespace Quenmar::GameData
