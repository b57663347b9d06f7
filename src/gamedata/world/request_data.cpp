/*
 * Defines the RequestData table from its column list, keyed by RequestId.
 */
#include "gamedata/world/request_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(RequestData, RequestId, QM_DBC_COLUMNS_RequestData)

}  // namespace Quenmar::GameData
