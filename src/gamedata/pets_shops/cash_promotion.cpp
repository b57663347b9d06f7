/*
 * Defines the CashPromotion table from the header's column list, keyed on CashPromotionId.
 */
#include "gamedata/pets_shops/cash_promotion.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(CashPromotion, CashPromotionId, QM_DBC_COLUMNS_CashPromotion)

}  // namespace Quenmar::GameData
