/*
 * Defines table PushData, with Value as its key column.
 */
#include "gamedata/tables/push_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(PushData, Value, QM_DBC_COLUMNS_PushData)

}  // namespace Quenmar::GameData
