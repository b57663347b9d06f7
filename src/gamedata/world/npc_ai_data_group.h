#pragma once
// Table NPCAIDataGroup: the NPC AI groups: NPC, purpose and affinity range.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_NPCAIDataGroup(C)    \
  C(INT, AIGroupId, _)                      \
  C(INT, AITargetType, _)                   \
  C(INT, NPCId, _)                          \
  C(INT, NpcGFMinLv, _)                     \
  C(INT, NpcGFMaxLv, _)                     \
  C(LIST_INT, AICondition_ZoneOpenList, _)  \
  C(LIST_INT, NPCAIDataId_List, _)

QM_DBC_DECLARE_TABLE(NPCAIDataGroup, INT, QM_DBC_COLUMNS_NPCAIDataGroup, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
