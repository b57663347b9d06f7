#pragma once
// Table CashGoodsInfo: the goods of the cash shop, each tied to an item and an application-store
// product.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/pets_shops/cash_goods_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_CashGoodsInfo(C) \
  C(INT, CashId, _)                     \
  C(INT, ItemId, _)                     \
  C(ENUM, MarketType, Type_MarketType)  \
  C(TEXT, ProductId, _)                 \
  C(TEXT, ProductIdAdhoc, _)            \
  C(INT, SaleGroup, _)                  \
  C(BOOL, IsTestData, _)                \
  C(BOOL, IsUse, _)

QM_DBC_DECLARE_TABLE(CashGoodsInfo, INT, QM_DBC_COLUMNS_CashGoodsInfo, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
