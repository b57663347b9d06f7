/*
 * Draws tile outlines for the areas of the open zones as line objects that start hidden, and shows
 * those that suit the object held in the edit. InitForField finds or makes the maker and runs init
 * when the tile manager has changed; init removes the old lines, prepares material and colours,
 * and fills the floor and wall lists zone by zone. Afterwards the grids are only switched on and
 * off, and SetGrid_Floor and SetGrid_Wall do that after a short wait.
 */
#include "field/placement/qm_room_grid_maker.h"

#include <array>
#include <exception>

#include "field/field_reset_stage.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_info.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/items/avatar_rules.h"
#include "gamedata/items/colour_tables.h"
#include "runtime/base/format.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/lines/line.h"
#include "runtime/lines/lines.h"

using P = eQmPlaceOption;
using Quenmar::GameData::Type_ItemPlaceLocateType;

namespace {
constexpr int32_t Bit(P p) { return static_cast<int32_t>(p); }

// Which lines each area kind of a zone gets.
struct AreaLine {
  eQmFieldAreaKind kind;
  int32_t option;
};
// The option is used twice: it selects the tiles of the area that get an outline, and it is kept
// with the grid to be matched against the held object's option. An area kind missing from this
// table gets no lines.
constexpr AreaLine kAreaLines[] = {
    {eQmFieldAreaKind::Floor, Bit(P::IsFloor) | Bit(P::IsCanMove)},
    {eQmFieldAreaKind::BeachFloor, Bit(P::IsBeach) | Bit(P::IsCanMove)},
    {eQmFieldAreaKind::Fishery, Bit(P::IsFishery) | Bit(P::IsCanMove)},
    {eQmFieldAreaKind::Wall, Bit(P::IsWall) | Bit(P::IsCanMove)},
    {eQmFieldAreaKind::RegionFloor, Bit(P::IsGround) | Bit(P::IsCanMove)},
};

rt::Vector2 Corner(const QmFieldTileInfo& tile, int c) { return {tile.RectPosUnUseZ[c].x, tile.RectPosUnUseZ[c].y}; }

// The four edges through the corners, as discrete segments.
void WriteLoop(std::vector<rt::Vector2>& points, size_t at, const std::array<rt::Vector2, 4>& c) {
  // Each edge takes two points, so the caller must have room for eight from `at`. The modulo
  // closes the loop: edge 3 runs from corner 3 back to corner 0.
  for (int e = 0; e < 4; ++e) {
    points[at + 2 * e] = c[e];
    points[at + 2 * e + 1] = c[(e + 1) % 4];
  }
}

bool IsOpenZone(QmFieldTileMgr& mgr, int32_t zoneId) {
  for (int32_t id : mgr.GetOpenZoneIdList())
    if (id == zoneId) return true;
  return false;
}
}  // namespace

RT_GLOBAL_RESET(kQmResetStageField, "QmRoomGridMaker", [] { QmRoomGridMaker::ForgetInstance(); })

void QmGridObject::SetActiveGrid(bool active) {
  if (rt::GameObject* go = gridObject.Get()) go->SetActive(active);
}

// A line is taken down through its own Destroy, with the dynamic visibility set by MakeLine
// switched off first; an object without a line is destroyed directly. The cleared reference makes
// a second call do nothing.
void QmGridObject::Destory() {
  rt::GameObject* go = gridObject.Get();
  if (!go) return;
  if (rt::lines::Line* line = go->GetComponent<rt::lines::Line>()) {
    line->SetDynamicVisibility(false);
    rt::lines::Line::Destroy(line);
  } else {
    rt::Object::DestroyImmediate(go);
  }
  gridObject = nullptr;
}

void QmRoomGridMaker::Awake() {
  QmFieldDepthChecker::Awake();
  sInstance = this;
}

void QmRoomGridMaker::OnDestroy() {
  // Done while the maker is still whole, before the base class shuts down.
  RemoveAllGrid();
  QmFieldDepthChecker::OnDestroy();
  if (sInstance == this) sInstance = nullptr;
}

// The colour table may be null; the lookup then runs on an empty list of rows.
rt::Color QmRoomGridMaker::GetGridColor(int32_t placeLocate) {
  std::vector<const Quenmar::GameData::DBC_FlatColorData*> rows;
  if (const auto* all = Quenmar::GameData::DBC_FlatColorData::GetAll()) rows.assign(all->begin(), all->end());
  const Quenmar::GameData::QmColor c =
      Quenmar::GameData::QmFlatColors(std::move(rows)).GridLineColor(static_cast<Type_ItemPlaceLocateType>(placeLocate));
  return {c.r, c.g, c.b, c.a};
}

void QmRoomGridMaker::init() {
  // A room set-up or swap draws everything again: the earlier lines and material go first.
  RemoveAllGrid();
  rt::lines::Lines::SetUseMeshLines(true);
  sInstance = this;
  // Every line shares this material, so it must exist before CreateAllGrid. The lines bring their
  // own colours per segment, and the material's main colour stays white.
  lineMat = std::make_shared<rt::Material>(nullptr);
  lineMat->SetRenderQueue(rt::RenderQueue::Transparent);
  lineMat->SetMainColor(rt::Color::White());
  floorColor = GetGridColor(static_cast<int32_t>(Type_ItemPlaceLocateType::FLOORTYPE));
  wallColor = GetGridColor(static_cast<int32_t>(Type_ItemPlaceLocateType::WALLTYPE));
  floorGrids.clear();
  wallGrids.clear();
  CreateAllGrid();
}

QmRoomGridMaker* QmRoomGridMaker::InitForField() {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  // Without a tile manager nothing is made or redrawn, and the result is the earlier maker or
  // null.
  if (!mgr) return sInstance;
  QmRoomGridMaker* maker = sInstance;
  if (!maker) maker = rt::GameObject::Create("GridMaker")->AddComponent<QmRoomGridMaker>();
  // Repeated calls for the same tile manager keep the lines already drawn; a different manager
  // means a new field and a full redraw.
  if (maker->drawnFor_.Get() != mgr) maker->init();
  return maker;
}

void QmRoomGridMaker::CreateAllGrid() {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  // Recorded even when null, so a drawing without a manager does not count as done: InitForField
  // sees a difference once there is one.
  drawnFor_ = mgr;
  if (!mgr) return;
  for (int32_t zoneId : mgr->GetOpenZoneIdList()) CreateGrid(zoneId);
}

void QmRoomGridMaker::CreateGrid(int32_t zoneId) {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  const std::vector<QmFieldArea*>* areas = mgr ? mgr->GetZoneAreaList(zoneId) : nullptr;
  if (areas) {
    for (QmFieldArea* area : *areas) {
      if (!area) continue;
      // The search goes on after a match, so a second entry for the same area kind would give it a
      // second grid.
      for (const AreaLine& entry : kAreaLines)
        if (entry.kind == area->Info.AreaKind) MakeGrid(*area, entry.option);
    }
  }
  SettingDepth(eSettingDepthOption::Field);
}

// The zone is drawn before the wait, so a caller that awaits one zone after another spreads the
// work over several frames.
rt::Routine QmRoomGridMaker::CreateGridTask(rt::Ref<QmRoomGridMaker> self, int32_t zoneId) {
  if (self) self->CreateGrid(zoneId);
  rt::NextFrame next;
  co_await next;
}

void QmRoomGridMaker::MakeGrid(QmFieldArea& area, int32_t placeOption) {
  try {
    if (area.Info.AreaKind == eQmFieldAreaKind::Wall)
      DrawWallGrid(area, placeOption);
    else
      DrawFloorGrid(area, placeOption);
  } catch (const std::exception&) {
    // A line that cannot be drawn leaves its zone without that grid.
  }
}

rt::lines::Line* QmRoomGridMaker::MakeLine(const std::string& name, std::vector<rt::Vector2> points, rt::Color color) {
  // Counted before the points are moved into the line. Two points make a segment: an area of 2 by
  // 3 tiles has 48 points and so needs 24 colours.
  const size_t segments = points.size() / 2;
  rt::lines::Line* line = rt::lines::Line::Make(name, std::move(points), lineMat, lineWidth, rt::lines::LineType::Discrete);
  line->GetGameObject()->GetTransform()->SetParent(GetTransform(), true);
  line->SetDynamicVisibility(true);
  line->SetColors(std::vector<rt::Color>(segments, color));
  line->SetLayer(rt::LayerMask::NameToLayer("BuildObject"));
  // These are starting values; SetSpriteDepth later overwrites both the sorting layer and the
  // order.
  line->SetSortingLayerName("Field");
  line->SetSortingOrder(1600);
  line->SetDrawDepth(1);
  line->Draw();
  rt::Transform* t = line->GetGameObject()->GetTransform();
  const rt::Vector3 p = t->Position();
  t->SetPosition({p.x, p.y, 0});
  line->GetGameObject()->SetActive(false);
  return line;
}

rt::GameObject* QmRoomGridMaker::DrawFloorGrid(QmFieldArea& area, int32_t placeOption) {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  const int32_t w = area.Info.GridXCount(), h = area.Info.GridYCount();
  const TileCoord s = area.Info.StartCoord;
  // Stops an area without tiles, where the product is 0; a single tile already gives 8 points.
  if (!mgr || w * h * 8 < 2) return nullptr;
  std::vector<rt::Vector2> points(static_cast<size_t>(w) * h * 8);
  size_t at = 0;
  for (int32_t i = 0; i < w; ++i) {
    for (int32_t j = 0; j < h; ++j, at += 8) {
      const QmFieldTileInfo* tile = mgr->GetTileInfo(TileCoord{s.x + i, s.y + j});
      // `at` advances in the loop header, so a skipped tile keeps its eight default points, which
      // are segments of no length, and the others keep their places. With h = 3 the tile at i = 1,
      // j = 2 starts at point 40.
      if (!tile || !tile->IsCheckPlaceOption(placeOption, TileCoord::eWallKind::None, false)) continue;
      WriteLoop(points, at, {Corner(*tile, 0), Corner(*tile, 1), Corner(*tile, 2), Corner(*tile, 3)});
    }
  }
  const int32_t zoneId = area.MyControlZoneID();
  rt::lines::Line* line = MakeLine(rt::Format("Zone{0}_{1}", {zoneId, placeOption}), std::move(points), floorColor);
  QmGridObject grid;
  grid.ZoneId = zoneId;
  grid.placeOption = placeOption;
  grid.gridObject = line->GetGameObject();
  floorGrids.push_back(grid);
  return line->GetGameObject();
}

void QmRoomGridMaker::DrawWallGrid(QmFieldArea& area, int32_t placeOption) {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  const int32_t w = area.Info.GridXCount(), h = area.Info.GridYCount();
  const TileCoord s = area.Info.StartCoord;
  if (!mgr || w * h * 8 < 2) return;
  const TileCoord::eWallKind wall = area.Info.WallKind();
  std::vector<rt::Vector2> points(static_cast<size_t>(w) * h * 8);
  size_t at = 0;
  for (int32_t i = 0; i < w; ++i) {
    for (int32_t j = 0; j < h; ++j, at += 8) {
      if (wall == TileCoord::eWallKind::None) continue;
      const bool left = wall == TileCoord::eWallKind::Left;
      // On a left wall i steps along x and j steps diagonally; on the other wall i steps
      // diagonally and j along y. From start (10, 20) with i = 2 and j = 1, the left wall gives a
      // = (13, 21) and b = (14, 21), the other a = (12, 23) and b = (12, 24).
      const TileCoord a = left ? TileCoord{s.x + i + j, s.y + j} : TileCoord{s.x + i, s.y + i + j};
      const TileCoord b = left ? TileCoord{a.x + 1, a.y} : TileCoord{a.x, a.y + 1};
      const QmFieldTileInfo* ta = mgr->GetTileInfo(a);
      const QmFieldTileInfo* tb = mgr->GetTileInfo(b);
      // Only the first tile has to pass the option; the second lends its corners, but must exist,
      // so a cell whose neighbour is missing is not drawn.
      if (!ta || !tb || !ta->IsCheckPlaceOption(placeOption, wall, false)) continue;
      // A wall cell spans corners 0 and 2 of both tiles. The two branches join the same four edges
      // in opposite directions; another order of corners could turn two edges into diagonals.
      if (left)
        WriteLoop(points, at, {Corner(*ta, 0), Corner(*ta, 2), Corner(*tb, 2), Corner(*tb, 0)});
      else
        WriteLoop(points, at, {Corner(*ta, 0), Corner(*tb, 0), Corner(*tb, 2), Corner(*ta, 2)});
    }
  }
  const int32_t zoneId = area.MyControlZoneID();
  rt::lines::Line* line =
      MakeLine(rt::Format("Zone{0}_{1}{0}", {zoneId, placeOption}), std::move(points), wallColor);
  QmGridObject grid;
  grid.ZoneId = zoneId;
  grid.placeOption = placeOption;
  grid.gridObject = line->GetGameObject();
  wallGrids.push_back(grid);
}

namespace {
void EnableFor(std::vector<QmGridObject>& grids, const QmPlacementObject* object) {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr || !object) return;
  const int32_t option = object->PlaceOption();
  // This only switches grids on. Those shown for an earlier object stay visible until a Disable
  // call hides them.
  for (QmGridObject& grid : grids)
    if (IsOpenZone(*mgr, grid.ZoneId) && grid.CheckProper(option)) grid.SetActiveGrid(true);
}
}  // namespace

void QmRoomGridMaker::EnableGrid_Floor(const QmPlacementObject* object) { EnableFor(floorGrids, object); }
void QmRoomGridMaker::EnableGrid_Wall(const QmPlacementObject* object) { EnableFor(wallGrids, object); }

void QmRoomGridMaker::DisableGrid_Floor() {
  for (QmGridObject& grid : floorGrids) grid.SetActiveGrid(false);
}
void QmRoomGridMaker::DisableGrid_Wall() {
  for (QmGridObject& grid : wallGrids) grid.SetActiveGrid(false);
}

void QmRoomGridMaker::SetGrid_Floor(bool on) { StartRoutine(SetGridLater(rt::Ref<QmRoomGridMaker>(this), false, on)); }
void QmRoomGridMaker::SetGrid_Wall(bool on) { StartRoutine(SetGridLater(rt::Ref<QmRoomGridMaker>(this), true, on)); }

rt::Routine QmRoomGridMaker::SetGridLater(rt::Ref<QmRoomGridMaker> self, bool wall, bool on) {
  rt::WaitForSeconds wait{0.1f};
  co_await wait;
  // The maker may have been destroyed during the wait, so the reference is tested before any use.
  if (!self) co_return;
  if (!on) {
    wall ? self->DisableGrid_Wall() : self->DisableGrid_Floor();
    co_return;
  }
  ObjectManager* registry = ObjectManager::instance();
  // Read after the wait, so the grids follow the object held at that moment. Outside edit mode, or
  // with nothing held, it is null and the enable call leaves the grids as they are.
  QmPlacementObject* attached = registry && registry->isEditMode ? registry->attachObject() : nullptr;
  wall ? self->EnableGrid_Wall(attached) : self->EnableGrid_Floor(attached);
}

void QmRoomGridMaker::RemoveAllGrid() {
  for (QmGridObject& grid : floorGrids) grid.Destory();
  for (QmGridObject& grid : wallGrids) grid.Destory();
  floorGrids.clear();
  wallGrids.clear();
  // Released after the lines that use it; init makes a new one.
  lineMat.reset();
}

// The depth is read but not advanced, so all the lines share one sorting order and the caller's
// value stays the same.
void QmRoomGridMaker::SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) {
  for (std::vector<QmGridObject>* grids : {&floorGrids, &wallGrids})
    for (QmGridObject& grid : *grids)
      if (rt::GameObject* go = grid.gridObject.Get())
        for (rt::Renderer* r : go->GetComponentsInChildren<rt::Renderer>(true)) {
          r->SetSortingLayerName(sortinglayerName);
          r->SetSortingOrder(depth);
        }
}
