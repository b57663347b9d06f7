// The progression windows: the achievement book of 1 000 achievements filtered by a category and
// ordered (both lists rebuilt), and the daily mission board made from its template (rows nested
// from their own templates) and filled with ten missions and the total reward.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"
#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/mission/cd_daily_mission.h"
#include "context/user/cd_user.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "ui/windows/achievement/qm_ui_window_achievement.h"
#include "ui/windows/mission/qm_ui_window_daily_mission.h"

namespace {

// Shortens the call for the windows below. The result can be null, and both callers test it before
// use.
template <class W>
W* Make(bench_support::UiScene& scene, const std::string& name) {
  return bench_support::MakeFromSourceTemplate<W>(scene, name);
}

// The book is made once and only its list rebuild is timed, unlike the mission board below, which
// is made anew in each iteration.
void BM_AchievementBookOf1000FilteredAndOrdered(benchmark::State& state) {
  rt::ResetGlobalState();
  std::string rows = "INSERT INTO AchieveInfoTable (AchieveId, SortIndex, IsSecret, AchieveFilterType, Grade, Value2) VALUES ";
  // SortIndex is 1000 - i % 500, so it lies between 501 and 1000 and each value is shared by two
  // rows: achievements 1 and 501 both get 999. The ordering therefore has to deal with ties.
  // Filter types 1 to 4 get 250 rows each, and every 17th row is secret.
  for (int i = 1; i <= 1000; ++i)
    rows += (i > 1 ? "," : "") + std::string("(") + std::to_string(i) + "," + std::to_string(1000 - i % 500) + "," +
            std::to_string(i % 17 == 0) + "," + std::to_string(1 + i % 4) + "," + std::to_string(i % 3) + ",10)";
  bench_support::OpenTables(rows + ";");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  proto::Map<int32_t, proto::Obj<UserAchievement>> map;
  // The map wrapper starts without a value; emplace gives it an empty map, which the writes
  // through *map need.
  map.emplace();
  for (int i = 1; i <= 1000; ++i) {
    auto a = std::make_shared<UserAchievement>();
    a->achieveId = i;
    // Multiples of 7 win over multiples of 11, so 77 gets state 2 and 22 gets state 1. That gives
    // 142 rows in state 2, 78 in state 1 and 780 in state 0.
    a->state = i % 7 == 0 ? 2 : (i % 11 == 0 ? 1 : 0);
    // Stays between 0 and 9, below the 10 that each table row has in Value2.
    a->progressValue = i % 10;
    (*map)[i] = a;
  }
  ClientData::MyUser()->Achievement->SetAchievementInfo(map, false);
  bench_support::UiScene scene = bench_support::MakeUiScene();
  auto* book = Make<QmUIWindowAchievement>(scene, "Achievement_main");
  if (!book) {
    state.SkipWithError("no achievement window");
    return;
  }
  // Runs one untimed frame with the new window, so its first-frame work does not land in the
  // measured rebuilds.
  world.Frame();
  // Switched before the loop, so every rebuild works with the same filter and the iterations are
  // comparable.
  book->Filter_Achievement.Check_Toggle_NPC = false;
  for (auto _ : state) book->UpdateAchieveList();
  // Taken from the last rebuild, it shows how many rows passed the filter, which helps to tell a
  // change in speed from a change in workload.
  state.counters["rows"] = static_cast<double>(book->ItemDatas.size());
  QmNetwork::Kind = eQmNetworkKind::None;
  rt::ResetGlobalState();
}
BENCHMARK(BM_AchievementBookOf1000FilteredAndOrdered)->Unit(benchmark::kMicrosecond);

void BM_DailyMissionBoardMadeFromItsTemplateAndFilled(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::OpenTables("");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  auto info = std::make_shared<UserDailyMissionInfo>();
  info->userDailyMission = std::make_shared<UserDailyMission>();
  info->userDailyMissionSteps.emplace();
  // Mission id, board id and map key are the same number. The states cycle through i % 3, so
  // missions 3, 6 and 9 get 0, four missions get 1 and three get 2.
  for (int i = 1; i <= 10; ++i) {
    auto step = std::make_shared<UserDailyMissionStep>();
    step->missionId = i;
    step->boardId = i;
    step->state = i % 3;
    (*info->userDailyMissionSteps)[i] = step;
  }
  CDDailyMissionMain* main = CDDailyMissionMain::Get();
  // Put straight into the shared mission object. Refresh takes no arguments, so this and the
  // rewards must be in place before the first board is filled.
  main->CurrentDailyMissionInfo = info;
  // One reward for each type from 1 to 5, all made from the same three numbers.
  for (int type = 1; type <= 5; ++type) main->TotalRewards.push_back(CDDailyMissionMain::GetReward(type, 100, 40, 2));
  bench_support::UiScene scene = bench_support::MakeUiScene();
  bench_support::SourceTemplate("Daily_Mission_Main");  // compiled once, as the asset layer keeps it
  for (auto _ : state) {
    auto* board = Make<QmUIWindowDailyMission>(scene, "Daily_Mission_Main");
    if (!board) {
      state.SkipWithError("no mission window");
      return;
    }
    // Timed together with making the board; only the removal after it is left out.
    board->Refresh();
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(board->GetGameObject());
    state.ResumeTiming();
  }
  // The network kind is set by hand for this benchmark, so it is put back by hand as well.
  QmNetwork::Kind = eQmNetworkKind::None;
  rt::ResetGlobalState();
}
BENCHMARK(BM_DailyMissionBoardMadeFromItsTemplateAndFilled)->Unit(benchmark::kMicrosecond);

}  // namespace
