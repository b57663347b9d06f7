/*
 * Defines the ShopSetInfo table from its column list, keyed by ShopSetId.
 */
#include "gamedata/pets_shops/shop_set_info.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(ShopSetInfo, ShopSetId, QM_DBC_COLUMNS_ShopSetInfo)

}  // namespace Quenmar::GameData
