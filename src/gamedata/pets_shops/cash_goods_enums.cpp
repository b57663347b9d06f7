/*
 * Defines the store and promotion kinds from the value lists in the header.
 */
#include "gamedata/pets_shops/cash_goods_enums.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Type_MarketType, QM_ENUM_Type_MarketType)
QM_DEFINE_ENUM(Type_cashPromotionType, QM_ENUM_Type_cashPromotionType)

}  // namespace Quenmar::GameData
