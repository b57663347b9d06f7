#pragma once
// Transaction numbers: 1 plus the first value of a fresh subtractive generator (the class
// library's Random) seeded with the local clock in 100-ns ticks since 0001-01-01, modulo
// 2147483647. Two draws within one clock tick give the same number; the caller redraws from
// the same generator while the number is still pending.

#include <cstdint>

class OVSubtractiveRandom {
 public:
  explicit OVSubtractiveRandom(int32_t seed);
  // 0 to 2147483646.
  int32_t Next();

 private:
  int32_t seeds_[56];
  int next_ = 0;
  int nextP_ = 21;
};

// The local clock in 100-ns ticks since 0001-01-01.
int64_t OVLocalTicksNow();
