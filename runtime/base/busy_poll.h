#pragma once
// The I/O threads' short wait after an event: the loop polls a moment before it sleeps, so the
// answer it is about to get (a pong, a reply, the next request) finds it awake, sooner than a
// sleeping thread wakes.
//
// Each empty poll yields the core: on a core shared by both ends' I/O threads, the one that has
// the frame runs at once instead of after the other's whole window. A yield that kept the core
// away for longer than an answer takes, twice in a row (once may be a preemption on a busy
// machine), means it is shared with work that does not yield (a frame loop, a build): a polling
// thread then gets it back only after that work's slice, while a sleeping one woken by its event
// gets it at once, so the loop sleeps straight away for a while.

#include <chrono>
#include <thread>
#include <utility>

namespace rt {

struct ThreadYield {
  void operator()() const { std::this_thread::yield(); }
};

template <typename Clock = std::chrono::steady_clock, typename Yield = ThreadYield>
class BusyPoll {
 public:
  static constexpr std::chrono::microseconds kWindow{200};
  static constexpr std::chrono::microseconds kLongYield{300};
  static constexpr std::chrono::milliseconds kQuiet{50};

  BusyPoll() = default;
  explicit BusyPoll(Yield yield) : yield_(std::move(yield)) {}

  // Called after each event: polls (`poll()` gives the handlers it ran) until kWindow passes
  // without one or `stopped()`; returns at once while the core is found shared.
  template <typename Poll, typename Stopped>
  void AfterEvent(Poll&& poll, Stopped&& stopped) {
    auto now = Clock::now();
    if (now < quietUntil_) return;
    auto until = now + kWindow;
    while (!stopped()) {
      if (poll() > 0) {
        until = Clock::now() + kWindow;
        continue;
      }
      const auto before = Clock::now();
      if (before >= until) return;
      yield_();
      const auto after = Clock::now();
      // Two long yields in a row: one alone may be a preemption on a busy machine.
      if (after - before <= kLongYield) {
        longYields_ = 0;
      } else if (++longYields_ >= 2) {
        longYields_ = 0;
        quietUntil_ = after + kQuiet;
        return;
      }
    }
  }

 private:
  Yield yield_{};
  typename Clock::time_point quietUntil_{};
  int longYields_ = 0;
};

}  // namespace rt
