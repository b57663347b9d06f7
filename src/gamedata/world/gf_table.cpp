/*
 * Defines the GFTable table from its column list, keyed by GFLv.
 */
#include "gamedata/world/gf_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(GFTable, GFLv, QM_DBC_COLUMNS_GFTable)

}  // namespace Quenmar::GameData
