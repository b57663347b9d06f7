#pragma once
// A running engine on a virtual clock for benchmarks: Frame() runs one frame of 1/60 s.

#include <benchmark/benchmark.h>

#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"

namespace bench_support {

class World {
 public:
  World() : engine_(&clock_) {}
  void Frame() {
    clock_.Advance(1.0 / 60);
    engine_.RunFrame();
  }

 private:
  rt::VirtualClock clock_;  // before the engine, which reads it from construction on
  rt::Engine engine_;
};

// Runs `pass` once a frame with only the pass timed, and reports the time per item it covers.
inline void TimePassPerFrame(benchmark::State& state, World& world, int items, void (*pass)()) {
  for (auto _ : state) {
    state.PauseTiming();
    world.Frame();
    state.ResumeTiming();
    pass();
  }
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * items),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace bench_support
