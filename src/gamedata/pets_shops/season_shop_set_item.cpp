/*
 * Defines the SeasonShopSetItem table, keyed by SetItemIndex rather than by set.
 */
#include "gamedata/pets_shops/season_shop_set_item.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(SeasonShopSetItem, SetItemIndex, QM_DBC_COLUMNS_SeasonShopSetItem)

}  // namespace Quenmar::GameData
