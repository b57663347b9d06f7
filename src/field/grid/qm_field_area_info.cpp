/*
 * Turns an area's two corners into the tiles it covers, the ring of tiles around it and the status
 * bits both give. Floors are plain rectangles, while walls are slanted strips that shift by one
 * tile per row or column. CalculateWallKind derives everything from the corners, and the checks,
 * tile lists and status calls read what it left. After a change to the kind or corners it has to
 * run again, best through Init, which also orders the corners.
 */
#include "field/grid/qm_field_area_info.h"

#include <algorithm>

#include "field/grid/qm_tile_status.h"

using eWallKind = TileCoord::eWallKind;

void QmFieldAreaInfo::Init(eQmFieldAreaKind kind, TileCoord start, TileCoord end) {
  AreaKind = kind;
  StartCoord = start;
  EndCoord = end;
  Init();
}

void QmFieldAreaInfo::Init() {
  TileCoord::MinMax(StartCoord, EndCoord);
  CalculateWallKind();
}

// Decides between slanted and rectangular geometry throughout, so a Stair is laid out like a wall
// although it is no image kind.
bool QmFieldAreaInfo::AreaKindIsWall(eQmFieldAreaKind kind) {
  switch (kind) {
    case eQmFieldAreaKind::Wall:
    case eQmFieldAreaKind::Stair:
    case eQmFieldAreaKind::OutSideWall:
    case eQmFieldAreaKind::RegionWall:
    case eQmFieldAreaKind::UnUsableWall:
      return true;
    default:
      return false;
  }
}

bool QmFieldAreaInfo::AreaKindIsImage(eQmFieldAreaKind kind) {
  switch (kind) {
    case eQmFieldAreaKind::Floor:
    case eQmFieldAreaKind::Wall:
    case eQmFieldAreaKind::OutSideWall:
    case eQmFieldAreaKind::RegionFloor:
    case eQmFieldAreaKind::RegionWall:
      return true;
    default:
      return false;
  }
}

// Does not order the corners itself, so a caller that skips Init must already hold them in order.
void QmFieldAreaInfo::CalculateWallKind() {
  const TileCoord start = StartCoord;
  const TileCoord end = EndCoord;
  if (AreaKindIsWall()) {
    mWallKind = TileCoord::GetWallKind(start, end, Mid0, Mid1);
  } else {
    mWallKind = eWallKind::None;
    Mid0 = {start.x, end.y};
    Mid1 = {end.x, start.y};
  }
  StartExpandEdge = {start.x - 1, start.y - 1};
  EndExpandEdge = {end.x + 1, end.y + 1};
  if (mWallKind == eWallKind::Left) {
    // Two steps, because a Left wall's bounds also slant: going down one row already uses up one
    // step of x. For (0,0) to (5,2) the edge corners are (-2,-1) and (7,3), and row 0 then covers
    // x -1 to 3 around the wall's own 0 to 2.
    StartExpandEdge.x = start.x - 2;
    EndExpandEdge.x = end.x + 2;
  } else if (mWallKind == eWallKind::Right) {
    StartExpandEdge.y = start.y - 2;
    EndExpandEdge.y = end.y + 2;
  }
  if (mWallKind == eWallKind::Left) {
    // No +1 along the wall, since its far bound is exclusive in CheckCoord; the count across it is
    // inclusive.
    mGridXCount = Mid1.x - start.x;
    mGridYCount = Mid0.y - start.y + 1;
  } else if (mWallKind == eWallKind::Right) {
    mGridXCount = Mid0.x - start.x + 1;
    mGridYCount = Mid1.y - start.y;
  } else {
    // Both ends count: (2,3) to (5,4) is 4 by 2 tiles.
    mGridXCount = end.x - start.x + 1;
    mGridYCount = end.y - start.y + 1;
  }
  // Has to come last, as the lists are filled through checks that read the wall kind and the
  // expanded corners.
  UpdateTileCoords();
}

// Takes the corners as arguments so that one test serves both the area and its expanded edge. A
// Left wall from (0,0) to (5,2) holds x 0 to 2 in row 0, 1 to 3 in row 1 and 2 to 4 in row 2. The
// pick flag adds one tile at the far end of each row, so row 0 reaches 3; other kinds ignore it. A
// wall whose kind is neither Left nor Right contains no tile.
bool QmFieldAreaInfo::CheckCoord(TileCoord c, TileCoord s, TileCoord e, bool wallMousePick) const {
  if (!AreaKindIsWall()) return s.x <= c.x && c.x <= e.x && s.y <= c.y && c.y <= e.y;
  const int32_t p = wallMousePick ? 1 : 0;
  switch (mWallKind) {
    case eWallKind::Left:
      return s.y <= c.y && c.y <= e.y && s.x + (c.y - s.y) <= c.x && c.x < e.x + (c.y - e.y) + p;
    case eWallKind::Right:
      return s.x <= c.x && c.x <= e.x && s.y + (c.x - s.x) <= c.y && c.y < e.y + (c.x - e.x) + p;
    default:
      return false;
  }
}

bool QmFieldAreaInfo::CheckInArea(TileCoord coord, bool wallMousePick) const {
  return CheckCoord(coord, StartCoord, EndCoord, wallMousePick);
}

bool QmFieldAreaInfo::CheckInExpandEdge(TileCoord coord, bool wallMousePick) const {
  return CheckCoord(coord, StartExpandEdge, EndExpandEdge, wallMousePick);
}

bool QmFieldAreaInfo::CheckInOnlyExpandEdge(TileCoord coord, bool wallMousePick) const {
  return CheckInExpandEdge(coord, wallMousePick) && !CheckInArea(coord, wallMousePick);
}

bool QmFieldAreaInfo::CheckInWallVerticalEdge(TileCoord coord, bool wallMousePick) const {
  if (!AreaKindIsWall() || !CheckInArea(coord, wallMousePick)) return false;
  // y - x stays constant along a slanted end, so one number names each end. The end corner's
  // diagonal lies on the exclusive bound and is reached only with wallMousePick.
  const int32_t diagonal = coord.y - coord.x;
  return diagonal == StartCoord.y - StartCoord.x || diagonal == EndCoord.y - EndCoord.x;
}

void QmFieldAreaInfo::UpdateTileCoords() {
  MyTileCoords.clear();
  MyTileCoords_WallmousePick.clear();
  MyExpandTileCoords.clear();
  const bool wall = AreaKindIsWall();
  // Walks the bounding box row by row, so the lists are ordered by y and then x; for a wall the
  // check drops the box's corners outside the slant.
  for (int32_t y = StartCoord.y; y <= EndCoord.y; ++y) {
    for (int32_t x = StartCoord.x; x <= EndCoord.x; ++x) {
      const TileCoord c{x, y};
      if (!wall) {
        MyTileCoords.push_back(c);
        MyTileCoords_WallmousePick.push_back(c);
        continue;
      }
      if (CheckInArea(c, true)) MyTileCoords_WallmousePick.push_back(c);
      if (CheckInArea(c, false)) MyTileCoords.push_back(c);
    }
  }
  for (int32_t y = StartExpandEdge.y; y <= EndExpandEdge.y; ++y) {
    for (int32_t x = StartExpandEdge.x; x <= EndExpandEdge.x; ++x) {
      const TileCoord c{x, y};
      if (CheckInExpandEdge(c, false) && !CheckInArea(c, false)) MyExpandTileCoords.push_back(c);
    }
  }
}

// The reference points into this object, and a later rebuild changes its contents. forceUpdate
// refills the lists from the present wall kind and edges but does not derive those again. An area
// with no tiles rebuilds on every call.
const std::vector<TileCoord>& QmFieldAreaInfo::GetTileCoords(bool wallMousePick, bool forceUpdate) {
  if (forceUpdate || MyTileCoords.empty() || MyTileCoords_WallmousePick.empty()) UpdateTileCoords();
  return wallMousePick ? MyTileCoords_WallmousePick : MyTileCoords;
}

const std::vector<TileCoord>& QmFieldAreaInfo::GetExpandEdgeTileCoords() {
  if (MyExpandTileCoords.empty()) UpdateTileCoords();
  return MyExpandTileCoords;
}

// Slides a wall tile down its diagonal to just outside the wall's base. On a Left wall starting at
// (0,0), tile (3,1) has b = 1 and gives (2,-1); on a Right wall, (1,3) gives (-1,2). Other kinds,
// and tiles outside the wall, come back unchanged.
TileCoord QmFieldAreaInfo::GetFloorCoord(TileCoord coord) const {
  if ((AreaKind != eQmFieldAreaKind::Wall && AreaKind != eQmFieldAreaKind::OutSideWall) ||
      !CheckInArea(coord, false))
    return coord;
  const TileCoord d = coord.Sub(StartCoord);
  const int32_t b = std::min(d.x, d.y);
  switch (mWallKind) {
    case eWallKind::Right:
      return {coord.x - b - 1, coord.y - b};
    case eWallKind::Left:
      return {coord.x - b, coord.y - b - 1};
    default:
      return coord;
  }
}

// Bits are only added, so overlapping areas build up their status on one tile whatever order they
// are applied in.
void QmFieldAreaInfo::ApplyInArea(int32_t& status) const {
  switch (AreaKind) {
    case eQmFieldAreaKind::Floor: status |= Bits(eQmTileStatus::RoomFloor); break;
    case eQmFieldAreaKind::Wall:
      if (mWallKind == eWallKind::Left) status |= Bits(eQmTileStatus::RoomWallLeft);
      else if (mWallKind == eWallKind::Right) status |= Bits(eQmTileStatus::RoomWallRight);
      break;
    case eQmFieldAreaKind::Door: status |= Bits(eQmTileStatus::Door); break;
    case eQmFieldAreaKind::Stair: status |= Bits(eQmTileStatus::Stair); break;
    case eQmFieldAreaKind::Fishery: status |= Bits(eQmTileStatus::Fishery); break;
    case eQmFieldAreaKind::PlaceableNot: status |= Bits(eQmTileStatus::PlaceableNot); break;
    case eQmFieldAreaKind::OutSideWall: status |= Bits(eQmTileStatus::OutsideWall); break;
    case eQmFieldAreaKind::BeachFloor: status |= Bits(eQmTileStatus::Beach); break;
    case eQmFieldAreaKind::UnUsableFloor:
    case eQmFieldAreaKind::UnUsableWall: status |= Bits(eQmTileStatus::UnUsable); break;
    case eQmFieldAreaKind::MovableNot: status |= Bits(eQmTileStatus::MovableNot); break;
    case eQmFieldAreaKind::ForestFloor: status |= Bits(eQmTileStatus::Forest); break;
    default: break;
  }
}

void QmFieldAreaInfo::ApplyInExpandEdge(int32_t& status) const {
  if (AreaKind == eQmFieldAreaKind::Floor) {
    status |= Bits(eQmTileStatus::RoomFloorSide);
  } else if (AreaKind == eQmFieldAreaKind::Wall) {
    if (mWallKind == eWallKind::Left) status |= Bits(eQmTileStatus::RoomWallLeftSide);
    else if (mWallKind == eWallKind::Right) status |= Bits(eQmTileStatus::RoomWallRightSide);
  }
}

void QmFieldAreaInfo::ApplyInObject(int32_t& status, eQmFieldObjectKind objectKind) const {
  // Tested first, so a carpet marks itself as carpet whatever area it belongs to; other objects
  // mark their tiles as the floor or wall they provide.
  if (objectKind == eQmFieldObjectKind::Carpet) {
    status |= Bits(eQmTileStatus::Carpet);
  } else if (AreaKind == eQmFieldAreaKind::Wall) {
    if (mWallKind == eWallKind::Left) status |= Bits(eQmTileStatus::RoomWallLeft);
    else if (mWallKind == eWallKind::Right) status |= Bits(eQmTileStatus::RoomWallRight);
  } else if (AreaKind == eQmFieldAreaKind::Floor) {
    status |= Bits(eQmTileStatus::RoomFloor);
  }
}

// One area gives a tile either its inner bits or its edge bits. For a floor from (0,0) to (3,2),
// tile (3,2) gets RoomFloor, (4,2) gets RoomFloorSide and (5,2) nothing.
void QmFieldAreaInfo::ApplyStatus(TileCoord coord, int32_t& status) const {
  if (CheckInArea(coord, false)) {
    ApplyInArea(status);
  } else if (CheckInExpandEdge(coord, false)) {
    ApplyInExpandEdge(status);
  }
}
