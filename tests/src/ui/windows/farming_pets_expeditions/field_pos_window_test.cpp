// A window kept over a field point: the anchor kinds, following the field camera as it pans and
// zooms while the window's depth stays, and forgetting the anchor on hide.

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"
#include "characters/qm_camera.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_field_pos.h"

namespace farming_windows_test {
namespace {

using Kind = QmUIWindowFieldPos::eSetKind;

class FieldPosWindowTest : public ::testing::Test {
 protected:
  FieldPosWindowTest() {
    rt::ResetGlobalState();
    rt::Screen::SetResolution(800, 600);
    EXPECT_TRUE(rt::LayerMask::RegisterLayer(9, "Field"));
    field = MakeCamera("field", 9, {10, 20, -10}, 5);
    MakeCamera("ui", rt::LayerMask::NameToLayer("UI"), {0, 0, -100}, 300);
    rt::GameObject* go = rt::GameObject::Create("FieldPosWindow");
    go->SetLayer(rt::LayerMask::NameToLayer("UI"));
    go->GetTransform()->SetPosition({7, 8, 42});
    window = go->AddComponent<QmUIWindowFieldPos>();
    h.Step();
  }
  ~FieldPosWindowTest() override {
    rt::ResetGlobalState();
    rt::LayerMask::Reset();
    rt::Screen::Reset();
  }
  rt::Camera* MakeCamera(const char* name, int layer, rt::Vector3 at, float size) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    auto* camera = go->AddComponent<rt::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(size);
    camera->SetCullingMask(1 << layer);
    return camera;
  }
  rt::Vector3 Pos() const { return window->GetTransform()->Position(); }

  testing_support::EngineHarness h;
  rt::Camera* field = nullptr;
  QmUIWindowFieldPos* window = nullptr;
};

TEST_F(FieldPosWindowTest, TheAnchorKindFollowsTheGivenPoints) {
  struct Case {
    rt::Vector3 target, add;
    Kind kind;
    float wantX, wantY;  // 60 UI units per field unit, the field camera at (10, 20)
  };
  for (const Case& c : {Case{{12, 21, 0}, {0, 1, 0}, Kind::Trans, 120, 120},
                        Case{{0, 0, 0}, {11, 19, 0}, Kind::WorldPos, 60, -60}}) {
    window->SetPosByFieldTrans(c.target, c.add);
    EXPECT_EQ(window->SetKind, c.kind);
    EXPECT_NEAR(Pos().x, c.wantX, 1e-3);
    EXPECT_NEAR(Pos().y, c.wantY, 1e-3);
    EXPECT_FLOAT_EQ(Pos().z, 42) << "the window's depth stays";
  }
  window->SetPosByFieldPos({10, 22, 0});
  EXPECT_EQ(window->SetKind, Kind::WorldPos);
  EXPECT_EQ(window->TargetPos.x, 0);
  EXPECT_NEAR(Pos().x, 0, 1e-3);
  EXPECT_NEAR(Pos().y, 120, 1e-3);
}

TEST_F(FieldPosWindowTest, TheWindowFollowsThePanAndZoomEveryFrameAndForgetsTheAnchorOnHide) {
  window->SetPosByFieldTrans({12, 21, 0}, {});
  QmUIWindow::ForceShowWindow(window);
  h.Step();
  ASSERT_TRUE(window->IsShowWindow());
  field->GetTransform()->SetPosition({11, 20, -10});  // pan one unit right
  h.Step();
  EXPECT_NEAR(Pos().x, 60, 1e-3);
  field->SetOrthographicSize(10);  // zoom out: 30 UI units per field unit
  h.Step();
  EXPECT_NEAR(Pos().x, 30, 1e-3);
  EXPECT_NEAR(Pos().y, 30, 1e-3);

  QmUIWindow::ForceCloseWindow(window);
  h.Step();
  EXPECT_EQ(window->SetKind, Kind::None);
  EXPECT_EQ(window->TargetPos.x, 0);
  // Without an anchor a frame leaves the window where it is.
  const rt::Vector3 before = Pos();
  window->UpdateTransform();
  EXPECT_FLOAT_EQ(Pos().x, before.x);
  // Anchored again, it shows over the new point at once.
  window->SetPosByFieldTrans({13, 20, 0}, {});
  QmUIWindow::ForceShowWindow(window);
  h.Step();
  EXPECT_NEAR(Pos().x, 60, 1e-3);
  EXPECT_NEAR(Pos().y, 0, 1e-3);
}

}  // namespace
}  // namespace farming_windows_test
