/*
 * Describes one spoken line per row, with its animation name and a text in three languages.
 */
#pragma once
// Table SummonNpcScript: the lines of summoned NPCs by NPC and action.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"

namespace Quenmar::GameData {

// ActionType codes start at 1 with VISIT, so 0 names no action. NpcId and ActionType are ordinary
// columns; the key is ScriptId.
#define QM_DBC_COLUMNS_SummonNpcScript(C)        \
  C(INT, ScriptId, _)                            \
  C(INT, NpcId, _)                               \
  C(ENUM, ActionType, Type_SummonNpcActionType)  \
  C(TEXT, AnimName, _)                           \
  C(LOC, Desc_Kor, Kor)                          \
  C(LOC, Desc_Eng, Eng)                          \
  C(LOC, Desc_Jpn, Jpn)                          \
  C(INT, RemoveTime, _)                          \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_SummonNpcScript(G) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(SummonNpcScript, INT, QM_DBC_COLUMNS_SummonNpcScript,
                     QM_DBC_GETTERS_SummonNpcScript);

}  // namespace Quenmar::GameData
