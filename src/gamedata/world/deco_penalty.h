#pragma once
// Table DecoPenalty: the penalty of each whole percentage of empty tiles.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_DecoPenalty(C)  \
  C(INT, EmptyTileRate, _)             \
  C(INT, DecoPenaltyValue, _)          \
  C(INT, DecoPenaltyVaule, _)          \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(DecoPenalty, INT, QM_DBC_COLUMNS_DecoPenalty, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
