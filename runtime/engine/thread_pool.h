#pragma once
// A fixed set of worker threads for background work (socket pings, file and image work). Work
// never touches game state: it posts its results to MainThreadDispatcher::Main().
//
// Shutdown(RunPending) lets the workers finish everything already submitted; Shutdown(
// DropPending) and the destructor drop what has not started yet. Both wait for the work that is
// running. After shutdown has begun, Submit refuses new work (returns false), also from work
// items. Work that throws is logged. Do not shut a pool down from one of its own work items.

#include <cstddef>
#include <functional>
#include <memory>

namespace rt {

class ThreadPool {
 public:
  using Work = std::function<void()>;
  enum class ShutdownMode { RunPending, DropPending };

  explicit ThreadPool(size_t threadCount);  // at least one thread
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  bool Submit(Work work);
  // Idempotent; returns how many pending items were dropped.
  size_t Shutdown(ShutdownMode mode = ShutdownMode::DropPending);

  size_t ThreadCount() const;
  size_t PendingCount() const;
  bool IsShutDown() const;

  // The process's shared pool (created on first use with a few threads), as the game's
  // "queue a work item" calls use; ResetShared shuts it down, dropping pending work.
  static ThreadPool& Shared();
  static void ResetShared();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace rt
