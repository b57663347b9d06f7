// Cameras by render layer, field and UI positions mapped through viewport space, and the safe
// area on a camera or its sprite camera.

#include <gtest/gtest.h>

#include "characters/qm_camera.h"
#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/camera_shader_globals.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/sprite_camera.h"

namespace camera_test {
namespace {

// Every test starts from an 800 by 600 screen, so a camera's view is 4/3 as wide as it is high,
// and with layer 9 named "Field".
class QmCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Screen::SetResolution(800, 600);
    ASSERT_TRUE(rt::LayerMask::RegisterLayer(9, "Field"));
  }
  // Layer names and screen values are static state: left alone, the resolution, the layer and a
  // test's safe area would carry over into the next test.
  void TearDown() override {
    rt::LayerMask::Reset();
    rt::Screen::Reset();
  }
  // The culling mask holds just the given layer's bit (layer 9 gives 512), and this is what the
  // lookups by layer tell cameras apart by. The orthographic size is half the view's height, so 5
  // shows 10 units from bottom to top.
  rt::Camera* MakeCamera(const char* name, int layer, rt::Vector3 at, float size) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    auto* camera = go->AddComponent<rt::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(size);
    camera->SetCullingMask(1 << layer);
    return camera;
  }
  testing_support::EngineHarness h;
};

TEST_F(QmCameraTest, ALayerWithoutCameraIsSearchedAgainLater) {
  EXPECT_EQ(QmCamera::FieldCamera(), nullptr);
  rt::Camera* field = MakeCamera("field", 9, {0, 0, -10}, 5);
  EXPECT_EQ(QmCamera::FieldCamera(), field);
  rt::Camera* later = MakeCamera("later", 9, {0, 0, -10}, 5);
  EXPECT_EQ(QmCamera::FieldCamera(), field) << "a found camera is kept while it lives";
  // Destroyed at once rather than at the end of a frame, so the next lookup already finds the kept
  // camera gone and has to search again.
  rt::Object::DestroyImmediate(field->GetGameObject());
  EXPECT_EQ(QmCamera::FieldCamera(), later);
  EXPECT_EQ(QmCamera::UICamera(), nullptr);
}

TEST_F(QmCameraTest, PositionsMapToTheUiAndBack) {
  EXPECT_EQ(QmCamera::FieldPos_To_UIPos({1, 2, 3}, false).x, 0) << "no cameras: zero";
  MakeCamera("field", 9, {10, 20, -10}, 5);
  MakeCamera("ui", 5, {0, 0, -100}, 300);
  // The point lies 2 right of and 1 above the field camera. Its view is 13.33 by 10 units, which
  // gives viewport (0.65, 0.6); the UI view of 800 by 600 units turns that into (120, 60).
  const rt::Vector3 field{12, 21, 0};
  const rt::Vector3 ui = QmCamera::FieldPos_To_UIPos(field, true);
  EXPECT_NEAR(ui.x, 2 * 60, 1e-3);  // 300 / 5 UI units per field unit
  EXPECT_NEAR(ui.y, 1 * 60, 1e-3);
  EXPECT_FLOAT_EQ(ui.z, 0);
  const rt::Vector3 back = QmCamera::UIPos_To_FieldPos(ui, true);
  EXPECT_NEAR(back.x, field.x, 1e-3);
  EXPECT_NEAR(back.y, field.y, 1e-3);
  EXPECT_FLOAT_EQ(back.z, -10) << "the field camera's own z";
  rt::GameObject* marker = rt::GameObject::Create("marker");
  marker->SetLayer(9);
  marker->GetTransform()->SetPosition(field);
  // The marker's layer picks the camera that sees it and the 5 picks the target camera, so the
  // result must match the direct mapping above.
  const rt::Vector3 seen = QmCamera::NewCameraWorldPos(marker, 5, true);
  EXPECT_NEAR(seen.x, ui.x, 1e-3);
  EXPECT_NEAR(seen.y, ui.y, 1e-3);
}

TEST_F(QmCameraTest, TheSafeAreaBecomesTheViewport) {
  rt::Camera* plain = MakeCamera("plain", 5, {0, 0, -10}, 5);
  QmCamera::ApplySafeArea(plain);
  EXPECT_FLOAT_EQ(plain->GetRect().width, 1);
  EXPECT_FLOAT_EQ(plain->GetRect().height, 1);
  // In pixels: 40 / 800 gives the viewport's x of 0.05 and 720 / 800 its width of 0.9.
  rt::Screen::SetSafeArea({40, 0, 720, 600});
  QmCamera::ApplySafeArea(plain);
  EXPECT_FLOAT_EQ(plain->GetRect().x, 0.05f);
  EXPECT_FLOAT_EQ(plain->GetRect().width, 0.9f);
  rt::Camera* sprites = MakeCamera("sprites", 5, {0, 0, -10}, 5);
  auto* spriteCamera = sprites->GetGameObject()->AddComponent<rt::sprites::SpriteCamera>();
  QmCamera::ApplySafeArea(sprites);
  EXPECT_FLOAT_EQ(spriteCamera->ViewportRect().x, 0.05f);
  // Passes by returning: a null camera must be accepted.
  QmCamera::ApplySafeArea(nullptr);
}

// Right before its own camera draws, the setting hands that camera's space to every shader; a
// camera without the setting leaves the matrices as they were.
TEST_F(QmCameraTest, TheShaderSettingHandsItsCamerasMatricesOverBeforeItDraws) {
  rt::ResetGlobalShaderValues();
  rt::Camera* field = MakeCamera("Field", 9, {4, 2, -10}, 5);
  // The turn makes the round trip below depend on rotation too; the origin check alone would pass
  // with position only.
  field->GetTransform()->SetRotation(rt::Quaternion::Euler(0, 0, 30));
  auto* setting = field->GetGameObject()->AddComponent<QmShaderCameraSetting>();
  ASSERT_EQ(setting->myCamera.Get(), field);
  rt::Camera* other = MakeCamera("Other", 0, {-7, 0, -10}, 5);
  EXPECT_FALSE(rt::GetGlobalShaderMatrix("_Camera2World")) << "nothing before a draw";

  other->Render();
  EXPECT_FALSE(rt::GetGlobalShaderMatrix("_Camera2World")) << "another camera hands nothing over";
  field->Render();
  const auto toWorld = rt::GetGlobalShaderMatrix("_Camera2World");
  const auto toCamera = rt::GetGlobalShaderMatrix("_World2Camera");
  ASSERT_TRUE(toWorld && toCamera);
  const rt::Vector3 origin = toWorld->MultiplyPoint3x4({0, 0, 0});
  EXPECT_NEAR(origin.x, 4, 1e-4);
  EXPECT_NEAR(origin.y, 2, 1e-4);
  EXPECT_NEAR(origin.z, -10, 1e-4);
  // A point given in the camera's own space goes out to the world and back through the matrix. Its
  // z must return as +3, so the matrix may not flip the forward axis.
  const rt::Vector3 ahead = toCamera->MultiplyPoint3x4(field->GetTransform()->TransformPoint({1, 2, 3}));
  EXPECT_NEAR(ahead.x, 1, 1e-4);
  EXPECT_NEAR(ahead.y, 2, 1e-4);
  EXPECT_NEAR(ahead.z, 3, 1e-4);

  // A camera without a camera component of its own does nothing.
  rt::GameObject* bare = rt::GameObject::Create("Bare");
  auto* lonely = bare->AddComponent<QmShaderCameraSetting>();
  EXPECT_EQ(lonely->myCamera.Get(), nullptr);
  // The field camera's draw left both matrices set, so without this reset the last check would see
  // those.
  rt::ResetGlobalShaderValues();
  lonely->OnPreRender();
  EXPECT_FALSE(rt::GetGlobalShaderMatrix("_World2Camera"));
}

}  // namespace
}  // namespace camera_test
