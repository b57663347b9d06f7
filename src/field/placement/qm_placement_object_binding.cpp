// A placed object bound to its field-object record: the keys, item row and capabilities read
// through it, what the field asks of every object (place options, walkable kind, layer), the
// binding of the record's status handlers, the pool's spawn and return, and the load of the record
// (flip, tile, the put-on parent found among the manager's objects).

#include "context/home/cd_field_object.h"
#include "context/home/cd_farm.h"
#include "context/field/qm_field_world.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_flat_tile_ctrl.h"
#include "field/placement/qm_outline_ctrl.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/placement/qm_placed_object_farming.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/items/item_data.h"
#include "network/qm_network.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/renderer.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Type_ItemFloorType;
using Quenmar::GameData::Type_ItemPlaceLocateType;
using Quenmar::GameData::Type_ItemPlaceType;
using P = eQmPlaceOption;

namespace {
constexpr int32_t Bit(P p) { return static_cast<int32_t>(p); }
}  // namespace

// ---- Keys, item and capabilities

int64_t QmPlacementObject::FieldObject_UniqueKey() const {
  return contextData_ ? contextData_->FieldObject_UniqueKey : m_FieldObject_UniqueKey;
}
int64_t QmPlacementObject::FieldObject_ClientKey() const {
  return contextData_ ? contextData_->FieldObject_ClientKey : m_FieldObject_ClientKey;
}
const DBC_ItemData* QmPlacementObject::dbcItemData() const { return contextData_ ? contextData_->ItemData() : nullptr; }
bool QmPlacementObject::isMove() const { return contextData_ && contextData_->IsMove(); }
bool QmPlacementObject::isSell() const { return contextData_ && contextData_->IsSell(); }
bool QmPlacementObject::isKeep() const { return contextData_ && contextData_->IsKeep(); }

bool QmPlacementObject::CheckUpgradeStatus() const {
  const DBC_ItemData* item = dbcItemData();
  if (!item || !item->Upgradeable()) return false;
  const int32_t state = contextData_->UpgradeState();
  return state == UpgradeProgress || state == UpgradeFinish;
}

bool QmPlacementObject::IsSameResourceName(const CDFieldObject& data) const {
  const QmPlacementTemplate t = TemplateOf(data);
  return LoadedBundleNameType == t.bundle && LoadedTemplateName == t.name;
}

bool QmPlacementObject::IsSameResourceNameWithPos(const CDFieldObject& data) const {
  if (!contextData_ || !IsSameResourceName(data)) return false;
  return contextData_->baseTileCoord_X == data.baseTileCoord_X && contextData_->baseTileCoord_Y == data.baseTileCoord_Y;
}

QmFieldArea* QmPlacementObject::GetCurrentFieldArea() const {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr) return nullptr;
  const std::vector<QmFieldArea*> areas = mgr->CheckInAreas(MyCoord(), true, true, {});
  return areas.empty() ? nullptr : areas.front();
}

int32_t QmPlacementObject::PlaceOption() const {
  if (SpawnType() != eQmSpawnType::Field) return 0;
  const DBC_ItemData* item = dbcItemData();
  if (!item) return 0;
  if (item->PlaceType != Type_ItemPlaceType::FUNITURETYPE && item->PlaceType != Type_ItemPlaceType::PRODUCETYPE) return 0;
  int32_t options = 0;
  if (item->PlaceLocate == Type_ItemPlaceLocateType::WALLTYPE) {
    options |= Bit(P::IsWall);
  } else {
    if (item->FloorType == Type_ItemFloorType::CARPET) options |= Bit(P::IsCarpet);
    if (item->IsFloor()) options |= Bit(P::IsFloor);
    if (item->IsGround()) options |= Bit(P::IsGround);
    if (item->IsFishery()) options |= Bit(P::IsFishery);
    if (item->IsBeach()) options |= Bit(P::IsBeach);
  }
  if (item->IsMove()) options |= Bit(P::IsCanMove);
  if (contextData_->FarmingKind() == eFarmingKind::CollectFarming) {
    const std::shared_ptr<CDFarm>& farm = contextData_->HeldFarm();
    if (!farm || farm->CurrentStatus() != CDFarm::eStatus::Complete) options |= Bit(P::IgnoreCheckMove);
  }
  return options;
}

eQmWalkableKind QmPlacementObject::MyWalkableKind() const {
  return PlaceWidth >= 2 && PlaceHeight >= 2 ? eQmWalkableKind::FieldObject2 : eQmWalkableKind::FieldObject;
}

void QmPlacementObject::OnChangeSpawnType(eQmSpawnType spawnType) {
  QmFieldObject::OnChangeSpawnType(spawnType);
  if (spawnType == eQmSpawnType::UI && HasCustomOption(eQmPlacementOption::UIDirISFlip)) SetIsFlip(!IsFlip());
}

QmFieldDepthChecker::eLayerKind QmPlacementObject::GetRoomLayerKind() const {
  if (SpawnType() == eQmSpawnType::Field) {
    ObjectManager* registry = ObjectManager::instance();
    if (registry && registry->attachObject() == this) return eLayerKind::EditMode_AttachObject;
    if (HasCustomOption(eQmPlacementOption::ForceFurnitureCarpetLayer)) return eLayerKind::Furniture_Carpets;
  }
  return QmFieldObject::GetRoomLayerKind();
}

// ---- Binding

void QmPlacementObject::SetContextData(std::shared_ptr<CDFieldObject> data) {
  // Binding the same record again (a collectable moved to a new tile from inside its own farm
  // handler) keeps the handlers it has: replacing one while it runs would free it mid-call.
  const bool rebinding = data && data == contextData_;
  if (contextData_ && contextData_ != data) {
    contextData_->OnStatusChanged = nullptr;
    if (const auto& farm = contextData_->HeldFarm()) farm->SetOnStatusChanged(nullptr);
  }
  contextData_ = std::move(data);
  if (!rebinding) QmFieldActionCtrl::WakeUpgradeChecks(*this);
  if (!contextData_) {
    m_FieldObject_UniqueKey = 0;
    m_FieldObject_ClientKey = 0;
    return;
  }
  CurrentLockZoneID = contextData_->LockedZone_ID;
  m_FieldObject_UniqueKey = contextData_->FieldObject_UniqueKey;
  m_FieldObject_ClientKey = contextData_->FieldObject_ClientKey;
  if (rebinding) return;
  contextData_->OnStatusChanged = [](int32_t, int32_t) {};
  if (contextData_->FarmingKind() != eFarmingKind::None) {
    if (std::shared_ptr<CDFarm> farm = contextData_->CurrentFarm()) {
      if (FieldTimersRun()) farm->StartTimerIfIdle(QmNetwork::CalculateServerUtcNow());
      farm->SetOnStatusChanged([self = rt::Ref<QmPlacementObject>(this)](CDFarm::eStatus prev, CDFarm::eStatus cur) {
        if (QmPlacementObject* object = self.Get()) object->OnFarmStatusChanged(prev, cur);
      });
      SetAniStateByFarmingStatus(farm->CurrentStatus(), false, false, true, true);
    }
  }
}

void QmPlacementObject::ClearContextData() {
  if (!contextData_) return;
  // The handlers are ours only while this object is bound; the record outlives the object.
  contextData_->OnStatusChanged = nullptr;
  if (const auto& farm = contextData_->HeldFarm()) farm->SetOnStatusChanged(nullptr);
  contextData_.reset();
  QmFieldActionCtrl::WakeUpgradeChecks(*this);
}

// ---- Pool life

void QmPlacementObject::OnSpawned() {
  LastPlacementAnimState = eQmPlacementAnimState::None;
  SetSpriteActive(true);
  isSpawnedSummonNPC = false;
  LockSummonNPC = false;
  touch_.Release();
  Alpha = 1.0f;
}

void QmPlacementObject::OnDespawned() {
  // A copy handed out again starts from the seeded look, with nobody farming at it.
  SetAniState(eQmPlacementAnimState::Produce_Start, false, PlayAutoSetting);
  farmingChars_.ReleaseAll(this);
  farm_.SetFarmingBalloon(nullptr);
  if (PutonParent()) SetPutonParent(nullptr);
  ClearStayTriggerByDespawn();
  ClearContextData();
  if (rt::GameObject* effect = UpgradeEffectObject.Get()) effect->SetActive(false);
}

void QmPlacementObject::SetSpriteActive(bool active) {
  // A collectable waiting for its gathering tile stays hidden.
  if (contextData_ && (contextData_->ClientStatus() & CollectFarm_Need_PosSetting)) active = false;
  spriteActive_ = active;
  // The footprint and the outline are shown and hidden on their own.
  for (rt::Renderer* r : GetComponentsInChildren<rt::Renderer>(true))
    if (!r->GetComponentInParent<FlatTileCtrl>(true) && !r->GetComponentInParent<OutlineCtrl>(true)) r->SetEnabled(active);
}

void QmPlacementObject::OnDestroy() {
  QmFieldObject::OnDestroy();
  ClearContextData();
}

void QmPlacementObject::LoadData() {
  init();
  if (contextData_) {
    SetIsFlip(contextData_->isFlip);
    if (contextData_->Parent_UniqueKey != 0) {
      const TileCoord base{contextData_->baseTileCoord_X, contextData_->baseTileCoord_Y};
      SetMyCoord(base);
      ObjectManager* registry = ObjectManager::instance();
      QmPlacementObject* parent =
          registry ? registry->GetFurnitureByFieldObjectUniqueKey(contextData_->Parent_UniqueKey) : nullptr;
      if (parent) {
        SetPutonParent(parent);
        SetPositionByMyCoord();
      } else {
        // The parent may arrive later in the same build: keep its keys and stand on the own tile.
        rt::Debug::LogWarning("QmPlacementObject.LoadData: put-on parent " + std::to_string(contextData_->Parent_UniqueKey) +
                           " is not on the field; placed by its own tile",
                       this);
        SetPositionByMyCoord();
      }
    } else {
      SetPositionByMyCoord();
    }
  }
  UpdateCoordData();
  initFlatTile();
  initViewMode();
  // A built body shapes the touch target from the footprint: it does so now, so what reads the
  // shape before the next frame (the field set-up's balloon points, kept while the object stands
  // still) reads the shape the object is drawn with.
  for (QmPlacedBlockBody* body : GetComponentsInChildren<QmPlacedBlockBody>(true)) body->Rebuild();
}
