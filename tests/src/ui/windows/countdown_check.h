#pragma once
// A shown window's countdown driven by the virtual clock: the text is right from the first frame,
// is not made again while the whole seconds left stand still, and follows them as they move.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "foundation/util/qm_util_time.h"
#include "runtime/base/clock.h"
#include "runtime/base/date_time.h"
#include "runtime/base/time_span.h"
#include "runtime/ui/widgets/ui_label.h"

namespace countdown_check {

struct Countdown {
  std::function<void(int)> frames;                      // runs that many frames
  std::function<std::string()> shown;                   // the text the window shows
  std::function<void(const std::string&)> overwrite;    // puts a text where the window writes its own
};

// A countdown a label shows.
inline Countdown OnLabel(std::function<void(int)> frames, rt::ui::UILabel* label) {
  return {std::move(frames), [label] { return label->text(); },
          [label](const std::string& text) { label->SetText(text); }};
}

// `end` lies 65.5 s after the clock's now when called, so the text counts minutes and seconds.
inline void ExpectTheCountFollowsWholeSeconds(rt::ManualClock& clock, rt::DateTime end, const Countdown& c) {
  const std::string first = QmUtil::GetRemainTime(end);
  EXPECT_EQ(c.shown(), first) << "right after showing";
  // Within the same second nothing is written: a text put there stays.
  c.overwrite("kept");
  c.frames(5);
  clock.Advance(rt::TimeSpan::FromMilliseconds(400));
  c.frames(1);
  EXPECT_EQ(c.shown(), "kept") << "made again while the seconds stood";
  struct Case {
    int advanceMs;
    const char* why;
  };
  const Case cases[] = {{600, "a second later"}, {59'000, "a minute later"}};
  for (const Case& step : cases) {
    clock.Advance(rt::TimeSpan::FromMilliseconds(step.advanceMs));
    c.frames(1);
    EXPECT_EQ(c.shown(), QmUtil::GetRemainTime(end)) << step.why;
    EXPECT_NE(c.shown(), first) << step.why;
  }
}

}  // namespace countdown_check
