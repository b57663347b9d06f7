#include "platform/ov_transaction_number.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {
constexpr int32_t kBig = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeed = 161803398;

// The class library computes these in unchecked 32-bit arithmetic; wrap the same way.
int32_t Minus(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace

OVSubtractiveRandom::OVSubtractiveRandom(int32_t seed) {
  int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? kBig : std::abs(seed);
  int32_t mj = Minus(kSeed, subtraction);
  seeds_[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    int ii = (21 * i) % 55;
    seeds_[ii] = mk;
    mk = Minus(mj, mk);
    if (mk < 0) mk += kBig;
    mj = seeds_[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      seeds_[i] = Minus(seeds_[i], seeds_[1 + (i + 30) % 55]);
      if (seeds_[i] < 0) seeds_[i] += kBig;
    }
  }
  seeds_[0] = 0;
}

int32_t OVSubtractiveRandom::Next() {
  if (++next_ >= 56) next_ = 1;
  if (++nextP_ >= 56) nextP_ = 1;
  int32_t value = Minus(seeds_[next_], seeds_[nextP_]);
  if (value == kBig) --value;
  if (value < 0) value += kBig;
  seeds_[next_] = value;
  return value;
}

int64_t OVLocalTicksNow() {
  constexpr int64_t kUnixEpochTicks = 621355968000000000;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&seconds, &local);
  return kUnixEpochTicks + ticks + static_cast<int64_t>(local.tm_gmtoff) * 10000000;
}
