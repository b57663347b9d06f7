#pragma once
// QmKeyGenerator: the unique 64-bit ids of requests (requestTime) and of records the player
// state makes itself. A key reads "101", the local second (whole seconds since 0001-01-01
// local time, 11 digits), then the count of keys made in that second (4 digits). More than
// 10 000 keys in one second go on in the next second at once, never waiting for the clock, and
// later keys never fall back to an earlier second. Any thread may call NewKey.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>

namespace Quenmar::Network {

class QmKeyGenerator {
 public:
  static QmKeyGenerator* Instance();

  // The two texts only label the call; they do not enter the key.
  int64_t NewKey(std::string_view callerName, std::string_view comment);

  // Seam for tests: the source of the local second.
  using SecondSource = std::function<int64_t()>;
  void SetSecondSource(SecondSource source);  // none: the device's local clock
  // Counters back to their start (the generator's own state lives for the process).
  void Reset();

  static constexpr int64_t kMaxOrderCount = 10000;

 private:
  QmKeyGenerator() = default;

  std::mutex mutex_;
  int64_t orderCount_ = 0;
  int64_t lastSecond_ = 0;
  SecondSource seconds_;
};

}  // namespace Quenmar::Network
