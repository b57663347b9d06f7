#pragma once
// The platform client's core: owns the main-thread dispatcher, and guards public operations so
// that a failure found before any work reaches its callback on a later frame, never inside the
// call that failed.

#include <functional>

#include "platform/ov_async_manager.h"
#include "platform/ov_result.h"
#include "platform/ov_value.h"

class OVCore {
 public:
  using ResultCallback = std::function<void(const OVResult& result)>;
  using ResultContentCallback =
      std::function<void(const OVResult& result, OVDictionaryPtr content)>;

  // The pool must outlive the core; null means the shared pool.
  explicit OVCore(rt::ThreadPool* pool = nullptr) : asyncManager_(pool) {}

  OVAsyncManager& asyncManager() { return asyncManager_; }
  void RunOnMainThread(std::function<void()> action) {
    asyncManager_.QueueOnMainThread(std::move(action));
  }

  // False, doing nothing, when `expression` holds. Otherwise logs the failure, queues the
  // callback (when present) with `param` for a later frame, and returns true: the caller stops.
  bool AssertCallback(bool expression, const OVResult& param, ResultCallback callback);
  bool AssertCallback(bool expression, const OVResult& param, OVDictionaryPtr param2,
                      ResultContentCallback callback);

 private:
  OVAsyncManager asyncManager_;
};
