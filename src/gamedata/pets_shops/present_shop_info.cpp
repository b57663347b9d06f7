/*
 * Defines the PresentShopInfo table, keyed by PresentShopId, from its header's column list.
 */
#include "gamedata/pets_shops/present_shop_info.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(PresentShopInfo, PresentShopId, QM_DBC_COLUMNS_PresentShopInfo)

}  // namespace Quenmar::GameData
