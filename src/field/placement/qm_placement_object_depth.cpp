// A placed object's drawing writes for the depth sort: its footprint and outline, its own
// pictures, then the characters farming at it, then a gap; and the early asks for what they read.

#include "field/grid/constants.h"
#include "field/placement/qm_flat_tile_ctrl.h"
#include "field/placement/qm_outline_ctrl.h"
#include "field/placement/qm_placed_object_farming.h"
#include "field/placement/qm_placement_object.h"
#include "runtime/base/prefetch.h"

void QmPlacementObject::SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) {
  if (IsIgnoreSetSpriteDepth) return;
  // The footprint and the outline share the object's first order; a flat floor object on the
  // floor layer puts them under everything standing.
  const bool flatFloor =
      IsFlatFloor && SpawnType() == eQmSpawnType::Field && LastApplyRoomLayerKind == eLayerKind::Furniture_Floor;
  static const std::string kFieldFlat = "FieldFlat";
  const std::string& flatLayer = flatFloor ? kFieldFlat : sortinglayerName;  // no copy per sort write
  FlatTileCtrl* tile = flatTile();
  if (tile) {
    int32_t shared = depth;
    tile->SetSpriteDepth(flatLayer, shared);
  }
  OutlineCtrl* outline = outLine();
  if (outline) outline->SetSortingOrder(flatLayer, depth);
  QmFieldObject::SetSpriteDepth(sortinglayerName, depth);
  if (tile || outline) DepthWriteChases = true;
  farmingChars_.SetSpriteDepth(sortinglayerName, depth);
  MyLastSortingOrder = depth;
  depth += Constants::FIELD_OBJECT_SPRITE_DEPTH_GAP;
}

// The footprint's chain is the longest: the object, the footprint's record, the footprint, its
// renderer's record, the renderer.
void QmPlacementObject::PrefetchDepthWrite(int stage) const {
  QmFieldObject::PrefetchDepthWrite(stage);
  switch (stage) {
    case 0:
      rt::Prefetch(&flatTile_);
      rt::Prefetch(&outLine_);
      rt::Prefetch(farmingChars_.PrefetchAddress());
      break;
    case 1:
      flatTile_.PrefetchLife();
      outLine_.PrefetchLife();
      break;
    case 2:
      if (const FlatTileCtrl* tile = flatTile_.Get()) tile->FlatTileCtrl::PrefetchDepthWrite(0);
      if (const OutlineCtrl* outline = outLine_.Get()) outline->PrefetchSortingOrder();
      break;
    case 3:
    case 4:
      if (const FlatTileCtrl* tile = flatTile_.Get()) tile->FlatTileCtrl::PrefetchDepthWrite(stage - 2);
      break;
    default:
      break;
  }
}

void QmPlacementObject::SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& zPos) {
  if (IsIgnoreSetSpriteDepth) return;
  MyStartSortingOrder = depth;
  if (OutlineCtrl* outline = outLine()) outline->SetSpriteZPos(sortinglayerName, depth);
  QmFieldObject::SetSpriteZPos(sortinglayerName, depth, zPos);
  farmingChars_.SetSpriteZPos(sortinglayerName, depth, zPos);
  MyLastSortingOrder = depth;
}
