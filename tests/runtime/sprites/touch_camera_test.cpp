/*
 * Feeds simulated touches, mouse wheel turns and screen changes through engine frames, then checks
 * what a sprite's handlers receive and what the sprite camera computes. Input is set on
 * rt::InputDevice and followed by h.Step() before the outcome is read. ScreenOf turns a world
 * position into screen pixels, so the touch points follow the camera's current settings.
 * HandlerLog records one sprite's press, drag and zoom events in the order they are raised, while
 * the camera tests read spriteCamera directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/engine/physics/collider.h"
#include "runtime/sprites/sprite.h"
#include "sprite_fixture.h"

namespace sprite_test {
namespace {

using rt::sprites::Sprite;
using testing::ElementsAre;

// The handler lists of one sprite, written down as they are raised.
struct HandlerLog {
  std::vector<std::string> events;
  std::vector<float> zooms;
  rt::Vector2 dragged;
  // The handlers capture this, so they must be disconnected before the log goes away. As the last
  // member, this list is destroyed first, while the vectors the handlers write to still exist.
  std::vector<rt::ScopedConnection> connections;

  explicit HandlerLog(rt::sprites::BaseSprite& s) {
    connections.emplace_back(s.PressHandlers().Connect([this](bool down) { events.push_back(down ? "press" : "release"); }));
    connections.emplace_back(s.DragHandlers().Connect([this](rt::Vector2 d) {
      // A run of drags becomes one entry, so the expected order does not depend on how many frames
      // reported movement. The deltas are still summed.
      if (events.empty() || events.back() != "drag") events.push_back("drag");
      dragged = dragged + d;
    }));
    connections.emplace_back(s.ZoomHandlers().Connect([this](float z) {
      events.push_back("zoom");
      zooms.push_back(z);
    }));
  }
};

class SpriteTouchTest : public SpriteTest {
 protected:
  SpriteTouchTest() {
    target = Make<Sprite>("target", "red");  // 0.64 x 0.32 units: 64 x 32 pixels at zoom 1
    h.Step();
  }
  Sprite* target = nullptr;
};

TEST_F(SpriteTouchTest, PressAndReleaseReachThePressHandlers) {
  HandlerLog log(*target);
  const rt::Vector2 at = ScreenOf({0, 0, 0});
  rt::InputDevice::TouchDown(0, at);
  h.Step();
  rt::InputDevice::TouchUp(0);
  h.Step();
  EXPECT_THAT(log.events, ElementsAre("press", "release"));

  // A touch beside the sprite reaches nothing.
  rt::InputDevice::TouchDown(0, at + rt::Vector2(200, 0));
  // 200 pixels is more than the sprite's whole width of 64.
  h.Step();
  rt::InputDevice::TouchUp(0);
  h.Step();
  EXPECT_THAT(log.events, ElementsAre("press", "release"));
}

TEST_F(SpriteTouchTest, OneFingerDragsWithPixelDeltas) {
  HandlerLog log(*target);
  const rt::Vector2 at = ScreenOf({0, 0, 0});
  rt::InputDevice::TouchDown(0, at);
  h.Step();
  // The finger ends up beyond the sprite's edge, and the release must still reach the sprite the
  // press began on.
  for (int i = 1; i <= 6; ++i) {
    rt::InputDevice::TouchMove(0, at + rt::Vector2(20.0f * i, 0));
    h.Step();
  }
  rt::InputDevice::TouchUp(0);
  h.Step();
  EXPECT_THAT(log.events, ElementsAre("press", "drag", "release"));
  EXPECT_GT(log.dragged.x, 0);
  // Six moves of 20 pixels make 120 at most; the loose bounds allow for movement used up before
  // the drag begins.
  EXPECT_LE(log.dragged.x, 120);
  EXPECT_EQ(log.dragged.y, 0);
  EXPECT_TRUE(log.zooms.empty());
}

TEST_F(SpriteTouchTest, TwoFingersSpreadingZoomIn) {
  HandlerLog log(*target);
  const rt::Vector2 c = ScreenOf({0, 0, 0});
  rt::InputDevice::TouchDown(0, c - rt::Vector2(20, 0));
  rt::InputDevice::TouchDown(1, c + rt::Vector2(20, 0));
  h.Step();
  for (int i = 1; i <= 5; ++i) {
    rt::InputDevice::TouchMove(0, c - rt::Vector2(20.0f + 20 * i, 0));
    rt::InputDevice::TouchMove(1, c + rt::Vector2(20.0f + 20 * i, 0));
    h.Step();
  }
  // Each frame the fingers move 40 pixels apart: one zoom step of 40 x 0.0005 a frame once
  // both drag (no drag handler during the pinch).
  ASSERT_FALSE(log.zooms.empty());
  for (float z : log.zooms) EXPECT_NEAR(z, 40 * rt::sprites::BaseSprite::kPinchZoomPerPixel, 1e-6);
  EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "drag"), 0);

  // Closing them zooms out.
  log.zooms.clear();
  // Spreading ended with each finger 120 pixels from the centre. The gap of 240 now shrinks to
  // 220, 200 and 180, so each zoom step must be negative.
  for (int i = 1; i <= 3; ++i) {
    rt::InputDevice::TouchMove(0, c - rt::Vector2(120.0f - 10 * i, 0));
    rt::InputDevice::TouchMove(1, c + rt::Vector2(120.0f - 10 * i, 0));
    h.Step();
  }
  ASSERT_FALSE(log.zooms.empty());
  for (float z : log.zooms) EXPECT_LT(z, 0);
  rt::InputDevice::TouchUp(0);
  rt::InputDevice::TouchUp(1);
  h.Step();
  // Each finger raises its own release, even after a pinch.
  EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "release"), 2);
}

TEST_F(SpriteTouchTest, WheelOverTheSpriteZooms) {
  HandlerLog log(*target);
  rt::InputDevice::MouseMove(ScreenOf({0, 0, 0}));
  // The pointer gets a frame over the sprite before the wheel turns.
  h.Step();
  rt::InputDevice::Scroll({0, 1});
  h.Step();
  ASSERT_EQ(log.zooms.size(), 1u);
  EXPECT_GT(log.zooms[0], 0);
}

TEST_F(SpriteTouchTest, ADisconnectedHandlerIsNotCalled) {
  int presses = 0;
  {
    rt::ScopedConnection c(target->PressHandlers().Connect([&](bool) { ++presses; }));
    rt::InputDevice::TouchDown(0, ScreenOf({0, 0, 0}));
    h.Step();
  }
  // The connection ended with the block while the finger was still down, so this release must
  // leave the count at 1.
  rt::InputDevice::TouchUp(0);
  h.Step();
  EXPECT_EQ(presses, 1);
}

TEST_F(SpriteTest, CameraZoomFactorScaleExtentsAndWorldPerPixel) {
  rt::Camera* cam = spriteCamera->ScreenCamera();
  ASSERT_TRUE(cam);
  EXPECT_TRUE(cam->Orthographic());
  // 720 native pixels, 100 a unit: 7.2 units high, 3.6 half height.
  EXPECT_FLOAT_EQ(cam->OrthographicSize(), 3.6f);
  EXPECT_FLOAT_EQ(spriteCamera->WorldSizePerPixel(), 0.01f);
  EXPECT_NEAR(spriteCamera->ScreenExtents().width, 12.8f, 1e-4);
  // The extents start at the left edge, half of 12.8 units from the centre.
  EXPECT_NEAR(spriteCamera->ScreenExtents().x, -6.4f, 1e-4);

  // Larger is closer.
  spriteCamera->SetZoomFactor(2);
  // The scale is one over the factor: 1 / 2 = 0.5, which halves both the camera size (3.6 to 1.8)
  // and the world size of a pixel.
  EXPECT_FLOAT_EQ(spriteCamera->ZoomScale(), 0.5f);
  EXPECT_FLOAT_EQ(cam->OrthographicSize(), 1.8f);
  EXPECT_FLOAT_EQ(spriteCamera->WorldSizePerPixel(), 0.005f);
  EXPECT_NEAR(spriteCamera->ScreenExtents().height, 3.6f, 1e-4);
  // A sprite one unit wide covers twice the pixels.
  EXPECT_NEAR(ScreenOf({1, 0, 0}).x - ScreenOf({0, 0, 0}).x, 200, 1e-2);

  spriteCamera->SetZoomFactor(0);  // refused
  spriteCamera->SetZoomFactor(-1);
  EXPECT_FLOAT_EQ(spriteCamera->ZoomFactor(), 2);
}

TEST_F(SpriteTest, CameraViewportIsTheSettingsRect) {
  // A safe area leaving 40 pixels at the top and bottom.
  spriteCamera->SetViewportRect({0, 40.0f / 720, 1, 640.0f / 720});
  rt::Camera* cam = spriteCamera->ScreenCamera();
  EXPECT_EQ(cam->PixelHeight(), 640);
  EXPECT_NEAR(cam->GetRect().y, 40.0f / 720, 1e-6);
  // The view stays 7.2 units high but now spans 640 pixels, so a pixel covers 0.01125 units.
  EXPECT_NEAR(spriteCamera->WorldSizePerPixel(), 7.2f / 640, 1e-6);
}

TEST_F(SpriteTest, CameraFollowsAScreenResizeAndRecomputesNow) {
  rt::Screen::SetResolution(640, 360);
  h.Step();  // picked up in the frame
  // 7.2 units over 360 pixels.
  EXPECT_NEAR(spriteCamera->WorldSizePerPixel(), 0.02f, 1e-6);
  // Settings changed behind its back apply at once on request.
  spriteCamera->ScreenCamera()->SetOrthographicSize(99);
  spriteCamera->Recompute();
  EXPECT_FLOAT_EQ(spriteCamera->ScreenCamera()->OrthographicSize(), 3.6f);
  EXPECT_EQ(rt::sprites::SpriteCamera::CameraForLayer(0), spriteCamera);
  // Only bit 5 is left in the mask, so the lookup by layer must stop finding this camera for layer
  // 0.
  spriteCamera->ScreenCamera()->SetCullingMask(1 << 5);
  EXPECT_EQ(rt::sprites::SpriteCamera::CameraForLayer(0), nullptr);
  EXPECT_EQ(rt::sprites::SpriteCamera::CameraForLayer(5), spriteCamera);
}

}  // namespace
}  // namespace sprite_test
