/*
 * Declares the goods rows that the ShopGoods functions of shop_rules read; TabID is also the key
 * column of ShopInfo.
 */
#pragma once
// Table ShopGoods: what each shop sells.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/pets_shops/shop_enums.h"

namespace Quenmar::GameData {

// IsAppointed and DailyRate are lists indexed by weekday, Sunday first. StockTime is in seconds
// and, with PassPriceValue, sets what ShopGoodsPassPrice charges for skipping a wait.
#define QM_DBC_COLUMNS_ShopGoods(C)           \
  C(INT, ShopID, _)                           \
  C(ENUM, ShopType, Type_ShopType)            \
  C(INT, TabID, _)                            \
  C(INT, ItemId, _)                           \
  C(INT, ItemValue, _)                        \
  C(ENUM, BuyMethodType, Type_BuyMethodType)  \
  C(INT, StockTime, _)                        \
  C(BOOL, IsPass, _)                          \
  C(INT, PassPriceType, _)                    \
  C(INT, PassPriceValue, _)                   \
  C(LIST_BOOL, IsAppointed, _)                \
  C(LIST_INT, DailyRate, _)                   \
  C(BOOL, IsTestData, _)                      \
  C(INT, ShopSortIndex, _)

QM_DBC_DECLARE_TABLE(ShopGoods, INT, QM_DBC_COLUMNS_ShopGoods, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
