// Straight lines over the finder's tiles: the smoothing of a found route into straight
// segments (with its filter of what monotone steps reach from a waypoint), and the line queries on
// a grid BresenhamDivCount times finer than the tiles.

#include "field/grid/qm_field_path_finder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "field/field_reset_stage.h"
#include "runtime/base/global_reset.h"

namespace {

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
  // Per row, how many rows on above (0) and below (1) it carry the same walkable bits.
  std::vector<int32_t> sameRows[2];
  int32_t originX = 0, originY = 0;
  // Quadrant q = mirrored x (1) | decreasing y (2): its rows by distance from the origin's row,
  // and every tile column they reach.
  std::vector<QmRowBits> rows[4];
  QmRowBits columns[4] = {0, 0, 0, 0};
  int32_t made[4] = {0, 0, 0, 0};
  bool ended[4] = {false, false, false, false};

  void SetOrigin(int32_t x, int32_t y) {
    originX = x;
    originY = y;
    for (int q = 0; q < 4; ++q) {
      made[q] = 0;
      ended[q] = false;
      columns[q] = 0;
    }
  }
  // Whether monotone steps from the origin reach the tile.
  bool Reaches(int32_t bx, int32_t by) {
    const bool mirrored = bx < originX, down = by < originY;
    const int q = (mirrored ? 1 : 0) | (down ? 2 : 0);
    const int32_t distance = down ? originY - by : by - originY;
    if (distance >= made[q] && !Extend(q, distance)) return false;
    const int32_t bit = mirrored ? width - 1 - bx : bx;
    // One 64-bit half holds the bit: a shift of it is cheaper than one of the whole row.
    const QmRowBits row = rows[q][static_cast<size_t>(distance)];
    const uint64_t half = bit < 64 ? static_cast<uint64_t>(row) : static_cast<uint64_t>(row >> 64);
    return ((half >> (bit & 63)) & 1) != 0;
  }
  // Makes the quadrant's rows up to the distance; false when they ended before it.
  bool Extend(int q, int32_t distance) {
    const bool mirrored = (q & 1) != 0, down = (q & 2) != 0;
    const std::vector<QmRowBits>& bits = walk[mirrored ? 1 : 0];
    const std::vector<int32_t>& same = sameRows[down ? 1 : 0];
    QmRowBits* out = rows[q].data();
    while (made[q] <= distance && !ended[q]) {
      const int32_t step = made[q];
      const int32_t at = down ? originY - step : originY + step;
      if (step > 0 && same[static_cast<size_t>(down ? at + 1 : at - 1)] > 0) {
        // Under rows of the same walkable tiles the reach stays as it was: it already holds
        // every walkable run from where it enters to its end, and a step on only meets the
        // blocked tile past a run.
        const int32_t copies = std::min(same[static_cast<size_t>(down ? at + 1 : at - 1)], distance + 1 - step);
        std::fill(out + step, out + step + copies, out[step - 1]);
        made[q] += copies;
        continue;
      }
      const QmRowBits here = bits[static_cast<size_t>(at)];
      QmRowBits seeds;
      if (step == 0) {
        seeds = QmRowBits(1) << (mirrored ? width - 1 - originX : originX);
      } else {
        const QmRowBits previous = out[step - 1];
        seeds = previous | (previous << 1);
      }
      const QmRowBits reached = FillUp(seeds & here, here);
      out[step] = reached;
      columns[q] |= reached;
      ++made[q];
      if (reached == 0) ended[q] = true;
    }
    return distance < made[q];
  }
  // Makes every quadrant's rows to their end and the box holding every tile they reach.
  void Complete() {
    int32_t reach[4];
    for (int q = 0; q < 4; ++q) {
      Extend(q, (q & 2) != 0 ? originY : height - 1 - originY);
      reach[q] = ended[q] ? made[q] - 2 : made[q] - 1;
    }
    const QmRowBits stored = columns[0] | columns[2], mirrored = columns[1] | columns[3];
    empty = stored == 0 && mirrored == 0;
    boxLeft = width - 1 - HighestBit(mirrored);
    boxRight = HighestBit(stored);
    boxBottom = originY - std::max(reach[2], reach[3]);
    boxTop = originY + std::max(reach[0], reach[1]);
  }
  // How many tiles (Chebyshev) the tile lies outside the box; 0 inside it.
  int32_t DistanceOutside(int32_t x, int32_t y) const {
    if (empty) return std::numeric_limits<int32_t>::max();
    return std::max({boxLeft - x, x - boxRight, boxBottom - y, y - boxTop, 0});
  }
  static int32_t HighestBit(QmRowBits bits) {
    const uint64_t high = static_cast<uint64_t>(bits >> 64), low = static_cast<uint64_t>(bits);
    if (high) return 127 - __builtin_clzll(high);
    return low ? 63 - __builtin_clzll(low) : -1;
  }
  bool empty = true;
  int32_t boxLeft = 0, boxRight = -1, boxBottom = 0, boxTop = -1;
};

ReachScratch& Reach() {
  static ReachScratch scratch;
  return scratch;
}

RT_GLOBAL_RESET(kQmResetStageField, "QmPathfinder2D reach scratch", [] { Reach() = ReachScratch(); });

}  // namespace

// ---- The smoothing

namespace {

// The verdict of the fine line walk between two tiles of a map (array coordinates), the start
// tile included. It needs only the set of tiles the walk visits, not their order, so the walk is
// taken a tile row of the major axis at a time: a row holds four fine steps (the walk's first
// fine coordinate on that axis is a multiple of four), which move the minor axis at most three
// fine steps and so meet at most two tiles, the ones of the row's first and last step. The rows
// are taken from both ends at once, so a blocked tile near either end stops the walk early. After
// k + 1 fine steps the walk has moved the minor axis floor((2 minor (k + 1) + major) / (2 major))
// times; the quotient and its remainder are carried from row to row without dividing.
// A blocked tile one verdict met (the verdict sets it), which callers try first with
// LineMeetsTile: lines from one waypoint to route tiles near each other mostly meet the same wall.
struct BlockedHint {
  int32_t x = -1, y = -1;
};

// Whether the fine walk of the line from A to B meets tile T, with no division. A row of the
// walk meets the tiles of its first and last fine steps, at most one apart, so T is met exactly
// when it lies between them: compared as bounds on the steps' numerators.
inline bool LineMeetsTile(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t tx, int32_t ty) {
  const int32_t spanX = std::abs(bx - ax), spanY = std::abs(by - ay);
  const bool steep = spanY > spanX;
  const int32_t rows = steep ? spanY : spanX;
  const bool firstIsStart = steep ? ay <= by : ax <= bx;
  const int32_t row = (steep ? ty - std::min(ay, by) : tx - std::min(ax, bx));
  if (row < 0 || row >= rows) return false;
  constexpr int64_t kFine = QmPathfinder2D::BresenhamDivCount;
  const int64_t major = kFine * rows, minor = kFine * (steep ? spanX : spanY);
  const int32_t minorFirst = steep ? (firstIsStart ? ax : bx) : (firstIsStart ? ay : by);
  const int32_t minorLast = steep ? (firstIsStart ? bx : ax) : (firstIsStart ? by : ay);
  const int64_t numerator = 2 * minor * (kFine * row + 1) + major;
  const int64_t lastNumerator = numerator + 6 * minor;
  const int64_t d = 2 * major;
  // How many tiles T lies from the walk's first minor tile, towards its end.
  if (minorFirst < minorLast) {
    const int64_t along = (steep ? tx : ty) - minorFirst;
    return numerator < (kFine * along + kFine) * d && lastNumerator >= kFine * along * d;
  }
  const int64_t along = minorFirst - (steep ? tx : ty);
  return numerator < (kFine * along + 1) * d && lastNumerator >= (kFine * along - 3) * d;
}

// A line's fine walk taken a tile row of its major axis at a time (see the verdict below): the
// row geometry both the verdict and the tile listing walk by.
struct FineLineRows {
  FineLineRows(int32_t width, int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    const int32_t spanX = std::abs(bx - ax), spanY = std::abs(by - ay);
    steep = spanY > spanX;
    rows = steep ? spanY : spanX;
    major = kFine * rows;
    minor = kFine * (steep ? spanX : spanY);
    firstIsStart = steep ? ay <= by : ax <= bx;
    lowRow = steep ? std::min(ay, by) : std::min(ax, bx);
    minorFirst = kFine * (steep ? (firstIsStart ? ax : bx) : (firstIsStart ? ay : by));
    const int32_t minorLast = kFine * (steep ? (firstIsStart ? bx : ax) : (firstIsStart ? by : ay));
    step = minorFirst < minorLast ? 1 : -1;
    rowStride = steep ? width : 1;
    minorStride = steep ? 1 : width;
    divisor = 2 * major;
    // A row on (four fine steps) adds 8 minor to the numerator, its last step 6 minor more than
    // its first: at most 4 and 3 divisors.
    rowQuotient = (8 * minor >= divisor) + (8 * minor >= 2 * divisor) + (8 * minor >= 3 * divisor) + (8 * minor >= 4 * divisor);
    rowRest = 8 * minor - rowQuotient * divisor;
    lastQuotient = (6 * minor >= divisor) + (6 * minor >= 2 * divisor) + (6 * minor >= 3 * divisor);
    lastRest = 6 * minor - lastQuotient * divisor;
  }
  static constexpr int32_t kFine = QmPathfinder2D::BresenhamDivCount;
  static_assert(kFine == 4, "the tile of a fine coordinate is taken by a shift of two");
  bool steep, firstIsStart;
  int32_t rows, major, minor, lowRow, minorFirst, step, rowStride, minorStride, divisor;
  int32_t rowQuotient, rowRest, lastQuotient, lastRest;
};

bool LineWalkableByTiles(const uint8_t* bits, int32_t width, uint8_t need, int32_t ax, int32_t ay, int32_t bx, int32_t by,
                         BlockedHint* hint = nullptr) {
  if ((bits[ax + ay * width] & need) != need) return false;
  const FineLineRows line(width, ax, ay, bx, by);
  if (line.rows == 0) return true;  // the same tile: the walk takes no step
  constexpr int32_t kFine = FineLineRows::kFine;
  const bool steep = line.steep;
  const int32_t rows = line.rows, major = line.major, minor = line.minor, lowRow = line.lowRow;
  const int32_t minorFirst = line.minorFirst, step = line.step, rowStride = line.rowStride, minorStride = line.minorStride;
  const int32_t divisor = line.divisor;
  auto rowWalkable = [&](int32_t row, int32_t firstMoves, int32_t lastMoves) {
    const uint8_t* line = bits + static_cast<ptrdiff_t>(lowRow + row) * rowStride;
    // Fine coordinates are never negative: a shift divides them.
    const int32_t first = static_cast<int32_t>(static_cast<uint32_t>(minorFirst + step * firstMoves) >> 2);
    const int32_t last = static_cast<int32_t>(static_cast<uint32_t>(minorFirst + step * lastMoves) >> 2);
    const int32_t blocked = (line[first * minorStride] & need) != need ? first
                            : (first != last && (line[last * minorStride] & need) != need) ? last : -1;
    if (blocked < 0) return true;
    if (hint) *hint = steep ? BlockedHint{blocked, lowRow + row} : BlockedHint{lowRow + row, blocked};
    return false;
  };
  const int32_t rowQuotient = line.rowQuotient, rowRest = line.rowRest;
  const int32_t lastQuotient = line.lastQuotient, lastRest = line.lastRest;
  // Walls mostly cut a line away from both of its ends: its middle rows are tried first, each
  // placed straight from its number.
  if (rows >= 4) {
    // Up to this long a line's numerators fit 32 bits, whose division is the cheaper one.
    const bool narrow = major <= 16384;
    for (const int32_t row : {rows / 2, rows / 4, rows - 1 - rows / 4, rows / 8, rows - 1 - rows / 8}) {
      const uint64_t numerator = 2 * static_cast<uint64_t>(minor) * (kFine * static_cast<uint64_t>(row) + 1) + static_cast<uint64_t>(major);
      const uint64_t quotient = narrow ? static_cast<uint32_t>(numerator) / static_cast<uint32_t>(divisor)
                                       : numerator / static_cast<uint64_t>(divisor);
      const int32_t firstMoves = static_cast<int32_t>(quotient);
      const int32_t rest = static_cast<int32_t>(numerator - quotient * static_cast<uint64_t>(divisor));
      const int32_t lastMoves = firstMoves + lastQuotient + (rest + lastRest >= divisor ? 1 : 0);
      if (!rowWalkable(row, firstMoves, lastMoves)) return false;
    }
  }
  // Front: the moves after the row's first step. Back: after the row's last step (the walk's last
  // step has made all minor moves, remainder major).
  int32_t frontMoves = 0, frontRest = 2 * minor + major;
  if (frontRest >= divisor) {
    frontRest -= divisor;
    frontMoves = 1;
  }
  int32_t backMoves = minor, backRest = major;
  for (int32_t front = 0, back = rows - 1; front <= back;) {
    const int32_t frontLast = frontMoves + lastQuotient + (frontRest + lastRest >= divisor ? 1 : 0);
    if (!rowWalkable(front, frontMoves, frontLast)) return false;
    ++front;
    frontMoves += rowQuotient;
    frontRest += rowRest;
    if (frontRest >= divisor) {
      frontRest -= divisor;
      ++frontMoves;
    }
    if (front > back) break;
    const int32_t backFirst = backMoves - lastQuotient - (backRest - lastRest < 0 ? 1 : 0);
    if (!rowWalkable(back, backFirst, backMoves)) return false;
    --back;
    backMoves -= rowQuotient;
    backRest -= rowRest;
    if (backRest < 0) {
      backRest += divisor;
      --backMoves;
    }
  }
  return true;
}

// The tiles a walkable line crosses, as the recording line check lists them: the start first,
// then the tiles of the fine walk in order from the start, each once. Taken a tile row at a time
// as in the verdict: a row meets the tiles of its first and last fine step, and a walk never
// comes back to a tile it left (it moves each axis one way only), so a tile is listed once when
// it differs from the one listed before it.
void ListLineTilesByRows(int32_t width, int32_t ax, int32_t ay, int32_t bx, int32_t by, std::vector<int32_t>& crossed) {
  crossed.clear();
  const int32_t startId = ax + ay * width;
  crossed.push_back(startId);
  const FineLineRows line(width, ax, ay, bx, by);
  if (line.rows == 0) return;
  const bool firstIsStart = line.firstIsStart;
  const int32_t rows = line.rows, major = line.major, minor = line.minor, lowRow = line.lowRow;
  const int32_t minorFirst = line.minorFirst, step = line.step, rowStride = line.rowStride, minorStride = line.minorStride;
  const int32_t divisor = line.divisor;
  const int32_t rowQuotient = line.rowQuotient, rowRest = line.rowRest;
  const int32_t lastQuotient = line.lastQuotient, lastRest = line.lastRest;
  int32_t moves = 0, rest = 2 * minor + major;
  if (rest >= divisor) {
    rest -= divisor;
    moves = 1;
  }
  // A walk from the end's side is listed end first, then turned round after the start.
  int32_t listed = firstIsStart ? startId : -1;
  for (int32_t row = 0; row < rows; ++row) {
    const int32_t lastMoves = moves + lastQuotient + (rest + lastRest >= divisor ? 1 : 0);
    const int32_t base = (lowRow + row) * rowStride;
    const int32_t first = base + static_cast<int32_t>(static_cast<uint32_t>(minorFirst + step * moves) >> 2) * minorStride;
    const int32_t last = base + static_cast<int32_t>(static_cast<uint32_t>(minorFirst + step * lastMoves) >> 2) * minorStride;
    if (first != listed) crossed.push_back(listed = first);
    if (last != listed) crossed.push_back(listed = last);
    moves += rowQuotient;
    rest += rowRest;
    if (rest >= divisor) {
      rest -= divisor;
      ++moves;
    }
  }
  if (!firstIsStart) std::reverse(crossed.begin() + 1, crossed.end());
}

// The smoothing's route tile columns and rows, shared like the line scratch.
std::vector<int32_t>& RouteColumns() {
  static std::vector<int32_t> columns;
  return columns;
}
std::vector<int32_t>& RouteRows() {
  static std::vector<int32_t> rows;
  return rows;
}
std::vector<int32_t>& RouteChain() {
  static std::vector<int32_t> chain;
  return chain;
}

RT_GLOBAL_RESET(kQmResetStageField, "QmPathfinder2D route tile scratch", [] {
  RouteColumns() = std::vector<int32_t>();
  RouteRows() = std::vector<int32_t>();
  RouteChain() = std::vector<int32_t>();
});

}  // namespace


void QmPathfinder2D::BuildResult(int32_t goalId, QmSegmentMap& segmentMap) {
  std::vector<int32_t>& route = DebugFirstPathIDs;
  // The cells are by framed id; the route names tiles by node id. The parent chain runs from the
  // goal back and visits each cell once at most: it is written backwards from the end of a
  // scratch longer than any chain and copied out in walking order.
  std::vector<int32_t>& chain = RouteChain();
  if (chain.size() < cellParent.size() + 1) chain.resize(cellParent.size() + 1);
  const int32_t* parentOf = cellParent.data();
  const int32_t* nodeOf = framedToNode.data();
  int32_t* const chainEnd = chain.data() + chain.size();
  int32_t* first = chainEnd;
  for (int32_t id = goalId; id >= 0 && parentOf[id] >= 0; id = parentOf[id]) *--first = nodeOf[id];
  *--first = startNode->ID;
  route.assign(first, chainEnd);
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
  // Each route tile's column and row, worked out once: the line verdicts take them as they are.
  std::vector<int32_t>& columns = RouteColumns();
  std::vector<int32_t>& rows = RouteRows();
  columns.resize(n);
  rows.resize(n);
  // Each tile after the first is a neighbour of the one before it (or the goal again), so on
  // maps three or more tiles wide its row follows from the step between their ids.
  const int32_t width = CreateWidth;
  columns[0] = route[0] % width;
  rows[0] = route[0] / width;
  for (size_t k = 1; k < n; ++k) {
    const int32_t delta = route[k] - route[k - 1];
    const int32_t down = width >= 3 ? (delta > 1 ? 1 : 0) - (delta < -1 ? 1 : 0) : route[k] / width - rows[k - 1];
    rows[k] = rows[k - 1] + down;
    columns[k] = columns[k - 1] + delta - down * width;
  }
  const uint8_t* bits = walkBits.data();
  const uint8_t need = static_cast<uint8_t>(kind);
  ReachScratch& reach = Reach();
  size_t i = 0;
  while (i <= n - 1) {
    bool found = false;
    BlockedHint hint;
    const bool filtered = PrepareReach(route[i]);
    // Most lines tried here fail: the filter drops most of them unwalked, and only the farthest
    // walkable one records its tiles.
    if (filtered) reach.Complete();
    for (size_t j = n - 1; j > i; --j) {
      if (filtered) {
        // Route tiles are a step apart: the d - 1 tiles before one d tiles outside the box lie
        // outside it too.
        const int32_t outside = reach.DistanceOutside(columns[j], rows[j]);
        if (outside > 0) {
          j = j - i > static_cast<size_t>(outside) ? j - static_cast<size_t>(outside) + 1 : i + 1;
          continue;
        }
        if (!reach.Reaches(columns[j], rows[j])) continue;
      }
      // Lines from one waypoint to route tiles near each other mostly meet the same wall.
      if (hint.x >= 0 && LineMeetsTile(columns[i], rows[i], columns[j], rows[j], hint.x, hint.y)) continue;
      if (LineWalkableByTiles(bits, CreateWidth, need, columns[i], rows[i], columns[j], rows[j], &hint)) {
        ListLineTilesByRows(CreateWidth, columns[i], rows[i], columns[j], rows[j], crossed);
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
    const uint8_t need = static_cast<uint8_t>(kind);
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x)
        if ((walkBits[static_cast<size_t>(x + y * width)] & need) == need) {
          r.walk[0][static_cast<size_t>(y)] |= QmRowBits(1) << x;
          r.walk[1][static_cast<size_t>(y)] |= QmRowBits(1) << (width - 1 - x);
        }
    for (auto& same : r.sameRows) same.assign(static_cast<size_t>(height), 0);
    for (int32_t y = height - 2; y >= 0; --y)
      if (r.walk[0][static_cast<size_t>(y)] == r.walk[0][static_cast<size_t>(y + 1)])
        r.sameRows[0][static_cast<size_t>(y)] = r.sameRows[0][static_cast<size_t>(y + 1)] + 1;
    for (int32_t y = 1; y < height; ++y)
      if (r.walk[0][static_cast<size_t>(y)] == r.walk[0][static_cast<size_t>(y - 1)])
        r.sameRows[1][static_cast<size_t>(y)] = r.sameRows[1][static_cast<size_t>(y - 1)] + 1;
  }
  r.SetOrigin(fromId % width, fromId / width);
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
  const int32_t width = CreateWidth;
  return LineWalkableByTiles(walkBits.data(), width, static_cast<uint8_t>(kind), startId % width, startId / width,
                             endId % width, endId / width);
}

bool QmPathfinder2D::IsLineWalkable(eQmWalkableKind kind, int32_t startId, int32_t endId, std::vector<int32_t>& crossed) const {
  crossed.clear();
  if (!IsLineWalkable(kind, startId, endId)) return false;
  const int32_t width = CreateWidth;
  ListLineTilesByRows(width, startId % width, startId / width, endId % width, endId / width, crossed);
  return true;
}

bool QmPathfinder2D::IsLineWalkable(eQmWalkableKind kind, int32_t startId, int32_t endId, int32_t& blockedId) const {
  const int32_t count = static_cast<int32_t>(walkBits.size());
  if (startId < 0 || endId < 0 || startId >= count || endId >= count) return false;
  const uint8_t need = static_cast<uint8_t>(kind);
  const int32_t width = CreateWidth;
  if ((walkBits[static_cast<size_t>(startId)] & need) != need) {
    blockedId = startId;
    return false;
  }
  BlockedHint hint;
  if (blockedId >= 0 && blockedId < count && (walkBits[static_cast<size_t>(blockedId)] & need) != need)
    hint = BlockedHint{blockedId % width, blockedId / width};
  const int32_t ax = startId % width, ay = startId / width, bx = endId % width, by = endId / width;
  if (hint.x >= 0 && LineMeetsTile(ax, ay, bx, by, hint.x, hint.y)) return false;
  const bool walkable = LineWalkableByTiles(walkBits.data(), width, need, ax, ay, bx, by, &hint);
  if (!walkable) blockedId = hint.x + hint.y * width;
  return walkable;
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
