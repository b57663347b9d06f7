// The exception log hook: the first exception line after 3 s of quiet goes to the platform's
// log upload; the throttle's time is exchanged atomically, so two threads never both send.

#include "flow/qm_exception_log_hook.h"

#include "flow/qm_flow_ports.h"
#include "runtime/base/clock.h"

void QmExceptionLogHook::Attach() {
  lastSendTimeMs_ = rt::DateTime::UtcNow().ToUnixTimeMilliseconds();
  logHook_ = std::make_unique<rt::Debug::LogListener>(
      [this](const std::string& text, const std::string&, rt::LogType type) {
        if (type == rt::LogType::Exception) Write_ActionLog_Exception(text);
      });
}

void QmExceptionLogHook::Detach() { logHook_.reset(); }

void QmExceptionLogHook::Write_ActionLog_Exception(const std::string& logString) {
  const int64_t now = rt::DateTime::UtcNow().ToUnixTimeMilliseconds();
  int64_t last = lastSendTimeMs_.load();
  // One forward per 3 s, whichever thread wins the exchange.
  if (now - last < 3000 || !lastSendTimeMs_.compare_exchange_strong(last, now)) return;
  ++forwardedExceptions_;
  QmFlowPorts::UploadLog(logString);
}
