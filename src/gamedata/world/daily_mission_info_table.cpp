/*
 * Defines table DailyMissionInfoTable, with MissionId as its key column.
 */
#include "gamedata/world/daily_mission_info_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(DailyMissionInfoTable, MissionId, QM_DBC_COLUMNS_DailyMissionInfoTable)

}  // namespace Quenmar::GameData
