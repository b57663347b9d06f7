/*
 * Describes a quest step as one column list that both the declaration here and the definition in
 * the source file receive, so the two stay in step. By the numbering above, step 3 of quest 12 is
 * 1203; n has to stay below 100, since 12 x 100 + 100 is already 1300, in the range of quest 13.
 */
#pragma once
// Table QuestStepTable: the steps of the quests (QuestId x 100 + n) with their kind, targets and
// pass price.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// Each entry gives a column's kind, its name and a detail: the language for LOC, the enumeration
// for ENUM, and _ where the kind needs none.
#define QM_DBC_COLUMNS_QuestStepTable(C)  \
  C(INT, StepId, _)                       \
  C(INT, QuestId, _)                      \
  C(LOC, StepDesc_Kor, Kor)               \
  C(LOC, StepDesc_Eng, Eng)               \
  C(LOC, StepDesc_Jpn, Jpn)               \
  C(LOC, StepDescMale_Kor, Kor)           \
  C(LOC, StepDescMale_Eng, Eng)           \
  C(LOC, StepDescMale_Jpn, Jpn)           \
  C(ENUM, StepType, Ref_StepType)         \
  C(INT, Value1, _)                       \
  C(INT, Value2, _)                       \
  C(INT, Value3, _)                       \
  C(LIST_INT, Value4, _)                  \
  C(LIST_INT, Value5, _)                  \
  C(INT, Value6, _)                       \
  C(TEXT, Value7, _)                      \
  C(BOOL, IsGenderCheck, _)               \
  C(BOOL, IsPass, _)                      \
  C(ENUM, PassPriceType, Ref_PriceType)   \
  C(INT, PassPriceValue, _)               \
  C(BOOL, PassValueFixed, _)              \
  C(BOOL, IsTestData, _)
// Each LOC3 getter names the part shared by three columns, here the _Kor, _Eng and _Jpn ones, so
// renaming those columns means changing this list too.
#define QM_DBC_GETTERS_QuestStepTable(G) G(LOC3, StepDesc) G(LOC3, StepDescMale)

QM_DBC_DECLARE_TABLE(QuestStepTable, INT, QM_DBC_COLUMNS_QuestStepTable,
                     QM_DBC_GETTERS_QuestStepTable);

}  // namespace Quenmar::GameData
