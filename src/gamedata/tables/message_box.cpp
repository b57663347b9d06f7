/*
 * Defines table MessageBox, with String_ID as its key column.
 */
#include "gamedata/tables/message_box.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(MessageBox, String_ID, QM_DBC_COLUMNS_MessageBox)

}  // namespace Quenmar::GameData
