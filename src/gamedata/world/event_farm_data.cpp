/*
 * Defines the EventFarmData table from its column list, keyed by FarmId.
 */
#include "gamedata/world/event_farm_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(EventFarmData, FarmId, QM_DBC_COLUMNS_EventFarmData)

}  // namespace Quenmar::GameData
