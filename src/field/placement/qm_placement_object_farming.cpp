// A placed farm plot, produce or collectable following its farm: the placement animation of each
// farm status, the harvest balloon when it ripens, ampoules on a growing farm, collectables shown
// only while they can be gathered (at a new gathering tile each time), and the characters that
// farm or eat at the object.

#include <algorithm>

#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "runtime/base/prefetch.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_flat_tile_ctrl.h"
#include "field/placement/qm_outline_ctrl.h"
#include "field/placement/qm_placed_object_farming.h"
#include "field/placement/qm_placed_object_taps.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/items/animation_rules.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"

using Quenmar::GameData::DBC_FarmData;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::QmAnimationRules;
using Quenmar::GameData::Ref_AnimationLists;
using Quenmar::GameData::Ref_ItemType;
using Quenmar::GameData::Type_ItemPlaceType;
using Status = CDFarm::eStatus;
using State = eQmPlacementAnimState;
using PlayType = IQmPlacedSkeleton::ePlayType;

rt::Seam<IQmFarmingCharacters>& FarmingCharactersSeam() {
  static rt::Seam<IQmFarmingCharacters> seam("IQmFarmingCharacters", "", [] {
    return std::shared_ptr<IQmFarmingCharacters>(std::make_shared<QmNoFarmingCharacters>());
  });
  return seam;
}
RT_SEAM_AT_START(FarmingCharactersSeam);

rt::Seam<IQmPlacedObjectBalloons>& PlacedObjectBalloonsSeam() {
  static rt::Seam<IQmPlacedObjectBalloons> seam("IQmPlacedObjectBalloons", "", [] {
    return std::shared_ptr<IQmPlacedObjectBalloons>(std::make_shared<QmNoPlacedObjectBalloons>());
  });
  return seam;
}
RT_SEAM_AT_START(PlacedObjectBalloonsSeam);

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

// ---- Animations

IQmPlacedSkeleton* QmPlacementObject::PlacedSkeleton() const { return dynamic_cast<IQmPlacedSkeleton*>(SkelAnimControl()); }

void QmPlacementObject::SetAniState(const std::string& animation, ePlayType playType, bool force) {
  IQmSkelAnimControl* control = SkelAnimControl();
  if (!control) return;
  if (IQmPlacedSkeleton* skeleton = PlacedSkeleton()) {
    skeleton->SetAniState(animation, static_cast<PlayType>(playType), true, force, std::string(), true);
  } else {
    control->PlayAnimation(animation, playType == PlayAutoSetting);
  }
}

void QmPlacementObject::SetAniState(Ref_AnimationLists entry, ePlayType playType, bool force) {
  SetAniState(std::string(QmAnimationRules::NameOf(entry)), playType, force);
}

void QmPlacementObject::SetAniState(eQmPlacementAnimState state, bool force, ePlayType playType) {
  const auto n = static_cast<int32_t>(state);
  if (n >= static_cast<int32_t>(State::Char_Farming_Start) && n <= static_cast<int32_t>(State::Char_Eat_Food)) {
    IQmFarmingCharacters& characters = FarmingCharactersSeam().Get();
    if (!characters.HasRoomCharacter()) return;
    if (!AnimInfo) {
      characters.FarmingAction(*this, QmAnimationRules::NameOf(Ref_AnimationLists::stand01), false, rt::Vector3::Zero(),
                               true, std::string());
      return;
    }
    const QmPlacementAnimInfo& info = *AnimInfo;
    switch (state) {
      case State::Char_Eat_Food:
        characters.FoodAction(*this, info.Char_EatFood, info.Char_EatFood_ForceAni, info.Char_EatFood_AttachedSkin);
        break;
      case State::Char_Farming_Start:
        characters.FarmingAction(*this, info.Char_Farming_Start, true, CharPosition(), info.Char_Farming_Start_ForceAni,
                                 info.Char_Farming_Start_AttachedSkin);
        break;
      case State::Char_Farming_Select:
        characters.FarmingAction(*this, info.Char_Farming_Select, true, CharPosition(), info.Char_Farming_Select_ForceAni,
                                 info.Char_Farming_Select_AttachedSkin);
        break;
      default:
        characters.FarmingAction(*this, info.Char_Farming_Complete, true, CharPosition(),
                                 info.Char_Farming_Complete_ForceAni, info.Char_Farming_Complete_AttachedSkin);
        break;
    }
    return;
  }
  LastPlacementAnimState = state;
  if (!SkelAnimControl()) return;
  SetAniState(AnimInfo ? AnimInfo->GetAniName(state) : std::string(), playType, force);
  // A picture in a window that does not loop stands still on its first frame.
  if (!AnimInfo || (state != State::UI_Inventory && state != State::UI_Shop)) return;
  if (IQmPlacedSkeleton* skeleton = PlacedSkeleton()) {
    const bool loop = state == State::UI_Inventory ? AnimInfo->UI_InventoryIsLoop : AnimInfo->UI_ShopIsLoop;
    skeleton->SetLoop(loop);
    skeleton->SetPause(!loop);
  }
}

void QmPlacementObject::SetAniStateByFarmingStatus(CDFarm::eStatus status, bool isSelect, bool isWalk, bool force,
                                                   bool reset) {
  if (reset) {
    if (IQmPlacedSkeleton* skeleton = PlacedSkeleton()) skeleton->SetToSetupPose();
  }
  if (isWalk) return SetAniState(State::Produce_Walk, false, PlayAutoSetting);
  auto play = [&](State s) { SetAniState(s, force, PlayAutoSetting); };
  switch (status) {
    case Status::Ready: play(isSelect ? State::Produce_Select_Ready : State::Produce_Normal_Ready); break;
    case Status::StartByClient: play(State::Produce_Start); break;
    case Status::Produce1:
      if (isSelect) {
        StopWandering();
        play(State::Produce_Select_Doing1);
      } else if (LastPlacementAnimState == State::Produce_Start) {
        // The start animation plays on; growth shows once it is over.
        LastPlacementAnimState = State::Produce_Normal_Doing1;
      } else {
        play(State::Produce_Normal_Doing1);
        StartWandering(false);
      }
      break;
    case Status::Produce2:
      if (isSelect) {
        StopWandering();
        play(State::Produce_Select_Doing2);
      } else {
        play(State::Produce_Normal_Doing2);
        StartWandering(false);
      }
      break;
    case Status::Complete:
      StopWandering();
      play(isSelect ? State::Produce_Select_Complete : State::Produce_Normal_Complete);
      break;
    case Status::HarvestByClientStart:
    case Status::HarvestByClientEnd: break;
  }
}

float QmPlacementObject::GetAniDuration(eQmPlacementAnimState state) const {
  const IQmPlacedSkeleton* skeleton = PlacedSkeleton();
  if (!skeleton) return 0;
  return skeleton->GetDuration(AnimInfo ? AnimInfo->GetAniName(state) : std::string());
}

void QmPlacementObject::PlayFarmingCompleteAnimation(Ref_AnimationLists ani) {
  const std::shared_ptr<CDFarm>& farm = IsFarmingKind(contextData_.get()) ? contextData_->HeldFarm() : nullptr;
  if (farm && farm->CurrentStatus() == Status::Complete) SetAniState(ani, PlayAutoSetting, true);
}

void QmPlacementObject::PlayFarmingCompleteIdleAnimation() { PlayFarmingCompleteAnimation(Ref_AnimationLists::idle01); }

std::string QmPlacementObject::StandAnimation() const {
  const std::shared_ptr<CDFarm>& farm = contextData_ ? contextData_->HeldFarm() : nullptr;
  if (farm && AnimInfo) {
    switch (farm->CurrentStatus()) {
      case Status::Produce1: return AnimInfo->Produce_Normal_Doing1;
      case Status::Produce2: return AnimInfo->Produce_Normal_Doing2;
      case Status::Complete: return AnimInfo->Produce_Normal_Complete;
      default: break;
    }
  }
  return QmFieldObject::StandAnimation();
}

std::string QmPlacementObject::WalkAnimation() const {
  const std::shared_ptr<CDFarm>& farm = contextData_ ? contextData_->HeldFarm() : nullptr;
  if (farm && AnimInfo) return AnimInfo->Produce_Walk;
  return QmFieldObject::WalkAnimation();
}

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
  if (cur == Status::HarvestByClientStart && prev != Status::HarvestByClientStart && farmingBalloon_)
    farmingBalloon_->Close();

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

// ---- Drawing writes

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
  for (const auto& weak : mFarmingActionCharList)
    if (std::shared_ptr<IQmFarmingActionChar> c = weak.lock()) c->SetSpriteDepth(sortinglayerName, depth);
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
      rt::Prefetch(&mFarmingActionCharList);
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
  for (const auto& weak : mFarmingActionCharList)
    if (std::shared_ptr<IQmFarmingActionChar> c = weak.lock()) c->SetSpriteZPos(sortinglayerName, depth, zPos);
  MyLastSortingOrder = depth;
}
