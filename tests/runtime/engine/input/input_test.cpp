#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/log.h"

namespace engine_test {
namespace {

using rt::Input;
using rt::InputDevice;
using rt::KeyCode;
using rt::TouchPhase;
using rt::Vector2;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { InputDevice::Reset(); }
  void TearDown() override { InputDevice::Reset(); }
  testing_support::EngineHarness h;
};

TEST_F(InputTest, TouchLifecycleIsReadBackFrameByFrame) {
  InputDevice::TouchDown(7, {100, 200});
  EXPECT_EQ(Input::TouchCount(), 0) << "fed input waits for the next frame";
  h.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));

  InputDevice::TouchMove(7, {110, 190});
  InputDevice::TouchMove(7, {130, 180});
  h.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -20)) << "moves of a frame add up";
  EXPECT_EQ(Input::GetTouch(0).rawPosition, Vector2(100, 200));

  h.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

  InputDevice::TouchUp(7);
  h.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  h.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TapFedAtOnceIsDownThenUpInTwoFrames) {
  InputDevice::TouchDown(1, {5, 5});
  InputDevice::TouchUp(1);
  InputDevice::KeyTap(KeyCode::Escape);
  h.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first touch drives the primary button";
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "events stay in the order they were fed";
  h.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  h.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_EQ(Input::TouchCount(), 0);
  h.Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_EQ(InputDevice::PendingEventCount(), 0);
}

TEST_F(InputTest, FramesNobodyReadStillSeeTheirChanges) {
  InputDevice::MouseDown(0);
  InputDevice::MouseUp(0);
  h.Step();  // down here, unread
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  h.Step(3);  // up in the first of these, unread
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "the release belonged to an earlier frame";
}

TEST_F(InputTest, MouseButtonsPositionAxesAndScroll) {
  Input::SetSimulateMouseWithTouches(false);
  InputDevice::MouseMove({10, 10});
  h.Step();
  InputDevice::MouseMove({40, 30});
  InputDevice::MouseDown(1);
  InputDevice::Scroll({0, 2});
  h.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition().x, 40);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 2.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 2));
  h.Step();
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
  EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
  EXPECT_FALSE(Input::GetMouseButton(7)) << "out-of-range buttons read as up";

  int errors = 0;
  rt::Debug::SetEcho(false);
  {
    rt::Debug::LogListener listen([&](const std::string&, const std::string&, rt::LogType t) {
      if (t == rt::LogType::Error) ++errors;
    });
    EXPECT_EQ(Input::GetAxis("Horizontal2"), 0);
    EXPECT_EQ(Input::GetAxis("Horizontal2"), 0);
  }
  rt::Debug::SetEcho(true);
  EXPECT_EQ(errors, 1) << "an unknown axis is reported once";
}

TEST_F(InputTest, TwoFingersAndMultiTouchSwitch) {
  InputDevice::TouchDown(0, {5, 5});
  InputDevice::TouchDown(1, {50, 0});
  h.Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(50, 0));
  Input::SetMultiTouchEnabled(false);
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 5));
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(0, 0)) << "outside the count a default touch";
}

}  // namespace
}  // namespace engine_test
