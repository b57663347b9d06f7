// The field world's answer to the flow's scene switches: a performance option that hides the
// field's tiles keeps the hidden bodies' sprite materials, and lets go again afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine_harness.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "skeletal/sprites/qm_tk2d_material_services.h"
#include "flow/qm_flow_field_scene.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_ui_events.h"
#include "foundation/util/qm_util_state.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"

namespace {

// A body under the tiles: what the material manager allowed when it was hidden.
class MaterialWatcher final : public rt::Component {
 public:
  void OnDisable() override { allowedWhenHidden.push_back(Tk2dMaterialMgrSeam().Get().IsAllowUnRegister()); }
  std::vector<bool> allowedWhenHidden;
};

class FlowFieldSceneTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::ResetGlobalState(); }
  void TearDown() override { rt::ResetGlobalState(); }
  testing_support::EngineHarness harness_;
};

TEST_F(FlowFieldSceneTest, HidingTheFieldTilesKeepsTheHiddenBodiesMaterials) {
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

}  // namespace
