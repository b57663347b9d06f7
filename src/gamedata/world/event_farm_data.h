#pragma once
// Table EventFarmData: per farm, a dated second set of rare products.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_EventFarmData(C)  \
  C(INT, FarmId, _)                      \
  C(INT, RareItemCnt, _)                 \
  C(LIST_INT, RareItemId, _)             \
  C(LIST_INT, RareItemValue, _)          \
  C(LIST_INT, RareItemRate, _)           \
  C(INT, RareItemRateMax, _)             \
  C(TEXT, StartDate, _)                  \
  C(TEXT, EndDate, _)

QM_DBC_DECLARE_TABLE(EventFarmData, INT, QM_DBC_COLUMNS_EventFarmData, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
