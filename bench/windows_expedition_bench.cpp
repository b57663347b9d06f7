// The expedition windows' costs: the explore points of 50 pets of a season (special pets looked
// up in the season's row), and the air-balloon window made from its template and filled (season
// record, points and reward chances, the sorted pet list of 50 pets and the state buttons).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"
#include "context/client_data.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "network/messages/shared_records.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "src/ui/windows/farming_pets_expeditions/qm_ui_window_expedition_air_balloon.h"

namespace bench_windows_expedition {

constexpr int kPets = 50;

void OpenSeason() {
  std::string pets = "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (1, 'a', 1), (2, 'b', 2), (3, 'c', 3);";
  bench_support::OpenTables(pets +
                            "INSERT INTO HabSeasonInfo (SeasonId, Region, Desc, SpecialPetList) VALUES (7, 'sea', 'Fly', '3|4|5');"
                            "INSERT INTO HabSeasonReward (Id, SeasonId, CriteriaType, CriteriaValue1, CriteriaValue2, GetItemIds,"
                            " GetItemCount, GetItemRate) VALUES (1, 7, 0, 0, 100000, '1|2', '1|1', '10000|5000|2500|100|0'),"
                            " (2, 7, 2, 1000, 0, '3', '1', NULL);");
  auto season = std::make_shared<GmHabSeasonRecord>();
  season->seasonId = 7;
  season->developPoint = 500;
  CDAirBalloon::Get()->SetGMHabSeasonRecord(season);
}

void AddPets() {
  ClientData::SetCurrent(std::make_shared<ClientData>());
  for (int i = 0; i < kPets; ++i) {
    auto pet = std::make_shared<CDPet>();
    pet->PetId = 1 + i % 3;
    pet->PetUid = 100 + i;
    pet->SetPetEvolutionStep(i % 5);
    pet->SetPetGFPoint(i * 37 % 900);
    ClientData::MyUser()->PetHouse->PetList.push_back(std::move(pet));
  }
}

void BM_AirBalloonPointsOf50Pets(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  OpenSeason();
  AddPets();
  const auto pets = ClientData::MyUser()->PetHouse->GetPetList();
  int32_t total = 0;
  for (auto _ : state) {
    total = 0;
    for (const auto& pet : pets) total += QmUIWindowAirBalloonMain::PetExplorePoint(*pet, 7);
    benchmark::DoNotOptimize(total);
  }
  state.counters["points"] = total;
  rt::ResetGlobalState();
}
BENCHMARK(BM_AirBalloonPointsOf50Pets)->Unit(benchmark::kMicrosecond);

void BM_AirBalloonWindowMadeFromItsTemplateAndFilled(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  OpenSeason();
  AddPets();
  bench_support::UiScene scene = bench_support::MakeUiScene();
  bench_support::SourceTemplate("AirBalloon_main");  // compiled once, as the asset layer keeps it
  for (auto _ : state) {
    auto* w = bench_support::MakeFromSourceTemplate<QmUIWindowAirBalloonMain>(scene, "AirBalloon_main");
    if (!w) {
      state.SkipWithError("no air-balloon window");
      return;
    }
    w->UpdateMyInfo();
    w->CalculateExplorePoint(0);
    w->selectTab(QmUIWindowAirBalloonMain::Tab_Type::Party);
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_AirBalloonWindowMadeFromItsTemplateAndFilled)->Unit(benchmark::kMicrosecond);

}  // namespace bench_windows_expedition
