// The finder's seam and node map, its conversions and queries, and the check of routes other
// players send; the search is in qm_field_path_search.cpp, the straight lines (the smoothing of a
// found route and the line queries) in qm_field_path_lines.cpp.

#include "field/grid/qm_field_path_finder.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "field/grid/qm_field_tile_info.h"

namespace {

// What the seam's factory makes: a finder without a map, whose answers are the usual failure
// values (no path, not walkable, id -1), so callers need no special case for it.
class NoPathFinder final : public IQmFieldPathFinder {
 public:
  void BuildNodeMap(TileCoord, TileCoord, const std::vector<QmFieldTileInfo>&) override {}
  void SetWalkables(const std::vector<QmFieldTileInfo>&) override {}
  bool FindPath(eQmWalkableKind, TileCoord, TileCoord, QmSegmentMap& segmentMap) override {
    // Emptied so that a route left in the caller's map by an earlier search is not taken for this
    // one's.
    segmentMap = QmSegmentMap();
    return false;
  }
  bool IsWalkable(eQmWalkableKind, TileCoord) const override { return false; }
  int32_t MakeIDByTileCoord(TileCoord) const override { return -1; }
  TileCoord MakeTileCoordByID(int32_t) const override { return TileCoord::zero; }
  bool CheckReceivedRoute(eQmWalkableKind, const QmSegmentMap&, TileCoord) const override { return false; }
};

// Each walkable refresh of any finder gets its own number.
uint64_t NextWalkGeneration() {
  // The increment comes before the return, so the first number is 1, and 0, the starting value in
  // a finder and in the reach rows, never names a refresh.
  static uint64_t generation = 0;
  return ++generation;
}

}  // namespace

rt::Seam<IQmFieldPathFinder>& FieldPathFinderSeam() {
  static rt::Seam<IQmFieldPathFinder> seam("IQmFieldPathFinder", "",
                                           []() -> std::shared_ptr<IQmFieldPathFinder> { return std::make_shared<NoPathFinder>(); });
  return seam;
}

// ---- Building

void QmPathfinder2D::Create2DMap(TileCoord start, TileCoord end, const std::vector<QmFieldTileInfo>& tileInfos) {
  // The end corner is exclusive: start (2, 3) and end (12, 8) make 10 x 5 tiles, and tileInfos
  // must then hold exactly 50 entries. Both checks come before the first write, so a refused call
  // leaves the earlier map as it was.
  const int32_t width = end.x - start.x;
  const int32_t height = end.y - start.y;
  if (width <= 0 || height <= 0) return;
  if (tileInfos.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return;
  StartCoord = start;
  CreateWidth = width;
  CreateHeight = height;
  Map.assign(static_cast<size_t>(width) * static_cast<size_t>(height), QmNode{});
  // The bits start at 0, so line checks for a kind with any bit set fail until SettingWalkables
  // has run.
  walkBits.assign(Map.size(), 0);
  // A new number even when the size is unchanged; otherwise the smoothing could go on using reach
  // rows built from the previous map's bits.
  walkGeneration = NextWalkGeneration();
  FrameWalkables();
  SetListsSize(width * height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      // Ids are row-major, and tileInfos must come in the same order because it is read by the
      // same index: with a width of 10, column 3 of row 2 is id 23.
      const int32_t id = x + y * width;
      QmNode& node = Map[static_cast<size_t>(id)];
      node.x = x;
      node.y = y;
      node.ID = id;
      node.position = tileInfos[static_cast<size_t>(id)].position();
    }
  }
}

void QmPathfinder2D::SettingWalkables(const std::vector<QmFieldTileInfo>& tileInfos) {
  if (CreateHeight <= 0 || Map.empty()) return;
  // A list of another size cannot be matched to the nodes by index, so the earlier bits stay in
  // force.
  if (tileInfos.size() != Map.size()) return;
  for (size_t i = 0; i < Map.size(); ++i) {
    const QmFieldTileInfo& info = tileInfos[i];
    int32_t bits = 0;
    if (info.IsWalkableChar()) bits |= static_cast<int32_t>(eQmWalkableKind::CharObject);
    if (info.IsWalkableFieldObj()) bits |= static_cast<int32_t>(eQmWalkableKind::FieldObject);
    Map[i].walkable = static_cast<eQmWalkableKind>(bits);
    Map[i].position = info.position();
  }
  constexpr int32_t kField = static_cast<int32_t>(eQmWalkableKind::FieldObject);
  auto hasField = [&](int32_t x, int32_t y) { return (static_cast<int32_t>(MapAt(x, y).walkable) & kField) != 0; };
  // A separate pass, because each tile looks at neighbours with higher x and y, whose bits must
  // already be set. FieldObject2 marks the lowest corner of a 2 x 2 block open to field objects:
  // with a width of 10, id 23 gets it when 23, 24, 33 and 34 all are. The last column and row have
  // no such block, hence the - 1 in both bounds.
  for (int32_t y = 0; y < CreateHeight - 1; ++y) {
    for (int32_t x = 0; x < CreateWidth - 1; ++x) {
      if (hasField(x, y) && hasField(x + 1, y) && hasField(x, y + 1) && hasField(x + 1, y + 1)) {
        QmNode& node = Map[static_cast<size_t>(x + y * CreateWidth)];
        node.walkable = static_cast<eQmWalkableKind>(static_cast<int32_t>(node.walkable) |
                                                     static_cast<int32_t>(eQmWalkableKind::FieldObject2));
      }
    }
  }
  // Copied only now so that FieldObject2 is included. The smoothing reads these bytes and not the
  // nodes, so each change of Map's bits must be repeated here, and a kind has to fit in eight
  // bits.
  for (size_t i = 0; i < Map.size(); ++i) walkBits[i] = static_cast<uint8_t>(Map[i].walkable);
  walkGeneration = NextWalkGeneration();
  FrameWalkables();
}

// ---- Conversions

int32_t QmPathfinder2D::MakeIDByTileCoord(TileCoord tile) const {
  const ArrayCoord a(tile, StartCoord);
  // Off the grid is no tile at all (a column past the edge would otherwise run into the next row).
  if (a.x < 0 || a.y < 0 || a.x >= CreateWidth || a.y >= CreateHeight) return -1;
  return MakeIDByArrayCoord(a.x, a.y);
}

ArrayCoord QmPathfinder2D::MakeArrayCoordByID(int32_t id) const {
  // Avoids dividing by zero before a map exists. The id itself is not checked: with a width of 10,
  // 23 gives (3, 2) but -1 gives (-1, 0), so test for -1 before converting.
  if (CreateWidth < 1) return ArrayCoord::zero;
  return {id % CreateWidth, id / CreateWidth};
}

TileCoord QmPathfinder2D::MakeTileCoordByID(int32_t id) const {
  if (CreateWidth < 1) return TileCoord::zero;
  const ArrayCoord a = MakeArrayCoordByID(id);
  return {a.x + StartCoord.x, a.y + StartCoord.y};
}

const QmNode* QmPathfinder2D::GetNode(int32_t id) const {
  // The pointer handed out below points into Map: SettingWalkables updates the node in place, but
  // Create2DMap refills the vector and may move it, so do not keep the pointer across a rebuild.
  if (Map.empty() || id < 0 || id >= NodeCount()) return nullptr;
  return &Map[static_cast<size_t>(id)];
}

// ---- Queries

bool QmPathfinder2D::Satisfies(eQmWalkableKind kind, int32_t x, int32_t y) const {
  // No bounds test here: callers must have checked x and y, since a column past the edge would
  // read a tile of the next row.
  return SatisfiesWalkable(MapAt(x, y).walkable, kind);
}

bool QmPathfinder2D::IsWalkable(eQmWalkableKind kind, int32_t x, int32_t y) const {
  if (Map.empty() || x < 0 || y < 0 || x >= CreateWidth || y >= CreateHeight) return false;
  return Satisfies(kind, x, y);
}

bool QmPathfinder2D::IsWalkable(eQmWalkableKind kind, TileCoord tile) const {
  const ArrayCoord a(tile, StartCoord);
  return IsWalkable(kind, a.x, a.y);
}

bool QmPathfinder2D::FindPath(eQmWalkableKind kind, TileCoord start, TileCoord end, QmSegmentMap& segmentMap) {
  return FindPath(kind, MakeIDByTileCoord(start), MakeIDByTileCoord(end), segmentMap);
}

// ---- Rings and surroundings

std::vector<const QmNode*> QmPathfinder2D::EndNodeNeighbourCheck(eQmWalkableKind kind, int32_t x, int32_t y,
                                                                 int32_t r) const {
  std::vector<const QmNode*> ring;
  if (r < 0) return ring;
  for (int32_t ny = y - r; ny <= y + r; ++ny) {
    for (int32_t nx = x - r; nx <= x + r; ++nx) {
      // Keeps only the outline of the square: for r = 2, 16 of the 25 positions pass. With r = 0
      // the centre alone passes, and the centre may lie off the grid because IsWalkable tests each
      // position.
      if (std::max(std::abs(nx - x), std::abs(ny - y)) != r) continue;
      if (IsWalkable(kind, nx, ny)) ring.push_back(&MapAt(nx, ny));
    }
  }
  return ring;
}

std::vector<TileCoord> QmPathfinder2D::GetSurroundTileCoords(eQmWalkableKind kind, const std::vector<TileCoord>& tiles,
                                                             bool onlyWalkable) const {
  std::vector<TileCoord> around;
  for (const TileCoord& tile : tiles) {
    for (int32_t dy = -1; dy <= 1; ++dy) {
      for (int32_t dx = -1; dx <= 1; ++dx) {
        const TileCoord next{tile.x + dx, tile.y + dy};
        const ArrayCoord a(next, StartCoord);
        if (Map.empty() || a.x < 0 || a.y < 0 || a.x >= CreateWidth || a.y >= CreateHeight) continue;
        // Drops the listed tiles themselves, including the centre of each 3 x 3 block. The search
        // is linear and runs up to nine times per listed tile, so the cost grows with the square
        // of the list's length.
        if (std::find(tiles.begin(), tiles.end(), next) != tiles.end()) continue;
        // The kind matters only when onlyWalkable is set; otherwise blocked tiles are returned
        // too.
        if (onlyWalkable && !Satisfies(kind, a.x, a.y)) continue;
        around.push_back(next);
      }
    }
  }
  return around;
}

int32_t QmPathfinder2D::SqrMagnitude(int32_t startId, int32_t endId) const {
  return MakeArrayCoordByID(startId).SqrMagnitude(MakeArrayCoordByID(endId));
}

int32_t QmPathfinder2D::SqrMagnitude(const std::vector<int32_t>& ids) const {
  // Adds up the values of consecutive pairs, which is not the value between the first and last id;
  // a list of fewer than two ids gives 0.
  int32_t sum = 0;
  for (size_t i = 1; i < ids.size(); ++i) sum += SqrMagnitude(ids[i - 1], ids[i]);
  return sum;
}

// ---- Routes from other players

bool QmPathfinder2D::CheckReceivedRoute(eQmWalkableKind kind, const QmSegmentMap& route, TileCoord target) const {
  const int32_t count = NodeCount();
  // NodeCount is 0 without a map, so each route is refused until one is built.
  if (count == 0 || route.Empty() || route.Count() > count) return false;
  if (MakeIDByTileCoord(target) < 0) return false;
  auto walkableId = [&](int32_t id) {
    // The range test must come first: these ids were chosen by another player and index Map
    // directly.
    return id >= 0 && id < count && SatisfiesWalkable(Map[static_cast<size_t>(id)].walkable, kind);
  };
  for (const auto& [waypoint, line] : route) {
    if (!walkableId(waypoint)) return false;
    // A waypoint without a line is legitimate, as the goal has none; its own id has been checked
    // above.
    if (!line) continue;
    // Checked before the ids are walked, which bounds the work per waypoint: 4096 ids pass, 4097
    // do not.
    if (line->size() > static_cast<size_t>(kMaxReceivedLineTiles)) return false;
    for (int32_t id : *line)
      if (!walkableId(id)) return false;
  }
  return true;
}

