// The home's event widget counts the time left in whole seconds: its label is written when the
// count moves, and not again in the frames between.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine_harness.h"
#include "foundation/util/qm_util_time.h"
#include "runtime/base/clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/windows/loginbonus/qm_ui_window_welcome_event_promotion.h"

namespace {

TEST(EventQuestWidgetTest, TheRemainingTimeIsWrittenOnlyWhenItsSecondsMove) {
  testing_support::EngineHarness h;
  const rt::DateTime start(2026, 3, 1, 12, 0, 0, rt::DateTimeKind::Utc);
  auto clock = std::make_shared<rt::ManualClock>(start);
  rt::ScopedClock scoped(clock);

  auto* label = rt::GameObject::Create("RemainTime")->AddComponent<rt::ui::UILabel>();
  auto* widget = rt::GameObject::Create("EventQuest")->AddComponent<QmUIWindowWidgetEventQuest>();
  widget->m_RemainTime = rt::Ref<rt::ui::UILabel>(label);
  widget->ExpireTime = start + rt::TimeSpan::FromSeconds(65.5);
  h.Step();
  const std::string first = QmUtil::GetRemainTime(widget->ExpireTime);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(label->text(), first);

  // Within the same second nothing is written: a text put there stays.
  label->SetText("kept");
  h.Step(5);
  clock->Advance(rt::TimeSpan::FromMilliseconds(400));
  h.Step();
  EXPECT_EQ(label->text(), "kept");

  // Each step below moves the count: the label follows it, down to nothing left.
  struct Case {
    int advanceMs;
    const char* why;
  };
  const Case cases[] = {{600, "a second later"}, {59'000, "a minute later"}, {6'000, "past the end"}};
  for (const Case& c : cases) {
    clock->Advance(rt::TimeSpan::FromMilliseconds(c.advanceMs));
    h.Step();
    EXPECT_EQ(label->text(), QmUtil::GetRemainTime(widget->ExpireTime)) << c.why;
    EXPECT_NE(label->text(), first) << c.why;
  }
  EXPECT_EQ(label->text(), QmUtil::GetLabelTime(int64_t{0}, false));
}

}  // namespace
