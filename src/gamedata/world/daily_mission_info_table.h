/*
 * Describes a daily mission row as one column list, shared by the declaration here and the
 * definition in the source file. Rows are keyed by a plain INT, and MissionType is a plain INT
 * too, as in DailyMissionBoard, so no enum names its values.
 */
#pragma once
// Table DailyMissionInfoTable: the daily missions: texts, step and three rewards.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// The rewards are three numbered groups of the same four columns: kind, status value, item id and
// item count. Code that handles them has to keep to one number, reading RewItemCnt2 with
// RewItemId2 and RewType2. Value1 to Value6 are numbers but Value7 is TEXT, so the seven cannot be
// read alike as integers.
#define QM_DBC_COLUMNS_DailyMissionInfoTable(C)  \
  C(INT, MissionId, _)                           \
  C(INT, MissionType, _)                         \
  C(INT, ReqLevel, _)                            \
  C(BOOL, IsEssential, _)                        \
  C(LOC, MissionDesc_Kor, Kor)                   \
  C(LOC, MissionDesc_Eng, Eng)                   \
  C(LOC, MissionDesc_Jpn, Jpn)                   \
  C(LOC, StepDesc_Kor, Kor)                      \
  C(LOC, StepDesc_Eng, Eng)                      \
  C(LOC, StepDesc_Jpn, Jpn)                      \
  C(ENUM, StepType, Ref_StepType)                \
  C(INT, Value1, _)                              \
  C(INT, Value2, _)                              \
  C(INT, Value3, _)                              \
  C(INT, Value4, _)                              \
  C(INT, Value5, _)                              \
  C(INT, Value6, _)                              \
  C(TEXT, Value7, _)                             \
  C(ENUM, RewType1, Ref_RewardType)              \
  C(INT, RewStatusValue1, _)                     \
  C(INT, RewItemId1, _)                          \
  C(INT, RewItemCnt1, _)                         \
  C(ENUM, RewType2, Ref_RewardType)              \
  C(INT, RewStatusValue2, _)                     \
  C(INT, RewItemId2, _)                          \
  C(INT, RewItemCnt2, _)                         \
  C(ENUM, RewType3, Ref_RewardType)              \
  C(INT, RewStatusValue3, _)                     \
  C(INT, RewItemId3, _)                          \
  C(INT, RewItemCnt3, _)                         \
  C(BOOL, IsShow, _)                             \
  C(BOOL, IsTestData, _)
// Only the two descriptions are localized; each name stands for its Kor, Eng and Jpn columns
// above.
#define QM_DBC_GETTERS_DailyMissionInfoTable(G) G(LOC3, MissionDesc) G(LOC3, StepDesc)

QM_DBC_DECLARE_TABLE(DailyMissionInfoTable, INT, QM_DBC_COLUMNS_DailyMissionInfoTable,
                     QM_DBC_GETTERS_DailyMissionInfoTable);

}  // namespace Quenmar::GameData
