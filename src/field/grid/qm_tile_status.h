#pragma once
// Tile status bits. The values are stored in field templates' tile records: a data format.

#include <cstdint>

enum class eQmTileStatus : int32_t {
  None = 0,
  Walkable = 1,
  RoomFloor = 2,
  RoomFloorSide = 4,
  RoomWallLeft = 8,
  RoomWallRight = 16,
  RoomWallLeftSide = 32,
  RoomWallRightSide = 64,
  Door = 128,
  Stair = 256,
  Fishery = 512,
  PlaceableNot = 1024,
  Mine = 2048,
  OutsideWall = 8192,
  Beach = 16384,
  UnUsable = 32768,
  LockByZone = 65536,
  MovableNot = 131072,
  Forest = 262144,
  Carpet = 524288,
  LockByZoneLeft = 1048576,
  LockByZoneRight = 2097152,
  OutOfLimit = 1073741824,
  OutOfRange = INT32_MIN,
};

constexpr int32_t Bits(eQmTileStatus s) { return static_cast<int32_t>(s); }
template <class... S>
constexpr int32_t Bits(eQmTileStatus first, S... rest) {
  return static_cast<int32_t>(first) | Bits(rest...);
}
constexpr bool HasAny(int32_t word, int32_t bits) { return (word & bits) != 0; }
constexpr bool HasAny(int32_t word, eQmTileStatus bit) { return (word & Bits(bit)) != 0; }

enum class eQmWalkableKind : int32_t { None = 0, CharObject = 1, FieldObject = 2, FieldObject2 = 4 };

// What kind of tile an object may stand on and how edit mode treats it.
enum class eQmPlaceOption : int32_t {
  None = 0,
  IsFloor = 1,
  IsWall = 2,
  IsGround = 4,
  IsBeach = 8,
  IsFishery = 16,
  IsCanMove = 32,
  IsStair = 64,
  IsForest = 128,
  IsCarpet = 256,
  IgnoreCheckMove = 512,
};

constexpr bool HasOption(int32_t options, eQmPlaceOption bit) {
  return (options & static_cast<int32_t>(bit)) != 0;
}
