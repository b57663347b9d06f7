#pragma once
// The player-analytics service's client package on the desktop: an event recorder that keeps
// every event it is given (kind and named parameters, values as text) and an uploader that moves
// the recorded events to the "sent" list, at most once per minimum interval when the interval
// check is on. Nothing leaves the process. Thread-safe.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rt::sdk {

struct AnalyticsEvent {
  std::string Kind;
  std::vector<std::pair<std::string, std::string>> Parameters;  // absent optional values left out

  // The value of a parameter, or none.
  const std::string* Find(const std::string& name) const;
};

class PlayerAnalytics {
 public:
  static constexpr const char* kPlaceholderCharacterId = "00000000-0000-0000-0000-000000000000";
  static constexpr double kMinUploadIntervalSeconds = 10.0;

  // Status 0 always (the game ignores it).
  static int Record(AnalyticsEvent event);
  // Sends what was recorded; with the interval check on, a call within the minimum interval of
  // the last send (by the given clock in seconds) sends nothing. The number sent.
  static size_t Upload(bool checkInterval, double nowSeconds);

  static std::vector<AnalyticsEvent> Recorded();  // not yet sent
  static std::vector<AnalyticsEvent> Sent();
  static int UploadCalls();
  static void Reset();
};

}  // namespace rt::sdk
