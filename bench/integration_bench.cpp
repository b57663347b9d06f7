// Client work of one request routine's whole anatomy (queue, packet-wait hold, live send
// through QmNetwork::RequestOrvik, reply mapping, handler, hold released), with the session
// answering inside the send so that only the client's own work is timed; and the encrypted
// preferences' set and get.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "integration/cryp_player_prefs.h"
#include "network/messages/account_messages.h"
#include "network/qm_network.h"
#include "platform/ov_secret_store.h"
#include "platform/ov_value.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "requests/qm_request.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/preferences.h"

namespace {

// The clock is declared before the engine because the engine takes its address; destruction runs
// in reverse, so the engine goes first. Both stores get file paths inside a temporary directory,
// which keeps the bench off their usual files.
struct Stage {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "qm_integration_bench";
  rt::SteadyClock clock;
  rt::Engine engine{&clock};
  Stage() {
    std::filesystem::create_directories(dir);
    OVSecretStore::Reset();
    OVSecretStore::SetFilePath((dir / "identity.json").string());
    rt::PlayerPrefs::Reset();
    rt::PlayerPrefs::SetFilePath((dir / "prefs.json").string());
    CrypPlayerPrefs::ResetForTests();
  }
  // The body runs before the members are destroyed, so the network, an engine object, is reset
  // while the engine still exists. The directory goes last because both stores had their files in
  // it.
  ~Stage() {
    SessionSenderSeam().Reset();
    QmNetwork::ResetForTests();
    QmRequest::ResetForTests();
    QmTask::Reset();
    rt::PlayerPrefs::Reset();
    OVSecretStore::Reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_RequestRoutineAnatomy(benchmark::State& state) {
  Stage stage;
  QmNetwork::ResetForTests();
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  QmNetwork::Get()->SetIsCanRequestOrvik(true);
  // The daily reset's reply, answered within the send (no socket, no server thread).
  auto data = std::make_shared<OVDictionary>();
  data->Set("intervalNextDailyReset", OVValue(int64_t{3600000}));
  // The sender calls done before it returns, so the reply is in hand without any waiting. Each
  // send builds a new outer dictionary, while the captured data dictionary is shared by all
  // replies.
  SessionSenderSeam().Install(QmSessionSender([data](const std::string&, OVDictionaryPtr, OVDictionaryPtr, uint64_t,
                                     std::function<void(int32_t, OVDictionaryPtr)> done) {
    auto reply = std::make_shared<OVDictionary>();
    reply->Set("utcNow", OVValue(int64_t{1777716000000}));
    reply->Set("data", OVValue(data));
    done(200, reply);
  }));
  int64_t frames = 0;
  int64_t requests = 0;
  for (auto _ : state) {
    QmRequest::Do_ResetDailyGameData();
    int guard = 0;
    // The hold is the sign that the request is still running. The guard gives up after 100 frames,
    // so a hold that is never released ends in the error below and not in an endless loop.
    while (QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce) && guard++ < 100) {
      stage.engine.RunFrame();
      ++frames;
    }
    stage.engine.RunFrame();  // the step leaves the queue
    ++frames;
    ++requests;
  }
  if (QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce)) state.SkipWithError("a hold was left");
  // Rate and invert together give seconds per request: 50 requests in 0.001 s give 0.00002, that
  // is 20 us.
  state.counters["us_per_request"] = benchmark::Counter(
      static_cast<double>(requests), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["frames_per_request"] =
      static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(requests, 1));
}
BENCHMARK(BM_RequestRoutineAnatomy)->Unit(benchmark::kMicrosecond);

void BM_CrypPrefsSet(benchmark::State& state) {
  Stage stage;
  // One write before the loop keeps first-use work out of the timing.
  CrypPlayerPrefs::SetString("warm", "up");
  for (auto _ : state) CrypPlayerPrefs::SetString("Signed ID", "bk-0123456789abcdef0123");
}
BENCHMARK(BM_CrypPrefsSet)->Unit(benchmark::kMicrosecond);

void BM_CrypPrefsGet(benchmark::State& state) {
  Stage stage;
  CrypPlayerPrefs::SetString("Signed ID", "bk-0123456789abcdef0123");
  size_t size = 0;
  // Summing the sizes, 23 for each good read, uses every result, and a total of 0 shows that
  // nothing was read.
  for (auto _ : state) size += CrypPlayerPrefs::GetString("Signed ID").size();
  if (size == 0) state.SkipWithError("nothing read");
}
BENCHMARK(BM_CrypPrefsGet)->Unit(benchmark::kMicrosecond);

}  // namespace
