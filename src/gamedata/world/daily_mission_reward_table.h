/*
 * Holds the table's columns in one macro list, which both the declaration below and the definition
 * in the source file take, so a column is added or removed in one place.
 */
#pragma once
// Table DailyMissionRewardTable: the rewards for completing all missions of a day, by open
// level.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// Three reward slots repeat the same four columns, told apart by the digit at the end; a change to
// the shape of one slot has to be made in all three.
#define QM_DBC_COLUMNS_DailyMissionRewardTable(C)  \
  C(INT, RewardLv, _)                              \
  C(ENUM, RewType1, Ref_RewardType)                \
  C(INT, RewStatusValue1, _)                       \
  C(INT, RewItemId1, _)                            \
  C(INT, RewItemCnt1, _)                           \
  C(ENUM, RewType2, Ref_RewardType)                \
  C(INT, RewStatusValue2, _)                       \
  C(INT, RewItemId2, _)                            \
  C(INT, RewItemCnt2, _)                           \
  C(ENUM, RewType3, Ref_RewardType)                \
  C(INT, RewStatusValue3, _)                       \
  C(INT, RewItemId3, _)                            \
  C(INT, RewItemCnt3, _)                           \
  C(BOOL, IsTestData, _)

// INT is the key type and has to suit RewardLv, the key column named in the definition.
QM_DBC_DECLARE_TABLE(DailyMissionRewardTable, INT, QM_DBC_COLUMNS_DailyMissionRewardTable,
                     QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
