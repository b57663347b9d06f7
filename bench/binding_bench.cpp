// Cost of data binding: a property set delivered to one binding that hands the value to a
// component's setter, and the resolving of three-segment paths through the member descriptions.
// "per_item" is the time per set or per path.

#include <benchmark/benchmark.h>

#include <memory>

#include "context/property_types.h"
#include "runtime/base/members.h"
#include "runtime/binding/context.h"
#include "runtime/binding/data_context.h"
#include "runtime/binding/property_path.h"
#include "runtime/binding/value_binding.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/game_object.h"

namespace bench_binding {

class BenchProfile : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(BenchProfile);
  PropertyInt& GoldProperty() { return gold_; }

 private:
  PropertyInt gold_;
};

class BenchUser : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(BenchUser);
  std::shared_ptr<BenchProfile> Profile = std::make_shared<BenchProfile>();
};

// Top of the chain the benchmarks walk: root, user, profile, gold. Each level creates and owns the
// next through a shared pointer, so making a BenchRoot is enough to have the whole path in place.
class BenchRoot : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(BenchRoot);
  std::shared_ptr<BenchUser> MyData = std::make_shared<BenchUser>();
};

// Registers the private gold_ under the name "GoldProperty", while the paths below end in plain
// "Gold". The other two records expose Profile and MyData under their own names, which the paths
// must match.
RT_RECORD(BenchProfile, rt::binding::Context, RT_FIELD_AS("GoldProperty", gold_))
RT_RECORD(BenchUser, rt::binding::Context, RT_FIELD(Profile))
RT_RECORD(BenchRoot, rt::binding::Context, RT_FIELD(MyData))

struct Sink : rt::Component {
  // Needs 64 bits: the values 1 to 100000 of the first iteration alone add up to 5,000,050,000,
  // beyond a 32-bit integer.
  int64_t sum = 0;
  void SetGold(int32_t v) { sum += v; }
};

constexpr int kSets = 100000;
constexpr int kPaths = 10000;

void BM_DeliveredSet(benchmark::State& state) {
  rt::VirtualClock clock;
  rt::Engine engine(&clock);
  auto root = std::make_shared<BenchRoot>();
  rt::GameObject* window = rt::GameObject::Create("window");
  window->AddComponent<rt::binding::DataContext>()->SetContext(root);
  auto* sink = window->AddComponent<Sink>();
  auto* binding = window->AddComponent<rt::binding::ValueBinding>();
  binding->SetPath("MyData.Profile.Gold");
  binding->SetTarget(sink, &Sink::SetGold);
  clock.Advance(1.0 / 60);
  // One frame runs before timing starts, so the components' start-up work stays out of the
  // measurement.
  engine.RunFrame();
  // The property is fetched once, so the loop times the set and its delivery, not the walk down to
  // the property.
  PropertyInt& gold = root->MyData->Profile->GoldProperty();
  int32_t v = 0;
  for (auto _ : state) {
    for (int i = 0; i < kSets; ++i) gold.SetValue(++v);  // every set differs: all delivered
  }
  benchmark::DoNotOptimize(sink->sum);
  state.SetItemsProcessed(state.iterations() * kSets);
  // The inverted rate turns items per second into seconds per item: an iteration of 2 ms over
  // 100000 sets reports 20 ns.
  state.counters["per_item"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kSets),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DeliveredSet)->Unit(benchmark::kMillisecond);

// Needs no engine or frame, since the path is resolved directly on the context objects. The root
// is made once, outside the loop, so only the lookups are timed.
void BM_ResolveThreeSegmentPath(benchmark::State& state) {
  auto root = std::make_shared<BenchRoot>();
  for (auto _ : state) {
    for (int i = 0; i < kPaths; ++i) {
      rt::binding::ResolvedPath p =
          rt::binding::ResolvePath(root, "MyData.Profile.Gold", rt::binding::PathTarget::Property);
      // Uses the result, so the compiler cannot drop the resolving as dead work.
      benchmark::DoNotOptimize(p.property);
    }
  }
  state.SetItemsProcessed(state.iterations() * kPaths);
  state.counters["per_item"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kPaths),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResolveThreeSegmentPath)->Unit(benchmark::kMillisecond);

}  // namespace bench_binding
