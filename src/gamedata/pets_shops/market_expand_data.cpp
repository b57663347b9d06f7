/*
 * Defines MarketExpandData from the column list in its header, keyed by MarketId.
 */
#include "gamedata/pets_shops/market_expand_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(MarketExpandData, MarketId, QM_DBC_COLUMNS_MarketExpandData)

}  // namespace Quenmar::GameData
