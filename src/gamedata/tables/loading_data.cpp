/*
 * Defines table LoadingData, with LoadingStringId as its key column.
 */
#include "gamedata/tables/loading_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(LoadingData, LoadingStringId, QM_DBC_COLUMNS_LoadingData)

}  // namespace Quenmar::GameData
