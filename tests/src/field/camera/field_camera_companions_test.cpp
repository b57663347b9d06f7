// The field camera's companions: the follow step, the orthographic view's corners and the pan
// clamp, the developer sliders, the room background camera switches and the HUD double tap.

#include <gtest/gtest.h>

#include <memory>

#include "engine_harness.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_camera_companions.h"
#include "field/camera/qm_panorama_manager.h"
#include "field/placement/object_manager.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/sprite_camera.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"

namespace {

// Builds real engine objects for the small camera helpers, calls each helper or steps a frame, and
// reads the transforms, sliders and flags back. Every object comes from Make, whose list TearDown
// walks, so a case needs no clean-up of its own even when an ASSERT ends it early. The helpers
// reach the live CameraCtrl, the registry and the panorama without being handed them, so the order
// in which a case creates and wakes its objects matters. PlayingHost serves the last case, where
// the panorama's host has to answer that play is running.
class PlayingHost : public IQmPanoramaHost {
 public:
  bool IsPlaying(bool) const override { return true; }
  void SetOverlaysActive(bool) override {}
};

class FieldCameraCompanionsTest : public ::testing::Test {
 protected:
  // The 4:3 shape enters the expected widths below as 640 / 480.
  void SetUp() override { rt::Screen::SetResolution(640, 480); }
  // The objects go first, while the UI mode and the global engine state they may still use exist;
  // the resets follow.
  void TearDown() override {
    for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
    QmUIMode::Reset();
    rt::ResetGlobalState();
  }
  rt::GameObject* Make(const char* name) {
    made_.push_back(rt::GameObject::Create(name));
    return made_.back();
  }
  testing_support::EngineHarness harness_;
  std::vector<rt::GameObject*> made_;
};

TEST_F(FieldCameraCompanionsTest, AFollowStepMovesAQuarterOfDistanceTimesSpeedTimesFrameTime) {
  rt::Transform* cam = Make("Cam")->GetTransform();
  cam->SetPosition({0, 0, -10});
  FollowCamera follow;
  const double dt = 1.0 / 60;
  harness_.Step(1, dt);  // a frame's time to read
  // The distance of 10 times the speed of 5 gives a velocity of 50, and a quarter of it over 1/60
  // s moves the camera by about 0.208. The offset of 20 has no part in this step.
  follow.StartFollow({10, 0, 0}, *cam, 5, {20, 0, 0});
  EXPECT_NEAR(cam->Position().x, 0.25f * 10 * 5 * static_cast<float>(dt), 1e-4f);
  EXPECT_FLOAT_EQ(cam->Position().y, 0);
  EXPECT_FLOAT_EQ(cam->Position().z, -10);  // never its z
  EXPECT_FLOAT_EQ(follow.interpVelocity, 50);
  // The offset given first is a tenth of it, and only now.
  const float before = cam->Position().x;
  follow.StartFollow({10, 0, 0}, *cam, 5, {});
  // The target is now 10 + 20 / 10 = 12, so from x of about 0.208 the velocity is about 58.96. The
  // empty offset passed with this call does not cancel the stored one.
  EXPECT_FLOAT_EQ(follow.interpVelocity, (12 - before) * 5);
}

TEST_F(FieldCameraCompanionsTest, CornersAndThePanClampKeepTheView) {
  rt::GameObject* go = Make("Ortho");
  auto* camera = go->AddComponent<rt::Camera>();
  camera->SetOrthographic(true);
  // The size is half the view's height: the view is 10 high and 13.33 wide, and around (1, 2) it
  // spans y from -3 to 7 and x from about -5.67 to 7.67.
  camera->SetOrthographicSize(5);
  go->GetTransform()->SetPosition({1, 2, -10});
  const auto bounds = CameraExtensions::OrthographicBounds(*camera);
  EXPECT_NEAR(bounds.size.x, 640.0f / 480.0f * 10, 1e-4f);
  EXPECT_FLOAT_EQ(bounds.size.y, 10);
  const auto c = CameraExtensions::Corners(*camera);
  EXPECT_NEAR(c[0].x, 1 - 640.0f / 480.0f * 5, 1e-4f);
  EXPECT_FLOAT_EQ(c[0].y, -3);
  EXPECT_FLOAT_EQ(c[1].y, 7);
  EXPECT_NEAR(c[2].x, 1 + 640.0f / 480.0f * 5, 1e-4f);
  EXPECT_FLOAT_EQ(c[3].y, -3);

  BoundZoom bound;
  // The bound is taken from the view as it stands, so this must come before the pan. View and
  // bound are then equally large, which leaves no slack: the whole pan is undone, x from 4 to 1
  // and y from -1 to 2.
  bound.init(*camera);
  go->GetTransform()->SetPosition({4, -1, -10});  // panned right and down
  bound.SetBoundZoom(*camera, *go->GetTransform());
  EXPECT_NEAR(go->GetTransform()->Position().x, 1, 1e-3f);
  EXPECT_NEAR(go->GetTransform()->Position().y, 2, 1e-3f);
}

TEST_F(FieldCameraCompanionsTest, TheDeveloperSlidersTuneTheLiveCamera) {
  rt::GameObject* camGo = Make("FieldCamera");
  camGo->SetActive(false);
  camGo->AddComponent<rt::sprites::SpriteCamera>();
  CameraCtrl* ctrl = camGo->AddComponent<CameraCtrl>();
  camGo->SetActive(true);
  ctrl->m_ZoomSpeed = 8;
  rt::GameObject* panel = Make("Dev");
  // The panel sleeps until its slider and label are assigned and the camera has its speed, since
  // the slider's first value is drawn from the camera: 8 shows as 0.8.
  panel->SetActive(false);
  auto* dev = panel->AddComponent<CameraUIDevCtrl>();
  auto* slider = Make("Zoom")->AddComponent<rt::ui::UISlider>();
  auto* label = Make("ZoomValue")->AddComponent<rt::ui::UILabel>();
  dev->slider_Zoom = slider;
  dev->label_Zoom_value = label;
  panel->SetActive(true);
  harness_.Step(1);
  EXPECT_NEAR(slider->value(), 0.8f, 1e-5f);  // a tenth of the camera's value
  EXPECT_NEAR(ctrl->m_ZoomSpeed, 8, 1e-4f);   // showing it changes nothing
  slider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(ctrl->m_ZoomSpeed, 5);
  EXPECT_EQ(label->text(), "5");
}

TEST_F(FieldCameraCompanionsTest, TheRoomLookSwitchesTheBackgroundCameraEvenWithoutAFieldCamera) {
  rt::GameObject* bg = Make("RoomBg");
  bg->AddComponent<QmRoomBgCameraCtrl>();
  // The component was added to an active object, so it has woken before it is hidden. The static
  // switch must still find it while it is inactive.
  bg->SetActive(false);
  QmRoomBgCameraCtrl::SetRoomField();
  EXPECT_TRUE(bg->ActiveSelf());

  rt::GameObject* camGo = Make("FieldCamera");
  camGo->SetActive(false);
  camGo->AddComponent<rt::sprites::SpriteCamera>();
  CameraCtrl* ctrl = camGo->AddComponent<CameraCtrl>();
  camGo->SetActive(true);
  ASSERT_NE(ctrl->MainCamera, nullptr);
  // The two looks are opposites: this one hides the background camera and lets the main camera
  // fill with a solid colour, while the room look clears depth alone, so what the background
  // camera drew stays visible behind the field.
  QmRoomBgCameraCtrl::SetDovrelField();
  EXPECT_FALSE(bg->ActiveSelf());
  EXPECT_EQ(ctrl->MainCamera->ClearFlags(), rt::CameraClearFlags::SolidColor);
  QmRoomBgCameraCtrl::SetRoomField();
  EXPECT_EQ(ctrl->MainCamera->ClearFlags(), rt::CameraClearFlags::Depth);
}

TEST_F(FieldCameraCompanionsTest, TheHudDoubleTapStartsThePanoramaButNotInThePlaza) {
  PanoramaHostSeam().Install(std::make_shared<PlayingHost>());
  QmUIMode::Init(eQmUIMode::Room);
  QmUIMode::Begin(eQmUIMode::Room, QmUIMode::useWindowTask);
  rt::GameObject* scene = Make("Objects");
  ObjectManager* registry = scene->AddComponent<ObjectManager>();
  QmPanoramaManager* panorama = scene->AddComponent<QmPanoramaManager>();
  auto* hud = Make("Hud")->AddComponent<QmRoomHudClickCtrl>();
  // Host, UI mode and objects are the same for both taps and the field type alone changes, so the
  // first refusal can come from nothing else.
  registry->SetCurFieldType(FieldType::Square);
  hud->OnDoubleClick();
  EXPECT_FALSE(panorama->onPanorama);
  registry->SetCurFieldType(FieldType::Dovrel);
  hud->OnDoubleClick();
  EXPECT_TRUE(panorama->onPanorama);
  EXPECT_TRUE(panorama->isDobleClick);
}

}  // namespace
