#pragma once
// QmExceptionLogHook: the engine log's exception lines forwarded to the platform's log upload,
// at most one per 3 s, from whichever thread logs them. Listens from Attach to Detach.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/engine/log.h"

class QmExceptionLogHook {
 public:
  void Attach();
  void Detach();
  // Any thread.
  void Write_ActionLog_Exception(const std::string& logString);
  int ForwardedExceptions() const { return forwardedExceptions_.load(); }

 private:
  std::atomic<int64_t> lastSendTimeMs_{0};
  std::atomic<int> forwardedExceptions_{0};
  std::unique_ptr<rt::Debug::LogListener> logHook_;
};
