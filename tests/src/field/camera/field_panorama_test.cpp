// The panorama: the idle timer and the double tap hide the windows and overlays, the next touch
// brings them back with the view mode of before; never in the plaza or while not playing.

#include <gtest/gtest.h>

#include <memory>

#include "engine_harness.h"
#include "field/camera/qm_panorama_manager.h"
#include "field/placement/object_manager.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "ui_base/framework/modes/qm_ui_mode.h"

namespace {

class Host : public IQmPanoramaHost {
 public:
  bool playing = true;
  bool overlays = true;
  bool IsPlaying(bool) const override { return playing; }
  void SetOverlaysActive(bool active) override { overlays = active; }
};

class FieldPanoramaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::InputDevice::Reset();
    QmUIMode::Init(eQmUIMode::Room);
    QmUIMode::Begin(eQmUIMode::Room, QmUIMode::useWindowTask);
    host_ = std::make_shared<Host>();
    PanoramaHostSeam().Install(host_);
    scene_ = rt::GameObject::Create("Objects");
    registry_ = scene_->AddComponent<ObjectManager>();
    panorama_ = scene_->AddComponent<QmPanoramaManager>();
    panorama_->PanoramaDelay = 1.0f;
  }
  void TearDown() override {
    rt::InputDevice::Reset();
    rt::Object::DestroyImmediate(scene_);
    QmUIMode::Reset();
    rt::ResetGlobalState();
  }
  void Tap() {
    rt::InputDevice::TouchDown(0, {10, 10});
    harness_.Step(1, 0.02);
    rt::InputDevice::TouchUp(0);
    harness_.Step(1, 0.02);
  }

  testing_support::EngineHarness harness_;
  std::shared_ptr<Host> host_;
  rt::GameObject* scene_ = nullptr;
  ObjectManager* registry_ = nullptr;
  QmPanoramaManager* panorama_ = nullptr;
};

TEST_F(FieldPanoramaTest, IdleTimeHidesEverythingAndATouchBringsItBackWithTheViewMode) {
  EXPECT_TRUE(panorama_->StartPanorama);  // armed at creation off the platform network
  harness_.Step(1, 0.05);
  panorama_->SetStartPanorama();  // the idle time counts from a moment after start-up
  registry_->CurrentViewMode = ViewModeType::CARPET;
  harness_.Step(10, 0.05);
  EXPECT_FALSE(panorama_->onPanorama);  // half the delay
  harness_.Step(12, 0.05);
  ASSERT_TRUE(panorama_->onPanorama);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::HideAll);
  EXPECT_FALSE(host_->overlays);

  registry_->CurrentViewMode = ViewModeType::NORMAL;
  Tap();
  EXPECT_FALSE(panorama_->onPanorama);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room);
  EXPECT_TRUE(host_->overlays);
  EXPECT_EQ(registry_->CurrentViewMode, ViewModeType::CARPET);

  // Touches keep it away.
  for (int i = 0; i < 6; ++i) {
    harness_.Step(8, 0.05);
    Tap();
  }
  EXPECT_FALSE(panorama_->onPanorama);
}

TEST_F(FieldPanoramaTest, NeverInThePlazaOrGuildSquareNorWhileNotPlaying) {
  struct Case {
    FieldType field;
    bool playing;
  };
  for (Case c : {Case{FieldType::Square, true}, Case{FieldType::Association, true}, Case{FieldType::Dovrel, false}}) {
    registry_->SetCurFieldType(c.field);
    host_->playing = c.playing;
    panorama_->SetStartPanorama();
    harness_.Step(30, 0.1);
    EXPECT_FALSE(panorama_->onPanorama) << static_cast<int>(c.field);
    EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room);
  }
  // Disarmed, the timer never fires either.
  registry_->SetCurFieldType(FieldType::Dovrel);
  host_->playing = true;
  panorama_->StopPanrama();
  harness_.Step(30, 0.1);
  EXPECT_FALSE(panorama_->onPanorama);
}

// A tutorial's end arms the timer while its last window (the bag) is still up and the status is
// not yet playing: that time is not the player's idle time.
TEST_F(FieldPanoramaTest, TheIdleTimeCountsFromThePlayStartNotFromTheArming) {
  host_->playing = false;
  panorama_->SetStartPanorama();
  harness_.Step(40, 0.1);  // four delays in the bag, never a touch the timer saw
  host_->playing = true;
  harness_.Step(5, 0.1);
  EXPECT_FALSE(panorama_->onPanorama);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room);
  harness_.Step(8, 0.1);  // a whole delay after the play began
  EXPECT_TRUE(panorama_->onPanorama);
}

TEST_F(FieldPanoramaTest, TheSecondTapsFingerDoesNotEndADoubleTapPanorama) {
  rt::InputDevice::TouchDown(0, {10, 10});
  panorama_->PanoramaOn_DoubleClick();
  ASSERT_TRUE(panorama_->onPanorama);
  harness_.Step(5, 0.05);  // the finger stays down
  EXPECT_TRUE(panorama_->onPanorama);
  rt::InputDevice::TouchUp(0);
  harness_.Step(10, 0.05);
  Tap();
  EXPECT_FALSE(panorama_->onPanorama);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room);

  // Off the default mode the double tap starts nothing.
  QmUIMode::Begin(eQmUIMode::Inventory, QmUIMode::useWindowTask);
  panorama_->PanoramaOn_DoubleClick();
  EXPECT_FALSE(panorama_->onPanorama);
  // And a panorama that is not on is not ended by the scene's switch.
  panorama_->PanoramaOff();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Inventory);
}

}  // namespace
