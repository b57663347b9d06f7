/*
 * Defines the ShopGoods table from its column list, keyed by ShopID.
 */
#include "gamedata/pets_shops/shop_goods.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(ShopGoods, ShopID, QM_DBC_COLUMNS_ShopGoods)

}  // namespace Quenmar::GameData
