// The picture of a home edit: the saved home drawn as block bodies on its floor, a chair taken
// out of the working inventory and held in its ring of buttons, the edit bar below in its focus
// state. QM_HOME_EDIT_BAR_PNG names a file to keep it in (docs/home-edit-bar.png).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../../windows_pictures.h"
#include "../windows_stage.h"
#include "field/placement/qm_placed_block_body.h"
#include "foundation/util/qm_game_layers.h"
#include "characters/qm_camera.h"
#include "field/placement/qm_edit_menu_point.h"
#include "home_edit_fixture.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/world_renderer.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui/windows/home_edit/qm_ui_window_object_circle_ui.h"

namespace home_edit_test {
namespace {

class HomeEditPictureTest : public ::testing::Test, public HomeEditStage {
 protected:
  void SetUp() override {
    RegisterGameLayers();
    Build();
    // Every placed object gets a body to draw.
    for (const char* res : {"chair", "sofa", "rug", "lamp", "statue", "wallpaper", "berry", "wheat", "crate", "cake"}) {
      QmPlacementTemplates::Register(res, [res = std::string(res)] {
        auto* go = rt::GameObject::Create(res);
        go->SetActive(false);
        go->AddComponent<QmPlacementObject>()->ObjectKind = eQmFieldObjectKind::Furniture_Floor;
        auto* draw = rt::GameObject::Create("Draw");
        draw->GetTransform()->SetParent(go->GetTransform(), false);
        draw->AddComponent<rt::MeshFilter>();
        draw->AddComponent<rt::MeshRenderer>();
        draw->AddComponent<QmPlacedBlockBody>();
        return go;
      });
    }
  }
  void TearDown() override {
    for (auto* go : drawn_) rt::Object::DestroyImmediate(go);
    stage_.reset();
    Destroy();
    rt::ResetGlobalState();
  }
  void DrawFloor() {
    std::vector<rt::Vector3> v;
    std::vector<rt::Color32> c;
    std::vector<int> t;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const auto& r = tiles_->GetTileInfo({x, y})->RectPosUnUseZ;
        const int b = static_cast<int>(v.size());
        for (int i = 0; i < 4; ++i) v.push_back({r[i].x, r[i].y, 2});
        c.insert(c.end(), 4, (x + y) % 2 ? rt::Color32(214, 190, 146, 255) : rt::Color32(198, 172, 128, 255));
        t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
      }
    auto mesh = std::make_shared<rt::Mesh>("floor");
    mesh->SetVertices(v);
    mesh->SetColors32(c);
    mesh->SetTriangles(t);
    auto* go = rt::GameObject::Create("floor");
    go->AddComponent<rt::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto material = std::make_shared<rt::Material>(nullptr);
    material->SetRenderQueue(rt::RenderQueue::Geometry);
    material->SetMainColor(rt::Color::White());
    material->SetFloat(rt::WorldRenderer::BlendModeId(), 0);
    go->AddComponent<rt::MeshRenderer>()->SetSharedMaterial(material);
    drawn_.push_back(go);
  }
  void Paint(QmPlacementObject* o, rt::Color32 colour, float height) {
    auto* body = o->GetGameObject()->GetTransform()->Find("Draw")->GetGameObject()->GetComponent<QmPlacedBlockBody>();
    ASSERT_NE(body, nullptr);
    body->Colour = colour;
    body->Height = height;
    body->Rebuild();
  }

  testing_support::EngineHarness harness_;
  std::unique_ptr<windows_test::WindowStage> stage_;
  std::vector<rt::GameObject*> drawn_;
};

TEST_F(HomeEditPictureTest, TheEditBarBelowAHomeWithAChairHeldInItsRing) {
  BeginEdit(harness_);
  ASSERT_EQ(registry_->Count(), 4);
  stage_ = std::make_unique<windows_test::WindowStage>();
  auto* bar = MakeBar(stage_->cameraObject);
  auto* ring = stage_->Make<QmUIWindowObjectCircleUI>("UI/Room_Menu_Focus_Edit");
  ASSERT_TRUE(bar && ring);
  windows_test::Paint(bar->GetGameObject());
  windows_test::Paint(ring->GetGameObject());
  // The field camera draws the field only; the UI camera draws over it.
  stage_->camera->SetClearFlags(rt::CameraClearFlags::Depth);
  stage_->camera->SetCullingMask(1 << rt::LayerMask::NameToLayer("UI"));
  auto* fieldCamera = camera_->GetComponent<rt::Camera>();
  fieldCamera->SetCullingMask(1 | (1 << rt::LayerMask::NameToLayer("Field")));
  fieldCamera->SetClearFlags(rt::CameraClearFlags::SolidColor);
  fieldCamera->SetBackgroundColor(rt::Color(0.16f, 0.18f, 0.22f, 1));
  fieldCamera->SetDepth(0);
  fieldCamera->SetOrthographicSize(4.5f);
  rt::Vector3 centre{};
  for (const auto& corner : tiles_->RealWorldCorners()) centre = centre + corner * 0.25f;
  camera_->GetTransform()->SetPosition({centre.x, centre.y + 0.6f, -50});
  DrawFloor();
  harness_.Step(1);
  Paint(Placed(11), rt::Color32(80, 120, 190, 255), 0.9f);
  Paint(Placed(12), rt::Color32(230, 120, 60, 255), 0.6f);
  Paint(Placed(13), rt::Color32(120, 170, 90, 255), 1.2f);
  Paint(Placed(14), rt::Color32(210, 160, 60, 255), 1.2f);

  // The player takes a chair out of the bag: the bar is now the one the edit session asks.
  barObject_->SetActive(false);
  QmUIWindow::ShowWindow(bar);
  harness_.Step(3);
  ASSERT_TRUE(bar->OnEdit_InvenToFieldObjectStart(StackKey(100)));
  QmPlacementObject* held = registry_->attachObject();
  ASSERT_NE(held, nullptr);
  Paint(held, rt::Color32(240, 240, 240, 255), 1.2f);
  harness_.Step(3);
  EXPECT_TRUE(ring->isShow);
  EXPECT_EQ(bar->GetCurrentSubState(), eQmUISubState::FocusEdit);
  windows_test::KeepPicture("QM_HOME_EDIT_BAR_PNG");
}

// An object held low on the screen, as the sample home's objects by the door stand, down to just
// above the bar: its ring of buttons and the edit bar's own buttons do not cover one another.
TEST_F(HomeEditPictureTest, TheRingOfAHeldObjectAndTheEditBarsButtonsDoNotOverlap) {
  BeginEdit(harness_);
  stage_ = std::make_unique<windows_test::WindowStage>();
  auto* bar = MakeBar(stage_->cameraObject);
  auto* ring = stage_->Make<QmUIWindowObjectCircleUI>("UI/Room_Menu_Focus_Edit");
  ASSERT_TRUE(bar && ring);
  stage_->camera->SetCullingMask(1 << rt::LayerMask::NameToLayer("UI"));
  auto* fieldCamera = camera_->GetComponent<rt::Camera>();
  fieldCamera->SetOrthographicSize(4.5f);
  rt::Vector3 centre{};
  for (const auto& corner : tiles_->RealWorldCorners()) centre = centre + corner * 0.25f;
  barObject_->SetActive(false);
  QmUIWindow::ShowWindow(bar);
  harness_.Step(3);
  ASSERT_TRUE(bar->OnEdit_InvenToFieldObjectStart(StackKey(100)));
  QmPlacementObject* held = registry_->attachObject();
  ASSERT_NE(held, nullptr);
  const rt::Vector3 chair = held->GetPosition();
  struct Box {
    std::string name;
    float x0, y0, x1, y1;
  };
  auto buttonsOf = [&](QmUIWindow* window) {
    std::vector<Box> boxes;
    for (rt::ui::UIButton* button : window->GetGameObject()->GetComponentsInChildren<rt::ui::UIButton>(false)) {
      auto* widget = button->GetGameObject()->GetComponent<rt::ui::UIWidget>();
      if (!widget || !button->GetGameObject()->ActiveInHierarchy()) continue;
      const auto corners = widget->worldCorners();
      const rt::Vector3 a = stage_->camera->WorldToScreenPoint(corners[0]);
      const rt::Vector3 b = stage_->camera->WorldToScreenPoint(corners[2]);
      boxes.push_back({button->GetGameObject()->Name(), std::min(a.x, b.x), std::min(a.y, b.y),
                       std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    return boxes;
  };
  for (const float below : {100.0f, 230.0f}) {
    SCOPED_TRACE(below);
    // The field seen from higher up: the held chair stands so far below the screen's middle.
    camera_->GetTransform()->SetPosition({chair.x, chair.y + below / 80.0f, -50});
    harness_.Step(30);
    ASSERT_TRUE(ring->isShow);
    ASSERT_EQ(bar->GetCurrentSubState(), eQmUISubState::FocusEdit);

    const std::vector<Box> ringButtons = buttonsOf(ring), barButtons = buttonsOf(bar);
    ASSERT_GE(ringButtons.size(), 6u);
    ASSERT_GE(barButtons.size(), 6u) << "the bar's focus buttons show";
    for (const Box& r : ringButtons)
      for (const Box& b : barButtons)
        EXPECT_FALSE(r.x0 < b.x1 && b.x0 < r.x1 && r.y0 < b.y1 && b.y0 < r.y1)
            << "the ring's " << r.name << " (" << r.x0 << "," << r.y0 << ") covers the bar's " << b.name << " ("
            << b.x0 << "," << b.y0 << ")";
    // Raised or not, the ring stays over the chair's column.
    EXPECT_NEAR(stage_->camera->WorldToScreenPoint(ring->GetTransform()->Position()).x,
                stage_->camera->WorldToScreenPoint(QmCamera::FieldPos_To_UIPos(QmEditMenuPoint(*held), true)).x, 0.5f);
  }
}

}  // namespace
}  // namespace home_edit_test
