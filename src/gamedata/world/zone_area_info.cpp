#include "gamedata/world/zone_area_info.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(ZoneAreaInfo, ZoneId, QM_DBC_COLUMNS_ZoneAreaInfo)

}  // namespace Quenmar::GameData
