// The flow's answers for the field and the characters on it: a performance option that hides
// the field's tiles keeps the hidden bodies' sprite materials and lets go again afterwards, and
// the option window's high-spec switch sets the frame rate and the placed objects' low-spec
// wandering lock.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "context/option/cd_game_option.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/qm_flow_field_scene.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_ui_events.h"
#include "flow/qm_game_option_field.h"
#include "foundation/util/qm_util_state.h"
#include "fresh_engine_test.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "skeletal/sprites/qm_tk2d_material_services.h"
#include "ui/windows/qm_ui_window_game_option.h"

namespace {

// A body under the tiles: what the material manager allowed when it was hidden.
class MaterialWatcher final : public rt::Component {
 public:
  void OnDisable() override { allowedWhenHidden.push_back(Tk2dMaterialMgrSeam().Get().IsAllowUnRegister()); }
  std::vector<bool> allowedWhenHidden;
};

struct LockRecorder final : QmNoFlowFieldScene {
  void SetWanderingLock(int32_t lock, bool on) override { locks.push_back({lock, on}); }
  std::vector<std::pair<int32_t, bool>> locks;
};

using FlowFieldAnswersTest = testing_support::FreshEngineTest;

TEST_F(FlowFieldAnswersTest, HidingTheFieldTilesKeepsTheHiddenBodiesMaterials) {
  FlowFieldSceneSeam().Install(MakeQmFlowFieldScene());
  Tk2dMaterialMgrSeam().Install(QmTk2dMaterialMgr::AsLinksManager());
  auto* tiles = rt::GameObject::Create("Tiles");
  tiles->AddComponent<QmFieldTileMgr>();
  auto* body = rt::GameObject::Create("Body");
  body->GetTransform()->SetParent(tiles->GetTransform(), false);
  MaterialWatcher* watcher = body->AddComponent<MaterialWatcher>();
  ASSERT_EQ(QmFieldTileMgr::Get(), tiles->GetComponent<QmFieldTileMgr>());

  const int32_t hide = static_cast<int32_t>(eQmPerformanceOption::BackgroundHide);
  QmFlowUiEvents::OnEvent_PerformanceOption(0, hide, nullptr);
  EXPECT_FALSE(tiles->ActiveSelf());
  EXPECT_EQ(watcher->allowedWhenHidden, std::vector<bool>{false}) << "hidden while the materials are kept";
  EXPECT_TRUE(Tk2dMaterialMgrSeam().Get().IsAllowUnRegister()) << "let go again once the field is switched";
  rt::Object::DestroyImmediate(tiles);
}

TEST_F(FlowFieldAnswersTest, TheHighSpecSwitchSetsTheFrameRateAndTheWanderingLock) {
  auto scene = std::make_shared<LockRecorder>();
  FlowFieldSceneSeam().Install(scene);
  ASSERT_NE(QmGlobalTimeMgr::Get(), nullptr);
  QmGlobalTimeMgr::FpsHigh = 45;
  QmGlobalTimeMgr::FpsLow = 30;
  std::shared_ptr<IQmGameOptionField> field = MakeQmGameOptionField();
  CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  constexpr int32_t kLowSpec = IQmFlowFieldScene::kWanderingLock_LowSpec;

  // As the settings window does: the option stored, then the field told.
  option.SetHigh_Spec_ON(true);
  field->ApplySpec(true);
  EXPECT_EQ(rt::Application::TargetFrameRate(), 45);
  option.SetHigh_Spec_ON(false);
  field->ApplySpec(false);
  EXPECT_EQ(rt::Application::TargetFrameRate(), 30);
  EXPECT_EQ(scene->locks, (std::vector<std::pair<int32_t, bool>>{{kLowSpec, false}, {kLowSpec, true}}));
}

}  // namespace
