#include "network/qm_key_generator.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "runtime/base/date_time.h"

namespace Quenmar::Network {

QmKeyGenerator* QmKeyGenerator::Instance() {
  static QmKeyGenerator* instance = new QmKeyGenerator;
  return instance;
}

void QmKeyGenerator::SetSecondSource(SecondSource source) {
  std::lock_guard lock(mutex_);
  seconds_ = std::move(source);
}

void QmKeyGenerator::Reset() {
  std::lock_guard lock(mutex_);
  orderCount_ = 0;
  lastSecond_ = 0;
}

int64_t QmKeyGenerator::NewKey(std::string_view, std::string_view) {
  SecondSource source;
  {
    std::lock_guard lock(mutex_);
    source = seconds_;
  }
  // The second is read before the lock is taken, as the key's definition has it.
  const int64_t second = source ? source() : rt::DateTime::Now().Ticks() / 10'000'000;

  std::lock_guard lock(mutex_);
  if (second > lastSecond_) {
    lastSecond_ = second;
    orderCount_ = 0;
  } else if (++orderCount_ >= kMaxOrderCount) {
    // A second's counts are used up: the keys go on in the next second rather than pausing
    // the caller (the main thread) until the clock gets there. The second only moves forward,
    // so a key is never made twice, a clock set back included.
    ++lastSecond_;
    orderCount_ = 0;
  }
  // The digits "0101", the second in 11 and the count in 4, read as one number: the same value
  // in arithmetic, without writing and reading the text for every key (a field's fill makes
  // thousands). A second beyond 11 digits keeps the text's reading.
  constexpr int64_t kSecondDigits = 100'000'000'000;
  if (lastSecond_ >= 0 && lastSecond_ < kSecondDigits)
    return 101 * kSecondDigits * 10'000 + lastSecond_ * 10'000 + orderCount_;
  char text[64];
  std::snprintf(text, sizeof text, "0101%011lld%04lld", static_cast<long long>(lastSecond_),
                static_cast<long long>(orderCount_));
  int64_t key = 0;
  std::string_view digits(text);
  std::from_chars(digits.data(), digits.data() + digits.size(), key);
  return key;
}

}  // namespace Quenmar::Network
