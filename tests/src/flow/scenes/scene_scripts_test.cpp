// The small scene scripts: the logo scene's move to the patch scene, the development start of a
// game scene, and the start-scene drivers' count.

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/scenes/qm_global_logo.h"
#include "flow/scenes/qm_start_base.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/scene_manager.h"

namespace {

class SceneScriptsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::SceneManager::RegisterScene("MainPatch", [this](rt::Scene) { ++patchLoads_; });
  }
  void TearDown() override {
    QmGlobalGameStatusMgr::ResetForTests();
    QmGlobalTimeMgr::ResetForTests();
    QmGlobalUserMgr::ResetForTests();
    QmFlowPorts::Reset();
  }
  testing_support::EngineHarness h_;
  int patchLoads_ = 0;
};

// With the default duration the patch scene loads one second of game time after the logo
// starts, and not before; a paused game holds the logo.
TEST_F(SceneScriptsTest, TheLogoLoadsThePatchSceneAfterItsDurationOfGameTime) {
  auto* logo = rt::GameObject::Create("logo")->AddComponent<QmGlobalLogo>();
  EXPECT_FLOAT_EQ(logo->LogoDisplay_Duration, 1.0f);
  h_.Step(1, 0.25);  // starts
  h_.Step(3, 0.25);  // 0.75 s after the start
  EXPECT_EQ(patchLoads_, 0);
  h_.Step(3, 0.25);
  EXPECT_EQ(patchLoads_, 1);
  h_.Step(20, 0.25);
  EXPECT_EQ(patchLoads_, 1) << "once";
}

// A game scene opened directly starts the initialisation only when nothing has run yet.
TEST_F(SceneScriptsTest, TheDevelopmentStartSetsInitGameOnlyFromNone) {
  QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get();
  ASSERT_NE(mgr, nullptr);
  std::vector<eQmGameStatus> seen;
  rt::ScopedConnection c = mgr->StatusChanged().Connect([&](eQmGameStatus, eQmGameStatus to) { seen.push_back(to); });
  mgr->SetCurrentStatus(eQmGameStatus::Splash);
  seen.clear();
  rt::GameObject::Create("init")->AddComponent<QmInitGame>();
  EXPECT_TRUE(seen.empty()) << "a running flow is left alone";
  EXPECT_EQ(mgr->CurrentStatus(), eQmGameStatus::Splash);

  QmGlobalGameStatusMgr::ResetForTests();
  mgr = QmGlobalGameStatusMgr::Get();
  ASSERT_EQ(mgr->CurrentStatus(), eQmGameStatus::None);
  rt::ScopedConnection c2 = mgr->StatusChanged().Connect([&](eQmGameStatus from, eQmGameStatus to) {
    if (from == eQmGameStatus::None) seen.push_back(to);
  });
  rt::GameObject::Create("init")->AddComponent<QmInitGame>();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), eQmGameStatus::InitGame);
}

// Every driver made counts, the last one made is the current start, and the platform scene's
// driver is only a driver.
TEST_F(SceneScriptsTest, DriversCountAndTheLastOneMadeIsTheCurrentStart) {
  const int before = QmStartBase::QmStartAwakeCount;
  auto* world = rt::GameObject::Create("QmStartWorldMap")->AddComponent<QmStartWorldMap>();
  EXPECT_EQ(QmStartBase::QmStartAwakeCount, before + 1);
  EXPECT_EQ(QmStartBase::CurrentStart(), world);
  rt::GameObject* second = rt::GameObject::Create("QmStartWorldMap2");
  auto* other = second->AddComponent<QmStartWorldMap>();
  EXPECT_EQ(QmStartBase::QmStartAwakeCount, before + 2);
  EXPECT_FALSE(QmStartBase::IsFirstStart());
  EXPECT_EQ(QmStartBase::CurrentStart(), other);
  rt::Object::DestroyImmediate(second);
  EXPECT_EQ(QmStartBase::CurrentStart(), nullptr) << "held weakly";
  EXPECT_EQ(QmStartBase::QmStartAwakeCount, before + 2) << "only grows";
}

}  // namespace
