#include "runtime/engine/main_thread_dispatcher.h"

#include <exception>
#include <string>

#include "runtime/engine/log.h"

namespace rt {

MainThreadDispatcher& MainThreadDispatcher::Main() {
  static MainThreadDispatcher* dispatcher = new MainThreadDispatcher();  // outlives late posts
  return *dispatcher;
}

void MainThreadDispatcher::Post(Action action) {
  if (!action) return;
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back(std::move(action));
}

size_t MainThreadDispatcher::DrainAll() { return Drain(static_cast<size_t>(-1)); }

size_t MainThreadDispatcher::Drain(size_t maxActions) {
  std::deque<Action> batch;
  unsigned long generation;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (draining_ || maxActions == 0) return 0;
    if (maxActions >= queue_.size()) {
      batch.swap(queue_);
    } else {
      for (size_t i = 0; i < maxActions; ++i) {
        batch.push_back(std::move(queue_.front()));
        queue_.pop_front();
      }
    }
    if (batch.empty()) return 0;
    draining_ = true;
    generation = generation_;
  }
  size_t ran = 0;
  for (Action& action : batch) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (generation_ != generation) break;  // cleared by an action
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
  std::lock_guard<std::mutex> lock(mutex_);
  draining_ = false;
  return ran;
}

void MainThreadDispatcher::Clear() {
  std::deque<Action> dropped;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(queue_);
    ++generation_;
  }
  // Destroyed outside the lock: a capture's destructor may post.
}

size_t MainThreadDispatcher::PendingCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size();
}

}  // namespace rt
