/*
 * Defines LBGoods, keyed by LBRewardId rather than by LBId.
 */
#include "gamedata/pets_shops/lb_goods.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(LBGoods, LBRewardId, QM_DBC_COLUMNS_LBGoods)

}  // namespace Quenmar::GameData
