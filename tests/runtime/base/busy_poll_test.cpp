#include "runtime/base/busy_poll.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>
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

// A yield that gives the core away for `away` (the first one for `first`, when set); the core
// went to another thread whenever it was given away for any time.
struct StepYield {
  microseconds away;
  int* count;
  microseconds first{-1};
  bool gaveAway = false;
  void operator()() {
    const microseconds step = *count == 0 && first.count() >= 0 ? first : away;
    StepClock::Advance(step);
    gaveAway = gaveAway || step.count() > 0;
    ++*count;
  }
  bool Switched() { return std::exchange(gaveAway, false); }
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

// A free core is yielded only to find out whether it still is (once every kProbe), not at each
// empty poll; a core that went to another thread at two probes in a row is yielded at each one.
TEST(BusyPoll, YieldsAtEachEmptyPollOnlyOnceTheCoreWentElsewhereTwiceInARow) {
  struct Case {
    const char* name;
    microseconds yieldAway, firstYieldAway;
    int yieldsAtLeast, yieldsAtMost;
  };
  const int probes = static_cast<int>(microseconds(360) / Poll::kProbe) + 1;
  const Case cases[] = {
      {"free core", microseconds(0), microseconds(-1), 1, probes},
      {"another thread ran once (a kernel worker)", microseconds(0), microseconds(1), 1, probes},
      {"the peer's I/O thread on the core", microseconds(1), microseconds(-1), 100, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepClock::current = StepClock::time_point{} + milliseconds(1000);
    int yields = 0;
    Poll wait(StepYield{c.yieldAway, &yields, c.firstYieldAway});
    const auto start = StepClock::now();
    Events events{{start + microseconds(50), start + microseconds(150)}};
    wait.AfterEvent([&] { return events.Poll(); }, [] { return false; });
    EXPECT_TRUE(events.due.empty());
    EXPECT_GE(yields, c.yieldsAtLeast);
    EXPECT_LE(yields, c.yieldsAtMost);
  }
}

// Two threads yielding one core to each other stay there while another core idles: after kShared
// of sharing the wait ends although events keep coming (the thread sleeps till its next one and
// wakes where the scheduler puts it), once; a free core's wait lasts as long as the events.
TEST(BusyPoll, ACoreSharedForAWhileIsLeftForASleepOnce) {
  struct Case {
    const char* name;
    microseconds yieldAway;
    bool endsEarly;
  };
  const Case cases[] = {
      {"free core", microseconds(0), false},
      {"the peer's I/O thread on the core", microseconds(1), true},
  };
  const auto stream = Poll::kShared + milliseconds(15);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepClock::current = StepClock::time_point{} + milliseconds(1000);
    int yields = 0;
    Poll wait(StepYield{c.yieldAway, &yields});
    const auto start = StepClock::now();
    Events events;
    for (auto at = microseconds(150); at < stream; at += microseconds(150)) events.due.push_back(start + at);
    wait.AfterEvent([&] { return events.Poll(); }, [] { return false; });
    const auto first = StepClock::now() - start;
    if (c.endsEarly) {
      EXPECT_GE(first, Poll::kShared);
      EXPECT_LE(first, Poll::kShared + milliseconds(1));
      EXPECT_FALSE(events.due.empty());
      // Woken by the next event, it polls on through the rest of the stream.
      wait.AfterEvent([&] { return events.Poll(); }, [] { return false; });
    }
    EXPECT_TRUE(events.due.empty());
    EXPECT_GE(StepClock::now() - start, stream);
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
