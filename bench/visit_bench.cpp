// A visit in the running client against the embedded loopback default: from the visit request
// to the friend's home loaded (her objects placed, the loading screen gone), on the real clock
// with the frames run back to back. The way home between visits is not timed.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "bench_client_start.h"
#include "../tools/loopback_platform_server/embedded_default.h"
#include "../tools/loopback_platform_server/loopback_server.h"
#include "context/home/cd_field_object.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "flow/qm_flow_options.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_start.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "platform/ov_configuration.h"
#include "platform/ov_secret_store.h"
#include "requests/qm_request_visit.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/application.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/preferences.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/qm_ui_window.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The headless screen, with the window framework's batches completing as they do on screen (the
// friend-home mode waits for them).
struct BatchingHeadlessUi : QmHeadlessUiPresenter {
  int64_t UICompleteBatchingNumber() override { return QmUIWindow::mUICompleteBatchingNumber; }
};

bool LoadingDone() {
  QmUIGlobalCommon* common = QmUIGlobalCommon::IsInstancing() ? QmUIGlobalCommon::Get() : nullptr;
  return !common || !common->IsLoadingMode();
}

size_t PlacedFrom(int64_t firstKey) {
  size_t count = 0;
  if (ObjectManager* registry = ObjectManager::instance())
    for (QmPlacementObject* placed : registry->furnitures())
      if (placed && placed->contextData() && placed->contextData()->FieldObject_UniqueKey >= firstKey) ++count;
  return count;
}

template <typename Done>
bool RunFramesUntil(rt::Engine& engine, Done done, std::chrono::seconds limit, int64_t* frames = nullptr) {
  const auto deadline = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    engine.RunFrame();
    if (frames) ++*frames;
    std::this_thread::yield();
  }
  return true;
}

void BM_VisitToLoadedFriendHome(benchmark::State& state) {
  const fs::path base = fs::temp_directory_path() / "qm_visit_bench";
  bench_client::PrepareDataRoot(base);
  rt::SteadyClock clock;
  auto engine = std::make_unique<rt::Engine>(&clock);
  rt::ResetGlobalState();
  std::string error;
  auto embedded = bench_client::StartAgainstEmbeddedDefault(base, &error);
  if (!embedded) {
    state.SkipWithError(error.c_str());
    return;
  }
  UiPresenterSeam().Install(std::make_shared<BatchingHeadlessUi>());
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  QmFlowStart::Begin();
  const bool playing = RunFramesUntil(
      *engine, [] { return QmGlobalGameStatusMgr::Get()->CurrentStatus() == eQmGameStatus::Playing && LoadingDone(); },
      std::chrono::seconds(30));
  std::string failure = playing ? "" : "the client did not reach Playing";
  int64_t frames = 0;
  // The sample friend's home: ten objects, keys 7001 on.
  constexpr int64_t kFriendFirstKey = 7001;
  constexpr size_t kFriendObjects = 10;
  for (auto _ : state) {
    if (!failure.empty()) break;
    if (!QmRequestVisit::QueueUserVisit("loopback-friend-1", false)) {
      failure = "the visit was refused";
      break;
    }
    const bool loaded = RunFramesUntil(
        *engine,
        [&] {
          ObjectManager* registry = ObjectManager::instance();
          return registry && registry->CurFieldType() == FieldType::FriendHome && LoadingDone() &&
                 PlacedFrom(kFriendFirstKey) == kFriendObjects;
        },
        std::chrono::seconds(10), &frames);
    state.PauseTiming();
    if (!loaded) failure = "the friend's home did not load";
    VisitLoadingSeam().Get().GoHome();
    if (failure.empty() &&
        !RunFramesUntil(
            *engine,
            [] {
              ObjectManager* registry = ObjectManager::instance();
              return registry && registry->CurFieldType() == FieldType::Dovrel && LoadingDone() &&
                     PlacedFrom(kFriendFirstKey) == 0;
            },
            std::chrono::seconds(10)))
      failure = "the way home did not end";
    state.ResumeTiming();
  }
  if (state.iterations() > 0) state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
  rt::ResetGlobalState();
  engine->Shutdown();
  engine.reset();
  embedded->server->Stop();
  if (!failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(BM_VisitToLoadedFriendHome)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
