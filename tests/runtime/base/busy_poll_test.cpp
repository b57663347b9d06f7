#include "runtime/base/busy_poll.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// A clock moved only by the polls and yields below.
struct StepClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<StepClock>;
  static constexpr bool is_steady = true;
  static inline time_point current{};
  static time_point now() { return current; }
  static void Advance(duration step) { current += step; }
};

// A yield that gives the core away for `away` (the first one for `first`, when set).
struct StepYield {
  microseconds away;
  int* count;
  microseconds first{-1};
  void operator()() const {
    StepClock::Advance(*count == 0 && first.count() >= 0 ? first : away);
    ++*count;
  }
};

using Poll = rt::BusyPoll<StepClock, StepYield>;

// One poll takes a microsecond and runs a handler when an event is due.
struct Events {
  std::vector<StepClock::time_point> due;
  int polls = 0;
  size_t Poll() {
    ++polls;
    StepClock::Advance(microseconds(1));
    for (auto it = due.begin(); it != due.end(); ++it) {
      if (*it <= StepClock::now()) {
        due.erase(it);
        return 1;
      }
    }
    return 0;
  }
};

// How long the wait after an event lasts and whether the next events are polled for, by what a
// yield gives away: nothing (a free core), the peer's work on a shared core, another thread's
// whole slice each time, or once (a preemption on a busy machine, which is no shared core).
TEST(BusyPoll, PollsUntilTheWindowPassesUnlessAYieldShowsTheCoreTakenByBusyWork) {
  struct Case {
    const char* name;
    microseconds yieldAway, firstYieldAway;
    microseconds firstWaitAtLeast, firstWaitAtMost;
    bool pollsTenMillisecondsLater;
  };
  const Case cases[] = {
      {"free core", microseconds(0), microseconds(-1), microseconds(350), microseconds(360), true},
      {"the peer's I/O thread on the core", microseconds(100), microseconds(-1), microseconds(350), microseconds(460),
       true},
      {"a busy thread's slice", microseconds(2000), microseconds(-1), microseconds(4000), microseconds(4010), false},
      {"a preemption once", microseconds(0), microseconds(2000), microseconds(2200), microseconds(2210), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepClock::current = StepClock::time_point{} + milliseconds(1000);
    int yields = 0;
    Poll wait(StepYield{c.yieldAway, &yields, c.firstYieldAway});
    const auto start = StepClock::now();
    Events events{{start + microseconds(50), start + microseconds(150)}};
    wait.AfterEvent([&] { return events.Poll(); }, [] { return false; });
    const auto waited = StepClock::now() - start;
    EXPECT_GE(waited, c.firstWaitAtLeast);
    EXPECT_LE(waited, c.firstWaitAtMost);
    EXPECT_GT(yields, 0);

    StepClock::Advance(milliseconds(10));
    Events later;
    wait.AfterEvent([&] { return later.Poll(); }, [] { return false; });
    EXPECT_EQ(later.polls > 0, c.pollsTenMillisecondsLater);

    // Past the quiet while, a shared core is tried again.
    StepClock::Advance(Poll::kQuiet);
    Events after;
    wait.AfterEvent([&] { return after.Poll(); }, [] { return false; });
    EXPECT_GT(after.polls, 0);
  }
}

TEST(BusyPoll, AStoppedLoopEndsTheWaitAtOnce) {
  StepClock::current = StepClock::time_point{} + milliseconds(1000);
  int yields = 0;
  Poll wait(StepYield{microseconds(0), &yields});
  Events events;
  wait.AfterEvent([&] { return events.Poll(); }, [] { return true; });
  EXPECT_EQ(events.polls, 0);
}

}  // namespace
