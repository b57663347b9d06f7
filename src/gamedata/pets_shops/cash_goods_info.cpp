/*
 * Defines the CashGoodsInfo table from the header's column list, keyed on CashId.
 */
#include "gamedata/pets_shops/cash_goods_info.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(CashGoodsInfo, CashId, QM_DBC_COLUMNS_CashGoodsInfo)

}  // namespace Quenmar::GameData
