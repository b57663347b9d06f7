// The field AI's characters at scale: one frame of 30 NPC scripts patrolling a 30 x 30 home,
// each with a pet following its walking owner.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_world.h"
#include "build_paths.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "field_ai/qm_npc_ai_ctrl.h"
#include "field_ai/qm_npc_ai_data.h"
#include "field_ai/qm_npc_manager.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "gamedata/world/npc_ai_data_group.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"

namespace {

struct BenchSkeleton : IQmSkelAnimControl {
  void SetDirection(rt::Vector3) override {}
  void PlayAnimation(const std::string&, bool) override {}
  void StopAnimationRoutine() override {}
};

struct BenchBodies : IQmCharacterBodies {
  // The body is given its skeleton here, before the caller sees it, and its start animation state
  // is switched off.
  QmObjectChar* SpawnCharacter(const ICharLook&, bool) override {
    auto* body = rt::GameObject::Create("body")->AddComponent<QmObjectChar>();
    body->AllowStartAniState = false;
    body->SetSkelAnimControl(std::make_shared<BenchSkeleton>());
    return body;
  }
  // The whole game object goes, not only the QmObjectChar component on it.
  void DespawnCharacter(QmObjectChar* body) override { rt::Object::DestroyImmediate(body->GetGameObject()); }
};

// Builds one step of the round. Only id 1001 is marked as a start step, so a group needs that id
// among its steps to have an entry point.
std::shared_ptr<QmNPCAIData> Walk(int32_t id, TileCoord to, int32_t next) {
  auto step = std::make_shared<QmNPCAIData>(id);
  step->AIType = eQmNPCAItype::MoveToPoints;
  step->Move_Point_TileCoord = to;
  step->Move_NextAIID = next;
  step->Move_ArriveRestTime = 0.5f;
  step->IsStartType = id == 1001;
  return step;
}

// Each step is a route, a walk and a rest; each pet's owner keeps walking (a follow check a
// second).
void BM_FieldAINpcsAndPetsFrame(benchmark::State& state) {
  bench_support::World world;
  // Game time advances by the same step however fast the machine is, so the 120 warm-up frames
  // below are two seconds of game time.
  rt::Time::SetFixedDeltaTime(1.0f / 60);
  rt::Resources::SetRoot(std::string(QM_SOURCE_DIR) + "/data/resources");
  FieldPathFinderSeam().Install(std::make_shared<QmPathfinder2D>());
  CharacterBodiesSeam().Install(std::make_shared<BenchBodies>());
  rt::GameObject* fieldObject = rt::GameObject::Create("Field");
  // Kept inactive while the component is added and filled, so that activation finds the bounds and
  // the tiles already set.
  fieldObject->SetActive(false);
  auto* field = fieldObject->AddComponent<QmFieldTileMgr>();
  field->RealEndCoord = {30, 30};
  // One entry for each tile, 30 x 30 = 900; this must change together with RealEndCoord.
  field->TileInfos.resize(900);
  fieldObject->SetActive(true);
  field->SettingPathFinder_Walkables(false);
  QmNPCManager* npcs = QmNPCManager::Get();
  QmPetManager* pets = QmPetManager::Get();
  if (!npcs || !pets) {
    state.SkipWithError("no NPC manager template");
    rt::ResetGlobalState();
    return;
  }
  Quenmar::GameData::DBC_NPCAIDataGroup row;
  // The id must match the one given to GetGroup below, which fetches the group this row creates.
  row.SetAIGroupId(1000);
  row.SetAITargetType(static_cast<int32_t>(Quenmar::GameData::Type_AITargetType::NPCVISIT));
  npcs->AddAIDataGroup(row);
  std::shared_ptr<QmNPCAIDataGroup> group = npcs->GetGroup(1000);
  // Each step is keyed by its own AIID, the value Move_NextAIID refers to: 1001 leads to 1002 and
  // 1002 back to 1001.
  for (const auto& step : {Walk(1001, {27, 27}, 1002), Walk(1002, {2, 2}, 1001)})
    group->NpcAIDataDic.Add(step->AIID, step);
  for (int i = 0; i < 30; ++i) {
    // Set before the spawn, giving the characters the distinct ids 100 to 129.
    npcs->DisplayNpcID = 100 + i;
    npcs->SpawnNPC(group);
    // Read right after the spawn, while it still refers to this turn's character, who becomes the
    // pet's owner.
    QmObjectHandler* npc = npcs->currentNPCHandler.Get();
    if (QmPetAICtrl* pet = pets->Spawn(std::to_string(i), 5, 1, npc, {0, 0}, false, false, false))
      pet->OnOwnerMoveStart(npc);
  }
  for (int i = 0; i < 120; ++i) world.Frame();  // every script under way
  int walking = 0;
  for (auto _ : state) world.Frame();
  // A snapshot after the last timed frame: a character resting between two walks is not counted,
  // so the figure can be below the number of NPCs.
  for (const auto& npc : npcs->SpawnedNPCList)
    if (npc && npc->objHandler && npc->objHandler->CharObj() && npc->objHandler->CharObj()->IsMoveCoroutine) ++walking;
  state.counters["walking"] = walking;
  state.counters["npcs"] = static_cast<double>(npcs->SpawnedNPCList.size());
  state.counters["pets"] = pets->StarPetDic.Count();
  rt::Object::DestroyImmediate(fieldObject);
  rt::ResetGlobalState();
}
BENCHMARK(BM_FieldAINpcsAndPetsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
