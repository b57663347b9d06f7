#pragma once
// Turns the platform logger's console mode on and records every engine-log line it writes.

#include <mutex>
#include <string>
#include <vector>

#include "platform/ov_debug.h"
#include "runtime/engine/log.h"

class LogCapture {
 public:
  explicit LogCapture(OVDebugLevel level = OVDebugLevel::Verbose)
      : listener_([this](const std::string& line, const std::string&, rt::LogType type) {
          std::lock_guard<std::mutex> guard(lock_);
          lines_.push_back(line);
          types_.push_back(type);
        }) {
    rt::Debug::SetEcho(false);
    OVDebug::SetUseVelkaLog(true);
    OVDebug::SetLogLevel(level);
  }
  ~LogCapture() {
    OVDebug::SetUseVelkaLog(false);
    OVDebug::SetLogLevel(OVDebugLevel::None);
    rt::Debug::SetEcho(true);
  }

  std::vector<std::string> Lines() const {
    std::lock_guard<std::mutex> guard(lock_);
    return lines_;
  }
  std::vector<rt::LogType> Types() const {
    std::lock_guard<std::mutex> guard(lock_);
    return types_;
  }
  int CountContaining(const std::string& part) const {
    int count = 0;
    for (const std::string& line : Lines()) count += line.find(part) != std::string::npos;
    return count;
  }

 private:
  mutable std::mutex lock_;
  std::vector<std::string> lines_;
  std::vector<rt::LogType> types_;
  rt::Debug::LogListener listener_;
};
