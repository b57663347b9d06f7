#include "field/placement/qm_placement_object.h"

#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_flat_tile_ctrl.h"
#include "field/placement/qm_outline_ctrl.h"
#include "field/placement/qm_placed_object_farming.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/zone_list.h"
#include "network/qm_network.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_ZoneList;
using Quenmar::GameData::Type_ItemFloorType;
using Quenmar::GameData::Type_ItemPlaceLocateType;
using Quenmar::GameData::Type_ItemPlaceType;
using P = eQmPlaceOption;


// Templates of placed objects are data: they set the kind and name the picture nodes the depth
// sort writes; the rest comes from the item row.
const rt::EnumInfo& RtEnumInfo(eQmFieldObjectKind);  // named with the field's template records
RT_ROOT_RECORD(QmPlacementObject, RT_FIELD(ObjectKind), RT_FIELD(underDrawObjects), RT_FIELD(MyDrawObject),
               RT_FIELD(MyFoodEmptyObject), RT_FIELD(overDrawObjects))
RT_COMPONENT(QmPlacementObject)

namespace {
constexpr int32_t Bit(P p) { return static_cast<int32_t>(p); }

int32_t ZoneGroupOf(int32_t zoneId) {
  if (zoneId < 1) return 0;
  const DBC_ZoneList* row = DBC_ZoneList::GetData(zoneId, false);
  return row ? row->ZoneGroupId() : 0;
}

const std::vector<eQmFieldAreaKind>& ZoneAreaKinds() {
  static const std::vector<eQmFieldAreaKind> kinds = {eQmFieldAreaKind::Floor, eQmFieldAreaKind::Wall,
                                                      eQmFieldAreaKind::RegionFloor, eQmFieldAreaKind::RegionWall};
  return kinds;
}

// The zone kinds' areas on a tile, zones ignored, into one list kept between calls: a record's
// save makes none.
const std::vector<QmFieldArea*>& ZoneAreasAt(QmFieldTileMgr& mgr, TileCoord tile, bool wallMousePick) {
  static std::vector<QmFieldArea*> list;
  mgr.CheckInAreas(tile, true, wallMousePick, ZoneAreaKinds(), list);
  return list;
}

bool IsZoneAreaKind(eQmFieldAreaKind kind) {
  switch (kind) {
    case eQmFieldAreaKind::Floor:
    case eQmFieldAreaKind::Wall:
    case eQmFieldAreaKind::RegionFloor:
    case eQmFieldAreaKind::RegionWall:
      return true;
    default:
      return false;
  }
}

int32_t MyHomeZoneKey(int32_t zoneId) {
  CDUser* user = ClientData::MyUser();
  return user && user->Home ? user->Home->GetZoneUniqueKey(zoneId) : 0;
}
}  // namespace

QmPlacementTemplate TemplateOf(const CDFieldObject& data) {
  const DBC_ItemData* item = data.ItemData();
  if (!item) return {};
  const eBundleNameType bundle =
      item->PlaceType == Type_ItemPlaceType::PRODUCETYPE ? eBundleNameType::FarmingObjs : eBundleNameType::furnitures;
  return {bundle, item->ResId()};
}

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
}

// ---- Loading and saving

void QmPlacementObject::init() {
  if (const DBC_ItemData* item = dbcItemData()) {
    if (item->PlaceWidth() > 0) PlaceWidth = item->PlaceWidth();
    if (item->PlaceHeight() > 0) PlaceHeight = item->PlaceHeight();
    placeLocate = static_cast<int32_t>(item->PlaceLocate);
  }
  CalculateAreaInfo();
  isSpawnedSummonNPC = false;
  LockSummonNPC = false;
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
}

void QmPlacementObject::SetPositionByMyCoord() {
  if (!contextData_) return;
  const TileCoord base{contextData_->baseTileCoord_X, contextData_->baseTileCoord_Y};
  SetMyCoord(base);
  if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get()) SetPosition(mgr->GetWorldPosByTileCoord(base, eQmFieldZValue::Object));
}

void QmPlacementObject::UpdateCoordData() {
  int32_t startZone = 0, endZone = 0;
  zoneFirst_ = FootprintZones(startZone, endZone);
  if (!contextData_) return;
  contextData_->startZone_GroupID = ZoneGroupOf(startZone);
  contextData_->endZone_GroupID = ZoneGroupOf(endZone);
  contextData_->Zone_UniqueKey = MyHomeZoneKey(startZone);
}

void QmPlacementObject::ZonesOfTiles(TileCoord first, TileCoord last, int32_t& startZone, int32_t& endZone) const {
  startZone = endZone = 0;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr) return;
  const TileCoord::eWallKind wall = AreaInfo.WallKind();
  const bool firstOnField = !mgr->TileInfos.empty() && mgr->GetTileInfo(first);
  const bool lastOnField = !mgr->TileInfos.empty() && mgr->GetTileInfo(last);
  // One walk of the areas serves both tiles: the first tile's first area of the object's wall
  // kind, and the last tile's areas (how many in all; those of the wall kind in order).
  static std::vector<const QmFieldArea*> lastOfWall;
  lastOfWall.clear();
  const QmFieldArea* startArea = nullptr;
  const QmFieldArea* lastOnly = nullptr;
  size_t lastCount = 0;
  for (const QmFieldArea* area : mgr->FieldAreas()) {
    if (!IsZoneAreaKind(area->Info.AreaKind)) continue;
    const bool sameWall = area->GetWallKind() == wall;
    if (firstOnField && !startArea && sameWall && area->Info.CheckInArea(first, false)) startArea = area;
    if (lastOnField && area->Info.CheckInArea(last, true)) {
      if (++lastCount == 1) lastOnly = area;
      if (sameWall) lastOfWall.push_back(area);
    }
  }
  if (startArea) startZone = startArea->MyControlZoneID();
  // The start area's zone is startZone already; only other areas walk up to their zone.
  auto zoneOf = [&](const QmFieldArea* area) { return area == startArea ? startZone : area->MyControlZoneID(); };
  if (lastCount == 1) {
    endZone = lastOfWall.empty() ? 0 : zoneOf(lastOnly);
    return;
  }
  for (const QmFieldArea* area : lastOfWall) {
    if (zoneOf(area) == startZone) {
      endZone = startZone;
      return;
    }
  }
}

TileCoord QmPlacementObject::FootprintZones(int32_t& startZone, int32_t& endZone) const {
  TileCoord first = GetFirstTileCoordinate();
  TileCoord last = GetLastTileCoordinate();
  if (QmFieldObject* parent = PutonParent()) {
    first = parent->GetFirstTileCoordinate();
    last = first;
  }
  ZonesOfTiles(first, last, startZone, endZone);
  return first;
}

int32_t QmPlacementObject::GetZoneByFirstTileCoord(TileCoord tile, TileCoord::eWallKind wallKind,
                                                   const QmFieldArea** matched) const {
  if (matched) *matched = nullptr;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr) return 0;
  for (QmFieldArea* area : ZoneAreasAt(*mgr, tile, false)) {
    if (area->GetWallKind() == wallKind) {
      if (matched) *matched = area;
      return area->MyControlZoneID();
    }
  }
  return 0;
}

int32_t QmPlacementObject::GetZoneByLastTileCoord(TileCoord tile, TileCoord::eWallKind wallKind, int32_t startZone,
                                                  const QmFieldArea* startArea) const {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr) return 0;
  // The start area's zone is startZone already; only other areas walk up to their zone.
  auto zoneOf = [&](const QmFieldArea* area) { return area == startArea ? startZone : area->MyControlZoneID(); };
  const std::vector<QmFieldArea*>& areas = ZoneAreasAt(*mgr, tile, true);
  if (areas.size() == 1) return areas[0]->GetWallKind() == wallKind ? zoneOf(areas[0]) : 0;
  for (QmFieldArea* area : areas) {
    if (area->GetWallKind() == wallKind && zoneOf(area) == startZone) return startZone;
  }
  return 0;
}

void QmPlacementObject::GetSaveData() {
  if (contextData_) {
    const TileCoord first = GetFirstTileCoordinate();
    contextData_->baseTileCoord_X = first.x;
    contextData_->baseTileCoord_Y = first.y;
    contextData_->isFlip = IsFlip();
    UpdateCoordData();
  }
  for (const rt::Ref<QmFieldObject>& child : PutonChildren()) {
    if (auto* placed = dynamic_cast<QmPlacementObject*>(child.Get())) placed->GetSaveData();
  }
}

// ---- Pool life

void QmPlacementObject::OnSpawned() {
  LastPlacementAnimState = eQmPlacementAnimState::None;
  SetSpriteActive(true);
  isSpawnedSummonNPC = false;
  LockSummonNPC = false;
  mIsClickThisITem = false;
  mIsHoldThisItem = false;
  Alpha = 1.0f;
}

void QmPlacementObject::OnDespawned() {
  // A copy handed out again starts from the seeded look, with nobody farming at it.
  SetAniState(eQmPlacementAnimState::Produce_Start, false, PlayAutoSetting);
  ReleaseFarmingActionChars();
  farmingBalloon_.reset();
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
