// The finder's search: A* with integer costs over 4 or 8 neighbours on the map framed by one
// column and row of no tile (no bounds tests), a heuristic of one term per column plus one per
// row made once per search, and a binary heap with back indexes as the open list.

#include "field/grid/qm_field_path_finder.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The search's cost word of a cell never reached yet, and of one closed or not enterable.
constexpr int32_t kCellUnseenCost = std::numeric_limits<int32_t>::max();
constexpr int32_t kCellShutCost = -1;
// The heap's entry past its last one: a key above every entry's.
constexpr uint64_t kHeapSentinelEntry = ~uint64_t(0) >> 1;

}  // namespace

// ---- The search's cells

void QmPathfinder2D::FrameWalkables() {
  const int32_t framed = FramedWidth();
  const size_t framedCount = static_cast<size_t>(framed) * static_cast<size_t>(CreateHeight + 2);
  framedBits.assign(framedCount, 0);
  framedToNode.assign(framedCount, -1);
  for (int32_t y = 0; y < CreateHeight; ++y)
    for (int32_t x = 0; x < CreateWidth; ++x) {
      const size_t at = static_cast<size_t>(x + 1 + (y + 1) * framed);
      framedBits[at] = static_cast<uint8_t>(walkBits[static_cast<size_t>(x + y * CreateWidth)] | kFramedInside);
      framedToNode[at] = x + y * CreateWidth;
    }
}

void QmPathfinder2D::SetListsSize(int32_t) {
  // One slot of each per framed cell: a cell enters the open list at most once a search.
  const size_t framedCount = static_cast<size_t>(FramedWidth()) * static_cast<size_t>(CreateHeight + 2);
  cellG.assign(framedCount, kCellShutCost);
  cellParent.assign(framedCount, -1);
  cellHeapIndex.assign(framedCount, -1);
  cellH.assign(framedCount, 0);
  // Past its last entry the heap holds only the sentinel key, so that both children of any
  // entry can be read without a bounds test.
  sortedOpenList.assign(2 * framedCount + 4, kHeapSentinelEntry);
  sortedOpenList[0] = 0;
}

// ---- The search

bool QmPathfinder2D::FindPath(eQmWalkableKind kind, int32_t startId, int32_t endId, QmSegmentMap& segmentMap) {
  DebugFirstPathIDs.clear();
  DebugFinalPathIDs.Clear();
  segmentMap = QmSegmentMap();
  searchKind = kind;
  startNode = GetNode(startId);
  endNode = GetNode(endId);
  if (!startNode || !endNode) return false;

  const size_t framedCount = static_cast<size_t>(FramedWidth()) * static_cast<size_t>(CreateHeight + 2);
  if (cellG.size() != framedCount || framedBits.size() != framedCount) {
    SetListsSize(NodeCount());
    FrameWalkables();
  }

  // Aggression scales the estimate up from plain distance; below zero it is plain distance. Each
  // axis is cut to whole units on its own, so the estimate is one term per column plus one per row.
  const int32_t framed = FramedWidth();
  const float scale = HeuristicAggression >= 0 ? 10.0f * static_cast<float>(HeuristicAggression) + 10.0f : 10.0f;
  headingX.assign(static_cast<size_t>(framed), 0);
  headingY.assign(static_cast<size_t>(CreateHeight + 2), 0);
  for (int32_t x = 0; x < CreateWidth; ++x)
    headingX[static_cast<size_t>(x + 1)] = static_cast<int32_t>(std::trunc(scale * static_cast<float>(std::abs(x - endNode->x))));
  for (int32_t y = 0; y < CreateHeight; ++y)
    headingY[static_cast<size_t>(y + 1)] = static_cast<int32_t>(std::trunc(scale * static_cast<float>(std::abs(y - endNode->y))));
  // Every cell's cost word and heuristic in one straight pass: a cell the kind may not enter
  // starts shut, every other one unseen, so the search judges a neighbour by one comparison.
  const uint8_t need = static_cast<uint8_t>(static_cast<uint8_t>(kind) | kFramedInside);
  const uint8_t* bits = framedBits.data();
  int32_t* cost = cellG.data();
  int32_t* h = cellH.data();
  for (int32_t y = 0; y < CreateHeight + 2; ++y) {
    const int32_t row = headingY[static_cast<size_t>(y)];
    const size_t first = static_cast<size_t>(y) * static_cast<size_t>(framed);
    for (int32_t x = 0; x < framed; ++x) {
      const size_t at = first + static_cast<size_t>(x);
      cost[at] = (bits[at] & need) == need ? kCellUnseenCost : kCellShutCost;
      h[at] = headingX[static_cast<size_t>(x)] + row;
    }
  }

  const int32_t framedStart = FramedId(startId), framedEnd = FramedId(endId);
  if (!(MoveDiagonal ? Search<true>(framedStart, framedEnd) : Search<false>(framedStart, framedEnd))) return false;
  BuildResult(framedEnd, segmentMap);
  return true;
}

namespace {

// A straight step costs 10, a diagonal one 14.
constexpr int32_t kStraightCost = 10, kDiagonalCost = 14;

// The open list: a binary heap over F, with each open cell's heap position kept by framed id.
// An entry rises while its key is strictly below its parent's and sinks while the smaller child
// (the left one on a tie) is strictly below it, so the order among equal keys is the heap's. The
// sifts carry the moving entry in a hole rather than swapping at each level. An entry is one word,
// its key above its cell: a word is below another's key alone exactly when its key is smaller.
// The heap counts from 1; slot 0 holds key 0, which no entry rises past, and the slots past the
// last entry hold the sentinel, which no entry sinks past.
struct OpenHeap {
  uint64_t* heap;
  int32_t* heapIndex;
  size_t count = 0;

  static constexpr uint64_t kKeyBits = ~uint64_t(0xFFFFFFFF);
  static uint64_t Entry(int32_t id, int32_t key) { return (uint64_t(uint32_t(key)) << 32) | uint32_t(id); }
  static int32_t IdOf(uint64_t entry) { return static_cast<int32_t>(static_cast<uint32_t>(entry)); }

  void SiftUp(size_t index, uint64_t entry) {
    for (;;) {
      const size_t parent = index >> 1;
      const uint64_t above = heap[parent];
      if (!(entry < (above & kKeyBits))) break;
      heap[index] = above;
      heapIndex[IdOf(above)] = static_cast<int32_t>(index);
      index = parent;
    }
    heap[index] = entry;
    heapIndex[IdOf(entry)] = static_cast<int32_t>(index);
  }
  int32_t PopLowest() {
    const int32_t lowest = IdOf(heap[1]);
    const uint64_t entry = heap[count];
    heap[count] = kHeapSentinelEntry;
    if (--count == 0) return lowest;
    const uint64_t key = entry & kKeyBits;
    size_t i = 1;
    for (;;) {
      // A missing child reads as the sentinel: a missing right one never wins, a missing left
      // one ends the sift.
      const uint64_t left = heap[2 * i];
      const uint64_t right = heap[2 * i + 1];
      const bool takeRight = right < (left & kKeyBits);
      const size_t child = 2 * i + (takeRight ? 1 : 0);
      const uint64_t below = takeRight ? right : left;
      if (!(below < key)) break;
      heap[i] = below;
      heapIndex[IdOf(below)] = static_cast<int32_t>(i);
      i = child;
    }
    heap[i] = entry;
    heapIndex[IdOf(entry)] = static_cast<int32_t>(i);
    return lowest;
  }
  // Leaves every slot with the sentinel for the next search.
  void Clear() {
    for (size_t i = 1; i <= count; ++i) heap[i] = kHeapSentinelEntry;
    count = 0;
  }
};

// The cells a search runs over (see the finder's members of the same meaning).
struct SearchCells {
  int32_t* costG;
  int32_t* parentOf;
  const int32_t* heuristic;
  uint64_t* heap;
  int32_t* heapIndex;
  int32_t framed;
};

// Neighbours are opened row by row from the one above-left: with the heap's order among equal
// keys this decides between routes of equal cost. Kept apart and aligned, so that its hot loops
// keep their place in the code when code before it changes (a 16-byte shift cost ~6 %).
template <bool Diagonal>
[[gnu::noinline, gnu::aligned(64)]] bool SearchOpenList(const SearchCells& cells, int32_t framedStart, int32_t framedEnd) {
  const int32_t framed = cells.framed;
  // A cell's cost word: its cost from the start while open, kCellUnseenCost before it is
  // reached and kCellShutCost once closed or when the kind may not enter it. No step cost beats
  // the shut value, and every one beats the unseen value.
  int32_t* costG = cells.costG;
  int32_t* parentOf = cells.parentOf;
  const int32_t* heuristic = cells.heuristic;
  OpenHeap open{cells.heap, cells.heapIndex};
  // The start enters the open list whether or not the kind may stand on it.
  costG[framedStart] = 0;
  parentOf[framedStart] = -1;
  open.count = 1;
  open.SiftUp(1, OpenHeap::Entry(framedStart, 0));
  auto visit = [&](int32_t current, int32_t id, int32_t g) {
    const int32_t known = costG[id];
    if (!(g < known)) return;
    costG[id] = g;
    parentOf[id] = current;
    // A new entry rises from the slot past the end, a cheaper route to an open cell from where
    // its entry is; either way its key is the new cost plus the estimate.
    const bool unseen = known == kCellUnseenCost;
    open.count += unseen ? 1 : 0;
    const size_t index = unseen ? open.count : static_cast<size_t>(open.heapIndex[id]);
    open.SiftUp(index, OpenHeap::Entry(id, g + heuristic[id]));
  };
  while (open.count > 0) {
    const int32_t id = open.PopLowest();
    const int32_t g = costG[id];
    costG[id] = kCellShutCost;
    if (id == framedEnd) {
      open.Clear();
      return true;
    }
    if constexpr (Diagonal) {
      visit(id, id - framed - 1, g + kDiagonalCost);
      visit(id, id - framed, g + kStraightCost);
      visit(id, id - framed + 1, g + kDiagonalCost);
      visit(id, id - 1, g + kStraightCost);
      visit(id, id + 1, g + kStraightCost);
      visit(id, id + framed - 1, g + kDiagonalCost);
      visit(id, id + framed, g + kStraightCost);
      visit(id, id + framed + 1, g + kDiagonalCost);
    } else {
      visit(id, id - framed, g + kStraightCost);
      visit(id, id - 1, g + kStraightCost);
      visit(id, id + 1, g + kStraightCost);
      visit(id, id + framed, g + kStraightCost);
    }
  }
  return false;
}

}  // namespace

template <bool Diagonal>
bool QmPathfinder2D::Search(int32_t framedStart, int32_t framedEnd) {
  const SearchCells cells{cellG.data(), cellParent.data(), cellH.data(), sortedOpenList.data(), cellHeapIndex.data(),
                          FramedWidth()};
  return SearchOpenList<Diagonal>(cells, framedStart, framedEnd);
}
