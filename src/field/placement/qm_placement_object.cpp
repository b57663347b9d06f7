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
#include "field/field_reset_stage.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/zone_list.h"
#include "runtime/base/global_reset.h"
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

// What a footprint's zones rest on besides its own tiles: the tile manager and its tiles, and
// each zone area's kind, corners, wall side and zone. A record write compares them with what the
// last one saw (a few areas, the same lines for every object); any difference starts a new
// epoch, and every object's kept zones are found again.
struct ZoneAreaFact {
  const QmFieldArea* area = nullptr;
  eQmFieldAreaKind kind = eQmFieldAreaKind::Floor;
  TileCoord start, end;
  TileCoord::eWallKind wall = TileCoord::eWallKind::None;
  int32_t zone = 0;
  bool operator==(const ZoneAreaFact&) const = default;
};
struct ZoneFacts {
  const QmFieldTileMgr* mgr = nullptr;
  const QmFieldTileInfo* tiles = nullptr;
  size_t tileCount = 0;
  TileCoord realStart, realEnd;
  std::vector<ZoneAreaFact> areas;
  uint64_t epoch = 0;  // 0: none seen
};
ZoneFacts g_ZoneFacts;
uint64_t g_ZoneFactsEpochs = 0;

ZoneAreaFact FactOf(const QmFieldArea& area) {
  return {&area, area.Info.AreaKind, area.Info.StartCoord, area.Info.EndCoord, area.Info.WallKind(), area.MyControlZoneID()};
}

uint64_t ZoneFactsEpoch(QmFieldTileMgr& mgr) {
  ZoneFacts& f = g_ZoneFacts;
  const std::vector<QmFieldArea*>& areas = mgr.FieldAreas();
  bool same = f.epoch != 0 && f.mgr == &mgr && f.tiles == mgr.TileInfos.data() && f.tileCount == mgr.TileInfos.size() &&
              f.realStart == mgr.RealStartCoord && f.realEnd == mgr.RealEndCoord;
  size_t n = 0;
  for (size_t i = 0; same && i < areas.size(); ++i) {
    if (!IsZoneAreaKind(areas[i]->Info.AreaKind)) continue;
    same = n < f.areas.size() && f.areas[n] == FactOf(*areas[i]);
    ++n;
  }
  if (same && n == f.areas.size()) return f.epoch;
  f.mgr = &mgr;
  f.tiles = mgr.TileInfos.data();
  f.tileCount = mgr.TileInfos.size();
  f.realStart = mgr.RealStartCoord;
  f.realEnd = mgr.RealEndCoord;
  f.areas.clear();
  for (const QmFieldArea* area : areas)
    if (IsZoneAreaKind(area->Info.AreaKind)) f.areas.push_back(FactOf(*area));
  f.epoch = ++g_ZoneFactsEpochs;
  return f.epoch;
}

// Writes only what differs: a record already holding the value keeps its line clean.
template <typename T>
void Store(T& field, T value) {
  if (field != value) field = value;
}
}  // namespace

RT_GLOBAL_RESET(kQmResetStageField, "QmPlacementObject.KeptZones", [] { QmPlacementObject::ForgetKeptZones(); })

QmPlacementObject* QmPlacementObject::Of(rt::Object* object) {
  if (!rt::IsAlive(object)) return nullptr;
  if (auto* go = dynamic_cast<rt::GameObject*>(object)) return go->GetComponent<QmPlacementObject>();
  return dynamic_cast<QmPlacementObject*>(object);
}

void QmPlacementObject::ForgetKeptZones() { g_ZoneFacts = {}; }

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

void QmPlacementObject::SetPositionByMyCoord() {
  if (!contextData_) return;
  const TileCoord base{contextData_->baseTileCoord_X, contextData_->baseTileCoord_Y};
  SetMyCoord(base);
  if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get()) SetPosition(mgr->GetWorldPosByTileCoord(base, eQmFieldZValue::Object));
}

void QmPlacementObject::UpdateCoordData() {
  TileCoord first = GetFirstTileCoordinate();
  TileCoord last = GetLastTileCoordinate();
  if (QmFieldObject* parent = PutonParent()) {
    first = parent->GetFirstTileCoordinate();
    last = first;
  }
  zoneFirst_ = first;
  // The zones follow the tiles asked, the wall side and the field's zone facts: with all three
  // as at the last write, the kept ones are those a walk of the areas would find.
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  const uint64_t epoch = mgr ? ZoneFactsEpoch(*mgr) : 0;
  const TileCoord::eWallKind wall = AreaInfo.WallKind();
  KeptZones& kept = keptZones_;
  if (epoch == 0 || kept.factsEpoch != epoch || !(kept.first == first) || !(kept.last == last) || kept.wall != wall) {
    int32_t startZone = 0, endZone = 0;
    ZonesOfTiles(first, last, startZone, endZone);
    kept = {epoch, first, last, wall, startZone, endZone, ZoneGroupOf(startZone), ZoneGroupOf(endZone)};
  }
  if (!contextData_) return;
  CDFieldObject& record = *contextData_;
  Store(record.startZone_GroupID, kept.startGroup);
  Store(record.endZone_GroupID, kept.endGroup);
  Store(record.Zone_UniqueKey, MyHomeZoneKey(kept.startZone));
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
    Store(contextData_->baseTileCoord_X, first.x);
    Store(contextData_->baseTileCoord_Y, first.y);
    Store(contextData_->isFlip, IsFlip());
    UpdateCoordData();
  }
  for (const rt::Ref<QmFieldObject>& child : PutonChildren()) {
    if (auto* placed = dynamic_cast<QmPlacementObject*>(child.Get())) placed->GetSaveData();
  }
}
