// A placed farm plot, produce or collectable following its farm: the harvest balloon when it
// ripens, collectables shown only while they can be gathered (at a new gathering tile each time),
// and the hand-over to its farm part (queries, ampoules, wandering) and to the characters that
// farm or eat at it. The animations of each status are in qm_placement_object_animation.cpp.

#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placed_object_farming.h"
#include "field/placement/qm_placed_object_taps.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/world/farm_data.h"

using Quenmar::GameData::DBC_FarmData;
using Status = CDFarm::eStatus;

namespace {
bool IsFarmingKind(const CDFieldObject* data) { return data && data->FarmingKind() != eFarmingKind::None; }

// The collectables show only while they can be gathered.
bool IsCollectVisible(Status s) { return s == Status::Complete || s == Status::HarvestByClientStart; }
}  // namespace

// ---- Farm queries and wandering (the farm part holds them)

bool QmPlacementObject::IsEqualFarm(const QmPlacementObject* other) const {
  int32_t mine = 0, theirs = 0;
  return other && GetFarmId(mine) && other->GetFarmId(theirs) && mine == theirs;
}

bool QmPlacementObject::WanderingLocked() const {
  ObjectManager* registry = ObjectManager::instance();
  return registry && registry->FieldObjectWanderingLock() != 0;
}

void QmPlacementObject::StartWandering(bool /*animationChanged*/) {
  farm_.StartWandering(ObjectKind == eQmFieldObjectKind::Produce_Dynamic, WanderingLocked());
}

void QmPlacementObject::StopWandering() {
  farm_.StopWandering(ObjectKind == eQmFieldObjectKind::Produce_Dynamic, WanderingLocked());
}

void QmPlacementObject::UpdateWandering(bool /*animationChanged*/) { farm_.UpdateWandering(WanderingLocked()); }

// ---- Farm status changes

void QmPlacementObject::AddFarmingBalloon(bool showAction) {
  farm_.SetFarmingBalloon(PlacedObjectBalloonsSeam().Get().AddFarmingBalloon(*this, showAction));
  const std::shared_ptr<IQmPlacedBalloon>& balloon = farm_.FarmingBalloon();
  // The depth sort writes the balloon right after the object.
  if (balloon) SetUIBalloonInfo(balloon);
}

void QmPlacementObject::OnFarmStatusChanged(CDFarm::eStatus prev, CDFarm::eStatus cur) {
  if (!IsFarmingKind(contextData_.get())) return;
  // The handler may rebind the record below; keep it alive for the whole call.
  const std::shared_ptr<CDFieldObject> data = contextData_;
  SetAniStateByFarmingStatus(cur, false, false, false, false);

  const std::shared_ptr<CDFarm>& farm = data->HeldFarm();
  IQmPlacedObjectBalloons& balloons = PlacedObjectBalloonsSeam().Get();
  if (cur == Status::Complete && prev != Status::Complete && CurrentLockZoneID < 1) {
    QmFarmTaps::FarmFinished(this);
    if (balloons.HasPanel()) {
      if (farm && farm->AmpouleItem_ID() > 0) balloons.RemoveAmpouleBalloon(*this);
      AddFarmingBalloon(true);
      QmFieldDepthChecker::SettingBalloonDepth("QmPlacementObject.OnFarmStatusChanged");
    }
  }
  if (cur == Status::HarvestByClientStart && prev != Status::HarvestByClientStart) balloons.CloseFarmingBalloon(*this);

  if (data->FarmingKind() != eFarmingKind::CollectFarming || !farm) return;
  const bool visible = IsCollectVisible(cur);
  if (visible == SpriteActive()) return;
  if (!visible) return SetSpriteActive(false);
  ObjectManager* registry = ObjectManager::instance();
  if (registry && registry->isEditMode) {
    // It finds its gathering tile once the edit is over.
    data->SetClientStatus(data->ClientStatus() | CollectFarm_Need_PosSetting);
    return;
  }
  if ((data->ClientStatus() & CollectFarm_Need_PosSetting) == 0) return SetSpriteActive(true);
  const DBC_FarmData* row = farm->FarmData();
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  std::optional<std::vector<TileCoord>> tiles;
  if (row && mgr) tiles = mgr->GetNewGatherFarmTileCoords(static_cast<int32_t>(row->GatherFarmType), 1);
  if (!tiles || tiles->empty()) return SetSpriteActive(false);
  // The bit goes first: an object that still waits for its tile stays hidden.
  data->SetClientStatus(data->ClientStatus() & ~CollectFarm_Need_PosSetting);
  data->baseTileCoord_X = tiles->front().x;
  data->baseTileCoord_Y = tiles->front().y;
  SetSpriteActive(true);
  SetContextData(data);
  LoadData();
  QmFieldDepthChecker::SettingDepth(eSettingDepthOption::Field);
}

void QmPlacementObject::UpdateByFarmingInfo() {
  if (!contextData_ || contextData_->FarmingKind() != eFarmingKind::CollectFarming) return;
  const std::shared_ptr<CDFarm>& farm = contextData_->HeldFarm();
  if (!farm || farm->CurrentStatus() != Status::Complete || (contextData_->ClientStatus() & CollectFarm_Need_PosSetting)) {
    SetSpriteActive(false);
    return;
  }
  SetSpriteActive(true);
  IQmPlacedObjectBalloons& balloons = PlacedObjectBalloonsSeam().Get();
  const std::shared_ptr<IQmPlacedBalloon>& balloon = farm_.FarmingBalloon();
  const bool hasBalloon = balloon && balloon->IsOpen();
  if (CurrentLockZoneID < 1 && !hasBalloon && balloons.HasPanel()) {
    AddFarmingBalloon(false);
    QmFieldDepthChecker::SettingBalloonDepth("QmPlacementObject.UpdateByFarmingInfo");
  }
}

// ---- Farming characters

void QmPlacementObject::AddFarmingActionChar(const std::shared_ptr<IQmFarmingActionChar>& character) {
  if (!farmingChars_.Add(character, this)) return;
  // The character takes the orders right after the object's pictures.
  int32_t depth = MyStartSortingOrder;
  SetSpriteDepth(MyLastSortingLayerName, depth);
}

void QmPlacementObject::RemoveFarmingActionChar(const std::shared_ptr<IQmFarmingActionChar>& character) {
  farmingChars_.Remove(character, this);
}
