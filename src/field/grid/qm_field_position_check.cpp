#include "field/grid/qm_field_position_check.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"

bool QmTilesAllowPlaceOption(const QmFieldTileMgr& mgr, QmFieldObject& tested) {
  for (const TileCoord& c : tested.AreaInfo.GetTileCoords(false)) {
    const QmFieldTileInfo* info = mgr.GetTileInfo(c);
    if (!info || !info->IsCheckPlaceOption(tested.PlaceOption(), tested.AreaInfo.WallKind(), false)) return false;
  }
  return true;
}

bool QmRivalBlocksPosition(QmFieldObject& object, const QmFieldObject* parent, const QmFieldObject& rival) {
  if (rival.ObjectKind != object.ObjectKind) return false;
  if (HasOption(rival.PlaceOption(), eQmPlaceOption::IgnoreCheckMove)) return false;
  if (!parent) {
    if (rival.PutonParent() || rival.ObjectKind == eQmFieldObjectKind::CollectFarm) return false;
  } else if (rival.PutonParent() != parent) {
    return false;
  }
  const bool opposedWalls = object.AreaInfo.AreaKind == eQmFieldAreaKind::Wall &&
                            rival.AreaInfo.AreaKind == eQmFieldAreaKind::Wall &&
                            object.AreaInfo.WallKind() != TileCoord::eWallKind::None &&
                            rival.AreaInfo.WallKind() != TileCoord::eWallKind::None &&
                            object.AreaInfo.WallKind() != rival.AreaInfo.WallKind();
  for (const TileCoord& c : object.AreaInfo.GetTileCoords(false)) {
    if (!rival.AreaInfo.CheckInArea(c, false)) continue;
    // Two walls may share their corner column.
    if (opposedWalls && rival.AreaInfo.CheckInWallVerticalEdge(c, false)) continue;
    return true;
  }
  return false;
}

namespace {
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
    if (!QmTilesAllowPlaceOption(mgr, parent ? *parent : *object)) {
      result.push_back(false);
      continue;
    }
    bool ok = true;
    seen.clear();
    for (const TileCoord& c : object->AreaInfo.GetTileCoords(false)) {
      auto it = byTile.find(Key(c));
      if (it == byTile.end()) continue;
      for (QmFieldObject* rival : it->second) {
        if (rival == object || std::find(seen.begin(), seen.end(), rival) != seen.end()) continue;
        seen.push_back(rival);
        if (QmRivalBlocksPosition(*object, parent, *rival)) {
          ok = false;
          break;
        }
      }
      if (!ok) break;
    }
    result.push_back(ok);
  }
  return result;
}
