/*
 * Runs callbacks at their deadlines on a single thread. StartOneShot stores an entry under its due
 * time; the thread in Run sleeps until the earliest is due, takes it out and calls it. A
 * ThreadTimer handle removes its entry by id. Callbacks share the one thread, so a slow one delays
 * those behind it.
 */
#include "platform/ov_timer_service.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

class ThreadTimers : public OVTimerService, public std::enable_shared_from_this<ThreadTimers> {
 public:
  using Clock = std::chrono::steady_clock;

  ThreadTimers() : thread_([this] { Run(); }) {}
  // Entries still waiting are dropped, not run; the join waits for a callback already running.
  ~ThreadTimers() override {
    {
      std::lock_guard<std::mutex> guard(lock_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  std::unique_ptr<OVOneShotTimer> StartOneShot(std::chrono::milliseconds after,
                                               std::function<void()> onExpiry) override;

  void Cancel(uint64_t id) {
    std::lock_guard<std::mutex> guard(lock_);
    for (auto it = due_.begin(); it != due_.end(); ++it) {
      if (it->second.id == id) {
        due_.erase(it);
        return;
      }
    }
  }

 private:
  struct Entry {
    uint64_t id;
    std::function<void()> action;
  };

  void Run() {
    std::unique_lock<std::mutex> guard(lock_);
    while (!stopping_) {
      if (due_.empty()) {
        wake_.wait(guard);
        continue;
      }
      auto first = due_.begin();
      if (Clock::now() < first->first) {
        wake_.wait_until(guard, first->first);
        continue;
      }
      std::function<void()> action = std::move(first->second.action);
      due_.erase(first);
      // The callback runs without the lock so that it can start or stop timers itself. Its entry
      // is already gone, so a Cancel from now on finds nothing.
      guard.unlock();
      action();
      guard.lock();
    }
  }

  std::mutex lock_;
  std::condition_variable wake_;
  std::multimap<Clock::time_point, Entry> due_;
  uint64_t nextId_ = 0;
  bool stopping_ = false;
  // Declared last: the thread starts during construction and uses the members above at once.
  std::thread thread_;
};

class ThreadTimer : public OVOneShotTimer {
 public:
  ThreadTimer(std::weak_ptr<ThreadTimers> owner, uint64_t id) : owner_(std::move(owner)), id_(id) {}
  void Stop() override {
    if (auto owner = owner_.lock()) owner->Cancel(id_);
  }

 private:
  std::weak_ptr<ThreadTimers> owner_;
  uint64_t id_;
};

std::unique_ptr<OVOneShotTimer> ThreadTimers::StartOneShot(std::chrono::milliseconds after,
                                                           std::function<void()> onExpiry) {
  uint64_t id;
  {
    std::lock_guard<std::mutex> guard(lock_);
    id = ++nextId_;
    due_.emplace(Clock::now() + after, Entry{id, std::move(onExpiry)});
  }
  // The new entry may be due before the one the thread sleeps for, say in 5 s against 30 s, so the
  // thread has to look again.
  wake_.notify_all();
  return std::make_unique<ThreadTimer>(weak_from_this(), id);
}

}  // namespace

std::shared_ptr<OVTimerService> MakeThreadTimerService() {
  return std::make_shared<ThreadTimers>();
}
