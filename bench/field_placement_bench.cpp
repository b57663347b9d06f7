// Room objects at scale: a touch routed to the pressed object among 5 000 placed objects (also
// right after one of them moved), one frame of dragging an attached object, a camera frame with
// momentum and bounds, the view mode of 5 000 objects switched, the save of an edit over a
// registry of 5 000 (also after a sort with the object attached; also three of its passes alone,
// from cold caches), the edit's outlines around 5 000 hidden and shown, the field build of those
// 5 000 from their records, a 1280 x 720 picture of them drawn with their bodies, and the walk
// that looks for the object whose first action spot begins a mode (the market stall's balloons).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_world.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "field/build/qm_task_setting_field.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/depth/qm_touch_ray_walk.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/objects/qm_util_placement.h"
#include "field/placement/qm_placement_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "foundation/util/qm_game_layers.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/raster.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/sprite_camera.h"
#include "runtime/ui/events/ui_camera.h"
#include "ui/windows/home_edit/qm_home_edit_placement.h"

namespace {

using Quenmar::GameData::DBC_ItemData;

// A 100 x 100 room floor with 5 000 placed 1 x 1 chairs on every other tile, each with a
// collider, registered and depth sorted; with `bodies`, each drawn as the sample furniture is
// (a block body on its footprint).
struct PlacedHome {
  explicit PlacedHome(bool bodies = false) {
    // The game's layers, as the client registers them: a footprint named "Field" keeps its layer.
    RegisterGameLayers();
    rt::Screen::SetResolution(1280, 720);
    camera = rt::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    auto* cam = camera->AddComponent<rt::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(40);
    camera->GetTransform()->SetPosition({0, 40, -100});
    field = rt::GameObject::Create("Field");
    field->SetActive(false);
    mgr = field->AddComponent<QmFieldTileMgr>();
    mgr->RealStartCoord = {0, 0};
    mgr->RealEndCoord = {100, 100};
    mgr->TileInfos.resize(10000);
    auto* areaObject = rt::GameObject::Create("Floor");
    areaObject->GetTransform()->SetParent(field->GetTransform());
    areaObject->AddComponent<QmFieldArea>()->Info.Init(eQmFieldAreaKind::Floor, {0, 0}, {99, 99});
    field->SetActive(true);
    mgr->CalculateStatusByArea(false);
    scene = rt::GameObject::Create("Objects");
    pool = scene->AddComponent<ObjectPoolManager>();
    registry = scene->AddComponent<ObjectManager>();
    input = scene->AddComponent<QmInputManager>();
    item.SetItemId(100);
    item.SetResId("chair");
    item.ItemType = Quenmar::GameData::Ref_ItemType::PLACEITEM;
    item.PlaceType = Quenmar::GameData::Type_ItemPlaceType::FUNITURETYPE;
    item.FloorType = Quenmar::GameData::Type_ItemFloorType::FUNITURE;
    item.SetPlaceWidth(1);
    item.SetPlaceHeight(1);
    item.SetIsMove(true);
    item.SetIsFloor(true);
    QmPlacementTemplates::Register("chair", [bodies] {
      auto* go = rt::GameObject::Create("chair");
      go->SetActive(false);
      go->AddComponent<QmPlacementObject>();
      auto* box = go->AddComponent<rt::BoxCollider>();
      box->SetSize({0.6f, 0.6f, 0.6f});
      if (bodies) {
        auto* draw = rt::GameObject::Create("Draw");
        draw->GetTransform()->SetParent(go->GetTransform(), false);
        draw->AddComponent<rt::MeshFilter>();
        draw->AddComponent<rt::MeshRenderer>();
        auto* body = draw->AddComponent<QmPlacedBlockBody>();
        body->Colour = rt::Color32(90, 130, 190, 255);
        body->Height = 0.7f;
      }
      return go;
    });
    int64_t key = 1;
    for (int y = 0; y < 100 && key <= 5000; ++y) {
      for (int x = (y % 2); x < 100 && key <= 5000; x += 2, ++key) {
        auto record = std::make_shared<CDFieldObject>(key);
        record->Item_ID = 100;
        record->FieldObject_UniqueKey = key;
        record->baseTileCoord_X = x;
        record->baseTileCoord_Y = y;
        record->PrimeItemData(&item);
        records.push_back(record);
        registry->AddFurniture(record, false, false);
      }
    }
    mgr->CalculateStatusByFieldObject(true);
    QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::Field |
                                      QmFieldDepthChecker::eSettingDepthOption::CalculateLayerKind);
    QmFieldDepthChecker::UpdateSettingDepth();
    rt::ui::UICamera::selectedObject = camera;
  }
  ~PlacedHome() {
    rt::ui::UICamera::selectedObject = nullptr;
    for (auto* go : {scene, field, camera}) rt::Object::DestroyImmediate(go);
    rt::ResetGlobalState();
  }
  rt::Vector2 ScreenOf(TileCoord t) {
    const rt::Vector3 s = camera->GetComponent<rt::Camera>()->WorldToScreenPoint(
        mgr->GetWorldPosByTileCoord(t, eQmFieldZValue::Object) + mgr->TileCenterDir());
    return {s.x, s.y};
  }

  bench_support::World world;
  rt::GameObject* camera = nullptr;
  rt::GameObject* field = nullptr;
  rt::GameObject* scene = nullptr;
  QmFieldTileMgr* mgr = nullptr;
  ObjectPoolManager* pool = nullptr;
  ObjectManager* registry = nullptr;
  QmInputManager* input = nullptr;
  DBC_ItemData item;
  std::vector<std::shared_ptr<CDFieldObject>> records;
};

void BM_PlacementTouchDownAmong5000(benchmark::State& state) {
  PlacedHome home;
  home.input->lastPos = home.ScreenOf({50, 50});
  for (auto _ : state) {
    home.input->EventControll(eQmTouchPhase::Began, {});
    benchmark::DoNotOptimize(home.input->selectDepthChecker.Get());
    home.input->selectDepthChecker = nullptr;
  }
}
BENCHMARK(BM_PlacementTouchDownAmong5000)->Unit(benchmark::kMicrosecond);

// The same touch right after one placed object moved: the colliders' moves are looked for again.
void BM_PlacementTouchDownAfterOneMoved(benchmark::State& state) {
  PlacedHome home;
  home.input->lastPos = home.ScreenOf({50, 50});
  rt::Transform* moved = home.registry->GetFurnitureByClientKey(2525)->GetTransform();
  const rt::Vector3 at = moved->Position();
  float step = 0.001f;
  for (auto _ : state) {
    step = -step;
    moved->SetPosition(at + rt::Vector3(step, 0, 0));
    home.input->EventControll(eQmTouchPhase::Began, {});
    benchmark::DoNotOptimize(home.input->selectDepthChecker.Get());
    home.input->selectDepthChecker = nullptr;
  }
}
BENCHMARK(BM_PlacementTouchDownAfterOneMoved)->Unit(benchmark::kMicrosecond);

// The touch ray alone among the 5 000: asking every entry (arg 1) against asking only those the
// collider tree names (arg 0).
void BM_PlacementTouchRayAmong5000(benchmark::State& state) {
  PlacedHome home;
  const rt::Vector2 at = home.ScreenOf({50, 50});
  const rt::Ray ray = home.camera->GetComponent<rt::Camera>()->ScreenPointToRay({at.x, at.y, 0});
  const bool walkAll = state.range(0) != 0;
  const auto& kinds = QmFieldDepthChecker::sDefaultShotRayCastKinds();
  if (!QmTouchRayWalk::First(ray, QmFieldDepthChecker::eQmRayCastKind::Normal, kinds, walkAll)) {
    state.SkipWithError("the ray presses nothing");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(
        QmTouchRayWalk::First(ray, QmFieldDepthChecker::eQmRayCastKind::Normal, kinds, walkAll));
}
BENCHMARK(BM_PlacementTouchRayAmong5000)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_PlacementEditDragOneTileAFrame(benchmark::State& state) {
  PlacedHome home;
  QmPlacementObject* chair = home.registry->GetFurnitureByClientKey(2525);
  chair->EditModeOn();
  home.registry->OnMouseDown();
  const rt::Vector2 a = home.ScreenOf({40, 40});
  const rt::Vector2 b = home.ScreenOf({41, 40});
  bool forward = true;
  for (auto _ : state) {
    const rt::Vector2 d = forward ? b - a : a - b;
    home.registry->OnDrag(d.x, d.y);
    benchmark::DoNotOptimize(home.mgr->CheckFieldObjectMove(chair, false));
    benchmark::DoNotOptimize(chair->GetPositionForArrow());
    forward = !forward;
  }
}
BENCHMARK(BM_PlacementEditDragOneTileAFrame)->Unit(benchmark::kMicrosecond);

void BM_PlacementCameraFrameWithMomentumAndBounds(benchmark::State& state) {
  bench_support::World world;
  rt::Screen::SetResolution(1280, 720);
  auto* object = rt::GameObject::Create("FieldCamera");
  object->SetActive(false);
  object->AddComponent<rt::sprites::SpriteCamera>();
  CameraCtrl* ctrl = object->AddComponent<CameraCtrl>();
  object->SetActive(true);
  auto* lt = rt::GameObject::Create("LeftTop");
  auto* rb = rt::GameObject::Create("RightBottom");
  lt->GetTransform()->SetPosition({-1000, 1000, 0});
  rb->GetTransform()->SetPosition({1000, -1000, 0});
  ctrl->SetScrollLimitPoint(lt->GetTransform(), rb->GetTransform());
  for (auto _ : state) {
    ctrl->m_Momentum = {0.5f, 0.25f};
    rt::Vector2 m = ctrl->m_Momentum;
    benchmark::DoNotOptimize(ctrl->ConstrainToBounds(true, 13));
    const rt::Vector2 step = CameraCtrl::SpringDampen(m, 9, 1.0f / 60);
    ctrl->GetTransform()->SetLocalPosition(ctrl->GetTransform()->LocalPosition() + rt::Vector3{step.x, step.y, 0});
  }
  for (auto* go : {object, lt, rb}) rt::Object::DestroyImmediate(go);
  rt::ResetGlobalState();
}
BENCHMARK(BM_PlacementCameraFrameWithMomentumAndBounds);

void BM_PlacementViewModeOf5000(benchmark::State& state) {
  PlacedHome home;
  ViewModeType button = ViewModeType::NORMAL;
  for (auto _ : state) {
    home.registry->SetViewMode(button);
    button = home.registry->CurrentViewMode;
  }
}
BENCHMARK(BM_PlacementViewModeOf5000)->Unit(benchmark::kMillisecond);

void BM_PlacementSaveEditOver5000(benchmark::State& state) {
  PlacedHome home;
  QmPlacementObject* chair = home.registry->GetFurnitureByClientKey(1234);
  for (auto _ : state) {
    // The attached object's place is committed, then every object writes its record for the
    // change set the edit window sends.
    chair->EditModeOn();
    benchmark::DoNotOptimize(home.registry->SaveEditPosition(true));
    for (QmPlacementObject* object : home.registry->furnitures()) object->GetSaveData();
  }
}
BENCHMARK(BM_PlacementSaveEditOver5000)->Unit(benchmark::kMillisecond);

// The same save with the attach (the long touch that starts the edit, its outlines shown) untimed.
void BM_PlacementSaveOnlyOver5000(benchmark::State& state) {
  PlacedHome home;
  QmPlacementObject* chair = home.registry->GetFurnitureByClientKey(1234);
  for (auto _ : state) {
    state.PauseTiming();
    chair->EditModeOn();
    state.ResumeTiming();
    benchmark::DoNotOptimize(home.registry->SaveEditPosition(true));
    for (QmPlacementObject* object : home.registry->furnitures()) object->GetSaveData();
  }
}
BENCHMARK(BM_PlacementSaveOnlyOver5000)->Unit(benchmark::kMillisecond);

// The same save after a frame's sort ran with the object attached, as in the running client,
// where an edit lasts frames: the object comes back into the floor's bucket at its end.
void BM_PlacementSaveAfterASortedAttachOver5000(benchmark::State& state) {
  PlacedHome home;
  QmPlacementObject* chair = home.registry->GetFurnitureByClientKey(1234);
  for (auto _ : state) {
    state.PauseTiming();
    chair->EditModeOn();
    QmFieldDepthChecker::UpdateSettingDepth();
    state.ResumeTiming();
    benchmark::DoNotOptimize(home.registry->SaveEditPosition(true));
    for (QmPlacementObject* object : home.registry->furnitures()) object->GetSaveData();
  }
}
BENCHMARK(BM_PlacementSaveAfterASortedAttachOver5000)->Unit(benchmark::kMillisecond);

// The outlines an edit shows around the 5 000 other objects, hidden again as the save's detach
// does; and shown again as the edit's start does. The other way round is untimed. /0 right after
// that other way, with the home's lines still in the last cache level; /1 after 64 MB of other
// data went through the caches, as when the save's other passes and the frames between ran first.
void EvictCaches() {
  static std::vector<char> other(64u << 20);
  for (size_t i = 0; i < other.size(); i += 64) other[i] = static_cast<char>(other[i] + 1);
  benchmark::ClobberMemory();
}

void BM_PlacementOutlinesHiddenOver5000(benchmark::State& state) {
  PlacedHome home;
  home.registry->GetFurnitureByClientKey(1234)->EditModeOn();
  for (auto _ : state) {
    state.PauseTiming();
    home.registry->SetOutlines();
    if (state.range(0) != 0) EvictCaches();
    state.ResumeTiming();
    home.registry->HideOutlines();
  }
}
BENCHMARK(BM_PlacementOutlinesHiddenOver5000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The registry's list of the 5 000 live objects, as the save asks for it twice: /0 warm, /1
// from caches holding none of the home.
void BM_PlacementFurnituresListOver5000(benchmark::State& state) {
  PlacedHome home;
  size_t listed = 0;
  for (auto _ : state) {
    if (state.range(0) != 0) {
      state.PauseTiming();
      EvictCaches();
      state.ResumeTiming();
    }
    listed += home.registry->furnitures().size();
  }
  state.counters["listed"] = benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlacementFurnituresListOver5000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The market balloons' search for the stall: every one of the 5 000 objects (each with its
// drawn body as a child) asked for the mode its first action spot begins; none is a stall.
void BM_PlacementFirstSpotModeOver5000(benchmark::State& state) {
  PlacedHome home(true);
  const std::vector<QmPlacementObject*> placed = home.registry->furnitures();
  size_t stalls = 0;
  for (auto _ : state) {
    for (QmPlacementObject* object : placed) {
      const std::optional<std::string> mode = QmFieldActionCtrl::FirstSpotBeginMode(*object);
      stalls += mode && *mode == "Market";
    }
  }
  benchmark::DoNotOptimize(stalls);
  state.counters["objects"] = static_cast<double>(placed.size());
}
BENCHMARK(BM_PlacementFirstSpotModeOver5000)->Unit(benchmark::kMicrosecond);

void BM_PlacementOutlinesShownOver5000(benchmark::State& state) {
  PlacedHome home;
  home.registry->GetFurnitureByClientKey(1234)->EditModeOn();
  for (auto _ : state) {
    state.PauseTiming();
    home.registry->HideOutlines();
    if (state.range(0) != 0) EvictCaches();
    state.ResumeTiming();
    home.registry->SetOutlines();
  }
}
BENCHMARK(BM_PlacementOutlinesShownOver5000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Three passes of that save alone, each from caches holding none of the home (the save walks the
// home several times over, so each pass finds the objects' lines gone): /0 the whole-field tile
// status, /1 the attached chair's position check against the other 4 999, /2 the 5 000 records
// written back.
void BM_PlacementSavePassOver5000(benchmark::State& state) {
  PlacedHome home;
  QmPlacementObject* chair = home.registry->GetFurnitureByClientKey(1234);
  const std::vector<QmPlacementObject*> objects = home.registry->furnitures();
  int64_t wrong = 0;
  for (auto _ : state) {
    state.PauseTiming();
    EvictCaches();
    state.ResumeTiming();
    switch (state.range(0)) {
      case 0: home.mgr->CalculateStatusByFieldObject(true); break;
      case 1: wrong += home.mgr->CheckFieldObjectPosition(chair, false, {chair}) ? 0 : 1; break;
      default:
        for (QmPlacementObject* object : objects) object->GetSaveData();
        break;
    }
  }
  state.counters["wrong"] = static_cast<double>(wrong);
}
// A fixed count: a pass of a few microseconds would otherwise ask for more runs than the eviction
// between them can afford.
BENCHMARK(BM_PlacementSavePassOver5000)->Arg(0)->Arg(1)->Arg(2)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The placement search for one more chair on that home, whose 5 000 records are all copies of
// it (the worst case of the search beside the copies placed last): /0 beside the newest copy, as
// when placing goes on; /1 the search near the camera, as for the first copy of a placing.
void BM_PlacementSearchOnAHomeOf5000(benchmark::State& state) {
  PlacedHome home;
  struct Registry final : IQmPlacementSearchField {
    ObjectManager* registry = nullptr;
    rt::Camera* camera = nullptr;
    QmFieldObject* GetFurnitureByClientKey(int64_t key) override { return registry->GetFurnitureByClientKey(key); }
    rt::Vector3 CameraPosition() override { return camera->GetTransform()->Position(); }
  };
  auto field = std::make_shared<Registry>();
  field->registry = home.registry;
  field->camera = home.camera->GetComponent<rt::Camera>();
  PlacementSearchFieldSeam().Install(field);
  // The search walks the edit's own copy of the field, made at the edit's start as the edit
  // mode makes it: every record cloned in one go.
  CDField edited;
  for (const auto& record : home.records) {
    record->PlacementClientTime = record->FieldObject_ClientKey;  // placed in key order
    edited.FieldObjectDic.Add(record->FieldObject_ClientKey, record->Clone());
  }
  auto held = std::make_shared<CDFieldObject>(int64_t{9000});
  held->Item_ID = 100;
  held->FieldObject_UniqueKey = 9000;
  held->baseTileCoord_X = 1;
  held->baseTileCoord_Y = 0;
  held->PrimeItemData(&home.item);
  home.registry->AddFurniture(held, false, false);
  QmPlacementObject* object = home.registry->GetFurnitureByClientKey(9000);
  home_edit::PlacementSearchObject search(*object);
  const bool firstOfAPlacing = state.range(0) != 0;
  TileCoord found;
  for (auto _ : state) {
    bool near = false;
    found = QmUtil::FindObjectPlacementTileCoord(edited, search, firstOfAPlacing, near);
    benchmark::DoNotOptimize(found);
  }
  state.counters["x"] = found.x;
  state.counters["y"] = found.y;
}
BENCHMARK(BM_PlacementSearchOnAHomeOf5000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The field build of that home from its records into an emptied registry: every frame the build
// step runs (its slices and pauses) is timed; emptying the registry between runs is not.
void BM_PlacementFieldBuildOf5000FromRecords(benchmark::State& state) {
  PlacedHome home;
  auto field = std::make_shared<CDField>();
  for (const auto& record : home.records) field->FieldObjectDic.Set(record->FieldObject_ClientKey, record);
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    home.registry->ClearAllObject();
    auto build = std::make_shared<QmTask_SettingField>(field, 195, std::nullopt, false);
    state.ResumeTiming();
    rt::RoutineHandle run = home.registry->StartRoutine(build->_DoTask(nullptr));
    for (int i = 0; i < 600 && run.IsRunning(); ++i, ++frames) home.world.Frame();
  }
  if (home.registry->Count() != static_cast<int32_t>(home.records.size())) state.SkipWithError("not every object was built");
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlacementFieldBuildOf5000FromRecords)->Unit(benchmark::kMillisecond);

// The home's picture: the 5 000 bodies (built and depth sorted in the frames before) drawn by
// the field camera over the whole field at 1280 x 720.
void BM_PlacementHomePicture1280x720Of5000(benchmark::State& state) {
  PlacedHome home(true);
  auto* cam = home.camera->GetComponent<rt::Camera>();
  cam->SetClearFlags(rt::CameraClearFlags::SolidColor);
  const auto& c = home.mgr->RealWorldCorners();
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const rt::Vector3& p : c) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  home.camera->GetTransform()->SetPosition({(minX + maxX) / 2, (minY + maxY) / 2, -100});
  cam->SetOrthographicSize(std::max((maxY - minY) / 2, (maxX - minX) / 2 * 720 / 1280) + 1);
  home.world.Frame();
  home.world.Frame();
  cam->Render();
  for (auto _ : state) {
    rt::ResetRasterPixelCount();
    cam->Render();
  }
  state.counters["pixels"] = static_cast<double>(rt::RasterPixelCount());
}
BENCHMARK(BM_PlacementHomePicture1280x720Of5000)->Unit(benchmark::kMillisecond);

}  // namespace
