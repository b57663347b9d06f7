// Routes over the tile grid: A* over 4 or 8 neighbours, the smoothed segment map, walkable bits,
// off-grid tiles and routes received from other players.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_tile_info.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/render/texture.h"

namespace {

using W = eQmWalkableKind;
using Ids = std::vector<int32_t>;

// A grid drawn row by row from y = 0: '.' walks for both kinds, 'c' for characters only, '#'
// for nobody. The grid's first tile is `origin`.
struct Grid {
  QmPathfinder2D finder;
  std::vector<QmFieldTileInfo> infos;
  TileCoord origin;

  explicit Grid(const std::vector<std::string>& rows, TileCoord first = {0, 0}) : origin(first) {
    const int32_t height = static_cast<int32_t>(rows.size());
    const int32_t width = static_cast<int32_t>(rows[0].size());
    infos.resize(static_cast<size_t>(width * height));
    Paint(rows);
    finder.Create2DMap(first, {first.x + width, first.y + height}, infos);
    finder.SettingWalkables(infos);
  }
  void Paint(const std::vector<std::string>& rows) {
    const size_t width = rows[0].size();
    for (size_t y = 0; y < rows.size(); ++y) {
      for (size_t x = 0; x < width; ++x) {
        QmFieldTileInfo& info = infos[x + y * width];
        info.Status = rows[y][x] == '#' ? 0 : Bits(eQmTileStatus::Walkable);
        info.StatusByArea = rows[y][x] == 'c' ? Bits(eQmTileStatus::RoomFloor) : 0;
      }
    }
  }
  int32_t Id(int32_t x, int32_t y) const { return finder.MakeIDByArrayCoord(x, y); }
  TileCoord Tile(int32_t x, int32_t y) const { return {origin.x + x, origin.y + y}; }
};

std::vector<int32_t> Keys(const QmSegmentMap& map) { return map.Keys(); }

TEST(PathFinderTest, ShortRoutesGiveTheSegmentMapOfTheirDirection) {
  Grid grid({"...",
             "..."});
  struct Case {
    const char* name;
    int32_t sx, sy, gx, gy;
    Ids keys;
    Ids startLine;  // the start's list (empty vector: an empty list)
  };
  const int32_t s = grid.Id(1, 0);
  const Case cases[] = {
      {"start is goal", 1, 0, 1, 0, {s}, {}},
      {"goal to the right", 1, 0, 2, 0, {s, grid.Id(2, 0)}, {s}},
      {"goal to the left", 1, 0, 0, 0, {s, grid.Id(0, 0)}, {s, grid.Id(0, 0)}},
      {"goal above (larger y)", 1, 0, 1, 1, {s, grid.Id(1, 1)}, {s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmSegmentMap map;
    ASSERT_TRUE(grid.finder.FindPath(W::CharObject, grid.Tile(c.sx, c.sy), grid.Tile(c.gx, c.gy), map));
    EXPECT_EQ(Keys(map), c.keys);
    ASSERT_TRUE(map.Find(s)->has_value());
    EXPECT_EQ(**map.Find(s), c.startLine);
    if (c.keys.size() > 1) {
      EXPECT_FALSE(map.Find(c.keys.back())->has_value()) << "the goal maps to none";
    }
  }
  QmSegmentMap right;
  grid.finder.FindPath(W::CharObject, grid.Tile(1, 0), grid.Tile(2, 0), right);
  EXPECT_EQ(grid.finder.DebugFirstPathIDs, (Ids{s, grid.Id(2, 0), grid.Id(2, 0)})) << "start, goal, goal";
}

TEST(PathFinderTest, DiagonalStepsPassBetweenBlockedTilesButTheirLineDoesNot) {
  Grid grid({".#",
             "#."});
  QmSegmentMap map;
  EXPECT_FALSE(grid.finder.FindPath(W::CharObject, grid.Tile(0, 0), grid.Tile(1, 1), map)) << "4 neighbours";
  EXPECT_TRUE(map.Empty());

  grid.finder.MoveDiagonal = true;
  ASSERT_TRUE(grid.finder.FindPath(W::CharObject, grid.Tile(0, 0), grid.Tile(1, 1), map));
  EXPECT_EQ(Keys(map), (Ids{grid.Id(0, 0), grid.Id(1, 1)}));
  EXPECT_FALSE(map.Find(grid.Id(0, 0))->has_value()) << "the line to the goal meets a blocked side tile";
  EXPECT_FALSE(map.Find(grid.Id(1, 1))->has_value());

  // With the side tiles open the same step is one straight line.
  Grid open({"..", ".."});
  open.finder.MoveDiagonal = true;
  ASSERT_TRUE(open.finder.FindPath(W::CharObject, open.Tile(0, 0), open.Tile(1, 1), map));
  EXPECT_EQ(**map.Find(open.Id(0, 0)), (Ids{open.Id(0, 0), open.Id(0, 1)}));
}

TEST(PathFinderTest, LongRoutesAreSmoothedIntoWalkableStraightSegments) {
  Grid grid({"..........",
             "..........",
             "..######..",
             ".......#..",
             ".......#..",
             "..........",
             ".#####....",
             ".........."});
  for (bool diagonal : {false, true}) {
    SCOPED_TRACE(diagonal ? "8 neighbours" : "4 neighbours");
    grid.finder.MoveDiagonal = diagonal;
    QmSegmentMap map;
    ASSERT_TRUE(grid.finder.FindPath(W::CharObject, grid.Tile(3, 3), grid.Tile(5, 7), map));
    const Ids keys = Keys(map);
    ASSERT_GE(keys.size(), 3u) << "the walls need at least one turn";
    EXPECT_LT(keys.size(), grid.finder.DebugFirstPathIDs.size() - 1) << "smoothing dropped waypoints";
    EXPECT_EQ(keys.front(), grid.Id(3, 3));
    EXPECT_EQ(keys.back(), grid.Id(5, 7));
    EXPECT_FALSE(map.Find(keys.back())->has_value());
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
      const QmSegmentList& line = *map.Find(keys[i]);
      if (!line) {  // only a diagonal step past a blocked corner has no straight line
        EXPECT_TRUE(diagonal) << "waypoint " << keys[i];
        continue;
      }
      EXPECT_EQ(line->front(), keys[i]);
      for (int32_t id : *line) EXPECT_TRUE(grid.finder.IsWalkable(W::CharObject, grid.finder.MakeTileCoordByID(id)));
    }
  }
}

TEST(PathFinderTest, RefusesUnreachableAndOffGridGoalsWithAnEmptyMap) {
  Grid grid({"...#.",
             "...#.",
             "...#."},
            {10, 20});
  struct Case {
    const char* name;
    TileCoord goal;
  };
  const Case cases[] = {
      {"walled off", {14, 20}},
      {"goal itself blocked", {13, 21}},
      {"past the right edge (would run into the next row)", {15, 20}},
      {"left of the grid (would be tile 0)", {9, 20}},
      {"below the grid", {10, 19}},
      {"above the grid", {10, 23}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmSegmentMap map;
    map.Set(7, std::vector<int32_t>{7});
    EXPECT_FALSE(grid.finder.FindPath(W::CharObject, {11, 21}, c.goal, map));
    EXPECT_TRUE(map.Empty()) << "the caller's map is replaced by an empty one";
    EXPECT_TRUE(grid.finder.DebugFirstPathIDs.empty());
    EXPECT_TRUE(grid.finder.DebugFinalPathIDs.Empty());
  }
  EXPECT_EQ(grid.finder.MakeIDByTileCoord({15, 20}), -1);
  EXPECT_EQ(grid.finder.MakeIDByTileCoord({14, 22}), 14);
  EXPECT_EQ(grid.finder.MakeTileCoordByID(14), TileCoord(14, 22));
}

TEST(PathFinderTest, AnUnwalkableStartStillRoutesFromItsNextTile) {
  Grid grid({"#...."});
  QmSegmentMap map;
  ASSERT_TRUE(grid.finder.FindPath(W::CharObject, grid.Tile(0, 0), grid.Tile(4, 0), map));
  EXPECT_EQ(Keys(map), (Ids{0, 1, 4}));
  EXPECT_FALSE(map.Find(0)->has_value());
  EXPECT_EQ(**map.Find(1), (Ids{1, 2, 3}));
}

TEST(PathFinderTest, WalkableKindsFollowTheTileStatusOfTheLastRefresh) {
  Grid grid({"ccc..",
             "ccc..",
             "....#"});
  struct Case {
    W kind;
    int32_t x, y;
    bool walkable;
  };
  const Case cases[] = {
      {W::CharObject, 0, 0, true},   {W::FieldObject, 0, 0, false}, {W::FieldObject, 3, 0, true},
      {W::FieldObject2, 3, 0, true}, {W::FieldObject2, 2, 0, false}, {W::FieldObject2, 3, 1, false},
      {W::FieldObject2, 4, 0, false},  // last column
      {W::FieldObject2, 0, 2, false},  // last row
      {W::None, 4, 2, true},         {W::None, 5, 2, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(grid.finder.IsWalkable(c.kind, c.x, c.y), c.walkable) << int(c.kind) << " at " << c.x << "," << c.y;

  QmSegmentMap map;
  EXPECT_FALSE(grid.finder.FindPath(W::FieldObject, grid.Tile(3, 0), grid.Tile(0, 0), map)) << "room floor";
  EXPECT_TRUE(grid.finder.FindPath(W::CharObject, grid.Tile(3, 0), grid.Tile(0, 0), map));

  grid.Paint({"ccc..", "ccc##", "...#."});
  grid.finder.SettingWalkables(grid.infos);
  EXPECT_FALSE(grid.finder.FindPath(W::CharObject, grid.Tile(3, 0), grid.Tile(4, 2), map)) << "refreshed wall";
  EXPECT_TRUE(grid.finder.FindPath(W::CharObject, grid.Tile(3, 0), grid.Tile(0, 2), map));

  // A refresh of the wrong size is ignored; so is a map built from it.
  std::vector<QmFieldTileInfo> shortInfos(3);
  grid.finder.SettingWalkables(shortInfos);
  EXPECT_TRUE(grid.finder.IsWalkable(W::CharObject, 0, 0));
  QmPathfinder2D unbuilt;
  unbuilt.Create2DMap({0, 0}, {2, 2}, shortInfos);
  EXPECT_FALSE(unbuilt.FindPath(W::None, TileCoord{0, 0}, TileCoord{1, 1}, map));
}

TEST(PathFinderTest, HeuristicAggressionBelowZeroActsAsZero) {
  Grid grid({"..........",
             ".####.....",
             "....#.###.",
             "..#.#...#.",
             "..#.....#."});
  QmSegmentMap map;
  std::vector<Ids> routes;
  for (int32_t aggression : {0, -3, 1}) {
    grid.finder.HeuristicAggression = aggression;
    ASSERT_TRUE(grid.finder.FindPath(W::CharObject, grid.Tile(3, 3), grid.Tile(9, 4), map));
    routes.push_back(grid.finder.DebugFirstPathIDs);
  }
  EXPECT_EQ(routes[0], routes[1]);
  // A greedier search still only steps between neighbours over walkable tiles.
  for (size_t i = 1; i + 1 < routes[2].size(); ++i)
    EXPECT_EQ(grid.finder.SqrMagnitude(routes[2][i - 1], routes[2][i]), 1);
}

TEST(PathFinderTest, SurroundingTilesRingsAndLineQueries) {
  Grid grid({"....",
             "....",
             "..#."});
  const std::vector<TileCoord> around = grid.finder.GetSurroundTileCoords(W::CharObject, {{1, 1}, {2, 1}}, false);
  EXPECT_EQ(around.size(), 14u) << "each tile's 7 other neighbours, shared ones twice";
  EXPECT_EQ(std::count(around.begin(), around.end(), TileCoord(1, 0)), 2);
  const auto walkableAround = grid.finder.GetSurroundTileCoords(W::CharObject, {{3, 2}}, true);
  EXPECT_EQ(walkableAround, (std::vector<TileCoord>{{2, 1}, {3, 1}})) << "blocked and off-grid tiles left out";

  std::vector<int32_t> ring;
  for (const QmNode* node : grid.finder.EndNodeNeighbourCheck(W::CharObject, 1, 1, 1)) ring.push_back(node->ID);
  EXPECT_EQ(ring, (Ids{0, 1, 2, 4, 6, 8, 9}));  // by y, then x; (2,2) is blocked

  // The first tile of the walkable run that ends a line; tile 0 is a tile like any other.
  TileCoord out{9, 9};
  EXPECT_TRUE(grid.finder.GetWalkableFirstByBresenhamLine(W::CharObject, TileCoord{0, 0}, TileCoord{3, 0}, false, out));
  EXPECT_EQ(out, TileCoord(0, 0));
  EXPECT_EQ(grid.finder.GetWalkableFirstByBresenhamLine(W::CharObject, grid.Id(0, 2), grid.Id(3, 2), false), -1)
      << "the last tile the walk reaches, (2,2), is blocked";
  EXPECT_EQ(grid.finder.GetWalkableFirstByBresenhamLine(W::CharObject, grid.Id(3, 2), grid.Id(0, 2), false), grid.Id(1, 2))
      << "the walkable run after the blocked tile begins at (1,2)";
}

TEST(PathFinderTest, ReceivedRoutesAreCheckedAgainstTheGridBeforeReplay) {
  Grid grid({".....",
             "..#..",
             "....."});
  QmSegmentMap good;
  ASSERT_TRUE(grid.finder.FindPath(W::CharObject, grid.Tile(0, 1), grid.Tile(4, 1), good));
  EXPECT_TRUE(grid.finder.CheckReceivedRoute(W::CharObject, good, grid.Tile(4, 1)));

  struct Case {
    const char* name;
    QmSegmentMap route;
    TileCoord target;
  };
  auto withLine = [](Ids line) { return QmSegmentList(std::move(line)); };
  std::vector<Case> cases;
  cases.push_back({"node id past the grid", QmSegmentMap{{0, withLine({0, 1})}, {15, std::nullopt}}, {4, 1}});
  cases.push_back({"negative node id", QmSegmentMap{{0, withLine({0, -1})}, {4, std::nullopt}}, {4, 0}});
  cases.push_back({"target off the grid", QmSegmentMap{{0, withLine({0, 1})}, {4, std::nullopt}}, {5, 0}});
  cases.push_back({"crosses a blocked tile", QmSegmentMap{{5, withLine({5, 6, 7})}, {9, std::nullopt}}, {4, 1}});
  cases.push_back({"empty route", QmSegmentMap{}, {0, 0}});
  cases.push_back({"a line longer than any grid needs",
                   QmSegmentMap{{0, withLine(Ids(QmPathfinder2D::kMaxReceivedLineTiles + 1, 0))}, {4, std::nullopt}}, {4, 0}});
  for (const Case& c : cases) EXPECT_FALSE(grid.finder.CheckReceivedRoute(W::CharObject, c.route, c.target)) << c.name;

  // Walkability is checked again at replay: a tile blocked since the route was made drops it.
  grid.Paint({"#####", "..#..", "#####"});
  grid.finder.SettingWalkables(grid.infos);
  EXPECT_FALSE(grid.finder.CheckReceivedRoute(W::CharObject, good, grid.Tile(4, 1)));
}

TEST(PathFinderTest, TheFieldReachesTheFinderThroughItsSeam) {
  QmSegmentMap map;
  map.Set(1, std::nullopt);
  EXPECT_FALSE(FieldPathFinderSeam().Get().FindPath(W::CharObject, TileCoord{0, 0}, TileCoord{0, 0}, map))
      << "no finder installed: nothing walks by path";
  EXPECT_TRUE(map.Empty());

  auto finder = std::make_shared<QmPathfinder2D>();
  FieldPathFinderSeam().Install(finder);
  Grid grid({"..."});
  FieldPathFinderSeam().Get().BuildNodeMap({0, 0}, {3, 1}, grid.infos);
  FieldPathFinderSeam().Get().SetWalkables(grid.infos);
  EXPECT_TRUE(FieldPathFinderSeam().Get().FindPath(W::CharObject, TileCoord{0, 0}, TileCoord{2, 0}, map));
  EXPECT_EQ(Keys(map), (Ids{0, 2}));
}

// The segment map written out: "key:tile,tile;" per waypoint, "key:-;" for no straight line.
std::string Fingerprint(const QmSegmentMap& map) {
  std::string out;
  for (const auto& [waypoint, line] : map) {
    out += std::to_string(waypoint) + ":";
    if (!line) out += "-";
    else
      for (size_t i = 0; i < line->size(); ++i) out += (i ? "," : "") + std::to_string((*line)[i]);
    out += ";";
  }
  return out;
}

uint64_t Fnv1a(const std::string& text) {
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// Walls every `step` columns with one gap of `gapHalf` tiles each side of the row, alternating
// between the far and the near end, so the route snakes across the grid.
std::vector<std::string> SnakeGrid(int size, int first, int step, int nearGap, int farGap, int gapHalf) {
  std::vector<std::string> rows(static_cast<size_t>(size), std::string(static_cast<size_t>(size), '.'));
  for (int x = first; x < size; x += step) {
    const int gap = (x / step) % 2 ? farGap : nearGap;
    for (int y = 0; y < size; ++y)
      if (std::abs(y - gap) > gapHalf) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
  }
  return rows;
}

// The greedy smoothing written plainly: from each waypoint, the farthest later tile of the raw
// route that the line check reaches.
QmSegmentMap ReferenceSmoothing(const QmPathfinder2D& finder, W kind, const Ids& route) {
  QmSegmentMap map;
  if (route.size() < 3) {
    for (int32_t id : route) map.Set(id, Ids());
    return map;
  }
  Ids crossed;
  size_t i = 0;
  while (i < route.size()) {
    size_t next = i + 1;
    bool found = false;
    for (size_t j = route.size() - 1; j > i && !found; --j)
      if (finder.IsBresenhamLine_WalkableCheck(kind, route[i], route[j], crossed)) {
        map.Set(route[i], crossed);
        next = j;
        found = true;
      }
    if (!found) map.Set(route[i], std::nullopt);
    i = next;
  }
  return map;
}

// The smoothing's quick verdict and the recording line check agree on every pair of tiles,
// both kinds, an unwalkable start and ids off the grid; on walkable lines the tiles listed a
// tile row at a time are the recording check's, in its order.
TEST(PathFinderTest, TheQuickLineVerdictMatchesTheRecordingLineCheck) {
  Grid grid({"..c.#....c", ".#c...#...", "....cc..#.", "#..##....c", "...c...#..", "..#...cc..", ".....#...."});
  const int32_t count = 10 * 7;
  Ids crossed, byRows;
  int32_t walkable = 0, blocked = 0;
  for (W kind : {W::CharObject, W::FieldObject})
    for (int32_t a = -1; a <= count; ++a)
      for (int32_t b = -1; b <= count; ++b) {
        const bool full = grid.finder.IsBresenhamLine_WalkableCheck(kind, a, b, crossed);
        ASSERT_EQ(grid.finder.IsLineWalkable(kind, a, b), full) << "from " << a << " to " << b;
        ASSERT_EQ(grid.finder.IsLineWalkable(kind, a, b, byRows), full) << "from " << a << " to " << b;
        if (full) {
          ASSERT_EQ(byRows, crossed) << "the tiles, from " << a << " to " << b;
        }
        ++(full ? walkable : blocked);
      }
  EXPECT_GT(walkable, 1000) << "the grid has open lines";
  EXPECT_GT(blocked, 1000) << "and blocked ones";
  // Lines too long for the verdict's 32-bit arithmetic (over 4 096 tiles), open and cut near
  // either end or in the middle.
  std::vector<std::string> wide(3, std::string(4300, '.'));
  wide[1][9] = wide[0][4290] = wide[2][2150] = '#';
  Grid long3(wide);
  struct Line {
    int32_t ax, ay, bx, by;
  };
  for (const Line& l : {Line{0, 0, 4299, 2}, Line{4299, 0, 0, 1}, Line{0, 1, 4299, 1}, Line{3, 2, 4296, 0}, Line{0, 0, 4289, 0}}) {
    const int32_t a = long3.Id(l.ax, l.ay), b = long3.Id(l.bx, l.by);
    const bool full = long3.finder.IsBresenhamLine_WalkableCheck(W::CharObject, a, b, crossed);
    EXPECT_EQ(long3.finder.IsLineWalkable(W::CharObject, a, b), full) << l.ax << "," << l.ay << " to " << l.bx << "," << l.by;
    EXPECT_EQ(long3.finder.IsLineWalkable(W::CharObject, a, b, byRows), full);
    if (full) {
      EXPECT_EQ(byRows, crossed) << l.ax << "," << l.ay << " to " << l.bx << "," << l.by;
    }
  }
  EXPECT_TRUE(long3.finder.IsLineWalkable(W::CharObject, long3.Id(0, 0), long3.Id(4289, 0))) << "up to the blocked tile";
  EXPECT_FALSE(long3.finder.IsLineWalkable(W::CharObject, long3.Id(0, 0), long3.Id(4299, 0))) << "cut near its end";
  EXPECT_FALSE(long3.finder.IsLineWalkable(W::CharObject, long3.Id(0, 1), long3.Id(4299, 1))) << "cut near its start";
  // Random grids of other shapes: steep, flat and diagonal lines of every length.
  uint32_t seed = 99;
  auto next = [&](uint32_t bound) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % bound;
  };
  for (int round = 0; round < 4; ++round) {
    std::vector<std::string> rows(static_cast<size_t>(4 + next(14)), std::string(static_cast<size_t>(4 + next(14)), '.'));
    for (auto& row : rows)
      for (char& c : row) c = next(100) < 22 ? '#' : '.';
    Grid random(rows);
    const int32_t tiles = random.finder.CreateWidth * random.finder.CreateHeight;
    for (int32_t a = 0; a < tiles; ++a)
      for (int32_t b = 0; b < tiles; ++b) {
        const bool full = random.finder.IsBresenhamLine_WalkableCheck(W::CharObject, a, b, crossed);
        ASSERT_EQ(random.finder.IsLineWalkable(W::CharObject, a, b), full) << "round " << round << " from " << a << " to " << b;
        ASSERT_EQ(random.finder.IsLineWalkable(W::CharObject, a, b, byRows), full);
        if (full) {
          ASSERT_EQ(byRows, crossed) << "round " << round << " from " << a << " to " << b;
        }
      }
  }
}

// A blocked tile tried first (as the smoothing does with the one its last verdict met) must
// not change a verdict: lines it lies on are blocked, the others are judged as before. Every
// tile is tried as the first one, walkable ones included (ignored), on lines of every slope and
// direction; the tile a blocked verdict names is blocked and on the line.
TEST(PathFinderTest, ABlockedTileTriedFirstLeavesTheLineVerdictAsItWas) {
  uint32_t seed = 7;
  auto next = [&](uint32_t bound) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % bound;
  };
  std::vector<std::vector<std::string>> grids = {
      {"..c.#....c", ".#c...#...", "....cc..#.", "#..##....c", "...c...#..", "..#...cc..", ".....#...."}};
  for (int round = 0; round < 3; ++round) {
    std::vector<std::string> rows(static_cast<size_t>(5 + next(5)), std::string(static_cast<size_t>(5 + next(5)), '.'));
    for (auto& row : rows)
      for (char& c : row) c = next(100) < 18 ? '#' : (next(100) < 10 ? 'c' : '.');
    grids.push_back(rows);
  }
  Ids crossed, open;
  int32_t metFirst = 0, blockedElsewhere = 0;
  for (const auto& rows : grids) {
    Grid grid(rows);
    Grid clear(std::vector<std::string>(rows.size(), std::string(rows[0].size(), '.')));
    const int32_t tiles = grid.finder.CreateWidth * grid.finder.CreateHeight;
    for (W kind : {W::CharObject, W::FieldObject})
      for (int32_t a = 0; a < tiles; ++a)
        for (int32_t b = 0; b < tiles; ++b) {
          const bool full = grid.finder.IsBresenhamLine_WalkableCheck(kind, a, b, crossed);
          clear.finder.IsBresenhamLine_WalkableCheck(kind, a, b, open);
          for (int32_t first = -1; first < tiles; ++first) {
            int32_t blocked = first;
            ASSERT_EQ(grid.finder.IsLineWalkable(kind, a, b, blocked), full) << a << " to " << b << ", " << first << " first";
            if (full) continue;
            ASSERT_FALSE(grid.finder.IsWalkable(kind, grid.finder.MakeTileCoordByID(blocked)));
            ASSERT_NE(std::find(open.begin(), open.end(), blocked), open.end()) << a << " to " << b << " crosses " << blocked;
            ++(blocked == first ? metFirst : blockedElsewhere);
          }
        }
  }
  EXPECT_GT(metFirst, 1000) << "tiles tried first block lines";
  EXPECT_GT(blockedElsewhere, 1000) << "and lines they miss are still walked";
}

// The search written as plainly as its rules read: nodes copied into an open array, a binary heap
// with each node's place kept on the node, parents as links. Gives the raw route, or none.
std::optional<Ids> ReferenceRoute(const QmPathfinder2D& finder, W kind, int32_t startId, int32_t endId) {
  struct Node {
    int32_t x = 0, y = 0, id = -1, F = 0, H = 0, G = 0, parent = -1, sortedIndex = -1;
  };
  struct Entry {
    int32_t id, F;
  };
  const int32_t width = finder.CreateWidth, height = finder.CreateHeight, count = width * height;
  if (startId < 0 || endId < 0 || startId >= count || endId >= count) return std::nullopt;
  std::vector<std::optional<Node>> open(static_cast<size_t>(count)), closed(static_cast<size_t>(count));
  std::vector<Entry> heap;
  auto node = [&](int32_t id) -> Node& { return *open[static_cast<size_t>(id)]; };
  auto swapAt = [&](size_t a, size_t b) {
    std::swap(heap[a], heap[b]);
    node(heap[a].id).sortedIndex = static_cast<int32_t>(a);
    node(heap[b].id).sortedIndex = static_cast<int32_t>(b);
  };
  auto siftUp = [&](size_t i) {
    while (i > 0 && heap[i].F < heap[(i - 1) / 2].F) {
      swapAt(i, (i - 1) / 2);
      i = (i - 1) / 2;
    }
  };
  auto pop = [&]() -> int32_t {
    if (heap.size() == 1) {
      const int32_t id = heap[0].id;
      heap.clear();
      return id;
    }
    const int32_t root = heap[0].id;
    heap[0] = heap.back();
    heap.pop_back();
    size_t i = 0;
    for (;;) {
      node(heap[i].id).sortedIndex = static_cast<int32_t>(i);
      const size_t left = 2 * i + 1, right = left + 1;
      if (left >= heap.size()) break;
      const size_t child = right < heap.size() && heap[right].F < heap[left].F ? right : left;
      if (!(heap[child].F < heap[i].F)) break;
      swapAt(i, child);
      i = child;
    }
    return root;
  };
  const float f = finder.HeuristicAggression >= 0 ? 10.0f * static_cast<float>(finder.HeuristicAggression) + 10.0f : 10.0f;
  const int32_t gx = endId % width, gy = endId / width;
  Node first;
  first.x = startId % width;
  first.y = startId / width;
  first.id = startId;
  open[static_cast<size_t>(startId)] = first;
  heap.push_back({startId, 0});
  node(startId).sortedIndex = 0;
  while (!heap.empty()) {
    const int32_t id = pop();
    const Node current = node(id);
    closed[static_cast<size_t>(id)] = current;
    open[static_cast<size_t>(id)].reset();
    if (id == endId) {
      Ids route;
      for (int32_t at = id; closed[static_cast<size_t>(at)]->parent >= 0; at = closed[static_cast<size_t>(at)]->parent)
        route.push_back(at);
      route.push_back(startId);
      std::reverse(route.begin(), route.end());
      route.push_back(endId);
      return route;
    }
    for (int32_t dy = -1; dy <= 1; ++dy)
      for (int32_t dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || (!finder.MoveDiagonal && dx != 0 && dy != 0)) continue;
        const int32_t x = current.x + dx, y = current.y + dy;
        if (!finder.IsWalkable(kind, x, y)) continue;
        const int32_t next = x + y * width;
        if (closed[static_cast<size_t>(next)]) continue;
        const int32_t g = current.G + (dx == 0 || dy == 0 ? 10 : 14);
        if (open[static_cast<size_t>(next)]) {
          Node& known = node(next);
          if (g < known.G) {
            known.parent = id;
            known.G = g;
            known.F = known.H + g;
            heap[static_cast<size_t>(known.sortedIndex)].F = known.F;
            siftUp(static_cast<size_t>(known.sortedIndex));
          }
          continue;
        }
        Node made;
        made.x = x;
        made.y = y;
        made.id = next;
        made.parent = id;
        made.H = static_cast<int32_t>(std::trunc(f * static_cast<float>(std::abs(x - gx)))) +
                 static_cast<int32_t>(std::trunc(f * static_cast<float>(std::abs(y - gy))));
        made.G = g;
        made.F = g + made.H;
        open[static_cast<size_t>(next)] = made;
        heap.push_back({next, made.F});
        node(next).sortedIndex = static_cast<int32_t>(heap.size() - 1);
        siftUp(heap.size() - 1);
      }
  }
  return std::nullopt;
}

// Routes of equal cost: the open list's order among equal keys (an entry rises only past a parent
// of a strictly larger key; the smaller child, the left one on a tie, moves up) and the order the
// neighbours are opened in (rows y - 1, y, y + 1; left to right) pick one of them. The routes
// below were worked out from those rules apart from this code; another heap or neighbour order
// picks another of the equal routes.
TEST(PathFinderTest, RoutesOfEqualCostAreTheOnesTheTieOrderPicks) {
  struct Tile {
    int32_t x, y;
  };
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool diagonal;
    Tile start, goal;
    std::vector<Tile> route;  // the raw route: start, ..., goal, goal
  };
  // The first two tell apart every other order of the heap's ties (an entry rising past an
  // equal parent, the right child taken on a tie) and of the neighbours (reversed, by column,
  // right before left).
  const Case cases[] = {
      {"a corner off 3 x 3, four neighbours", {"...", "...", "..#"}, false, {1, 2}, {0, 0},
       {{1, 2}, {1, 1}, {1, 0}, {0, 0}, {0, 0}}},
      {"a wall of two, eight neighbours", {"...", "...", "...", ".#.", ".#.", "..."}, true, {1, 1}, {1, 5},
       {{1, 1}, {1, 2}, {0, 3}, {0, 4}, {1, 5}, {1, 5}}},
      {"open 4 x 4, four neighbours, up and right", {"....", "....", "....", "...."}, false, {0, 0}, {3, 3},
       {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 3}}},
      {"open 4 x 4, four neighbours, down and left", {"....", "....", "....", "...."}, false, {3, 3}, {0, 0},
       {{3, 3}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {0, 0}}},
      {"a pillar, eight neighbours", {".....", ".....", "..#..", ".....", "....."}, true, {0, 0}, {4, 4},
       {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {4, 4}, {4, 4}}},
      {"round a post, four neighbours", {".....", "..#..", "....."}, false, {0, 1}, {4, 1},
       {{0, 1}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 1}, {4, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid grid(c.rows);
    grid.finder.MoveDiagonal = c.diagonal;
    QmSegmentMap map;
    ASSERT_TRUE(grid.finder.FindPath(W::CharObject, grid.Tile(c.start.x, c.start.y), grid.Tile(c.goal.x, c.goal.y), map));
    Ids expected;
    for (const Tile& t : c.route) expected.push_back(grid.Id(t.x, t.y));
    EXPECT_EQ(grid.finder.DebugFirstPathIDs, expected);
    EXPECT_EQ(ReferenceRoute(grid.finder, W::CharObject, grid.Id(c.start.x, c.start.y), grid.Id(c.goal.x, c.goal.y)),
              expected);
  }
}

// Random grids of every width class (the widest past what the smoothing's reach rows hold),
// densities, kinds, neighbour counts and aggressions: the finder's raw route and segment map are
// those of the plain search and the plain smoothing, found or refused alike.
TEST(PathFinderTest, RoutesOfRandomGridsMatchThePlainSearchAndSmoothing) {
  uint32_t seed = 12345;
  auto next = [&](uint32_t bound) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % bound;
  };
  struct Shape {
    int width, height, wallPercent, routes;
  };
  const std::vector<Shape> shapes = {{7, 5, 25, 40}, {30, 30, 30, 30}, {64, 20, 35, 20}, {100, 100, 28, 6},
                                     {128, 12, 30, 10}, {140, 30, 25, 8}};
  int found = 0, refused = 0, nullWaypoints = 0;
  for (const Shape& shape : shapes) {
    std::vector<std::string> rows(static_cast<size_t>(shape.height), std::string(static_cast<size_t>(shape.width), '.'));
    for (auto& row : rows)
      for (char& c : row) {
        const uint32_t roll = next(100);
        c = roll < static_cast<uint32_t>(shape.wallPercent) ? '#' : (roll < static_cast<uint32_t>(shape.wallPercent) + 8 ? 'c' : '.');
      }
    Grid grid(rows);
    for (int r = 0; r < shape.routes; ++r) {
      const W kind = std::vector<W>{W::CharObject, W::FieldObject, W::FieldObject2, W::None}[next(4)];
      grid.finder.MoveDiagonal = next(2) == 1;
      grid.finder.HeuristicAggression = static_cast<int32_t>(next(3)) - 1;
      const int32_t count = shape.width * shape.height;
      const int32_t start = static_cast<int32_t>(next(static_cast<uint32_t>(count)));
      const int32_t goal = static_cast<int32_t>(next(static_cast<uint32_t>(count)));
      SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + " route " + std::to_string(r));
      QmSegmentMap map;
      const bool ok = grid.finder.FindPath(kind, start, goal, map);
      const std::optional<Ids> expected = ReferenceRoute(grid.finder, kind, start, goal);
      ASSERT_EQ(ok, expected.has_value());
      if (!ok) {
        EXPECT_EQ(map.Count(), 0u);
        ++refused;
        continue;
      }
      ++found;
      ASSERT_EQ(grid.finder.DebugFirstPathIDs, *expected);
      EXPECT_EQ(Fingerprint(map), Fingerprint(ReferenceSmoothing(grid.finder, kind, *expected)));
      for (const auto& [waypoint, line] : map) nullWaypoints += line ? 0 : 1;
    }
  }
  EXPECT_GT(found, 50) << "most routes exist";
  EXPECT_GT(refused, 10) << "and some are refused";
  EXPECT_GT(nullWaypoints, found) << "waypoints without a straight line come up too";
}

// Smoothed routes of fixed grids and their raw routes, kept as they were: the walk a character
// takes must not change when the search or the smoothing gets faster. Small grids compare the
// whole map, large ones its hash; the raw route is compared by its hash.
TEST(PathFinderTest, SmoothedRoutesOfFixedGridsStayTheSame) {
  const std::vector<std::string> walled = {"..........", "..........", "..######..", ".......#..",
                                           ".......#..", "..........", ".#####....", ".........."};
  // Characters leave the box through its top door, field objects only through the far corner.
  const std::vector<std::string> kinds = {"............", ".####cc####.", ".#........#.", ".#..####..#.",
                                          ".#........#.", ".#########..", "............"};
  std::vector<std::string> maze(30, std::string(30, '.'));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      if ((x * 7 + y * 13) % 11 == 0 || (x % 6 == 3 && y % 9 != 4)) maze[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
  maze[1][1] = maze[28][28] = '.';
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    W kind;
    bool diagonal;
    TileCoord start, goal;
    std::string expected;  // the whole map, or empty to compare the hash
    uint64_t hash;
    size_t waypoints;
    uint64_t rawHash;  // the raw route's tiles, before smoothing
  };
  const std::vector<Case> cases = {
      {"walled, 4", walled, W::CharObject, false, {3, 3}, {5, 7},
       "33:33,34,44,45,55;56:56,66;76:76,75;75:-;", 0, 4, 5022849233286571735ull},
      {"walled, 8", walled, W::CharObject, true, {3, 3}, {5, 7}, "33:33,43,44,54;55:-;66:-;75:-;", 0, 4, 15566624336083047991ull},
      {"kinds, characters", kinds, W::CharObject, true, {5, 2}, {5, 0}, "29:29,17,5;5:-;", 0, 2, 18167834843149825518ull},
      {"kinds, field objects", kinds, W::FieldObject, true, {5, 2}, {5, 0},
       "29:29,30;31:-;44:44,56;57:-;70:-;59:59,47,35,23;23:-;10:10,9,8,7,6,5;5:-;", 0, 9, 3588254705464423601ull},
      {"maze, 4", maze, W::CharObject, false, {1, 1}, {28, 28}, "", 938853450250360633ull, 11, 9373030793838149373ull},
      {"maze, 8", maze, W::CharObject, true, {1, 1}, {28, 28}, "", 3868672616825867115ull, 15, 2289678546434886518ull},
      {"snake 100, 4", SnakeGrid(100, 10, 10, 4, 95, 1), W::CharObject, false, {0, 0}, {99, 99}, "", 9545902449784709986ull, 19, 3850216195333823302ull},
      {"snake 100, 8", SnakeGrid(100, 10, 10, 4, 95, 1), W::CharObject, true, {0, 0}, {99, 99}, "", 14526938394328587213ull, 24, 10886879204518525469ull},
      {"snake 60, 8", SnakeGrid(60, 7, 13, 50, 5, 2), W::CharObject, true, {1, 58}, {58, 1}, "", 9250150069715699863ull, 10, 586263744479335590ull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid grid(c.rows);
    grid.finder.MoveDiagonal = c.diagonal;
    QmSegmentMap map;
    ASSERT_TRUE(grid.finder.FindPath(c.kind, grid.Tile(c.start.x, c.start.y), grid.Tile(c.goal.x, c.goal.y), map));
    const std::string print = Fingerprint(map);
    EXPECT_EQ(print, Fingerprint(ReferenceSmoothing(grid.finder, c.kind, grid.finder.DebugFirstPathIDs)));
    EXPECT_EQ(print, Fingerprint(grid.finder.DebugFinalPathIDs));
    std::string raw;
    for (int32_t id : grid.finder.DebugFirstPathIDs) raw += std::to_string(id) + ",";
    EXPECT_EQ(Fnv1a(raw), c.rawHash) << raw;
    if (!c.expected.empty()) EXPECT_EQ(print, c.expected);
    else {
      EXPECT_EQ(Fnv1a(print), c.hash) << print;
      EXPECT_EQ(map.Count(), c.waypoints);
    }
  }
}

// The route over a walled 100 x 100 grid, drawn tile by tile: walls dark, the raw route pale,
// each segment's crossed tiles in the colour of its key (red, blue, green in turn), waypoints
// white. QM_ROUTE_PNG names a file to keep the picture in.
TEST(PathFinderTest, ARouteAndItsSegmentMapOverAHundredByHundredGrid) {
  std::vector<std::string> rows(100, std::string(100, '.'));
  for (int x = 12; x < 100; x += 17) {
    const int gap = (x / 17) % 2 ? 90 : 8;
    for (int y = 0; y < 100; ++y)
      if (std::abs(y - gap) > 2) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
  }
  for (int i = 30; i < 70; ++i) rows[static_cast<size_t>(i)][static_cast<size_t>(40 + i % 7)] = '#';
  Grid grid(rows);
  grid.finder.MoveDiagonal = true;
  QmSegmentMap map;
  ASSERT_TRUE(grid.finder.FindPath(W::CharObject, TileCoord{2, 2}, TileCoord{98, 97}, map));

  constexpr int kCell = 6;
  rt::PixelImage image;
  image.width = image.height = 100 * kCell;
  image.pixels.assign(static_cast<size_t>(image.width * image.height), rt::Color32(236, 236, 228, 255));
  auto fill = [&](int id, rt::Color32 c, int inset) {
    const int tx = id % 100, ty = id / 100;
    for (int y = ty * kCell + inset; y < (ty + 1) * kCell - inset; ++y)
      for (int x = tx * kCell + inset; x < (tx + 1) * kCell - inset; ++x)
        image.pixels[static_cast<size_t>(y * image.width + x)] = c;  // row 0 at the bottom: y grows up
  };
  for (int id = 0; id < 100 * 100; ++id)
    if (!grid.finder.IsWalkable(W::CharObject, id % 100, id / 100)) fill(id, {60, 64, 80, 255}, 0);
  for (int32_t id : grid.finder.DebugFirstPathIDs) fill(id, {190, 200, 235, 255}, 1);
  const rt::Color32 keyColours[3] = {{220, 60, 50, 255}, {50, 90, 220, 255}, {40, 160, 70, 255}};
  int index = 0;
  size_t crossed = 0;
  for (const auto& [waypoint, line] : map) {
    if (line)
      for (int32_t id : *line) {
        fill(id, keyColours[index % 3], 1);
        ++crossed;
      }
    ++index;
  }
  for (const auto& [waypoint, line] : map) fill(waypoint, {255, 255, 255, 255}, 0);
  EXPECT_GT(crossed, 100u) << "the lines cover the walk";
  const int32_t goal = grid.Id(98, 97);
  const size_t at = static_cast<size_t>((97 * kCell + 3) * image.width + 98 * kCell + 3);
  EXPECT_EQ(image.pixels[at], rt::Color32(255, 255, 255, 255)) << "the goal is a waypoint";
  EXPECT_EQ(map.Keys().back(), goal);
  const std::vector<uint8_t> png = rt::EncodePng(image, false);
  EXPECT_FALSE(png.empty());
  if (const char* keep = std::getenv("QM_ROUTE_PNG")) {
    EXPECT_FALSE(rt::WriteAllBytes(keep, png.data(), png.size()));
  }
}

}  // namespace
