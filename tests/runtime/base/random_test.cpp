/*
 * Checks the seeded generator against known draws and against a second implementation, then checks
 * the cryptographic source for range and variety. In the comparisons, rt::Random and
 * ReferenceRandom get the same seed and are drawn in step. Each call on one must therefore be
 * matched by as many samples from the other, or all later comparisons shift.
 */
#include "runtime/base/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "runtime/base/crypto_random.h"

namespace {

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// A second, independent rendering of the subtractive generator: 64-bit arithmetic with explicit
// reduction to 32 bits, a ring buffer indexed from 0, and no shared code with rt::Random.
class ReferenceRandom {
 public:
  // The seed's sign is dropped. The smallest int32 has no positive counterpart in 32 bits, so it
  // is mapped to kIntMax. Entry 0 of the array stays unused.
  explicit ReferenceRandom(int32_t seed) {
    int64_t sub = seed == kIntMin ? kIntMax : (seed < 0 ? -int64_t{seed} : int64_t{seed});
    int64_t mj = To32(161803398 - sub);
    a_[55] = mj;
    int64_t mk = 1;
    for (int i = 1; i < 55; i++) {
      // 21 and 55 share no factor, so the index visits each of 1 to 54 once: 21, 42, 8, 29 and so
      // on.
      int ii = 21 * i % 55;
      a_[ii] = mk;
      mk = To32(mj - mk);
      if (mk < 0) mk = To32(mk + kIntMax);
      // Takes the value just stored, not the new mk, so each entry is the difference of the two
      // before it.
      mj = a_[ii];
    }
    for (int round = 0; round < 4; round++) {
      for (int i = 1; i <= 55; i++) {
        // Works in place, so the order matters: i = 1 reads entry 32 before its update, while i =
        // 25 reads entry 1 after it.
        a_[i] = To32(a_[i] - a_[1 + (i + 30) % 55]);
        if (a_[i] < 0) a_[i] = To32(a_[i] + kIntMax);
      }
    }
  }
  int64_t Sample() {
    // Both indices wrap from 55 to 1 and stay 21 apart; the first draw uses entries 1 and 22.
    i_ = i_ == 55 ? 1 : i_ + 1;
    j_ = j_ == 55 ? 1 : j_ + 1;
    int64_t r = To32(a_[i_] - a_[j_]);
    // Keeps kIntMax itself out of the results, so that a sample times 1.0 / kIntMax stays below 1.
    if (r == kIntMax) r--;
    if (r < 0) r = To32(r + kIntMax);
    a_[i_] = r;
    return r;
  }

 private:
  // Keeps the low 32 bits and reads them as signed, so 2147483648 becomes -2147483648, as wrapping
  // 32-bit arithmetic would give.
  static int64_t To32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
  int64_t a_[56] = {};
  int i_ = 0;
  int j_ = 21;
};

TEST(Random, KnownSequencesOfTheClassLibrary) {
  struct Case {
    int32_t seed;
    std::vector<int32_t> draws;
  } cases[] = {
      {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
      {1, {534011718, 237820880, 1002897798}},
  };
  for (const auto& c : cases) {
    rt::Random r(c.seed);
    for (int32_t e : c.draws) EXPECT_EQ(r.Next(), e) << "seed " << c.seed;
  }
}

TEST(Random, SeedZeroNextDoubleIsTheKnownValue) {
  rt::Random r(0);
  EXPECT_DOUBLE_EQ(r.NextDouble(), 0.72624326996796);
}

// The first draws of a generator seeded with seed, each against the reference's.
void ExpectReferenceDraws(int32_t seed, int draws) {
  rt::Random r(seed);
  ReferenceRandom ref(seed);
  for (int n = 0; n < draws; n++) {
    int64_t s = ref.Sample();
    ASSERT_EQ(r.Next(), s) << "seed " << seed << " draw " << n;
  }
}

TEST(Random, MatchesTheReferenceForManySeeds) {
  // 161803398 makes the first seeding value 0 and 161803399 makes it -1.
  const int32_t seeds[] = {0,   1,          2,       42,      161803398,   161803399,  -1,
                           -42, 1000000007, kIntMax, kIntMin, kIntMin + 1, 2000000000, -2000000000};
  // A failed ASSERT only leaves the helper, so this wrapper is needed to stop the loop as well.
  for (int32_t seed : seeds) ASSERT_NO_FATAL_FAILURE(ExpectReferenceDraws(seed, 2000));
}

// The seeding's loops are written without divisions or branches; this compares the whole seeded
// state (the first 56 draws read every entry once) over seeds spread across the whole range and
// around each edge the arithmetic has: zero, the sign, the generator's own constant (where the
// first value turns negative) and both ends.
TEST(Random, SeedingMatchesTheReferenceAcrossTheRange) {
  std::vector<int32_t> seeds;
  // The unsigned product wraps modulo 2^32, and the odd factor gives every n a different seed.
  for (uint32_t n = 0; n < 20000; n++) seeds.push_back(static_cast<int32_t>(n * 2654435761u));
  for (int64_t edge : {int64_t{0}, int64_t{161803398}, int64_t{-161803398}, int64_t{kIntMax},
                       int64_t{kIntMin}}) {
    for (int64_t d = -64; d <= 64; d++) {
      // Added in 64 bits so that stepping past either end of int32 is dropped below and does not
      // overflow.
      int64_t seed = edge + d;
      if (seed >= kIntMin && seed <= kIntMax) seeds.push_back(static_cast<int32_t>(seed));
    }
  }
  for (int32_t seed : seeds) ASSERT_NO_FATAL_FAILURE(ExpectReferenceDraws(seed, 60));
}

// Each derived draw uses up exactly one sample. The expected values multiply in a fixed order,
// sample by scale and then by range, because another order could round differently and truncate to
// a neighbouring integer.
TEST(Random, DerivedDrawsFollowTheSampleFormulas) {
  rt::Random r(12345);
  ReferenceRandom ref(12345);
  const double scale = 1.0 / kIntMax;
  for (int n = 0; n < 500; n++) {
    EXPECT_EQ(r.Next(1000), static_cast<int32_t>(ref.Sample() * scale * 1000));
    EXPECT_EQ(r.Next(-50, 50), static_cast<int32_t>(ref.Sample() * scale * 100) - 50);
    EXPECT_EQ(r.NextDouble(), ref.Sample() * scale);
    uint8_t byte = 0;
    r.NextBytes(&byte, 1);
    EXPECT_EQ(byte, ref.Sample() % 256);
  }
}

// A range wider than int32 takes two samples: the first gives the magnitude and the parity of the
// second gives the sign.
TEST(Random, LargeRangeUsesTwoSamples) {
  rt::Random r(7);
  ReferenceRandom ref(7);
  for (int n = 0; n < 500; n++) {
    int64_t result = ref.Sample();
    if (ref.Sample() % 2 == 0) result = -result;
    // Shifts the signed value up to 0 through 2 * kIntMax - 2 and divides by one more than that,
    // so d stays below 1 and the upper bound is never reached.
    double d = (static_cast<double>(result) + (kIntMax - 1)) / (2.0 * kIntMax - 1);
    int64_t range = int64_t{kIntMax} - kIntMin;
    int32_t expected = static_cast<int32_t>(static_cast<int64_t>(d * range) + kIntMin);
    EXPECT_EQ(r.Next(kIntMin, kIntMax), expected);
  }
}

TEST(Random, SeedSignAndMinValueFoldOntoPositiveSeeds) {
  struct Case {
    int32_t a, b;
  } cases[] = {{-5, 5}, {kIntMin, kIntMax}, {-kIntMax, kIntMax}};
  for (auto c : cases) {
    rt::Random x(c.a), y(c.b);
    for (int n = 0; n < 100; n++) ASSERT_EQ(x.Next(), y.Next()) << c.a;
  }
}

// The upper bound is exclusive. An empty or reversed range returns its lower bound, so Next(9, 3)
// is 9, and a single bound of zero or less gives 0.
TEST(Random, RangesHoldAndDegenerateBoundsAreSafe) {
  rt::Random r(99);
  bool sawNegative = false;
  for (int n = 0; n < 2000; n++) {
    int32_t v = r.Next(kIntMin, kIntMax);
    EXPECT_LT(v, kIntMax);
    sawNegative |= v < 0;
    int32_t w = r.Next(-3, 4);
    EXPECT_GE(w, -3);
    EXPECT_LT(w, 4);
    double d = r.NextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
  }
  EXPECT_TRUE(sawNegative);
  EXPECT_EQ(r.Next(0), 0);
  EXPECT_EQ(r.Next(1), 0);
  EXPECT_EQ(r.Next(-7), 0);
  EXPECT_EQ(r.Next(5, 5), 5);
  EXPECT_EQ(r.Next(9, 3), 9);
}

TEST(Random, UnseededSourcesDiffer) {
  // Two sources seeded from the cryptographic generator share a first draw with odds ~2^-31.
  std::set<int32_t> firsts;
  // The set drops duplicates, so the check below fails only if all four first draws are equal.
  for (int n = 0; n < 4; n++) firsts.insert(rt::Random().Next());
  EXPECT_GT(firsts.size(), 1u);
}

TEST(CryptoRandom, FillsBuffersAndVaries) {
  auto a = rt::CryptoRandom::Bytes(64);
  auto b = rt::CryptoRandom::Bytes(64);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size(), 64u);
  EXPECT_NE(*a, *b);
  // A null buffer is accepted when the length is zero.
  EXPECT_TRUE(rt::CryptoRandom::Fill(nullptr, 0));
  auto empty = rt::CryptoRandom::Bytes(0);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST(CryptoRandom, BoundedIntsStayInRangeAndCoverIt) {
  std::set<int32_t> seen;
  for (int n = 0; n < 2000; n++) {
    auto v = rt::CryptoRandom::Next(-3, 3);
    ASSERT_TRUE(v);
    ASSERT_GE(*v, -3);
    ASSERT_LT(*v, 3);
    seen.insert(*v);
  }
  // The range holds six values, -3 to 2, and over 2000 draws missing one is practically
  // impossible.
  EXPECT_EQ(seen.size(), 6u);
  // The width of this range, 2^64 - 1, does not fit a signed 64-bit integer.
  auto wide = rt::CryptoRandom::Next(std::numeric_limits<int64_t>::min(),
                                     std::numeric_limits<int64_t>::max());
  ASSERT_TRUE(wide);
  EXPECT_LT(*wide, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(rt::CryptoRandom::Next(4, 4), 4);
  EXPECT_EQ(rt::CryptoRandom::Next(int64_t{9}, int64_t{2}), 9);
}

}  // namespace
