/*
 * Compares the rounding functions with exact expected values: halves go to the even neighbour by
 * default and away from zero on request. It also covers rounding to a number of decimals,
 * conversion to int and inputs that must come back unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/base/rounding.h"

namespace {

using rt::MidpointRounding;

TEST(NumberRound, HalvesGoToEvenByDefault) {
  // 1e15 + 0.5 is exactly representable, so it is a true half. The last value is an odd integer
  // above 2^52, where doubles have no fraction, and must not move.
  const std::pair<double, double> cases[] = {
      {2.5, 2},  {3.5, 4},  {0.5, 0},    {1.5, 2},          {-2.5, -2},
      {-3.5, -4}, {2.4, 2}, {2.6, 3},    {-2.6, -3},        {1e15 + 0.5, 1e15},
      {4503599627370497.0, 4503599627370497.0},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(rt::Round(value), expected) << value;
    EXPECT_EQ(rt::RoundToEven(value, 0), expected) << value;
  }
  // The result is negative zero, which EXPECT_EQ cannot tell from zero.
  EXPECT_TRUE(std::signbit(rt::Round(-0.4)));
  EXPECT_EQ(rt::Round(2.5f), 2.0f);
  EXPECT_EQ(rt::Round(3.5f), 4.0f);
}

TEST(NumberRound, Digits) {
  // 1.25 scales to 12.5, a half, and goes to the even 12.
  EXPECT_EQ(rt::RoundToEven(1.25, 1), 1.2);
  EXPECT_EQ(rt::RoundToEven(1.35, 1), 1.4);
  EXPECT_EQ(rt::RoundToEven(0.125, 2), 0.12);
  // The value is scaled first: 1.005 * 100 is 100.49999999999999, but 2.675 * 100 is exactly
  // 267.5 although the double 2.675 lies below 2.675, and the half goes to even.
  EXPECT_EQ(rt::RoundToEven(1.005, 2), 1.0);
  EXPECT_EQ(rt::RoundToEven(2.675, 2), 2.68);
  EXPECT_EQ(rt::RoundToEven(2.665, 2), 2.66);
  EXPECT_EQ(rt::RoundToEven(123.456, 0), 123.0);
  EXPECT_EQ(rt::RoundToEven(-1.25, 1), -1.2);
}

TEST(NumberRound, AwayFromZero) {
  EXPECT_EQ(rt::Round(2.5, 0, MidpointRounding::AwayFromZero), 3);
  EXPECT_EQ(rt::Round(-2.5, 0, MidpointRounding::AwayFromZero), -3);
  EXPECT_EQ(rt::Round(1.25, 1, MidpointRounding::AwayFromZero), 1.3);
  EXPECT_EQ(rt::Round(2.4, 0, MidpointRounding::AwayFromZero), 2);
}

TEST(NumberRound, RoundToInt) {
  EXPECT_EQ(rt::RoundToInt(1.5f), 2);
  EXPECT_EQ(rt::RoundToInt(2.5f), 2);
  EXPECT_EQ(rt::RoundToInt(-0.5f), 0);
  EXPECT_EQ(rt::RoundToInt(-1.5), -2);
  EXPECT_EQ(rt::RoundToInt(2147483647.0), 2147483647);
  // Values beyond int32, and NaN, give INT32_MIN.
  EXPECT_EQ(rt::RoundToInt(3e9), INT32_MIN);
  EXPECT_EQ(rt::RoundToInt(std::nanf("")), INT32_MIN);
}

TEST(NumberRound, OutOfRangeLeavesTheValue) {
  // Digit counts of 16 and -1 are not applied.
  EXPECT_EQ(rt::RoundToEven(1.2345, 16), 1.2345);
  EXPECT_EQ(rt::RoundToEven(1.2345, -1), 1.2345);
  // Doubles near 1e17 are 16 apart, so no decimals exist to round.
  EXPECT_EQ(rt::RoundToEven(1e17 + 0.0, 2), 1e17);
  EXPECT_TRUE(std::isnan(rt::Round(std::nan(""))));
  EXPECT_TRUE(std::isinf(rt::Round(INFINITY)));
}

}  // namespace
