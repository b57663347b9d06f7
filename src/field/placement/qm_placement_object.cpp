// A placed object and its record: the template's described fields, the template a record is
// shown with, and the load by tile and the save of tile, flip and zones into the record.

#include "field/placement/qm_placement_object.h"

#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/zone_list.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_ZoneList;
using Quenmar::GameData::Type_ItemPlaceType;

// Templates of placed objects are data: they set the kind and name the picture nodes the depth
// sort writes; the rest comes from the item row.
const rt::EnumInfo& RtEnumInfo(eQmFieldObjectKind);  // named with the field's template records
RT_ROOT_RECORD(QmPlacementObject, RT_FIELD(ObjectKind), RT_FIELD(underDrawObjects), RT_FIELD(MyDrawObject),
               RT_FIELD(MyFoodEmptyObject), RT_FIELD(overDrawObjects))
RT_COMPONENT(QmPlacementObject)

namespace {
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
