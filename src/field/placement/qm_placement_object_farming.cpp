// A placed farm plot, produce or collectable following its farm: its farm's queries, ampoules on
// a growing farm, the wandering of growing produce, the harvest balloon when it ripens,
// collectables shown only while they can be gathered (at a new gathering tile each time), and the
// characters that farm or eat at the object. The animations of each status are in
// qm_placement_object_animation.cpp.

#include <algorithm>

#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placed_object_farming.h"
#include "field/placement/qm_placed_object_taps.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"

using Quenmar::GameData::DBC_FarmData;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Ref_ItemType;
using Quenmar::GameData::Type_ItemPlaceType;
using Status = CDFarm::eStatus;

namespace {
constexpr int32_t kFarmingStandItemId = 2701;

bool IsFarmingKind(const CDFieldObject* data) { return data && data->FarmingKind() != eFarmingKind::None; }

bool IsGrowing(Status s) { return s == Status::Produce1 || s == Status::Produce2; }

// The collectables show only while they can be gathered.
bool IsCollectVisible(Status s) { return s == Status::Complete || s == Status::HarvestByClientStart; }

bool HoldsAmpoule(const DBC_FarmData& row, int32_t ampouleItemId) {
  const auto& ids = row.AmpouleItemIdArray;
  return std::find(ids.begin(), ids.end(), ampouleItemId) != ids.end();
}
}  // namespace

// ---- Farm queries

bool QmPlacementObject::GetFarmId(int32_t& farmId) const {
  const std::shared_ptr<CDFarm>& farm = contextData_ ? contextData_->HeldFarm() : nullptr;
  const DBC_FarmData* row = farm ? farm->FarmData() : nullptr;
  if (!row) return false;
  farmId = row->FarmId();
  return true;
}

bool QmPlacementObject::IsEqualFarm(const QmPlacementObject* other) const {
  int32_t mine = 0, theirs = 0;
  return other && GetFarmId(mine) && other->GetFarmId(theirs) && mine == theirs;
}

bool QmPlacementObject::IsEqualFarm(int32_t farmId) const {
  int32_t mine = 0;
  return GetFarmId(mine) && mine == farmId;
}

bool QmPlacementObject::IsPossibleUseAmpouleByCDFarm(int32_t ampouleItemId, const CDFarm* farm) const {
  const DBC_ItemData* item = dbcItemData();
  if (!farm || !item || item->ItemType != Ref_ItemType::PLACEITEM || item->PlaceType != Type_ItemPlaceType::PRODUCETYPE)
    return false;
  const DBC_FarmData* row = farm->FarmData();
  if (!row || farm->AmpouleItem_ID() != 0 || !IsGrowing(farm->CurrentStatus())) return false;
  return HoldsAmpoule(*row, ampouleItemId);
}

bool QmPlacementObject::IsPossibleUseAmpoule(int32_t ampouleItemId) const {
  const CDFarm* farm = contextData_ ? contextData_->HeldFarm().get() : nullptr;
  return farm && !farm->IsAmpouleReady && IsPossibleUseAmpouleByCDFarm(ampouleItemId, farm);
}

bool QmPlacementObject::IsPossibleUseAmpouleWithReservedFarm(int32_t ampouleItemId) const {
  const CDFarm* farm = contextData_ ? contextData_->HeldFarm().get() : nullptr;
  if (!farm) return false;
  if (IsPossibleUseAmpouleByCDFarm(ampouleItemId, farm)) return true;
  for (const std::shared_ptr<CDFarm>& reserved : contextData_->ReservedFarmDataList)
    if (IsPossibleUseAmpouleByCDFarm(ampouleItemId, reserved.get())) return true;
  return false;
}

bool QmPlacementObject::IsFarmingActionRowStand() const { return contextData_ && contextData_->Item_ID == kFarmingStandItemId; }

// ---- Wandering produce

void QmPlacementObject::StartWandering(bool animationChanged) {
  const std::shared_ptr<CDFarm>& farm = contextData_ ? contextData_->HeldFarm() : nullptr;
  if (contextData_ && contextData_->FarmingKind() == eFarmingKind::BaseFarming &&
      ObjectKind == eQmFieldObjectKind::Produce_Dynamic && farm && IsGrowing(farm->CurrentStatus()))
    IsWanderingMode = true;
  UpdateWandering(animationChanged);
}

void QmPlacementObject::StopWandering() {
  if (contextData_ && contextData_->FarmingKind() == eFarmingKind::BaseFarming &&
      ObjectKind == eQmFieldObjectKind::Produce_Dynamic && contextData_->HeldFarm())
    IsWanderingMode = false;
  UpdateWandering(false);
}

void QmPlacementObject::UpdateWandering(bool /*animationChanged*/) {
  ObjectManager* registry = ObjectManager::instance();
  const bool locked = registry && registry->FieldObjectWanderingLock() != 0;
  wandering_ = IsWanderingMode && !locked;
}

// ---- Farm status changes

void QmPlacementObject::AddFarmingBalloon(bool showAction) {
  farmingBalloon_ = PlacedObjectBalloonsSeam().Get().AddFarmingBalloon(*this, showAction);
  // The depth sort writes the balloon right after the object.
  if (farmingBalloon_) SetUIBalloonInfo(farmingBalloon_);
}

void QmPlacementObject::OnFarmStatusChanged(CDFarm::eStatus prev, CDFarm::eStatus cur) {
  if (!IsFarmingKind(contextData_.get())) return;
  // The handler may rebind the record below; keep it alive for the whole call.
  const std::shared_ptr<CDFieldObject> data = contextData_;
  SetAniStateByFarmingStatus(cur, false, false, false, false);

  const std::shared_ptr<CDFarm>& farm = data->HeldFarm();
  IQmPlacedObjectBalloons& balloons = PlacedObjectBalloonsSeam().Get();
  if (cur == Status::Complete && prev != Status::Complete && CurrentLockZoneID < 1) {
    PlacedObjectTapsSeam().Get().CloseFarmingProgress(this);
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
  const bool hasBalloon = farmingBalloon_ && farmingBalloon_->IsOpen();
  if (CurrentLockZoneID < 1 && !hasBalloon && balloons.HasPanel()) {
    AddFarmingBalloon(false);
    QmFieldDepthChecker::SettingBalloonDepth("QmPlacementObject.UpdateByFarmingInfo");
  }
}

// ---- Farming characters

void QmPlacementObject::AddFarmingActionChar(const std::shared_ptr<IQmFarmingActionChar>& character) {
  if (!character) return;
  for (const auto& weak : mFarmingActionCharList)
    if (weak.lock() == character) return;
  mFarmingActionCharList.push_back(character);
  character->SetFarmingTargetPlacementObject(this);
  // The character takes the orders right after the object's pictures.
  int32_t depth = MyStartSortingOrder;
  SetSpriteDepth(MyLastSortingLayerName, depth);
}

void QmPlacementObject::RemoveFarmingActionChar(const std::shared_ptr<IQmFarmingActionChar>& character) {
  if (!character) return;
  const auto it = std::find_if(mFarmingActionCharList.begin(), mFarmingActionCharList.end(),
                               [&](const std::weak_ptr<IQmFarmingActionChar>& w) { return w.lock() == character; });
  if (it == mFarmingActionCharList.end()) return;
  mFarmingActionCharList.erase(it);
  if (character->FarmingTargetPlacementObject() == this) character->SetFarmingTargetPlacementObject(nullptr);
}

void QmPlacementObject::ReleaseFarmingActionChars() {
  for (const auto& weak : mFarmingActionCharList)
    if (std::shared_ptr<IQmFarmingActionChar> c = weak.lock())
      if (c->FarmingTargetPlacementObject() == this) c->SetFarmingTargetPlacementObject(nullptr);
  mFarmingActionCharList.clear();
}
