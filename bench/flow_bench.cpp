// The game flow: the status chain from the splash to Playing against the embedded loopback
// default (sign-in, the patcher's check and download, game data, login), on the real clock; and
// the patcher's check of downloaded bundles (decode, length, SHA-256, write) against a plain
// read of the same bytes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "flow/wiring/qm_client_wiring.h"
#include "../tools/loopback_platform_server/content_delivery.h"
#include "bench_client_start.h"
#include "../tools/loopback_platform_server/embedded_default.h"
#include "../tools/loopback_platform_server/loopback_server.h"
#include "assets/qm_load_asset.h"
#include "context/client_data.h"
#include "context/option/cd_game_option.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/managers/qm_ng_word_mgr.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/patch/qm_patcher.h"
#include "flow/qm_flow_loading.h"
#include "flow/qm_flow_options.h"
#include "foundation/util/qm_util_crash.h"
#include "runtime/base/global_reset.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_start.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/windows/qm_flow_windows.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/access/dbc_sql_table_list.h"
#include "gamedata/access/qm_free_bundle_data_manager.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "integration/cryp_player_prefs.h"
#include "integration/pyrel_firebase.h"
#include "integration/pyrel_sign_in.h"
#include "integration/qm_platform_mgr.h"
#include "integration/qm_tracking_mgr.h"
#include "network/qm_game_server_message.h"
#include "network/qm_online_push.h"
#include "requests/qm_request.h"
#include "runtime/sdk/external_sign_in.h"
#include "runtime/sdk/mobile_backend.h"
#include "runtime/sdk/player_analytics.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "platform/ov_configuration.h"
#include "platform/ov_core.h"
#include "platform/ov_secret_store.h"
#include "runtime/base/file_io.h"
#include "runtime/base/hash.h"
#include "runtime/base/lzma.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/preferences.h"
#include "runtime/engine/routine.h"

namespace {

namespace fs = std::filesystem;

void ResetFlow() { rt::ResetGlobalState(); }

// One fresh start (new data root, so the patch is downloaded) to Playing, frames run back to
// back; the wall time each status took is averaged into counters (ms_<status>), and the frames
// of a 60 fps run are in docs/architecture.md.
void BM_StatusChainToPlaying(benchmark::State& state) {
  const fs::path base = fs::temp_directory_path() / "qm_flow_bench";
  std::map<std::string, double> framesPer;
  int runs = 0;
  bool failed = false;
  for (auto _ : state) {
    state.PauseTiming();
    bench_client::PrepareDataRoot(base);
    rt::SteadyClock clock;
    auto engine = std::make_unique<rt::Engine>(&clock);
    // Reset first: the server takes the back-end's token key as it is when it starts.
    ResetFlow();
    std::string error;
    auto embedded = bench_client::StartAgainstEmbeddedDefault(base, &error);
    if (!embedded) {
      state.SkipWithError(error.c_str());
      return;
    }
    // Nobody answers a box here: the headless presenter answers each with OK.
    UiPresenterSeam().Install(std::make_shared<QmHeadlessUiPresenter>());
    QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
    auto last = std::chrono::steady_clock::now();
    std::string lastName = "Begin";
    rt::ScopedConnection changes = QmGlobalGameStatusMgr::Get()->StatusChanged().Connect(
        [&](eQmGameStatus, eQmGameStatus status) {
          const auto now = std::chrono::steady_clock::now();
          framesPer[lastName] += std::chrono::duration<double, std::milli>(now - last).count();
          last = now;
          lastName = rt::EnumToString(status);
        });
    state.ResumeTiming();
    QmFlowStart::Begin();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (QmGlobalGameStatusMgr::Get()->CurrentStatus() != eQmGameStatus::Playing) {
      if (std::chrono::steady_clock::now() > deadline) {
        failed = true;
        break;
      }
      engine->RunFrame();
      std::this_thread::yield();
    }
    state.PauseTiming();
    changes.Disconnect();
    ++runs;
    ResetFlow();
    engine->Shutdown();
    engine.reset();
    embedded->server->Stop();
    state.ResumeTiming();
    if (failed) {
      state.SkipWithError("the chain did not reach Playing");
      return;
    }
  }
  for (const auto& [name, ms] : framesPer) state.counters["ms_" + name] = ms / runs;
}
BENCHMARK(BM_StatusChainToPlaying)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// 200 downloaded bundles of 1 MB each: decoded, measured and hashed in memory, then written.
struct Bundles {
  std::vector<uint8_t> bundle;
  std::optional<std::vector<uint8_t>> compressed;
  std::string digest;
  Bundles() {
    bundle.resize(1 << 20);
    std::mt19937 random(7);
    // Compressible like real bundles: runs of repeated bytes between random ones.
    for (size_t i = 0; i < bundle.size(); ++i) bundle[i] = (i % 64 < 16) ? static_cast<uint8_t>(random()) : 'a';
    compressed = rt::LzmaAloneEncode(rt::ByteSpan(bundle.data(), bundle.size()), 1);
    digest = rt::Sha256Hex(rt::ByteSpan(bundle.data(), bundle.size()));
  }
};

const Bundles& SharedBundles() {
  static Bundles bundles;
  return bundles;
}

// Registered before the benchmarks without counters: the CSV report takes its columns from the
// first run.
void BM_PatchDownload200Bundles(benchmark::State& state);
void BM_PatchCheck200RecordedBundles(benchmark::State& state);
BENCHMARK(BM_PatchDownload200Bundles)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PatchCheck200RecordedBundles)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_PatcherVerify200Bundles(benchmark::State& state) {
  const Bundles& bundles = SharedBundles();
  const fs::path folder = fs::temp_directory_path() / "qm_flow_bench_patch";
  fs::remove_all(folder);
  fs::create_directories(folder);
  QmPatcher::PatchFolderOverride = folder.string();
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) {
      PatchInfo entry{"60", "sp_bundle_" + std::to_string(i), "", "", bundles.digest,
                      static_cast<int64_t>(bundles.bundle.size()), 1};
      std::string why = QmPatcher::VerifyAndWrite(
          entry, rt::ByteSpan(bundles.compressed->data(), bundles.compressed->size()));
      if (!why.empty()) {
        state.SkipWithError(why.c_str());
        return;
      }
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 200 * (1 << 20));
  QmPatcher::PatchFolderOverride.clear();
}
BENCHMARK(BM_PatcherVerify200Bundles)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The decoding alone of the same 200 files, the part of the check that is not hashing or disk.
void BM_LzmaDecode200Bundles(benchmark::State& state) {
  const Bundles& bundles = SharedBundles();
  for (auto _ : state)
    for (int i = 0; i < 200; ++i)
      benchmark::DoNotOptimize(
          rt::LzmaAloneDecode(rt::ByteSpan(bundles.compressed->data(), bundles.compressed->size())));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 200 * (1 << 20));
}
BENCHMARK(BM_LzmaDecode200Bundles)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same 200 files read back and hashed: the disk-and-digest speed the check is held to.
void BM_ReadAndHash200Files(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / "qm_flow_bench_patch";
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) {
      auto bytes = rt::ReadAllBytes((folder / ("sp_bundle_" + std::to_string(i))).string());
      if (!bytes) {
        state.SkipWithError("run BM_PatcherVerify200Bundles first");
        return;
      }
      benchmark::DoNotOptimize(rt::Sha256Hex(*bytes));
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 200 * (1 << 20));
}
BENCHMARK(BM_ReadAndHash200Files)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The patcher's whole download of the same 200 bundles from a loopback content server, frames
// run back to back on the main thread: one transfer at a time, each file's decode, digest and
// write on the patcher's workers. Counter: the longest frame's main-thread CPU time (goal 2 ms).
// The main thread's own CPU time: what a frame costs it, whatever else the machine runs.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct PatchBench {
  fs::path base = fs::temp_directory_path() / "qm_flow_bench_patcher";
  rt::VirtualClock clock;
  std::unique_ptr<rt::Engine> engine;
  loopback::Server server;
  double longestFrameMs = 0;
  int frames = 0;

  bool Start(std::string* error) {
    fs::remove_all(base);
    fs::create_directories(base);
    ResetFlow();
    engine = std::make_unique<rt::Engine>(&clock);
    rt::Application::SetRoot((base / "root").string());
    OVTransportPolicy::SetAllowPlainTransport(true);
    if (!server.Start(error)) return false;
    const Bundles& bundles = SharedBundles();
    loopback::CdnContent content;
    for (int i = 0; i < 200; ++i) {
      loopback::CdnFile file;
      file.name = "sp_bundle_" + std::to_string(i);
      file.version = "60";
      file.bundle = bundles.bundle;
      file.compressed = *bundles.compressed;
      file.sha256 = bundles.digest;
      content.files.push_back(std::move(file));
    }
    content.indexName = QmPatcher::IndexName();
    loopback::ServeCdnContent(server, content);
    QmPatcher::CDNAddress = server.HttpUrl() + "/cdn/";
    return true;
  }
  // Frames until the routine or condition is over; false after 60 s.
  bool RunWhile(const std::function<bool()>& busy) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (busy()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      const double begin = ThreadCpuMs();
      clock.Advance(1.0 / 60);
      engine->RunFrame();
      ++frames;
      longestFrameMs = std::max(longestFrameMs, ThreadCpuMs() - begin);
    }
    return true;
  }
  bool Check(QmPatcher* patcher) {
    // The content server is plain http on loopback: allowed for the check itself.
    OVTransportPolicy::SetAllowPlainTransport(true);
    rt::RoutineHandle check = patcher->StartRoutine(patcher->PatchCheck());
    return RunWhile([&] { return check.IsRunning(); }) && patcher->EnableDownLoad;
  }
  void Stop() {
    ResetFlow();
    engine->Shutdown();
    engine.reset();
    server.Stop();
    OVTransportPolicy::SetAllowPlainTransport(false);
    fs::remove_all(base);
  }
};

void BM_PatchDownload200Bundles(benchmark::State& state) {
  PatchBench bench;
  std::string error;
  if (!bench.Start(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    // Nothing downloaded yet: every bundle is fetched again.
    QmPatcher::ResetForTests();
    QmPatcher::CDNAddress = bench.server.HttpUrl() + "/cdn/";
    fs::remove_all(bench.base / "root");
    QmPatcher* patcher = QmPatcher::Instance();
    if (!bench.Check(patcher) || patcher->DownLoadFileCount() != 200) {
      state.SkipWithError("the check did not find 200 bundles to download");
      break;
    }
    bench.longestFrameMs = 0;
    state.ResumeTiming();
    patcher->PatchDownStart();
    if (!bench.RunWhile([&] { return patcher->IsDownLoading(); }) || patcher->downSuccessCount != 200) {
      state.SkipWithError("the download did not finish");
      break;
    }
  }
  state.counters["longest_frame_ms"] = bench.longestFrameMs;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 200 * (1 << 20));
  bench.Stop();
}

// The version check over 200 recorded bundles: each file's length and digest, read back in
// pieces on the workers.
void BM_PatchCheck200RecordedBundles(benchmark::State& state) {
  PatchBench bench;
  std::string error;
  if (!bench.Start(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  QmPatcher* patcher = QmPatcher::Instance();
  if (!bench.Check(patcher)) {
    state.SkipWithError("the first check failed");
    return;
  }
  patcher->PatchDownStart();
  if (!bench.RunWhile([&] { return patcher->IsDownLoading(); }) || patcher->downSuccessCount != 200) {
    state.SkipWithError("the download did not finish");
    return;
  }
  bench.longestFrameMs = 0;
  for (auto _ : state) {
    if (!bench.Check(patcher) || patcher->DownLoadFileCount() != 0 || patcher->DamagedFiles() != 0) {
      state.SkipWithError("the check found something to fetch");
      break;
    }
  }
  state.counters["longest_frame_ms"] = bench.longestFrameMs;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 200 * (1 << 20));
  bench.Stop();
}

}  // namespace
