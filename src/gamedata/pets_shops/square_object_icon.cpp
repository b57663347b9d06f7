/*
 * Defines the SquareObjectIcon table from its column list, keyed by Value.
 */
#include "gamedata/pets_shops/square_object_icon.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(SquareObjectIcon, Value, QM_DBC_COLUMNS_SquareObjectIcon)

}  // namespace Quenmar::GameData
