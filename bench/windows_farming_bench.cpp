// The farming windows' per-move and per-frame costs: a seed drag's checker step (switched on,
// moved, and asked for the plots it collected) over a home of 500 plots already touched, a
// gather-tool drag over 300 ripe crops (each move harvesting the crops under the tool into the
// drag's batch), and 200 field-anchored progress windows kept over their points in one frame; and
// the mine slot and pet send windows made from their templates and filled.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request_harvest.h"
#include "characters/qm_camera.h"
#include "field/placement/object_manager.h"
#include "field/build/qm_field_world_adapter.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "context/client_data.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/pet/cd_pet.h"
#include "context/user/cd_user.h"
#include "network/messages/home_records.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "field/camera/qm_input_manager.h"
#include "field/placement/qm_placement_object.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_collision_checker.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_field_pos.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_menu_gather_tool.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_mine_multi_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_send.h"

namespace bench_windows_farming {

using Layer = QmFarmingCollisionChecker::eLayerKind;

// Builds small farming worlds in code and times input steps and windows in them. The drag and
// anchored-window benchmarks first make sure a Field layer exists, registering it only when the
// name is unknown, and then change a position in each iteration so that successive steps differ.
// The mine and pet benchmarks make and fill a window per iteration and destroy it untimed. Tables,
// client data and objects are prepared between the opening global reset and the loop, and the
// closing reset clears them for the next benchmark.
void EnsureFieldLayer() {
  if (rt::LayerMask::NameToLayer("Field") < 0) rt::LayerMask::RegisterLayer(9, "Field");
}

// The culling mask holds a single bit, so the camera sees one layer only: layer 9 gives 512. The
// layer must already be registered, because a negative number from a failed name lookup is not a
// valid shift count.
rt::Camera* Camera(const char* name, int layer, rt::Vector3 at, float size) {
  rt::GameObject* go = rt::GameObject::Create(name);
  go->GetTransform()->SetPosition(at);
  auto* camera = go->AddComponent<rt::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(size);
  camera->SetCullingMask(1 << layer);
  return camera;
}

void BM_SeedDragCheckerStepOver500Plots(benchmark::State& state) {
  constexpr int kPlots = 500;
  rt::ResetGlobalState();
  bench_support::World world;
  bench_support::OpenTables("INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType) VALUES (20, 5, 1, 2, 2, 2);");
  EnsureFieldLayer();
  rt::GameObject* root = rt::GameObject::Create("ObjectManager");
  QmInputManager* input = root->AddComponent<QmInputManager>();
  // Switched off because the benchmark sets OnTouch by hand instead of taking it from real input.
  input->SetEnabled(false);
  QmFarmingCollisionChecker* checker = QmFarmingCollisionChecker::Ensure(root->GetTransform());
  for (int i = 0; i < kPlots; ++i) {
    rt::GameObject* go = rt::GameObject::Create("plot");
    // 25 plots to a row and 20 rows, 0.4 apart: plot 26 lies at x 0.4, y 0.4, and plot 499 at x
    // 9.6, y 7.6.
    go->GetTransform()->SetPosition({static_cast<float>(i % 25) * 0.4f, static_cast<float>(i / 25) * 0.4f, 3});
    auto* placed = go->AddComponent<QmPlacementObject>();
    auto object = std::make_shared<CDFieldObject>(1000 + i);
    object->Item_ID = 20;
    object->CurrentFarm();
    placed->SetContextData(object);
    // Must be one of the two layer kinds requested in the loop, which filters by kind.
    placed->SetCurrentRoomLayerKind(Layer::Furniture_Floor);
    // The list is filled up front so that even the first iteration works on 500 entries instead of
    // a list that grows during the run.
    checker->SelectObjectList.emplace_back(placed);  // as if the drag had touched every plot
  }
  input->OnTouch = true;
  float x = 0;
  size_t found = 0;
  for (auto _ : state) {
    checker->SetActive(true);
    checker->SetPosition({x, 1, 0});
    // Sweeps along the plots in steps of 0.1 and returns to 0 once past 9, so the checker is never
    // asked twice running about the same place.
    x = x > 9 ? 0 : x + 0.1f;
    const std::vector<QmFieldObject*> picks =
        checker->GetSelectObjectList(QmFieldDepthChecker::eQmRayCastKind::FarmingSelect,
                                     {Layer::Furniture_Flat, Layer::Furniture_Floor});
    // The size goes into the plots counter, where a figure below 500 would show that the query
    // dropped plots.
    found = picks.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["plots"] = static_cast<double>(found);
  rt::ResetGlobalState();
}
BENCHMARK(BM_SeedDragCheckerStepOver500Plots)->Unit(benchmark::kMicrosecond);

// 300 ripe wheat plots of the scythe's group in a 20 x 15 grid; the tool is dragged from plot to
// plot, one plot a move, row by row, each move with the engine frame in which its trigger meets
// the crops (so the whole frame is in the figure). A whole pass harvests every plot into one
// batch; between passes (untimed) the batch is dropped and the plots ripen again.
void BM_GatherToolDragOver300RipeCrops(benchmark::State& state) {
  constexpr int kCrops = 300, kColumns = 20;
  rt::ResetGlobalState();
  bench_support::World world;
  // The rows depend on each other: item 20 and farm 1 share FarmType 2, farm 1 names item 20, and
  // its GatherUIType 1 refers to the icon row. Changing one id means changing its partners.
  bench_support::OpenTables(
      "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType) VALUES (20, 5, 1, 2, 2, 2);"
      "INSERT INTO FarmData (FarmId, FarmType, ItemId, GrowthTime, Name_Jpn, IsShow, IconId, GatherUIType,"
      " GatherUIGroup) VALUES (1, 2, 20, 100, 'wheat', 1, 'icon_leaf', 1, 7);"
      "INSERT INTO GatherUIType (Value, IconSpriteName) VALUES (1, 'icon_leaf');");
  EnsureFieldLayer();
  const int fieldLayer = rt::LayerMask::NameToLayer("Field");
  // The field needs its own camera because the loop converts crop positions from field to UI
  // space.
  Camera("field", fieldLayer, {0, 0, -10}, 5);
  ClientData::SetCurrent(std::make_shared<ClientData>());
  FieldWorldSeam().Install(std::make_shared<QmFieldWorldAdapter>());  // the client's view of the placed crops
  CDUser& user = *ClientData::MyUser();
  auto field = std::make_shared<CDField>();
  field->Field_ID = 1;
  field->Field_UniqueKey = 5;
  user.Home->FieldDic.Set(1, field);
  // The field is both registered under its id and made current; the crops added to its dictionary
  // below then belong to the field in use.
  user.Home->SetCurrentField(field);
  bench_support::UiScene scene = bench_support::MakeUiScene();
  scene.camera->SetCullingMask(1 << rt::LayerMask::NameToLayer("UI"));  // the field has a camera of its own

  rt::GameObject* root = rt::GameObject::Create("ObjectManager");
  QmInputManager* input = root->AddComponent<QmInputManager>();
  input->SetEnabled(false);
  input->OnTouch = true;  // the finger stays down through the drag
  root->AddComponent<ObjectManager>();
  std::vector<QmPlacementObject*> crops;
  for (int i = 0; i < kCrops; ++i) {
    rt::GameObject* go = rt::GameObject::Create("plot");
    go->SetLayer(fieldLayer);
    // Crop 299 is in column 19 and row 14, which puts it at x 2.7, y 2.2.
    go->GetTransform()->SetPosition({-3 + static_cast<float>(i % kColumns) * 0.3f,
                                     -2 + static_cast<float>(i / kColumns) * 0.3f, 0});
    // Narrower than the 0.3 spacing, so neighbouring crops keep a gap of 0.05 and their colliders
    // do not overlap.
    go->AddComponent<rt::BoxCollider>()->SetSize({0.25f, 0.25f, 1});
    auto* placed = go->AddComponent<QmPlacementObject>();
    auto object = std::make_shared<CDFieldObject>(1000 + i);
    // Keys start at 1 and are used again as the dictionary key below, so the placed crop and the
    // field's entry refer to one shared object.
    object->FieldObject_UniqueKey = 1 + i;
    object->Item_ID = 20;
    placed->SetContextData(object);
    placed->SetCurrentRoomLayerKind(Layer::Furniture_Floor);
    field->FieldObjectDic.Set(object->FieldObject_UniqueKey, object);
    crops.push_back(placed);
  }
  // Puts each crop back into the fully grown state: no seconds remaining out of 100, and status
  // Complete. It runs before the first pass and again between passes, since a harvested crop could
  // not be gathered a second time.
  auto ripen = [&] {
    for (QmPlacementObject* crop : crops) {
      std::shared_ptr<CDFarm> farm = crop->contextData()->CurrentFarm();
      farm->SetFarm_ID(1);
      farm->SetGrowthTotalSeconds(100);
      farm->SetRemainSeconds(0);
      farm->SetCurrentStatus(CDFarm::eStatus::Complete);
    }
  };
  ripen();

  auto* w = bench_support::MakeFromSourceTemplate<QmUIWindowMenuGatherTool>(scene, "Farming_GatherTool");
  if (!w) {
    state.SkipWithError("no gather tool");
    return;
  }
  // Shown for the first crop only; all crops grow the same farm, so the one tool fits the whole
  // grid.
  w->ShowFarmGatherTool(crops[0]);
  world.Frame();
  // The dragged item is made by hand and handed to the window, so no press on the menu has to be
  // simulated.
  rt::GameObject* dragged = rt::GameObject::Create("tool");
  dragged->GetTransform()->SetParent(w->GetTransform(), false);
  auto* item = dragged->AddComponent<QmUIFarmGatherDragDropItem>();
  w->SetDragDropItem(item);
  int next = 0;
  size_t harvested = 0;
  for (auto _ : state) {
    // Tested at the start of an iteration, so pass one is closed by iteration 301, not by
    // iteration 300.
    if (next == kCrops) {
      state.PauseTiming();
      // The size must be read before Reset drops the batch. A null list means nothing was
      // harvested and counts as 0.
      harvested = QmRequestHarvest::HarvestEntityList ? QmRequestHarvest::HarvestEntityList->size() : 0;
      QmRequestHarvest::Reset();
      ripen();
      next = 0;
      state.ResumeTiming();
    }
    const rt::Vector3 at = crops[static_cast<size_t>(next++)]->GetTransform()->Position();
    // The tool lives in UI space while the crops lie in the field, so the position must be
    // converted before it is assigned.
    item->GetTransform()->SetPosition(QmCamera::FieldPos_To_UIPos(at, true));
    // The move comes before the frame because contacts arise in the frame: what the trigger meets
    // now is there for the next move to harvest.
    w->OnMenuIconDragMove({0, 0});  // moves the trigger there and harvests what it met
    world.Frame();                   // the frame in which the trigger meets the crops
  }
  // Covers runs too short to close a pass. After 120 iterations no pass was recorded, so the
  // counter takes the size of the unfinished batch; otherwise it keeps the last full pass.
  if (harvested == 0 && QmRequestHarvest::HarvestEntityList)
    harvested = QmRequestHarvest::HarvestEntityList->size();
  state.counters["harvested_a_pass"] = static_cast<double>(harvested);
  // Detached before the reset destroys the objects, so the window does not keep a pointer to the
  // dragged item while it is torn down.
  w->SetDragDropItem(nullptr);
  QmRequestHarvest::Reset();
  rt::ResetGlobalState();
}
BENCHMARK(BM_GatherToolDragOver300RipeCrops)->Unit(benchmark::kMicrosecond);

void BM_200FieldAnchoredWindowsAFrame(benchmark::State& state) {
  constexpr int kWindows = 200;
  rt::ResetGlobalState();
  bench_support::World world;
  EnsureFieldLayer();
  // This camera is kept because the loop pans it; the UI camera below stays still.
  rt::Camera* field = Camera("field", rt::LayerMask::NameToLayer("Field"), {0, 0, -10}, 5);
  Camera("ui", rt::LayerMask::NameToLayer("UI"), {0, 0, -100}, 360);
  std::vector<QmUIWindowFieldPos*> windows;
  for (int i = 0; i < kWindows; ++i) {
    rt::GameObject* go = rt::GameObject::Create("progress");
    go->SetLayer(rt::LayerMask::NameToLayer("UI"));
    auto* w = go->AddComponent<QmUIWindowFieldPos>();
    // Twenty anchors to a row and ten rows, 0.3 apart, so window 199 is tied to x 5.7, y 2.7.
    w->SetPosByFieldTrans({static_cast<float>(i % 20) * 0.3f, static_cast<float>(i / 20) * 0.3f, 0}, {0, 0.5f, 0});
    windows.push_back(w);
  }
  float pan = 0;
  for (auto _ : state) {
    field->GetTransform()->SetPosition({pan, 0, -10});  // the camera pans every frame
    // Moves 0.01 a frame and jumps back to 0 once past 3. With the camera moving, last frame's
    // screen positions are out of date and must be worked out again.
    pan = pan > 3 ? 0 : pan + 0.01f;
    // Called directly without an engine frame, so the figure holds the following work alone.
    for (QmUIWindowFieldPos* w : windows) w->UpdateTransform();
  }
  // A rate divides the count by the elapsed time and kInvert turns it over, giving seconds per
  // window. For example, 1000 iterations in 0.02 s are 200000 updates, or 100 ns each.
  state.counters["per_window"] = benchmark::Counter(static_cast<double>(state.iterations() * kWindows),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  rt::ResetGlobalState();
}
BENCHMARK(BM_200FieldAnchoredWindowsAFrame)->Unit(benchmark::kMicrosecond);

template <class W>
W* Make(bench_support::UiScene& scene, const std::string& name) {
  return bench_support::MakeFromSourceTemplate<W>(scene, name);
}

// A mine at its second slot level with two farms queued: the window's levels, panels and farms.
void BM_MineSlotWindowMadeFromItsTemplateAndFilled(benchmark::State& state) {
  rt::ResetGlobalState();
  // FarmSlotId 1 ties item 90 to three slot levels holding 1, 2 and 3 slots, and each level's
  // SlotOpenId points at the OpenData row. Farm 10 shares FarmType 6 with the item.
  bench_support::OpenTables(
      "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType, FarmSlotId) VALUES (90, 5, 1, 2, 2, 6, 1);"
      "INSERT INTO FarmData (FarmId, FarmType, ItemId, GrowthTime, IsShow, IconId) VALUES (10, 6, 90, 100, 1, 'icon_coin');"
      "INSERT INTO OpenData (OpenDataId, OpenType) VALUES (1, 1);"
      "INSERT INTO FarmSlotData (FarmSlotIndex, FarmSlotId, SlotOpenId, SlotOpenValue, SlotOpenPriceType, SlotOpenPriceValue,"
      " SortIndex, FarmSlotCnt) VALUES (1, 1, 1, 0, '0', '50', 1, 1), (2, 1, 1, 0, '0', '100', 2, 2), (3, 1, 1, 0, '0', '200', 3, 3);");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  auto slots = std::make_shared<UserFarmSlotData>();
  // Must equal the mine's FieldObject_UniqueKey below, which is how the slot data is tied to this
  // mine.
  slots->userFieldObjectId = 9;
  slots->farmSlotId = 1;
  // Level 2 is the row with FarmSlotCnt 2, so slotSize has to be 2 as well.
  slots->farmSlotIndex = 2;
  slots->slotSize = 2;
  ClientData::MyUser()->Home->SetUserFarmSlotData(slots);
  rt::GameObject* go = rt::GameObject::Create("mine");
  auto* mine = go->AddComponent<QmPlacementObject>();
  auto object = std::make_shared<CDFieldObject>(1009);
  object->FieldObject_UniqueKey = 9;
  object->Item_ID = 90;
  // Two farms fill both slots of the level, with different registration times to tell them apart.
  for (int64_t reg = 1; reg <= 2; ++reg) {
    auto record = std::make_shared<UserFarmData>();
    record->farmingDataId = 10;
    record->regTime = reg;
    auto farm = std::make_shared<CDFarm>();
    farm->SetByDB(record);
    // Set after SetByDB so that loading the record cannot overwrite the chosen status.
    farm->SetCurrentStatus(CDFarm::eStatus::Produce1);
    object->ReservedFarmDataList.push_back(farm);
  }
  mine->SetContextData(object);
  bench_support::UiScene scene = bench_support::MakeUiScene();
  bench_support::SourceTemplate("Mine_MultiSlot");  // compiled once, as the asset layer keeps it
  for (auto _ : state) {
    auto* w = Make<QmUIWindowMineMultiSlot>(scene, "Mine_MultiSlot");
    if (!w) {
      state.SkipWithError("no mine window");
      return;
    }
    // The same mine is shown in each iteration; only the window is new.
    w->ShowMineMultSlot(mine, true);
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_MineSlotWindowMadeFromItsTemplateAndFilled)->Unit(benchmark::kMicrosecond);

// A pet with three normal and two rare rewards.
void BM_PetSendWindowMadeFromItsTemplateAndFilled(benchmark::State& state) {
  rt::ResetGlobalState();
  // The first two reward lists pair up by position: item 60 with 1, 61 with 3 and 62 with 2. The
  // rare items have no value list. All five ids have an ItemData row to look up.
  bench_support::OpenTables(
      "INSERT INTO ItemData (ItemId, ItemType, Name_Jpn) VALUES (60, 1, 'a'), (61, 1, 'b'), (62, 1, 'c'), (63, 1, 'd'), (64, 1, 'e');"
      "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade, PetRewItemIdList, PetRewItemValueList, PetRewRareItemIdList)"
      " VALUES (5, 'mochi', 1, '60|61|62', '1|3|2', '63|64');");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  // The pet is passed straight to the window and not added to the user's pet house; its PetId 5
  // must match the row above.
  auto pet = std::make_shared<CDPet>();
  pet->PetId = 5;
  pet->PetUid = 50;
  pet->SetPetName(std::string("mochi"));
  bench_support::UiScene scene = bench_support::MakeUiScene();
  bench_support::SourceTemplate("Pet_Send");
  for (auto _ : state) {
    auto* w = Make<QmUIWindowPetSend>(scene, "Pet_Send");
    if (!w) {
      state.SkipWithError("no send window");
      return;
    }
    w->ShowWindowPetSend(pet);
    // Only the destroy is untimed, so the figure covers making the window and filling in its
    // rewards.
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_PetSendWindowMadeFromItsTemplateAndFilled)->Unit(benchmark::kMicrosecond);

}  // namespace bench_windows_farming
