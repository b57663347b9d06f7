/*
 * Keeps the latest log lines and exception reports in two in-process queues held by one
 * function-local static. Both writers append through the same bounded push, and the readers return
 * copies, so later writes leave a list already handed out unchanged.
 */
#include "foundation/util/crash_log.h"
#include "assets/qm_reset_stage.h"

#include <deque>

namespace {

struct State {
  std::deque<std::string> lines;
  std::deque<QmCrashReport> reports;
};

State& S() {
  static State state;
  return state;
}

template <class T>
void PushBounded(std::deque<T>& list, T value) {
  // The push comes before the trim, so a 257th entry drops the first and 256 remain.
  list.push_back(std::move(value));
  while (list.size() > QmCrashLog::kCapacity) list.pop_front();
}

}  // namespace

void QmCrashLog::WriteLine(std::string_view line) { PushBounded(S().lines, std::string(line)); }

void QmCrashLog::SaveException(std::string_view name, std::string_view reason,
                               std::string_view requestType) {
  PushBounded(S().reports,
              QmCrashReport{std::string(name), std::string(reason), std::string(requestType)});
}

std::vector<std::string> QmCrashLog::Lines() { return {S().lines.begin(), S().lines.end()}; }

std::vector<QmCrashReport> QmCrashLog::Reports() {
  return {S().reports.begin(), S().reports.end()};
}

void QmCrashLog::Clear() { S() = State(); }
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmCrashLog::Clear", &QmCrashLog::Clear)
