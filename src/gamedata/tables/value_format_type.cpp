/*
 * Defines table ValueFormatType, with Value as its key column.
 */
#include "gamedata/tables/value_format_type.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(ValueFormatType, Value, QM_DBC_COLUMNS_ValueFormatType)

}  // namespace Quenmar::GameData
