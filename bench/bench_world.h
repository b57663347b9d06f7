#pragma once
// A running engine on a virtual clock for benchmarks: Frame() runs one frame of 1/60 s.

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

}  // namespace bench_support
