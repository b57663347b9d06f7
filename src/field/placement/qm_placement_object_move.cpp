// Edit geometry of a placed object: entering and leaving the edit, the tile under its position,
// flip and revert, trial checks and the ring search for a free tile, footprint corners, the
// edit-arrow points and the collider's centre.

#include "context/home/cd_field_object.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_edit_menu_point.h"
#include "field/placement/qm_placement_object.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/transform.h"

// Attaches the object to the registry, lifts it and notes the parent it stands on, which
// RevertPosition later uses to put it back. Nothing changes without data, without a registry or
// when UseRoomEditMode() says no.
void QmPlacementObject::EditModeOn() {
  ObjectManager* registry = ObjectManager::instance();
  if (!contextData_ || !registry || !registry->UseRoomEditMode()) return;
  registry->SetAttatchObject(this);
  // Taken before the lift, so originPosition keeps the resting z and not FURNITURE_ONEDIT_Z.
  originPosition = GetPosition();
  rt::Vector3 lifted = originPosition;
  lifted.z = Constants::FURNITURE_ONEDIT_Z;
  SetPosition(lifted);
  // An object standing on another stays under that parent; only a free one is moved under the
  // registry.
  if (GetTransform()->Parent() != registry->GetTransform() && !PutonParent())
    GetTransform()->SetParent(registry->GetTransform(), true);
  if (QmFieldObject* parent = PutonParent()) {
    lastPutonParent_ = parent;
    lastParentClientKey_ = contextData_->Parent_ClientKey;
    lastParentUniqueKey_ = contextData_->Parent_UniqueKey;
  } else {
    // Cleared for a free object, or RevertPosition would put it on the parent of an earlier edit.
    lastPutonParent_ = nullptr;
    lastParentClientKey_ = 0;
    lastParentUniqueKey_ = 0;
  }
  registry->SetEditMode(nullptr, contextData_, true, true);
}

void QmPlacementObject::EditModeOff() {
  rt::Vector3 p = GetPosition();
  // The resting z is the tile manager's own, or 0 when there is no manager.
  p.z = QmFieldTileMgr::Get() ? QmFieldTileMgr::Get()->GetTransform()->Position().z : 0.0f;
  SetPosition(p);
}

bool QmPlacementObject::ObjectFlip(bool /*setArrow*/) {
  SetIsFlip(!IsFlip());
  return true;
}

// Goes back to the flip and base tile held in contextData_, then to the parent noted by
// EditModeOn. The current parent and both its keys are dropped first, so an object that was free
// before the edit ends up free again.
void QmPlacementObject::RevertPosition() {
  if (!contextData_) return;
  if (PutonParent()) {
    SetPutonParent(nullptr);
    contextData_->Parent_ClientKey = 0;
    contextData_->Parent_UniqueKey = 0;
  }
  SetIsFlip(contextData_->isFlip);
  const TileCoord base{contextData_->baseTileCoord_X, contextData_->baseTileCoord_Y};
  SetMyCoord(base);
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  // Reference and keys are restored together, as they were cleared together above. With no noted
  // parent the object goes under the registry instead.
  if (QmFieldObject* parent = lastPutonParent_.Get()) {
    SetPutonParent(parent);
    contextData_->Parent_ClientKey = lastParentClientKey_;
    contextData_->Parent_UniqueKey = lastParentUniqueKey_;
    if (mgr) SetPosition(mgr->GetWorldPosByTileCoord(base, eQmFieldZValue::Object));
    return;
  }
  ObjectManager* registry = ObjectManager::instance();
  if (registry && GetTransform()->Parent() != registry->GetTransform())
    GetTransform()->SetParent(registry->GetTransform(), true);
  if (mgr) SetPosition(mgr->GetWorldPosByTileCoord(base, eQmFieldZValue::Object));
}

void QmPlacementObject::SetMyCoordByPosition() {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr || PutonParent()) return;
  // The world position stands on the tile's first corner; its centre lies half a tile in.
  SetMyCoord(mgr->GetTileCoordByWorldPos(GetPosition() + mgr->TileCenterDir(), true));
}

// The manager's check takes an object and no tile, so the candidate is put into MyCoord for the
// call and the old coordinate put back whatever the answer. Without a manager the answer is false.
bool QmPlacementObject::CheckFieldObjectMove(TileCoord tile, bool includeInActive) {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr) return false;
  const TileCoord keep = MyCoord();
  SetMyCoord(tile);
  const bool ok = mgr->CheckFieldObjectMove(this, includeInActive);
  SetMyCoord(keep);
  return ok;
}

// Tries the first tile, then square rings of growing distance d up to maxFindSide; 0 tries the
// first tile alone. Around (5,5), ring 1 runs (4,4) to (6,4), then (4,5), (6,5), then (4,6) to
// (6,6).
bool QmPlacementObject::GetNearPlacementTileCoord(TileCoord first, int32_t maxFindSide, TileCoord& result) {
  auto tryTile = [&](TileCoord t) {
    if (!CheckFieldObjectMove(t, false)) return false;
    result = t;
    return true;
  };
  if (tryTile(first)) return true;
  for (int32_t d = 1; d <= maxFindSide; ++d) {
    for (int32_t x = first.x - d; x <= first.x + d; ++x)
      if (tryTile({x, first.y - d})) return true;
    // The side columns leave out the corners, which belong to the rows above and below.
    for (int32_t y = first.y - d + 1; y <= first.y + d - 1; ++y)
      if (tryTile({first.x - d, y})) return true;
    for (int32_t y = first.y - d + 1; y <= first.y + d - 1; ++y)
      if (tryTile({first.x + d, y})) return true;
    for (int32_t x = first.x - d; x <= first.x + d; ++x)
      if (tryTile({x, first.y + d})) return true;
  }
  // On failure result is still set, so callers must go by the return value.
  result = first;
  return false;
}

const std::array<rt::Vector3, 4>& QmPlacementObject::GetPositionForFlatTile() {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr) return flatTilePosArray_;
  auto corner = [&](TileCoord tile, int c, rt::Vector3& out) {
    // A tile without info leaves that corner at its value from the previous call.
    if (const QmFieldTileInfo* info = mgr->GetTileInfo(tile)) out = info->RectPosUnUseZ[c];
  };
  const QmFieldAreaInfo& a = AreaInfo;
  const bool wall = ObjectKind == eQmFieldObjectKind::Furniture_Wall;
  corner(a.StartCoord, 0, flatTilePosArray_[0]);
  corner(a.EndCoord, 2, flatTilePosArray_[2]);
  if (wall) {
    // Flipping swaps points 1 and 3: unflipped, point 1 is corner 2 of Mid0; flipped, it is corner
    // 0 of Mid1.
    corner(IsFlip() ? a.Mid1 : a.Mid0, IsFlip() ? 0 : 2, flatTilePosArray_[1]);
    corner(IsFlip() ? a.Mid0 : a.Mid1, IsFlip() ? 2 : 0, flatTilePosArray_[3]);
  } else {
    corner(IsFlip() ? a.Mid1 : a.Mid0, IsFlip() ? 3 : 1, flatTilePosArray_[1]);
    corner(IsFlip() ? a.Mid0 : a.Mid1, IsFlip() ? 1 : 3, flatTilePosArray_[3]);
  }
  return flatTilePosArray_;
}

rt::Vector3 QmPlacementObject::GetColliderCenter() const {
  const rt::Collider* col = GetComponent<rt::Collider>();
  return col ? col->GetBounds().center : rt::Vector3{};
}

// GetColliderCenter gives the zero vector when there is no collider, so the object's position is
// used then.
rt::Vector3 QmEditMenuPoint(const QmPlacementObject& object) {
  return object.GetComponent<rt::Collider>() ? object.GetColliderCenter() : object.GetPosition();
}

// Each arrow point is the middle of one footprint edge, the last edge running from corner 3 back
// to 0. For a flipped object on a parent the order is reversed: the edge from corner 0 to 1 goes
// into slot 3. The returned array is a member that the next call overwrites.
const std::array<rt::Vector3, 4>& QmPlacementObject::GetPositionForArrow() {
  const std::array<rt::Vector3, 4>& p = GetPositionForFlatTile();
  const bool reversed = PutonParent() && RealFlip();
  for (int i = 0; i < 4; ++i) {
    const rt::Vector3 mid = (p[i] + p[(i + 1) % 4]) * 0.5f;
    arrowPosArray_[reversed ? 3 - i : i] = mid;
  }
  return arrowPosArray_;
}
