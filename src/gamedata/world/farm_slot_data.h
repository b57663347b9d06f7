#pragma once
// Table FarmSlotData: the steps that extend a multi-slot producing object to more slots.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_FarmSlotData(C)  \
  C(INT, FarmSlotIndex, _)              \
  C(INT, FarmSlotId, _)                 \
  C(INT, SlotType, _)                   \
  C(INT, SlotOpenId, _)                 \
  C(INT, SlotOpenValue, _)              \
  C(LIST_INT, SlotOpenPriceType, _)     \
  C(LIST_INT, SlotOpenPriceValue, _)    \
  C(INT, SortIndex, _)                  \
  C(INT, FarmSlotCnt, _)

QM_DBC_DECLARE_TABLE(FarmSlotData, INT, QM_DBC_COLUMNS_FarmSlotData, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
