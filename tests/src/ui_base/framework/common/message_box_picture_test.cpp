/*
 * Draws two common windows through the renderer and judges them by the pixels of a captured
 * screen. Each test opens its window through the common UI, paints its sprites with the test
 * atlas, steps 30 frames and then captures. Painting has to follow the opening, because it walks
 * the sprites that already hang under the window's object. An environment variable for each test
 * keeps the captured picture as a PNG.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/task/qm_task_steps.h"
#include "../../../framework_fixture.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sample_screen.h"
#include "runtime/ui/sprites/ui_sprite.h"

namespace framework_test {
namespace {

class MessageBoxPictureTest : public FrameworkTest {
 protected:
  // The data templates name their sprites; the picture uses the tests' painted atlas.
  void Paint(rt::GameObject* root) {
    // The sprites get a raw pointer, so the fixture's shared atlas member has to stay alive while
    // they are drawn.
    for (rt::ui::UISprite* s : root->GetComponentsInChildren<rt::ui::UISprite>(true)) s->SetAtlas(atlas.get());
  }
  // Offsets count from pixel (640, 360) with y growing upwards, so (-560, 300) reads pixel (80,
  // 660).
  static rt::Color32 At(const rt::Texture2D& t, int x, int y) { return t.GetPixel32(640 + x, 360 + y); }
  std::shared_ptr<rt::ui::UIAtlas> atlas = [] {
    auto a = rt::ui::UIAtlas::Create("framework-sample");
    a->SetTexture(ui_test::PaintAtlasTexture());
    // The two frame names share one rectangle of the texture, so either name draws the same
    // picture.
    a->SetSpriteList({ui_test::SpriteRecord("frame", 0, 0, 32, 32, 8), ui_test::SpriteRecord("frame_window", 0, 0, 32, 32, 8),
                      ui_test::SpriteRecord("icon", 40, 0, 32, 32, 0),
                      ui_test::SpriteRecord("white", 82, 2, 12, 12, 0)});
    return a;
  }();
};

TEST_F(MessageBoxPictureTest, AMessageBoxOverTheLoadingScreen) {
  QmUIGlobalCommon* c = Common();
  c->MyCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  // With black behind everything, a loading screen that was not drawn would read 0 and fail the
  // lower bound on the dimmed pixel.
  c->MyCamera()->SetBackgroundColor({0, 0, 0, 1});
  // The loading screen stays while its step runs.
  c->Loading(QmUIGlobalCommon::eQmSceneType::None, QmUIGlobalCommon::MainLoadingWindow,
             {std::make_shared<QmTask_WaitTime>(3.0f)});
  ASSERT_NE(c->LoadingWindow(), nullptr);
  Paint(c->LoadingWindow()->GetGameObject());
  while (c->LoadingStatus() != QmUIGlobalCommon::eLoadingStatus::Doing) h.Step();
  c->SetMainLoadingProgressValue(0.5f, true);
  c->SetResourceLoadingProgressValue(0.5f, true);
  EXPECT_FLOAT_EQ(c->LoadingWindow()->ProgressValue(), 0.5f);
  QmUIMessageBox* box = c->MsgBox(QmUIMessageBox::Kind::OkCancel, "Download 12 MB of new content?");
  ASSERT_NE(box, nullptr);
  Paint(box->GetGameObject());
  h.Step(30);

  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  const rt::Color32 frame = At(*pic, 0, 100);
  EXPECT_GT(frame.r, 200) << "the box's light frame";
  // The range is needed on both sides: below 107 the dimmer lies over the background, above 20 the
  // background itself is there and not just the black clear colour.
  const rt::Color32 dimmed = At(*pic, -560, 300);
  EXPECT_LT(dimmed.b, 107) << "the loading background under the box's dimmer";
  EXPECT_GT(dimmed.b, 20);
  // With progress at one half, a point left of the middle falls in the filled part of the bar.
  const rt::Color32 bar = At(*pic, -300, -240);
  EXPECT_GT(bar.r, bar.b) << "the filled half of the bar";
  if (const char* keep = std::getenv("QM_MESSAGE_BOX_PNG")) {
    std::string error;
    EXPECT_TRUE(rt::ui::UIRenderer::WriteScreenPng(keep, &error)) << error;
  }

  box->OnButtonCancel();
  // The limit of 600 steps turns a load that never completes into a failed expectation instead of
  // an endless loop.
  for (int i = 0; i < 600 && c->LoadingStatus() != QmUIGlobalCommon::eLoadingStatus::Complete; ++i) h.Step();
  EXPECT_EQ(c->LoadingStatus(), QmUIGlobalCommon::eLoadingStatus::Complete);
  EXPECT_TRUE(c->GetMsgBox().empty());
}

TEST_F(MessageBoxPictureTest, ANoticeShowsItsTextOnItsBoard) {
  QmUIGlobalCommon* c = Common();
  c->MyCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  c->MyCamera()->SetBackgroundColor({0, 0, 0, 1});
  EXPECT_EQ(c->MsgBox(QmUIMessageBox::Kind::None, "Maintenance at 04:00"), nullptr);
  // MsgBox returns null for a notice, so the window is reached through the slot that holds it.
  QmUIWindow* notice = c->m_Global_Notify_Window_Prefab.mWindow.Get();
  ASSERT_NE(notice, nullptr);
  Paint(notice->GetGameObject());
  h.Step(30);

  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The board's row at y = 200 has bright text pixels on the dark board; the screen below is black.
  int bright = 0;
  // The scan covers 301 columns because the place of the letters is not fixed; a handful of bright
  // pixels is enough.
  for (int x = -150; x <= 150; ++x)
    if (At(*pic, x, 200).r > 150) ++bright;
  EXPECT_GT(bright, 5) << "the bound text is drawn";
  // Above 5 tells the board from the black clear colour, and below 100 tells it from the bright
  // text.
  const rt::Color32 boardEdge = At(*pic, -250, 200);
  EXPECT_GT(boardEdge.r, 5) << "the board";
  EXPECT_LT(boardEdge.r, 100);
  EXPECT_EQ(At(*pic, 0, -200).r, 0) << "nothing else on screen";
  if (const char* keep = std::getenv("QM_NOTICE_PNG")) {
    std::string error;
    EXPECT_TRUE(rt::ui::UIRenderer::WriteScreenPng(keep, &error)) << error;
  }
}

}  // namespace
}  // namespace framework_test
