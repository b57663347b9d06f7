/*
 * Chooses the tile where an object being placed should first appear, and answers whether items,
 * areas and zones allow placement. The tile search starts from the newest other copy of the same
 * item and tries to continue beside it; without a usable copy it searches around the camera. The
 * search reaches the room's objects and camera through a replaceable seam, while the area and wall
 * checks are plain arithmetic on tile coordinates.
 */
#include "field/objects/qm_util_placement.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "context/client_data.h"
#include "context/edit/cd_edit_mode_inventory.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/zone_list.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"

using namespace Quenmar::GameData;

rt::Vector3 QmNoPlacementSearchField::CameraPosition() {
  // Without a main camera the search starts from the world origin.
  rt::Camera* camera = rt::Camera::Main();
  return camera != nullptr ? camera->GetTransform()->Position() : rt::Vector3{};
}

rt::Seam<IQmPlacementSearchField>& PlacementSearchFieldSeam() {
  static rt::Seam<IQmPlacementSearchField> seam("IQmPlacementSearchField", "room objects",
                                                []() -> std::shared_ptr<IQmPlacementSearchField> {
                                                  return std::make_shared<QmNoPlacementSearchField>();
                                                });
  return seam;
}
RT_SEAM_AT_START(PlacementSearchFieldSeam);

namespace QmUtil {
namespace {

constexpr int32_t kNearSearchRings = 70;

TileCoord Add(TileCoord a, TileCoord b) { return {a.x + b.x, a.y + b.y}; }

// Newest first: made once and kept for the run, as every search sorts by the same rule.
const std::function<bool(const std::shared_ptr<CDFieldObject>&, const std::shared_ptr<CDFieldObject>&)>&
NewestFirst() {
  static const std::function<bool(const std::shared_ptr<CDFieldObject>&, const std::shared_ptr<CDFieldObject>&)>
      order = [](const std::shared_ptr<CDFieldObject>& a, const std::shared_ptr<CDFieldObject>& b) {
        // Strictly greater, so copies with equal times do not displace each other and the one met
        // first stays ahead.
        return a->PlacementClientTime > b->PlacementClientTime;
      };
  return order;
}

// A copy's tile and flip: its placed object's when there is one, else its record's.
struct CopyPlace {
  QmFieldObject* placed = nullptr;
  TileCoord tile;
  bool flip = false;
};

// A null placed pointer in the result tells the caller that only the record's tile and flip are
// known, with no footprint, parent or area to ask.
CopyPlace PlaceOf(const CDFieldObject& copy, IQmPlacementSearchField& field) {
  CopyPlace place;
  place.placed = field.GetFurnitureByClientKey(copy.FieldObject_ClientKey);
  if (place.placed != nullptr) {
    place.tile = place.placed->MyCoord();
    place.flip = place.placed->IsFlip();
  } else {
    place.tile = {copy.baseTileCoord_X, copy.baseTileCoord_Y};
    place.flip = copy.isFlip;
  }
  return place;
}

// Starts at the tile under the camera, moves the start to the centre of the nearest area of the
// kind the item can stand on, then looks for a free tile around it. It does not touch the caller's
// isFindNearCoord.
TileCoord CameraSearch(IQmPlacementSearchObject& placementObj, IQmPlacementSearchField& field) {
  QmFieldTileMgr* tileMgr = QmFieldTileMgr::Get();
  TileCoord start = tileMgr != nullptr ? tileMgr->GetTileCoordByWorldPos(field.CameraPosition(), true) : TileCoord{};
  const CDFieldObject* record = placementObj.ContextData();
  eQmFieldAreaKind kind = eQmFieldAreaKind::Floor;
  if (tileMgr != nullptr && record != nullptr &&
      GetPlaceableAreaKind(DBC_ItemData::GetData(record->Item_ID, false), kind)) {
    std::vector<QmFieldArea*> areas = tileMgr->GetAreaList(false, {kind});
    if (!areas.empty()) {
      const auto nearest = std::min_element(areas.begin(), areas.end(), [&](QmFieldArea* a, QmFieldArea* b) {
        // Squared distances are enough to find the nearest centre.
        return a->Info.CenterCoord().SqrMagnitude(start) < b->Info.CenterCoord().SqrMagnitude(start);
      });
      start = (*nearest)->Info.CenterCoord();
    }
  }
  TileCoord result;
  // When the rings hold no fitting tile the start itself is returned, so the result is not
  // guaranteed to be placeable.
  return placementObj.GetNearPlacementTileCoord(start, kNearSearchRings, result) ? result : start;
}

}  // namespace

// isFindNearCoord is written only once a copy has been found; the camera searches before that
// leave the caller's value as it was.
TileCoord FindObjectPlacementTileCoord(const CDField& cdField, IQmPlacementSearchObject& placementObj,
                                       bool isFirstSetting, bool& isFindNearCoord) {
  IQmPlacementSearchField& field = PlacementSearchFieldSeam().Get();
  const CDFieldObject* record = placementObj.ContextData();
  if (record == nullptr) return CameraSearch(placementObj, field);
  const DBC_ItemData* row = DBC_ItemData::GetData(record->Item_ID, false);
  const bool farm = row != nullptr && row->FarmType != Type_FarmType::NOFARMTYPE;
  // A first setting looks at copies only for farm items; other items go straight to the camera
  // search.
  if (!farm && isFirstSetting) return CameraSearch(placementObj, field);

  // Only the first two copies of the newest-first order are used: they are picked in one walk of
  // the field's objects, in its order, as a stable sort of all copies would give them.
  const std::shared_ptr<CDFieldObject>* newestCopy = nullptr;
  const std::shared_ptr<CDFieldObject>* secondCopy = nullptr;
  const auto& newer = NewestFirst();
  for (const auto& [key, object] : cdField.FieldObjectDic) {
    // The object's own record is skipped by its client key, so it does not count as a copy of
    // itself.
    if (object == nullptr || object->Item_ID != record->Item_ID ||
        object->FieldObject_ClientKey == record->FieldObject_ClientKey)
      continue;
    // A new leader pushes the old one to second place. With times 5, 9, 7 the pair goes from 5
    // alone to 9 and 5, then to 9 and 7.
    if (newestCopy == nullptr || newer(object, *newestCopy)) {
      secondCopy = newestCopy;
      newestCopy = &object;
    } else if (secondCopy == nullptr || newer(object, *secondCopy)) {
      secondCopy = &object;
    }
  }
  if (newestCopy == nullptr) return CameraSearch(placementObj, field);

  const CopyPlace newest = PlaceOf(**newestCopy, field);
  if (newest.placed != nullptr) {
    QmFieldObject* parent = newest.placed->PutonParent();
    // The flip is taken relative to the parent: a flipped copy on a flipped parent gives an
    // unflipped object.
    if (!isFirstSetting) placementObj.SetIsFlip(newest.flip != (parent != nullptr && parent->IsFlip()));
    // A copy standing on another object sends the new one to that same parent's tile, with no
    // search beside it.
    if (parent != nullptr) {
      isFindNearCoord = false;
      return parent->MyCoord();
    }
    // On a wall the next tile is one step along it, returned without a move check: from (5,8) a
    // left wall gives (5,7) and a right wall (4,8). Any other wall kind goes on to the search
    // below.
    if (newest.placed->AreaInfo.AreaKindIsWall()) {
      const TileCoord::eWallKind wall = newest.placed->AreaInfo.WallKind();
      if (wall == TileCoord::eWallKind::Left) {
        isFindNearCoord = false;
        return {newest.tile.x, newest.tile.y - 1};
      }
      if (wall == TileCoord::eWallKind::Right) {
        isFindNearCoord = false;
        return {newest.tile.x - 1, newest.tile.y};
      }
    }
  }
  isFindNearCoord = true;
  if (newest.placed == nullptr) return CameraSearch(placementObj, field);

  const TileCoord first = newest.placed->GetFirstTileCoordinate();
  // First tile (4,4) and last tile (5,6) give (1,2), a footprint of 2 by 3 tiles.
  const TileCoord size = newest.placed->GetLastTileCoordinate().Sub(first);  // footprint less one
  if (secondCopy != nullptr) {
    const CopyPlace second = PlaceOf(**secondCopy, field);
    if (second.flip == newest.flip) {
      // Two copies with the same flip that touch along one axis form a row, and the row is
      // continued. With a 2 by 3 footprint, the newest at (4,4) as its first tile and the second
      // at (2,4), the offset (2,0) matches the width of 2, so (6,4) is tried next.
      const TileCoord e = first.Sub(second.tile);
      const bool sideBySide = (e.x == 0 && std::abs(e.y) == size.y + 1) || (e.y == 0 && std::abs(e.x) == size.x + 1);
      if (sideBySide) {
        const TileCoord next = Add(newest.tile, newest.tile.Sub(second.tile));
        if (placementObj.CheckFieldObjectMove(next, false)) return next;
      }
    }
  }
  const int32_t w = size.x + 1;
  const int32_t h = size.y + 1;
  const TileCoord m = newest.tile;
  // The four neighbours one footprint away, in fixed order. For (4,4) and a 2 by 3 footprint these
  // are (4,1), (2,4), (4,7) and (6,4); the first that passes the move check wins.
  for (const TileCoord side : {TileCoord{m.x, m.y - h}, TileCoord{m.x - w, m.y}, TileCoord{m.x, m.y + h},
                               TileCoord{m.x + w, m.y}})
    if (placementObj.CheckFieldObjectMove(side, false)) return side;
  // No side is free, so the diagonal neighbour is returned unchecked and the flag is cleared to
  // tell the caller so.
  isFindNearCoord = false;
  return {m.x - 1, m.y - 1};
}

// Writes areaKind only when it returns true; on false the caller's value stays.
bool GetPlaceableAreaKind(const DBC_ItemData* row, eQmFieldAreaKind& areaKind) {
  if (row == nullptr || row->ItemType != Ref_ItemType::PLACEITEM) return false;
  if (row->PlaceType != Type_ItemPlaceType::FUNITURETYPE && row->PlaceType != Type_ItemPlaceType::PRODUCETYPE)
    return false;
  if (row->PlaceLocate == Type_ItemPlaceLocateType::WALLTYPE) {
    areaKind = eQmFieldAreaKind::Wall;
  } else if (static_cast<int32_t>(row->FloorType) != 0 && !row->IsFloor()) {
    // Beach is tested before fishery, so an item marked as both counts as beach.
    areaKind = row->IsBeach()     ? eQmFieldAreaKind::BeachFloor
               : row->IsFishery() ? eQmFieldAreaKind::Fishery
                                  : eQmFieldAreaKind::RegionFloor;
  } else {
    areaKind = eQmFieldAreaKind::Floor;
  }
  return true;
}

// Works out the object's last tile from its size and flip, then checks both corners. At (4,4) with
// w 2 and h 3, a floor object ends at (6,5), or (5,6) when flipped.
bool CheckInArea(bool areaIsWall, int32_t areaStartX, int32_t areaStartY, int32_t areaEndX, int32_t areaEndY,
                 bool objectIsWall, bool objectIsFlip, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  int32_t ex = 0;
  int32_t ey = 0;
  if (objectIsWall) {
    // Height on a wall advances both axes, while width advances x, or y when flipped. At (4,4)
    // with w 2 and h 3 the end is (8,6), or (6,8) when flipped.
    ex = objectIsFlip ? sx + h - 1 : sx + w + h - 1;
    ey = objectIsFlip ? sy + w + h - 1 : sy + h - 1;
  } else {
    ex = objectIsFlip ? sx + w - 1 : sx + h - 1;
    ey = objectIsFlip ? sy + h - 1 : sy + w - 1;
  }
  return CheckInArea(areaIsWall, areaStartX, areaStartY, areaEndX, areaEndY, sx, sy, ex, ey);
}

bool CheckInArea(bool areaIsWall, int32_t areaStartX, int32_t areaStartY, int32_t areaEndX, int32_t areaEndY,
                 int32_t objectStartX, int32_t objectStartY, int32_t objectEndX, int32_t objectEndY) {
  if (!areaIsWall) {
    const auto inside = [&](int32_t x, int32_t y) {
      return areaStartX <= x && x <= areaEndX && areaStartY <= y && y <= areaEndY;
    };
    // The area is a rectangle with inclusive edges, so two opposite corners inside mean the whole
    // object is inside.
    return inside(objectStartX, objectStartY) && inside(objectEndX, objectEndY);
  }
  // A wall area is a slanted band, and its shorter span tells its side. (0,0) to (10,3) has d 3
  // along y and is a left wall; (0,0) to (3,10) is not. Equal spans count as not left.
  const int32_t d = std::min(areaEndX - areaStartX, areaEndY - areaStartY);
  const bool left = areaStartY + d == areaEndY && areaStartX + d != areaEndX;
  // The end corner is tested with the upper limit widened by one tile, the start corner without.
  return CheckInWall(left, areaStartX, areaStartY, areaEndX, areaEndY, objectStartX, objectStartY, false) &&
         CheckInWall(left, areaStartX, areaStartY, areaEndX, areaEndY, objectEndX, objectEndY, true);
}

// The allowed range shifts by one tile with each step along the short axis. For a left wall from
// (0,0) to (10,3), the row y = 1 allows x from 1 to 7, or to 8 with wallMousePick. The other wall
// swaps x and y.
bool CheckInWall(bool isLeftWall, int32_t areaStartX, int32_t areaStartY, int32_t areaEndX, int32_t areaEndY,
                 int32_t x, int32_t y, bool wallMousePick) {
  const int32_t p = wallMousePick ? 1 : 0;
  if (isLeftWall)
    return areaStartY <= y && y <= areaEndY && x >= areaStartX + (y - areaStartY) &&
           x < areaEndX + (y - areaEndY) + p;
  return areaStartX <= x && x <= areaEndX && y >= areaStartY + (x - areaStartX) && y < areaEndY + (x - areaEndX) + p;
}

bool IsPossiblePlaceInRoom(int32_t itemid) { return ::IsPossiblePlaceInRoom(DBC_ItemData::GetData(itemid, false)); }

// The leading :: is needed: without it the name would be found in QmUtil first, and this function
// would call itself.
bool IsPossiblePlaceInRoom(const DBC_ItemData* itemdata) { return ::IsPossiblePlaceInRoom(itemdata); }

// The zone list comes from fieldid, but the zone states are read from the user's home field. No
// home field gives false, while a field with no zone list counts as open.
bool IsOpenRoomFieldZone(int32_t fieldid) {
  CDUser* user = ClientData::MyUser();
  std::shared_ptr<CDField> home =
      user != nullptr && user->Home != nullptr ? user->Home->GetFieldByFieldID(CDHome::DovrelFieldID) : nullptr;
  if (home == nullptr) return false;
  const QmNetGameData* data = QmNetGameData::Get();
  const auto* zones = data != nullptr ? data->GetZoneList(fieldid) : nullptr;
  if (zones == nullptr) return true;
  for (const auto& [id, row] : *zones) {
    if (row == nullptr) continue;
    std::shared_ptr<CDZone> zone = home->GetZoneByGroupID(row->ZoneGroupId());
    // One zone that is missing from the home field or not opened is enough to close the whole
    // field; null rows are skipped and do not count against it.
    if (zone == nullptr || zone->ZoneState != eQmZoneState::Opened) return false;
  }
  return true;
}

}  // namespace QmUtil
