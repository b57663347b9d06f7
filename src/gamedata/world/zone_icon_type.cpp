/*
 * Defines the ZoneIconType table from its column list, passing Value as key.
 */
#include "gamedata/world/zone_icon_type.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(ZoneIconType, Value, QM_DBC_COLUMNS_ZoneIconType)

}  // namespace Quenmar::GameData
