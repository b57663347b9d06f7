/*
 * Defines the ZoneList table its header declares, keyed by ZoneId.
 */
#include "gamedata/world/zone_list.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(ZoneList, ZoneId, QM_DBC_COLUMNS_ZoneList)

}  // namespace Quenmar::GameData
