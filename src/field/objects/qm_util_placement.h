#pragma once
// Where an item put down in the edit mode goes first: beside the copies of the same item placed
// last (a row grows by itself), else near the camera in the closest area the item may stand in;
// and the small placement rules beside that search.

#include <cstdint>
#include <memory>

#include "context/field/qm_field_world.h"
#include "field/grid/tile_coord.h"
#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"

class CDField;
class CDFieldObject;
class QmFieldObject;
namespace Quenmar::GameData {
class DBC_ItemData;
}

// The object being placed, as the search sees it (the room objects' placed object answers it).
class IQmPlacementSearchObject {
 public:
  virtual ~IQmPlacementSearchObject() = default;
  virtual const CDFieldObject* ContextData() const = 0;
  virtual void SetIsFlip(bool flip) = 0;
  // The object may stand with its anchor on the tile.
  virtual bool CheckFieldObjectMove(TileCoord tile, bool includeInActive) = 0;
  // The start tile, then square rings of growing distance up to maxSide around it.
  virtual bool GetNearPlacementTileCoord(TileCoord start, int32_t maxSide, TileCoord& result) = 0;
};

// What the search asks of the object registry and the field camera.
class IQmPlacementSearchField {
 public:
  virtual ~IQmPlacementSearchField() = default;
  // The placed object of the client key, inactive ones included; none without one.
  virtual QmFieldObject* GetFurnitureByClientKey(int64_t clientKey) = 0;
  virtual rt::Vector3 CameraPosition() = 0;
};

// Until the registry lands: no placed object is found and the main camera stands for the field's.
class QmNoPlacementSearchField : public IQmPlacementSearchField, public rt::SeamFallback {
 public:
  QmFieldObject* GetFurnitureByClientKey(int64_t) override { return nullptr; }
  rt::Vector3 CameraPosition() override;
};

rt::Seam<IQmPlacementSearchField>& PlacementSearchFieldSeam();

namespace QmUtil {

// The proposed tile of placementObj on cdField. isFindNearCoord is written only on the search
// beside earlier copies; the camera search leaves it as the caller set it.
TileCoord FindObjectPlacementTileCoord(const CDField& cdField, IQmPlacementSearchObject& placementObj,
                                       bool isFirstSetting, bool& isFindNearCoord);

// The area kind a place item needs; false (areaKind untouched) for other items.
bool GetPlaceableAreaKind(const Quenmar::GameData::DBC_ItemData* dbcItemData, eQmFieldAreaKind& areaKind);

// The footprint of an object of width x height from its start tile lies inside the area.
bool CheckInArea(bool areaIsWall, int32_t areaStartX, int32_t areaStartY, int32_t areaEndX, int32_t areaEndY,
                 bool objectIsWall, bool objectIsFlip, int32_t objectStartX, int32_t objectStartY,
                 int32_t placeWidth, int32_t placeHeight);
bool CheckInArea(bool areaIsWall, int32_t areaStartX, int32_t areaStartY, int32_t areaEndX, int32_t areaEndY,
                 int32_t objectStartX, int32_t objectStartY, int32_t objectEndX, int32_t objectEndY);
// wallMousePick admits one column (row) beyond the wall's far edge: a footprint's end tile.
bool CheckInWall(bool isLeftWall, int32_t areaStartX, int32_t areaStartY, int32_t areaEndX, int32_t areaEndY,
                 int32_t targetX, int32_t targetY, bool wallMousePick);

bool IsPossiblePlaceInRoom(int32_t itemid);
bool IsPossiblePlaceInRoom(const Quenmar::GameData::DBC_ItemData* itemdata);
// Every zone of the room field is open on the player's home field (true for a field without zones).
bool IsOpenRoomFieldZone(int32_t fieldid);

}  // namespace QmUtil
