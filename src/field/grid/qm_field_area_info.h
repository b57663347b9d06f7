/*
 * Describes an area by its kind and two corner tiles, and keeps beside them the wall kind, middle
 * tiles, widened edges, grid counts and tile lists. The constructor with arguments goes through
 * Init, while a default-constructed area is a floor with zero counts and empty lists. The Check
 * methods are const and answer for one tile, and the Apply methods write into a status word the
 * caller passes by reference. The tile list getters are not const, so they cannot be called on a
 * const area.
 */
#pragma once
// One area of the field (a floor rectangle, a wall strip, ...) or one object's footprint, with
// the tiles it covers. The derived fields always follow kind and corners.

#include <vector>

#include "context/field/qm_field_world.h"
#include "field/grid/tile_coord.h"

class QmFieldAreaInfo {
 public:
  RT_DESCRIBED(QmFieldAreaInfo);
  // A plain public field, like the corners: assigning it directly changes none of the values below
  // by itself.
  eQmFieldAreaKind AreaKind = eQmFieldAreaKind::Floor;
  TileCoord StartCoord;
  TileCoord EndCoord;
  TileCoord::eWallKind mWallKind = TileCoord::eWallKind::None;
  TileCoord Mid0;
  TileCoord Mid1;
  TileCoord StartExpandEdge;
  TileCoord EndExpandEdge;
  int32_t mGridXCount = 0;
  int32_t mGridYCount = 0;
  std::vector<TileCoord> MyTileCoords;
  std::vector<TileCoord> MyTileCoords_WallmousePick;
  std::vector<TileCoord> MyExpandTileCoords;

  QmFieldAreaInfo() = default;
  QmFieldAreaInfo(eQmFieldAreaKind kind, TileCoord start, TileCoord end) { Init(kind, start, end); }

  void Init(eQmFieldAreaKind kind, TileCoord start, TileCoord end);
  void Init();
  void CalculateWallKind();

  static bool AreaKindIsWall(eQmFieldAreaKind kind);
  bool AreaKindIsWall() const { return AreaKindIsWall(AreaKind); }
  static bool AreaKindIsImage(eQmFieldAreaKind kind);
  TileCoord::eWallKind WallKind() const { return mWallKind; }
  int32_t GridXCount() const { return mGridXCount; }
  int32_t GridYCount() const { return mGridYCount; }
  int32_t TileCount() const { return mGridXCount * mGridYCount; }
  // Integer division drops the half towards zero: corners (3, 4) and (6, 9) give (4, 6), and a sum
  // of -3 gives -1, not -2.
  TileCoord CenterCoord() const { return {(StartCoord.x + EndCoord.x) / 2, (StartCoord.y + EndCoord.y) / 2}; }

  bool CheckInArea(TileCoord coord, bool wallMousePick) const;
  bool CheckInExpandEdge(TileCoord coord, bool wallMousePick) const;
  bool CheckInOnlyExpandEdge(TileCoord coord, bool wallMousePick) const;
  bool CheckInWallVerticalEdge(TileCoord coord, bool wallMousePick) const;
  // The stored list; callers never change it.
  const std::vector<TileCoord>& GetTileCoords(bool wallMousePick, bool forceUpdate = false);
  const std::vector<TileCoord>& GetExpandEdgeTileCoords();
  TileCoord GetFloorCoord(TileCoord coord) const;

  void ApplyInArea(int32_t& status) const;
  void ApplyInExpandEdge(int32_t& status) const;
  void ApplyInObject(int32_t& status, eQmFieldObjectKind objectKind) const;
  void ApplyStatus(TileCoord coord, int32_t& status) const;

 private:
  bool CheckCoord(TileCoord coord, TileCoord start, TileCoord end, bool wallMousePick) const;
  void UpdateTileCoords();
};
