// The request engine on the wire: game requests through QmNetwork::RequestOrvik against the
// loopback server, each reply mapped to its typed response, one main-thread action per frame;
// and push dispatch of game-server messages to their handlers.
// (The loopback server's definitions come from platform_bench.cpp, in the same program.)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "../tools/loopback_platform_server/loopback_server.h"
#include "network/messages/login_messages.h"
#include "network/messages/push_messages.h"
#include "network/qm_game_server_message.h"
#include "network/qm_network.h"
#include "platform/ov_configuration.h"
#include "platform/ov_core.h"
#include "platform/ov_json.h"
#include "platform/ov_secret_store.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/preferences.h"
#include "runtime/engine/thread_pool.h"
#include "runtime/engine/timers.h"

namespace {

using SteadyTime = std::chrono::steady_clock;

// An engine, a platform core connected to the loopback server as its game server, and the
// request engine on the live path.
struct LiveStage {
  // Pool and timers are handed to the platform core as plain pointers, so the core has to be gone
  // before these members are destroyed; the destructor sees to that.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "qm_network_bench";
  loopback::Server server;
  rt::SteadyClock clock;
  rt::Engine engine{&clock};
  rt::ThreadPool pool{8};  // the pre-send ping rounds wait for their pongs on these
  rt::RealTimeTimers timers;
  // During the connect this means that an answer has come, good or bad; once the constructor ends
  // it means that the connect succeeded.
  bool ready = false;

  LiveStage() {
    std::filesystem::create_directories(dir);
    OVSecretStore::SetFilePath((dir / "identity.json").string());
    rt::PlayerPrefs::SetFilePath((dir / "prefs.json").string());
    OVTransportPolicy::SetAllowPlainTransport(true);
    // Returning here leaves ready false, which the bench checks before it sends anything. The
    // object still counts as constructed, so the destructor runs and turns plain transport off
    // again.
    if (!server.Start()) return;
    server.AddSignInAnswers();
    auto config = std::make_shared<OVConfiguration>(OVConfiguration::OVServerType::Beta, "APP",
                                                    "SECRET", "1.0", "mk", OVDebugLevel::None);
    config->Set(OVConfiguration::keySessionUrl, server.Url());
    OVCoreServices services;
    services.pool = &pool;
    services.sessionTimers = &timers;
    services.sessionOptions.allowPlainWebSocket = true;
    services.environment.configuration = config;
    services.environment.device.deviceId = "DEV";
    services.environment.device.os = "linux";
    OVCore::SetInstance(std::make_unique<OVCore>(services));
    bool connected = false;
    OVCore::instance().ConnectGameServer("P1", "TOKEN", [&](const OVResult& r) {
      connected = r.isSuccess();
      ready = true;
    });
    // Frames are run by hand while waiting for the connect callback, for 10 seconds at most.
    auto deadline = SteadyTime::now() + std::chrono::seconds(10);
    while (!ready && SteadyTime::now() < deadline) engine.RunFrame();
    // A refused connect has ready true and connected false, a timeout has both false; either way
    // the result is false.
    ready = ready && connected;
    // The reset comes before the two settings so that they are made on the fresh network state.
    QmNetwork::ResetForTests();
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    QmNetwork::Get()->SetIsCanRequestOrvik(true);
  }
  // Teardown goes from the user to the used: the request engine, then the core, then the pool the
  // core was given, and the server once its client is gone. The plain transport permission is
  // static, so it is withdrawn here for whatever runs next in the process.
  ~LiveStage() {
    QmNetwork::ResetForTests();
    OVCore::SetInstance(nullptr);
    pool.Shutdown(rt::ThreadPool::ShutdownMode::RunPending);
    server.Stop();
    OVTransportPolicy::SetAllowPlainTransport(false);
    std::filesystem::remove_all(dir);
  }
};

void BM_RequestOrvikRoundTrips(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  LiveStage stage;
  if (!stage.ready) {
    state.SkipWithError("the game-server connect failed");
    return;
  }
  std::string error;
  // The notice in this reply is what the handler looks for when it counts a response as mapped.
  stage.server.LoadGameReplies(
      R"({"replies": {"dovrel_game://v1/notice/simple/get": {"data": {
          "immediatelyNotice": {"seq": 7, "content": "c", "state": 1}}}}})",
      &error);
  int64_t frames = 0;
  double longestGap = 0;  // the longest wait between two replies, in ms
  int gapAt = 0;          // the reply that ended it
  for (auto _ : state) {
    int done = 0;
    int mapped = 0;
    // The first gap is measured from before the sends, so it includes queueing all the requests:
    // 30 ms of queueing and 5 ms more until the first reply make a gap of 35 ms.
    auto last = SteadyTime::now();
    std::vector<rt::RoutineHandle> handles;
    handles.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      handles.push_back(QmNetwork::Get()->RequestOrvik<GetSimpleNoticeRes>(
          std::make_shared<GetSimpleNoticeReq>(),
          [&](Ref_CmdResult code, GetSimpleNoticeRes& response, const EventArgs&,
              const Res_OrvikSubInfo*) {
            ++done;
            if (code == Ref_CmdResult::SUCCESS && response.immediatelyNotice) ++mapped;
            auto now = SteadyTime::now();
            double gap = std::chrono::duration<double, std::milli>(now - last).count();
            if (gap > longestGap) {
              longestGap = gap;
              // Done was already raised for this reply, so the position counts from 1. It restarts
              // with each iteration, while the longest gap is kept across all of them.
              gapAt = done;
            }
            last = now;
            return eCommonResponse::NextExecute;
          }));
    }
    // With 10000 requests the limit is met only at about 84 replies per second or more.
    auto deadline = SteadyTime::now() + std::chrono::seconds(120);
    while (done < count && SteadyTime::now() < deadline) {
      stage.engine.RunFrame();  // the dispatcher hands over one reply per frame
      ++frames;
    }
    // Done counts every reply but mapped only successful ones carrying a notice, so this catches a
    // timeout, an error code and an empty response alike.
    if (mapped != count) {
      state.SkipWithError("not every reply came back mapped");
      break;
    }
  }
  // Three iterations of 10000 requests in 6 s give 30000 / 6 = 5000 per second.
  state.counters["requests_per_s"] =
      benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  // Frames are averaged over the iterations, whereas the gap is a maximum and the last two figures
  // are read from the server as they stand.
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["longest_gap_ms"] = longestGap;
  state.counters["gap_before_reply"] = gapAt;
  state.counters["connections"] = stage.server.AcceptedConnections();
  state.counters["pings"] = stage.server.PingsReceived();
}
// Much of the time goes in waiting for the server and other threads, which CPU time of the main
// thread would miss, so the rate uses the wall clock.
BENCHMARK(BM_RequestOrvikRoundTrips)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PushDispatch(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  QmGameServerMessage::ResetForTests();
  QmGameServerMessage* messages = QmGameServerMessage::Get();
  int64_t received = 0;
  // The handler holds a reference to the local counter, so it must not outlive this function; the
  // reset at the end is there for that. A message without its list adds 0 and shows up as a
  // shortfall in the check.
  messages->SetHandler<BlockerIdsGsm>([&](const BlockerIdsGsm& m) {
    received += m.blockerIds ? static_cast<int64_t>(m.blockerIds->size()) : 0;
  });
  // Parsed once, outside the loop, so the timing covers the dispatch and not the reading of JSON
  // text.
  OVDictionaryPtr body = OVJson::JsonToDictionary(R"({"blockerIds": ["player-1", "player-2"]})");
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) messages->RecvBody("login/BlockerIdsGsm", body);
  }
  // Each push carries two ids, so 3 iterations of 10000 pushes must give 60000. No frame is run in
  // between, so the check also requires the handler to run within RecvBody.
  if (received != 2LL * count * static_cast<int64_t>(state.iterations()))
    state.SkipWithError("a push was lost");
  state.counters["us_per_push"] = benchmark::Counter(
      static_cast<double>(count) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  QmGameServerMessage::ResetForTests();
}
BENCHMARK(BM_PushDispatch)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
