/*
 * Defines the FarmData table from its column list, keyed by FarmId.
 */
#include "gamedata/world/farm_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(FarmData, FarmId, QM_DBC_COLUMNS_FarmData)

}  // namespace Quenmar::GameData
