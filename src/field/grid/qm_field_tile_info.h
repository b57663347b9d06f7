#pragma once
// The record of one tile: its three status words and its corners, and the walk and placement
// rules read from those words.

#include <array>

#include "field/grid/qm_tile_status.h"
#include "field/grid/tile_coord.h"
#include "runtime/engine/math/vector3.h"

class QmFieldTileInfo {
 public:
  RT_DESCRIBED(QmFieldTileInfo);
  int32_t Status = Bits(eQmTileStatus::Walkable);  // base, authored with the template
  int32_t StatusByArea = 0;
  int32_t StatusByObject = 0;
  TileCoord coordinate;
  std::array<rt::Vector3, 4> RectPosUseZ{};
  std::array<rt::Vector3, 4> RectPosUnUseZ{};

  static constexpr int32_t checkOutOf = Bits(eQmTileStatus::OutOfLimit, eQmTileStatus::OutOfRange);
  static constexpr int32_t checkFieldObjectPlace =
      Bits(eQmTileStatus::RoomFloor, eQmTileStatus::RoomWallLeft, eQmTileStatus::RoomWallRight);
  static constexpr int32_t checkAreaRoom = checkFieldObjectPlace;
  static constexpr int32_t checkAreaWall = Bits(eQmTileStatus::RoomWallLeft, eQmTileStatus::RoomWallRight);
  static constexpr int32_t checkAreaRoomSide = Bits(eQmTileStatus::RoomFloorSide, eQmTileStatus::RoomWallLeftSide,
                                                    eQmTileStatus::RoomWallRightSide, eQmTileStatus::OutsideWall);
  static constexpr int32_t checkAreaOther = Bits(eQmTileStatus::Mine, eQmTileStatus::UnUsable);
  static constexpr int32_t checkLock =
      Bits(eQmTileStatus::LockByZone, eQmTileStatus::LockByZoneLeft, eQmTileStatus::LockByZoneRight);

  // The world point of the first corner at the field root's z (where path nodes stand).
  rt::Vector3 position() const { return RectPosUnUseZ[0]; }
  int32_t DepthPriority() const { return coordinate.x + coordinate.y; }
  bool IsStatusByArea(int32_t bits) const { return (StatusByArea & bits) == bits; }

  static bool CheckWalkableChar(int32_t base, int32_t area, int32_t object);
  static bool CheckWalkableFieldObj(int32_t base, int32_t area, int32_t object);
  static bool CheckCollectFarmPos(int32_t base, int32_t area, int32_t object);
  static bool CheckRoomFloor(int32_t base, int32_t area, int32_t object);

  bool IsWalkableChar() const { return CheckWalkableChar(Status, StatusByArea, StatusByObject); }
  bool IsWalkableFieldObj() const { return CheckWalkableFieldObj(Status, StatusByArea, StatusByObject); }
  bool IsCollectFarmPos() const { return CheckCollectFarmPos(Status, StatusByArea, StatusByObject); }
  bool IsRoomFloor() const { return CheckRoomFloor(Status, StatusByArea, StatusByObject); }
  bool IsWalkable(eQmWalkableKind kind) const {
    return kind == eQmWalkableKind::FieldObject ? IsWalkableFieldObj() : IsWalkableChar();
  }
  bool IsCheckExportPlaceable() const;
  // May an object with these place options and this wall kind stand here. The authoring
  // operations pass ignoreZoneLock: they skip the zone-lock tests (not the door test).
  bool IsCheckPlaceOption(int32_t placeOption, TileCoord::eWallKind wallKind, bool withStatusByObject,
                          bool ignoreZoneLock = false) const;
};
