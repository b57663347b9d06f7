/*
 * Expands the define macros for the buff enum and tables, naming BuffID and Value as key columns.
 */
#include "gamedata/items/buff_tables.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Type_BuffType, QM_ENUM_Type_BuffType)

QM_DBC_DEFINE_TABLE(BuffData, BuffID, QM_DBC_COLUMNS_BuffData)
QM_DBC_DEFINE_TABLE(BuffDesc, Value, QM_DBC_COLUMNS_BuffDesc)

}  // namespace Quenmar::GameData
