// Per-frame cost of the engine core: components with an Update, routines waiting for the next
// frame, and the making and destroying of objects. "per_item" is the time per component,
// routine or object.

#include <benchmark/benchmark.h>

#include "runtime/engine/frame_clock.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/game_object.h"

namespace {

constexpr int kCount = 10000;

struct Ticker : rt::Component {
  int ticks = 0;
  void Update() override { ++ticks; }
};

struct Idle : rt::Component {};

rt::Routine Forever(int* resumes) {
  for (;;) {
    rt::NextFrame next;
    co_await next;
    ++*resumes;
  }
}

class World {
 public:
  World() : engine_(&clock_) {}
  void Frame() {
    clock_.Advance(1.0 / 60);
    engine_.RunFrame();
  }

 private:
  rt::VirtualClock clock_;
  rt::Engine engine_;
};

void PerItem(benchmark::State& state) {
  state.counters["per_item"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kCount,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
  World world;
  for (int i = 0; i < kCount; ++i) rt::GameObject::Create("o")->AddComponent<Ticker>();
  world.Frame();  // Start
  for (auto _ : state) world.Frame();
  PerItem(state);
}
BENCHMARK(BM_FrameWithUpdatingComponents);

void BM_FrameWithRoutinesWaitingNextFrame(benchmark::State& state) {
  World world;
  int resumes = 0;
  Idle* host = rt::GameObject::Create("host")->AddComponent<Idle>();
  for (int i = 0; i < kCount; ++i) host->StartRoutine(Forever(&resumes));
  world.Frame();
  for (auto _ : state) world.Frame();
  benchmark::DoNotOptimize(resumes);
  PerItem(state);
}
BENCHMARK(BM_FrameWithRoutinesWaitingNextFrame);

void BM_CreateAndDestroyObjects(benchmark::State& state) {
  World world;
  std::vector<rt::GameObject*> made(kCount);
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      made[i] = rt::GameObject::Create("o");
      made[i]->AddComponent<Ticker>();
    }
    for (rt::GameObject* g : made) rt::Object::Destroy(g);
    world.Frame();  // the safe point carries the destroys out
  }
  PerItem(state);
}
BENCHMARK(BM_CreateAndDestroyObjects)->Unit(benchmark::kMillisecond);

}  // namespace
