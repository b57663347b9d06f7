/*
 * Defines table AchieveInfoTable, with AchieveId as its key column.
 */
#include "gamedata/world/achieve_info_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(AchieveInfoTable, AchieveId, QM_DBC_COLUMNS_AchieveInfoTable)

}  // namespace Quenmar::GameData
