/*
 * Runs submitted functions on a fixed set of threads that take them from one queue, oldest first.
 * Submit, the workers and Shutdown meet in State, whose mutex guards the queue and both stop
 * flags. Work runs with that mutex released, so an item may itself call Submit. The shared pool is
 * built on demand behind a lock of its own.
 */
#include "runtime/engine/thread_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/engine/log.h"

namespace rt {

struct ThreadPool::State {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Work> queue;
  bool stopping = false;
  bool dropPending = false;
  std::vector<std::thread> threads;
  std::mutex joinMutex;  // one Shutdown joins; a concurrent one waits for it

  void WorkerLoop();
};

ThreadPool::ThreadPool(size_t threadCount) : s_(std::make_unique<State>()) {
  threadCount = std::max<size_t>(1, threadCount);
  s_->threads.reserve(threadCount);
  State* s = s_.get();
  for (size_t i = 0; i < threadCount; ++i) s_->threads.emplace_back([s] { s->WorkerLoop(); });
}

size_t ThreadPool::ThreadCount() const { return s_->threads.size(); }

ThreadPool::~ThreadPool() { Shutdown(ShutdownMode::DropPending); }

bool ThreadPool::Submit(Work work) {
  if (!work) return false;
  {
    std::lock_guard<std::mutex> lock(s_->mutex);
    if (s_->stopping) return false;
    s_->queue.push_back(std::move(work));
  }
  s_->wake.notify_one();
  return true;
}

size_t ThreadPool::Shutdown(ShutdownMode mode) {
  std::deque<Work> dropped;
  {
    std::lock_guard<std::mutex> lock(s_->mutex);
    // The first call fixes the mode: DropPending after RunPending drops nothing and returns 0, but
    // still waits for the workers to drain the queue.
    if (!s_->stopping) {
      s_->stopping = true;
      s_->dropPending = mode == ShutdownMode::DropPending;
    }
    if (s_->dropPending) dropped.swap(s_->queue);
  }
  s_->wake.notify_all();
  std::lock_guard<std::mutex> joinLock(s_->joinMutex);
  for (std::thread& t : s_->threads)
    if (t.joinable()) t.join();
  return dropped.size();
}

size_t ThreadPool::PendingCount() const {
  std::lock_guard<std::mutex> lock(s_->mutex);
  return s_->queue.size();
}

bool ThreadPool::IsShutDown() const {
  std::lock_guard<std::mutex> lock(s_->mutex);
  return s_->stopping;
}

void ThreadPool::State::WorkerLoop() {
  for (;;) {
    Work work;
    {
      std::unique_lock<std::mutex> lock(mutex);
      wake.wait(lock, [this] { return stopping || !queue.empty(); });
      // An empty queue here means stopping, since the wait ends only for work or a stop. With
      // RunPending a worker therefore leaves only once the queue is drained.
      if (queue.empty() || (stopping && dropPending)) return;
      work = std::move(queue.front());
      queue.pop_front();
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
    // hardware_concurrency may return 0 for an unknown count; the clamp turns 0 into 2 and 16 into
    // 8.
    size_t n = std::clamp<size_t>(std::thread::hardware_concurrency(), 2, 8);
    pool = std::make_unique<ThreadPool>(n);
  }
  return *pool;
}

void ThreadPool::ResetShared() {
  // Moved out under the lock but joined after its release, so a running item that calls Shared()
  // does not deadlock; it gets a new pool.
  std::unique_ptr<ThreadPool> old;
  {
    std::lock_guard<std::mutex> lock(SharedMutex());
    old = std::move(SharedPool());
  }
  old.reset();
}

}  // namespace rt
