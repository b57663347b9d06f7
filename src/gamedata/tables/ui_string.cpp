/*
 * Defines table UIString, with String_ID as its key column.
 */
#include "gamedata/tables/ui_string.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(UIString, String_ID, QM_DBC_COLUMNS_UIString)

}  // namespace Quenmar::GameData
