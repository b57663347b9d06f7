// The option window's high-spec switch as the flow answers it: the frame rate of the stored
// option, and the placed objects' low-spec wandering lock.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "context/option/cd_game_option.h"
#include "engine_harness.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_game_option_field.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/application.h"
#include "ui/windows/qm_ui_window_game_option.h"

namespace {

struct LockRecorder final : QmNoFlowFieldScene {
  void SetWanderingLock(int32_t lock, bool on) override { locks.push_back({lock, on}); }
  std::vector<std::pair<int32_t, bool>> locks;
};

class GameOptionFieldTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::ResetGlobalState(); }
  void TearDown() override { rt::ResetGlobalState(); }
  testing_support::EngineHarness harness_;
};

TEST_F(GameOptionFieldTest, TheHighSpecSwitchSetsTheFrameRateAndTheWanderingLock) {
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
