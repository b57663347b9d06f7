/*
 * Defines the CmdResult table from its column list, keyed by Result_ID.
 */
#include "gamedata/tables/cmd_result.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(CmdResult, Result_ID, QM_DBC_COLUMNS_CmdResult)

}  // namespace Quenmar::GameData
