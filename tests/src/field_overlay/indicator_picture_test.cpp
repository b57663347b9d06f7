// Widget indicators drawn by the software renderer with the sample atlas: over a scrolled, clipped
// list they sit on their rows and are clipped like them; the tutorial's tap marker rings its
// button and points at it. QM_INDICATORS_PNG and QM_TAP_MARKER_PNG name files to keep the
// pictures in.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "sample_ui_atlas.h"
#include "engine_harness.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "../ui_camera_support.h"

namespace {

// The UI root and its camera over a dark backdrop, with the indicator panel from its template
// drawn with the sample atlas.
class IndicatorPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Debug::SetEcho(false);
    rt::Screen::SetResolution(1280, 720);
    rt::ui::UICamera::ResetAll();
    root = rt::GameObject::Create("UI Root");
    root->AddComponent<rt::ui::UIRoot>()->UpdateScale();
    test_support::MakeUiCamera(rt::Color{0.15f, 0.15f, 0.25f, 1});

    sample = test_support::LoadSampleUiAtlas();
    ASSERT_TRUE(sample.atlas) << sample.error;
    std::string error;
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/UI_Indicator.template");
    auto data = rt::TemplateData::Compile("UI_Indicator.template", text ? *text : "", nullptr, &error);
    ASSERT_TRUE(data) << error;
    rt::GameObject* indicatorObject = data->Instantiate(root);
    ASSERT_NE(indicatorObject, nullptr);
    for (rt::ui::UISprite* sprite : indicatorObject->GetComponentsInChildren<rt::ui::UISprite>(true))
      sprite->SetAtlas(sample.atlas.get());
    mgr = indicatorObject->GetComponent<QmUIPanelIndicatorMgr>();
    ASSERT_NE(mgr, nullptr);
  }
  void TearDown() override {
    rt::ui::UICamera::ResetAll();
    rt::Screen::Reset();
    rt::Debug::SetEcho(true);
  }
  // A pixel at a virtual point (0, 0 the screen's centre, y up).
  static rt::Color32 At(const rt::Texture2D& shot, int x, int y) { return shot.GetPixel32(640 + x, 360 + y); }

  testing_support::EngineHarness h;
  test_support::SampleUiAtlas sample;
  rt::GameObject* root = nullptr;
  QmUIPanelIndicatorMgr* mgr = nullptr;
};

TEST_F(IndicatorPicture, IndicatorsOverAScrolledListAreClippedLikeItsRows) {
  const std::shared_ptr<rt::ui::UIAtlas>& atlas = sample.atlas;
  std::string error;

  // A list 400 x 300 around the screen's centre, scrolled by 70 so its first row is cut.
  rt::GameObject* listObject = rt::GameObject::Create("Panel_List");
  listObject->GetTransform()->SetParent(root->GetTransform(), false);
  auto* list = listObject->AddComponent<rt::ui::UIPanel>();
  list->SetDepth(5);
  list->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
  list->SetBaseClipRegion({0, 0, 400, 300});
  list->SetClipOffset({0, -70});
  rt::GameObject* frameObject = rt::GameObject::Create("Frame");
  frameObject->GetTransform()->SetParent(root->GetTransform(), false);
  frameObject->AddComponent<rt::ui::UIPanel>()->SetDepth(1);
  // Widgets are parented before they are made, so each finds its panel.
  rt::GameObject* bg = rt::GameObject::Create("Bg");
  bg->GetTransform()->SetParent(frameObject->GetTransform(), false);
  bg->GetTransform()->SetLocalPosition({0, -70, 0});  // behind the list's visible region
  auto* frame = bg->AddComponent<rt::ui::UISprite>();
  frame->SetAtlas(atlas.get());
  frame->SetSpriteName("white");
  frame->SetDimensions(420, 320);
  frame->SetColor({0.3f, 0.3f, 0.4f, 1});
  std::vector<rt::ui::UIWidget*> rows;
  for (int i = 0; i < 6; ++i) {
    rt::GameObject* rowObject = rt::GameObject::Create("Row");
    rowObject->GetTransform()->SetParent(listObject->GetTransform(), false);
    rowObject->GetTransform()->SetLocalPosition({0, 110.0f - 80.0f * static_cast<float>(i), 0});
    auto* row = rowObject->AddComponent<rt::ui::UISprite>();
    row->SetAtlas(atlas.get());
    row->SetSpriteName("white");
    row->SetDimensions(360, 64);
    row->SetColor(i % 2 ? rt::Color(0.85f, 0.85f, 0.8f, 1) : rt::Color(0.95f, 0.95f, 0.9f, 1));
    rows.push_back(row);
  }
  // Marked: a row fully in view and the last one, half below the list's edge.
  QmUIIndicator* inView = mgr->SpawnIndicator(rows[1], eQmIndicatorOption::Normal);
  QmUIIndicator* cut = mgr->SpawnIndicator(rows[4], eQmIndicatorOption::Normal);
  ASSERT_TRUE(inView && cut);
  h.Step(40);
  EXPECT_EQ(mgr->MyPanel->clipOffset(), list->clipOffset());

  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  if (const char* keep = std::getenv("QM_INDICATORS_PNG")) {
    EXPECT_TRUE(rt::ui::UIRenderer::WriteScreenPng(keep, &error)) << error;
  }
  // One virtual pixel is one screen pixel; the list shows UI y from -220 to 80, so screen row 600
  // (UI y -240) is below it, where the last marked row and its indicator would be unclipped.
  const rt::Color32 background = shot->GetPixel32(10, 10);
  const rt::Color32 listMiddle = shot->GetPixel32(640, 360);
  EXPECT_NE(listMiddle.b, background.b) << "the list is drawn";
  int outside = 0;
  for (int x = 400; x < 880; x += 8) {
    const rt::Color32 p = shot->GetPixel32(x, 600);
    if (p.r != background.r || p.g != background.g || p.b != background.b) ++outside;
  }
  EXPECT_EQ(outside, 0) << "nothing of the rows or indicators shows below the list's edge";
}

// The tutorial's tap marker on a button: a ring around it that leaves its middle (its caption) in
// sight, and the pointing hand on the button itself, wherever the button's panel stands.
TEST_F(IndicatorPicture, TheTapMarkerRingsItsButtonAndPointsAtItWithAHand) {
  rt::GameObject* menu = rt::GameObject::Create("Menu");
  menu->GetTransform()->SetParent(root->GetTransform(), false);
  menu->AddComponent<rt::ui::UIPanel>()->SetDepth(5);
  rt::GameObject* buttonObject = rt::GameObject::Create("Btn_Inventory");
  buttonObject->GetTransform()->SetParent(menu->GetTransform(), false);
  buttonObject->GetTransform()->SetLocalPosition({-400, -250, 0});
  auto* button = buttonObject->AddComponent<rt::ui::UISprite>();
  button->SetAtlas(sample.atlas.get());
  button->SetSpriteName("white");
  button->SetDimensions(116, 100);
  button->SetColor({0.85f, 0.5f, 0.25f, 1});
  TIndicatorOption tap;
  tap.ArrowType = TArrowType::TAP;
  ASSERT_NE(mgr->SpawnIndicator(button, eQmIndicatorOption::IgnorePanelClipping, &tap), nullptr);
  h.Step(40);

  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  if (const char* keep = std::getenv("QM_TAP_MARKER_PNG")) {
    std::string error;
    EXPECT_TRUE(rt::ui::UIRenderer::WriteScreenPng(keep, &error)) << error;
  }
  const auto isButton = [](rt::Color32 p) {
    return std::abs(p.r - 217) < 8 && std::abs(p.g - 128) < 8 && std::abs(p.b - 64) < 8;
  };
  EXPECT_TRUE(isButton(At(*shot, -400, -250))) << "the button's middle stays in sight";
  EXPECT_TRUE(isButton(At(*shot, -430, -230)));
  EXPECT_FALSE(isButton(At(*shot, -400 - 55, -250))) << "a ring along the button's edge";
  EXPECT_FALSE(isButton(At(*shot, -400, -250 + 47)));
  // The hand's skin on the button (its pulse may take the palm's edge a little past it), and
  // nowhere else.
  const auto isSkin = [](rt::Color32 p) {
    return std::abs(p.r - 255) < 8 && std::abs(p.g - 232) < 8 && std::abs(p.b - 205) < 8;
  };
  int onButton = 0, elsewhere = 0;
  for (int y = -360 + 1; y < 360; y += 2)
    for (int x = -640 + 1; x < 640; x += 2) {
      if (!isSkin(At(*shot, x, y))) continue;
      if (std::abs(x + 400) <= 58 && std::abs(y + 250) <= 50) ++onButton;
      else if (std::abs(x + 400) > 70 || std::abs(y + 250) > 70) ++elsewhere;
    }
  EXPECT_GT(onButton, 20) << "the hand points at the button";
  EXPECT_EQ(elsewhere, 0);
}

}  // namespace
