/*
 * Pins down the duration type through its public results: component and total getters, rounding
 * factories, saturating arithmetic, text output and parsing. Ticks are the common measure, 10,000
 * to a millisecond, and most checks compare spans or tick counts built in two ways. Larger tests
 * run a local table of cases through one loop, so a new case is usually one more row. The tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "runtime/base/time_span.h"
#include "tests/runtime/base/date_time_printers.h"

using rt::TimeSpan;

TEST(TimeSpan, ComponentsTruncateTowardZeroAndKeepTheSign) {
  // The five arguments are days, hours, minutes, seconds and milliseconds. They add up to 93,784.5
  // seconds, and at 10,000,000 ticks a second that is the count below.
  TimeSpan span(1, 2, 3, 4, 500);
  EXPECT_EQ(span.Ticks(), 937'845'000'000);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 500);

  // About -1.504 hours: truncation toward zero gives -1 hour, where flooring would give -2, and
  // each smaller component carries the minus sign as well.
  TimeSpan negative = -TimeSpan(0, 1, 30, 15, 250);
  EXPECT_EQ(negative.Days(), 0);
  EXPECT_EQ(negative.Hours(), -1);
  EXPECT_EQ(negative.Minutes(), -30);
  EXPECT_EQ(negative.Seconds(), -15);
  EXPECT_EQ(negative.Milliseconds(), -250);

  // Components may overflow into the next unit, as with the class library's constructors.
  EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan(1, 30, 0));
  // 25 hours carry into one whole day, which leaves 1 for the hours component.
  EXPECT_EQ(TimeSpan(25, 0, 0).Days(), 1);
}

// Totals express the whole span in one unit with its fraction, unlike the components, which give
// one digit group each: 90 seconds are 1.5 total minutes.
TEST(TimeSpan, Totals) {
  TimeSpan span(1, 2, 3, 4, 500);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93'784.5);
  EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 93'784'500.0);
  EXPECT_DOUBLE_EQ(TimeSpan(1, 30, 0).TotalHours(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 90).TotalMinutes(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ((-TimeSpan(0, 0, 90)).TotalMinutes(), -1.5);
}

// Fractional factories round to whole milliseconds before they become ticks: 0.0006 s is 0.6 ms,
// which rounds to 1 ms, or 10,000 ticks. FromTicks skips that step, so 7 stays 7. NaN gives zero,
// and values out of range, infinity included, stop at the nearest end of the 64-bit tick range.
TEST(TimeSpan, FromFractionalUnitsRoundsToMilliseconds) {
  struct Case {
    TimeSpan actual;
    int64_t ticks;
  };
  const Case cases[] = {
      {TimeSpan::FromSeconds(1.5), 15'000'000},
      {TimeSpan::FromMilliseconds(1.5), 20'000},   // half away from zero
      {TimeSpan::FromMilliseconds(-1.5), -20'000},
      {TimeSpan::FromMilliseconds(0.4), 0},
      {TimeSpan::FromSeconds(0.0006), 10'000},
      {TimeSpan::FromMinutes(-0.5), -300'000'000},
      {TimeSpan::FromHours(2), 72'000'000'000},
      {TimeSpan::FromDays(0.25), 216'000'000'000},
      {TimeSpan::FromTicks(7), 7},
      {TimeSpan::FromDays(std::nan("")), 0},
      {TimeSpan::FromDays(1e300), INT64_MAX},
      {TimeSpan::FromDays(-1e300), INT64_MIN},
      {TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), INT64_MAX},
  };
  // The index goes into the failure message because several rows expect the same tick count.
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].actual.Ticks(), cases[i].ticks) << "case " << i;
  }
}

TEST(TimeSpan, ArithmeticSaturatesAndTryAddReportsOverflow) {
  EXPECT_EQ(TimeSpan(0, 0, 30) + TimeSpan(0, 0, 45), TimeSpan(0, 1, 15));
  EXPECT_EQ(TimeSpan(0, 0, 30) - TimeSpan(0, 0, 45), -TimeSpan(0, 0, 15));
  // One tick past either end stays at that end instead of wrapping to the opposite sign.
  EXPECT_EQ(TimeSpan::MaxValue + TimeSpan(1), TimeSpan::MaxValue);
  EXPECT_EQ(TimeSpan::MinValue - TimeSpan(1), TimeSpan::MinValue);
  // The negative end reaches one tick further than the positive one, so the exact negation of
  // MinValue does not fit and both Negate and Duration settle on MaxValue.
  EXPECT_EQ(TimeSpan::MinValue.Negate(), TimeSpan::MaxValue);
  EXPECT_EQ(TimeSpan::MinValue.Duration(), TimeSpan::MaxValue);
  EXPECT_EQ((-TimeSpan(0, 0, 5)).Duration(), TimeSpan(0, 0, 5));
  // TryAdd is the form for callers that must notice overflow: it returns no value where operator+
  // would clamp.
  EXPECT_FALSE(TimeSpan::MaxValue.TryAdd(TimeSpan(1)).has_value());
  EXPECT_EQ(TimeSpan(5).TryAdd(TimeSpan(-7)), TimeSpan(-2));

  TimeSpan span(0, 0, 10);
  span += TimeSpan(0, 0, 5);
  span -= TimeSpan(0, 0, 1);
  EXPECT_EQ(span, TimeSpan(0, 0, 14));
  EXPECT_LT(TimeSpan(-1), TimeSpan::Zero);
  EXPECT_GT(TimeSpan(0, 0, 1), TimeSpan(0, 0, 0, 0, 999));
}

// The day part appears only when it is not zero, and the fraction only when it is not zero, then
// with all seven digits: 5 ms is written as .0050000. MinValue has to print its own last digit, 8,
// so its magnitude cannot come from a clamped negation.
TEST(TimeSpan, ConstantFormIsTheDefaultText) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  const Case cases[] = {
      {TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
      {TimeSpan(0, 0, -1), "-00:00:01"},
      {TimeSpan::Zero, "00:00:00"},
      {TimeSpan(1), "00:00:00.0000001"},
      {TimeSpan(30, 0, 0), "1.06:00:00"},
      {-TimeSpan(1, 2, 3, 4, 5), "-1.02:03:04.0050000"},
      {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.span.ToString(), c.text);
    EXPECT_EQ(c.span.ToString("c"), c.text);
  }
}

// "g" is the short form: it leaves out zero days, does not pad the hours and trims the fraction to
// .5. "G" writes the days even when zero, pads the hours and keeps seven fraction digits.
TEST(TimeSpan, GeneralForms) {
  TimeSpan span(1, 3, 16, 50, 500);
  EXPECT_EQ(span.ToString("g"), "1:3:16:50.5");
  EXPECT_EQ(span.ToString("G"), "1:03:16:50.5000000");
  EXPECT_EQ(TimeSpan::Zero.ToString("g"), "0:00:00");
  EXPECT_EQ(TimeSpan::Zero.ToString("G"), "0:00:00:00.0000000");
  EXPECT_EQ((-TimeSpan(0, 0, 1)).ToString("g"), "-0:00:01");
}

TEST(TimeSpan, CustomPatterns) {
  // 2 days, 01:02:03.045. The small millisecond value shows that "ff" cuts to 04, while "FFFFFFF"
  // drops the trailing zeros of 0450000. A percent sign makes a single letter such as d a custom
  // pattern.
  TimeSpan span(2, 1, 2, 3, 45);
  struct Case {
    const char* format;
    const char* text;
  };
  const Case cases[] = {
      {"hh\\:mm\\:ss", "01:02:03"},
      {"mm\\:ss", "02:03"},
      {"h\\:m\\:s", "1:2:3"},
      {"d\\.hh", "2.01"},
      {"dd' days'", "02 days"},
      {"%d", "2"},
      {"ss\\.fff", "03.045"},
      {"ss\\.ff", "03.04"},
      {"ss\\.FFFFFFF", "03.045"},
      {"ss\\.F", "03."},  // the 0 tenth is dropped, the escaped point is a plain literal
      {"\"t=\"mm", "t=02"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(span.ToString(c.format), c.text) << c.format;
  }
  // Custom patterns write magnitudes: the sign has to come from a literal.
  EXPECT_EQ((-TimeSpan(1, 5, 0)).ToString("hh\\:mm"), "01:05");
}

TEST(TimeSpan, InvalidPatternsFail) {
  TimeSpan span(1, 2, 3);
  // The rows cover an unescaped separator, too many repeats of a letter, an open quote, a dangling
  // backslash, a percent sign with no letter after it, and unknown letters. ToString turns each
  // failure into empty text; TryFormat reports it as no value.
  for (const char* format : {"hh:mm", "hhh", "ffffffff", "'open", "mm\\", "%", "%%", "x", "q"}) {
    EXPECT_FALSE(span.TryFormat(format).has_value()) << format;
    EXPECT_EQ(span.ToString(format), "") << format;
  }
}

TEST(TimeSpan, ParseConstantForm) {
  struct Case {
    const char* text;
    // No value means that the text must be refused.
    std::optional<TimeSpan> span;
  };
  // Two fields are hours and minutes, and a lone number is days. Outer blanks are ignored. Unlike
  // the constructors, the parser does not carry: 25 hours, 60 minutes or 60 seconds are refused,
  // as is an eighth fraction digit.
  const Case cases[] = {
      {"1.02:03:04.5", TimeSpan(1, 2, 3, 4, 500)},
      {"1.02:03:04.5000000", TimeSpan(1, 2, 3, 4, 500)},
      {"-00:00:01", -TimeSpan(0, 0, 1)},
      {"01:02", TimeSpan(1, 2, 0)},
      {"3", TimeSpan(3, 0, 0, 0)},
      {" 00:00:00.0000001 ", TimeSpan(1)},
      {"25:00", std::nullopt},
      {"1:60", std::nullopt},
      {"1:00:60", std::nullopt},
      {"1:00:00.12345678", std::nullopt},
      {"1:00:00x", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"-", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeSpan::TryParse(c.text), c.span) << c.text;
  }
}
