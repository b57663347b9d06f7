/*
 * Checks that UIPlayTween starts the tweens of a target object from clicks or presses, in the
 * chosen direction, and tells onFinished when they end. The fixture moves a target between x 0 and
 * 100 with a TweenPosition and puts the play component on a separate button. Tests set the tween
 * factor, tap or press the button, and read the target's x during the run and after it. Rows share
 * the same objects, so each sets up the state it depends on or builds on the last run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/engine/templates/component_types.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/ui_play_tween.h"
#include "runtime/ui/tweens/tweens.h"

namespace ui_test {
namespace {

using rt::ui::UIPlayTween;
using rt::ui::UITweener;

class PlayTweenTest : public ControlTest {
 protected:
  PlayTweenTest() {
    target = Child(panel->GetGameObject(), "target");
    move = target->AddComponent<rt::ui::TweenPosition>();
    move->from = {0, 0, 0};
    move->to = {100, 0, 0};
    move->duration = 0.5f;
    // Kept off so that nothing moves until the button starts it.
    move->SetEnabled(false);
    play = Hit("button", 0, -200)->GetGameObject()->AddComponent<UIPlayTween>();
    play->tweenTarget = target;
    play->onFinished.emplace_back([this] { ++finished; });
    h.Step();
  }
  float X() const { return target->GetTransform()->LocalPosition().x; }
  rt::GameObject* target = nullptr;
  rt::ui::TweenPosition* move = nullptr;
  UIPlayTween* play = nullptr;
  int finished = 0;
};

TEST_F(PlayTweenTest, AClickPlaysTheTargetsTweensForwardReverseOrToggled) {
  struct Row {
    UITweener::Direction direction;
    float startFactor;  // -1: left where the last run ended
    float halfway;  // where the target is a few frames in: moving towards `end`
    float end;
  };
  // The two Toggle rows rely on their predecessors: the first starts at 100 and goes back to 0,
  // the second starts there and goes forward again.
  const std::vector<Row> rows = {
      {UITweener::Direction::Forward, 0, 0, 100},
      {UITweener::Direction::Toggle, -1, 100, 0},  // from where the last run ended: back
      {UITweener::Direction::Toggle, -1, 0, 100},  // and on again
      {UITweener::Direction::Reverse, 1, 100, 0},
  };
  for (const Row& r : rows) {
    finished = 0;
    // A negative factor skips the rewind and keeps the end of the previous row's run.
    if (r.startFactor >= 0) move->SetTweenFactor(r.startFactor);
    play->playDirection = r.direction;
    Tap(0, -200);
    h.Step(5);
    EXPECT_TRUE(play->isPlaying());
    EXPECT_GT(X(), 0) << static_cast<int>(r.direction);
    EXPECT_LT(X(), 100) << static_cast<int>(r.direction);
    // Both sides must agree on the way travelled. Going forward, x is above 0 and so is the end,
    // 100; going back, x is not above 100 and neither is the end, 0.
    EXPECT_EQ(X() > r.halfway, r.end > r.halfway);
    Settle();
    EXPECT_FLOAT_EQ(X(), r.end) << static_cast<int>(r.direction);
    EXPECT_FALSE(play->isPlaying());
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(PlayTweenTest, ResetOnPlayStartsFromTheBeginningOfTheDirection) {
  struct Row {
    bool reset;
    float startFactor;
    float afterOneFrame;  // upper bound of the position a frame after the click
  };
  // 1: the last run had finished, as a shortcut shown once before is.
  for (const Row& r : std::vector<Row>{{true, 0.9f, 20}, {true, 1.0f, 20}, {false, 0.9f, 100}}) {
    // Factor 0.9 leaves the target near its end. With a reset it must be back under 20 after the
    // click; without one it goes on from there, above 85.
    move->SetTweenFactor(r.startFactor);
    play->resetOnPlay = r.reset;
    Tap(0, -200);
    if (r.reset)
      EXPECT_LT(X(), r.afterOneFrame);
    else
      EXPECT_GT(X(), 85);
    Settle();
    EXPECT_FLOAT_EQ(X(), 100) << r.startFactor;
  }
}

TEST_F(PlayTweenTest, ASwitchedOffTargetIsLeftAloneOrSwitchedOnAndOffAgain) {
  struct Row {
    UIPlayTween::EnableCondition ifDisabled;
    UIPlayTween::DisableCondition whenFinished;
    UITweener::Direction direction;
    bool activeAfter;
    float end;
    int finished;
  };
  using E = UIPlayTween::EnableCondition;
  using D = UIPlayTween::DisableCondition;
  using Dir = UITweener::Direction;
  // The disable condition is matched with the direction played: DisableAfterReverse leaves the
  // target on after a forward run and switches it off after a reverse one.
  const std::vector<Row> rows = {
      {E::DoNothing, D::DoNotDisable, Dir::Forward, false, 0, 0},
      {E::EnableThenPlay, D::DoNotDisable, Dir::Forward, true, 100, 1},
      {E::EnableThenPlay, D::DisableAfterForward, Dir::Forward, false, 100, 1},
      {E::EnableThenPlay, D::DisableAfterReverse, Dir::Forward, true, 100, 1},
      {E::EnableThenPlay, D::DisableAfterReverse, Dir::Reverse, false, 0, 1},
  };
  for (const Row& r : rows) {
    finished = 0;
    move->SetTweenFactor(r.direction == Dir::Forward ? 0 : 1);
    // Puts the target itself at the start of the run as well, so the row in which nothing plays
    // still finds it at 0.
    target->GetTransform()->SetLocalPosition({r.direction == Dir::Forward ? 0.f : 100.f, 0, 0});
    target->SetActive(false);
    play->ifDisabledOnPlay = r.ifDisabled;
    play->disableWhenFinished = r.whenFinished;
    play->playDirection = r.direction;
    Tap(0, -200);
    Settle();
    EXPECT_EQ(target->ActiveSelf(), r.activeAfter) << &r - rows.data();
    EXPECT_FLOAT_EQ(X(), r.direction == Dir::Forward && r.ifDisabled == E::DoNothing ? 0 : r.end);
    // A target left alone starts no run, so there is no end to report and the count stays at 0.
    EXPECT_EQ(finished, r.finished) << &r - rows.data();
  }
}

TEST_F(PlayTweenTest, OnlyTheChosenTriggerAndTweenGroupPlay) {
  // A second tween on the same target in another group. The button keeps its default group, so
  // this one must stay off whichever trigger fires.
  auto* other = target->AddComponent<rt::ui::TweenAlpha>();
  other->tweenGroup = 1;
  other->SetEnabled(false);
  struct Row {
    UIPlayTween::Trigger trigger;
    bool press, release;  // the touch steps taken
    bool plays;
  };
  using T = UIPlayTween::Trigger;
  // OnPressFalse answers to the release, so holding the finger down plays nothing. A single press
  // and release is no double click, and Manual ignores touches altogether.
  const std::vector<Row> rows = {
      {T::OnPressTrue, true, false, true},
      {T::OnPressFalse, true, false, false},
      {T::OnPressFalse, true, true, true},
      {T::Manual, true, true, false},
      {T::OnDoubleClick, true, true, false},
  };
  for (const Row& r : rows) {
    // Lets a run from the previous row end before the tween is rewound, or it would move the
    // target during this row.
    Settle();
    move->SetTweenFactor(0);
    target->GetTransform()->SetLocalPosition({0, 0, 0});
    play->trigger = r.trigger;
    if (r.press) Down(0, -200);
    if (r.release) Up();
    h.Step(3);
    EXPECT_EQ(X() > 0, r.plays) << static_cast<int>(r.trigger);
    EXPECT_FALSE(other->Enabled());
    // Lifts a finger still held, so the next row can press again. It comes after the checks
    // because the release can itself start the tween, as it does for OnPressFalse.
    if (!r.release) Up();
  }
}

TEST_F(PlayTweenTest, TemplatesMakeThePlayTweenByName) {
  const rt::ComponentType* type = rt::FindComponentType("UIPlayTween");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(type->create(), nullptr);
}

}  // namespace
}  // namespace ui_test
