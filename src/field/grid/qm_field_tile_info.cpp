/*
 * Answers who may walk on a tile and what may be placed there, from its status words. The static
 * tests take the base, area and object words apart, because the same bit says different things in
 * each: RoomFloor in the area word marks a room, in the object word an occupied tile. The
 * placement test joins base and area and reads the object word on its own when asked.
 */
#include "field/grid/qm_field_tile_info.h"

using S = eQmTileStatus;
using eWallKind = TileCoord::eWallKind;

namespace {
constexpr bool OutOf(int32_t b, int32_t a, int32_t o) {
  // One limit bit in any of the three words is enough to rule the tile out.
  return HasAny(b | a | o, QmFieldTileInfo::checkOutOf);
}
}  // namespace

bool QmFieldTileInfo::CheckWalkableChar(int32_t b, int32_t a, int32_t o) {
  // Only a door or a stair walks without the painted bit: the rest of the rule cannot pass.
  if (!HasAny(b, S::Walkable) && !HasAny(a, Bits(S::Door, S::Stair))) return false;
  if (OutOf(b, a, o) || HasAny(a, S::MovableNot) || HasAny(a, checkLock)) return false;
  // Doors and stairs are accepted before the object and wall tests, so a placed object's bits do
  // not close them to characters.
  if (HasAny(a, Bits(S::Door, S::Stair))) return true;
  if (HasAny(o, checkFieldObjectPlace) || HasAny(a, checkAreaWall)) return false;
  // A side bit counts only where the tile is not part of a room itself: RoomFloorSide alone
  // refuses, RoomFloorSide with RoomFloor passes this line.
  if (HasAny(a, checkAreaRoomSide) && !HasAny(a, checkAreaRoom)) return false;
  if (HasAny(a, checkAreaOther)) return false;
  return HasAny(b, S::Walkable);
}

bool QmFieldTileInfo::CheckWalkableFieldObj(int32_t b, int32_t a, int32_t o) {
  if (!HasAny(b, S::Walkable)) return false;
  // Stricter than the character rule: doors, stairs and room tiles all refuse here.
  if (OutOf(b, a, o) || HasAny(a, S::MovableNot) || HasAny(a, checkLock) || HasAny(a, S::Door) ||
      HasAny(a, S::Stair) || HasAny(o, checkFieldObjectPlace) || HasAny(a, checkAreaRoom) ||
      HasAny(a, checkAreaRoomSide) || HasAny(a, checkAreaOther))
    return false;
  return HasAny(b, S::Walkable);
}

bool QmFieldTileInfo::CheckCollectFarmPos(int32_t b, int32_t a, int32_t o) {
  // Zone locks are not read here; the gather farm search leaves out the areas of zones that are
  // not open before it asks.
  if (OutOf(b, a, o) || HasAny(a, Bits(S::MovableNot, S::PlaceableNot)) || HasAny(o, checkFieldObjectPlace) ||
      HasAny(a, checkAreaRoom) || HasAny(a, checkAreaRoomSide))
    return false;
  return HasAny(b, S::Walkable);
}

bool QmFieldTileInfo::CheckRoomFloor(int32_t b, int32_t a, int32_t o) {
  if (OutOf(b, a, o) || HasAny(a, Bits(S::MovableNot, S::Stair))) return false;
  return HasAny(b, S::Walkable);
}

bool QmFieldTileInfo::IsCheckExportPlaceable() const {
  // A word with its top bit set reads as negative and refuses the tile outright.
  if (Status < 0 || StatusByArea < 0) return false;
  const int32_t f = Status | StatusByArea;
  if (HasAny(f, Bits(S::OutOfLimit, S::Door, S::PlaceableNot, S::UnUsable, S::Stair))) return false;
  return HasAny(f, S::Walkable);
}

bool QmFieldTileInfo::IsCheckPlaceOption(int32_t placeOption, eWallKind wallKind, bool withStatusByObject,
                                         bool ignoreZoneLock) const {
  const int32_t s = Status | StatusByArea;
  if (withStatusByObject) {
    const int32_t o = StatusByObject;
    if (wallKind == eWallKind::Left && HasAny(o, S::RoomWallLeft)) return false;
    if (wallKind == eWallKind::Right && HasAny(o, S::RoomWallRight)) return false;
    if (wallKind == eWallKind::None) {
      // Carpets clash only with carpets and other floor objects only with the room bits, so a
      // carpet and furniture can share a tile.
      if (HasOption(placeOption, eQmPlaceOption::IsCarpet) ? HasAny(o, S::Carpet) : HasAny(o, checkFieldObjectPlace))
        return false;
    }
  }
  const bool stairRefused = HasAny(s, S::Stair) && !HasOption(placeOption, eQmPlaceOption::IsStair);
  if (HasOption(placeOption, eQmPlaceOption::IsWall)) {
    if (HasAny(s, Bits(S::OutOfLimit, S::OutOfRange, S::PlaceableNot)) || !HasAny(s, S::Walkable)) return false;
    if (!HasAny(s, checkAreaRoom) && HasAny(s, checkAreaRoomSide)) return false;
    switch (wallKind) {
      case eWallKind::Right:
        if (!HasAny(s, S::RoomWallRight) || HasAny(s, S::UnUsable)) return false;
        break;
      case eWallKind::Left:
        if (!HasAny(s, S::RoomWallLeft) || HasAny(s, S::UnUsable)) return false;
        break;
      case eWallKind::None:
        if (HasAny(s, S::UnUsable)) return false;
        break;
    }
    if (HasAny(s, S::Door)) return false;
    if (!ignoreZoneLock) {
      if (HasAny(s, S::LockByZone)) return false;
      // A one-sided lock gives way where the tile also carries the other side's wall:
      // RoomWallLeft, RoomWallRight and LockByZoneRight together pass both of these lines.
      if (HasAny(s, S::LockByZoneRight) && !HasAny(s, S::RoomWallLeft)) return false;
      if (HasAny(s, S::LockByZoneLeft) && !HasAny(s, S::RoomWallRight)) return false;
    }
    if (stairRefused) return false;
    return HasAny(s, checkAreaWall);
  }
  if (HasAny(s, Bits(S::OutOfLimit, S::OutOfRange, S::UnUsable, S::RoomWallLeft, S::RoomWallRight, S::PlaceableNot)) ||
      !HasAny(s, S::Walkable))
    return false;
  // RoomFloor outranks the side bits, so a floor tile beside a wall stays usable; outside a room
  // the side bits refuse.
  if (HasAny(s, S::RoomFloor)) {
    if (HasAny(s, S::Door)) return false;
  } else if (HasAny(s, checkAreaRoomSide) || HasAny(s, S::Door)) {
    return false;
  }
  if (stairRefused) return false;
  if (!ignoreZoneLock && HasAny(s, S::LockByZone)) return false;
  // From here the options are alternatives and one match accepts. Ground excludes only room floor,
  // beach and fishery, so a forest tile accepts IsGround as well as IsForest. An object with none
  // of these options is refused.
  if (HasOption(placeOption, eQmPlaceOption::IsFloor) && HasAny(s, S::RoomFloor)) return true;
  if (HasOption(placeOption, eQmPlaceOption::IsGround) && !HasAny(s, Bits(S::RoomFloor, S::Beach, S::Fishery)))
    return true;
  if (HasOption(placeOption, eQmPlaceOption::IsBeach) && HasAny(s, S::Beach)) return true;
  if (HasOption(placeOption, eQmPlaceOption::IsForest) && HasAny(s, S::Forest)) return true;
  if (HasOption(placeOption, eQmPlaceOption::IsFishery) && HasAny(s, S::Fishery)) return true;
  return false;
}
