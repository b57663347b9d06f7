/*
 * Defines table GameString, with String_ID as its key column.
 */
#include "gamedata/tables/game_string.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(GameString, String_ID, QM_DBC_COLUMNS_GameString)

}  // namespace Quenmar::GameData
