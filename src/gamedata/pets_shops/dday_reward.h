/*
 * Declares the D-day table from one column list, which the source file uses again to define it.
 */
#pragma once
// Table DdayReward: D-day rewards.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// RewItemId and RewValue are single numbers here, unlike the lists of DailyReward, so a row names
// one reward item at most. The key is DdayRewId; DdayRewDay is an ordinary column.
#define QM_DBC_COLUMNS_DdayReward(C) \
  C(INT, DdayRewId, _)              \
  C(INT, NpcId, _)                  \
  C(INT, DdayRewDay, _)             \
  C(LOC, Desc_Kor, Kor)             \
  C(LOC, Desc_Eng, Eng)             \
  C(LOC, Desc_Jpn, Jpn)             \
  C(BOOL, IsRew, _)                 \
  C(ENUM, RewType, Ref_RewardType)  \
  C(INT, RewItemId, _)              \
  C(INT, RewValue, _)               \
  C(BOOL, IsExpire, _)              \
  C(INT, ExpireTime, _)             \
  C(INT, SortIndex, _)              \
  C(BOOL, IsTestData, _)            \
  C(BOOL, IsShow, _)
#define QM_DBC_GETTERS_DdayReward(G) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(DdayReward, INT, QM_DBC_COLUMNS_DdayReward, QM_DBC_GETTERS_DdayReward);

}  // namespace Quenmar::GameData
