// The engine's second layer: ray casts against many colliders (through the bounding-volume
// tree), instantiating a template from data, and spawn/despawn from a warm pool.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_world.h"
#include "runtime/base/random.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/physics.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/templates/template_data.h"

namespace {

using bench_support::World;

// 5 000 boxes over a 200 x 200 field, on layers 0 to 3.
void MakeField(rt::Random& random) {
  for (int i = 0; i < 5000; ++i) {
    rt::GameObject* g = rt::GameObject::Create("box");
    g->GetTransform()->SetPosition({static_cast<float>(random.NextDouble() * 200), 0,
                                    static_cast<float>(random.NextDouble() * 200)});
    g->SetLayer(i % 4);
    g->AddComponent<rt::BoxCollider>()->SetSize({1.5f, 1, 1.5f});
  }
}

// Rays cast down from random points over the field: one ray cast per iteration, the index
// already built for the frame.
void BM_RaycastAmong5000Colliders(benchmark::State& state) {
  World world;
  rt::Random random(7);
  MakeField(random);
  world.Frame();
  std::vector<rt::Ray> rays;
  for (int i = 0; i < 1000; ++i)
    rays.emplace_back(rt::Vector3(static_cast<float>(random.NextDouble() * 200), 50,
                                  static_cast<float>(random.NextDouble() * 200)),
                      rt::Vector3(0, -1, 0));
  rt::Physics::SyncTransforms();
  size_t i = 0;
  int hits = 0;
  for (auto _ : state) {
    rt::RaycastHit hit;
    hits += rt::Physics::Raycast(rays[i++ % rays.size()], hit, 1000, 0b0111) ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastAmong5000Colliders);

// Rebuilding the index over the 5 000 colliders (after something moved or changed shape).
void BM_RebuildIndexOf5000Colliders(benchmark::State& state) {
  World world;
  rt::Random random(7);
  MakeField(random);
  for (auto _ : state) {
    rt::Collider::MarkShapesChanged();
    rt::Physics::SyncTransforms();
  }
}
BENCHMARK(BM_RebuildIndexOf5000Colliders);

// The once-a-frame look for moves when nothing moved.
void BM_MoveCheckOf5000StillColliders(benchmark::State& state) {
  World world;
  rt::Random random(7);
  MakeField(random);
  rt::Physics::SyncTransforms();
  int builds = rt::Physics::IndexBuildCount();
  for (auto _ : state) rt::Physics::SyncTransforms();
  if (rt::Physics::IndexBuildCount() != builds) state.SkipWithError("rebuilt though nothing moved");
}
BENCHMARK(BM_MoveCheckOf5000StillColliders);

// A 200-object template: a window, a title, 18 rows of 10 cells with boxes.
std::string Template200() {
  std::string rows;
  for (int r = 0; r < 18; ++r) {
    std::string cells;
    for (int c = 0; c < 10; ++c) {
      if (c) cells += ",";
      cells += R"({"name": "Cell)" + std::to_string(c) + R"(", "position": [)" + std::to_string(c * 10) +
               R"(, 0, 0], "components": [{"type": "BoxCollider", "fields": {"Size": [8, 8, 1]}}]})";
    }
    if (r) rows += ",";
    rows += R"({"name": "Row)" + std::to_string(r) + R"(", "children": [)" + cells + "]}";
  }
  return R"({"name": "Window", "children": [{"name": "Title"}, )" + rows + "]}";
}

void BM_InstantiateTemplateOf200Objects(benchmark::State& state) {
  World world;
  std::string error;
  auto data = rt::TemplateData::Compile("bench.template", Template200(), nullptr, &error);
  if (!data) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (data->ObjectCount() != 200) state.SkipWithError("unexpected object count");
  std::vector<rt::GameObject*> made;
  for (auto _ : state) {
    made.push_back(data->Instantiate());
    if (made.size() == 50) {
      state.PauseTiming();
      for (rt::GameObject* g : made) rt::Object::DestroyImmediate(g);
      made.clear();
      world.Frame();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_InstantiateTemplateOf200Objects);

// One spawn and one despawn per iteration from a warm pool.
void BM_SpawnDespawnWarmPool(benchmark::State& state) {
  World world;
  auto* pool = rt::GameObject::Create("Pools")->AddComponent<rt::SpawnPool>();
  auto asset = rt::TemplateAsset::Make("Balloon", "Balloon.template",
                                       R"({"name": "Balloon", "children": [{"name": "Icon"}]})",
                                       nullptr);
  pool->AddTemplate(asset);
  pool->Prewarm("Balloon", 4);
  for (auto _ : state) {
    rt::Transform* t = pool->Spawn("Balloon", {1, 2, 3}, rt::Quaternion::Identity());
    pool->Despawn(t);
  }
}
BENCHMARK(BM_SpawnDespawnWarmPool);

}  // namespace
