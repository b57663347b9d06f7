#pragma once
// Turns the platform logger's console mode on and records every engine-log line it writes.

#include "engine_log_capture.h"
#include "platform/ov_debug.h"

class LogCapture : public testing_support::EngineLogCapture {
 public:
  explicit LogCapture(OVDebugLevel level = OVDebugLevel::Verbose) {
    OVDebug::SetUseVelkaLog(true);
    OVDebug::SetLogLevel(level);
  }
  ~LogCapture() {
    OVDebug::SetUseVelkaLog(false);
    OVDebug::SetLogLevel(OVDebugLevel::None);
  }
};
