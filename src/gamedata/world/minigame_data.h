/*
 * Declares the minigame rows from one column list and one getter list, so that the declaration
 * here and the definition in the source file agree on every column.
 */
#pragma once
// Table MinigameData: the minigames: world, level, energy, grades, rewards and experience.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

// Costs and limits are single INT values, while scores, rewards and both kinds of experience are
// lists, so one row can hold several entries of each. Code that reads such lists together has to
// check their lengths, as nothing in this column list ties them to each other.
#define QM_DBC_COLUMNS_MinigameData(C)  \
  C(INT, MinigameId, _)                 \
  C(INT, ItemId, _)                     \
  C(INT, EventItemId, _)                \
  C(LOC, Name_Kor, Kor)                 \
  C(LOC, Name_Eng, Eng)                 \
  C(LOC, Name_Jpn, Jpn)                 \
  C(LOC, Desc_Kor, Kor)                 \
  C(LOC, Desc_Eng, Eng)                 \
  C(LOC, Desc_Jpn, Jpn)                 \
  C(INT, WorldId, _)                    \
  C(INT, MinigameLevel, _)              \
  C(INT, EnergyCost, _)                 \
  C(LIST_INT, OpenDataId, _)            \
  C(LIST_INT, OpenValue, _)             \
  C(LIST_INT, GradeScore, _)            \
  C(LIST_INT, GradeValue, _)            \
  C(LIST_INT, RewardID, _)              \
  C(LIST_INT, RewardValue, _)           \
  C(LIST_INT, RewardRate, _)            \
  C(LIST_INT, EventID, _)               \
  C(LIST_INT, EventValue, _)            \
  C(LIST_INT, MinigameExp, _)           \
  C(INT, MinigameExpLmtLvl, _)          \
  C(INT, MinigameExpLmtVal, _)          \
  C(INT, MinigameExpLmtMin, _)          \
  C(LIST_INT, UserExp, _)               \
  C(BOOL, IsShow, _)                    \
  C(INT, SortIndex, _)
// Each stem needs its three language columns to stay in the list above.
#define QM_DBC_GETTERS_MinigameData(G) G(LOC3, Name) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(MinigameData, INT, QM_DBC_COLUMNS_MinigameData, QM_DBC_GETTERS_MinigameData);

}  // namespace Quenmar::GameData
