#pragma once
// One-shot and periodic timers for background services (pings every 30 s, a 5 s pong deadline,
// request time-outs). Code that needs timers takes a Timers&, so tests hand it ManualTimers and
// move time by hand, while the client uses RealTimeTimers, whose callbacks run on its own
// thread. Callbacks never touch game state: they post to the main-thread dispatcher.
//
// Timers due at the same moment fire in the order they were scheduled. A periodic timer is due
// again one period after the moment it was due (fixed rate). Callbacks run without any lock
// held, so they may schedule and cancel timers, their own included. Cancel returns true when it
// stopped a timer that was still to fire; a callback that is already running is not
// interrupted, but a cancelled periodic timer fires no more. A callback that throws is logged.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace rt {

using TimerId = uint64_t;  // 0 is never a timer

class Timers {
 public:
  virtual ~Timers() = default;
  // Milliseconds on this service's own monotonic clock.
  virtual int64_t NowMs() const = 0;
  // A negative delay counts as 0.
  virtual TimerId ScheduleOnce(int64_t delayMs, std::function<void()> callback) = 0;
  // First after firstDelayMs, then every periodMs (at least 1).
  virtual TimerId SchedulePeriodic(int64_t firstDelayMs, int64_t periodMs,
                                   std::function<void()> callback) = 0;
  virtual bool Cancel(TimerId id) = 0;
  virtual size_t PendingCount() const = 0;
};

// The thread-safe ordered set of timers that both services share.
class TimerQueue {
 public:
  TimerQueue();
  ~TimerQueue();
  TimerQueue(const TimerQueue&) = delete;
  TimerQueue& operator=(const TimerQueue&) = delete;

  TimerId Add(int64_t dueMs, int64_t periodMs, std::function<void()> callback);  // period 0: once
  bool Cancel(TimerId id);
  std::optional<int64_t> NextDueMs() const;
  // Runs the earliest timer due at or before nowMs; false when none is due.
  bool RunOneDue(int64_t nowMs);
  void Clear();
  size_t Count() const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// Time stands still until a test moves it. AdvanceBy fires every timer that falls due on the
// way, in order, on the calling thread, with NowMs() reading each timer's due time while it
// runs; timers scheduled by callbacks fire in the same call when they fall due within it.
class ManualTimers : public Timers {
 public:
  explicit ManualTimers(int64_t startMs = 0) : now_(startMs) {}
  int64_t NowMs() const override;
  TimerId ScheduleOnce(int64_t delayMs, std::function<void()> callback) override;
  TimerId SchedulePeriodic(int64_t firstDelayMs, int64_t periodMs,
                           std::function<void()> callback) override;
  bool Cancel(TimerId id) override;
  size_t PendingCount() const override;
  // Returns how many callbacks ran.
  size_t AdvanceBy(int64_t ms);

 private:
  std::atomic<int64_t> now_;
  TimerQueue queue_;
};

// Timers on the steady clock, fired by one thread of their own. The destructor stops that
// thread (waiting for a running callback) and drops the timers still pending; do not destroy
// the service from one of its own callbacks.
class RealTimeTimers : public Timers {
 public:
  RealTimeTimers();
  ~RealTimeTimers() override;
  RealTimeTimers(const RealTimeTimers&) = delete;
  RealTimeTimers& operator=(const RealTimeTimers&) = delete;

  int64_t NowMs() const override;
  TimerId ScheduleOnce(int64_t delayMs, std::function<void()> callback) override;
  TimerId SchedulePeriodic(int64_t firstDelayMs, int64_t periodMs,
                           std::function<void()> callback) override;
  bool Cancel(TimerId id) override;
  size_t PendingCount() const override;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace rt
