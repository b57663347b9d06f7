#pragma once
// A running engine on a virtual clock, for tests: Step(n, dt) runs n frames of dt seconds each
// with no waiting; Jump(s) moves the clock on without a frame (a pause, a stall).

#include "runtime/engine/frame_clock.h"
#include "runtime/engine/engine.h"

namespace testing_support {

class EngineHarness {
 public:
  EngineHarness() : engine_(&clock_) {}

  void Step(int frames = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) {
      clock_.Advance(dt);
      engine_.RunFrame();
    }
  }
  void Jump(double seconds) { clock_.Advance(seconds); }

  rt::Engine& Engine() { return engine_; }
  rt::VirtualClock& FrameClock() { return clock_; }

 private:
  rt::VirtualClock clock_;  // before the engine: the engine reads it from construction on
  rt::Engine engine_;
};

}  // namespace testing_support
