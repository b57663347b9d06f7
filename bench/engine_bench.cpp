// Per-frame cost of the engine core: components with an Update, routines waiting for the next
// frame or for a time, and the making and destroying of objects. "per_item" is the time per component,
// routine or object.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench_world.h"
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

using bench_support::World;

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

rt::Routine WaitLong(bool real) {
  if (real) {
    rt::WaitForSecondsRealtime wait{1e6f};
    co_await wait;
  } else {
    rt::WaitForSeconds wait{1e6f};
    co_await wait;
  }
}

// A timed wait that comes due every `period` seconds, again and again.
rt::Routine Periodic(float firstIn, float period, int* resumes) {
  rt::WaitForSecondsRealtime first{firstIn};
  co_await first;
  for (;;) {
    ++*resumes;
    rt::WaitForSecondsRealtime wait{period};
    co_await wait;
  }
}

// 10 000 timed waits (half scaled, half real time) that none comes due: a request watchdog each.
// "per_item" is the frame's time per wait.
void BM_FrameWithIdleTimedWaits(benchmark::State& state) {
  World world;
  Idle* host = rt::GameObject::Create("host")->AddComponent<Idle>();
  for (int i = 0; i < kCount; ++i) host->StartRoutine(WaitLong(i % 2 == 0));
  world.Frame();
  for (auto _ : state) world.Frame();
  PerItem(state);
}
BENCHMARK(BM_FrameWithIdleTimedWaits);

// 10 000 timed waits of which about 100 come due each frame and wait again.
void BM_FrameWithTimedWaitsFewDue(benchmark::State& state) {
  World world;
  int resumes = 0;
  Idle* host = rt::GameObject::Create("host")->AddComponent<Idle>();
  constexpr float kPeriod = 100.0f / 60;
  for (int i = 0; i < kCount; ++i)
    host->StartRoutine(Periodic(kPeriod * static_cast<float>(i) / kCount, kPeriod, &resumes));
  world.Frame();
  for (auto _ : state) world.Frame();
  benchmark::DoNotOptimize(resumes);
  state.counters["resumed_per_frame"] =
      static_cast<double>(resumes) / static_cast<double>(state.iterations() + 1);
  PerItem(state);
}
BENCHMARK(BM_FrameWithTimedWaitsFewDue);

// A watchdog's life with 10 000 others in flight: start a 24 s wait and stop it again.
void BM_StartAndStopTimedWaitAmongMany(benchmark::State& state) {
  World world;
  Idle* host = rt::GameObject::Create("host")->AddComponent<Idle>();
  for (int i = 0; i < kCount; ++i) host->StartRoutine(WaitLong(true));
  for (auto _ : state) {
    rt::RoutineHandle watchdog = host->StartRoutine(WaitLong(true));
    watchdog.Stop();
  }
}
BENCHMARK(BM_StartAndStopTimedWaitAmongMany);

// A frame of idle components (none overrides a per-frame call): the goal is under 2 us in all.
void BM_FrameWithIdleComponents(benchmark::State& state) {
  World world;
  for (int i = 0; i < kCount; ++i) rt::GameObject::Create("o")->AddComponent<Idle>();
  world.Frame();  // Start
  for (auto _ : state) world.Frame();
  PerItem(state);
}
BENCHMARK(BM_FrameWithIdleComponents);

// World position reads when nothing moved: 1 000 leaves at depth 3, and every bone of a
// 60-deep chain (goal: under 10 ns per read).
void BM_WorldPositionReadsDepth3(benchmark::State& state) {
  World world;
  std::vector<rt::Transform*> leaves;
  for (int i = 0; i < 1000; ++i) {
    rt::GameObject* a = rt::GameObject::Create("a");
    rt::GameObject* b = rt::GameObject::Create("b");
    rt::GameObject* c = rt::GameObject::Create("c");
    b->SetParent(a, false);
    c->SetParent(b, false);
    for (rt::GameObject* g : {a, b, c}) g->GetTransform()->SetLocalPosition({1, 2, 3});
    leaves.push_back(c->GetTransform());
  }
  for (auto _ : state)
    for (rt::Transform* t : leaves) benchmark::DoNotOptimize(t->Position());
  state.counters["per_read"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WorldPositionReadsDepth3);

void BM_WorldPositionReadsChain60(benchmark::State& state) {
  World world;
  std::vector<rt::Transform*> bones;
  rt::GameObject* parent = nullptr;
  for (int i = 0; i < 60; ++i) {
    rt::GameObject* g = rt::GameObject::Create("bone");
    if (parent) g->SetParent(parent, false);
    g->GetTransform()->SetLocalPosition({0, 1, 0});
    g->GetTransform()->SetLocalEulerAngles({0, 0, 3});
    bones.push_back(g->GetTransform());
    parent = g;
  }
  for (auto _ : state)
    for (rt::Transform* t : bones) benchmark::DoNotOptimize(t->Position());
  state.counters["per_read"] = benchmark::Counter(static_cast<double>(state.iterations()) * 60,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WorldPositionReadsChain60);

// The root of the chain moves every frame; every bone is read once after it.
void BM_MoveRootThenReadChain60(benchmark::State& state) {
  World world;
  std::vector<rt::Transform*> bones;
  rt::GameObject* parent = nullptr;
  for (int i = 0; i < 60; ++i) {
    rt::GameObject* g = rt::GameObject::Create("bone");
    if (parent) g->SetParent(parent, false);
    g->GetTransform()->SetLocalPosition({0, 1, 0});
    bones.push_back(g->GetTransform());
    parent = g;
  }
  float x = 0;
  for (auto _ : state) {
    bones.front()->SetLocalPosition({x += 0.001f, 0, 0});
    for (rt::Transform* t : bones) benchmark::DoNotOptimize(t->Position());
  }
}
BENCHMARK(BM_MoveRootThenReadChain60);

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
