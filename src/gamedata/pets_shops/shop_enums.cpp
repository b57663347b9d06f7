/*
 * Defines the five shop enumerations from the value lists in the header, so values are edited
 * there and not here.
 */
#include "gamedata/pets_shops/shop_enums.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Type_ShopTapType, QM_ENUM_Type_ShopTapType)
QM_DEFINE_ENUM(Type_ShopType, QM_ENUM_Type_ShopType)
QM_DEFINE_ENUM(Type_BuyMethodType, QM_ENUM_Type_BuyMethodType)
QM_DEFINE_ENUM(Type_SetItemType, QM_ENUM_Type_SetItemType)
QM_DEFINE_ENUM(Type_TapType, QM_ENUM_Type_TapType)

}  // namespace Quenmar::GameData
