#pragma once
// The way back to the main thread. Any thread posts actions; the frame loop drains the queue at
// one fixed point of each frame. Actions run in the order they were posted. An action posted
// while the queue is being drained (by another thread or by an action) runs at the next drain.
// An action that throws is logged and the rest still run. A drain started from inside an action
// does nothing, so the order is kept.

#include <cstddef>
#include <functional>
#include <memory>

namespace rt {

class MainThreadDispatcher {
 public:
  using Action = std::function<void()>;

  MainThreadDispatcher();
  ~MainThreadDispatcher();
  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  // The process's dispatcher, which the frame loop drains.
  static MainThreadDispatcher& Main();

  // Any thread. An empty action is ignored.
  void Post(Action action);

  // Main thread. Runs what was pending when the drain began (DrainAll) or at most maxActions of
  // it (Drain); returns how many actions ran, thrown ones included.
  size_t DrainAll();
  size_t Drain(size_t maxActions);

  // Drops every pending action. Called from inside an action, it also drops the rest of the
  // batch that drain took.
  void Clear();
  size_t PendingCount() const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace rt
