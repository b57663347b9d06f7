// A full plaza: a hundred other players, each with a pet, walking the routes their clients
// reported, over a 24 x 24 field. One frame of it: the handlers' updates, the walks advancing,
// the pets walking their routes and the depth sort the walks ask for. Bodies carry no
// skeletons here (posing and meshing them is measured in characters_bench.cpp).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_bare_bodies.h"
#include "bench_world.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/game_feed_avatar.h"
#include "field/ai/qm_pet_ai_ctrl.h"
#include "field/ai/qm_pet_manager.h"
#include "field/ai/qm_pet_neighbours.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "social/qm_space_characters.h"

namespace {

using bench_support::BareBodies;

// Pet handlers as their template makes them: a handler with its pet behaviour.
class BarePetHandlers final : public IQmPetHandlerPool {
 public:
  QmObjectHandler* SpawnPetHandler() override {
    rt::GameObject* go = rt::GameObject::Create("Pet_Handler");
    auto* handler = go->AddComponent<QmObjectHandler>();
    go->AddComponent<QmPetAICtrl>();
    return handler;
  }
  void DespawnPet(QmObjectHandler* handler) override { rt::Object::DestroyImmediate(handler->GetGameObject()); }
};

// A reported route as the route finder writes it.
QmPathSegments Reported(const QmSegmentMap& found) {
  QmPathSegments route;
  for (const auto& [node, run] : found) route.try_emplace(node, run);
  return route;
}

void BM_PlazaHundredAvatarsWithPets(benchmark::State& state) {
  constexpr int kSide = 24, kCount = 100;
  bench_support::World world;
  rt::Time::SetFixedDeltaTime(1.0f / 60);
  FieldPathFinderSeam().Install(std::make_shared<QmPathfinder2D>());
  CharacterBodiesSeam().Install(std::make_shared<BareBodies>());
  PetHandlerPoolSeam().Install(std::make_shared<BarePetHandlers>());
  rt::GameObject* root = rt::GameObject::Create("Field_Square");
  root->SetActive(false);
  auto* mgr = root->AddComponent<QmFieldTileMgr>();
  mgr->RealEndCoord = {kSide, kSide};
  mgr->TileInfos.resize(kSide * kSide);
  root->SetActive(true);
  IQmFieldPathFinder& finder = FieldPathFinderSeam().Get();
  finder.BuildNodeMap(mgr->RealStartCoord, mgr->RealEndCoord, mgr->TileInfos);
  finder.SetWalkables(mgr->TileInfos);

  auto avatars = std::make_shared<QmSpaceCharacters>();
  QmSpacePets pets(avatars);
  std::vector<QmAvatarId> ids;
  for (int i = 0; i < kCount; ++i) {
    QmAvatarSpec spec;
    spec.objectName = "player" + std::to_string(i);
    spec.look = std::make_shared<GameFeed_Avatar>();
    spec.look->CI = 33;
    spec.nickname = spec.objectName;
    const QmAvatarId id = avatars->MakeAvatar(spec);
    if (!id) continue;
    const QmSpaceTile tile{i % kSide, (i * 7) % kSide};
    avatars->PlaceOnTile(id, tile);
    pets.Spawn(spec.objectName, 5, 1, id, tile);
    ids.push_back(id);
  }
  // Each player walks on to a new tile once the last walk ended, as a move push would make it.
  auto keepWalking = [&] {
    for (size_t i = 0; i < ids.size(); ++i) {
      QmObjectChar* body = avatars->Handler(ids[i])->CharObj();
      if (body->IsMoveCoroutine) continue;
      const TileCoord at = body->MyCoord();
      const TileCoord to{kSide - 1 - at.x, (at.y + 11 + static_cast<int32_t>(i % 5)) % kSide};
      QmSegmentMap found;
      if (finder.FindPath(eQmWalkableKind::CharObject, at, to, found) && found.Count() >= 2)
        avatars->WalkPath(ids[i], Reported(found), 0);
      if (QmPetAICtrl* pet = QmPetManager::Instance()->GetPetAICtrl("player" + std::to_string(i));
          pet && !pet->OnPetMoving) {
        QmObjectChar* petBody = pet->PetHandler->CharObj();
        QmSegmentMap petRoute;
        if (petBody && finder.FindPath(eQmWalkableKind::CharObject, petBody->MyCoord(), to, petRoute) &&
            petRoute.Count() >= 2)
          pet->MoveOnSquareByPath(petRoute, 0);
      }
    }
  };
  keepWalking();
  for (auto _ : state) {
    state.PauseTiming();
    keepWalking();
    state.ResumeTiming();
    world.Frame();
    QmFieldDepthChecker::UpdateSettingDepth();
  }
  int walking = 0;
  for (QmAvatarId id : ids) walking += avatars->Status(id) == QmAvatarStatus::Move;
  state.counters["avatars"] = static_cast<double>(ids.size());
  state.counters["walking_at_end"] = walking;
  state.counters["pets"] = static_cast<double>(QmPetManager::Instance()->StarPetDic.Count());
  for (QmAvatarId id : ids) avatars->DestroyAvatar(id);
  pets.DespawnAll();
  world.Frame();
  rt::Object::DestroyImmediate(root);
  rt::ResetGlobalState();
}
BENCHMARK(BM_PlazaHundredAvatarsWithPets)->Unit(benchmark::kMicrosecond);

}  // namespace
