#include "platform/ov_transaction_number.h"

#include <chrono>
#include <ctime>

int64_t OVLocalTicksNow() {
  constexpr int64_t kUnixEpochTicks = 621355968000000000;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&seconds, &local);
  return kUnixEpochTicks + ticks + static_cast<int64_t>(local.tm_gmtoff) * 10000000;
}
