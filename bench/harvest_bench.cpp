// A harvest drag over 200 ripe plots: the batch opened, each plot predicted (its farm status,
// its entry with the harvest time), the drag closed into its one request with the per-plot
// offsets. "per_plot" is the time per plot of the whole drag; the batch build is timed alone.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_tables.h"
#include "bench_world.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "network/messages/field_messages.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_harvest.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"

namespace bench_harvest {

constexpr int kPlots = 200;

struct PlotWorld : QmNoFieldWorld {
  std::map<rt::Object*, std::shared_ptr<CDFieldObject>> objects;
  std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* placed) const override {
    auto it = objects.find(placed);
    return it == objects.end() ? nullptr : it->second;
  }
};

struct Stage {
  bench_support::World world;
  std::shared_ptr<PlotWorld> field = std::make_shared<PlotWorld>();
  std::vector<rt::GameObject*> plots;
  std::vector<std::shared_ptr<CDFarm>> farms;

  Stage() {
    bench_support::OpenTables(
        "INSERT INTO FarmData (FarmId, FarmType, GrowthTime, UserExp) VALUES (1, 1, 100, 5);"
        "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType) VALUES (20, 5, 1, 2, 2, 1);");
    auto data = std::make_shared<ClientData>();
    data->Init();
    ClientData::SetCurrent(data);
    auto current = std::make_shared<CDField>();
    current->Field_ID = 1;
    ClientData::MyUser()->Home->SetCurrentField(current);
    FieldWorldSeam().Install(field);
    for (int i = 0; i < kPlots; ++i) {
      rt::GameObject* placed = rt::GameObject::Create("plot");
      auto object = std::make_shared<CDFieldObject>(10'000 + i);
      object->FieldObject_UniqueKey = 1 + i;
      object->Item_ID = 20;
      std::shared_ptr<CDFarm> farm = object->CurrentFarm();
      farm->SetFarm_ID(1);
      field->objects[placed] = object;
      plots.push_back(placed);
      farms.push_back(farm);
    }
  }
  // The next bench starts from a fresh process's state: no tables bound to this database, no
  // current client data, no field world installed.
  ~Stage() {
    QmRequestHarvest::Reset();
    for (rt::GameObject* plot : plots) rt::Object::DestroyImmediate(plot);
    rt::ResetGlobalState();  // while the engine still runs, as the plots were made under it
  }
  void Ripen() {
    for (const auto& farm : farms) farm->SetCurrentStatus(CDFarm::eStatus::Complete);
  }
};

void BM_HarvestDrag200(benchmark::State& state) {
  Stage stage;
  for (auto _ : state) {
    state.PauseTiming();
    stage.Ripen();
    QmRequestHarvest::Reset();
    state.ResumeTiming();
    QmRequestHarvest::Start_Farming_Harvest();
    for (rt::GameObject* plot : stage.plots) QmRequestHarvest::Do_Farming_Harvest_One(plot);
    auto req = QmRequestHarvest::BuildRequest(*QmRequestHarvest::HarvestEntityList, 1);
    benchmark::DoNotOptimize(req);
    if (!req->harvestFarmObjects || req->harvestFarmObjects->size() != kPlots) state.SkipWithError("plots missing");
  }
  QmRequestHarvest::Reset();
  state.counters["per_plot"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPlots,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HarvestDrag200)->Unit(benchmark::kMicrosecond);

void BM_HarvestBatchBuild200(benchmark::State& state) {
  Stage stage;
  stage.Ripen();
  QmRequestHarvest::Reset();
  QmRequestHarvest::Start_Farming_Harvest();
  for (rt::GameObject* plot : stage.plots) QmRequestHarvest::Do_Farming_Harvest_One(plot);
  const std::vector<QmRequestHarvest::QmHarvestEntity> batch = *QmRequestHarvest::HarvestEntityList;
  QmRequestHarvest::Reset();
  for (auto _ : state) {
    auto req = QmRequestHarvest::BuildRequest(batch, 1);
    benchmark::DoNotOptimize(req);
  }
}
BENCHMARK(BM_HarvestBatchBuild200)->Unit(benchmark::kMicrosecond);

}  // namespace bench_harvest
