/*
 * Supplies the rows from which QmPickArrivalTile chooses a rectangle and then a tile.
 */
#pragma once
// Table FieldSpawnTileCoord: the arrival rectangles of a move between two fields.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

// FromFieldId and ToFieldId give a direction: a row from 1 to 2 does not serve the way back.
// Several rows may share a pair, and each is then an equal candidate.
#define QM_DBC_COLUMNS_FieldSpawnTileCoord(C)  \
  C(INT, SpawnIndex, _)                        \
  C(INT, FromFieldId, _)                       \
  C(INT, ToFieldId, _)                         \
  C(INT, StartPosTileX, _)                     \
  C(INT, StartPosTileY, _)                     \
  C(INT, StartPosWidth, _)                     \
  C(INT, StartPosHeight, _)                    \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(FieldSpawnTileCoord, INT, QM_DBC_COLUMNS_FieldSpawnTileCoord,
                     QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
