#pragma once
// The platform client's way back to the main thread: a queue that the frame loop drains at most
// one action per frame (so a burst of replies is spread over frames), and a runner of background
// work on the thread pool. While disabled, new work is dropped and what was queued is discarded.

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/ov_main_thread_queue.h"

namespace rt {
class Engine;
class ThreadPool;
}  // namespace rt

class OVAsyncManager : public OVMainThreadQueue {
 public:
  // The pool must outlive the manager; null means the shared pool.
  explicit OVAsyncManager(rt::ThreadPool* pool = nullptr);
  ~OVAsyncManager() override;
  OVAsyncManager(const OVAsyncManager&) = delete;
  OVAsyncManager& operator=(const OVAsyncManager&) = delete;

  // Any thread. Dropped while disabled.
  void QueueOnMainThread(std::function<void()> action) override;
  // Any thread. The action runs on a pool thread, unless the manager is disabled by then.
  void RunAsync(std::function<void()> action);

  // Main thread. Clears the disabled state and drains one action at the dispatch point of
  // every frame of `engine` (the first step at once), until Disable.
  void Enable(rt::Engine& engine);
  // Main thread. Stops the per-frame step and discards every queued action unrun.
  void Disable();
  bool IsDisabled() const;

  // Main thread. One dispatch step: runs the oldest action; false when none was queued. An
  // action that throws is logged and costs only itself.
  bool RunOne();
  size_t PendingCount() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};
