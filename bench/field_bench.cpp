// The home field at scale: the full depth sort of 5 000 drawables (3 000 floor furniture with
// trigger partners), its dynamic pass with 200 walkers, a screen point's tile, a 30-ring walkable
// search, the status words with zone visibility on a 100 x 100 grid, the edit grids of every zone
// of that grid, and 5 000 field sprites built over ten shared footprint meshes.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_world.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field/objects/qm_field_object.h"
#include "field/placement/qm_room_grid_maker.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "runtime/sprites/sprite_collection.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"

namespace {

using Opt = QmFieldDepthChecker::eSettingDepthOption;

// A 100 x 100 field with ten zones of floor areas (half of them closed unless all are open) and a
// wall strip each.
struct HomeField {
  explicit HomeField(bool allOpen = false) {
    root = rt::GameObject::Create("Field");
    root->SetActive(false);
    mgr = root->AddComponent<QmFieldTileMgr>();
    mgr->RealStartCoord = {0, 0};
    mgr->RealEndCoord = {100, 100};
    mgr->TileInfos.resize(10000);
    for (int z = 0; z < 10; ++z) {
      auto* zoneObject = rt::GameObject::Create("Zone");
      zoneObject->GetTransform()->SetParent(root->GetTransform());
      auto* zone = zoneObject->AddComponent<QmFieldZone>();
      zone->ZoneID = z + 1;
      zone->PresetState = z % 2 && !allOpen ? eQmZoneState::Closed : eQmZoneState::Opened;
      for (int a = 0; a < 2; ++a) {
        auto* areaObject = rt::GameObject::Create("Area");
        areaObject->GetTransform()->SetParent(zoneObject->GetTransform());
        auto* area = areaObject->AddComponent<QmFieldArea>();
        if (a == 0) area->Info.Init(eQmFieldAreaKind::Floor, {z * 10, 0}, {z * 10 + 9, 99});
        else area->Info.Init(eQmFieldAreaKind::Wall, {z * 10, 0}, {z * 10 + 6, 2});
      }
    }
    root->SetActive(true);
  }
  ~HomeField() { rt::Object::DestroyImmediate(root); }
  rt::GameObject* root = nullptr;
  QmFieldTileMgr* mgr = nullptr;
};

// 3 000 floor furniture in a 60 x 50 block, touching their neighbours in groups of `group` along
// each row (a bed between two night tables is a group of 3; 60 makes every row one chain, the
// worst case of the back-object walk); the first `walkers` of them wander; 2 000 more drawables
// in the background group.
struct FurnishedHome {
  FurnishedHome(int group, int walkers) {
    std::vector<QmFieldObject*> grid;
    for (int i = 0; i < 3000; ++i) {
      auto* go = rt::GameObject::Create("Furniture");
      go->SetActive(false);
      auto* o = go->AddComponent<QmFieldObject>();
      o->ObjectKind = i % 15 == 0 && i / 15 < walkers ? eQmFieldObjectKind::Produce_Dynamic
                                                       : eQmFieldObjectKind::Furniture_Floor;
      o->SetMyCoord({i % 60, i / 60});
      go->SetActive(true);
      grid.push_back(o);
      objects.push_back(go);
    }
    for (int i = 0; i < 3000; ++i) {
      const int x = i % 60, y = i / 60;
      auto link = [&](int nx, int ny) {
        if (nx < 0 || nx >= 60 || ny < 0 || ny >= 50 || nx / group != x / group) return;
        grid[static_cast<size_t>(i)]->OnOverlapStart(grid[static_cast<size_t>(nx + ny * 60)]);
      };
      link(x + 1, y), link(x - 1, y);
      // Wanderers also touch what stands above and below them.
      if (grid[static_cast<size_t>(i)]->IsDynamicObject()) {
        if (y + 1 < 50) grid[static_cast<size_t>(i)]->OnOverlapStart(grid[static_cast<size_t>(x + (y + 1) * 60)]);
        if (y > 0) grid[static_cast<size_t>(i)]->OnOverlapStart(grid[static_cast<size_t>(x + (y - 1) * 60)]);
      }
    }
    for (int i = 0; i < 2000; ++i) {
      auto* go = rt::GameObject::Create("Area");
      go->SetActive(false);
      auto* a = go->AddComponent<QmFieldArea>();
      a->Info.Init(eQmFieldAreaKind::Floor, {i % 50, i / 50}, {i % 50, i / 50});
      a->SetMyCoord({i % 50, i / 50});
      go->SetActive(true);
      objects.push_back(go);
    }
    QmFieldDepthChecker::SettingDepth(Opt::CalculateLayerKind | Opt::Background | Opt::Field);
    QmFieldDepthChecker::UpdateSettingDepth();
  }
  ~FurnishedHome() {
    for (auto* go : objects) rt::Object::DestroyImmediate(go);
    rt::ResetGlobalState();
  }
  std::vector<rt::GameObject*> objects;
};

void BM_FieldDepthSortFullOf5000(benchmark::State& state) {
  bench_support::World world;
  FurnishedHome home(static_cast<int>(state.range(0)), 0);
  for (auto _ : state) {
    QmFieldDepthChecker::SettingDepth(Opt::Background | Opt::Field);
    QmFieldDepthChecker::UpdateSettingDepth();
  }
}
BENCHMARK(BM_FieldDepthSortFullOf5000)->Arg(3)->Arg(60)->Unit(benchmark::kMicrosecond);

// The same after one pair of neighbours parted and met again before each run: what the run
// knows of who is whose partner must be found anew.
void BM_FieldDepthSortFullOf5000AfterAPartnerChange(benchmark::State& state) {
  bench_support::World world;
  FurnishedHome home(3, 0);
  auto* a = home.objects[0]->GetComponent<QmFieldObject>();
  auto* b = home.objects[1]->GetComponent<QmFieldObject>();
  for (auto _ : state) {
    a->OnOverlapEnd(b);
    a->OnOverlapStart(b);
    QmFieldDepthChecker::SettingDepth(Opt::Background | Opt::Field);
    QmFieldDepthChecker::UpdateSettingDepth();
  }
}
BENCHMARK(BM_FieldDepthSortFullOf5000AfterAPartnerChange)->Unit(benchmark::kMicrosecond);

void BM_FieldDepthSortDynamicPass200Walkers(benchmark::State& state) {
  bench_support::World world;
  FurnishedHome home(3, 200);
  for (auto _ : state) {
    QmFieldDepthChecker::SettingDepth(Opt::DynamicObject);
    QmFieldDepthChecker::UpdateSettingDepth();
  }
}
BENCHMARK(BM_FieldDepthSortDynamicPass200Walkers)->Unit(benchmark::kMicrosecond);

void BM_FieldScreenPointTile(benchmark::State& state) {
  bench_support::World world;
  rt::Screen::SetResolution(1280, 720);
  auto* cameraObject = rt::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<rt::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(20);
  cameraObject->GetTransform()->SetPosition({0, 0, -50});
  HomeField field;
  float x = 0;
  for (auto _ : state) {
    x = x > 1200 ? 0 : x + 7;
    benchmark::DoNotOptimize(field.mgr->GetTileCoordByScreenPos({x, 360, 0}));
  }
  rt::Object::DestroyImmediate(cameraObject);
  rt::ResetGlobalState();
}
BENCHMARK(BM_FieldScreenPointTile);

void BM_FieldNearWalkable30Rings(benchmark::State& state) {
  bench_support::World world;
  HomeField field;
  for (auto& info : field.mgr->TileInfos) info.Status = 0;
  // Only ring 30 around the centre is walkable: the search walks all 30 rings.
  for (int d = -30; d <= 30; ++d) {
    field.mgr->GetTileInfo({50 + d, 20})->Status = 1;
    field.mgr->GetTileInfo({50 + d, 80})->Status = 1;
  }
  TileCoord result;
  for (auto _ : state) {
    benchmark::DoNotOptimize(field.mgr->GetNearWalkableTileCoord(eQmWalkableKind::CharObject, {50, 50}, {50, 50}, 0, 30,
                                                                 result, 0));
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_FieldNearWalkable30Rings)->Unit(benchmark::kMicrosecond);

void BM_FieldStatusAndZoneVisibility100x100(benchmark::State& state) {
  bench_support::World world;
  HomeField field;
  for (auto _ : state) {
    field.mgr->CalculateStatusByArea(false);
    field.mgr->CalculateStatusByFieldObject(false);
    field.mgr->UpdateZoneVisible();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_FieldStatusAndZoneVisibility100x100)->Unit(benchmark::kMicrosecond);

// The edit mode's grid lines of every zone of the 100 x 100 field drawn again (the earlier lines
// and material freed first), as a room set-up does.
void BM_FieldRoomGridsOfEveryZone100x100(benchmark::State& state) {
  bench_support::World world;
  HomeField field(true);
  // The lines are drawn against the field camera.
  auto* camera = rt::GameObject::Create("Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<rt::Camera>()->SetOrthographic(true);
  auto* go = rt::GameObject::Create("RoomGridMaker");
  auto* grids = go->AddComponent<QmRoomGridMaker>();
  for (auto _ : state) {
    grids->init();
    benchmark::DoNotOptimize(grids->floorGrids.data());
  }
  if (grids->floorGrids.size() < 10 || grids->wallGrids.size() < 10) state.SkipWithError("not every zone has its lines");
  rt::Object::DestroyImmediate(go);
  rt::Object::DestroyImmediate(camera);
  rt::ResetGlobalState();
}
BENCHMARK(BM_FieldRoomGridsOfEveryZone100x100)->Unit(benchmark::kMillisecond);

void BM_Field5000SpritesWithSharedMeshes(benchmark::State& state) {
  bench_support::World world;
  auto collection = std::make_shared<rt::sprites::SpriteCollectionData>("FieldSprites");
  rt::sprites::SpriteDefinition def;
  def.name = "floor";
  def.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  def.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  def.indices = {0, 3, 1, 2, 3, 0};
  def.untrimmedBoundsData = {rt::Vector3{0.5f, 0.5f, 0}, rt::Vector3{1, 1, 0}};
  collection->spriteDefinitions = {def};
  std::vector<rt::GameObject*> made;
  made.reserve(5000);
  for (auto _ : state) {
    for (int i = 0; i < 5000; ++i) {
      auto* go = rt::GameObject::Create("Sprite");
      go->SetActive(false);
      auto* sprite = go->AddComponent<QmTk2dFieldSprite>();
      sprite->DrawKind = QmTk2dFieldSprite::eKind::CommonRect;
      sprite->PlaceWidth = 1 + i % 10;
      sprite->PlaceHeight = 1;
      sprite->RectPoints = {rt::Vector3{0, 0, 0}, rt::Vector3{1, 0, 0}, rt::Vector3{0, 1, 0}, rt::Vector3{1, 1, 0}};
      sprite->SetSprite(collection, "floor");
      go->SetActive(true);
      made.push_back(go);
    }
    state.PauseTiming();
    if (QmTk2dFieldSprite::CommonRectMeshCount() != 10) state.SkipWithError("the footprints do not share ten meshes");
    for (auto* go : made) rt::Object::DestroyImmediate(go);
    made.clear();
    QmTk2dFieldSprite::DestroyAllCommonRectMeshInfo();
    world.Frame();  // the safe point frees what was destroyed, as the client's every frame does
    state.ResumeTiming();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_Field5000SpritesWithSharedMeshes)->Unit(benchmark::kMillisecond);

}  // namespace
