// The field AI and overlays at scale: an A* route across a 100 x 100 grid with walls, smoothed
// into its segment map (4 and 8 neighbours), 300 field balloons re-projected in one pass and a
// frame with 50 reward fly-outs in flight.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_world.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_tile_info.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "foundation/debug/qm_layers.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"
#include "ui_base/framework/util/qm_util_tween_players.h"

namespace {

// Walls every ten columns, each with one gap that alternates between the top and the bottom,
// so the route snakes across the whole grid.
std::vector<QmFieldTileInfo> WalledGrid() {
  // Tiles are stored row by row, at x + y * 100. Only wall tiles are written; the others keep the
  // default status, which has to be a walkable one for a route to exist.
  std::vector<QmFieldTileInfo> infos(100 * 100);
  for (int x = 10; x < 100; x += 10) {
    // The wall at x = 10 has its gap around y = 95, the one at x = 20 around y = 4. Tiles more
    // than one away from the centre are blocked, so rows 94 to 96 stay open in the first wall and
    // rows 3 to 5 in the second.
    const int gap = (x / 10) % 2 ? 95 : 4;
    for (int y = 0; y < 100; ++y)
      if (std::abs(y - gap) > 1) infos[static_cast<size_t>(x + y * 100)].Status = 0;
  }
  return infos;
}

void BM_FieldAIRouteAcross100x100(benchmark::State& state) {
  QmPathfinder2D finder;
  const std::vector<QmFieldTileInfo> infos = WalledGrid();
  finder.Create2DMap({0, 0}, {100, 100}, infos);
  finder.SettingWalkables(infos);
  // The benchmark argument picks the neighbours: 0 searches over 4, 1 over 8. The map is built
  // once, before the timing.
  finder.MoveDiagonal = state.range(0) != 0;
  QmSegmentMap route;
  for (auto _ : state) {
    // Corner to corner, so the route has to pass all nine walls. The finder and the route object
    // are reused, which makes this the cost of a repeated search, not of a first one.
    const bool found = finder.FindPath(eQmWalkableKind::CharObject, TileCoord{0, 0}, TileCoord{99, 99}, route);
    benchmark::DoNotOptimize(found);
  }
  // Both counters describe the last search and are read before the global reset.
  state.counters["waypoints"] = route.Count();
  state.counters["raw tiles"] = static_cast<double>(finder.DebugFirstPathIDs.size());
  rt::ResetGlobalState();
}
BENCHMARK(BM_FieldAIRouteAcross100x100)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FieldAIBalloons300Reprojected(benchmark::State& state) {
  bench_support::World world;
  // A fixed resolution keeps the projection the same from run to run.
  rt::Screen::SetResolution(1280, 720);
  rt::GameObject* uiCameraObject = rt::GameObject::Create("UI Camera");
  auto* ui = uiCameraObject->AddComponent<rt::Camera>();
  ui->SetOrthographic(true);
  ui->SetOrthographicSize(1);
  uiCameraObject->GetTransform()->SetPosition({0, 0, -1});
  rt::GameObject* fieldCameraObject = rt::GameObject::Create("Field Camera");
  auto* field = fieldCameraObject->AddComponent<rt::Camera>();
  field->SetOrthographic(true);
  field->SetOrthographicSize(10);
  // Clears just the UI layer's bit, so the field camera draws every layer but that one.
  field->SetCullingMask(~(1 << QmGameLayer::UI()));
  fieldCameraObject->GetTransform()->SetPosition({0, 0, -10});
  // The hook keeps a raw pointer to the camera, so it must be cleared before the camera object is
  // destroyed.
  QmUtil::FieldCamera = [field] { return field; };

  rt::GameObject* templates = rt::GameObject::Create("Templates");
  // The inactive parent keeps the template itself out of the running scene.
  templates->SetActive(false);
  rt::GameObject* tpl = rt::GameObject::Create("Button_DefaultBalloonIcon");
  tpl->GetTransform()->SetParent(templates->GetTransform(), false);
  tpl->AddComponent<QmUIFieldBalloon>();
  rt::GameObject* panelObject = rt::GameObject::Create("UI_FieldBalloon");
  auto* panel = panelObject->AddComponent<QmUIPanelFieldBalloon>();
  panel->Button_DefaultBalloonIcon = tpl;
  // Lays the balloons out 30 to a row in 10 rows, x from -15 to 14 and y from -5 to 4; balloon 299
  // lands at (14, 4). The index also gives each its own id.
  for (int i = 0; i < 300; ++i)
    panel->AddBalloon(QmBalloonKind::MAILBOXNEW, i, 8, {static_cast<float>(i % 30) - 15, static_cast<float>(i / 30) - 5, 0},
                      QmUITweenAnimPlayer::eTweenSelfState::None, nullptr, nullptr, nullptr, false);
  float x = 0;
  for (auto _ : state) {
    // The camera moves on every pass, 0.1 at a time and back to -5 once beyond 5, so the projected
    // positions really change.
    x = x > 5 ? -5 : x + 0.1f;
    fieldCameraObject->GetTransform()->SetPosition({x, 0, -10});
    // Called directly instead of through a frame, so the rest of the engine's frame work is not
    // timed.
    panel->UpdateAllBalloonTransforms();
  }
  QmUtil::FieldCamera = nullptr;
  // The panel goes before the template and the cameras it works with. The world, declared first,
  // is still alive through the reset.
  rt::Object::DestroyImmediate(panelObject);
  rt::Object::DestroyImmediate(templates);
  rt::Object::DestroyImmediate(fieldCameraObject);
  rt::Object::DestroyImmediate(uiCameraObject);
  rt::ResetGlobalState();
}
BENCHMARK(BM_FieldAIBalloons300Reprojected)->Unit(benchmark::kMicrosecond);

// 50 reward markers in flight (hopping, pausing or flying), one frame of the engine each; markers
// that land are replaced outside the timing.
void BM_FieldAIFlyOuts50InFlight(benchmark::State& state) {
  bench_support::World world;
  rt::Screen::SetResolution(1280, 720);
  rt::GameObject* templates = rt::GameObject::Create("Templates");
  templates->SetActive(false);
  rt::GameObject* tpl = rt::GameObject::Create("UI_Gold");
  tpl->GetTransform()->SetParent(templates->GetTransform(), false);
  tpl->AddComponent<QmFarmingResultExp>();
  rt::GameObject* mgrObject = rt::GameObject::Create("UI_ResultObj");
  auto* mgr = mgrObject->AddComponent<QmUIPanelResultObjMgr>();
  mgr->UI_Gold = tpl;
  rt::GameObject* counter = rt::GameObject::Create("Gold counter");
  counter->GetTransform()->SetPosition({0.8f, 0.8f, 0});
  // The counter is placed first because its position is read here, as an argument.
  mgr->SetTargetObject(eQmUIResultTargetKind::Gold, counter->AddComponent<QmUIResultTargetHandler>(),
                       counter->GetTransform()->Position());
  int32_t index = 0;
  auto refill = [&] {
    // Adds only what is missing: with 47 in flight it runs for n = 47, 48 and 49, with start
    // indexes 7, 0 and 1. The loop counts by itself, so it ends whatever the manager's count does.
    for (int n = mgr->GetResultObjectCount(QmRewardType::GOLD); n < 50; ++n) {
      index = n % 8;  // staggered starts
      mgr->AddPrice(QmPriceType::GOLD, 10, 100, index, false, {-0.5f + 0.02f * static_cast<float>(n), -0.5f, 0});
    }
  };
  refill();
  for (auto _ : state) {
    // Pausing keeps the refill out of the result; what is timed is the whole engine frame, not the
    // markers alone.
    state.PauseTiming();
    refill();
    state.ResumeTiming();
    world.Frame();
  }
  // Read after the last frame with no refill in between, so it can be below 50 when markers have
  // just landed.
  state.counters["in flight"] = mgr->GetResultObjectCount(QmRewardType::GOLD);
  rt::Object::DestroyImmediate(mgrObject);
  rt::Object::DestroyImmediate(counter);
  rt::Object::DestroyImmediate(templates);
  rt::ResetGlobalState();
}
BENCHMARK(BM_FieldAIFlyOuts50InFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
