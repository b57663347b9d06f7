#pragma once
// Table ShopSetItem: the contents of the shop sets.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_ShopSetItem(C) \
  C(INT, ShopSetItemIndex, _)  \
  C(INT, ShopSetId, _)         \
  C(INT, ItemId, _)            \
  C(INT, ItemValue, _)         \
  C(BOOL, IsBonusItem, _)

QM_DBC_DECLARE_TABLE(ShopSetItem, INT, QM_DBC_COLUMNS_ShopSetItem, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
