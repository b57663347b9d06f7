#pragma once
// The main thread of the session tests: the engine's dispatcher, drained by the test one action
// per "frame", with a wake-up so that tests wait for work without polling the clock.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "platform/ov_main_thread_queue.h"
#include "runtime/engine/main_thread_dispatcher.h"

class TestMainThread : public OVMainThreadQueue {
 public:
  void QueueOnMainThread(std::function<void()> action) override {
    {
      std::lock_guard<std::mutex> guard(lock_);
      dispatcher_.Post(std::move(action));
    }
    wake_.notify_all();
  }

  // Runs the oldest action; false when there is none.
  bool RunOne() { return dispatcher_.Drain(1) == 1; }
  size_t Pending() const { return dispatcher_.PendingCount(); }

  // Runs actions one at a time until the condition holds; waits for new actions (bounded).
  bool PumpUntil(const std::function<bool()>& condition,
                 std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
      if (RunOne()) continue;
      std::unique_lock<std::mutex> guard(lock_);
      if (!wake_.wait_until(guard, deadline, [&] { return dispatcher_.PendingCount() > 0; })) {
        guard.unlock();
        return condition();
      }
    }
    return true;
  }

  // Waits, running nothing, until at least `count` actions are queued (bounded).
  bool WaitForPending(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    std::unique_lock<std::mutex> guard(lock_);
    return wake_.wait_for(guard, limit, [&] { return dispatcher_.PendingCount() >= count; });
  }

  void Drain() {
    while (RunOne()) {
    }
  }

 private:
  std::mutex lock_;
  std::condition_variable wake_;
  rt::MainThreadDispatcher dispatcher_;
};
