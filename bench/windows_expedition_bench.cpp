// The expedition windows' costs: the explore points of 50 pets of a season (special pets looked
// up in the season's row), and the air-balloon window made from its template and filled (season
// record, points and reward chances, the sorted pet list of 50 pets and the state buttons), and
// the ranking popup made from its template and filled with 50 ranked players sent unsorted, and
// that popup's picture of the 1280 x 720 screen; the count-reward popup (ten rows) and the
// voyage badge list (ten grades) made from their templates and filled.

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
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_air_balloon.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_count_reward.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_ranking.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage_tooltips.h"

namespace bench_windows_expedition {

// Each benchmark resets global state, makes a World, loads table rows as SQL and gives
// CDAirBalloon a season record before its timed loop. The window benchmarks also prepare the scene
// and template beforehand, so the loop covers making and filling a window, while destroying it is
// paused out. The points benchmark needs no scene, and the picture benchmark keeps one filled
// window and times captures of it. Most results are also reported as counters, which show whether
// the expected rows were really produced.
constexpr int kPets = 50;

// Everything here hangs on season id 7: both reward rows, the season row and the record set below
// must agree on it. Of the pet ids that AddPets hands out, only 3 is in the special list '3|4|5',
// so both outcomes of the lookup are exercised.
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
  // A fresh ClientData comes first because MyUser below is reached through the current one; pets
  // from an earlier run cannot remain in its list.
  ClientData::SetCurrent(std::make_shared<ClientData>());
  for (int i = 0; i < kPets; ++i) {
    auto pet = std::make_shared<CDPet>();
    // Ids cycle through 1, 2 and 3, the rows OpenSeason inserts. Pets with i % 3 == 2 get id 3,
    // which makes 16 of the 50 special.
    pet->PetId = 1 + i % 3;
    pet->PetUid = 100 + i;
    pet->SetPetEvolutionStep(i % 5);
    // 37 and 900 share no factor, so the 50 values are distinct, and the wrap keeps them from
    // simply rising: pet 24 gets 888, pet 25 gets 925 % 900 = 25.
    pet->SetPetGFPoint(i * 37 % 900);
    ClientData::MyUser()->PetHouse->PetList.push_back(std::move(pet));
  }
}

void BM_AirBalloonPointsOf50Pets(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  OpenSeason();
  AddPets();
  // Fetched once outside the loop, so the figure covers the point calculation and not the making
  // of the list.
  const auto pets = ClientData::MyUser()->PetHouse->GetPetList();
  int32_t total = 0;
  for (auto _ : state) {
    // Cleared on each pass, so the counter holds the sum for 50 pets and not a total that grows
    // with the iteration count.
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
    // SkipWithError only marks the run as failed; the explicit return is what leaves the loop
    // before the null window is used.
    if (!w) {
      state.SkipWithError("no air-balloon window");
      return;
    }
    w->UpdateMyInfo();
    w->CalculateExplorePoint(0);
    w->selectTab(QmUIWindowAirBalloonMain::Tab_Type::Party);
    // Destroying is left out of the figure but must happen in each iteration, or windows would
    // pile up in the scene and later iterations would run under a different load.
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_AirBalloonWindowMadeFromItsTemplateAndFilled)->Unit(benchmark::kMicrosecond);

// The ranking reply as the context stores it: every rank once, out of order; reward row 1, rank 3.
std::shared_ptr<const QmExpeditionRanking> Ranked() {
  QmUIWindowExploreRankingPopup::RankList ranked;
  for (int i = 0; i < kPets; ++i) {
    auto user = std::make_shared<RankedUserInfo>();
    // 17 and 50 share no factor, so i * 17 % 50 reaches each remainder once. The ranks start 1,
    // 18, 35, 2. A kPets divisible by 17 would give duplicates.
    user->rank = (i * 17) % kPets + 1;  // every rank once, out of order
    user->nickname = "player" + std::to_string(i);
    // Points fall as the rank number rises, from 9999 for rank 1 to 9950 for rank 50, so both
    // orders agree.
    user->epoint = 10000 - user->rank;
    ranked.push_back(std::move(user));
  }
  return std::make_shared<const QmExpeditionRanking>(QmExpeditionRanking{std::move(ranked), 1, 3, 0});
}

void BM_RankingPopupMadeFromItsTemplateAndFilled(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  OpenSeason();
  ClientData::SetCurrent(std::make_shared<ClientData>());
  // One const reply serves all iterations, so the popup cannot sort the shared list in place and
  // each fill starts from the same unsorted input.
  const std::shared_ptr<const QmExpeditionRanking> ranked = Ranked();
  bench_support::UiScene scene = bench_support::MakeUiScene();
  bench_support::SourceTemplate("AirBalloon_Ranking");
  size_t shown = 0;
  for (auto _ : state) {
    auto* w = bench_support::MakeFromSourceTemplate<QmUIWindowExploreRankingPopup>(scene, "AirBalloon_Ranking");
    if (!w) {
      state.SkipWithError("no ranking popup");
      return;
    }
    w->OnShowWindow(ranked);
    // Read before the window is destroyed, since the list belongs to it.
    shown = w->shownRanking().size();
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
  state.counters["ranked"] = static_cast<double>(shown);
  rt::ResetGlobalState();
}
BENCHMARK(BM_RankingPopupMadeFromItsTemplateAndFilled)->Unit(benchmark::kMicrosecond);

void BM_RankingPopupPicture(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  OpenSeason();
  ClientData::SetCurrent(std::make_shared<ClientData>());
  bench_support::UiScene scene = bench_support::MakeUiScene();
  auto* w = bench_support::MakeFromSourceTemplate<QmUIWindowExploreRankingPopup>(scene, "AirBalloon_Ranking");
  if (!w) {
    state.SkipWithError("no ranking popup");
    return;
  }
  // Filled before the sprites are collected below, so that sprites added by the fill also receive
  // the atlas.
  w->OnShowWindow(Ranked());
  rt::ui::UISpriteData white;
  white.name = "white";
  white.width = white.height = 12;
  // The sprites are given a raw pointer, so this local must outlive the window, which is destroyed
  // after the loop.
  const auto atlas = bench_support::MakeSolidAtlas("bench-white", 16, rt::Color32(230, 220, 200, 255), white);
  for (rt::ui::UISprite* sprite : w->GetGameObject()->GetComponentsInChildren<rt::ui::UISprite>(true))
    sprite->SetAtlas(atlas.get());
  // Two frames run before timing starts, so the work they do for the new window is not charged to
  // the first capture.
  world.Frame();
  world.Frame();
  // No frame runs between captures, so each one draws the same unchanged scene.
  for (auto _ : state) benchmark::DoNotOptimize(rt::ui::UIRenderer::CaptureScreen());
  rt::GameObject::DestroyImmediate(w->GetGameObject());
  rt::ResetGlobalState();
}
BENCHMARK(BM_RankingPopupPicture)->Unit(benchmark::kMillisecond);

// Ten count rewards and ten grades of season 7.
void OpenRewardRows() {
  std::string rows =
      "INSERT INTO HabSeasonInfo (SeasonId, Region, Desc, SpecialPetList) VALUES (7, 'sea', 'Fly', NULL);"
      "INSERT INTO ItemData (ItemId, ItemType, Name_Jpn) VALUES (602, 1, 'map piece');";
  for (int i = 1; i <= 10; ++i) {
    // Reward i has id 100 + i and criteria value 10 * i, giving thresholds 10, 20 and so on up to
    // 100.
    rows += "INSERT INTO HabSeasonReward (Id, SeasonId, CriteriaType, CriteriaValue1, CriteriaValue2, GetItemIds,"
            " GetItemCount, GetItemRate, Desc) VALUES (" +
            std::to_string(100 + i) + ", 7, 1, " + std::to_string(10 * i) + ", 0, '602', '1', NULL, 'runs');";
    // Grade ids run against the criteria: i = 1 inserts grade 10 with values 1 and 2, i = 10
    // inserts grade 1 with values 10 and 11. Insertion order is thus the reverse of id order.
    rows += "INSERT INTO VoyGradeDesc (GradeId, CriteriaType, IconId, CriteriaValue1, CriteriaValue2, Name_Jpn) VALUES (" +
            std::to_string(11 - i) + ", 0, 'icon', " + std::to_string(i) + ", " + std::to_string(i + 1) + ", 'grade');";
  }
  bench_support::OpenTables(rows);
  auto season = std::make_shared<GmHabSeasonRecord>();
  season->seasonId = 7;
  CDAirBalloon::Get()->SetGMHabSeasonRecord(season);
  auto record = std::make_shared<UserHabSeasonRecord>();
  record->seasonId = 7;
  // Against thresholds 10 to 100, 30 equals the third row's and the 45 below lies between the
  // fourth and fifth, so there are rows on both sides of each value.
  record->countRewardPoint = 30;
  record->ecount = 45;
  CDAirBalloon::Get()->SetHabSeasonRecord(record);
}

// Shared loop for windows that differ only in type, template name and fill step. The fill is a
// plain function pointer, so the lambdas passed in must not capture, and callers name W because it
// cannot be deduced from a lambda. Its return value becomes the rows counter.
template <class W>
void MadeAndFilled(benchmark::State& state, const char* name, size_t (*fill)(W&)) {
  rt::ResetGlobalState();
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  OpenRewardRows();
  bench_support::UiScene scene = bench_support::MakeUiScene();
  bench_support::SourceTemplate(name);
  size_t rows = 0;
  for (auto _ : state) {
    auto* w = bench_support::MakeFromSourceTemplate<W>(scene, name);
    if (!w) {
      state.SkipWithError("no window");
      return;
    }
    rows = fill(*w);
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
  rt::ResetGlobalState();
}

void BM_CountRewardPopupMadeFromItsTemplateAndFilled(benchmark::State& state) {
  MadeAndFilled<QmUIWindowExploreCountRewardPopup>(state, "AirBalloon_Reward", [](QmUIWindowExploreCountRewardPopup& w) {
    // The states are counted after this call, so the counter reflects what showing the popup built
    // from the ten reward rows.
    w.OnShowWindow();
    return w.states().size();
  });
}
BENCHMARK(BM_CountRewardPopupMadeFromItsTemplateAndFilled)->Unit(benchmark::kMicrosecond);

void BM_BadgeListMadeFromItsTemplateAndFilled(benchmark::State& state) {
  MadeAndFilled<QmUIWindowVoyBadgeListPopup>(state, "Voyage_Badge", [](QmUIWindowVoyBadgeListPopup& w) {
    w.OnShowWindow();
    return w.shownGrades().size();
  });
}
BENCHMARK(BM_BadgeListMadeFromItsTemplateAndFilled)->Unit(benchmark::kMicrosecond);

}  // namespace bench_windows_expedition
