/*
 * Describes one area of a zone by its start and end tiles, its kind and its number of placeable
 * tiles.
 */
#pragma once
// Table ZoneAreaInfo: area rectangles of the zones (loaded, never queried).

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

// The source file repeats these column names in its description array, so a column renamed or
// added here needs the same change there.
#define QM_DBC_COLUMNS_ZoneAreaInfo(C)  \
  C(INT, ZoneId, _)                     \
  C(INT, AreaId, _)                     \
  C(INT, AreaKind, _)                   \
  C(BOOL, IsWall, _)                    \
  C(INT, StartX, _)                     \
  C(INT, StartY, _)                     \
  C(INT, EndX, _)                       \
  C(INT, EndY, _)                       \
  C(INT, PlaceableTileCount, _)

QM_DBC_DECLARE_TABLE(ZoneAreaInfo, INT, QM_DBC_COLUMNS_ZoneAreaInfo, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
