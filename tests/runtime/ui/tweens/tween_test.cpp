/*
 * Drives the UI tweeners through engine frames of chosen length and checks the widget values they
 * write, along with easing, delays, restarts, group selection, time scaling and finished handlers.
 * Begin finds or adds a tweener and starts it, each step advances its factor by elapsed time over
 * duration, and the eased factor becomes an alpha or a position. Reusing a tweener takes
 * ResetToBeginning followed by PlayForward. The last test covers the EventDelegate lists by
 * themselves, without a tween.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/engine/time.h"
#include "runtime/tween/ease.h"
#include "runtime/ui/tweens/tweens.h"
#include "../ui_fixture.h"

namespace ui_test {
namespace {

using rt::ui::TweenAlpha;
using rt::ui::TweenPosition;
using rt::ui::UITweener;

class TweenTest : public UITest {
 protected:
  TweenTest() {
    panel = Panel(rootObject, "panel", 0);
    widget = Quad(panel->GetGameObject(), "w", 0, &src);
  }
  // The widget keeps a bare pointer to this source, so it lives in the fixture and not in the
  // constructor.
  FakeSource src;
  rt::ui::UIPanel* panel;
  QuadWidget* widget;
};

TEST_F(TweenTest, PingPongRunsBackAndForthAtSetTimes) {
  auto* t = widget->GetGameObject()->AddComponent<TweenAlpha>();
  t->from = 0;
  t->to = 1;
  t->duration = 1;
  t->style = UITweener::Style::PingPong;
  // Four frames of 0.25 s cover the one-second duration, so alpha peaks at the fourth value, is
  // back at zero at the eighth and then climbs again.
  const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f};
  for (float e : expected) {
    h.Step(1, 0.25);
    EXPECT_NEAR(widget->alpha(), e, 1e-5f) << rt::Time::FrameCount();
  }
  EXPECT_TRUE(t->Enabled());
}

TEST_F(TweenTest, MethodCodesShapeTheSample) {
  auto* t = widget->GetGameObject()->AddComponent<TweenAlpha>();
  t->from = 0;
  t->to = 1;
  struct Case {
    // Sample sets the value for a given factor directly, so no frames are needed. EaseIn at 0.5 is
    // 1 - sin(45°) = 0.2929, and BounceOut mirrors BounceIn: 1 - 0.765625 = 0.234375.
    UITweener::Method method;
    float at, value;
  } cases[] = {{UITweener::Method::Linear, 0.5f, 0.5f},      {UITweener::Method::EaseIn, 0.5f, 0.2928932f},
               {UITweener::Method::EaseOut, 0.5f, 0.7071068f}, {UITweener::Method::EaseInOut, 0.25f, 0.0908451f},
               {UITweener::Method::BounceIn, 0.5f, 0.7656250f}, {UITweener::Method::BounceOut, 0.5f, 0.2343750f}};
  for (const Case& c : cases) {
    t->method = c.method;
    t->Sample(c.at, false);
    EXPECT_NEAR(widget->alpha(), c.value, 2e-4f) << static_cast<int>(c.method);
  }
  t->method = UITweener::Method::Linear;
  // The curve is applied to the factor as well: linear 0.5 goes in and 0.25 comes out as alpha.
  t->animationCurve = [](float x) { return x * x; };
  t->Sample(0.5f, false);
  EXPECT_NEAR(widget->alpha(), 0.25f, 1e-6f);
}

TEST_F(TweenTest, OnceEndsAfterTheDelayAndDurationAndRunsFinishedHandlersOnce) {
  auto* t = TweenPosition::Begin(widget->GetGameObject(), 1.0f, {100, 0, 0});
  t->delay = 0.5f;
  int finished = 0;
  UITweener* seen = nullptr;
  t->AddOnFinished(rt::ui::EventDelegate([&] {
    ++finished;
    // The running tweener is published in current only while its handlers run, so it has to be
    // captured here; afterwards it is null again.
    seen = UITweener::current;
  }));
  h.Step(2, 0.25);  // inside the delay
  EXPECT_FLOAT_EQ(widget->GetTransform()->LocalPosition().x, 0);
  // The delay has used the first 0.5 s, so these two frames bring the tween halfway.
  h.Step(2, 0.25);
  EXPECT_NEAR(widget->GetTransform()->LocalPosition().x, 50, 1e-3f);
  // Two frames would reach the end. The third checks that a finished tween does not call its
  // handlers again.
  h.Step(3, 0.25);
  EXPECT_FLOAT_EQ(widget->GetTransform()->LocalPosition().x, 100);
  EXPECT_FALSE(t->Enabled());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(seen, t);
  EXPECT_EQ(UITweener::current, nullptr);

  // Restart for a new run: back to the start, running again.
  t->ResetToBeginning();
  EXPECT_FLOAT_EQ(widget->GetTransform()->LocalPosition().x, 0);
  // Without clearing the delay, four frames would cover only half of the run. The handler stays
  // attached across the restart, so the count reaches two.
  t->delay = 0;
  t->PlayForward();
  h.Step(4, 0.25);
  EXPECT_FLOAT_EQ(widget->GetTransform()->LocalPosition().x, 100);
  EXPECT_EQ(finished, 2);
}

TEST_F(TweenTest, ARunAfterAZeroLengthRunAnimatesOverItsOwnDuration) {
  auto* t = TweenPosition::Begin(widget->GetGameObject(), 1.0f, {100, 0, 0});
  h.Step(5, 0.25);
  ASSERT_FALSE(t->Enabled());
  // A zero-length show: the end pose at once.
  t->duration = 0;
  t->ResetToBeginning();
  t->PlayForward();
  h.Step(1, 0.25);
  EXPECT_FLOAT_EQ(widget->GetTransform()->LocalPosition().x, 100);
  ASSERT_FALSE(t->Enabled());
  // The same tweener with its own length again runs over that length.
  t->duration = 1;
  t->ResetToBeginning();
  t->PlayForward();  // plays this frame's step at once
  // Read before any step: PlayForward itself has advanced the tween by the last frame's 0.25 s, a
  // quarter of the way to 100.
  EXPECT_NEAR(widget->GetTransform()->LocalPosition().x, 25, 1e-3f);
  h.Step(1, 0.25);
  EXPECT_NEAR(widget->GetTransform()->LocalPosition().x, 50, 1e-3f);
  EXPECT_TRUE(t->Enabled());
  // The rate is 1 / duration and must be worked out afresh for the new length; a rate left over
  // from the zero-length run would end this one at once.
  EXPECT_FLOAT_EQ(t->amountPerDelta(), 1.0f);
  h.Step(3, 0.25);
  EXPECT_FLOAT_EQ(widget->GetTransform()->LocalPosition().x, 100);
  EXPECT_FALSE(t->Enabled());
}

TEST_F(TweenTest, MethodsAreEntriesOfTheSharedEasingTable) {
  using rt::tween::Ease;
  const std::pair<UITweener::Method, Ease> pairs[] = {
      {UITweener::Method::Linear, Ease::Linear},          {UITweener::Method::EaseIn, Ease::InSine},
      {UITweener::Method::EaseOut, Ease::OutSine},         {UITweener::Method::EaseInOut, Ease::SineWaveInOut},
      {UITweener::Method::BounceIn, Ease::KitBounceIn},    {UITweener::Method::BounceOut, Ease::KitBounceOut}};
  // Factors below 0 and above 1 are included so both paths must also treat out-of-range input
  // alike. The comparison is exact, with no tolerance.
  for (const auto& [method, ease] : pairs)
    for (float f : {-0.5f, 0.0f, 0.2f, 0.37f, 0.5f, 0.8f, 0.95f, 1.0f, 1.5f})
      EXPECT_EQ(UITweener::ApplyMethod(method, f, false), rt::tween::Evaluate(ease, f))
          << static_cast<int>(method) << " at " << f;
  // The toolkit's bounce keeps its own first arc (7.5685), unlike the package's bounce.
  EXPECT_NEAR(UITweener::ApplyMethod(UITweener::Method::BounceIn, 0.2f, false), 7.5685f * 0.04f, 1e-6f);
  // At 0.2 the two arcs give 0.30274 and 0.3025, a gap of 0.00024 that the tolerance of 1e-6 keeps
  // apart.
  EXPECT_NEAR(rt::tween::Evaluate(Ease::OutBounce, 0.2f), 7.5625f * 0.04f, 1e-6f);
}

TEST_F(TweenTest, BeginTakesTheFirstTweenOfGroupZero) {
  rt::GameObject* go = widget->GetGameObject();
  // Added first so that Begin must look past a tweener of another group instead of taking the
  // first one it finds.
  auto* grouped = go->AddComponent<TweenAlpha>();
  grouped->tweenGroup = 3;
  auto* plain = go->AddComponent<TweenAlpha>();
  plain->SetEnabled(false);
  auto* got = TweenAlpha::Begin(go, 2, 0.0f);
  EXPECT_EQ(got, plain);
  EXPECT_TRUE(got->Enabled());
  EXPECT_EQ(got->style, UITweener::Style::Once);
  EXPECT_FLOAT_EQ(got->duration, 2);
  // The rate follows the duration handed to Begin: 1 / 2 = 0.5.
  EXPECT_FLOAT_EQ(got->amountPerDelta(), 0.5f);

  rt::GameObject* other = Child(panel->GetGameObject(), "other");
  other->AddComponent<TweenAlpha>()->tweenGroup = 1;
  auto* added = TweenAlpha::Begin(other, 1, 0.0f);
  // The object's existing tweener is in group 1, so Begin leaves it alone and adds a second one in
  // group 0.
  EXPECT_EQ(added->tweenGroup, 0);
  EXPECT_EQ(other->GetComponents<TweenAlpha>().size(), 2u);
}

TEST_F(TweenTest, UnscaledTimeSwitch) {
  rt::Time::SetTimeScale(0);
  auto* scaled = TweenPosition::Begin(widget->GetGameObject(), 1, {10, 0, 0});
  scaled->ignoreTimeScale = false;
  QuadWidget* other = Quad(panel->GetGameObject(), "o", 0, &src);
  auto* unscaled = TweenPosition::Begin(other->GetGameObject(), 1, {10, 0, 0});
  unscaled->ignoreTimeScale = true;
  // Scaled time stands still at scale 0, while unscaled time still advances by 0.5 s, half of the
  // way to 10.
  h.Step(2, 0.25);
  EXPECT_FLOAT_EQ(widget->GetTransform()->LocalPosition().x, 0);
  EXPECT_NEAR(other->GetTransform()->LocalPosition().x, 5, 1e-4f);
  // The scale is global state, so it is put back to keep later tests running at normal speed.
  rt::Time::SetTimeScale(1);
}

TEST_F(TweenTest, EventDelegatesBindByNameAndReportValidHandlers) {
  std::vector<rt::ui::EventDelegate> list;
  EXPECT_FALSE(rt::ui::EventDelegate::IsValid(list));
  int hits = 0;
  // Delegates built from a target and a name reach their code through a message registered on that
  // target.
  widget->RegisterMessage("OnShowDone", [&](const std::any&) { ++hits; });
  rt::ui::EventDelegate::Add(list, {widget, "OnShowDone"});
  rt::ui::EventDelegate::Add(list, {widget, "OnShowDone"});  // the same pair is kept once
  rt::ui::EventDelegate::Add(list, {widget, ""});
  EXPECT_EQ(list.size(), 2u);
  EXPECT_TRUE(rt::ui::EventDelegate::IsValid(list));
  EXPECT_FALSE(list[1].isValid());
  rt::ui::EventDelegate::Execute(list);
  EXPECT_EQ(hits, 1);
  // A destroyed target is no handler any more.
  rt::Object::DestroyImmediate(widget->GetGameObject());
  // Validity is worked out from the target's state at the time of the call: the list has not been
  // edited, yet it no longer has a usable handler.
  EXPECT_FALSE(rt::ui::EventDelegate::IsValid(list));
  rt::ui::EventDelegate once([&] { ++hits; });
  once.oneShot = true;
  // Set replaces the old entries. The one-shot delegate is removed after its first run, so the
  // second Execute finds nothing and the count goes from 1 to 2.
  rt::ui::EventDelegate::Set(list, once);
  rt::ui::EventDelegate::Execute(list);
  rt::ui::EventDelegate::Execute(list);
  EXPECT_EQ(hits, 2);
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace ui_test
