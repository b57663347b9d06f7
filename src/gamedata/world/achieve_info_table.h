/*
 * Describes an achievement row as one column list, used by the declaration here and by the
 * definition in the source file. The key is a plain INT, not a REF to an enum as in MessageBox, so
 * achievement ids have no named members to look up by.
 */
#pragma once
// Table AchieveInfoTable: the achievements, their step, reward and title.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// The reward spans four columns: RewType gives the kind as a Ref_RewardType, and the status value,
// item id and item count stand beside it as plain numbers. Value1 to Value5 are untyped numbers
// next to StepType. RegDate, LimitTimeStart and LimitTimeEnd are TEXT, so code that compares them
// as times has to parse them first.
#define QM_DBC_COLUMNS_AchieveInfoTable(C)            \
  C(INT, AchieveId, _)                                \
  C(INT, SortIndex, _)                                \
  C(INT, ReqAchieveId, _)                             \
  C(BOOL, IsSecret, _)                                \
  C(ENUM, AchieveFilterType, Type_AchieveFilterType)  \
  C(TEXT, IconId, _)                                  \
  C(INT, Grade, _)                                    \
  C(LOC, AchieveName_Kor, Kor)                        \
  C(LOC, AchieveName_Eng, Eng)                        \
  C(LOC, AchieveName_Jpn, Jpn)                        \
  C(LOC, TitleName_Kor, Kor)                          \
  C(LOC, TitleName_Eng, Eng)                          \
  C(LOC, TitleName_Jpn, Jpn)                          \
  C(LOC, AchieveDescription_Kor, Kor)                 \
  C(LOC, AchieveDescription_Eng, Eng)                 \
  C(LOC, AchieveDescription_Jpn, Jpn)                 \
  C(ENUM, StepType, Ref_StepType)                     \
  C(INT, Value1, _)                                   \
  C(INT, Value2, _)                                   \
  C(INT, Value3, _)                                   \
  C(INT, Value4, _)                                   \
  C(INT, Value5, _)                                   \
  C(ENUM, RewType, Ref_RewardType)                    \
  C(INT, RewStatusValue, _)                           \
  C(INT, RewItemId, _)                                \
  C(INT, RewItemCnt, _)                               \
  C(BOOL, UsePeriod, _)                               \
  C(BOOL, IsTestData, _)                              \
  C(TEXT, RegDate, _)                                 \
  C(TEXT, LimitTimeStart, _)                          \
  C(TEXT, LimitTimeEnd, _)
// Each name is the front part shared by three language columns, for example TitleName for
// TitleName_Kor, TitleName_Eng and TitleName_Jpn. A new localized text needs its three LOC columns
// above and an entry here.
#define QM_DBC_GETTERS_AchieveInfoTable(G) \
  G(LOC3, AchieveName) \
  G(LOC3, TitleName) \
  G(LOC3, AchieveDescription)

QM_DBC_DECLARE_TABLE(AchieveInfoTable, INT, QM_DBC_COLUMNS_AchieveInfoTable,
                     QM_DBC_GETTERS_AchieveInfoTable);

}  // namespace Quenmar::GameData
