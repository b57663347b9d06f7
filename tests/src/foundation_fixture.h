#pragma once
// Shared stage for the foundation tests: a manual device clock, every foundation singleton at
// its start values, and the engine log captured instead of echoed.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine_log_capture.h"
#include "foundation/debug/qm_debug.h"
#include "foundation/neighbour_services.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_crash.h"
#include "runtime/base/date_time.h"

// The device clock of the tests: a manual calendar clock installed while a test runs.
namespace device_clock {
void Install(rt::DateTime utcNow);
void Uninstall();
void Set(rt::DateTime utcNow);
void Advance(double seconds);
rt::DateTime UtcNow();
}  // namespace device_clock

struct LogLine {
  rt::LogType type;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

inline void PrintTo(const LogLine& line, std::ostream* os) {
  *os << rt::LogTypeName(line.type) << ": \"" << line.text << "\"";
}

class FoundationTest : public ::testing::Test {
 protected:
  FoundationTest() {
    device_clock::Install(rt::DateTime(2026, 1, 2, 3, 4, 5, rt::DateTimeKind::Utc));
    ResetAll();
    log_.emplace();  // after the reset, so a test sees only its own lines
  }
  ~FoundationTest() override {
    log_.reset();
    ResetAll();
    device_clock::Uninstall();
  }

  static void ResetAll() {
    QmDebug::Reset();
    QmNeighbourServices::Reset();
    QmUtil::ResetCrashState();
    QmCrashLog::Clear();
  }

  // Crash reports pass their gates: the application is playing and the splash screen ran.
  void OpenCrashLog() {
    QmNeighbourServices::RecordApplicationPlaying(true);
    QmUtil::InitCrashlytics = true;
    Advance(10);
  }

  void Advance(double seconds) { device_clock::Advance(seconds); }

  std::vector<LogLine> TakeLines() {
    std::vector<LogLine> lines;
    for (auto& line : log_->Take()) lines.push_back({line.type, std::move(line.text)});
    return lines;
  }

  std::optional<testing_support::EngineLogCapture> log_;
};
