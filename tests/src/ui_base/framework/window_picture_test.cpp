/*
 * Draws a sample window with a real renderer and compares single pixels of captured screens with
 * the colours painted into a small atlas. The one test takes its pictures in the middle of the
 * show fade, once the window is fully shown and after it has closed. Each capture follows the
 * frame steps that bring the window to that moment, so the order of stepping and capturing
 * matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/base/file_io.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/sample_screen.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "../../window_fixture.h"

namespace window_test {
namespace {

class WindowPictureTest : public WindowTest {
 protected:
  WindowPictureTest() {
    cameraObject->GetTransform()->SetLocalPosition({0, 0, -360});  // one unit in front of the root
    camera->SetNearClipPlane(0.1f);
    camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.12f, 0.14f, 0.18f, 1});
    atlas = rt::ui::UIAtlas::Create("window-sample");
    atlas->SetTexture(ui_test::PaintAtlasTexture());
    atlas->SetSpriteList({ui_test::SpriteRecord("frame", 0, 0, 32, 32, 8), ui_test::SpriteRecord("icon", 40, 0, 32, 32, 0)});
  }
  std::shared_ptr<rt::Texture2D> Picture() {
    auto pic = rt::ui::UIRenderer::CaptureScreen();
    EXPECT_TRUE(pic);
    return pic;
  }
  // The pixel at virtual-screen point (x, y) from the centre.
  static rt::Color32 At(const rt::Texture2D& t, int x, int y) { return t.GetPixel32(640 + x, 360 + y); }
  // Sprites are handed the raw pointer, so the fixture keeps the owning one for the length of the
  // test.
  std::shared_ptr<rt::ui::UIAtlas> atlas;
};

TEST_F(WindowPictureTest, TheShowActionFadesTheFrameInAndTheSubStateTintsWhatItShows) {
  RecordingWindow* w = MakeSampleWindow();
  // The camera stands at z -360, so -360 + 360 puts the window at 0.
  w->GetTransform()->SetLocalPosition({0, 0, 360});  // the window at the root's plane
  auto* frame = Child(w, "Frame")->GetComponent<rt::ui::UISprite>();
  frame->SetAtlas(atlas.get());
  frame->SetSpriteName("frame");
  frame->SetType(rt::ui::UIBasicSprite::Type::Sliced);
  auto* badge = Child(w, "Content/Badge")->GetComponent<rt::ui::UISprite>();
  badge->SetAtlas(atlas.get());
  badge->SetSpriteName("icon");
  Child(w, "Content/Badge")->GetTransform()->SetLocalPosition({150, 100, 0});

  QmUIWindow::ShowWindow(w);
  h.Step(6);  // 0.1 s into the frame's 0.2 s fade
  auto half = Picture();
  const rt::Color32 fading = At(*half, -150, -100);
  // The clear colour's red is about 31 (0.12 * 255) and the frame's middle is 235, so a half fade
  // gives about 133, well inside both bounds.
  EXPECT_GT(fading.r, 40);
  EXPECT_LT(fading.r, 200) << "between the clear colour and the frame's light middle";

  while (w->CurUIState() != QmUIWindow::UIState::Show) h.Step();
  // The badge appears through this state, so it is set before the capture that looks for its red
  // pixel.
  w->SubStates()[0]->SetState("Slot_Item", true);
  h.Step();
  auto shown = Picture();
  EXPECT_EQ(At(*shown, -150, -100), rt::Color32(235, 240, 248, 255));
  // Slicing keeps the border at its own thickness while the middle stretches, so a point near the
  // left edge is dark and one further in is light.
  EXPECT_EQ(At(*shown, -198, 0), rt::Color32(40, 60, 90, 255)) << "the sliced border";
  EXPECT_EQ(At(*shown, 150, 100), rt::Color32(220, 40, 40, 255)) << "the badge the state shows";
  EXPECT_EQ(At(*shown, -600, 300), rt::Color(0.12f, 0.14f, 0.18f, 1).ToColor32());
  // The variable holds the output path; without it the run writes no picture.
  if (const char* keep = std::getenv("QM_WINDOW_SAMPLE_PNG")) {
    std::string error;
    EXPECT_TRUE(rt::ui::UIRenderer::WriteScreenPng(keep, &error)) << error;
  }

  QmUIWindow::CloseWindow(w);
  while (w->CurUIState() != QmUIWindow::UIState::Hide) h.Step();
  // One more frame, so that the capture is drawn without the window.
  h.Step();
  EXPECT_EQ(At(*Picture(), -150, -100), rt::Color(0.12f, 0.14f, 0.18f, 1).ToColor32()) << "gone once hidden";
}

}  // namespace
}  // namespace window_test
