#include "gamedata/tables/data_version.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

// The one table whose select list has a blank after the comma, and whose two keyed log texts
// name the key differently from its column.
QM_DBC_DEFINE_TABLE(DataVersion, VerId, QM_DBC_COLUMNS_DataVersion,
                    .columnNames = "VerId, Version", .getAllKeyLabel = "VerIdCId",
                    .getDataKeyLabel = "Version", .toStringTrailingSeparator = false)

}  // namespace Quenmar::GameData
