/*
 * Defines table DailyMissionBoard, with BoardId as its key column.
 */
#include "gamedata/world/daily_mission_board.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(DailyMissionBoard, BoardId, QM_DBC_COLUMNS_DailyMissionBoard)

}  // namespace Quenmar::GameData
