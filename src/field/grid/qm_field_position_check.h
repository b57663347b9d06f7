#pragma once
// The position check of field objects: an object's tiles must allow its place option, and no
// other object of its kind on the same surface may cover one of them. Checking every object of a
// field at once finds the others by the tiles of their areas instead of testing every pair.

#include <cstdint>
#include <limits>
#include <vector>

#include "field/grid/tile_coord.h"

class QmFieldObject;
class QmFieldTileMgr;

// Every tile of `tested` allows its place option.
bool QmTilesAllowPlaceOption(const QmFieldTileMgr& mgr, QmFieldObject& tested);
// The smallest rectangle holding the tiles; an empty list gives a rectangle that holds nothing.
struct QmTileRect {
  TileCoord min{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
  TileCoord max{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()};
};
QmTileRect QmTileRectOf(const std::vector<TileCoord>& tiles);
// `rival` covers one of the tiles of `object` (which stands on `parent`, or on the field).
bool QmRivalBlocksPosition(QmFieldObject& object, const QmFieldObject* parent, const QmFieldObject& rival);
// The same with the rectangle of the object's tiles found once for many rivals.
bool QmRivalBlocksPosition(QmFieldObject& object, const QmTileRect& tiles, const QmFieldObject* parent,
                           const QmFieldObject& rival);
// For each of `objects`, what CheckFieldObjectPosition(object, includeInActive, {object}) answers.
std::vector<bool> QmCheckFieldObjectPositions(QmFieldTileMgr& mgr, const std::vector<QmFieldObject*>& objects,
                                              bool includeInActive);
