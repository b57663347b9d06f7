// Two hundred characters walking the home field at once: one frame of their handlers following
// the walks, the walks advancing by fixed steps and the depth updates they ask for. Bodies carry
// no skeletons here (posing and meshing them is measured in characters_bench.cpp).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_bare_bodies.h"
#include "bench_field.h"
#include "bench_world.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/qm_characters.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"

namespace {

using bench_support::BareBodies;

void BM_CharactersWalking200(benchmark::State& state) {
  constexpr int kSide = 40, kCount = 200;
  bench_support::World world;
  rt::Time::SetFixedDeltaTime(1.0f / 60);
  bench_support::BareField field("Field", kSide);
  CharacterBodiesSeam().Install(std::make_shared<BareBodies>());

  std::vector<QmObjectHandler*> handlers;
  for (int i = 0; i < kCount; ++i) {
    rt::GameObject* go = rt::GameObject::Create("handler");
    go->SetActive(false);
    auto* h = go->AddComponent<QmObjectHandler>();
    h->DisplayType = QmObjectHandler::eDisplay::Npc;
    h->DisplayNpcID = 7;
    go->SetActive(true);
    h->CharObj()->SetPositionByTileCoord({i % kSide, (i / kSide) * 6}, false);
    handlers.push_back(h);
  }
  // Back and forth across the field, each a new walk once the last one ended.
  auto keepWalking = [&] {
    for (size_t i = 0; i < handlers.size(); ++i) {
      QmObjectChar* body = handlers[i]->CharObj();
      if (body->IsMoveCoroutine) continue;
      const TileCoord at = body->MyCoord();
      const TileCoord to{kSide - 1 - at.x, (at.y + 17 + static_cast<int32_t>(i % 5)) % kSide};
      handlers[i]->Movement().Move(to, nullptr, 0);
    }
  };
  keepWalking();
  for (auto _ : state) {
    state.PauseTiming();
    keepWalking();
    state.ResumeTiming();
    world.Frame();
  }
  int walking = 0;
  for (QmObjectHandler* h : handlers) walking += h->CharObj()->CurrentStatus() == QmFieldDepthTrigger::eStatus::Move;
  state.counters["walking_at_end"] = walking;
  state.counters["per_character"] = benchmark::Counter(static_cast<double>(state.iterations() * kCount),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  field.Destroy();
  for (QmObjectHandler* h : handlers) rt::Object::DestroyImmediate(h->GetGameObject());
  rt::ResetGlobalState();
}
BENCHMARK(BM_CharactersWalking200)->Unit(benchmark::kMicrosecond);

}  // namespace
