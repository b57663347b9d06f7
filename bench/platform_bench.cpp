// Round trips over a real loopback session: requests sent as fast as the session takes them, the
// main-thread queue drained as fast as replies arrive.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "../tests/src/platform/session_test_support.h"
#include "../tools/loopback_platform_server/loopback_server.h"
#include "platform/ov_json.h"
#include "platform/ov_session_connection.h"
#include "runtime/engine/timers.h"

namespace {

using SteadyTime = std::chrono::steady_clock;

// Opens one session to an echoing loopback server and sends it a batch of requests per iteration,
// each reply's callback storing its own round-trip time. The server, the main-thread queue and the
// session are set up once, outside the timed loop. An iteration ends when all callbacks of its
// batch have run, or the benchmark stops with an error after 60 seconds.
void BM_SessionRoundTrips(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  loopback::Server server;
  if (!server.Start()) {
    state.SkipWithError("loopback server did not start");
    return;
  }
  loopback::Answer echo;
  echo.echoBody = true;
  server.SetAnswer("bench://echo", echo);
  TestMainThread main;
  rt::RealTimeTimers timers;
  OVSessionOptions options;
  options.allowPlainWebSocket = true;
  options.connectTimeout = std::chrono::seconds(5);
  OVSessionConnection connection(main, timers, options);
  if (!connection.Open(server.Url())) {
    state.SkipWithError("session did not open");
    return;
  }
  std::vector<double> roundTripsUs;
  for (auto _ : state) {
    std::vector<SteadyTime::time_point> sent(static_cast<size_t>(count));
    roundTripsUs.assign(static_cast<size_t>(count), 0.0);
    int done = 0;
    for (int i = 0; i < count; ++i) {
      auto body = OVJson::JsonToDictionary("{\"i\":" + std::to_string(i) + "}");
      // Taken after the JSON body is built, so the round trip leaves that work out, though the
      // iteration's time includes it.
      sent[static_cast<size_t>(i)] = SteadyTime::now();
      // The index is captured by value because the loop has moved on when the reply comes; the
      // vectors and the counter are shared by reference.
      connection.Send(std::make_shared<OVSessionRequest>("bench://echo", body),
                      [&, i](const OVResult&, OVDictionaryPtr) {
                        auto elapsed = SteadyTime::now() - sent[static_cast<size_t>(i)];
                        roundTripsUs[static_cast<size_t>(i)] =
                            std::chrono::duration<double, std::micro>(elapsed).count();
                        ++done;
                      });
      main.RunOne();  // replies already back are handed over while sending
    }
    if (!main.PumpUntil([&] { return done == count; }, std::chrono::seconds(60))) {
      state.SkipWithError("replies did not all arrive");
      break;
    }
  }
  // Only the last batch is left here, as each iteration refills the vector. With 10000 entries the
  // median is read at index 5000, the upper of the two middle values.
  std::sort(roundTripsUs.begin(), roundTripsUs.end());
  state.counters["requests_per_s"] =
      benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.counters["median_round_trip_us"] = roundTripsUs.empty() ? 0.0 : roundTripsUs[roundTripsUs.size() / 2];
  connection.Close();
  server.Stop();
}
BENCHMARK(BM_SessionRoundTrips)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
