#pragma once
// Table MinigameLevelTable: the experience of each minigame level of a world.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_MinigameLevelTable(C)  \
  C(INT, WorldId, _)                          \
  C(INT, MinigameLevel, _)                    \
  C(INT, MinigameExp, _)

QM_DBC_DECLARE_TABLE(MinigameLevelTable, INT, QM_DBC_COLUMNS_MinigameLevelTable, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
