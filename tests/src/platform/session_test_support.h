#pragma once
// The main thread and timers of the session tests: a queue the test drains one action per
// "frame", and timers that fire only when the test says so.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/ov_main_thread_queue.h"
#include "platform/ov_timer_service.h"

class TestMainThread : public OVMainThreadQueue {
 public:
  void QueueOnMainThread(std::function<void()> action) override {
    {
      std::lock_guard<std::mutex> guard(lock_);
      queue_.push_back(std::move(action));
    }
    wake_.notify_all();
  }

  // Runs the oldest action; false when there is none.
  bool RunOne() {
    std::function<void()> action;
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (queue_.empty()) return false;
      action = std::move(queue_.front());
      queue_.pop_front();
    }
    action();
    return true;
  }

  size_t Pending() const {
    std::lock_guard<std::mutex> guard(lock_);
    return queue_.size();
  }

  // Runs actions one at a time until the condition holds; waits for new actions (bounded).
  bool PumpUntil(const std::function<bool()>& condition,
                 std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
      if (RunOne()) continue;
      std::unique_lock<std::mutex> guard(lock_);
      if (!wake_.wait_until(guard, deadline, [&] { return !queue_.empty(); })) {
        guard.unlock();
        return condition();
      }
    }
    return true;
  }

  // Waits, running nothing, until at least `count` actions are queued (bounded).
  bool WaitForPending(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    std::unique_lock<std::mutex> guard(lock_);
    return wake_.wait_for(guard, limit, [&] { return queue_.size() >= count; });
  }

  // Runs whatever is queued now and whatever arrives within `quiet` of the last action.
  void Drain() {
    while (RunOne()) {
    }
  }

 private:
  mutable std::mutex lock_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
};

class ManualTimers : public OVTimerService {
 public:
  struct Entry {
    std::chrono::milliseconds after;
    std::function<void()> action;
    bool stopped = false;
  };

  std::unique_ptr<OVOneShotTimer> StartOneShot(std::chrono::milliseconds after,
                                               std::function<void()> onExpiry) override {
    auto entry = std::make_shared<Entry>(Entry{after, std::move(onExpiry)});
    {
      std::lock_guard<std::mutex> guard(lock_);
      entries_.push_back(entry);
    }
    struct Handle : OVOneShotTimer {
      std::weak_ptr<Entry> entry;
      std::mutex* lock;
      void Stop() override {
        std::lock_guard<std::mutex> guard(*lock);
        if (auto e = entry.lock()) e->stopped = true;
      }
    };
    auto handle = std::make_unique<Handle>();
    handle->entry = entry;
    handle->lock = &lock_;
    return handle;
  }

  // Fires every timer that is not stopped (as a timer thread would); the number fired.
  int FireAll() {
    std::vector<std::shared_ptr<Entry>> due;
    {
      std::lock_guard<std::mutex> guard(lock_);
      for (auto& entry : entries_) {
        if (!entry->stopped) {
          entry->stopped = true;
          due.push_back(entry);
        }
      }
    }
    for (auto& entry : due) entry->action();
    return static_cast<int>(due.size());
  }

  std::vector<std::chrono::milliseconds> Durations() const {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<std::chrono::milliseconds> out;
    for (auto& entry : entries_) out.push_back(entry->after);
    return out;
  }

  int Running() const {
    std::lock_guard<std::mutex> guard(lock_);
    int count = 0;
    for (auto& entry : entries_) count += !entry->stopped;
    return count;
  }

 private:
  mutable std::mutex lock_;
  std::vector<std::shared_ptr<Entry>> entries_;
};
