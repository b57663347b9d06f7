/*
 * Defines the GoogleAchieveTable table from its column list, keyed by googleAchiID.
 */
#include "gamedata/world/google_achieve_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(GoogleAchieveTable, googleAchiID, QM_DBC_COLUMNS_GoogleAchieveTable)

}  // namespace Quenmar::GameData
