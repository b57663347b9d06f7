#include "field/grid/qm_field_path_finder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "field/field_reset_stage.h"
#include "field/grid/qm_field_tile_info.h"
#include "runtime/base/global_reset.h"

namespace {

class NoPathFinder final : public IQmFieldPathFinder {
 public:
  void BuildNodeMap(TileCoord, TileCoord, const std::vector<QmFieldTileInfo>&) override {}
  void SetWalkables(const std::vector<QmFieldTileInfo>&) override {}
  bool FindPath(eQmWalkableKind, TileCoord, TileCoord, QmSegmentMap& segmentMap) override {
    segmentMap = QmSegmentMap();
    return false;
  }
  bool IsWalkable(eQmWalkableKind, TileCoord) const override { return false; }
  int32_t MakeIDByTileCoord(TileCoord) const override { return -1; }
  TileCoord MakeTileCoordByID(int32_t) const override { return TileCoord::zero; }
  bool CheckReceivedRoute(eQmWalkableKind, const QmSegmentMap&, TileCoord) const override { return false; }
};

// The line queries' scratch, shared by every finder: searches and line queries are not
// re-entrant. A tile is marked when its stamp equals the query's.
struct LineScratch {
  std::vector<uint32_t> marks;
  uint32_t stamp = 0;
  std::vector<int32_t> ids;
  std::vector<bool> walkable;

  void Begin(int32_t nodeCount) {
    if (marks.size() < static_cast<size_t>(nodeCount)) marks.assign(static_cast<size_t>(nodeCount), 0);
    if (++stamp == 0) {
      std::fill(marks.begin(), marks.end(), 0);
      stamp = 1;
    }
    ids.clear();
    walkable.clear();
  }
  bool Marked(int32_t id) const { return marks[static_cast<size_t>(id)] == stamp; }
  void Mark(int32_t id) { marks[static_cast<size_t>(id)] = stamp; }
};

LineScratch& Scratch() {
  static LineScratch scratch;
  return scratch;
}

RT_GLOBAL_RESET(kQmResetStageField, "QmPathfinder2D line scratch", [] { Scratch() = LineScratch(); });

// Each walkable refresh of any finder gets its own number.
uint64_t NextWalkGeneration() {
  static uint64_t generation = 0;
  return ++generation;
}

// One row of a map's tiles as bits (bit x for column x); maps up to this wide use them.
__extension__ typedef unsigned __int128 QmRowBits;
constexpr int32_t kReachMaxWidth = 128;

// Every tile of `walk` with a seed at or below it in the same walkable run (seeds lie in walk):
// adding a seed carries through the rest of its run.
inline QmRowBits FillUp(QmRowBits seeds, QmRowBits walk) { return (((walk + seeds) ^ walk) & walk) | seeds; }

// What monotone steps over walkable tiles reach from one waypoint, per quadrant, in rows of
// bits: a straight line check only ever passes such tiles (the smoothing's filter). Shared like
// the line scratch; a quadrant's rows are made as far as a question needs them.
struct ReachScratch {
  uint64_t generation = 0;
  int32_t kind = -1, width = 0, height = 0;
  // The kind's walkable bits per row, as stored and mirrored (bit width - 1 - x), so that both
  // directions of x fill towards larger bits.
  std::vector<QmRowBits> walk[2];
  // Each tile's column and row by node id, so the questions need no division.
  std::vector<int16_t> column, row;
  int32_t originX = 0, originY = 0;
  // Quadrant q = mirrored x (1) | decreasing y (2): its rows by distance from the origin's row.
  std::vector<QmRowBits> rows[4];
  int32_t made[4] = {0, 0, 0, 0};
  bool ended[4] = {false, false, false, false};

  void SetOrigin(int32_t id) {
    originX = column[static_cast<size_t>(id)];
    originY = row[static_cast<size_t>(id)];
    for (int q = 0; q < 4; ++q) {
      made[q] = 0;
      ended[q] = false;
    }
  }
  // Whether monotone steps from the origin reach the tile.
  bool Reaches(int32_t id) {
    const int32_t bx = column[static_cast<size_t>(id)], by = row[static_cast<size_t>(id)];
    const bool mirrored = bx < originX, down = by < originY;
    const int q = (mirrored ? 1 : 0) | (down ? 2 : 0);
    const int32_t distance = down ? originY - by : by - originY;
    if (distance >= made[q] && !Extend(q, distance)) return false;
    const int32_t bit = mirrored ? width - 1 - bx : bx;
    return ((rows[q][static_cast<size_t>(distance)] >> bit) & 1) != 0;
  }
  // Makes the quadrant's rows up to the distance; false when they ended before it.
  bool Extend(int q, int32_t distance) {
    const bool mirrored = (q & 1) != 0, down = (q & 2) != 0;
    const std::vector<QmRowBits>& bits = walk[mirrored ? 1 : 0];
    while (made[q] <= distance && !ended[q]) {
      const int32_t step = made[q];
      const QmRowBits here = bits[static_cast<size_t>(down ? originY - step : originY + step)];
      QmRowBits seeds;
      if (step == 0) {
        seeds = QmRowBits(1) << (mirrored ? width - 1 - originX : originX);
      } else {
        const QmRowBits previous = rows[q][static_cast<size_t>(step - 1)];
        seeds = previous | (previous << 1);
      }
      const QmRowBits reached = FillUp(seeds & here, here);
      rows[q][static_cast<size_t>(step)] = reached;
      ++made[q];
      if (reached == 0) ended[q] = true;
    }
    return distance < made[q];
  }
};

ReachScratch& Reach() {
  static ReachScratch scratch;
  return scratch;
}

RT_GLOBAL_RESET(kQmResetStageField, "QmPathfinder2D reach scratch", [] { Reach() = ReachScratch(); });

}  // namespace

rt::Seam<IQmFieldPathFinder>& FieldPathFinderSeam() {
  static rt::Seam<IQmFieldPathFinder> seam("IQmFieldPathFinder", "",
                                           []() -> std::shared_ptr<IQmFieldPathFinder> { return std::make_shared<NoPathFinder>(); });
  return seam;
}

// ---- Building

void QmPathfinder2D::Create2DMap(TileCoord start, TileCoord end, const std::vector<QmFieldTileInfo>& tileInfos) {
  const int32_t width = end.x - start.x;
  const int32_t height = end.y - start.y;
  if (width <= 0 || height <= 0) return;
  if (tileInfos.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return;
  StartCoord = start;
  CreateWidth = width;
  CreateHeight = height;
  Map.assign(static_cast<size_t>(width) * static_cast<size_t>(height), QmNode{});
  walkBits.assign(Map.size(), 0);
  walkGeneration = NextWalkGeneration();
  FrameWalkables();
  SetListsSize(width * height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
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
  for (int32_t y = 0; y < CreateHeight - 1; ++y) {
    for (int32_t x = 0; x < CreateWidth - 1; ++x) {
      if (hasField(x, y) && hasField(x + 1, y) && hasField(x, y + 1) && hasField(x + 1, y + 1)) {
        QmNode& node = Map[static_cast<size_t>(x + y * CreateWidth)];
        node.walkable = static_cast<eQmWalkableKind>(static_cast<int32_t>(node.walkable) |
                                                     static_cast<int32_t>(eQmWalkableKind::FieldObject2));
      }
    }
  }
  for (size_t i = 0; i < Map.size(); ++i) walkBits[i] = static_cast<uint8_t>(Map[i].walkable);
  walkGeneration = NextWalkGeneration();
  FrameWalkables();
}

void QmPathfinder2D::FrameWalkables() {
  const int32_t framed = FramedWidth();
  framedBits.assign(static_cast<size_t>(framed) * static_cast<size_t>(CreateHeight + 2), 0);
  for (int32_t y = 0; y < CreateHeight; ++y)
    for (int32_t x = 0; x < CreateWidth; ++x)
      framedBits[static_cast<size_t>(x + 1 + (y + 1) * framed)] =
          static_cast<uint8_t>(walkBits[static_cast<size_t>(x + y * CreateWidth)] | kFramedInside);
}

void QmPathfinder2D::SetListsSize(int32_t size) {
  // One cell per framed tile; the open list never holds more entries than the map has tiles.
  const size_t count = size > 0 ? static_cast<size_t>(size) : 0;
  cells.assign(static_cast<size_t>(FramedWidth()) * static_cast<size_t>(CreateHeight + 2), SearchCell{});
  openMark = 0;
  sortedOpenList.clear();
  sortedOpenList.reserve(count);
}

// ---- Conversions

int32_t QmPathfinder2D::MakeIDByTileCoord(TileCoord tile) const {
  const ArrayCoord a(tile, StartCoord);
  // Off the grid is no tile at all (a column past the edge would otherwise run into the next row).
  if (a.x < 0 || a.y < 0 || a.x >= CreateWidth || a.y >= CreateHeight) return -1;
  return MakeIDByArrayCoord(a.x, a.y);
}

ArrayCoord QmPathfinder2D::MakeArrayCoordByID(int32_t id) const {
  if (CreateWidth < 1) return ArrayCoord::zero;
  return {id % CreateWidth, id / CreateWidth};
}

TileCoord QmPathfinder2D::MakeTileCoordByID(int32_t id) const {
  if (CreateWidth < 1) return TileCoord::zero;
  const ArrayCoord a = MakeArrayCoordByID(id);
  return {a.x + StartCoord.x, a.y + StartCoord.y};
}

const QmNode* QmPathfinder2D::GetNode(int32_t id) const {
  if (Map.empty() || id < 0 || id >= NodeCount()) return nullptr;
  return &Map[static_cast<size_t>(id)];
}

// ---- Queries

bool QmPathfinder2D::Satisfies(eQmWalkableKind kind, int32_t x, int32_t y) const {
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

bool QmPathfinder2D::FindPath(eQmWalkableKind kind, int32_t startId, int32_t endId, QmSegmentMap& segmentMap) {
  DebugFirstPathIDs.clear();
  DebugFinalPathIDs.Clear();
  segmentMap = QmSegmentMap();
  searchKind = kind;
  startNode = GetNode(startId);
  endNode = GetNode(endId);
  if (!startNode || !endNode) return false;

  const size_t framedCount = static_cast<size_t>(FramedWidth()) * static_cast<size_t>(CreateHeight + 2);
  if (cells.size() != framedCount || framedBits.size() != framedCount) {
    SetListsSize(NodeCount());
    FrameWalkables();
  }
  openMark += 2;
  if (openMark < 2) {
    for (SearchCell& cell : cells) cell.mark = 0;
    openMark = 2;
  }
  sortedOpenList.clear();

  // Aggression scales the estimate up from plain distance; below zero it is plain distance. Each
  // axis is cut to whole units on its own, so the estimate is one term per column plus one per row.
  const float scale = HeuristicAggression >= 0 ? 10.0f * static_cast<float>(HeuristicAggression) + 10.0f : 10.0f;
  headingX.assign(static_cast<size_t>(FramedWidth()), 0);
  headingY.assign(static_cast<size_t>(CreateHeight + 2), 0);
  for (int32_t x = 0; x < CreateWidth; ++x)
    headingX[static_cast<size_t>(x + 1)] = static_cast<int32_t>(std::trunc(scale * static_cast<float>(std::abs(x - endNode->x))));
  for (int32_t y = 0; y < CreateHeight; ++y)
    headingY[static_cast<size_t>(y + 1)] = static_cast<int32_t>(std::trunc(scale * static_cast<float>(std::abs(y - endNode->y))));

  const int32_t framedStart = FramedId(startId), framedEnd = FramedId(endId);
  cells[static_cast<size_t>(framedStart)] = SearchCell{0, 0, -1, -1, openMark, startNode->x, startNode->y};
  BHInsertNode({framedStart, 0});

  while (!sortedOpenList.empty()) {
    const int32_t id = BHGetLowest();
    cells[static_cast<size_t>(id)].mark = openMark + 1;
    if (id == framedEnd) {
      BuildResult(id, segmentMap);
      return true;
    }
    NeighbourCheck(kind, MoveDiagonal, id);
  }
  return false;
}

namespace {

struct NeighbourStep {
  int32_t dx, dy, cost;
};
// Neighbours row by row from the one above-left: the order decides between routes of equal cost.
// A straight step costs 10, a diagonal one 14.
constexpr NeighbourStep kEightSteps[] = {{-1, -1, 14}, {0, -1, 10}, {1, -1, 14}, {-1, 0, 10},
                                         {1, 0, 10},   {-1, 1, 14}, {0, 1, 10},  {1, 1, 14}};
constexpr NeighbourStep kFourSteps[] = {{0, -1, 10}, {-1, 0, 10}, {1, 0, 10}, {0, 1, 10}};

}  // namespace

void QmPathfinder2D::NeighbourCheck(eQmWalkableKind kind, bool diagonal, int32_t currentId) {
  const int32_t framed = FramedWidth();
  const uint8_t need = static_cast<uint8_t>(static_cast<uint8_t>(kind) | kFramedInside);
  const uint8_t* bits = framedBits.data();
  SearchCell* cellAt = cells.data();
  const int32_t* headX = headingX.data();
  const int32_t* headY = headingY.data();
  const SearchCell& current = cellAt[currentId];
  const int32_t currentG = current.G, cx = current.x, cy = current.y;
  const uint32_t open = openMark, closed = openMark + 1;
  const NeighbourStep* steps = diagonal ? kEightSteps : kFourSteps;
  const int32_t stepCount = diagonal ? 8 : 4;
  for (int32_t s = 0; s < stepCount; ++s) {
    const int32_t id = currentId + steps[s].dx + steps[s].dy * framed;
    if ((bits[id] & need) != need) continue;
    SearchCell& cell = cellAt[id];
    if (cell.mark == closed) continue;
    const int32_t g = currentG + steps[s].cost;
    if (cell.mark == open) {
      if (g < cell.G) {
        cell.parent = currentId;
        cell.G = g;
        const int32_t index = cell.heapIndex;
        sortedOpenList[static_cast<size_t>(index)].F = cell.H + g;
        BHSiftUp(static_cast<size_t>(index));
      }
      continue;
    }
    const int32_t x = cx + steps[s].dx, y = cy + steps[s].dy;
    const int32_t h = headX[x + 1] + headY[y + 1];
    cell = SearchCell{g, h, currentId, -1, open, x, y};
    BHInsertNode({id, g + h});
  }
}

// ---- Binary heap over F, with each open tile's heap position in its cell. The sifts carry the
// moving entry in a hole rather than swapping at each level.

void QmPathfinder2D::BHSiftUp(size_t index) {
  QmNodeSearch* heap = sortedOpenList.data();
  SearchCell* cellAt = cells.data();
  const QmNodeSearch entry = heap[index];
  while (index > 0) {
    const size_t parent = (index - 1) / 2;
    if (!(entry.F < heap[parent].F)) break;
    heap[index] = heap[parent];
    cellAt[heap[index].id].heapIndex = static_cast<int32_t>(index);
    index = parent;
  }
  heap[index] = entry;
  cellAt[entry.id].heapIndex = static_cast<int32_t>(index);
}

void QmPathfinder2D::BHInsertNode(QmNodeSearch entry) {
  sortedOpenList.push_back(entry);
  BHSiftUp(sortedOpenList.size() - 1);
}

int32_t QmPathfinder2D::BHGetLowest() {
  if (sortedOpenList.empty()) return -1;
  const int32_t lowest = sortedOpenList[0].id;
  const QmNodeSearch entry = sortedOpenList.back();
  sortedOpenList.pop_back();
  const size_t count = sortedOpenList.size();
  if (count == 0) return lowest;
  QmNodeSearch* heap = sortedOpenList.data();
  SearchCell* cellAt = cells.data();
  size_t i = 0;
  for (;;) {
    const size_t left = 2 * i + 1;
    if (left >= count) break;
    const size_t right = left + 1;
    const size_t child = (right < count && heap[right].F < heap[left].F) ? right : left;
    if (!(heap[child].F < entry.F)) break;
    heap[i] = heap[child];
    cellAt[heap[i].id].heapIndex = static_cast<int32_t>(i);
    i = child;
  }
  heap[i] = entry;
  cellAt[entry.id].heapIndex = static_cast<int32_t>(i);
  return lowest;
}

// ---- Result

void QmPathfinder2D::BuildResult(int32_t goalId, QmSegmentMap& segmentMap) {
  std::vector<int32_t>& route = DebugFirstPathIDs;
  // The cells are by framed id; the route names tiles by node id.
  for (int32_t id = goalId; id >= 0 && cells[static_cast<size_t>(id)].parent >= 0; id = cells[static_cast<size_t>(id)].parent)
    route.push_back(cells[static_cast<size_t>(id)].x + cells[static_cast<size_t>(id)].y * CreateWidth);
  route.push_back(startNode->ID);
  std::reverse(route.begin(), route.end());
  route.push_back(endNode->ID);

  if (route.size() < 3) {
    for (int32_t id : route) {
      segmentMap.Set(id, std::vector<int32_t>());
      DebugFinalPathIDs.Set(id, std::vector<int32_t>());
    }
    return;
  }
  const eQmWalkableKind kind = searchKind;
  std::vector<int32_t> crossed;
  const size_t n = route.size();
  ReachScratch& reach = Reach();
  size_t i = 0;
  while (i <= n - 1) {
    bool found = false;
    const bool filtered = PrepareReach(route[i]);
    // Most lines tried here fail: the filter drops most of them unwalked, and only the farthest
    // walkable one records its tiles.
    for (size_t j = n - 1; j > i; --j) {
      if (filtered && !reach.Reaches(route[j])) continue;
      if (IsLineWalkable(kind, route[i], route[j]) && IsBresenhamLine_WalkableCheck(kind, route[i], route[j], crossed)) {
        segmentMap.Set(route[i], crossed);
        DebugFinalPathIDs.Set(route[i], crossed);
        i = j;
        found = true;
        break;
      }
    }
    if (!found) {
      segmentMap.Set(route[i], std::nullopt);
      DebugFinalPathIDs.Set(route[i], std::nullopt);
      ++i;
    }
  }
}

// A walkable line from A to B passes, besides A, only tiles of one monotone chain: each fine
// step moves a tile at most one column and one row, always towards B, and the chain's ends lie
// next to A and B. B, a tile of the route, is walkable. So a B that monotone steps over
// walkable tiles cannot reach from A has no walkable line from A.
bool QmPathfinder2D::PrepareReach(int32_t fromId) {
  const int32_t width = CreateWidth, height = CreateHeight;
  if (width > kReachMaxWidth || height > 32767 || fromId < 0 || fromId >= NodeCount()) return false;
  ReachScratch& r = Reach();
  const int32_t kind = static_cast<int32_t>(searchKind);
  if (r.generation != walkGeneration || r.kind != kind || r.width != width || r.height != height) {
    r.generation = walkGeneration;
    r.kind = kind;
    r.width = width;
    r.height = height;
    for (auto& rows : r.walk) rows.assign(static_cast<size_t>(height), 0);
    for (auto& rows : r.rows) rows.assign(static_cast<size_t>(height), 0);
    r.column.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    r.row.resize(r.column.size());
    const uint8_t need = static_cast<uint8_t>(kind);
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) {
        r.column[static_cast<size_t>(x + y * width)] = static_cast<int16_t>(x);
        r.row[static_cast<size_t>(x + y * width)] = static_cast<int16_t>(y);
        if ((walkBits[static_cast<size_t>(x + y * width)] & need) == need) {
          r.walk[0][static_cast<size_t>(y)] |= QmRowBits(1) << x;
          r.walk[1][static_cast<size_t>(y)] |= QmRowBits(1) << (width - 1 - x);
        }
      }
  }
  r.SetOrigin(fromId);
  return true;
}

// ---- Line checks on a grid BresenhamDivCount times finer than the tiles

template <class Visit>
void QmPathfinder2D::WalkLine(int32_t startId, int32_t endId, bool& reversed, Visit&& visit) const {
  const ArrayCoord a = MakeArrayCoordByID(startId);
  const ArrayCoord b = MakeArrayCoordByID(endId);
  const int32_t X0 = BresenhamDivCount * a.x, Y0 = BresenhamDivCount * a.y;
  const int32_t X1 = BresenhamDivCount * b.x, Y1 = BresenhamDivCount * b.y;
  const int32_t dx = std::abs(X1 - X0), dy = std::abs(Y1 - Y0);
  const int32_t width = CreateWidth;
  // Several fine steps fall on one tile in a row: each run is visited once.
  int32_t previous = -1;
  if (dy > dx) {
    reversed = Y1 < Y0;
    int32_t X = Y0 <= Y1 ? X0 : X1;
    const int32_t otherX = Y0 <= Y1 ? X1 : X0;
    const int32_t step = X < otherX ? 1 : -1;
    int32_t e = 2 * dx - dy;
    for (int32_t Y = std::min(Y0, Y1), last = std::max(Y0, Y1); Y < last; ++Y) {
      if (e >= 0) {
        X += step;
        e += 2 * (dx - dy);
      } else {
        e += 2 * dx;
      }
      const int32_t id = X / BresenhamDivCount + (Y / BresenhamDivCount) * width;
      if (id != previous && !visit(id)) return;
      previous = id;
    }
  } else {
    reversed = X1 < X0;
    int32_t Y = X0 <= X1 ? Y0 : Y1;
    const int32_t otherY = X0 <= X1 ? Y1 : Y0;
    const int32_t step = Y < otherY ? 1 : -1;
    int32_t e = 2 * dy - dx;
    for (int32_t X = std::min(X0, X1), last = std::max(X0, X1); X < last; ++X) {
      if (e >= 0) {
        Y += step;
        e += 2 * (dy - dx);
      } else {
        e += 2 * dy;
      }
      const int32_t id = X / BresenhamDivCount + (Y / BresenhamDivCount) * width;
      if (id != previous && !visit(id)) return;
      previous = id;
    }
  }
}

bool QmPathfinder2D::IsBresenhamLine_WalkableCheck(eQmWalkableKind kind, int32_t startId, int32_t endId,
                                                   std::vector<int32_t>& crossed) const {
  crossed.clear();
  const QmNode* start = GetNode(startId);
  if (!start || !GetNode(endId)) return false;
  LineScratch& scratch = Scratch();
  scratch.Begin(NodeCount());
  if (!SatisfiesWalkable(start->walkable, kind)) return false;
  crossed.push_back(startId);
  scratch.Mark(startId);
  bool ok = true;
  bool reversed = false;
  WalkLine(startId, endId, reversed, [&](int32_t id) {
    if (!SatisfiesWalkable(Map[static_cast<size_t>(id)].walkable, kind)) {
      ok = false;
      return false;
    }
    if (!scratch.Marked(id)) {
      crossed.push_back(id);
      scratch.Mark(id);
    }
    return true;
  });
  // A walk from the end's side lists its tiles end first: after the start, turn them round (the
  // same order as inserting each one right after the start, in one pass).
  if (reversed) std::reverse(crossed.begin() + 1, crossed.end());
  return ok;
}

bool QmPathfinder2D::IsLineWalkable(eQmWalkableKind kind, int32_t startId, int32_t endId) const {
  const size_t count = walkBits.size();
  if (startId < 0 || endId < 0 || static_cast<size_t>(startId) >= count || static_cast<size_t>(endId) >= count) return false;
  const uint8_t need = static_cast<uint8_t>(kind);
  const uint8_t* bits = walkBits.data();
  if ((bits[startId] & need) != need) return false;
  // The verdict needs only the set of tiles the fine walk visits, not their order: the walk is
  // run from both of its ends at once, so a blocked tile near either end stops it early. The
  // error term before each step lies in [2 minor - 2 major, 2 minor), so from the term after a
  // step the term before it, and whether the step moved the minor axis, follow uniquely; after
  // the last step it is back at its first value.
  const int32_t width = CreateWidth;
  const int32_t ax = startId % width, ay = startId / width, bx = endId % width, by = endId / width;
  const int32_t X0 = BresenhamDivCount * ax, Y0 = BresenhamDivCount * ay;
  const int32_t X1 = BresenhamDivCount * bx, Y1 = BresenhamDivCount * by;
  const int32_t dx = std::abs(X1 - X0), dy = std::abs(Y1 - Y0);
  const bool steep = dy > dx;
  const int32_t major = steep ? dy : dx, minor = steep ? dx : dy;
  const int32_t low = steep ? std::min(Y0, Y1) : std::min(X0, X1);
  const bool firstIsStart = steep ? Y0 <= Y1 : X0 <= X1;
  const int32_t minorFirst = steep ? (firstIsStart ? X0 : X1) : (firstIsStart ? Y0 : Y1);
  const int32_t minorLast = steep ? (firstIsStart ? X1 : X0) : (firstIsStart ? Y1 : Y0);
  const int32_t step = minorFirst < minorLast ? 1 : -1;
  auto walkable = [&](int32_t majorAt, int32_t minorAt) {
    const int32_t tx = (steep ? minorAt : majorAt) / BresenhamDivCount;
    const int32_t ty = (steep ? majorAt : minorAt) / BresenhamDivCount;
    return (bits[tx + ty * width] & need) == need;
  };
  const int32_t lowest = 2 * minor - 2 * major;
  int32_t forward = 0, forwardMinor = minorFirst, forwardError = 2 * minor - major;
  int32_t backward = major - 1, backwardMinor = minorLast, backwardError = 2 * minor - major;
  while (forward <= backward) {
    if (forwardError >= 0) {
      forwardMinor += step;
      forwardError += 2 * (minor - major);
    } else {
      forwardError += 2 * minor;
    }
    if (!walkable(low + forward, forwardMinor)) return false;
    ++forward;
    if (forward > backward) break;
    if (!walkable(low + backward, backwardMinor)) return false;
    const int32_t still = backwardError - 2 * minor;
    if (still >= lowest) {
      backwardError = still;
    } else {
      backwardError = still + 2 * major;
      backwardMinor -= step;
    }
    --backward;
  }
  return true;
}

int32_t QmPathfinder2D::GetWalkableFirstByBresenhamLine(eQmWalkableKind kind, int32_t startId, int32_t endId,
                                                        bool ignoreStart) const {
  if (!GetNode(startId) || !GetNode(endId)) return -1;
  LineScratch& scratch = Scratch();
  scratch.Begin(NodeCount());
  if (!ignoreStart) scratch.Mark(startId);
  bool reversed = false;
  WalkLine(startId, endId, reversed, [&](int32_t id) {
    if (!scratch.Marked(id)) {
      scratch.Mark(id);
      scratch.ids.push_back(id);
    }
    return true;
  });
  if (reversed) std::reverse(scratch.ids.begin(), scratch.ids.end());
  if (!ignoreStart) scratch.ids.insert(scratch.ids.begin(), startId);
  for (int32_t id : scratch.ids) scratch.walkable.push_back(SatisfiesWalkable(Map[static_cast<size_t>(id)].walkable, kind));
  if (scratch.ids.empty() || !scratch.walkable.back()) return -1;
  size_t first = scratch.ids.size() - 1;
  while (first > 0 && scratch.walkable[first - 1]) --first;
  return scratch.ids[first];
}

bool QmPathfinder2D::GetWalkableFirstByBresenhamLine(eQmWalkableKind kind, TileCoord start, TileCoord end,
                                                     bool ignoreStart, TileCoord& out) const {
  // Tile 0 is a tile like any other: only "none found" (-1) fails.
  const int32_t id = GetWalkableFirstByBresenhamLine(kind, MakeIDByTileCoord(start), MakeIDByTileCoord(end), ignoreStart);
  if (id < 0) return false;
  out = MakeTileCoordByID(id);
  return true;
}

std::vector<const QmNode*> QmPathfinder2D::EndNodeNeighbourCheck(eQmWalkableKind kind, int32_t x, int32_t y,
                                                                 int32_t r) const {
  std::vector<const QmNode*> ring;
  if (r < 0) return ring;
  for (int32_t ny = y - r; ny <= y + r; ++ny) {
    for (int32_t nx = x - r; nx <= x + r; ++nx) {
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
        if (std::find(tiles.begin(), tiles.end(), next) != tiles.end()) continue;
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
  int32_t sum = 0;
  for (size_t i = 1; i < ids.size(); ++i) sum += SqrMagnitude(ids[i - 1], ids[i]);
  return sum;
}

// ---- Routes from other players

bool QmPathfinder2D::CheckReceivedRoute(eQmWalkableKind kind, const QmSegmentMap& route, TileCoord target) const {
  const int32_t count = NodeCount();
  if (count == 0 || route.Empty() || route.Count() > count) return false;
  if (MakeIDByTileCoord(target) < 0) return false;
  auto walkableId = [&](int32_t id) {
    return id >= 0 && id < count && SatisfiesWalkable(Map[static_cast<size_t>(id)].walkable, kind);
  };
  for (const auto& [waypoint, line] : route) {
    if (!walkableId(waypoint)) return false;
    if (!line) continue;
    if (line->size() > static_cast<size_t>(kMaxReceivedLineTiles)) return false;
    for (int32_t id : *line)
      if (!walkableId(id)) return false;
  }
  return true;
}
