/*
 * Defines the ShopSetItem table, keyed by ShopSetItemIndex rather than by set.
 */
#include "gamedata/pets_shops/shop_set_item.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(ShopSetItem, ShopSetItemIndex, QM_DBC_COLUMNS_ShopSetItem)

}  // namespace Quenmar::GameData
