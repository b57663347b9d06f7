/*
 * Collects analytics events in memory and moves them from a recorded list to a sent list on
 * upload, all under one mutex. Record appends, and Upload either moves the whole batch or, when
 * asked to respect the minimum interval, leaves it waiting.
 */
#include "runtime/sdk/player_analytics.h"
#include "runtime/base/global_reset.h"

#include <mutex>
#include <optional>

namespace rt::sdk {
namespace {

struct State {
  std::mutex lock;
  std::vector<AnalyticsEvent> recorded;
  std::vector<AnalyticsEvent> sent;
  std::optional<double> lastSend;
  int uploads = 0;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

// The pointer refers into this event's parameters, so it must not outlive them.
const std::string* AnalyticsEvent::Find(const std::string& name) const {
  for (const auto& [key, value] : Parameters)
    if (key == name) return &value;
  return nullptr;
}

int PlayerAnalytics::Record(AnalyticsEvent event) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().recorded.push_back(std::move(event));
  return 0;
}

size_t PlayerAnalytics::Upload(bool checkInterval, double nowSeconds) {
  std::lock_guard<std::mutex> guard(S().lock);
  State& s = S();
  // Counted before the interval check, so held-back uploads show in UploadCalls too.
  ++s.uploads;
  // The first upload is never held back, and one exactly at the interval goes through.
  if (checkInterval && s.lastSend && nowSeconds - *s.lastSend < kMinUploadIntervalSeconds)
    return 0;
  const size_t count = s.recorded.size();
  for (auto& event : s.recorded) s.sent.push_back(std::move(event));
  s.recorded.clear();
  // Set even for an empty or unchecked upload, so either restarts the interval.
  s.lastSend = nowSeconds;
  return count;
}

std::vector<AnalyticsEvent> PlayerAnalytics::Recorded() {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().recorded;
}

std::vector<AnalyticsEvent> PlayerAnalytics::Sent() {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().sent;
}

int PlayerAnalytics::UploadCalls() {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().uploads;
}

void PlayerAnalytics::Reset() {
  std::lock_guard<std::mutex> guard(S().lock);
  S().recorded.clear();
  S().sent.clear();
  S().lastSend.reset();
  S().uploads = 0;
}
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "PlayerAnalytics::Reset", &PlayerAnalytics::Reset)

}  // namespace rt::sdk
