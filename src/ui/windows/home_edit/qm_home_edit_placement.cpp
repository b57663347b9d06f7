/*
 * Passes the placement search's calls on to one held QmPlacementObject and works out the tile
 * under the main camera. The adapter stores a reference, so the object must outlive it.
 */
#include "ui/windows/home_edit/qm_home_edit_placement.h"

#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/qm_placement_object.h"

namespace home_edit {

// The caller gets a borrowed pointer and no share in the record's lifetime.
const CDFieldObject* PlacementSearchObject::ContextData() const { return object_.contextData().get(); }
void PlacementSearchObject::SetIsFlip(bool flip) { object_.SetIsFlip(flip); }
bool PlacementSearchObject::CheckFieldObjectMove(TileCoord tile, bool includeInActive) {
  return object_.CheckFieldObjectMove(tile, includeInActive);
}
bool PlacementSearchObject::GetNearPlacementTileCoord(TileCoord start, int32_t maxSide, TileCoord& result) {
  return object_.GetNearPlacementTileCoord(start, maxSide, result);
}

TileCoord CameraCentreTile() {
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  rt::Camera* camera = rt::Camera::Main();
  if (!tiles || !camera) return {};
  return tiles->GetTileCoordByWorldPos(camera->GetTransform()->Position(), true);
}

}  // namespace home_edit
