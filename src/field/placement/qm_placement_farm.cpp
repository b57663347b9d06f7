// A placed object's farm queries and the wandering of its growing produce.

#include "field/placement/qm_placement_farm.h"

#include <algorithm>

#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"

using Quenmar::GameData::DBC_FarmData;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Ref_ItemType;
using Quenmar::GameData::Type_ItemPlaceType;
using Status = CDFarm::eStatus;

namespace {
constexpr int32_t kFarmingStandItemId = 2701;

// Only these two states count as growing; taking an ampoule and starting to wander both depend on
// it.
bool IsGrowing(Status s) { return s == Status::Produce1 || s == Status::Produce2; }

bool HoldsAmpoule(const DBC_FarmData& row, int32_t ampouleItemId) {
  const auto& ids = row.AmpouleItemIdArray;
  return std::find(ids.begin(), ids.end(), ampouleItemId) != ids.end();
}
}  // namespace

bool QmPlacementFarm::GetFarmId(int32_t& farmId) const {
  // The conditional yields a temporary shared pointer whose life the reference extends, so the
  // farm stays alive while its row is read.
  const std::shared_ptr<CDFarm>& farm = record_ ? record_->HeldFarm() : nullptr;
  const DBC_FarmData* row = farm ? farm->FarmData() : nullptr;
  if (!row) return false;
  farmId = row->FarmId();
  return true;
}

bool QmPlacementFarm::IsEqualFarm(int32_t farmId) const {
  int32_t mine = 0;
  // Without a farm row the answer is false even for id 0, since the ids are compared only after
  // the lookup succeeds.
  return GetFarmId(mine) && mine == farmId;
}

// The record supplies the item and the caller the farm, so held and reserved farms pass the same
// test: growing, no ampoule yet, and a row that lists this one.
bool QmPlacementFarm::IsPossibleUseAmpouleByCDFarm(int32_t ampouleItemId, const CDFarm* farm) const {
  const DBC_ItemData* item = record_ ? record_->ItemData() : nullptr;
  if (!farm || !item || item->ItemType != Ref_ItemType::PLACEITEM || item->PlaceType != Type_ItemPlaceType::PRODUCETYPE)
    return false;
  const DBC_FarmData* row = farm->FarmData();
  if (!row || farm->AmpouleItem_ID() != 0 || !IsGrowing(farm->CurrentStatus())) return false;
  return HoldsAmpoule(*row, ampouleItemId);
}

bool QmPlacementFarm::IsPossibleUseAmpoule(int32_t ampouleItemId) const {
  const CDFarm* farm = record_ ? record_->HeldFarm().get() : nullptr;
  return farm && !farm->IsAmpouleReady && IsPossibleUseAmpouleByCDFarm(ampouleItemId, farm);
}

bool QmPlacementFarm::IsPossibleUseAmpouleWithReservedFarm(int32_t ampouleItemId) const {
  const CDFarm* farm = record_ ? record_->HeldFarm().get() : nullptr;
  // Reserved farms count only while a farm is held. IsAmpouleReady is not asked here, unlike in
  // IsPossibleUseAmpoule.
  if (!farm) return false;
  if (IsPossibleUseAmpouleByCDFarm(ampouleItemId, farm)) return true;
  for (const std::shared_ptr<CDFarm>& reserved : record_->ReservedFarmDataList)
    if (IsPossibleUseAmpouleByCDFarm(ampouleItemId, reserved.get())) return true;
  return false;
}

bool QmPlacementFarm::IsFarmingActionRowStand() const { return record_ && record_->Item_ID == kFarmingStandItemId; }

void QmPlacementFarm::StartWandering(bool dynamicProduce, bool locked) {
  const std::shared_ptr<CDFarm>& farm = record_ ? record_->HeldFarm() : nullptr;
  if (record_ && record_->FarmingKind() == eFarmingKind::BaseFarming && dynamicProduce && farm &&
      IsGrowing(farm->CurrentStatus()))
    IsWanderingMode = true;
  // Runs even when the mode did not change, so the lock is applied: mode true with locked true
  // gives wandering false, and a later update with locked false gives true.
  UpdateWandering(locked);
}

void QmPlacementFarm::StopWandering(bool dynamicProduce, bool locked) {
  // The growing state is not asked, so the mode also clears after the farm has left Produce1 and
  // Produce2.
  if (record_ && record_->FarmingKind() == eFarmingKind::BaseFarming && dynamicProduce && record_->HeldFarm())
    IsWanderingMode = false;
  UpdateWandering(locked);
}
