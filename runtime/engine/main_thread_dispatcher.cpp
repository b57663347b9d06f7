#include "runtime/engine/main_thread_dispatcher.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "runtime/engine/log.h"

namespace rt {

struct MainThreadDispatcher::State {
  std::mutex mutex;
  std::deque<Action> queue;
  // The queue's length, written under the mutex: the drain of every frame reads it without
  // the lock, so an empty queue costs neither the lock (which a posting socket thread would
  // then wait for) nor a batch.
  std::atomic<size_t> pending{0};
  unsigned long generation = 0;  // counts Clear calls
  bool draining = false;
};

MainThreadDispatcher::MainThreadDispatcher() : s_(std::make_unique<State>()) {}
MainThreadDispatcher::~MainThreadDispatcher() = default;

MainThreadDispatcher& MainThreadDispatcher::Main() {
  static MainThreadDispatcher* dispatcher = new MainThreadDispatcher();  // outlives late posts
  return *dispatcher;
}

void MainThreadDispatcher::Post(Action action) {
  if (!action) return;
  std::lock_guard<std::mutex> lock(s_->mutex);
  s_->queue.push_back(std::move(action));
  s_->pending.store(s_->queue.size(), std::memory_order_release);
}

size_t MainThreadDispatcher::DrainAll() { return Drain(static_cast<size_t>(-1)); }

size_t MainThreadDispatcher::Drain(size_t maxActions) {
  if (maxActions == 0 || s_->pending.load(std::memory_order_acquire) == 0) return 0;
  std::deque<Action> batch;
  unsigned long generation;
  {
    std::lock_guard<std::mutex> lock(s_->mutex);
    if (s_->draining || maxActions == 0) return 0;
    if (maxActions >= s_->queue.size()) {
      batch.swap(s_->queue);
    } else {
      for (size_t i = 0; i < maxActions; ++i) {
        batch.push_back(std::move(s_->queue.front()));
        s_->queue.pop_front();
      }
    }
    s_->pending.store(s_->queue.size(), std::memory_order_release);
    if (batch.empty()) return 0;
    s_->draining = true;
    generation = s_->generation;
  }
  size_t ran = 0;
  for (Action& action : batch) {
    {
      std::lock_guard<std::mutex> lock(s_->mutex);
      if (s_->generation != generation) break;  // cleared by an action
    }
    ++ran;
    try {
      action();
    } catch (const std::exception& e) {
      Debug::LogException(std::string("Main-thread action threw: ") + e.what());
    } catch (...) {
      Debug::LogException("Main-thread action threw a non-standard exception");
    }
    action = nullptr;  // release captures now, on the main thread
  }
  std::lock_guard<std::mutex> lock(s_->mutex);
  s_->draining = false;
  return ran;
}

void MainThreadDispatcher::Clear() {
  std::deque<Action> dropped;
  {
    std::lock_guard<std::mutex> lock(s_->mutex);
    dropped.swap(s_->queue);
    s_->pending.store(0, std::memory_order_release);
    ++s_->generation;
  }
  // Destroyed outside the lock: a capture's destructor may post.
}

size_t MainThreadDispatcher::PendingCount() const {
  std::lock_guard<std::mutex> lock(s_->mutex);
  return s_->queue.size();
}

}  // namespace rt
