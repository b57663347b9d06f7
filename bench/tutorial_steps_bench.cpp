// The tutorial's cost a frame while a completion check polls and three field arrows follow
// their tiles: the check's evaluation and each arrow's placement over its tile.

#include <benchmark/benchmark.h>

#include <memory>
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
  field->SetActive(false);
  auto* tiles = field->AddComponent<QmFieldTileMgr>();
  tiles->RealEndCoord = {10, 10};
  tiles->TileInfos.resize(100);
  field->SetActive(true);
  rt::GameObject* root = rt::GameObject::Create(QmTutorialManager::kTemplateName);
  auto* m = root->AddComponent<QmTutorialManager>();
  m->StartTutorial();
  QmTask_TutorialStep_CompleteCheck check;
  check.completeType = TCompleteType::BUTTON_CLICK;
  check.TargetButtonName = "Btn_Shop";
  m->CurrentCompleteType = check.completeType;
  std::vector<QmTutorialArrowCtrl*> arrows;
  for (int i = 0; i < 3; ++i) {
    auto* arrow = rt::GameObject::Create("Arrow")->AddComponent<QmTutorialArrowCtrl>();
    arrow->myCoord = TileCoord(i + 2, 3);
    arrow->SetOffset(0.5f, 1.0f);
    arrows.push_back(arrow);
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(check.IsComplete(*m));
    for (QmTutorialArrowCtrl* arrow : arrows) arrow->SetCoord(arrow->myCoord);
  }
  m->FinishTutorial();
  rt::ResetGlobalState();
  rt::Debug::SetEcho(true);
}

}  // namespace

BENCHMARK(BM_TutorialFramePollAndThreeArrows)->Unit(benchmark::kNanosecond);
