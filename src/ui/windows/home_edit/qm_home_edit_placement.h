#pragma once
// What the edit bar and buy-and-place share to put a held copy down: the held object as the
// placement search sees it, and the tile under the camera's centre where a search starts.

#include "field/grid/tile_coord.h"
#include "field/objects/qm_util_placement.h"

class QmPlacementObject;

namespace home_edit {

class PlacementSearchObject final : public IQmPlacementSearchObject {
 public:
  explicit PlacementSearchObject(QmPlacementObject& object) : object_(object) {}
  const CDFieldObject* ContextData() const override;
  void SetIsFlip(bool flip) override;
  bool CheckFieldObjectMove(TileCoord tile, bool includeInActive) override;
  bool GetNearPlacementTileCoord(TileCoord start, int32_t maxSide, TileCoord& result) override;

 private:
  QmPlacementObject& object_;
};

// The tile under the main camera's centre; (0, 0) without a field or a camera.
TileCoord CameraCentreTile();

}  // namespace home_edit
