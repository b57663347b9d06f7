#pragma once
// Table HabSeasonReward: the air-balloon season rewards with their criteria and items.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_HabSeasonReward(C) \
  C(INT, Id, _)                 \
  C(INT, SeasonId, _)           \
  C(INT, CriteriaType, _)       \
  C(INT64, CriteriaValue1, _)   \
  C(INT64, CriteriaValue2, _)   \
  C(LIST_INT, GetItemIds, _)    \
  C(LIST_INT, GetItemCount, _)  \
  C(LIST_INT, GetItemRate, _)   \
  C(TEXT, Desc, _)

QM_DBC_DECLARE_TABLE(HabSeasonReward, INT, QM_DBC_COLUMNS_HabSeasonReward, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
