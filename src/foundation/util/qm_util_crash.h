#pragma once
// The crash-report facet of the utility class: reports of unexpected states, gated by the
// splash screen's flag and by remote switches, exception reports throttled to one per 3 seconds
// of device time; and the cutting of call-stack texts.
//
// The utility class is a namespace so that each facet has its own header.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/date_time.h"

namespace QmUtil {

// Crash reporting is ready (set when the splash screen starts).
inline bool InitCrashlytics = false;
// Remote switches, overwritten from the platform options after start-up.
inline bool UseFabricLog = true;
inline bool UseFabricProtocol = false;
inline bool UseFabricException = true;
// Device UTC time of the last report that passed the throttle; the device time at start-up
// (or at ResetCrashState), so reports in the first 3 seconds are dropped too.
extern rt::DateTime lastSendTime;
// Separators of call-stack lines: the platform's line break.
inline std::vector<std::string> StringDelimiters{"\n"};

// Protocol traffic is never logged.
inline bool IsFabricLog() { return false; }
inline bool IsFabricProtocol() { return false; }

void Fabric_Log(std::string_view log);
void Fabric_KeyValue(std::string_view key, std::string_view value);
// `removeLine`: call-stack lines of the reporting code; it changes nothing recorded.
void Fabric_Exception(std::string_view name, std::string_view reason, int removeLine);
void Fabric_Exception(std::string_view name);
void Fabric_Exception(const std::exception& exception);
void Fabric_Exception_AddString(std::string_view name, std::string_view reason,
                                std::string_view addString);
void Fabric_ExceptionTrace(std::string_view name, std::string_view reason,
                           std::string_view stackTrace);

// Drops the first `lineCount` lines; `addString` goes at the end of the first kept line.
std::string RemoveCallstackLine(std::string_view stackTraceString, int lineCount,
                                std::string_view addString);

// The switches back to their start values, the throttle time to the device time now.
void ResetCrashState();

}  // namespace QmUtil

// An exception whose stack text is the one given, not the real call stack.
class QmFabricException : public std::exception {
 public:
  QmFabricException(std::string name, std::string reason, std::string stackTrace)
      : message_(std::move(name)), source_(std::move(reason)), stackTrace(std::move(stackTrace)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }
  const std::string& Source() const { return source_; }
  const std::string& StackTrace() const { return stackTrace; }

 private:
  std::string message_;
  std::string source_;

 public:
  std::string stackTrace;
};
