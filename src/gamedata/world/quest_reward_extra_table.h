/*
 * Declares the row of extra rewards; QuestInfoTable has a RewExtraGroupId column of the same name.
 */
#pragma once
// Table QuestRewardExtraTable: the extra rewards of an extra-reward quest group.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// Each of the three slots has four columns. Unlike the quest's own slots, they have no affinity,
// zone or male-item columns.
#define QM_DBC_COLUMNS_QuestRewardExtraTable(C)  \
  C(INT, RewExtraGroupId, _)                     \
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
  C(INT, RewItemCnt3, _)

// Without localized columns there are no getters to declare.
QM_DBC_DECLARE_TABLE(QuestRewardExtraTable, INT, QM_DBC_COLUMNS_QuestRewardExtraTable,
                     QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
