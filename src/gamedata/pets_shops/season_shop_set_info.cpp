/*
 * Defines the SeasonShopSetInfo table, keyed by SeasonSetId, from its column list.
 */
#include "gamedata/pets_shops/season_shop_set_info.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(SeasonShopSetInfo, SeasonSetId, QM_DBC_COLUMNS_SeasonShopSetInfo)

}  // namespace Quenmar::GameData
