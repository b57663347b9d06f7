// The field camera: drags against the finger with momentum that dies away, pinch and wheel zoom
// with their clamp and spring-back, the bounds rule for scroll rectangles narrower and wider than
// the view, pause and resume, placing a UI object without moving the camera, and the crafting
// close-up.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine_harness.h"
#include "field/camera/camera_ctrl.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/sprite_camera.h"
#include "runtime/ui/events/ui_camera.h"
#include "../../ui_camera_support.h"

namespace {

// Drives a real CameraCtrl with scripted touches, wheel turns and direct calls, and compares its
// position and zoom with worked-out values. Some calls, such as MoveDelta, OnZoom and
// ConstrainToBounds, act at once; others, such as the tweens, the focus and the skin and crafting
// views, raise a flag and advance with the frames the harness steps, until the controller lowers
// it. Several modes keep an earlier view and put it back, so the cases set a known view before
// entering one. Screen size, input and the selected UI object are global, and the fixture sets
// them before each case and resets them after it.
class FieldCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Screen::SetResolution(800, 1280);  // a compare percent of 1
    rt::InputDevice::Reset();
    object_ = rt::GameObject::Create("FieldCamera");
    // The object stays inactive until the sprite camera has its height and both components are in
    // place, so the controller wakes on a complete camera.
    object_->SetActive(false);
    object_->SetTag("MainCamera");
    auto* sprite = object_->AddComponent<rt::sprites::SpriteCamera>();
    sprite->nativeResolutionHeight = 1280;
    ctrl_ = object_->AddComponent<CameraCtrl>();
    object_->SetActive(true);
    ctrl_->m_ConvertZoomFactor = {0.5f, 2.0f};
    // With the range of 0.5 to 2, a gesture may overshoot to 0.5 - 0.2 = 0.3 below and 2 + 0.5 =
    // 2.5 above. The cases below count on these four limits.
    ctrl_->ZoomBuffer = {0.2f, 0.5f};
    rt::ui::UICamera::selectedObject = object_;  // the pointer is over the field camera, no widget
  }
  void TearDown() override {
    // Cleared first, because it points at the object destroyed on the next line.
    rt::ui::UICamera::selectedObject = nullptr;
    rt::Object::DestroyImmediate(object_);
    for (auto* go : markers_) rt::Object::DestroyImmediate(go);
    rt::InputDevice::Reset();
    rt::ResetGlobalState();
  }
  // Makes a bare transform at a world position, for use as a target or a scroll corner. The list
  // keeps it alive until TearDown has destroyed the camera that may refer to it.
  rt::Transform* Marker(rt::Vector3 at) {
    auto* go = rt::GameObject::Create("Marker");
    go->GetTransform()->SetPosition(at);
    markers_.push_back(go);
    return go->GetTransform();
  }
  rt::Vector3 Pos() const { return ctrl_->GetTransform()->Position(); }

  testing_support::EngineHarness harness_;
  rt::GameObject* object_ = nullptr;
  CameraCtrl* ctrl_ = nullptr;
  std::vector<rt::GameObject*> markers_;
};

TEST_F(FieldCameraTest, ADragMovesAgainstTheFingerByTheZoomAndStartsMomentum) {
  EXPECT_FLOAT_EQ(ctrl_->screenComparePercent, 1.0f);
  ctrl_->SetZoomFactor(0.5f);
  // PIXEL_SIZE is shared static state, so it is refreshed after the zoom change and before it is
  // read. At zoom 0.5 a finger move of 100 pixels counts as 100 / 0.5 = 200, taken in the opposite
  // direction.
  ctrl_->UpdatePixelSize();
  const float px = CameraCtrl::PIXEL_SIZE;
  ASSERT_GT(px, 0);
  const rt::Vector3 before = Pos();
  EXPECT_TRUE(ctrl_->MoveDelta({100, 0}));
  EXPECT_NEAR(Pos().x - before.x, -200 * px, 1e-4f);
  EXPECT_NEAR(Pos().y - before.y, 0, 1e-6f);
  // The momentum is the distance just moved times 0.2345, so it has the same sign as the camera's
  // move.
  EXPECT_NEAR(ctrl_->m_Momentum.x, -200 * px * 0.2345f, 1e-4f);
  EXPECT_FALSE(ctrl_->MoveDelta({0, 0}));
}

TEST_F(FieldCameraTest, MomentumDecaysPerMillisecondAndTinyMomentumIsIgnored) {
  rt::Vector2 m{1, 0};
  // Strength 9 keeps 1 - 9 / 1000 = 0.991 of the momentum per millisecond. After 16 ms about 0.865
  // is left, and the returned step is the sum of the decaying momentum over that time, scaled by
  // 0.06: about 0.894.
  const rt::Vector2 step = CameraCtrl::SpringDampen(m, 9, 0.016f);
  EXPECT_NEAR(m.x, std::pow(0.991f, 16.0f), 1e-5f);
  EXPECT_NEAR(step.x, (std::pow(0.991f, 16.0f) - 1) / std::log(0.991f) * 0.06f, 1e-5f);

  // Too small to count, so the position must stay exactly the same; hence the comparison without a
  // tolerance.
  ctrl_->m_Momentum = {0.005f, 0.005f};
  const rt::Vector3 before = Pos();
  harness_.Step(3, 1.0 / 60);
  EXPECT_EQ(Pos().x, before.x);
  ctrl_->m_Momentum = {1, 0};
  harness_.Step(30, 1.0 / 60);
  EXPECT_GT(Pos().x, before.x);
  EXPECT_LT(ctrl_->m_Momentum.x, 0.2f);
}

TEST_F(FieldCameraTest, APinchZoomsByTheFingerDistanceClampedToTheBuffer) {
  ctrl_->SetZoomFactor(1.0f);
  const rt::Vector2 a{200, 600}, b{600, 600};
  rt::InputDevice::TouchDown(0, a);
  rt::InputDevice::TouchDown(1, b);
  // This frame gives the pinch its starting distance of 400 pixels. The moves below bring the
  // fingers to 300 and 500, 200 apart, and the difference of -200 pixels is what zooms.
  harness_.Step(1);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 1.0f);  // no zoom in the frame the fingers land
  rt::InputDevice::TouchMove(0, a + rt::Vector2{100, 0});
  rt::InputDevice::TouchMove(1, b - rt::Vector2{100, 0});
  harness_.Step(1);
  EXPECT_NEAR(ctrl_->ZoomFactor(), 0.9f, 1e-4f);  // 200 px closer: -0.1
  for (int i = 0; i < 3; ++i) ctrl_->OnZoom(-1);
  EXPECT_NEAR(ctrl_->ZoomFactor(), 0.3f, 1e-5f);  // not below min - 0.2
  // Range and buffer alone would now allow 0.2 - 0.2 = 0, a zoom at which the view has no finite
  // size, so the fixed floor of 0.125 takes over.
  ctrl_->m_ConvertZoomFactor = {0.2f, 2.0f};
  for (int i = 0; i < 3; ++i) ctrl_->OnZoom(-1);
  EXPECT_NEAR(ctrl_->ZoomFactor(), 0.125f, 1e-5f);  // never below 0.125
}

TEST_F(FieldCameraTest, ReleasingAPinchBeyondTheRangeSpringsBackUnlessSkinsAreEdited) {
  for (bool skin : {false, true}) {
    // Both passes overshoot under the field's own range; the flag is raised just before the
    // fingers lift, so the release alone is what differs.
    ctrl_->isSkinEditing = false;
    ctrl_->SetZoomFactor(2.0f);
    ctrl_->OnZoom(1);  // into the buffer above the maximum
    ASSERT_GT(ctrl_->ZoomFactor(), 2.0f);
    const rt::Vector2 a{200, 600}, b{600, 600};
    rt::InputDevice::TouchDown(0, a);
    rt::InputDevice::TouchDown(1, b);
    // The fingers rest for two frames, so the controller has seen a held pinch before they lift.
    // Without movement the zoom stays in the buffer.
    harness_.Step(2);
    ctrl_->isSkinEditing = skin;  // the skin editor is shown when the fingers lift
    rt::InputDevice::TouchUp(0);
    rt::InputDevice::TouchUp(1);
    harness_.Step(120, 1.0 / 60);
    if (skin) {
      EXPECT_GT(ctrl_->ZoomFactor(), 2.0f);
    } else {
      EXPECT_NEAR(ctrl_->ZoomFactor(), 2.0f, 1e-3f);
    }
  }
}

// The wheel as the client's UI camera hands it on, the mouse's buttons left to the touches they
// drive: over the bare field it reaches the camera object, the fall-through receiver, and zooms,
// up in and down out, past the range only while it turns; over a window it leaves the zoom alone.
TEST_F(FieldCameraTest, TheWheelOverTheFieldZoomsWithinTheRangeAndOverAWindowDoesNot) {
  static ui_test::FakeSource source;  // outlives the widget, destroyed after the case
  markers_.push_back(test_support::MakeUiCamera()->GetGameObject());
  rt::GameObject* uiRoot = rt::GameObject::Create("UI Root");
  markers_.push_back(uiRoot);
  uiRoot->AddComponent<rt::ui::UIRoot>()->UpdateScale();
  rt::GameObject* window = rt::GameObject::Create("Window");
  window->SetParent(uiRoot, false);
  window->AddComponent<rt::ui::UIPanel>();
  auto* frame = window->AddComponent<ui_test::QuadWidget>();
  frame->source = &source;
  frame->SetDimensions(300, 300);
  rt::ui::UIWidget::AddWidgetCollider(frame);
  // One frame lets the UI take in the new window before the raycasts. They prove that one point
  // hits it and the other hits nothing, without which the zoom checks would mean little.
  harness_.Step(1);
  const rt::Vector2 overWindow{rt::Screen::Width() * 0.5f, rt::Screen::Height() * 0.5f};
  const rt::Vector2 overField{20, 20};
  ASSERT_EQ(rt::ui::UICamera::Raycast(overField), nullptr);
  ASSERT_EQ(rt::ui::UICamera::Raycast(overWindow), window);
  // Pointer and wheel are set before the same step, so the turn is judged at the new place.
  auto wheel = [&](rt::Vector2 at, float notches) {
    rt::InputDevice::MouseMove(at);
    rt::InputDevice::Scroll({0, notches});
    harness_.Step(1);
  };

  ctrl_->SetZoomFactor(1.0f);
  wheel(overWindow, 1);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 1.0f);
  wheel(overField, 1);
  EXPECT_NEAR(ctrl_->ZoomFactor(), 1.25f, 1e-5f);  // a notch is 0.25 of a zoom step
  wheel(overField, -2);
  EXPECT_NEAR(ctrl_->ZoomFactor(), 0.75f, 1e-5f);

  // Turned hard either way: clamped to the buffer past the range, back at its end once it stops.
  struct Case {
    float notches, turning, resting;
  };
  // The passes run on from each other. From 0.75, 20 notches ask for 0.75 + 5 = 5.75 and get 2.5,
  // then settle at 2; from there -20 notches ask for 2 - 5 = -3 and get 0.3, then settle at 0.5.
  for (Case c : {Case{20, 2.5f, 2.0f}, Case{-20, 0.3f, 0.5f}}) {
    SCOPED_TRACE(c.notches);
    wheel(overField, c.notches);
    EXPECT_NEAR(ctrl_->ZoomFactor(), c.turning, 1e-5f);
    // Three seconds without a turn, time for the spring-back to finish.
    harness_.Step(180, 1.0 / 60);
    EXPECT_NEAR(ctrl_->ZoomFactor(), c.resting, 1e-3f);
  }
}

TEST_F(FieldCameraTest, TheBoundsKeepTheViewInsideAWideRectangleAndANarrowOneOnScreen) {
  rt::Camera* cam = ctrl_->MainCamera;
  ASSERT_NE(cam, nullptr);
  // Screen y runs upward, so the top-left corner is (0, 1280) and the bottom-right is (800, 0).
  // Their world positions give the view's size, which holds for both cases because the zoom is
  // left alone.
  const rt::Vector3 lt = cam->ScreenToWorldPoint({0, 1280, 0});
  const rt::Vector3 rb = cam->ScreenToWorldPoint({800, 0, 0});
  const float w = rb.x - lt.x, h = lt.y - rb.y;
  struct Case {
    const char* name;
    float scale;  // of the rectangle against the view
  };
  for (Case c : {Case{"wider", 3.0f}, Case{"narrower", 0.5f}}) {
    const rt::Vector3 centre = Pos();
    rt::Transform* left = Marker({centre.x - w * c.scale / 2, centre.y + h * c.scale / 2, 0});
    rt::Transform* right = Marker({centre.x + w * c.scale / 2, centre.y - h * c.scale / 2, 0});
    ctrl_->SetScrollLimitPoint(left, right);
    // The view is put two view sizes off. In the wide rectangle its centre may stray by (3 - 1) /
    // 2 = 1 view width, in the narrow one by (1 - 0.5) / 2 = 0.25, so both need a correction.
    ctrl_->GetTransform()->SetPosition(centre + rt::Vector3{w * 2, -h * 2, 0});  // far off
    // The result tells whether the view had to be moved. The move is complete on return, with no
    // frame stepped, so the corners can be read straight away and a second call finds nothing to
    // do.
    EXPECT_TRUE(ctrl_->ConstrainToBounds(true, 13)) << c.name;
    const rt::Vector3 vlt = cam->ScreenToWorldPoint({0, 1280, 0});
    const rt::Vector3 vrb = cam->ScreenToWorldPoint({800, 0, 0});
    const float e = 1e-3f;
    if (c.scale > 1) {  // the screen stays between the markers
      EXPECT_GE(vlt.x, left->Position().x - e);
      EXPECT_LE(vrb.x, right->Position().x + e);
      EXPECT_LE(vlt.y, left->Position().y + e);
      EXPECT_GE(vrb.y, right->Position().y - e);
    } else {  // both markers stay on screen
      EXPECT_TRUE(ctrl_->IsContainCameraBound(left->Position())) << c.name;
      EXPECT_TRUE(ctrl_->IsContainCameraBound(right->Position())) << c.name;
    }
    EXPECT_FALSE(ctrl_->ConstrainToBounds(true, 13));  // nothing left to correct
    // Back to the common centre, since the next case lays its markers around the camera's
    // position.
    ctrl_->GetTransform()->SetPosition(centre);
  }
}

TEST_F(FieldCameraTest, APauseKeepsTheViewAndAResumeWithoutARecordStartsAfresh) {
  ctrl_->GetTransform()->SetPosition({5, 7, -100});
  ctrl_->SetZoomFactor(1.5f);
  rt::Application::SetPaused(true);
  EXPECT_TRUE(ctrl_->onPause);
  // Changes made during the pause must lose to the recorded view. The resume puts that back within
  // the call, so no frame is stepped.
  ctrl_->GetTransform()->SetPosition({0, 0, -100});
  ctrl_->SetZoomFactor(0.7f);
  rt::Application::SetPaused(false);
  EXPECT_FALSE(ctrl_->onPause);
  EXPECT_NEAR(Pos().x, 5, 1e-5f);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 1.5f);

  rt::Application::SetPaused(true);
  // With the record gone, the resume has no view to restore and falls back to the position kept
  // from set-up.
  ctrl_->LastCamProperty.reset();
  rt::Application::SetPaused(false);
  EXPECT_NEAR(Pos().x, ctrl_->startingPosition.x, 1e-5f);
  EXPECT_NEAR(Pos().y, ctrl_->startingPosition.y, 1e-5f);
}

TEST_F(FieldCameraTest, PlacingAUIObjectMovesThatObjectAndNotTheCamera) {
  auto* ui = rt::GameObject::Create("CircleMenu");
  markers_.push_back(ui);
  const rt::Vector3 before = Pos();
  // The object lands at the world point plus the offset: x is 1 + 0.5 = 1.5 from the camera and y
  // is 2. Its z is set to 0 whatever the camera's is.
  ctrl_->ConvertWorldToUI(ui->GetTransform(), before + rt::Vector3{1, 2, 0}, {0.5f, 0});
  EXPECT_EQ(Pos().x, before.x);
  EXPECT_EQ(Pos().y, before.y);
  EXPECT_NEAR(ui->GetTransform()->Position().x, before.x + 1.5f, 1e-4f);
  EXPECT_NEAR(ui->GetTransform()->Position().y, before.y + 2.0f, 1e-4f);
  EXPECT_EQ(ui->GetTransform()->Position().z, 0.0f);
}

TEST_F(FieldCameraTest, ATweenReachesItsTargetAndADragTakesTheCameraBack) {
  rt::Transform* target = Marker({12, -4, 0});
  ctrl_->MoveTweenToTarget(target, 0.4f);
  EXPECT_TRUE(ctrl_->onTweenToTarget);
  // 0.25 s of the 0.4 s tween, so the camera must be on its way; the ten frames further on carry
  // it past the end.
  harness_.Step(5, 0.05);
  EXPECT_GT(Pos().x, 0.1f);
  EXPECT_LT(Pos().x, 12.0f);
  harness_.Step(10, 0.05);
  EXPECT_NEAR(Pos().x, 12, 1e-4f);
  EXPECT_NEAR(Pos().y, -4, 1e-4f);
  EXPECT_NEAR(Pos().z, ctrl_->startingPosition.z, 1e-4f);  // its own z
  EXPECT_FALSE(ctrl_->onTweenToTarget);

  ctrl_->MoveTweenToTarget(Marker({-20, 0, 0}), 1.0f);
  harness_.Step(2, 0.05);
  // The drag comes after 0.1 s of a one-second tween. The 1.5 s that follow would be enough to
  // reach -20, so staying right of -10 shows that the tween was really dropped.
  ctrl_->OnDragCamera({5, 0});
  harness_.Step(30, 0.05);
  EXPECT_FALSE(ctrl_->onTweenToTarget);
  EXPECT_GT(Pos().x, -10.0f);  // the tween stopped far from its target
}

TEST_F(FieldCameraTest, AFocusFollowsTheTargetZoomingInForOneSecond) {
  ctrl_->SetZoomFactor(0.6f);
  rt::Transform* target = Marker({6, 3, 0});
  ctrl_->FocusTarget(target);
  EXPECT_TRUE(ctrl_->startFollowTarget);
  // The focus raises this cap while it runs, which is why the zoom may pass 0.77 on its way; the
  // cap is put back to 0.77 when the focus ends.
  EXPECT_FLOAT_EQ(ctrl_->followTargetZoomfactorMax, 1.0f);
  harness_.Step(10, 0.05);
  EXPECT_GT(ctrl_->ZoomFactor(), 0.6f);
  EXPECT_LE(ctrl_->ZoomFactor(), 1.0f);
  EXPECT_GT(Pos().x, 3.0f);  // well on the way
  // This makes 1.25 s in all, past the one second the focus lasts.
  harness_.Step(15, 0.05);
  EXPECT_FALSE(ctrl_->startFollowTarget);  // cancelled after 1 s
  EXPECT_FLOAT_EQ(ctrl_->followTargetZoomfactorMax, 0.77f);

  ctrl_->FocusTargetInstant(target, 1.5f);
  EXPECT_NEAR(Pos().x, 6, 1e-5f);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 1.5f);
}

TEST_F(FieldCameraTest, TheFullHomeCaptureViewIsRolledBack) {
  ctrl_->GetTransform()->SetPosition({3, 2, -100});
  ctrl_->SetZoomFactor(1.2f);
  // Takes effect in the call, and the zoom goes below even the 0.125 that stops a pinch. The view
  // held before is kept for the roll-back, so it has to be set first.
  ctrl_->SetCameraZoomMax(CameraCtrl::ZoomMaxType::CAPTURE);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 0.115f);
  EXPECT_NEAR(Pos().x, 1, 1e-5f);
  ctrl_->RollBackCaputure();
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 1.2f);
  EXPECT_NEAR(Pos().x, 3, 1e-5f);
  EXPECT_NEAR(Pos().y, 2, 1e-5f);
}

TEST_F(FieldCameraTest, TheCraftingCloseUpFillsTheScreenWithTheCornersAndRollsBack) {
  ctrl_->GetTransform()->SetPosition({1, 1, -100});
  ctrl_->SetZoomFactor(1.0f);
  auto* sprite = object_->GetComponent<rt::sprites::SpriteCamera>();
  const float screenWidth = sprite->ScreenExtents().width;
  ASSERT_GT(screenWidth, 0);
  // A box half the screen wide around (8, -2): bottom-left, top-left, top-right, bottom-right.
  const float half = screenWidth / 4;
  const std::array<rt::Vector3, 4> corners{rt::Vector3{8 - half, -3, 0}, rt::Vector3{8 - half, -1, 0},
                                           rt::Vector3{8 + half, -1, 0}, rt::Vector3{8 + half, -3, 0}};
  EXPECT_FALSE(ctrl_->FocusMoveByCorners(nullptr, corners)) << "no target, no close-up";
  EXPECT_FALSE(ctrl_->isStartFocusConer);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 1.0f);

  ASSERT_TRUE(ctrl_->FocusMoveByCorners(Marker({8, -2, 0}), corners));
  EXPECT_TRUE(ctrl_->isStartFocusConer);
  EXPECT_NEAR(ctrl_->FocusZoomfactor, 2.0f, 1e-4f);
  harness_.Step(1, 0.02);
  EXPECT_NEAR(ctrl_->ZoomFactor(), 1.035f, 1e-4f) << "a fixed step a frame";
  // At 0.035 a frame the way from 1 to 2 takes 29 frames, so 41 in all are enough whatever the
  // frame time.
  harness_.Step(40, 0.02);
  EXPECT_FALSE(ctrl_->isStartFocusConer);
  EXPECT_NEAR(ctrl_->ZoomFactor(), 2.0f, 1e-4f);
  EXPECT_NEAR(sprite->ScreenExtents().width, 2 * half, 1e-3f) << "the corners fill the screen's width";
  EXPECT_NEAR(Pos().x, 8, 1e-4f);
  EXPECT_NEAR(Pos().y, -2, 1e-4f);

  // Framed again while the close-up holds: the roll-back still returns to the first view.
  ASSERT_TRUE(ctrl_->FocusMoveByCorners(Marker({8, -2, 0}), corners));
  harness_.Step(5, 0.02);
  ctrl_->RollBackCamera_Carft();
  // 0.2 s at two a second takes about 0.4 off the zoom of 2, which leaves it between the close-up
  // and the first view. Unlike the way in, the way out depends on the frame time.
  harness_.Step(10, 0.02);
  EXPECT_GT(ctrl_->ZoomFactor(), 1.0f) << "zooming out at two a second";
  EXPECT_LT(ctrl_->ZoomFactor(), 2.0f);
  harness_.Step(60, 0.02);
  EXPECT_FALSE(ctrl_->startRollBackZoom_Craft);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 1.0f);
  EXPECT_NEAR(Pos().x, 1, 1e-4f);
  EXPECT_NEAR(Pos().y, 1, 1e-4f);
  EXPECT_FLOAT_EQ(ctrl_->originZoomFactor, 0.0f) << "nothing kept for a second roll-back";
}

TEST_F(FieldCameraTest, TheSkinEditorZoomsOutAtItsSpeedAndRollsBackIntoTheFieldsRange) {
  ASSERT_TRUE(ctrl_->OriginCamProperty.has_value());
  const float setUp = ctrl_->OriginCamProperty->Zoomfactor;
  const rt::Vector3 setUpAt = ctrl_->OriginCamProperty->CamPosition;
  // The roll-back check below expects exactly 0.5 after one step, which holds if the set-up zoom
  // is not lower, as the roll-back would otherwise stop before that.
  ASSERT_GE(setUp, 0.5f);
  ctrl_->m_ConvertZoomFactor_Skin = {0.3f, 1.0f};
  ctrl_->SetZoomFactor(1.2f);
  ctrl_->SetCameraZoomMax(CameraCtrl::ZoomMaxType::EDIT_SKIN);
  // The position jumps at once while the zoom waits for the frames, so both are checked before the
  // first step.
  EXPECT_FLOAT_EQ(Pos().y, 4.7f);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 1.2f);  // no jump: the zoom moves frame by frame
  harness_.Step(1, 0.1);
  EXPECT_NEAR(ctrl_->ZoomFactor(), 1.0f, 1e-5f);  // 2 zoom units a second
  harness_.Step(60, 1.0 / 60);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 0.3f);
  EXPECT_FALSE(ctrl_->startZoomMax_EditSkin);
  ctrl_->OnZoom(-1);  // the skin range holds while editing
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 0.3f);

  // The editing flag falls in the call, but the zoom walks back at two a second: 0.1 s takes it
  // from 0.3 to 0.5, and the later frames to the set-up zoom.
  ctrl_->RollBackZoom();
  EXPECT_FALSE(ctrl_->isSkinEditing);
  harness_.Step(1, 0.1);
  EXPECT_NEAR(ctrl_->ZoomFactor(), 0.5f, 1e-5f);
  harness_.Step(120, 1.0 / 60);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), setUp);
  EXPECT_FALSE(ctrl_->startRollBackZoom);
  EXPECT_NEAR(Pos().x, setUpAt.x, 1e-4f);
  EXPECT_NEAR(Pos().y, setUpAt.y, 1e-4f);

  // A set-up zoom outside the field's range comes back clamped, and the record with it.
  ctrl_->OriginCamProperty->Zoomfactor = 3.0f;
  ctrl_->SetCameraZoomMax(CameraCtrl::ZoomMaxType::EDIT_SKIN);
  harness_.Step(120, 1.0 / 60);
  ctrl_->RollBackZoom();
  harness_.Step(120, 1.0 / 60);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), 2.0f);
  EXPECT_FLOAT_EQ(ctrl_->OriginCamProperty->Zoomfactor, 2.0f);
}

TEST_F(FieldCameraTest, WithoutASetUpViewTheSkinRollBackOnlyEndsTheSkinRange) {
  ctrl_->OriginCamProperty.reset();
  ctrl_->SetCameraZoomMax(CameraCtrl::ZoomMaxType::EDIT_SKIN);
  harness_.Step(120, 1.0 / 60);
  // Read just before the roll-back, so any zoom movement in the half second after it would show.
  // With no record there is no view to return to, and no roll-back mode may be left running.
  const float zoom = ctrl_->ZoomFactor();
  ctrl_->RollBackZoom();
  harness_.Step(30, 1.0 / 60);
  EXPECT_FALSE(ctrl_->isSkinEditing);
  EXPECT_FALSE(ctrl_->startRollBackZoom);
  EXPECT_FLOAT_EQ(ctrl_->ZoomFactor(), zoom);
}

}  // namespace
