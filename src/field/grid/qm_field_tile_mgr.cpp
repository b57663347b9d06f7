/*
 * Keeps one field's grid and converts between tiles and local, world and screen points. Awake
 * gathers objects and zones, computes matrices and tile corners, and builds the path map last,
 * since that reads the tile records. The records lie row by row from RealStartCoord, and lookups
 * derive their index from mGapCoord. Status is layered: the area pass rewrites StatusByArea, the
 * object pass is separate, and the path finder receives the records afterwards. The state of a
 * zone decides whether its areas count in searches and whether they leave lock bits on their
 * tiles.
 */
#include "field/grid/qm_field_tile_mgr.h"

#include <algorithm>
#include <cmath>

#include "field/field_reset_stage.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_zone.h"
#include "gamedata/world/world_enums.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"

using S = eQmTileStatus;
using eLayerKind = QmFieldDepthChecker::eLayerKind;

namespace {

// The manager that woke last, or null; Get() hands it out without a check.
QmFieldTileMgr* sInstance = nullptr;
constexpr float kTile = Constants::TILE_SIZE_X;

// Prefers the main camera and falls back to the current one; callers must handle null.
rt::Camera* FieldCamera() {
  rt::Camera* camera = rt::Camera::Main();
  return camera ? camera : rt::Camera::Current();
}

std::array<rt::Vector3, 4>& TempRectPos() {
  // One buffer serves both GetAreaWorldCorners overloads, so a returned reference holds only until
  // the next call. Copy it to keep two outlines.
  static std::array<rt::Vector3, 4> corners{};
  return corners;
}

}  // namespace

RT_GLOBAL_RESET(kQmResetStageField, "QmFieldTileMgr", [] { sInstance = nullptr; })

QmFieldTileMgr* QmFieldTileMgr::Get() { return sInstance; }

void QmFieldTileMgr::Awake() {
  // Get() answers from here on, before the matrices and tile corners exist.
  sInstance = this;
  CollectTemplateObjects();
  CollectChildZones();
  CalculateFieldPlane();
  CalculateGridRectPos();
  PlaceStaticObjects();
  // Each area remembers its authored sprite, so a re-skin can be taken back.
  for (QmFieldArea* area : GetComponentsInChildren<QmFieldArea>(true)) area->SaveDefaultSpriteName();
  UpdateZoneVisible();
  // Comes after the corner calculation because a tile's position() is read from its computed
  // corners.
  PathFinder().BuildNodeMap(RealStartCoord, RealEndCoord, TileInfos);
}

void QmFieldTileMgr::OnDestroy() {
  // If another manager has woken in the meantime, its pointer must survive the end of this one.
  if (sInstance == this) sInstance = nullptr;
}

// ---- Plane and matrices

void QmFieldTileMgr::CalculateFieldPlane() {
  // Set before the work: a lazy getter reached from the steps below would otherwise call back into
  // this method.
  InitFieldPlane = true;
  rt::Transform* root = GetTransform();
  const rt::Quaternion authored = root->LocalRotation();
  // The root is turned to FieldRotation just long enough to read its matrices, then put back. The
  // stored matrices can therefore differ from those of the live transform.
  root->SetLocalEulerAngles(FieldRotation);
  m_Field_LocalToWorldMatrix = root->LocalToWorldMatrix();
  m_Field_WorldToLocalMatrix = root->WorldToLocalMatrix();
  root->SetLocalRotation(authored);
  // Refills mRealWorldCorners from the matrix read above; the plane on the next line is built from
  // three of them, so this order must stay.
  RealWorldCorners();
  FieldPlane = rt::Plane(mRealWorldCorners[0], mRealWorldCorners[1], mRealWorldCorners[2]);
  // Transformed as a direction, without the root's translation, so it can be added to a tile's
  // corner to reach its centre.
  m_TileCenterDir = m_Field_LocalToWorldMatrix.MultiplyVector({kTile / 2, Constants::TILE_SIZE_Y / 2, 0});
  CalculateGridRectPos();
  TurnFieldObjects();
}

const rt::Matrix4x4& QmFieldTileMgr::Field_LocalToWorldMatrix() {
  if (!InitFieldPlane) CalculateFieldPlane();
  return m_Field_LocalToWorldMatrix;
}

const rt::Matrix4x4& QmFieldTileMgr::Field_WorldToLocalMatrix() {
  if (!InitFieldPlane) CalculateFieldPlane();
  return m_Field_WorldToLocalMatrix;
}

rt::Vector3 QmFieldTileMgr::TileCenterDir() {
  if (!InitFieldPlane) CalculateFieldPlane();
  return m_TileCenterDir;
}

TileCoord QmFieldTileMgr::RealCenterCoord() const {
  // Integer division drops the fraction toward zero: 0 and 5 give 2, while -5 and 0 give -2.
  return {(RealStartCoord.x + RealEndCoord.x) / 2, (RealStartCoord.y + RealEndCoord.y) / 2};
}

const std::array<rt::Vector3, 4>& QmFieldTileMgr::RealWorldCorners() {
  const auto& m = m_Field_LocalToWorldMatrix;
  const TileCoord s = RealStartCoord, e = RealEndCoord;
  // The corners run round the rectangle: start, start x with end y, end, end x with start y.
  // Neighbours in the array are neighbours on the outline.
  mRealWorldCorners = {m.MultiplyPoint3x4({s.x * kTile, s.y * kTile, 0}), m.MultiplyPoint3x4({s.x * kTile, e.y * kTile, 0}),
                       m.MultiplyPoint3x4({e.x * kTile, e.y * kTile, 0}), m.MultiplyPoint3x4({e.x * kTile, s.y * kTile, 0})};
  return mRealWorldCorners;
}

void QmFieldTileMgr::CalculateGridRectPos() {
  // The end coordinate is exclusive, so the difference is the grid's size: start (-2,0) and end
  // (10,8) make 12 by 8 tiles, 96 records.
  mGapCoord = RealEndCoord.Sub(RealStartCoord);
  // An empty or inverted grid leaves the records alone, and with this gap GetTileInfo() returns
  // null for any coordinate.
  if (mGapCoord.y < 1 || mGapCoord.x < 1) return;
  const size_t need = static_cast<size_t>(mGapCoord.x) * static_cast<size_t>(mGapCoord.y);
  // The list grows but is not cut when it is longer than needed. Growing can move the records, so
  // tile pointers taken earlier must not be used afterwards.
  if (TileInfos.size() < need) TileInfos.resize(need);  // a short template gets walkable records
  const float rootZ = GetTransform()->Position().z;
  const auto& m = m_Field_LocalToWorldMatrix;
  for (int32_t i = 0; i < mGapCoord.y; ++i) {
    for (int32_t j = 0; j < mGapCoord.x; ++j) {
      // With a width of 12, column 3 of row 2 is record 27. GetTileInfo() and
      // GetNearWalkableTileCoord() use the same layout and must change with it.
      QmFieldTileInfo& info = TileInfos[static_cast<size_t>(j + i * mGapCoord.x)];
      info.coordinate = {RealStartCoord.x + j, RealStartCoord.y + i};
      const float cx = static_cast<float>(info.coordinate.x), cy = static_cast<float>(info.coordinate.y);
      info.RectPosUseZ = {m.MultiplyPoint3x4({cx * kTile, cy * kTile, 0}), m.MultiplyPoint3x4({cx * kTile, (cy + 1) * kTile, 0}),
                          m.MultiplyPoint3x4({(cx + 1) * kTile, (cy + 1) * kTile, 0}),
                          m.MultiplyPoint3x4({(cx + 1) * kTile, cy * kTile, 0})};
      info.RectPosUnUseZ = info.RectPosUseZ;
      // The second set of corners keeps x and y but is flattened to the root's depth.
      for (auto& p : info.RectPosUnUseZ) p.z = rootZ;
    }
  }
}

rt::Vector3 QmFieldTileMgr::Field_LocalToWorld(rt::Vector3 local) {
  return Field_LocalToWorldMatrix().MultiplyPoint3x4(local);
}

rt::Vector3 QmFieldTileMgr::Field_WorldToLocal(rt::Vector3 world) {
  return Field_WorldToLocalMatrix().MultiplyPoint3x4(world);
}

rt::Vector3 QmFieldTileMgr::Field_PlaneWorldPos() { return GetTransform()->Position(); }

rt::Vector3 QmFieldTileMgr::GetWorldPosByTileCoord(TileCoord coord, eQmFieldZValue zValue) {
  // This is the tile's first corner, not its centre; TileCenterDir() is the step between the two.
  rt::Vector3 p = Field_LocalToWorld({coord.x * kTile, coord.y * Constants::TILE_SIZE_Y, 0});
  // Any other zValue keeps the depth that the tilted plane gives this point.
  if (zValue == eQmFieldZValue::Zero) p.z = GetTransform()->Position().z;
  else if (zValue == eQmFieldZValue::Object) p.z = GetTransform()->Position().z + Constants::FIELD_OBJECT_Z_VALUE;
  return p;
}

TileCoord QmFieldTileMgr::GetTileCoordByLocalPos(rt::Vector3 local) {
  // Rounds down instead of truncating, so half a tile left of zero is tile -1; a plain cast would
  // fold it into tile 0.
  return {static_cast<int32_t>(std::floor(local.x / Constants::TILE_SIZE_X)),
          static_cast<int32_t>(std::floor(local.y / Constants::TILE_SIZE_Y))};
}

TileCoord QmFieldTileMgr::GetTileCoordByLocalPos(rt::Vector3 local, rt::Vector3& remainder) {
  const TileCoord tile = GetTileCoordByLocalPos(local);
  // Measured from the rounded-down tile, so it does not go negative on the far side of zero: -0.25
  // of a tile gives tile -1 and remainder 0.75 of a tile.
  remainder = {local.x - tile.x * Constants::TILE_SIZE_X, local.y - tile.y * Constants::TILE_SIZE_Y, 0};
  return tile;
}

bool QmFieldTileMgr::CheckInRealArea(TileCoord c) const {
  return c.x >= RealStartCoord.x && c.x < RealEndCoord.x && c.y >= RealStartCoord.y && c.y < RealEndCoord.y;
}

bool QmFieldTileMgr::RayCastToPlane(const rt::Ray& ray, rt::Vector3& point) {
  if (!InitFieldPlane) CalculateFieldPlane();
  float enter = 0;
  // On a miss `point` keeps the caller's value.
  if (!FieldPlane.Raycast(ray, enter)) return false;
  point = ray.GetPoint(enter);
  return true;
}

bool QmFieldTileMgr::RayCastToPlane(rt::Vector3 worldPos, rt::Vector3& point) {
  rt::Camera* camera = rt::Camera::Current() ? rt::Camera::Current() : rt::Camera::Main();
  if (!camera) return false;
  // Projects the point to the screen and casts back through that pixel, which gives the plane
  // point it appears to cover in the view, not the one directly beneath it.
  return RayCastToPlane(camera->ScreenPointToRay(camera->WorldToScreenPoint(worldPos)), point);
}

TileCoord QmFieldTileMgr::GetTileCoordByWorldPos(rt::Vector3 worldPos, bool shotRayCast) {
  rt::Camera* camera = FieldCamera();
  if (shotRayCast && camera) {
    rt::Vector3 hit;
    // Without a camera or a hit, the given position is converted as it stands.
    if (RayCastToPlane(camera->ScreenPointToRay(camera->WorldToScreenPoint(worldPos)), hit)) worldPos = hit;
  }
  return GetTileCoordByLocalPos(Field_WorldToLocal(worldPos));
}

TileCoord QmFieldTileMgr::GetTileCoordByScreenPos(rt::Vector3 screenPos) {
  // The zero start is also the fallback: with no camera or no hit, the tile of the world origin is
  // returned.
  rt::Vector3 point{};
  if (rt::Camera* camera = FieldCamera()) {
    rt::Vector3 hit;
    if (RayCastToPlane(mScreenRays.RayAt(*camera, screenPos), hit)) point = hit;
  }
  return GetTileCoordByLocalPos(Field_WorldToLocal(point));
}

QmFieldTileInfo* QmFieldTileMgr::GetTileInfo(TileCoord coord) {
  return const_cast<QmFieldTileInfo*>(static_cast<const QmFieldTileMgr*>(this)->GetTileInfo(coord));
}

const QmFieldTileInfo* QmFieldTileMgr::GetTileInfo(TileCoord coord) const {
  const TileCoord d = coord.Sub(RealStartCoord);
  // Each axis is tested before the two are joined into an index. With a width of 12, offset (12,0)
  // would otherwise read record 12, the first tile of the next row.
  if (d.x < 0 || d.x >= mGapCoord.x || d.y < 0 || d.y >= mGapCoord.y) return nullptr;
  const size_t index = static_cast<size_t>(d.x + d.y * mGapCoord.x);
  return index < TileInfos.size() ? &TileInfos[index] : nullptr;
}

QmFieldTileInfo* QmFieldTileMgr::GetTileInfoByIndex(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= TileInfos.size()) return nullptr;
  return &TileInfos[static_cast<size_t>(index)];
}

QmFieldTileInfo* QmFieldTileMgr::GetTileInfoByScreenPos(rt::Vector3 screenPos, TileCoord& tile, TileCoord& floorTile,
                                                        bool ignoreZoneVisible) {
  QmFieldTileInfo* info = GetTileInfo(GetTileCoordByScreenPos(screenPos));
  if (!info) return nullptr;
  // Both outputs stay untouched when the point is off the grid. floorTile differs from tile only
  // when the tile lies in a wall area.
  tile = floorTile = info->coordinate;
  // The status word spares most floor tiles the walk over the areas, so the answer depends on
  // CalculateStatusByArea() having run since the areas last changed.
  if (!HasAny(info->StatusByArea, Bits(S::RoomWallLeft, S::RoomWallRight, S::OutsideWall))) return info;
  const auto walls = CheckInAreas(info->coordinate, ignoreZoneVisible, false,
                                  {eQmFieldAreaKind::Wall, eQmFieldAreaKind::Stair, eQmFieldAreaKind::OutSideWall});
  const bool anyStair = std::any_of(walls.begin(), walls.end(),
                                    [](const QmFieldArea* a) { return a->Info.AreaKind == eQmFieldAreaKind::Stair; });
  // A stair among the hits keeps the picked tile itself as the floor tile; otherwise the first
  // wall found supplies it.
  if (!walls.empty() && !anyStair) floorTile = walls.front()->Info.GetFloorCoord(info->coordinate);
  return info;
}

const std::array<rt::Vector3, 4>& QmFieldTileMgr::GetAreaWorldCorners(bool isWall, TileCoord start, TileCoord end,
                                                                      int32_t e, bool zAtField) {
  TileCoord min = start, max = end;
  TileCoord::MinMax(min, max);
  auto at = [&](float x, float y) { return Field_LocalToWorld({x * kTile, y * kTile, 0}); };
  auto& out = TempRectPos();
  if (!isWall) {
    // `e` pushes out the far edges only. Area ends are inclusive, so 1 makes the outline enclose
    // the last tiles: (2,3) to (4,5) then runs from (2,3) to (5,6).
    out = {at(min.x, min.y), at(max.x + e, min.y), at(max.x + e, max.y + e), at(min.x, max.y + e)};
  } else {
    // A wall is a parallelogram slanted along the diagonal, and the shorter side gives its slanted
    // length. For (0,0) to (2,6) with e at 0, t is 2 and the corners are (0,0), (0,4), (2,6) and
    // (2,2).
    const int32_t t = std::min(max.x - min.x, max.y - min.y);
    const TileCoord mid0{min.x + t, min.y + t}, mid1{max.x - t, max.y - t};
    out = {at(min.x, min.y), at(mid1.x, mid1.y), at(max.x + e, max.y + e), at(mid0.x + e, mid0.y + e)};
  }
  if (zAtField) {
    const float z = GetTransform()->Position().z;
    for (auto& p : out) p.z = z;
  }
  return out;
}

const std::array<rt::Vector3, 4>& QmFieldTileMgr::GetAreaWorldCorners(const QmFieldAreaInfo& area, int32_t expand,
                                                                      bool zAtField) {
  // The shape follows WallKind(), not AreaKind: an area with no wall side is outlined as a
  // rectangle.
  return GetAreaWorldCorners(area.WallKind() != TileCoord::eWallKind::None, area.StartCoord, area.EndCoord, expand,
                             zAtField);
}

void QmFieldTileMgr::GetScrollLimit(rt::Transform*& leftTop, rt::Transform*& rightBottom) const {
  leftTop = mScrollAreaLeftTop.Get();
  rightBottom = mScrollAreaRightBottom.Get();
}

const std::array<rt::Vector3, 4>& QmFieldTileMgr::GetScrollLimitCorners() const {
  // Shared between calls, so the reference shows the latest result. If either marker is missing,
  // all four corners are zero.
  static std::array<rt::Vector3, 4> corners{};
  rt::Transform* lt = mScrollAreaLeftTop.Get();
  rt::Transform* rb = mScrollAreaRightBottom.Get();
  if (!lt || !rb) {
    corners = {};
    return corners;
  }
  const rt::Vector3 a = lt->Position(), b = rb->Position();
  corners = {rt::Vector3{a.x, a.y, 0}, rt::Vector3{b.x, a.y, 0}, rt::Vector3{b.x, b.y, 0}, rt::Vector3{a.x, b.y, 0}};
  return corners;
}

IQmFieldPathFinder& QmFieldTileMgr::PathFinder() { return FieldPathFinderSeam().Get(); }

// ---- Areas and zones

const std::vector<QmFieldArea*>& QmFieldTileMgr::FieldAreas() {
  // Gathered on first use, inactive areas included, and reused while the flag stays set; areas
  // added later do not show up by themselves.
  if (!areasCollected_) {
    mFieldAreas = GetComponentsInChildren<QmFieldArea>(true);
    areasCollected_ = true;
  }
  return mFieldAreas;
}

void QmFieldTileMgr::CollectChildZones() {
  mZoneDic.clear();
  for (QmFieldZone* zone : GetComponentsInChildren<QmFieldZone>(true)) {
    // Cleared before the duplicate test, so a zone that loses its id to an earlier one ends up
    // with no areas as well as inactive.
    zone->MyAreaList.clear();
    if (mZoneDic.count(zone->ZoneID)) {
      // The first zone of an id wins.
      if (zone->GetGameObject()) zone->GetGameObject()->SetActive(false);
      continue;
    }
    mZoneDic[zone->ZoneID] = zone;
    zone->MyAreaList = zone->GetComponentsInChildren<QmFieldArea>(true);
  }
  mVisibles = GetComponentsInChildren<QmFieldVisible>(true);
  for (QmFieldVisible* group : mVisibles) {
    const int32_t id = group->GetUniqueZoneID();
    // A visibility group tied to a single zone lends that zone its areas too. An id below 1, or
    // one without a zone, adds nothing.
    auto it = id > 0 ? mZoneDic.find(id) : mZoneDic.end();
    if (it == mZoneDic.end()) continue;
    for (QmFieldArea* area : group->GetComponentsInChildren<QmFieldArea>(true)) it->second->MyAreaList.push_back(area);
  }
}

bool QmFieldTileMgr::GetFieldZone(int32_t id, QmFieldZone*& zone) const {
  auto it = mZoneDic.find(id);
  // The output is always written, and is null when the id is unknown.
  zone = it == mZoneDic.end() ? nullptr : it->second;
  return zone != nullptr;
}

std::vector<QmFieldZone*> QmFieldTileMgr::GetZoneList() const {
  std::vector<QmFieldZone*> list;
  for (const auto& [id, zone] : mZoneDic) list.push_back(zone);
  return list;
}

std::vector<int32_t> QmFieldTileMgr::GetOpenZoneIdList() const {
  std::vector<int32_t> ids;
  for (const auto& [id, zone] : mZoneDic)
    if (zone->CurrentState == eQmZoneState::Opened) ids.push_back(id);
  return ids;
}

const std::vector<QmFieldArea*>* QmFieldTileMgr::GetZoneAreaList(int32_t zoneId) const {
  auto it = mZoneDic.find(zoneId);
  // Points into the zone's own list, so CollectChildZones() changes what the caller sees; null
  // means an unknown id, not an empty zone.
  return it == mZoneDic.end() ? nullptr : &it->second->MyAreaList;
}

void QmFieldTileMgr::SetZoneState(int32_t zoneId, eQmZoneState state) {
  // Stores the state and no more. Lock bits and visibility follow when CalculateStatusByArea() and
  // UpdateZoneVisible() next run; an unknown id is ignored.
  if (auto it = mZoneDic.find(zoneId); it != mZoneDic.end()) it->second->CurrentState = state;
}

void QmFieldTileMgr::SetZonePresetState(int32_t zoneId, eQmZoneState state) {
  if (auto it = mZoneDic.find(zoneId); it != mZoneDic.end()) it->second->PresetState = state;
}

bool QmFieldTileMgr::IsAreaCounting(const QmFieldArea* area, bool ignoreZoneVisible) const {
  if (ignoreZoneVisible) return true;
  const int32_t id = area->MyControlZoneID();
  if (id < 1) return true;
  auto it = mZoneDic.find(id);
  // An area is left out only when its zone is known and not open; areas with no zone, or with an
  // id nobody registered, count.
  return it == mZoneDic.end() || it->second->CurrentState == eQmZoneState::Opened;
}

std::vector<QmFieldArea*> QmFieldTileMgr::GetAreaList(bool ignoreZoneVisible, const std::vector<eQmFieldAreaKind>& kinds) {
  std::vector<QmFieldArea*> list;
  // No kinds means no areas here, whereas in CheckInAreas() an empty list stands for every kind.
  if (kinds.empty()) return list;
  for (QmFieldArea* area : FieldAreas())
    if (std::find(kinds.begin(), kinds.end(), area->Info.AreaKind) != kinds.end() && IsAreaCounting(area, ignoreZoneVisible))
      list.push_back(area);
  return list;
}

std::vector<QmFieldArea*> QmFieldTileMgr::CheckInAreas(TileCoord tile, bool ignoreZoneVisible, bool wallMousePick,
                                                       const std::vector<eQmFieldAreaKind>& kinds) {
  std::vector<QmFieldArea*> list;
  CheckInAreas(tile, ignoreZoneVisible, wallMousePick, kinds, list);
  return list;
}

void QmFieldTileMgr::CheckInAreas(TileCoord tile, bool ignoreZoneVisible, bool wallMousePick,
                                  const std::vector<eQmFieldAreaKind>& kinds, std::vector<QmFieldArea*>& list) {
  // The caller's list is emptied even when the tile turns out to be off the grid, so old hits are
  // not mistaken for new ones.
  list.clear();
  if (TileInfos.empty() || !GetTileInfo(tile)) return;
  for (QmFieldArea* area : FieldAreas()) {
    if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), area->Info.AreaKind) == kinds.end()) continue;
    if (IsAreaCounting(area, ignoreZoneVisible) && area->Info.CheckInArea(tile, wallMousePick)) list.push_back(area);
  }
}

void QmFieldTileMgr::CalculateStatusByArea(bool ignoreZoneVisible) {
  // The areas write into this word one after another, so it must start from zero or bits from the
  // last pass would remain.
  for (auto& info : TileInfos) info.StatusByArea = 0;
  for (QmFieldArea* area : FieldAreas()) {
    QmFieldAreaInfo& a = area->Info;
    bool locked = false;
    if (!ignoreZoneVisible) {
      const int32_t id = area->MyControlZoneID();
      auto it = id >= 1 ? mZoneDic.find(id) : mZoneDic.end();
      locked = it != mZoneDic.end() && it->second->CurrentState != eQmZoneState::Opened;
    }
    int32_t lockBit = Bits(S::LockByZone);
    // A locked wall blocks just its own side, which lets the placement test keep the other side of
    // a corner usable; other kinds lock the whole tile.
    if (a.AreaKind == eQmFieldAreaKind::Wall)
      lockBit = Bits(a.WallKind() == TileCoord::eWallKind::Left ? S::LockByZoneLeft : S::LockByZoneRight);
    for (const TileCoord& c : a.GetTileCoords(false)) {
      QmFieldTileInfo* info = GetTileInfo(c);
      if (!info) continue;
      a.ApplyInArea(info->StatusByArea);
      // The lock goes on the area's own tiles; the expanded edge below gets edge bits without it.
      if (locked) info->StatusByArea |= lockBit;
    }
    for (const TileCoord& c : a.GetExpandEdgeTileCoords())
      if (QmFieldTileInfo* info = GetTileInfo(c)) a.ApplyInExpandEdge(info->StatusByArea);
  }
  BlockStaticObjectTiles();
}

void QmFieldTileMgr::SettingPathFinder_Walkables(bool withProduceDynamic) {
  // Both status passes must finish before the hand-over, because the walk rules read all three
  // words.
  CalculateStatusByArea(false);
  CalculateStatusByFieldObject(withProduceDynamic);
  PathFinder().SetWalkables(TileInfos);
}

void QmFieldTileMgr::UpdatePathFinder() {
  // Refreshes the area word alone; StatusByObject goes to the path finder as the last object pass
  // left it.
  CalculateStatusByArea(false);
  PathFinder().SetWalkables(TileInfos);
}

int32_t QmFieldTileMgr::GetTileStatus(TileCoord tile, bool withBase, bool withArea, bool withFieldObject) const {
  const QmFieldTileInfo* info = TileInfos.empty() ? nullptr : GetTileInfo(tile);
  // An unknown tile reports OutOfRange rather than 0, so a caller testing for limit bits refuses
  // it.
  if (!info) return Bits(S::OutOfRange);
  int32_t status = 0;
  if (withBase) status |= info->Status;
  if (withArea) status |= info->StatusByArea;
  if (withFieldObject) status |= info->StatusByObject;
  return status;
}

bool QmFieldTileMgr::GetTileWalkableWithArea(TileCoord tile, bool /*includeInActive*/) const {
  const QmFieldTileInfo* info = GetTileInfo(tile);
  if (!info) return false;
  // The base word is joined into the area argument, so a door or lock painted in the base counts
  // as if an area had set it. The 0 leaves placed objects out.
  return QmFieldTileInfo::CheckWalkableChar(info->Status, info->Status | info->StatusByArea, 0);
}

void QmFieldTileMgr::UpdateZoneVisible() {
  const bool inGuildSquare = false;  // the object registry's field type arrives with the room objects
  for (QmFieldVisible* group : mVisibles) {
    // The groups were gathered earlier and may have been destroyed since.
    if (!rt::IsAlive(group)) continue;
    group->mIsVisible = group->IsConditionOk(mZoneDic);
    if (group->DisplayKind == QmFieldVisible::eKind::ToggleActive) {
      if (inGuildSquare && !group->mIsVisible && group->GetGameObject()->Name().find("DeactiveObj") != std::string::npos) {
        for (QmFieldArea* area : group->GetComponentsInChildren<QmFieldArea>(false))
          if (area->Info.AreaKind == eQmFieldAreaKind::Door) area->Info.AreaKind = eQmFieldAreaKind::Floor;
      }
      group->GetGameObject()->SetActive(group->mIsVisible);
    } else if (group->DisplayKind == QmFieldVisible::eKind::ColorTint) {
      const rt::Color color = group->mIsVisible ? group->ColorTrue : group->ColorFalse;
      // Inactive children are tinted as well, so they already have the right colour when they are
      // shown later.
      for (QmFieldDepthChecker* d : group->GetComponentsInChildren<QmFieldDepthChecker>(true))
        d->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::Field, color);
    }
  }
  UpdateFieldObjectsZoneVisible();
}

bool QmFieldTileMgr::IsWalkableAt(eQmWalkableKind kind, TileCoord coord) const {
  const QmFieldTileInfo* info = GetTileInfo(coord);
  return info && info->IsWalkable(kind);
}

bool QmFieldTileMgr::GetNearWalkableTileCoord(eQmWalkableKind kind, TileCoord tile, TileCoord origin, int32_t minSide,
                                              int32_t maxSide, TileCoord& result, int32_t matchingCount) {
  // Searches square rings outward from `tile`, but ranks what it finds by distance to `origin`.
  // matchingCount is how many nearer candidates to pass over. `result` holds `tile` again whenever
  // the search fails.
  result = tile;
  if (!GetTileInfo(tile)) return false;
  // The start tile wins at once if it is walkable, whatever matchingCount says.
  if (minSide == 0 && IsWalkableAt(kind, tile)) return true;
  auto& list = nearCandidates_;
  list.clear();
  // Each ring side is clipped to the grid once; the records are read by index.
  const int32_t sx = RealStartCoord.x, sy = RealStartCoord.y, w = mGapCoord.x, h = mGapCoord.y;
  const bool fieldObject = kind == eQmWalkableKind::FieldObject;
  auto row = [&](int32_t y, int32_t x0, int32_t x1) {
    if (y < sy || y >= sy + h) return;
    // A side that lies wholly off the grid ends with x0 above x1, and the loop does not run.
    x0 = std::max(x0, sx), x1 = std::min(x1, sx + w - 1);
    const size_t first = static_cast<size_t>((y - sy) * w);
    for (int32_t x = x0; x <= x1; ++x) {
      const QmFieldTileInfo& t = TileInfos[first + static_cast<size_t>(x - sx)];
      if (fieldObject ? t.IsWalkableFieldObj() : t.IsWalkableChar()) list.push_back({x, y});
    }
  };
  auto column = [&](int32_t x, int32_t y0, int32_t y1) {
    if (x < sx || x >= sx + w) return;
    y0 = std::max(y0, sy), y1 = std::min(y1, sy + h - 1);
    for (int32_t y = y0; y <= y1; ++y) {
      const QmFieldTileInfo& t = TileInfos[static_cast<size_t>((y - sy) * w + (x - sx))];
      if (fieldObject ? t.IsWalkableFieldObj() : t.IsWalkableChar()) list.push_back({x, y});
    }
  };
  // The two helpers index the records without a size test of their own, so a list shorter than the
  // grid has to stop here.
  if (TileInfos.size() < static_cast<size_t>(std::max(0, w)) * static_cast<size_t>(std::max(0, h))) return false;
  const int32_t cx = tile.x, cy = tile.y;
  for (int32_t i = std::max(1, minSide); i <= maxSide; ++i) {
    // The rows take the corners and the columns leave them out, so no tile is listed twice: ring 1
    // is 3 + 1 + 1 + 3, eight tiles.
    row(cy - i, cx - i, cx + i);
    column(cx - i, cy - i + 1, cy + i - 1);
    column(cx + i, cy - i + 1, cy + i - 1);
    row(cy + i, cx - i, cx + i);
    // Candidates add up from ring to ring until there is one at index matchingCount: a value of 2
    // needs three. The search stops at that ring, so a tile in a later ring is not considered even
    // if it lies nearer to `origin`.
    if (list.size() > static_cast<size_t>(std::max(0, matchingCount))) {
      const auto nth = list.begin() + std::max(0, matchingCount);
      // Puts just the wanted candidate in its sorted place, which is cheaper than a full sort;
      // which of several equally distant tiles is taken is unspecified.
      std::nth_element(list.begin(), nth, list.end(), [&](const TileCoord& a, const TileCoord& b) {
        return a.SqrMagnitude(origin) < b.SqrMagnitude(origin);
      });
      result = *nth;
      return true;
    }
  }
  result = tile;
  return false;
}

bool QmFieldTileMgr::GetRandomWalkableTileCoord(eQmWalkableKind kind, bool ignoreZoneVisible, TileCoord& result,
                                                const std::vector<eQmFieldAreaKind>& kinds) {
  const auto areas = GetAreaList(ignoreZoneVisible, kinds);
  int64_t total = 0;
  for (QmFieldArea* a : areas) total += std::max(0, a->Info.TileCount());
  // Areas that hold no tile (a square wall strip) cannot be drawn; with none left, the doors.
  if (!areas.empty() && total > 0) {
    // Draws over the tiles of all areas together, so larger areas are chosen more often. With
    // areas of 10 and 30 tiles, a pick of 12 passes the first, becomes 2 and lands in the second.
    int64_t pick = random_.Next(static_cast<int32_t>(total));
    QmFieldArea* chosen = areas.back();
    for (QmFieldArea* a : areas) {
      const int32_t count = std::max(0, a->Info.TileCount());
      if (pick < count) {
        chosen = a;
        break;
      }
      pick -= count;
    }
    const auto& tiles = chosen->Info.GetTileCoords(false);
    if (!tiles.empty()) {
      const TileCoord start = tiles[static_cast<size_t>(random_.Next(static_cast<int32_t>(tiles.size())))];
      // A generous bound: from a start inside the grid the rings can reach every tile, and the
      // parts outside are clipped away.
      const int32_t maxSide = 2 * static_cast<int32_t>(std::floor(RealStartCoord.Magnitude(RealEndCoord)));
      return GetNearWalkableTileCoord(kind, start, start, 0, maxSide, result, 0);
    }
  }
  // Reached when no matching area yields a tile, not when the ring search fails. Characters then
  // get a random tile of the first door, without a walk test; field objects get the zero
  // coordinate and false.
  if (kind == eQmWalkableKind::CharObject) {
    const auto doors = GetAreaList(ignoreZoneVisible, {eQmFieldAreaKind::Door});
    if (!doors.empty()) {
      const auto& tiles = doors.front()->Info.GetTileCoords(false);
      if (!tiles.empty()) {
        result = tiles[static_cast<size_t>(random_.Next(static_cast<int32_t>(tiles.size())))];
        return true;
      }
    }
  }
  result = TileCoord::zero;
  return false;
}

std::optional<std::vector<TileCoord>> QmFieldTileMgr::GetNewGatherFarmTileCoords(int32_t gatherFarmType, int32_t count) {
  using Quenmar::GameData::Type_GatherFarmType;
  // nullopt answers a count that asks for nothing. An unhandled farm type, or one with no free
  // tile, gives an empty list instead.
  if (count <= 0) return std::nullopt;
  std::vector<QmFieldArea*> areas;
  if (gatherFarmType == static_cast<int32_t>(Type_GatherFarmType::FORESTCOLLECT))
    areas = GetAreaList(false, {eQmFieldAreaKind::ForestFloor});
  else if (gatherFarmType == static_cast<int32_t>(Type_GatherFarmType::BEACHCOLLECT))
    areas = GetAreaList(false, {eQmFieldAreaKind::BeachFloor});
  std::vector<TileCoord> candidates;
  for (QmFieldArea* area : areas)
    for (const TileCoord& c : area->Info.GetTileCoords(false))
      if (const QmFieldTileInfo* info = GetTileInfo(c); info && info->IsCollectFarmPos()) candidates.push_back(c);
  // With too few candidates all of them are returned, in area order and without a draw. This also
  // ensures that the loop below never draws from an empty list.
  if (static_cast<size_t>(count) >= candidates.size()) return candidates;
  std::vector<TileCoord> result;
  for (int32_t i = 0; i < count; ++i) {
    const size_t at = static_cast<size_t>(random_.Next(static_cast<int32_t>(candidates.size())));
    result.push_back(candidates[at]);
    // A drawn entry is removed so that it cannot be drawn again.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return result;
}
