#pragma once
// Where work from other threads is handed to the main thread. The platform client's dispatcher
// implements it; every callback of the session reaches the main thread through it.

#include <functional>

namespace rt {
class MainThreadDispatcher;
}

class OVMainThreadQueue {
 public:
  virtual ~OVMainThreadQueue() = default;
  // Any thread; the action later runs on the main thread, in queue order.
  virtual void QueueOnMainThread(std::function<void()> action) = 0;
};

// The queue over the engine's main-thread dispatcher.
class OVDispatcherQueue : public OVMainThreadQueue {
 public:
  explicit OVDispatcherQueue(rt::MainThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {}
  void QueueOnMainThread(std::function<void()> action) override;

 private:
  rt::MainThreadDispatcher& dispatcher_;
};
