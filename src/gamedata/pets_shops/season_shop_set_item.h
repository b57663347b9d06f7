#pragma once
// Table SeasonShopSetItem: the items of the season shop's sets.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_SeasonShopSetItem(C) \
  C(INT, SetItemIndex, _)  \
  C(INT, SeasonSetId, _)   \
  C(INT, ItemId, _)        \
  C(BOOL, IsTestData, _)   \
  C(BOOL, IsShow, _)       \
  C(INT, SortIndex, _)

QM_DBC_DECLARE_TABLE(SeasonShopSetItem, INT, QM_DBC_COLUMNS_SeasonShopSetItem, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
