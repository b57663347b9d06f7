#pragma once
// Walking routes over the tile grid: A* with integer costs over 4 or 8 neighbours, smoothed by
// straight-line checks into a segment map. The tile manager builds the node map at field set-up
// and refreshes the walkable bits whenever tile status changes; everything that walks asks for
// routes through FieldPathFinderSeam.

#include <cstdint>
#include <optional>
#include <vector>

#include "field/grid/qm_tile_status.h"
#include "field/grid/tile_coord.h"
#include "runtime/base/ordered_map.h"
#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"

class QmFieldTileInfo;

// A route: each waypoint's node id (in walking order) mapped to the tiles the straight line to
// the next waypoint crosses, beginning with the waypoint's own tile. The goal, and a waypoint
// from which no straight line succeeded, map to none. Consumers must not reorder the keys.
using QmSegmentList = std::optional<std::vector<int32_t>>;
using QmSegmentMap = rt::OrderedMap<int32_t, QmSegmentList>;

constexpr bool SatisfiesWalkable(eQmWalkableKind bits, eQmWalkableKind kind) {
  return (static_cast<int32_t>(bits) & static_cast<int32_t>(kind)) == static_cast<int32_t>(kind);
}

class IQmFieldPathFinder {
 public:
  virtual ~IQmFieldPathFinder() = default;
  virtual void BuildNodeMap(TileCoord realStart, TileCoord realEnd, const std::vector<QmFieldTileInfo>& tileInfos) = 0;
  // Copies each tile's character and field-object walkable flags.
  virtual void SetWalkables(const std::vector<QmFieldTileInfo>& tileInfos) = 0;
  // False with an empty map when either tile is off the grid or the goal cannot be reached.
  virtual bool FindPath(eQmWalkableKind kind, TileCoord start, TileCoord end, QmSegmentMap& segmentMap) = 0;
  virtual bool IsWalkable(eQmWalkableKind kind, TileCoord tile) const = 0;
  // -1 for a tile off the grid.
  virtual int32_t MakeIDByTileCoord(TileCoord tile) const = 0;
  virtual TileCoord MakeTileCoordByID(int32_t id) const = 0;
  // A route another player sent: true only when every node id lies on the grid, the map is no
  // larger than the grid allows, the target is on the grid and every listed tile is still
  // walkable for the kind. A false route is to be dropped, never replayed.
  virtual bool CheckReceivedRoute(eQmWalkableKind kind, const QmSegmentMap& route, TileCoord target) const = 0;
};

rt::Seam<IQmFieldPathFinder>& FieldPathFinderSeam();

// One tile of the node map (a search keeps its own costs and parents by node id).
struct QmNode {
  int32_t x = 0, y = 0;
  rt::Vector3 position;
  int32_t ID = 0;
  eQmWalkableKind walkable = eQmWalkableKind::None;
  const QmNode* parent = nullptr;
  int32_t F = 0, H = 0, G = 0;
  int32_t sortedIndex = -1;
};

// One heap entry: the node id and its key.
struct QmNodeSearch {
  QmNodeSearch() = default;
  QmNodeSearch(int32_t id_, int32_t f) : id(id_), F(f) {}
  // A float key is kept beside the integer one; the search compares F only.
  QmNodeSearch(int32_t id_, float fv) : id(id_), Fv(fv) {}
  int32_t id = 0;
  int32_t F = 0;
  float Fv = 0;
  int32_t ID() const { return id; }
  void SetID(int32_t value) { id = value; }
  int32_t CompareTo(const QmNodeSearch& other) const { return F < other.F ? -1 : (F > other.F ? 1 : 0); }
};

// Orders heap entries by F as CompareTo does: 1 when a's F is greater, -1 when smaller, 0 equal.
struct QmSortOnFvalue {
  int32_t Compare(const QmNodeSearch& a, const QmNodeSearch& b) const { return a.CompareTo(b); }
};

class QmPathfinder2D final : public IQmFieldPathFinder {
 public:
  // Fine steps per tile of the line checks.
  static constexpr int32_t BresenhamDivCount = 4;
  // A received route never has more waypoints than tiles, nor longer lines than this many tiles.
  static constexpr int32_t kMaxReceivedLineTiles = 4096;

  int32_t CreateWidth = 0;
  int32_t CreateHeight = 0;
  TileCoord StartCoord;
  int32_t HeuristicAggression = 0;
  bool MoveDiagonal = false;
  // The raw route and the segment map of the last search (both empty after a failed one).
  std::vector<int32_t> DebugFirstPathIDs;
  QmSegmentMap DebugFinalPathIDs;

  void Create2DMap(TileCoord start, TileCoord end, const std::vector<QmFieldTileInfo>& tileInfos);
  void SettingWalkables(const std::vector<QmFieldTileInfo>& tileInfos);
  void SetListsSize(int32_t size);

  int32_t MakeIDByArrayCoord(int32_t x, int32_t y) const { return x + y * CreateWidth; }
  ArrayCoord MakeArrayCoordByID(int32_t id) const;
  const QmNode* GetNode(int32_t id) const;
  bool IsWalkable(eQmWalkableKind kind, int32_t x, int32_t y) const;
  bool FindPath(eQmWalkableKind kind, int32_t startId, int32_t endId, QmSegmentMap& segmentMap);

  // True when the straight line between two nodes crosses only tiles walkable for the kind;
  // `crossed` gets those tiles in order from the start. Uses the shared line scratch.
  bool IsBresenhamLine_WalkableCheck(eQmWalkableKind kind, int32_t startId, int32_t endId,
                                     std::vector<int32_t>& crossed) const;
  // The same line's verdict alone: nothing recorded, stops at the first blocked tile.
  bool IsLineWalkable(eQmWalkableKind kind, int32_t startId, int32_t endId) const;
  // The same verdict, and for a walkable line the tiles it crosses as the line check lists them,
  // taken a tile row at a time (what the smoothing keeps).
  bool IsLineWalkable(eQmWalkableKind kind, int32_t startId, int32_t endId, std::vector<int32_t>& crossed) const;
  // The same verdict, trying first a tile an earlier verdict met blocked (`blockedId`; -1, or a
  // tile the kind may walk, for none). For a blocked line `blockedId` then names a blocked tile
  // the line crosses.
  bool IsLineWalkable(eQmWalkableKind kind, int32_t startId, int32_t endId, int32_t& blockedId) const;
  // The first tile of the walkable run that ends the line, or -1.
  int32_t GetWalkableFirstByBresenhamLine(eQmWalkableKind kind, int32_t startId, int32_t endId, bool ignoreStart) const;
  bool GetWalkableFirstByBresenhamLine(eQmWalkableKind kind, TileCoord start, TileCoord end, bool ignoreStart,
                                       TileCoord& out) const;
  // The walkable nodes at Chebyshev distance exactly r, by y then x.
  std::vector<const QmNode*> EndNodeNeighbourCheck(eQmWalkableKind kind, int32_t x, int32_t y, int32_t r) const;
  // The tiles around each given tile (not de-duplicated: a tile next to two listed ones comes twice).
  std::vector<TileCoord> GetSurroundTileCoords(eQmWalkableKind kind, const std::vector<TileCoord>& tiles,
                                               bool onlyWalkable) const;
  int32_t SqrMagnitude(int32_t startId, int32_t endId) const;
  int32_t SqrMagnitude(const std::vector<int32_t>& ids) const;

  // IQmFieldPathFinder
  void BuildNodeMap(TileCoord realStart, TileCoord realEnd, const std::vector<QmFieldTileInfo>& tileInfos) override {
    Create2DMap(realStart, realEnd, tileInfos);
  }
  void SetWalkables(const std::vector<QmFieldTileInfo>& tileInfos) override { SettingWalkables(tileInfos); }
  bool FindPath(eQmWalkableKind kind, TileCoord start, TileCoord end, QmSegmentMap& segmentMap) override;
  bool IsWalkable(eQmWalkableKind kind, TileCoord tile) const override;
  int32_t MakeIDByTileCoord(TileCoord tile) const override;
  TileCoord MakeTileCoordByID(int32_t id) const override;
  bool CheckReceivedRoute(eQmWalkableKind kind, const QmSegmentMap& route, TileCoord target) const override;

 private:
  int32_t NodeCount() const { return Map.empty() ? 0 : CreateWidth * CreateHeight; }
  const QmNode& MapAt(int32_t x, int32_t y) const { return Map[static_cast<size_t>(x + y * CreateWidth)]; }
  bool Satisfies(eQmWalkableKind kind, int32_t x, int32_t y) const;
  template <bool Diagonal>
  bool Search(int32_t framedStart, int32_t framedEnd);
  void FrameWalkables();
  void BuildResult(int32_t goalId, QmSegmentMap& segmentMap);
  // Sets the smoothing's filter up for a waypoint: the shared reach rows then tell the tiles no
  // straight line from it can walk to (those that monotone steps over walkable tiles do not
  // reach). False on grids too wide for the rows: no filter.
  bool PrepareReach(int32_t fromId);
  // The fine walk of a line: each tile visited, in walk order (a tile the walk stays on for
  // several steps comes once), and whether the walk runs from the end's side.
  template <class Visit>
  void WalkLine(int32_t startId, int32_t endId, bool& reversed, Visit&& visit) const;

  // Indexed by node id (row-major x + y * width).
  std::vector<QmNode> Map;
  // Each node's walkable bits packed tight: the smoothing's line checks read nothing else.
  std::vector<uint8_t> walkBits;
  // Names the walkable bits of the last refresh, unique across finders: the smoothing's reach
  // rows (built from them) are kept while it stays the same.
  uint64_t walkGeneration = 0;
  // The search runs over the map framed by one column and row of no tile on every side, so a
  // neighbour needs no bounds test: its state and heap entries use framed ids
  // ((x + 1) + (y + 1) * (width + 2)). Per framed cell: the walkable bits, and kFramedInside for
  // the map's own tiles.
  static constexpr uint8_t kFramedInside = 0x80;
  std::vector<uint8_t> framedBits;
  // The node id of each framed cell (-1 on the frame).
  std::vector<int32_t> framedToNode;
  int32_t FramedWidth() const { return CreateWidth + 2; }
  int32_t FramedId(int32_t id) const { return id % CreateWidth + 1 + (id / CreateWidth + 1) * FramedWidth(); }
  // A search's cost word of each framed cell, set up at its start: the cost from the start of an
  // open cell, one value for cells not reached yet and one below every cost for closed cells, the
  // frame and the tiles the kind may not enter, so a neighbour is judged by one comparison. The
  // predecessor (framed id) and heap position are only read for cells the search reached.
  std::vector<int32_t> cellG, cellParent, cellHeapIndex;
  // The heuristic of every framed cell for the running search's goal.
  std::vector<int32_t> cellH;
  // The heuristic's two terms by framed column and row, for the running search's goal.
  std::vector<int32_t> headingX, headingY;
  const QmNode* startNode = nullptr;
  const QmNode* endNode = nullptr;
  eQmWalkableKind searchKind = eQmWalkableKind::None;
  // The open list's storage: a binary heap over F counted from 1 (its length is the running
  // search's), each entry one word of key and framed id, with sentinels before and after.
  std::vector<uint64_t> sortedOpenList;
};
