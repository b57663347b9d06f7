#include "runtime/base/random.h"

#include <cstdlib>
#include <limits>

#include "runtime/base/crypto_random.h"

namespace rt {
namespace {

constexpr int32_t kMBig = std::numeric_limits<int32_t>::max();
constexpr int32_t kMSeed = 161803398;

// The original computes in unchecked 32-bit arithmetic; wrap explicitly instead of overflowing.
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The original's "if (v < 0) v += MBIG", in unchecked arithmetic.
int32_t FoldBelowZero(int32_t v) { return WrapAdd(v, (v >> 31) & kMBig); }

}  // namespace

Random::Random() : Random(CryptoRandom::NextInt32()) {}

Random::Random(int32_t seed) {
  // The original's loops, with its index arithmetic taken apart (21 * i mod 55 stepped by 21;
  // 1 + (i + 30) mod 55 is i + 31 up to 24 and i - 24 after) and the fold below 0 done without a
  // branch: the values are the same, without the divisions and the mispredicted branches.
  int32_t* const s = seedArray_;
  int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? kMBig : std::abs(seed);
  int32_t mj = WrapSub(kMSeed, subtraction);
  s[0] = 0;
  s[55] = mj;
  int32_t mk = 1;
  for (int i = 1, ii = 21; i < 55; i++, ii = ii + 21 >= 55 ? ii + 21 - 55 : ii + 21) {
    s[ii] = mk;
    mk = FoldBelowZero(WrapSub(mj, mk));
    mj = s[ii];
  }
  for (int k = 1; k < 5; k++) {
    for (int i = 1; i < 25; i++) s[i] = FoldBelowZero(WrapSub(s[i], s[i + 31]));
    for (int i = 25; i < 56; i++) s[i] = FoldBelowZero(WrapSub(s[i], s[i - 24]));
  }
  inext_ = 0;
  inextp_ = 21;
}

int32_t Random::InternalSample() {
  int locINext = inext_ + 1;
  int locINextp = inextp_ + 1;
  if (locINext >= 56) locINext = 1;
  if (locINextp >= 56) locINextp = 1;
  int32_t retVal = WrapSub(seedArray_[locINext], seedArray_[locINextp]);
  if (retVal == kMBig) retVal--;
  if (retVal < 0) retVal = WrapAdd(retVal, kMBig);
  seedArray_[locINext] = retVal;
  inext_ = locINext;
  inextp_ = locINextp;
  return retVal;
}

double Random::Sample() { return InternalSample() * (1.0 / kMBig); }

double Random::SampleForLargeRange() {
  int32_t result = InternalSample();
  bool negative = InternalSample() % 2 == 0;
  if (negative) result = -result;
  double d = result;
  d += kMBig - 1;  // [0 .. 2 * Int32.MaxValue - 1)
  d /= 2.0 * static_cast<uint32_t>(kMBig) - 1;
  return d;
}

int32_t Random::Next() { return InternalSample(); }

int32_t Random::Next(int32_t maxValue) {
  if (maxValue < 0) return 0;
  return static_cast<int32_t>(Sample() * maxValue);
}

int32_t Random::Next(int32_t minValue, int32_t maxValue) {
  if (minValue > maxValue) return minValue;
  int64_t range = static_cast<int64_t>(maxValue) - minValue;
  if (range <= kMBig) {
    return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
  }
  return static_cast<int32_t>(
      static_cast<int64_t>(SampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double Random::NextDouble() { return Sample(); }

void Random::NextBytes(uint8_t* buffer, std::size_t count) {
  for (std::size_t i = 0; i < count; i++) buffer[i] = static_cast<uint8_t>(InternalSample() % 256);
}

}  // namespace rt
