#pragma once
// Shared stage for the foundation tests: a manual device clock, every foundation singleton at
// its start values, and the engine log captured instead of echoed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/debug/qm_debug.h"
#include "foundation/neighbour_services.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_crash.h"
#include "runtime/base/clock.h"
#include "runtime/engine/log.h"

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
  FoundationTest()
      : clock_(std::make_shared<rt::ManualClock>(
            rt::DateTime(2026, 1, 2, 3, 4, 5, rt::DateTimeKind::Utc))),
        scopedClock_(clock_) {
    rt::Debug::SetEcho(false);
    ResetAll();
    listener_ = std::make_unique<rt::Debug::LogListener>(
        [this](const std::string& text, const std::string&, rt::LogType type) {
          lines_.push_back({type, text});
        });
  }
  ~FoundationTest() override {
    listener_.reset();
    ResetAll();
    rt::Debug::SetEcho(true);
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

  void Advance(double seconds) { clock_->Advance(rt::TimeSpan::FromSeconds(seconds)); }

  std::vector<LogLine> TakeLines() { return std::exchange(lines_, {}); }

  std::shared_ptr<rt::ManualClock> clock_;
  rt::ScopedClock scopedClock_;
  std::vector<LogLine> lines_;
  std::unique_ptr<rt::Debug::LogListener> listener_;
};
