/*
 * Defines the ShopInfo table from its column list, keyed by TabID.
 */
#include "gamedata/pets_shops/shop_info.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(ShopInfo, TabID, QM_DBC_COLUMNS_ShopInfo)

}  // namespace Quenmar::GameData
