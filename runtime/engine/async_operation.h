#pragma once
// An operation that completes over frames (scene loads, bundle and web requests): progress in
// 0..1 and a done flag that routines can wait on (`co_await op;` with a named AsyncOperationPtr).

#include <memory>

#include "runtime/base/signal.h"

namespace rt {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool IsDone() const { return done_; }
  float Progress() const { return progress_; }
  // While false, a scene load stops at 0.9 and does not activate.
  bool AllowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  // Raised once, when the operation completes.
  Sink<void(AsyncOperation&)> Completed() { return completed_.GetSink(); }

  // For the producer of the operation.
  void SetProgress(float progress) { progress_ = progress; }
  void Complete();

 private:
  bool done_ = false;
  bool allowSceneActivation_ = true;
  float progress_ = 0;
  int priority_ = 0;
  Signal<void(AsyncOperation&)> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace rt
