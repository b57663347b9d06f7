/*
 * Declares the reward rows, which point to their season through SeasonId.
 */
#pragma once
// Table VoySeasonReward: the voyage season rewards with their criteria and items.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

// The item ids, counts and rates are three separate lists whose lengths nothing here ties
// together, so check each length before using a shared index.
#define QM_DBC_COLUMNS_VoySeasonReward(C) \
  C(INT, RewardId, _)           \
  C(INT, SeasonId, _)           \
  C(INT, CriteriaType, _)       \
  C(INT64, CriteriaValue1, _)   \
  C(INT64, CriteriaValue2, _)   \
  C(LIST_INT, GetItemIds, _)    \
  C(LIST_INT, GetItemCount, _)  \
  C(LIST_INT, GetItemRate, _)   \
  C(LOC, Desc_Kor, Kor)         \
  C(LOC, Desc_Eng, Eng)         \
  C(LOC, Desc_Jpn, Jpn)
#define QM_DBC_GETTERS_VoySeasonReward(G) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(VoySeasonReward, INT, QM_DBC_COLUMNS_VoySeasonReward,
                     QM_DBC_GETTERS_VoySeasonReward);

}  // namespace Quenmar::GameData
