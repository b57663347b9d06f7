#include "runtime/engine/thread_pool.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "runtime/engine/log.h"

namespace rt {

ThreadPool::ThreadPool(size_t threadCount) {
  threadCount = std::max<size_t>(1, threadCount);
  threads_.reserve(threadCount);
  for (size_t i = 0; i < threadCount; ++i) threads_.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() { Shutdown(ShutdownMode::DropPending); }

bool ThreadPool::Submit(Work work) {
  if (!work) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return false;
    queue_.push_back(std::move(work));
  }
  wake_.notify_one();
  return true;
}

size_t ThreadPool::Shutdown(ShutdownMode mode) {
  std::deque<Work> dropped;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!stopping_) {
      stopping_ = true;
      dropPending_ = mode == ShutdownMode::DropPending;
    }
    if (dropPending_) dropped.swap(queue_);
  }
  wake_.notify_all();
  std::lock_guard<std::mutex> joinLock(joinMutex_);
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
  return dropped.size();
}

size_t ThreadPool::PendingCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size();
}

bool ThreadPool::IsShutDown() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return stopping_;
}

void ThreadPool::WorkerLoop() {
  for (;;) {
    Work work;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty() || (stopping_ && dropPending_)) return;
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    try {
      work();
    } catch (const std::exception& e) {
      Debug::LogException(std::string("Thread pool work threw: ") + e.what());
    } catch (...) {
      Debug::LogException("Thread pool work threw a non-standard exception");
    }
  }
}

namespace {
std::mutex& SharedMutex() {
  static std::mutex* m = new std::mutex();
  return *m;
}
std::unique_ptr<ThreadPool>& SharedPool() {
  static auto* pool = new std::unique_ptr<ThreadPool>();  // never destroyed: no exit-time joins
  return *pool;
}
}  // namespace

ThreadPool& ThreadPool::Shared() {
  std::lock_guard<std::mutex> lock(SharedMutex());
  auto& pool = SharedPool();
  if (!pool) {
    size_t n = std::clamp<size_t>(std::thread::hardware_concurrency(), 2, 8);
    pool = std::make_unique<ThreadPool>(n);
  }
  return *pool;
}

void ThreadPool::ResetShared() {
  std::unique_ptr<ThreadPool> old;
  {
    std::lock_guard<std::mutex> lock(SharedMutex());
    old = std::move(SharedPool());
  }
  old.reset();
}

}  // namespace rt
