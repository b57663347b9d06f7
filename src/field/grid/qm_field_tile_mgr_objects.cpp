// The tile manager's side of the field objects: the template's scenery and action spots taken at
// wake, the registry and the tile status by object, position checks and ray casts against the
// registered objects, the zone of an object and zone visibility. The grid itself stands below
// the objects (they stand on its tiles); what it does with them stands here, above both.

#include <algorithm>

#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_position_check.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field/objects/qm_field_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/prefetch.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/transform.h"

using S = eQmTileStatus;
using eLayerKind = QmFieldDepthChecker::eLayerKind;

namespace {

// The lines of a field object that the position check reads first: its head, its kind and
// footprint.
void PrefetchFieldObject(const QmFieldObject* o) {
  // Prefetching is only a hint to the cache and changes no result.
  if (!o) return;
  rt::Prefetch(static_cast<const rt::Object*>(o));
  rt::Prefetch(&o->ObjectKind);
  rt::Prefetch(&o->AreaInfo.EndCoord);
}

// Objects on any other layer kind leave no mark in the tiles' StatusByObject.
bool CountsForObjectStatus(const QmFieldObject* o) {
  switch (o->CurrentRoomLayerKind()) {
    case eLayerKind::Furniture_Carpets:
    case eLayerKind::Furniture_Flat:
    case eLayerKind::Furniture_Floor:
    case eLayerKind::Furniture_Wall:
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---- The template's objects at wake

void QmFieldTileMgr::CollectTemplateObjects() {
  // The children wake after the root, so "active" is their own flags up to the root.
  FieldActionCtrlList.clear();
  for (QmFieldActionCtrl* spot : GetComponentsInChildren<QmFieldActionCtrl>(true)) {
    bool active = true;
    // The walk stops below the manager's own node, whose flag is not considered. One inactive
    // parent on the way is enough to leave the spot out.
    for (rt::Transform* t = spot->GetTransform(); t && t != GetTransform(); t = t->Parent())
      active = active && t->GetGameObject()->ActiveSelf();
    if (active) FieldActionCtrlList.push_back(spot);
  }
  // Field objects found in the template: static scenery stays, anything else is the registry's.
  FieldStaticObjectList.clear();
  for (QmFieldObject* object : GetComponentsInChildren<QmFieldObject>(true)) {
    if (object->IsStaticObject()) {
      // Static scenery goes into its own list and is not registered here, so the passes over
      // FieldObjectDic do not meet it through this step.
      FieldStaticObjectList.push_back(object);
    } else if (object->GetGameObject()) {
      rt::Object::DestroyImmediate(object->GetGameObject());
    }
  }
}

// Needs the list made by CollectTemplateObjects. The position is moved by TileCenterDir before it
// is turned into a tile, and the coordinate is set before the footprint is calculated.
void QmFieldTileMgr::PlaceStaticObjects() {
  for (QmFieldObject* object : FieldStaticObjectList) {
    const rt::Vector3 pos = object->GetTransform()->Position() + TileCenterDir();
    object->SetMyCoord(GetTileCoordByWorldPos(pos, true));
    object->CalculateAreaInfo();
  }
}

// Walks the registry only; the static scenery list is not turned here.
void QmFieldTileMgr::TurnFieldObjects() {
  for (auto& [id, object] : FieldObjectDic)
    if (rt::IsAlive(object)) object->SetFieldRotation(FieldRotation);
}

// ---- Status by object

void QmFieldTileMgr::BlockStaticObjectTiles() {
  // The mark goes into StatusByArea because CalculateStatusByFieldObject zeroes StatusByObject on
  // each pass and would wipe it. Footprints must be calculated first, carpets block nothing, and
  // tiles off the grid are skipped.
  for (QmFieldObject* object : FieldStaticObjectList) {
    if (!rt::IsAlive(object) || object->ObjectKind == eQmFieldObjectKind::Carpet) continue;
    for (const TileCoord& c : object->AreaInfo.GetTileCoords(false))
      if (QmFieldTileInfo* info = GetTileInfo(c)) info->StatusByArea |= Bits(S::UnUsable);
  }
}

// Decides whether an object counts in the status pass. The liveness test stands first because the
// later tests read the object.
bool QmFieldTileMgr::AddsToObjectStatus(QmFieldObject* object, bool withProduceDynamic) {
  if (!rt::IsAlive(object) || !CountsForObjectStatus(object)) return false;
  if (object->ObjectKind == eQmFieldObjectKind::Produce_Dynamic && !withProduceDynamic) return false;
  return !HasOption(object->PlaceOption(), eQmPlaceOption::IgnoreCheckMove);
}

// Rebuilds StatusByObject from nothing, so an object that has moved or gone leaves no old bits
// behind. Zone-locked objects are included, and objects sharing a tile add to the same word.
void QmFieldTileMgr::CalculateStatusByFieldObject(bool withProduceDynamic) {
  for (auto& info : TileInfos) info.StatusByObject = 0;
  for (QmFieldObject* object : GetFieldObjects(true)) {
    if (!AddsToObjectStatus(object, withProduceDynamic)) continue;
    for (const TileCoord& c : object->AreaInfo.GetTileCoords(false))
      if (QmFieldTileInfo* info = GetTileInfo(c)) object->AreaInfo.ApplyInObject(info->StatusByObject, object->ObjectKind);
  }
  // The mode is kept with the finished pass, since passes with and without Produce_Dynamic objects
  // can leave different words in the tiles.
  statusWithDynamic_ = withProduceDynamic;
  statusMade_ = true;
  NoteFullStatusPass();
}

// Entry i of the result is 1 when objects[i] is alive, else 0. The buffer belongs to the manager
// and the next call overwrites it, so a caller must finish with it first.
const std::vector<uint8_t>& QmFieldTileMgr::Liveness(const std::vector<QmFieldObject*>& objects) {
  // Each object's liveness is a life record of its own (a miss each): a loop that does nothing
  // else keeps many of them in flight at once, the objects' heads asked for a stride ahead.
  constexpr size_t kAhead = 16;
  const size_t n = objects.size();
  liveness_.resize(n);
  // The first stride is requested up front and the main loop requests the rest. With 40 objects
  // this loop covers 0 to 15, then step 0 asks for 16 and step 23 for 39.
  for (size_t i = 0; i < std::min(n, kAhead); ++i)
    if (objects[i]) rt::Prefetch(static_cast<const rt::Object*>(objects[i]));
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n && objects[i + kAhead]) rt::Prefetch(static_cast<const rt::Object*>(objects[i + kAhead]));
    liveness_[i] = rt::IsAlive(objects[i]) ? 1 : 0;
  }
  return liveness_;
}

// Works the status out directly from the living objects instead of reading StatusByObject, and
// without the layer filter of the full pass. A tile off the grid gives OutOfRange alone. With
// includeInActive false, objects listed under a lock zone are left out.
int32_t QmFieldTileMgr::GetTileStatusByFieldObject(TileCoord tile, bool includeInActive) {
  if (TileInfos.empty() || !GetTileInfo(tile)) return Bits(S::OutOfRange);
  int32_t status = 0;
  for (QmFieldObject* object : GetFieldObjects(includeInActive))
    if (rt::IsAlive(object)) object->AreaInfo.ApplyStatus(tile, status);
  return status;
}

void QmFieldTileMgr::UpdateFieldObjectsZoneVisible() {
  for (QmFieldObject* object : GetFieldObjects(true)) {
    if (!rt::IsAlive(object) || object->IsStaticObject()) continue;
    QmFieldZone* zone = nullptr;
    // Lock zone ids start at 1. An id below that, or one that GetFieldZone does not find, is
    // handled as no zone in the else branch.
    if (object->CurrentLockZoneID >= 1 && GetFieldZone(object->CurrentLockZoneID, zone)) {
      // A tinting zone changes only the colour; the other mode switches the whole object on or off
      // with the zone.
      if (zone->DefaultFieldObject_VisibleKind == QmFieldZone::eKind::ColorTint) {
        object->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::Field,
                                      zone->IsOpened() ? zone->DefaultFieldObject_VisibleColorTrue
                                                       : zone->DefaultFieldObject_VisibleColorFalse);
      } else {
        object->GetGameObject()->SetActive(zone->IsOpened());
      }
    } else {
      // Undoes both modes, so an object that no longer belongs to a zone is active and untinted
      // again.
      if (!object->GetGameObject()->ActiveSelf()) object->GetGameObject()->SetActive(true);
      object->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::Field, rt::Color::White());
    }
  }
}

// ---- Registry

bool QmFieldTileMgr::RegistFieldObject(QmFieldObject* object, bool immediateUpdateStatus) {
  // Null and already registered objects are refused, so an instance id stands for one entry.
  if (!object || FieldObjectDic.count(object->GetInstanceID())) return false;
  FieldObjectDic[object->GetInstanceID()] = object;
  // The flag must be set before the status pass below, which reads the cached lists through
  // GetFieldObjects and would otherwise miss the new object.
  IsChanged_FieldObjects = true;
  ++registrations_;
  // The immediate pass leaves out Produce_Dynamic objects.
  if (immediateUpdateStatus) CalculateStatusByFieldObject(false);
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::CalculateLayerKind);
  return true;
}

bool QmFieldTileMgr::UnRegistFieldObject(QmFieldObject* object, bool immediateUpdateStatus) {
  // The id is read from the object itself, so it has to be unregistered while it still exists. An
  // object that was not registered returns false and leaves the caches alone.
  if (!object || FieldObjectDic.erase(object->GetInstanceID()) == 0) return false;
  IsChanged_FieldObjects = true;
  ++registrations_;
  if (immediateUpdateStatus) CalculateStatusByFieldObject(false);
  return true;
}

// Rebuilds both lists only after a registry change and otherwise hands out the cached one. The
// references point at the manager's own lists, so registering or removing objects while walking
// one can replace its contents.
const std::vector<QmFieldObject*>& QmFieldTileMgr::GetFieldObjects(bool ignoreZoneVisible) {
  if (IsChanged_FieldObjects || !cachesBuilt_) {
    PlayingFieldObjectsAll.clear();
    PlayingFieldObjectsWithZone.clear();
    for (auto& [id, object] : FieldObjectDic) {
      PlayingFieldObjectsAll.push_back(object);
      // Despite its name, this list holds the objects without a lock zone. The zone id is read at
      // rebuild time, so a later change to it shows only after the next rebuild.
      if (object->CurrentLockZoneID < 1) PlayingFieldObjectsWithZone.push_back(object);
    }
    IsChanged_FieldObjects = false;
    cachesBuilt_ = true;
    ++registrations_;  // the lists the status book mirrors are new
  }
  return ignoreZoneVisible ? PlayingFieldObjectsAll : PlayingFieldObjectsWithZone;
}

// Empties the registry without destroying the objects. The tiles keep their StatusByObject until
// the next full pass.
void QmFieldTileMgr::ClearFieldObjects() {
  FieldObjectDic.clear();
  IsChanged_FieldObjects = true;
  ++registrations_;
}

bool QmFieldTileMgr::CheckFieldObjectMove(QmFieldObject* object, bool includeInActive) {
  return CheckFieldObjectMove(object->ObjectKind, object->PlaceOption(), object->AreaInfo, includeInActive, {object});
}

bool QmFieldTileMgr::CheckFieldObjectMove(eQmFieldObjectKind /*kind*/, int32_t placeOptions, QmFieldAreaInfo& footprint,
                                          bool /*includeInActive*/, const std::vector<QmFieldObject*>& /*ignore*/) {
  // The answer rests on the tiles' place options alone: one tile that is off the grid or refuses
  // the options fails the whole footprint.
  for (const TileCoord& c : footprint.GetTileCoords(false)) {
    const QmFieldTileInfo* info = GetTileInfo(c);
    if (!info || !info->IsCheckPlaceOption(placeOptions, footprint.WallKind(), true)) return false;
  }
  return true;
}

// Tests the tiles first, then the other objects. CheckFieldObjectPositionByTiles may settle the
// second part; only when it cannot is each registered object compared in turn.
bool QmFieldTileMgr::CheckFieldObjectPosition(QmFieldObject* object, bool includeInActive,
                                              const std::vector<QmFieldObject*>& ignore) {
  if (object->ObjectKind == eQmFieldObjectKind::CollectFarm) return true;
  QmFieldObject* parent = object->PutonParent();
  // An object put on another stands on its parent, so the parent's place options are the ones the
  // tiles must allow.
  if (!QmTilesAllowPlaceOption(*this, parent ? *parent : *object)) return false;
  const QmTileRect tiles = QmTileRectOf(object->AreaInfo.GetTileCoords(false));
  bool blocked = false;
  // The return value says whether the tiles could decide at all; blocked carries the actual answer
  // and is read only in that case.
  if (CheckFieldObjectPositionByTiles(object, includeInActive, ignore, tiles, parent, blocked)) return !blocked;
  const std::vector<QmFieldObject*>& rivals = GetFieldObjects(includeInActive);
  const std::vector<uint8_t>& live = Liveness(rivals);
  // The rivals' kinds and corners, a stride ahead, are asked for before they are read.
  constexpr size_t kAhead = 8;
  const size_t n = rivals.size();
  for (size_t i = 0; i < std::min(n, kAhead); ++i) PrefetchFieldObject(rivals[i]);
  for (size_t i = 0; i < n; ++i) {
    // The liveness entry is checked first, so no lines are requested for dead objects.
    if (i + kAhead < n && live[i + kAhead]) PrefetchFieldObject(rivals[i + kAhead]);
    QmFieldObject* rival = rivals[i];
    // The object would meet its own footprint in the list, so it is passed over along with dead
    // and ignored entries.
    if (!live[i] || rival == object) continue;
    if (std::find(ignore.begin(), ignore.end(), rival) != ignore.end()) continue;
    if (QmRivalBlocksPosition(*object, tiles, parent, *rival)) return false;
  }
  return true;
}

// Looks only at the tiles and compares no rivals. It differs from CheckFieldObjectMove in passing
// false as the last argument of IsCheckPlaceOption.
bool QmFieldTileMgr::CheckDynamicObjectPosition(QmFieldObject* object, bool /*includeInActive*/) {
  for (const TileCoord& c : object->AreaInfo.GetTileCoords(false)) {
    const QmFieldTileInfo* info = GetTileInfo(c);
    if (!info || !info->IsCheckPlaceOption(object->PlaceOption(), object->AreaInfo.WallKind(), false)) return false;
  }
  return true;
}

std::vector<QmFieldObject*> QmFieldTileMgr::CheckInFieldObjets(TileCoord tile, bool includeInActive, bool wallMousePick) {
  std::vector<QmFieldObject*> found;
  for (QmFieldObject* object : GetFieldObjects(includeInActive))
    if (rt::IsAlive(object) && object->AreaInfo.CheckInArea(tile, wallMousePick)) found.push_back(object);
  return found;
}

// Returns the first hit in list order, which need not be the one nearest the ray's origin. The
// caller's tile is written only on a hit.
QmFieldObject* QmFieldTileMgr::RayCastToPutonArea(const rt::Ray& ray, bool includeInActive, TileCoord& tile) {
  for (QmFieldObject* object : GetFieldObjects(includeInActive)) {
    if (!rt::IsAlive(object)) continue;
    TileCoord hit;
    if (object->RayCastPutonArea(ray, false, hit)) {
      tile = hit;
      return object;
    }
  }
  return nullptr;
}

// Here too list order decides between several hits, and the hit details are dropped.
QmFieldObject* QmFieldTileMgr::RayCastToObject(QmFieldDepthChecker::eQmRayCastKind kind, const rt::Ray& ray,
                                               bool includeInActive) {
  for (QmFieldObject* object : GetFieldObjects(includeInActive)) {
    rt::RaycastHit hit;
    if (rt::IsAlive(object) && object->RayCast(kind, ray, hit)) return object;
  }
  return nullptr;
}

// Picks the area that holds most of the object's tiles and returns its control zone, or 0 when no
// area holds a tile. With four tiles in one floor and two in another, the first floor's zone is
// returned.
int32_t QmFieldTileMgr::FindFieldObjectZoneID(QmFieldObject* object) {
  const bool wall = object->ObjectKind == eQmFieldObjectKind::Furniture_Wall;
  const auto areas = GetAreaList(true, wall ? std::vector<eQmFieldAreaKind>{eQmFieldAreaKind::Wall, eQmFieldAreaKind::RegionWall}
                                            : std::vector<eQmFieldAreaKind>{eQmFieldAreaKind::Floor, eQmFieldAreaKind::RegionFloor});
  // An object put on another is located by its holder's footprint, though its own kind has already
  // chosen between wall and floor areas.
  QmFieldObject* holder = object->PutonParent() ? object->PutonParent() : object;
  std::vector<QmFieldArea*> kept;
  for (QmFieldArea* area : areas) {
    // The count is scratch space on the area itself and must be reset, since an earlier call
    // leaves its value there.
    area->TempAreaInCount = 0;
    for (const TileCoord& c : holder->AreaInfo.GetTileCoords(false))
      if (area->Info.CheckInArea(c, false)) ++area->TempAreaInCount;
    if (area->TempAreaInCount >= 1) kept.push_back(area);
  }
  if (kept.empty()) return 0;
  // A stable sort keeps the order of GetAreaList between areas with equal counts, so ties resolve
  // the same way for the same list.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const QmFieldArea* a, const QmFieldArea* b) { return a->TempAreaInCount > b->TempAreaInCount; });
  return kept.front()->MyControlZoneID();
}

// ---- The template's action spots

bool QmFieldTileMgr::IsExistUIModeObject(eQmUIMode mode) const {
  // Spots store their mode as text, so the enum is turned into its name once before the loop.
  const std::string name = rt::EnumToString(mode);
  for (const QmFieldActionCtrl* spot : FieldActionCtrlList)
    if (rt::IsAlive(spot) && spot->ActionType == QmFieldActionCtrl::eActionType::UI_BeginMode && spot->UIMode == name)
      return true;
  return false;
}

// A grade of 0 accepts any grade; otherwise it is a minimum, so asking for 2 also accepts a row of
// grade 3. Group 0 matches nothing.
bool QmFieldTileMgr::IsExistCraftingObject(int32_t groupId, int32_t grade) const {
  if (groupId == 0) return false;
  for (const QmFieldActionCtrl* spot : FieldActionCtrlList) {
    // Item id 0 means the spot has no crafting item, so no row is looked up.
    if (!rt::IsAlive(spot) || spot->CraftObjItemId == 0) continue;
    const auto* row = Quenmar::GameData::DBC_ItemData::GetData(spot->CraftObjItemId, false);
    if (row && row->ItemGroupId() == groupId && (grade == 0 || row->Grade() >= grade)) return true;
  }
  return false;
}
