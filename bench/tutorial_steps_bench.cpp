// The tutorial's cost a frame while a completion check polls and three field arrows follow
// their tiles (the check's evaluation and each arrow's placement over its tile), and the load
// of 50 scripts of 40 steps with the script texts made beforehand.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "bench_tables.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "tutorial/qm_tutorial_guides.h"
#include "tutorial/qm_tutorial_manager.h"
#include "tutorial/steps/qm_task_tutorial_step_complete_check.h"

namespace {

void BM_TutorialFramePollAndThreeArrows(benchmark::State& state) {
  rt::VirtualClock clock;
  rt::Engine engine(&clock);
  rt::Debug::SetEcho(false);
  bench_support::OpenTables("");
  rt::GameObject* field = rt::GameObject::Create("Field");
  // The object stays inactive until its end coordinate and tile list are filled, so the tile
  // manager doesn't wake on an empty field.
  field->SetActive(false);
  auto* tiles = field->AddComponent<QmFieldTileMgr>();
  tiles->RealEndCoord = {10, 10};
  // The 100 entries go with the end coordinate set above, 10 x 10, so change the two together.
  tiles->TileInfos.resize(100);
  field->SetActive(true);
  rt::GameObject* root = rt::GameObject::Create(QmTutorialManager::kTemplateName);
  auto* m = root->AddComponent<QmTutorialManager>();
  m->StartTutorial();
  QmTask_TutorialStep_CompleteCheck check;
  check.completeType = TCompleteType::BUTTON_CLICK;
  check.TargetButtonName = "Btn_Shop";
  // The check is built by hand and not reached through a loaded script, so the manager's current
  // type is set here to agree with it. Nothing in this benchmark presses the button.
  m->CurrentCompleteType = check.completeType;
  std::vector<QmTutorialArrowCtrl*> arrows;
  for (int i = 0; i < 3; ++i) {
    auto* arrow = rt::GameObject::Create("Arrow")->AddComponent<QmTutorialArrowCtrl>();
    // The arrows stand on (2, 3), (3, 3) and (4, 3), inside the field made above.
    arrow->myCoord = TileCoord(i + 2, 3);
    arrow->SetOffset(0.5f, 1.0f);
    arrows.push_back(arrow);
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(check.IsComplete(*m));
    // Each arrow is given its own coordinate again, which repeats the placement without moving it.
    // The engine runs no frame in this loop, so only the check and the three placements are timed.
    for (QmTutorialArrowCtrl* arrow : arrows) arrow->SetCoord(arrow->myCoord);
  }
  m->FinishTutorial();
  // The reset comes while the engine and clock, both locals, still exist.
  rt::ResetGlobalState();
  rt::Debug::SetEcho(true);
}

// 40 steps of mixed kinds, every tenth a saving save point.
std::string Script(int id) {
  // The kind is picked by i % 4 and i starts at 1, so step 1 is an Arrow and step 4 a Talk. Steps
  // 10, 20, 30 and 40 are replaced by save points below.
  static const char* kinds[] = {"QmTask_TutorialStep_Talk", "QmTask_TutorialStep_Arrow", "QmTask_TutorialStep_CompleteCheck",
                                "QmTask_TutorialStep_MoveChar"};
  nlohmann::json script = nlohmann::json::array();
  for (int i = 1; i <= 40; ++i) {
    // Step ids run from id + 1 to id + 40. The caller spaces the scripts 100 apart, so 1001 to
    // 1040 and 1101 to 1140 don't collide.
    nlohmann::json f = {{"TutorialStepId", id + i}, {"TutorialId", id}};
    const char* kind = kinds[i % 4];
    if (i % 10 == 0) {
      kind = "QmTask_TutorialStep_SavePoint";
      f["NeedSave"] = true;
      // The integer division keeps save point ids distinct across scripts: id 1100 at step 20
      // gives 11 * 10 + 2 = 112, while id 1000 uses 101 to 104.
      f["SavePointId"] = id / 100 * 10 + i / 10;
      f["Next_StepId"] = id + i + 1;
    }
    // The step's fields go in as JSON text inside a string, not as a nested object, so they have
    // to be parsed separately from the outer array.
    script.push_back({{"classtype", kind}, {"JsonString", f.dump()}});
  }
  return script.dump();
}

void BM_TutorialLoadScripts(benchmark::State& state) {
  rt::VirtualClock clock;
  rt::Engine engine(&clock);
  rt::Debug::SetEcho(false);
  bench_support::OpenTables("");
  std::vector<std::string> scripts;
  for (int t = 0; t < 50; ++t) scripts.push_back(Script(1000 + t * 100));
  for (auto _ : state) {
    state.PauseTiming();
    rt::GameObject* root = rt::GameObject::Create(QmTutorialManager::kTemplateName);
    // With the root inactive, adding the manager below doesn't wake it before its 50 script
    // children are in place. The load then happens in the timed SetActive.
    root->SetActive(false);
    for (int t = 0; t < 50; ++t) {
      rt::GameObject* child = rt::GameObject::Create("Tutorial");
      child->SetParent(root, false);
      auto* data = child->AddComponent<QmTutorialData>();
      data->tutorialID = 1000 + t * 100;
      data->tutorialJsonString = scripts[static_cast<size_t>(t)];
    }
    auto* m = root->AddComponent<QmTutorialManager>();
    state.ResumeTiming();
    root->SetActive(true);  // Awake: Init loads every script
    benchmark::DoNotOptimize(m->TutorialDict.size());
    state.PauseTiming();
    // The manager and its children go each time, so the next iteration loads into a fresh one.
    // This is kept out of the timing.
    rt::GameObject::DestroyImmediate(root);
    // The timer must run again here, because the next iteration begins by pausing it.
    state.ResumeTiming();
  }
  rt::ResetGlobalState();
  rt::Debug::SetEcho(true);
}

}  // namespace

BENCHMARK(BM_TutorialLoadScripts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TutorialFramePollAndThreeArrows)->Unit(benchmark::kNanosecond);
