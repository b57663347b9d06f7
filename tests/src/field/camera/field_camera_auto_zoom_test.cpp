// The field camera's automatic zoom to a tile area: it zooms until the view's diagonal and the
// area's have the same whole number of world units, centred on the area, then returns to the
// earlier view after its delay; a zoom range too narrow for the fit ends the mode at the range's
// end instead of holding the view for good; set-up clears it; no area, no mode.

#include <gtest/gtest.h>

#include <cmath>

#include "field/camera/camera_ctrl.h"
#include "../../field_placement_fixture.h"
#include "runtime/sprites/sprite_camera.h"

namespace field_placement_test {
namespace {

class FieldCameraAutoZoomTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    view_ = rt::GameObject::Create("FieldCamera");
    view_->SetActive(false);
    view_->AddComponent<rt::sprites::SpriteCamera>();
    ctrl_ = view_->AddComponent<CameraCtrl>();
    view_->SetActive(true);
    ctrl_->m_ConvertZoomFactor = {0.1f, 4.0f};
    ctrl_->SetZoomFactor(3.0f);
    ctrl_->GetTransform()->SetLocalPosition(kStart);
    ctrl_->autoZoomArea_TopLeft = {0, 9};
    ctrl_->autoZoomArea_BottomRight = {9, 0};
  }
  void TearDown() override {
    rt::Object::DestroyImmediate(view_);
    FieldPlacementTest::TearDown();
  }
  rt::Vector3 Corner(TileCoord t) const { return mgr_->GetWorldPosByTileCoord(t, eQmFieldZValue::Zero); }
  int AreaDiagonal() const {
    const rt::Vector3 d = Corner(ctrl_->autoZoomArea_BottomRight) - Corner(ctrl_->autoZoomArea_TopLeft);
    return static_cast<int>(std::hypot(d.x, d.y));
  }
  int ScreenDiagonal() const {
    rt::Camera* cam = ctrl_->MainCamera;
    const rt::Vector3 a = cam->ScreenToWorldPoint({0, 0, 0});
    const rt::Vector3 b = cam->ScreenToWorldPoint({static_cast<float>(cam->PixelWidth()),
                                                   static_cast<float>(cam->PixelHeight()), 0});
    return static_cast<int>(std::hypot(b.x - a.x, b.y - a.y));
  }
  rt::Vector3 AreaCentre() const {
    return (Corner(ctrl_->autoZoomArea_TopLeft) + Corner(ctrl_->autoZoomArea_BottomRight)) * 0.5f;
  }
  // Frames of 1/60 s until the mode ends; the frames taken, or -1 when it never ends.
  int RunUntilEnded(int limit) {
    for (int i = 1; i <= limit; ++i) {
      harness_.Step(1, 1.0 / 60);
      if (!ctrl_->isStartAutoZoomIn) return i;
    }
    return -1;
  }

  static constexpr rt::Vector3 kStart{-4, 2, -100};
  rt::GameObject* view_ = nullptr;
  CameraCtrl* ctrl_ = nullptr;
};

TEST_F(FieldCameraAutoZoomTest, ZoomsOutUntilTheDiagonalsMatchCentredOnTheAreaThenRollsBack) {
  ASSERT_NE(ctrl_->MainCamera, nullptr);
  ASSERT_LT(ScreenDiagonal(), AreaDiagonal());  // the close view shows less than the area
  ctrl_->isStartAutoZoomIn = true;
  ASSERT_GT(RunUntilEnded(2000), 0);
  EXPECT_EQ(ScreenDiagonal(), AreaDiagonal());
  EXPECT_LT(ctrl_->ZoomFactor(), 3.0f);
  const rt::Vector3 at = ctrl_->GetTransform()->Position();
  EXPECT_NEAR(at.x, AreaCentre().x, 0.1f);
  EXPECT_NEAR(at.y, AreaCentre().y, 0.1f);
  EXPECT_FLOAT_EQ(at.z, kStart.z);
  EXPECT_TRUE(ctrl_->isRollBackCameraStarted);

  // The fitted view stays for the delay, then the earlier one is back.
  const float fitted = ctrl_->ZoomFactor();
  harness_.Step(60, 1.0 / 60);  // 1 s of the 2
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), fitted);
  harness_.Step(75, 1.0 / 60);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 3.0f);
  EXPECT_NEAR(ctrl_->m_ZoomScale, 1.0f / 3.0f, 1e-6f);
  const rt::Vector3 back = ctrl_->GetTransform()->LocalPosition();
  EXPECT_FLOAT_EQ(back.x, kStart.x);
  EXPECT_FLOAT_EQ(back.y, kStart.y);
  EXPECT_FALSE(ctrl_->isRollBackCameraStarted);
}

TEST_F(FieldCameraAutoZoomTest, AFarViewZoomsInAndTheZoomMovesByTheSpeedPerSecond) {
  ctrl_->SetZoomFactor(0.2f);
  ASSERT_GT(ScreenDiagonal(), AreaDiagonal());
  ctrl_->isStartAutoZoomIn = true;
  harness_.Step(1, 0.5);
  // 10 x 0.01 zoom units a second, toward the range's maximum.
  EXPECT_NEAR(ctrl_->ZoomFactor(), 0.25f, 1e-5f);
  ASSERT_GT(RunUntilEnded(4000), 0);
  EXPECT_EQ(ScreenDiagonal(), AreaDiagonal());
}

TEST_F(FieldCameraAutoZoomTest, ARangeTooNarrowForTheFitEndsAtItsEndAndStillRollsBack) {
  ctrl_->m_ConvertZoomFactor = {2.5f, 4.0f};  // even the farthest view is smaller than the area
  ctrl_->isStartAutoZoomIn = true;
  ASSERT_GT(RunUntilEnded(2000), 0);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 2.5f);
  EXPECT_LT(ScreenDiagonal(), AreaDiagonal());
  harness_.Step(150, 1.0 / 60);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 3.0f);
}

TEST_F(FieldCameraAutoZoomTest, NoAreaEndsTheModeAtOnceAndSetUpClearsIt) {
  ctrl_->autoZoomArea_TopLeft = {0, 0};
  ctrl_->autoZoomArea_BottomRight = {0, 0};
  ctrl_->isStartAutoZoomIn = true;
  harness_.Step(1, 1.0 / 60);
  EXPECT_FALSE(ctrl_->isStartAutoZoomIn);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 3.0f);
  EXPECT_FLOAT_EQ(ctrl_->GetTransform()->LocalPosition().x, kStart.x);

  ctrl_->autoZoomArea_BottomRight = {9, 0};
  ctrl_->isStartAutoZoomIn = true;
  ctrl_->init();
  EXPECT_FALSE(ctrl_->isStartAutoZoomIn);
}

TEST_F(FieldCameraAutoZoomTest, TheAreaFitHoldsTheOtherZoomModesBack) {
  // A crafting roll-back waiting does not run while the area fit does.
  ctrl_->originZoomFactor = 1.0f;
  ctrl_->RollBackCamera_Carft();
  ctrl_->isStartAutoZoomIn = true;
  harness_.Step(1, 1.0 / 60);
  EXPECT_TRUE(ctrl_->startRollBackZoom_Craft);
  EXPECT_LT(ctrl_->ZoomFactor(), 3.0f);
  EXPECT_GT(ctrl_->ZoomFactor(), 3.0f - 0.1f / 60 - 1e-4f);
}

}  // namespace
}  // namespace field_placement_test
