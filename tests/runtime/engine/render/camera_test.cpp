/*
 * Checks how cameras map points between world, viewport and screen space, how CameraView repeats
 * those mappings, how cameras are looked up, and which pixels a render changes. Cameras are
 * components on new game objects, made by the fixture's Make(). The screen size is global state
 * that feeds the aspect and the pixel sizes, so the fixture sets 800 by 600 before a test and
 * resets it afterwards. The expected coordinates are worked out from that size.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/camera_view.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"

namespace engine_test {
namespace {

using rt::Camera;
using rt::GameObject;
using rt::Vector3;

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Screen::SetResolution(800, 600);
    rt::ResetRenderTargets();
  }
  void TearDown() override { rt::Screen::Reset(); }
  // The default mask of -1 has all bits set, so it includes all 32 layers.
  Camera* Make(const char* name, int layerMask = -1) {
    GameObject* g = GameObject::Create(name);
    Camera* c = g->AddComponent<Camera>();
    c->SetCullingMask(layerMask);
    return c;
  }
  // Compares with an absolute tolerance per component, since rotations and projections in float do
  // not come back exactly.
  static void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
  }
  testing_support::EngineHarness h;
};

TEST_F(CameraTest, ScreenWorldRoundTripForBothProjections) {
  Camera* cam = Make("cam");
  cam->GetTransform()->SetPosition({3, 4, -10});
  cam->GetTransform()->SetEulerAngles({10, 30, 0});
  for (bool ortho : {false, true}) {
    cam->SetOrthographic(ortho);
    cam->SetOrthographicSize(3);
    // The points lie in front of the camera at z = -10; a point behind a perspective camera would
    // have no sensible place on the screen.
    for (Vector3 world : {Vector3(3, 4, 0), Vector3(5, 2, 7), Vector3(-1, 6, 3)}) {
      Vector3 screen = cam->WorldToScreenPoint(world);
      // The z of the screen point carries the depth, without which the way back to a single world
      // point would be undefined.
      ExpectNear(cam->ScreenToWorldPoint(screen), world);
      // The ray through that screen point passes through the world point.
      rt::Ray ray = cam->ScreenPointToRay(screen);
      Vector3 toPoint = world - ray.origin;
      // The dot product is the distance along the ray only because the direction has length 1. A
      // positive result means the point lies ahead of the origin, not behind it.
      float along = Vector3::Dot(toPoint, ray.direction);
      ExpectNear(ray.GetPoint(along), world);
      EXPECT_GT(along, 0);
    }
  }
}

TEST_F(CameraTest, KnownProjectionsAndViewportRect) {
  Camera* cam = Make("cam");  // at the origin, looking along +z
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(5);  // 10 units high, 800/600 wide
  // A half height of 5 units covers 300 pixels, so one unit is 60 pixels: y = 0 lands at 300 and y
  // = 5 at 300 + 5 * 60 = 600. The z stays the distance from the camera.
  ExpectNear(cam->WorldToScreenPoint({0, 0, 2}), {400, 300, 2});
  ExpectNear(cam->WorldToScreenPoint({0, 5, 2}), {400, 600, 2});
  // The half width is 5 * 800 / 600, about 6.67 units, so this point is the lower left corner.
  ExpectNear(cam->WorldToViewportPoint({-5 * 800.f / 600, -5, 1}), {0, 0, 1});
  cam->SetOrthographic(false);
  cam->SetFieldOfView(90);  // at distance d the view is 2d high
  // At distance 4 the half height is 4 * tan(45°) = 4, so y = 4 is the top edge, viewport y = 1.
  ExpectNear(cam->WorldToViewportPoint({0, 4, 4}), {0.5f, 1, 4});

  // The right half of the screen only.
  cam->SetRect(rt::Rect(0.5f, 0, 0.5f, 1));
  EXPECT_EQ(cam->PixelWidth(), 400);
  EXPECT_EQ(cam->PixelHeight(), 600);
  EXPECT_FLOAT_EQ(cam->PixelRect().x, 400);
  // Viewport x = 0 is now pixel 400. The other way, (600 - 400) / 400 = 0.5 and 150 / 600 = 0.25.
  ExpectNear(cam->ViewportToScreenPoint({0, 0.5f, 1}), {400, 300, 1});
  ExpectNear(cam->ScreenToViewportPoint({600, 150, 1}), {0.5f, 0.25f, 1});
  // From the safe area: a viewport in pixels.
  cam->SetPixelRect(rt::Rect(0, 30, 800, 540));
  // Pixels are turned into fractions of the screen: 30 / 600 = 0.05 and 540 / 600 = 0.9.
  EXPECT_NEAR(cam->GetRect().y, 0.05f, 1e-6f);
  EXPECT_NEAR(cam->GetRect().height, 0.9f, 1e-6f);
  // A target texture sets the pixel size.
  cam->SetRect(rt::Rect(0, 0, 1, 1));
  // The rect was set back to full first; otherwise the pixel size would be a fraction of the
  // texture's.
  cam->SetTargetTexture(std::make_shared<rt::RenderTexture>(64, 32, 24));
  EXPECT_EQ(cam->PixelWidth(), 64);
  EXPECT_EQ(cam->PixelHeight(), 32);
  EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
}

// A view kept of a camera is only as good as its comparison: every input the mappings read,
// changed alone, must make Sees() fail, and a view taken again must map to the camera's bits.
TEST_F(CameraTest, AViewMapsAsItsCameraAndSeesEveryChangeOfItsInputs) {
  // Compares the bytes, so 0 and -0 count as different and even a last-bit rounding difference
  // fails.
  const auto sameBits = [](Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  struct Case {
    const char* what;
    std::function<void(Camera&)> change;
    bool changes;
  };
  // Both projections run through the whole table, so a new field of view must be noticed by an
  // orthographic camera too, and a new orthographic size by a perspective one. Setting the same
  // position again must not count as a change.
  const Case cases[] = {
      {"nothing", [](Camera&) {}, false},
      {"a set to the same place",
       [](Camera& c) { c.GetTransform()->SetPosition(c.GetTransform()->Position()); }, false},
      {"moved", [](Camera& c) { c.GetTransform()->SetPosition({3.5f, 4, -10}); }, true},
      {"turned", [](Camera& c) { c.GetTransform()->SetEulerAngles({10, 31, 0}); }, true},
      {"its parent moved", [](Camera& c) { c.GetTransform()->Parent()->SetPosition({0, 0.25f, 0}); }, true},
      {"orthographic size", [](Camera& c) { c.SetOrthographicSize(3.5f); }, true},
      {"projection", [](Camera& c) { c.SetOrthographic(!c.Orthographic()); }, true},
      {"field of view", [](Camera& c) { c.SetFieldOfView(45); }, true},
      {"viewport rect", [](Camera& c) { c.SetRect(rt::Rect(0.5f, 0, 0.5f, 1)); }, true},
      {"screen size", [](Camera&) { rt::Screen::SetResolution(1024, 600); }, true},
      {"target texture",
       [](Camera& c) { c.SetTargetTexture(std::make_shared<rt::RenderTexture>(64, 32, 24)); }, true},
  };
  const Vector3 worlds[] = {{3, 4, 0}, {5, 2, 7}, {-1, 6, 3}, {0, 0, 0}};
  const Vector3 viewports[] = {{0, 0, 1}, {0.25f, 0.75f, 4}, {1.5f, -0.5f, 0.3f}};
  for (bool ortho : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (ortho ? " (orthographic)" : " (perspective)"));
      // Set anew in each round, because the screen size case leaves 1024 by 600 behind.
      rt::Screen::SetResolution(800, 600);
      GameObject* parent = GameObject::Create("rig");
      Camera* cam = Make("cam");
      cam->GetTransform()->SetParent(parent->GetTransform());
      cam->GetTransform()->SetPosition({3, 4, -10});
      cam->GetTransform()->SetEulerAngles({10, 30, 0});
      cam->SetOrthographic(ortho);
      cam->SetOrthographicSize(3);
      const rt::CameraView kept = rt::CameraView::Of(*cam);
      ASSERT_TRUE(kept.Sees(*cam));
      c.change(*cam);
      EXPECT_EQ(kept.Sees(*cam), !c.changes);
      // Used as a caller would: the kept view while it still holds, a new one otherwise. Either
      // must then give the camera's exact results.
      const rt::CameraView view = kept.Sees(*cam) ? kept : rt::CameraView::Of(*cam);
      EXPECT_TRUE(view.Sees(*cam));
      for (Vector3 w : worlds) EXPECT_TRUE(sameBits(view.WorldToViewportPoint(w), cam->WorldToViewportPoint(w)));
      for (Vector3 v : viewports) EXPECT_TRUE(sameBits(view.ViewportToWorldPoint(v), cam->ViewportToWorldPoint(v)));
      EXPECT_EQ(rt::camera_maths::AspectOf(cam->GetRect(), cam->TargetWidth(), cam->TargetHeight()), cam->Aspect());
      // Destroying the parent takes the camera below it along, so cameras do not pile up over the
      // rounds.
      rt::Object::DestroyImmediate(parent);
    }
  }
}

TEST_F(CameraTest, MainCurrentAndTheCameraOfALayer) {
  Camera* ui = Make("ui", 1 << 5);
  Camera* field = Make("field", (1 << 8) | (1 << 10));
  // Both cameras are enabled, but neither object carries the tag yet.
  EXPECT_EQ(Camera::Main(), nullptr);
  field->GetGameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), field);
  EXPECT_EQ(Camera::FindCameraForLayer(5), ui);
  EXPECT_EQ(Camera::FindCameraForLayer(10), field);
  EXPECT_EQ(Camera::FindCameraForLayer(3), nullptr);
  EXPECT_EQ(Camera::AllCamerasCount(), 2);

  field->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr) << "a disabled camera is not the main one";
  EXPECT_EQ(Camera::FindCameraForLayer(10), nullptr);
  EXPECT_EQ(Camera::AllCamerasCount(), 1);
  // An inactive object takes its camera out of the count, just as disabling the component does.
  ui->GetGameObject()->SetActive(false);
  EXPECT_EQ(Camera::AllCamerasCount(), 0);

  // Current is set while drawing only.
  Camera* seen = nullptr;
  // The connection lasts until the end of the test, and the lambda refers to a local declared
  // before it, which therefore outlives it.
  rt::ScopedConnection hook = Camera::AddDrawHook([&](Camera& c, rt::DrawTarget&) { seen = Camera::Current(); (void)c; });
  field->SetEnabled(true);
  field->Render();
  EXPECT_EQ(seen, field);
  EXPECT_EQ(Camera::Current(), nullptr);
  rt::Object::DestroyImmediate(field->GetGameObject());
  EXPECT_EQ(Camera::FindCameraForLayer(10), nullptr);
}

TEST_F(CameraTest, RenderClearsItsViewportOfTheTargetThenDraws) {
  Camera* cam = Make("cam");
  auto target = std::make_shared<rt::RenderTexture>(4, 2, 24);
  target->Clear(rt::Color32(1, 2, 3, 4));
  cam->SetTargetTexture(target);
  // In a target 4 wide and 2 high the right half is columns 2 and 3, that is pixels 2, 3, 6 and 7
  // of the row-by-row array.
  cam->SetRect(rt::Rect(0.5f, 0, 0.5f, 1));
  cam->SetClearFlags(rt::CameraClearFlags::SolidColor);
  cam->SetBackgroundColor(rt::Color(1, 0, 0, 1));
  std::vector<int> drawnWidths;
  rt::ScopedConnection hook = Camera::AddDrawHook([&](Camera&, rt::DrawTarget& t) {
    drawnWidths.push_back(t.width);
    (*t.pixels)[0] = rt::Color32(9, 9, 9, 9);
  });
  cam->Render();
  // The hook gets the whole target, 4 wide, not just the viewport's 2 columns; that is why its
  // write to pixel 0 lands outside the viewport.
  EXPECT_EQ(drawnWidths, std::vector<int>{4});
  EXPECT_EQ(target->Pixels()[0], rt::Color32(9, 9, 9, 9));
  EXPECT_EQ(target->Pixels()[1], rt::Color32(1, 2, 3, 4)) << "outside the viewport untouched";
  EXPECT_EQ(target->Pixels()[2], rt::Color32(255, 0, 0, 255));
  EXPECT_EQ(target->Pixels()[7], rt::Color32(255, 0, 0, 255));
  // The hook is still connected and paints pixel 0 again, so the check below looks at pixel 7,
  // which only a colour clear would change.
  cam->SetClearFlags(rt::CameraClearFlags::Depth);
  target->Clear(rt::Color32(1, 2, 3, 4));
  cam->Render();
  EXPECT_EQ(target->Pixels()[7], rt::Color32(1, 2, 3, 4)) << "depth-only keeps the colours";
}

}  // namespace
}  // namespace engine_test
