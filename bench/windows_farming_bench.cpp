// The farming windows' per-move and per-frame costs: a seed drag's checker step (switched on,
// moved, and asked for the plots it collected) over a home of 500 plots already touched, and
// 200 field-anchored progress windows kept over their points in one frame; and the mine slot and
// pet send windows made from their templates and filled.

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
#include "src/field/camera/qm_input_manager.h"
#include "src/field/placement/qm_placement_object.h"
#include "src/ui/windows/farming_pets_expeditions/qm_farming_collision_checker.h"
#include "src/ui/windows/farming_pets_expeditions/qm_ui_window_field_pos.h"
#include "src/ui/windows/farming_pets_expeditions/qm_ui_window_mine_multi_slot.h"
#include "src/ui/windows/farming_pets_expeditions/qm_ui_window_pet_send.h"

namespace bench_windows_farming {

using Layer = QmFarmingCollisionChecker::eLayerKind;

void EnsureFieldLayer() {
  if (rt::LayerMask::NameToLayer("Field") < 0) rt::LayerMask::RegisterLayer(9, "Field");
}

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
  input->SetEnabled(false);
  QmFarmingCollisionChecker* checker = QmFarmingCollisionChecker::Ensure(root->GetTransform());
  for (int i = 0; i < kPlots; ++i) {
    rt::GameObject* go = rt::GameObject::Create("plot");
    go->GetTransform()->SetPosition({static_cast<float>(i % 25) * 0.4f, static_cast<float>(i / 25) * 0.4f, 3});
    auto* placed = go->AddComponent<QmPlacementObject>();
    auto object = std::make_shared<CDFieldObject>(1000 + i);
    object->Item_ID = 20;
    object->CurrentFarm();
    placed->SetContextData(object);
    placed->SetCurrentRoomLayerKind(Layer::Furniture_Floor);
    checker->SelectObjectList.emplace_back(placed);  // as if the drag had touched every plot
  }
  input->OnTouch = true;
  float x = 0;
  size_t found = 0;
  for (auto _ : state) {
    checker->SetActive(true);
    checker->SetPosition({x, 1, 0});
    x = x > 9 ? 0 : x + 0.1f;
    const std::vector<QmFieldObject*> picks =
        checker->GetSelectObjectList(QmFieldDepthChecker::eQmRayCastKind::FarmingSelect,
                                     {Layer::Furniture_Flat, Layer::Furniture_Floor});
    found = picks.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["plots"] = static_cast<double>(found);
  rt::ResetGlobalState();
}
BENCHMARK(BM_SeedDragCheckerStepOver500Plots)->Unit(benchmark::kMicrosecond);

void BM_200FieldAnchoredWindowsAFrame(benchmark::State& state) {
  constexpr int kWindows = 200;
  rt::ResetGlobalState();
  bench_support::World world;
  EnsureFieldLayer();
  rt::Camera* field = Camera("field", rt::LayerMask::NameToLayer("Field"), {0, 0, -10}, 5);
  Camera("ui", rt::LayerMask::NameToLayer("UI"), {0, 0, -100}, 360);
  std::vector<QmUIWindowFieldPos*> windows;
  for (int i = 0; i < kWindows; ++i) {
    rt::GameObject* go = rt::GameObject::Create("progress");
    go->SetLayer(rt::LayerMask::NameToLayer("UI"));
    auto* w = go->AddComponent<QmUIWindowFieldPos>();
    w->SetPosByFieldTrans({static_cast<float>(i % 20) * 0.3f, static_cast<float>(i / 20) * 0.3f, 0}, {0, 0.5f, 0});
    windows.push_back(w);
  }
  float pan = 0;
  for (auto _ : state) {
    field->GetTransform()->SetPosition({pan, 0, -10});  // the camera pans every frame
    pan = pan > 3 ? 0 : pan + 0.01f;
    for (QmUIWindowFieldPos* w : windows) w->UpdateTransform();
  }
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
  bench_support::OpenTables(
      "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType, FarmSlotId) VALUES (90, 5, 1, 2, 2, 6, 1);"
      "INSERT INTO FarmData (FarmId, FarmType, ItemId, GrowthTime, IsShow, IconId) VALUES (10, 6, 90, 100, 1, 'icon_coin');"
      "INSERT INTO OpenData (OpenDataId, OpenType) VALUES (1, 1);"
      "INSERT INTO FarmSlotData (FarmSlotIndex, FarmSlotId, SlotOpenId, SlotOpenValue, SlotOpenPriceType, SlotOpenPriceValue,"
      " SortIndex, FarmSlotCnt) VALUES (1, 1, 1, 0, '0', '50', 1, 1), (2, 1, 1, 0, '0', '100', 2, 2), (3, 1, 1, 0, '0', '200', 3, 3);");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  auto slots = std::make_shared<UserFarmSlotData>();
  slots->userFieldObjectId = 9;
  slots->farmSlotId = 1;
  slots->farmSlotIndex = 2;
  slots->slotSize = 2;
  ClientData::MyUser()->Home->SetUserFarmSlotData(slots);
  rt::GameObject* go = rt::GameObject::Create("mine");
  auto* mine = go->AddComponent<QmPlacementObject>();
  auto object = std::make_shared<CDFieldObject>(1009);
  object->FieldObject_UniqueKey = 9;
  object->Item_ID = 90;
  for (int64_t reg = 1; reg <= 2; ++reg) {
    auto record = std::make_shared<UserFarmData>();
    record->farmingDataId = 10;
    record->regTime = reg;
    auto farm = std::make_shared<CDFarm>();
    farm->SetByDB(record);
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
  bench_support::OpenTables(
      "INSERT INTO ItemData (ItemId, ItemType, Name_Jpn) VALUES (60, 1, 'a'), (61, 1, 'b'), (62, 1, 'c'), (63, 1, 'd'), (64, 1, 'e');"
      "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade, PetRewItemIdList, PetRewItemValueList, PetRewRareItemIdList)"
      " VALUES (5, 'mochi', 1, '60|61|62', '1|3|2', '63|64');");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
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
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_PetSendWindowMadeFromItsTemplateAndFilled)->Unit(benchmark::kMicrosecond);

}  // namespace bench_windows_farming
