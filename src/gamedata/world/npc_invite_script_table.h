/*
 * Declares the row holding one line of an invited NPC, with its animation and affinity range.
 */
#pragma once
// Table NpcInviteScriptTable: the lines of an invited NPC by affinity range.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

// QmPickInviteScript treats both affinity bounds as inclusive; ranges may overlap, and then it
// draws among the rows that fit.
#define QM_DBC_COLUMNS_NpcInviteScriptTable(C)  \
  C(INT, ScriptId, _)                           \
  C(INT, NpcId, _)                              \
  C(INT, NpcGFMinLv, _)                         \
  C(INT, NpcGFMaxLv, _)                         \
  C(TEXT, AnimName, _)                          \
  C(LOC, NpcScript_Kor, Kor)                    \
  C(LOC, NpcScript_Eng, Eng)                    \
  C(LOC, NpcScript_Jpn, Jpn)                    \
  C(BOOL, IsTestData, _)                        \
  C(BOOL, IsShow, _)
// The stem must match the NpcScript_ columns above.
#define QM_DBC_GETTERS_NpcInviteScriptTable(G) G(LOC3, NpcScript)

// Needs both macros above.
QM_DBC_DECLARE_TABLE(NpcInviteScriptTable, INT, QM_DBC_COLUMNS_NpcInviteScriptTable,
                     QM_DBC_GETTERS_NpcInviteScriptTable);

}  // namespace Quenmar::GameData
