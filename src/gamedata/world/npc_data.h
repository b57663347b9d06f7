/*
 * Declares the NpcData row, which describes an NPC by its texts, icon, object name and flags.
 */
#pragma once
// Table NpcData: the NPCs: icon, names, affinity and invitation flags.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// The third argument gives a column's enum type or language, and is _ where neither applies.
#define QM_DBC_COLUMNS_NpcData(C)     \
  C(INT, NpcId, _)                    \
  C(TEXT, NpcIcon, _)                 \
  C(ENUM, AtlasType, Type_AtlasType)  \
  C(LOC, NpcName_Kor, Kor)            \
  C(LOC, NpcName_Eng, Eng)            \
  C(LOC, NpcName_Jpn, Jpn)            \
  C(LOC, NpcDesc_Kor, Kor)            \
  C(LOC, NpcDesc_Eng, Eng)            \
  C(LOC, NpcDesc_Jpn, Jpn)            \
  C(TEXT, NpcObjName, _)              \
  C(INT, WorldId, _)                  \
  C(BOOL, IsGFTable, _)               \
  C(BOOL, IsInvitable, _)             \
  C(BOOL, VisitRoom, _)               \
  C(TEXT, NpcPlayerId, _)             \
  C(INT, NpcOpenType, _)              \
  C(LIST_INT, NpcOpenValue, _)        \
  C(INT, SortIndex, _)                \
  C(BOOL, IsTestData, _)
// Each LOC3 name is the shared stem of three columns, so NpcName needs its _Kor, _Eng and _Jpn
// forms.
#define QM_DBC_GETTERS_NpcData(G) G(LOC3, NpcName) G(LOC3, NpcDesc)

// Column and getter lists must be defined before this line.
QM_DBC_DECLARE_TABLE(NpcData, INT, QM_DBC_COLUMNS_NpcData, QM_DBC_GETTERS_NpcData);

}  // namespace Quenmar::GameData
