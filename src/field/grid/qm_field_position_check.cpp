/*
 * Decides whether field objects may occupy their tiles: the status of each tile must allow the
 * place option, and no rival of the same kind on the same surface may cover one of them. The pair
 * test makes its cheap rejections first (kind, rectangle, options, parent) and walks the tiles
 * last. The batch check files the live rivals under the tiles of their corner rectangles, then
 * runs the pair test on those found under an object's own tiles.
 */
#include "field/grid/qm_field_position_check.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"

bool QmTilesAllowPlaceOption(const QmFieldTileMgr& mgr, QmFieldObject& tested) {
  for (const TileCoord& c : tested.AreaInfo.GetTileCoords(false)) {
    const QmFieldTileInfo* info = mgr.GetTileInfo(c);
    // A tile off the grid has no record and refuses the object. The object word is left out (the
    // last false), because rivals are judged by kind and parent in QmRivalBlocksPosition instead.
    if (!info || !info->IsCheckPlaceOption(tested.PlaceOption(), tested.AreaInfo.WallKind(), false)) return false;
  }
  return true;
}

QmTileRect QmTileRectOf(const std::vector<TileCoord>& tiles) {
  // The rectangle starts inverted, so the first tile sets all four bounds. Tiles (2,5) and (4,3)
  // give min (2,3) and max (4,5).
  QmTileRect rect;
  for (const TileCoord& c : tiles) {
    rect.min.x = std::min(rect.min.x, c.x);
    rect.min.y = std::min(rect.min.y, c.y);
    rect.max.x = std::max(rect.max.x, c.x);
    rect.max.y = std::max(rect.max.y, c.y);
  }
  return rect;
}

bool QmRivalBlocksPosition(QmFieldObject& object, const QmFieldObject* parent, const QmFieldObject& rival) {
  return QmRivalBlocksPosition(object, QmTileRectOf(object.AreaInfo.GetTileCoords(false)), parent, rival);
}

bool QmRivalBlocksPosition(QmFieldObject& object, const QmTileRect& tiles, const QmFieldObject* parent,
                           const QmFieldObject& rival) {
  if (rival.ObjectKind != object.ObjectKind) return false;
  // Every tile an area covers lies in the rectangle of its corners (walls too): a rival whose
  // rectangle misses the object's tiles covers none of them, and its record is not read.
  const TileCoord rs = rival.AreaInfo.StartCoord, re = rival.AreaInfo.EndCoord;
  // Both rectangles include their end tiles: with tiles.max.x at 4, a rival starting at x 4 goes
  // on to the tile walk and one starting at x 5 is dropped.
  if (rs.x > tiles.max.x || re.x < tiles.min.x || rs.y > tiles.max.y || re.y < tiles.min.y) return false;
  if (HasOption(rival.PlaceOption(), eQmPlaceOption::IgnoreCheckMove)) return false;
  if (!parent) {
    // An object on the bare field does not compete with what stands on top of another object; with
    // a parent, only rivals on that same parent count.
    if (rival.PutonParent() || rival.ObjectKind == eQmFieldObjectKind::CollectFarm) return false;
    // Produce that wanders shares its tiles with the other wanderers.
    if (object.ObjectKind == eQmFieldObjectKind::Produce_Dynamic) return false;
  } else if (rival.PutonParent() != parent) {
    return false;
  }
  const bool opposedWalls = object.AreaInfo.AreaKind == eQmFieldAreaKind::Wall &&
                            rival.AreaInfo.AreaKind == eQmFieldAreaKind::Wall &&
                            object.AreaInfo.WallKind() != TileCoord::eWallKind::None &&
                            rival.AreaInfo.WallKind() != TileCoord::eWallKind::None &&
                            object.AreaInfo.WallKind() != rival.AreaInfo.WallKind();
  for (const TileCoord& c : object.AreaInfo.GetTileCoords(false)) {
    // The rectangle test was just a filter: a wall is a slanted strip, so its rectangle also holds
    // tiles it does not cover.
    if (!rival.AreaInfo.CheckInArea(c, false)) continue;
    // Two walls may share their corner column.
    if (opposedWalls && rival.AreaInfo.CheckInWallVerticalEdge(c, false)) continue;
    return true;
  }
  return false;
}

namespace {
// Packs x into the upper half and y into the lower. The cast to uint32_t stops a negative y from
// spreading its sign into x: (1,-1) gives 0x1FFFFFFFF.
int64_t Key(TileCoord c) { return (static_cast<int64_t>(c.x) << 32) ^ static_cast<uint32_t>(c.y); }
}  // namespace

std::vector<bool> QmCheckFieldObjectPositions(QmFieldTileMgr& mgr, const std::vector<QmFieldObject*>& objects,
                                              bool includeInActive) {
  // Every tile an area covers lies in the rectangle of its start and end corners (walls too), so
  // the rivals filed under an object's tiles are all that can cover one of them.
  std::unordered_map<int64_t, std::vector<QmFieldObject*>> byTile;
  for (QmFieldObject* rival : mgr.GetFieldObjects(includeInActive)) {
    if (!rt::IsAlive(rival)) continue;
    const TileCoord s = rival->AreaInfo.StartCoord, e = rival->AreaInfo.EndCoord;
    for (int32_t y = s.y; y <= e.y; ++y)
      for (int32_t x = s.x; x <= e.x; ++x) byTile[Key({x, y})].push_back(rival);
  }
  std::vector<bool> result;
  result.reserve(objects.size());
  std::vector<QmFieldObject*> seen;
  for (QmFieldObject* object : objects) {
    if (object->ObjectKind == eQmFieldObjectKind::CollectFarm) {
      result.push_back(true);
      continue;
    }
    QmFieldObject* parent = object->PutonParent();
    // An object standing on another is judged by its parent's tiles and place option, not by its
    // own.
    if (!QmTilesAllowPlaceOption(mgr, parent ? *parent : *object)) {
      result.push_back(false);
      continue;
    }
    bool ok = true;
    seen.clear();
    const QmTileRect tiles = QmTileRectOf(object->AreaInfo.GetTileCoords(false));
    for (const TileCoord& c : object->AreaInfo.GetTileCoords(false)) {
      auto it = byTile.find(Key(c));
      if (it == byTile.end()) continue;
      for (QmFieldObject* rival : it->second) {
        // A rival covering several of the object's tiles is filed under each of them; `seen`
        // limits it to one pair test per object.
        if (rival == object || std::find(seen.begin(), seen.end(), rival) != seen.end()) continue;
        seen.push_back(rival);
        if (QmRivalBlocksPosition(*object, tiles, parent, *rival)) {
          ok = false;
          break;
        }
      }
      if (!ok) break;
    }
    // Each path through the loop pushes one answer, so result[i] belongs to objects[i].
    result.push_back(ok);
  }
  return result;
}
