#include "foundation/util/qm_util_crash.h"

#include "foundation/neighbour_services.h"
#include "foundation/util/crash_log.h"
#include "runtime/base/clock.h"
#include "runtime/base/text.h"
#include "assets/qm_reset_stage.h"

namespace QmUtil {

rt::DateTime lastSendTime = rt::Clock::Current()->UtcNow();

namespace {

constexpr int64_t kReportGapTicks = 3 * rt::TimeSpan::TicksPerSecond;

rt::DateTime DeviceUtcNow() { return rt::Clock::Current()->UtcNow(); }

void ReportException(std::string_view name, std::string_view reason) {
  if (!InitCrashlytics || !UseFabricException) return;
  const rt::DateTime now = DeviceUtcNow();
  if ((now - lastSendTime).Ticks() < kReportGapTicks) return;
  QmCrashLog::SaveException(name, reason, QmNeighbourServices::CurrentRequestNames());
  lastSendTime = now;
}

}  // namespace

void Fabric_Log(std::string_view log) {
  if (InitCrashlytics && UseFabricLog) QmCrashLog::WriteLine(log);
}

void Fabric_KeyValue(std::string_view, std::string_view) {}

void Fabric_Exception(std::string_view name, std::string_view reason, int) {
  ReportException(name, reason);
}

void Fabric_Exception(std::string_view name) { Fabric_Exception(name, name, 3); }

void Fabric_Exception(const std::exception&) {}

void Fabric_Exception_AddString(std::string_view name, std::string_view reason, std::string_view) {
  ReportException(name, reason);
}

void Fabric_ExceptionTrace(std::string_view name, std::string_view reason, std::string_view) {
  ReportException(name, reason);
}

std::string RemoveCallstackLine(std::string_view stackTraceString, int lineCount,
                                std::string_view addString) {
  if (lineCount <= 0) return std::string(stackTraceString);
  const std::vector<std::string> lines = rt::SplitByStrings(stackTraceString, StringDelimiters);
  if (static_cast<size_t>(lineCount) >= lines.size()) return std::string(stackTraceString);
  const std::string& lineBreak = StringDelimiters.empty() ? std::string("\n") : StringDelimiters[0];
  std::string result;
  for (size_t i = static_cast<size_t>(lineCount); i < lines.size(); ++i) {
    if (i > static_cast<size_t>(lineCount)) result += lineBreak;
    result += lines[i];
    if (i == static_cast<size_t>(lineCount) && !addString.empty()) result += addString;
  }
  return result;
}

void ResetCrashState() {
  InitCrashlytics = false;
  UseFabricLog = true;
  UseFabricProtocol = false;
  UseFabricException = true;
  lastSendTime = DeviceUtcNow();
  StringDelimiters = {"\n"};
}
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmUtil::ResetCrashState", &ResetCrashState)

}  // namespace QmUtil
