#pragma once
// The I/O threads' short wait after an event: the loop polls a moment before it sleeps, so the
// answer it is about to get (a pong, a reply, the next request) finds it awake, sooner than a
// sleeping thread wakes.
//
// On a core shared by both ends' I/O threads, the one that has the frame must run at once instead
// of after the other's whole window, so there each empty poll yields the core. On a free core a
// yield is a system call between two polls for nothing, so there the loop yields only once every
// kProbe, to find out: the core went to another thread at two probes in a row (once may be a
// kernel worker or a timer) marks it shared for kShared, renewed while it stays so. Two threads
// yielding one core to each other both stay recently run, and the scheduler then moves neither to
// a core gone idle for tens of milliseconds: after kShared of sharing the loop sleeps till its
// next event once, and its wake-up takes an idle core if there is one.
// A yield that kept the core away for longer than an answer takes, twice in a row (once may be a
// preemption on a busy machine), means it is shared with work that does not yield (a frame loop,
// a build): a polling thread then gets it back only after that work's slice, while a sleeping one
// woken by its event gets it at once, so the loop sleeps straight away for a while.

#include <chrono>
#include <thread>
#include <utility>

#if defined(__linux__)
#include <sys/resource.h>
#endif

namespace rt {

// Yields the core; Switched() tells whether another thread had it since the last asking (the
// thread's count of switches it did not ask for moved). Where that count is not kept, every core
// is taken as shared.
class ThreadYield {
 public:
  void operator()() const { std::this_thread::yield(); }
  bool Switched() {
#if defined(__linux__)
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) != 0) return true;
    const bool switched = usage.ru_nivcsw != switches_;
    switches_ = usage.ru_nivcsw;
    return switched;
#else
    return true;
#endif
  }

 private:
  long switches_ = 0;
};

template <typename Clock = std::chrono::steady_clock, typename Yield = ThreadYield>
class BusyPoll {
 public:
  static constexpr std::chrono::microseconds kWindow{200};
  static constexpr std::chrono::microseconds kLongYield{300};
  static constexpr std::chrono::milliseconds kQuiet{50};
  static constexpr std::chrono::microseconds kProbe{20};
  static constexpr std::chrono::milliseconds kShared{20};
  // Asking whether the core went elsewhere is a system call too: on a shared core, only this often.
  static constexpr std::chrono::milliseconds kRecheck{1};

  BusyPoll() = default;
  explicit BusyPoll(Yield yield) : yield_(std::move(yield)) {}

  // Called after each event: polls (`poll()` gives the handlers it ran) until kWindow passes
  // without one or `stopped()`; returns at once while the core is found shared with busy work.
  template <typename Poll, typename Stopped>
  void AfterEvent(Poll&& poll, Stopped&& stopped) {
    auto now = Clock::now();
    if (now < quietUntil_) return;
    auto until = now + kWindow;
    auto probe = now;
    while (!stopped()) {
      if (poll() > 0) {
        until = Clock::now() + kWindow;
        continue;
      }
      const auto before = Clock::now();
      if (before >= until) return;
      if (before < sharedUntil_ || before >= probe) {
        yield_();
        const auto after = Clock::now();
        if (after - before <= kLongYield) {
          longYields_ = 0;
        } else if (++longYields_ >= 2) {
          longYields_ = 0;
          quietUntil_ = after + kQuiet;
          return;
        }
        if (after >= probe) {
          // After a long yield the next empty poll yields again, to tell busy work at once.
          probe = longYields_ > 0 ? after : after + kProbe;
          if (!yield_.Switched()) {
            switchedChecks_ = 0;
            continue;
          }
          if (++switchedChecks_ < 2) continue;
          if (after >= sharedUntil_) sleepAt_ = after + kShared;
          sharedUntil_ = after + kShared;
          if (longYields_ == 0) probe = after + kRecheck;
          if (after >= sleepAt_) {
            sharedUntil_ = {};
            switchedChecks_ = 0;
            return;
          }
        }
      }
    }
  }

 private:
  Yield yield_{};
  typename Clock::time_point quietUntil_{};
  typename Clock::time_point sharedUntil_{};
  typename Clock::time_point sleepAt_{};
  int longYields_ = 0;
  int switchedChecks_ = 0;
};

}  // namespace rt
