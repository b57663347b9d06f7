/*
 * Declares the row for one NPC line, with the player's selectable texts and the NPC's answers as
 * lists in three languages.
 */
#pragma once
// Table NpcScriptData: NPC dialogue lines with selectable answers by affinity range (loaded
// only).

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"

namespace Quenmar::GameData {

// IsSelectScript is an INT, not a BOOL like IsTestData. Nothing in the declaration ties the
// lengths of the select and answer lists together, so check both before using one index for the
// two.
#define QM_DBC_COLUMNS_NpcScriptData(C)       \
  C(INT, NpcScriptID, _)                      \
  C(INT, NpcId, _)                            \
  C(ENUM, NpcScriptType, Type_NpcScriptType)  \
  C(INT, NpcGFMinLv, _)                       \
  C(INT, NpcGFMaxLv, _)                       \
  C(INT, IsSelectScript, _)                   \
  C(LOC, NpcScript_Kor, Kor)                  \
  C(LOC, NpcScript_Eng, Eng)                  \
  C(LOC, NpcScript_Jpn, Jpn)                  \
  C(LOC_LIST, SelectScript_Kor, Kor)          \
  C(LOC_LIST, SelectScript_Eng, Eng)          \
  C(LOC_LIST, SelectScript_Jpn, Jpn)          \
  C(LOC_LIST, NpcAnswerScript_Kor, Kor)       \
  C(LOC_LIST, NpcAnswerScript_Eng, Eng)       \
  C(LOC_LIST, NpcAnswerScript_Jpn, Jpn)       \
  C(INT, DefaultSelectScriptNum, _)           \
  C(BOOL, IsTestData, _)
// Single texts use LOC3 and lists use LOC_LIST3, matching the LOC and LOC_LIST kinds of their
// columns.
#define QM_DBC_GETTERS_NpcScriptData(G) \
  G(LOC3, NpcScript) \
  G(LOC_LIST3, SelectScript) \
  G(LOC_LIST3, NpcAnswerScript)

QM_DBC_DECLARE_TABLE(NpcScriptData, INT, QM_DBC_COLUMNS_NpcScriptData,
                     QM_DBC_GETTERS_NpcScriptData);

}  // namespace Quenmar::GameData
