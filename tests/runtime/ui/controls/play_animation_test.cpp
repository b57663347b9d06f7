/*
 * Checks that a click on a button with UIPlayAnimation plays a named Animator state on another
 * object, in the direction asked for, and tells onFinished once at the end. The fixture builds a
 * window with a two-state controller and a separate button that targets it; tests tap the button,
 * run frames and read the animator's normalized time.
 */
#include <gtest/gtest.h>

#include "runtime/engine/animation/animator.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/ui_play_animation.h"

namespace ui_test {
namespace {

using rt::ui::UIPlayAnimation;
using rt::ui::UITweener;

class PlayAnimationTest : public ControlTest {
 protected:
  PlayAnimationTest() {
    std::string error;
    // Idle is the default state and loops; Open lasts half a second and does not loop, so it can
    // stop at an end and be checked there.
    controller = rt::AnimatorController::FromJson("Window", R"({"layers": [{"name": "UI", "default": "Idle",
        "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Open", "length": 0.5}]}]})", &error);
    window = Child(panel->GetGameObject(), "window");
    animator = window->AddComponent<rt::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    play = Hit("button", 0, -200)->GetGameObject()->AddComponent<UIPlayAnimation>();
    play->target = animator;
    play->clipName = "Open";
    play->onFinished.emplace_back([this] { ++finished; });
    h.Step();
  }
  // Normalized time in the first layer: 0 is the start of the state and 1 its end, whatever its
  // length.
  float Time() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
  bool InOpen() const { return animator->GetCurrentAnimatorStateInfo(0).IsName("Open"); }
  std::shared_ptr<rt::AnimatorController> controller;
  rt::GameObject* window = nullptr;
  rt::Animator* animator = nullptr;
  UIPlayAnimation* play = nullptr;
  int finished = 0;
};

TEST_F(PlayAnimationTest, AClickPlaysTheStateForwardBackOrToggledAndHoldsItsEnd) {
  struct Row {
    UITweener::Direction direction;
    bool forward;
    float end;
  };
  using Dir = UITweener::Direction;
  // The order matters, since Toggle depends on the run before: after Reverse it plays forward, and
  // the next one plays back.
  const std::vector<Row> rows = {
      {Dir::Forward, true, 1}, {Dir::Reverse, false, 0}, {Dir::Toggle, true, 1}, {Dir::Toggle, false, 0}};
  for (const Row& r : rows) {
    finished = 0;
    play->playDirection = r.direction;
    Tap(0, -200);
    // Five frames are enough to be under way but too few to reach either end.
    h.Step(5);
    ASSERT_TRUE(InOpen());
    EXPECT_TRUE(play->isPlaying());
    EXPECT_EQ(play->playingForward(), r.forward);
    EXPECT_GT(Time(), 0);
    EXPECT_LT(Time(), 1);
    Settle();
    EXPECT_FALSE(play->isPlaying());
    EXPECT_FLOAT_EQ(Time(), r.end) << static_cast<int>(r.direction);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(PlayAnimationTest, ASwitchedOffTargetIsLeftAloneOrSwitchedOnAndOffWhenFinished) {
  struct Row {
    UIPlayAnimation::EnableCondition ifDisabled;
    UIPlayAnimation::DisableCondition whenFinished;
    bool activeAfter;
    int finished;
  };
  using E = UIPlayAnimation::EnableCondition;
  using D = UIPlayAnimation::DisableCondition;
  // The clicks play forward, so DisableAfterForward switches the window off at the end and
  // DisableAfterReverse leaves it on.
  const std::vector<Row> rows = {
      {E::DoNothing, D::DoNotDisable, false, 0},
      {E::EnableThenPlay, D::DoNotDisable, true, 1},
      {E::EnableThenPlay, D::DisableAfterForward, false, 1},
      {E::EnableThenPlay, D::DisableAfterReverse, true, 1},
  };
  for (const Row& r : rows) {
    finished = 0;
    play->resetOnPlay = true;
    // Switches off the target only; the button is another object and still takes the tap.
    window->SetActive(false);
    play->ifDisabledOnPlay = r.ifDisabled;
    play->disableWhenFinished = r.whenFinished;
    Tap(0, -200);
    Settle();
    // The row's index, printed on failure. It works because r is a reference into the vector, not
    // a copy.
    EXPECT_EQ(window->ActiveSelf(), r.activeAfter) << &r - rows.data();
    EXPECT_EQ(finished, r.finished) << &r - rows.data();
  }
}

TEST_F(PlayAnimationTest, TemplatesMakeThePlayAnimationByName) {
  const rt::ComponentType* type = rt::FindComponentType("UIPlayAnimation");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(type->create(), nullptr);
}

}  // namespace
}  // namespace ui_test
