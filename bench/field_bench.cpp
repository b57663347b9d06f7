// The home field at scale: the full depth sort of 5 000 drawables (3 000 floor furniture with
// trigger partners), its dynamic pass with 200 walkers, a screen point's tile, a 30-ring walkable
// search and the status words with zone visibility on a 100 x 100 grid.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_world.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field/objects/qm_field_object.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"

namespace {

using Opt = QmFieldDepthChecker::eSettingDepthOption;

// A 100 x 100 field with ten zones of floor areas (half of them closed) and a wall strip each.
struct HomeField {
  HomeField() {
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
      zone->PresetState = z % 2 ? eQmZoneState::Closed : eQmZoneState::Opened;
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

// 3 000 floor furniture in a 60 x 50 block, each overlapping its four neighbours, 200 of them
// walkers; 2 000 more drawables in the background group.
struct FurnishedHome {
  explicit FurnishedHome(int walkers) {
    std::vector<QmFieldObject*> grid;
    for (int i = 0; i < 3000; ++i) {
      auto* go = rt::GameObject::Create("Furniture");
      go->SetActive(false);
      auto* o = go->AddComponent<QmFieldObject>();
      o->ObjectKind = i % 15 == 0 && walkers > 0 && static_cast<int>(grid.size()) / 15 < walkers
                          ? eQmFieldObjectKind::Produce_Dynamic
                          : eQmFieldObjectKind::Furniture_Floor;
      o->SetMyCoord({i % 60, i / 60});
      go->SetActive(true);
      grid.push_back(o);
      objects.push_back(go);
    }
    for (int i = 0; i < 3000; ++i) {
      const int x = i % 60, y = i / 60;
      auto link = [&](int nx, int ny) {
        if (nx < 0 || nx >= 60 || ny < 0 || ny >= 50) return;
        grid[static_cast<size_t>(i)]->OnOverlapStart(grid[static_cast<size_t>(nx + ny * 60)]);
      };
      link(x + 1, y), link(x - 1, y), link(x, y + 1), link(x, y - 1);
    }
    for (int i = 0; i < 2000; ++i) {
      auto* go = rt::GameObject::Create("Area");
      go->SetActive(false);
      auto* a = go->AddComponent<QmFieldArea>();
      a->Info.Init(eQmFieldAreaKind::Floor, {i % 50, i / 50}, {i % 50, i / 50});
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
  FurnishedHome home(0);
  for (auto _ : state) {
    QmFieldDepthChecker::SettingDepth(Opt::Background | Opt::Field);
    QmFieldDepthChecker::UpdateSettingDepth();
  }
}
BENCHMARK(BM_FieldDepthSortFullOf5000)->Unit(benchmark::kMicrosecond);

void BM_FieldDepthSortDynamicPass200Walkers(benchmark::State& state) {
  bench_support::World world;
  FurnishedHome home(200);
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

}  // namespace
