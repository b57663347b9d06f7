/*
 * Defines the ShopScriptData table from its column list, keyed by ShopScriptID.
 */
#include "gamedata/pets_shops/shop_script_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(ShopScriptData, ShopScriptID, QM_DBC_COLUMNS_ShopScriptData)

}  // namespace Quenmar::GameData
