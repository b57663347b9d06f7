// Raising a signal with 8 subscribers (goal: under 30 ns per raise).

#include <benchmark/benchmark.h>

#include <vector>

#include "runtime/base/signal.h"

namespace {

void BM_SignalRaise8(benchmark::State& state) {
  rt::Signal<void(int)> signal;
  int sum = 0;
  std::vector<rt::ScopedConnection> keep;
  for (int i = 0; i < 8; ++i) keep.emplace_back(signal.Connect([&sum](int v) { sum += v; }));
  for (auto _ : state) signal.Raise(1);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SignalRaise8);

}  // namespace
