#pragma once
// A frame hook that a runtime module (physics triggers, animators, audio) keeps connected to
// whichever engine is current: Ensure() connects it to the current engine when it is not
// already, so modules need no set-up call and survive engines coming and going in tests.

#include "runtime/base/signal.h"
#include "runtime/engine/engine.h"

namespace rt {

class EngineHook {
 public:
  EngineHook(FramePhase phase, void (*run)()) : phase_(phase), run_(run) {}
  // True when it was (re)connected now.
  bool Ensure() {
    Engine* engine = Engine::Current();
    if (!engine || (engine == engine_ && connection_.Connected())) return false;
    connection_.Disconnect();
    engine_ = engine;
    connection_ = engine->AddFrameHook(phase_, run_);
    return true;
  }

 private:
  FramePhase phase_;
  void (*run_)();
  Engine* engine_ = nullptr;
  Connection connection_;
};

}  // namespace rt
