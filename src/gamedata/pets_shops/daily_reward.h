/*
 * Declares the login bonus table from one column list, which the source file uses again; its atlas
 * and reward kinds come from the world enums.
 */
#pragma once
// Table DailyReward: the daily login bonus, one row per day of its cycle.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// The key is DailyRewId, not DailyRewDay, so finding the row of a day means searching the rows.
// Items and Gf values are lists, so one day can give several, while RewStatusValue is a single
// number.
#define QM_DBC_COLUMNS_DailyReward(C) \
  C(INT, DailyRewId, _)               \
  C(INT, DailyRewDay, _)              \
  C(LOC, RewDesc_Kor, Kor)            \
  C(LOC, RewDesc_Eng, Eng)            \
  C(LOC, RewDesc_Jpn, Jpn)            \
  C(TEXT, IconId, _)                  \
  C(ENUM, AtlasType, Type_AtlasType)  \
  C(INT, NpcId, _)                    \
  C(ENUM, RewType, Ref_RewardType)    \
  C(INT, RewStatusValue, _)           \
  C(LIST_INT, RewItemId, _)           \
  C(LIST_INT, RewItemCnt, _)          \
  C(LIST_INT, RewGfNpcId, _)          \
  C(LIST_INT, RewGfValue, _)          \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_DailyReward(G) G(LOC3, RewDesc)

QM_DBC_DECLARE_TABLE(DailyReward, INT, QM_DBC_COLUMNS_DailyReward, QM_DBC_GETTERS_DailyReward);

}  // namespace Quenmar::GameData
