/*
 * Defines the FarmSlotData table from its column list, keyed by FarmSlotIndex.
 */
#include "gamedata/world/farm_slot_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(FarmSlotData, FarmSlotIndex, QM_DBC_COLUMNS_FarmSlotData)

}  // namespace Quenmar::GameData
