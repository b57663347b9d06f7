/*
 * Declares the row for one cut-scene page: its quest, background, NPCs and their lines.
 */
#pragma once
// Table QuestCutSceneTable: the pages of the quest cut-scenes.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// A page can hold several NPCs, so position, action, animation and text are lists too. Their
// lengths are not tied together here.
#define QM_DBC_COLUMNS_QuestCutSceneTable(C)   \
  C(INT, CutSceneId, _)                        \
  C(INT, QuestId, _)                           \
  C(TEXT, CutSceneBg, _)                       \
  C(LIST_INT, NpcId, _)                        \
  C(LIST_INT, NpcPos, _)                       \
  C(LIST_ENUM, NpcAction, Type_NpcActionType)  \
  C(LIST_TEXT, NpcAnim, _)                     \
  C(LIST_ENUM, MyAvataAnim, Ref_UserEmotion)   \
  C(LOC_LIST, NpcScript_Kor, Kor)              \
  C(LOC_LIST, NpcScript_Eng, Eng)              \
  C(LOC_LIST, NpcScript_Jpn, Jpn)              \
  C(BOOL, IsTestData, _)
// Covers the three NpcScript_ list columns.
#define QM_DBC_GETTERS_QuestCutSceneTable(G) G(LOC_LIST3, NpcScript)

// The enum lists need the two enum headers included above.
QM_DBC_DECLARE_TABLE(QuestCutSceneTable, INT, QM_DBC_COLUMNS_QuestCutSceneTable,
                     QM_DBC_GETTERS_QuestCutSceneTable);

}  // namespace Quenmar::GameData
