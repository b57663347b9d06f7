/*
 * Defines table StringFormat, keyed by the text column Enum and not by String_ID.
 */
#include "gamedata/tables/string_format.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(StringFormat, Enum, QM_DBC_COLUMNS_StringFormat)

}  // namespace Quenmar::GameData
