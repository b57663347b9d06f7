/*
 * Measures request round trips and reports their rate. RequestStage sets up process-wide state in
 * its constructor (store paths, transport policy, the core, the network kind, the current client
 * data) and marks itself ready last; its destructor takes the stage down, so stages should not
 * overlap in time. RunRoundTrips builds its stage outside the timed loop, calls the caller's
 * queueOne, then drives engine frames until the stage's idle test passes. Requests never overlap
 * within a run: the next is queued once the previous one has ended.
 */
#pragma once
// The loopback stage of the request benchmarks: a loopback server answering from the embedded
// default's reply scripts, a platform core connected to it on a steady clock, the request engine
// on the live path, a fresh sample player and the analytics manager; and the loop that queues one request at a time
// and runs frames until the main task group is idle again.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "../tools/loopback_platform_server/loopback_server.h"
#include "build_paths.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "integration/zozaz_play_manager.h"
#include "network/qm_network.h"
#include "platform/ov_configuration.h"
#include "platform/ov_core.h"
#include "platform/ov_secret_store.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/preferences.h"
#include "runtime/engine/thread_pool.h"
#include "runtime/engine/timers.h"

namespace bench_requests {

using SteadyTime = std::chrono::steady_clock;

struct RequestStage {
  std::filesystem::path dir;
  loopback::Server server;
  // Declared before engine, which is built with its address, so the clock outlives the engine.
  rt::SteadyClock clock;
  rt::Engine engine{&clock};
  rt::ThreadPool pool{4};
  rt::RealTimeTimers timers;
  bool ready = false;

  // An early return still leaves a fully constructed object: ready stays false and the destructor
  // runs as usual. Callers have to test ready before they queue a request.
  explicit RequestStage(std::initializer_list<const char*> scripts, const char* folder = "qm_request_bench")
      : dir(std::filesystem::temp_directory_path() / folder) {
    std::filesystem::create_directories(dir);
    OVSecretStore::SetFilePath((dir / "identity.json").string());
    rt::PlayerPrefs::SetFilePath((dir / "prefs.json").string());
    OVTransportPolicy::SetAllowPlainTransport(true);
    if (!server.Start()) return;
    server.AddSignInAnswers();
    for (const char* name : scripts) {
      auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/" + name);
      if (!text || !server.LoadGameReplies(*text)) return;
    }
    auto config = std::make_shared<OVConfiguration>(OVConfiguration::OVServerType::Beta, "APP", "SECRET", "1.0",
                                                    "mk", OVDebugLevel::None);
    config->Set(OVConfiguration::keySessionUrl, server.Url());
    OVCoreServices services;
    services.pool = &pool;
    services.sessionTimers = &timers;
    services.sessionOptions.allowPlainWebSocket = true;
    services.environment.configuration = config;
    services.environment.device.deviceId = "DEV";
    services.environment.device.os = "linux";
    OVCore::SetInstance(std::make_unique<OVCore>(services));
    bool connected = false, answered = false;
    OVCore::instance().ConnectGameServer("P1", "TOKEN", [&](const OVResult& r) {
      connected = r.isSuccess();
      answered = true;
    });
    // An answer of either kind ends the wait, and ten seconds bound it; connected turns true on
    // success alone.
    auto deadline = SteadyTime::now() + std::chrono::seconds(10);
    while (!answered && SteadyTime::now() < deadline) engine.RunFrame();
    QmNetwork::ResetForTests();
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    QmNetwork::Get()->SetIsCanRequestOrvik(true);
    auto data = std::make_shared<ClientData>();
    data->Init();
    ClientData::SetCurrent(data);
    ClientData::MyUser()->Profile->SetUserID(std::string("loopback-player-1"));
    ClientData::MyUser()->Profile->SetNickName(std::string("Mira"));
    // The analytics manager the running client has: purchases report through it.
    rt::GameObject::Create("ZozazPlayManager")->AddComponent<ZozazPlayManager>();
    ready = connected;
  }
  // The core was given raw pointers to pool and timers, so it is dropped here, before those
  // members are destroyed after the body.
  ~RequestStage() {
    rt::ResetGlobalState();
    OVCore::SetInstance(nullptr);
    pool.Shutdown(rt::ThreadPool::ShutdownMode::RunPending);
    server.Stop();
    OVTransportPolicy::SetAllowPlainTransport(false);
    std::filesystem::remove_all(dir);
  }

  // A null group counts as idle. Otherwise idle means that CanAddTask() returned false.
  bool QueueIdle() const {
    QmTaskGroup* group = QmTask::Get()->RequestTaskGroup();
    return group == nullptr || !group->CanAddTask();
  }
};

// One request kind: how to queue one round trip.
inline void RunRoundTrips(benchmark::State& state, std::initializer_list<const char*> scripts,
                          const std::function<bool()>& queueOne) {
  // Requests per iteration come from the first benchmark argument, so a benchmark using this must
  // be registered with one, and with at least 1: zero trips would make the last counter 0 / 0.
  const int count = static_cast<int>(state.range(0));
  RequestStage stage(scripts);
  if (!stage.ready) {
    state.SkipWithError("the loopback stage did not start");
    return;
  }
  int64_t frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      if (!queueOne()) {
        // SkipWithError() does not leave the loop by itself, hence the return.
        state.SkipWithError("a request was refused by the queue");
        return;
      }
      auto deadline = SteadyTime::now() + std::chrono::seconds(10);
      // At least one frame runs per request, even if the queue already looks idle after queueOne.
      do {
        stage.engine.RunFrame();
        ++frames;
      } while (!stage.QueueIdle() && SteadyTime::now() < deadline);
      if (!stage.QueueIdle()) {
        state.SkipWithError("a request did not end");
        return;
      }
    }
  }
  const double trips = static_cast<double>(count) * static_cast<double>(state.iterations());
  // With a count of 8 and 100 iterations there are 800 trips; over 0.4 s of measured time that
  // gives 2000 per second, and the inverted counter below gives 0.0005, the seconds per trip.
  state.counters["round_trips_per_s"] = benchmark::Counter(trips, benchmark::Counter::kIsRate);
  state.counters["us_per_round_trip"] =
      benchmark::Counter(trips, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["frames_per_round_trip"] = static_cast<double>(frames) / trips;
}

}  // namespace bench_requests
