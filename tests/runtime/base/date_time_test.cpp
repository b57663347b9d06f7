/*
 * Checks the tick-based date type against known instants, the standard library's calendar and Unix
 * time. A value is a count of 100 ns ticks from 1 January of year 1 plus a kind, and the calendar
 * fields are derived from that count. Equality and ordering look at the ticks alone, so tests that
 * care about the kind assert it separately. Out-of-range work comes in two forms: the Try
 * functions return an empty optional, while the plain ones settle on a limit of the range, and
 * several tests exercise both on the same input.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "runtime/base/date_time.h"
#include "tests/runtime/base/date_time_printers.h"

using rt::DateTime;
using rt::DateTimeKind;
using rt::DayOfWeek;
using rt::TimeSpan;

// Anchors the scale with absolute numbers, because the other tests mostly compare values that went
// through the same constructor and would miss a common offset. 1970-01-01 lies 719,162 days after
// day zero, and 719,162 * 864,000,000,000 ticks gives the first constant.
TEST(DateTime, KnownTicks) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
  // A millisecond is 10,000 ticks, so the last whole millisecond of year 9999 still lies 9,999
  // ticks below the maximum.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9'999, DateTime::MaxTicks);
  EXPECT_EQ(DateTime::MaxValue.Ticks(), DateTime::MaxTicks);
  EXPECT_EQ(DateTime::UnixEpoch, DateTime(1970, 1, 1));
  // The equality above cannot reveal a wrong kind, since a value built without one compares equal
  // to a Utc value.
  EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
}

// Every day of the range against the standard library's own civil calendar.
TEST(DateTime, CalendarMatchesCivilCalendarOverWholeRange) {
  using namespace std::chrono;
  // Day number of 1970-01-01 counted from 0001-01-01 (719,162). Subtracting it turns the loop's
  // day into the days-since-1970 count that sys_days expects.
  const int64_t epochDays = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
  // Integer division drops the time of day, leaving the index of 9999-12-31, so the loop bound is
  // inclusive.
  const int64_t lastDay = DateTime::MaxTicks / TimeSpan::TicksPerDay;
  int64_t mismatches = 0;
  // Stops after five mismatches; a systematic error would otherwise print millions of failures.
  for (int64_t day = 0; day <= lastDay && mismatches < 5; ++day) {
    DateTime value(day * TimeSpan::TicksPerDay);
    year_month_day civil{sys_days{days{day - epochDays}}};
    // c_encoding counts from Sunday = 0 to Saturday = 6, so this also pins the numeric values of
    // DayOfWeek. The type needs its std::chrono qualification because the variable being declared
    // already hides the name weekday in its own initializer.
    int weekday = static_cast<int>(std::chrono::weekday{sys_days{days{day - epochDays}}}.c_encoding());
    // The last condition goes the other way: the date rebuilt from year, month and day must land
    // on the same ticks, so both conversions are checked for each day.
    if (value.Year() != static_cast<int>(civil.year()) ||
        value.Month() != static_cast<int>(static_cast<unsigned>(civil.month())) ||
        value.Day() != static_cast<int>(static_cast<unsigned>(civil.day())) ||
        static_cast<int>(value.DayOfWeek()) != weekday ||
        DateTime(value.Year(), value.Month(), value.Day()) != value) {
      ++mismatches;
      ADD_FAILURE() << "day " << day << ": " << value.Year() << "-" << value.Month() << "-"
                    << value.Day();
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Covers the fields that the whole-range calendar test leaves out: time of day, milliseconds and
// day of year. 29 February 2024 is day 31 + 29 = 60, and a leap year ends on day 366. MaxValue
// reads as 999 ms because the 9,999 ticks below a millisecond are not part of that field.
TEST(DateTime, ComponentsOfKnownDates) {
  struct Case {
    DateTime value;
    int year, month, day, hour, minute, second, millisecond;
    DayOfWeek dayOfWeek;
    int dayOfYear;
  };
  const Case cases[] = {
      {DateTime(2000, 1, 1), 2000, 1, 1, 0, 0, 0, 0, DayOfWeek::Saturday, 1},
      {DateTime(1970, 1, 1), 1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
      {DateTime(1, 1, 1), 1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
      {DateTime(2024, 2, 29, 13, 14, 15, 16), 2024, 2, 29, 13, 14, 15, 16, DayOfWeek::Thursday,
       60},
      {DateTime(2024, 12, 31, 23, 59, 59, 999), 2024, 12, 31, 23, 59, 59, 999,
       DayOfWeek::Tuesday, 366},
      {DateTime(2023, 12, 31), 2023, 12, 31, 0, 0, 0, 0, DayOfWeek::Sunday, 365},
      {DateTime::MaxValue, 9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
  };
  for (const auto& c : cases) {
    // Adds the date to any failure in the loop body, since the assertions themselves show just the
    // differing numbers.
    SCOPED_TRACE(c.value.ToString("o"));
    EXPECT_EQ(c.value.Year(), c.year);
    EXPECT_EQ(c.value.Month(), c.month);
    EXPECT_EQ(c.value.Day(), c.day);
    EXPECT_EQ(c.value.Hour(), c.hour);
    EXPECT_EQ(c.value.Minute(), c.minute);
    EXPECT_EQ(c.value.Second(), c.second);
    EXPECT_EQ(c.value.Millisecond(), c.millisecond);
    EXPECT_EQ(c.value.DayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(c.value.DayOfYear(), c.dayOfYear);
  }
  DateTime value(2024, 2, 29, 13, 14, 15, 16, DateTimeKind::Utc);
  // The expected date has no kind, so this line proves the ticks and the next one proves that
  // cutting the time keeps the kind.
  EXPECT_EQ(value.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(value.Date().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 13, 14, 15, 16));
}

// Century years are leap years only when divisible by 400: 2000 is, 1900 and 2100 are not. Year 0
// would pass that arithmetic but lies outside the range, so the answer is false. DaysInMonth
// reports a bad month or year as 0 rather than failing.
TEST(DateTime, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2023));
  EXPECT_FALSE(DateTime::IsLeapYear(2100));
  EXPECT_FALSE(DateTime::IsLeapYear(0));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
  EXPECT_EQ(DateTime::DaysInMonth(10000, 1), 0);
}

// Each row breaks one component by the smallest step past its limit or by a day the month lacks,
// such as hour 24, second 60 or 31 April. Hour -1 is there because a check of the upper bound
// alone would let it through.
TEST(DateTime, InvalidComponentsAreRefused) {
  struct Case {
    int year, month, day, hour, minute, second, millisecond;
  };
  const Case cases[] = {
      {2024, 2, 30, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0},
      {2024, 0, 1, 0, 0, 0, 0},  {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0},
      {2024, 4, 31, 0, 0, 0, 0}, {2024, 1, 0, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0, 0},
      {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000},
      {2024, 1, 1, -1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(DateTime::TryCreate(c.year, c.month, c.day, c.hour, c.minute, c.second,
                                     c.millisecond)
                     .has_value())
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
        << c.second << "." << c.millisecond;
  }
  // A constructor has no way to report failure, so it falls back to MinValue and still keeps the
  // requested kind. Callers that must tell a bad date from a real 0001-01-01 need TryCreate.
  DateTime invalid(2024, 2, 30, DateTimeKind::Utc);
  EXPECT_EQ(invalid, DateTime::MinValue);
  EXPECT_EQ(invalid.Kind(), DateTimeKind::Utc);
  EXPECT_FALSE(DateTime::TryFromTicks(-1).has_value());
  EXPECT_FALSE(DateTime::TryFromTicks(DateTime::MaxTicks + 1).has_value());
  // The tick constructor clamps where TryFromTicks refuses.
  EXPECT_EQ(DateTime(-5), DateTime::MinValue);
}

// A target month that is too short takes its last day, so 31 January plus one month is 29 February
// in 2024 and 28 February in 2023. The negative counts test the borrow across years: from January
// 2024, -12 is January 2023 and -13 is December 2022. The last row shows that the time of day
// survives the cut.
TEST(DateTime, AddMonthsAndYearsCutToTheMonthEnd) {
  struct Case {
    DateTime actual, expected;
  };
  const Case cases[] = {
      {DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28)},
      {DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29)},
      {DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28)},
      {DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29)},
      {DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28)},
      {DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29)},
      {DateTime(2024, 1, 15).AddMonths(-13), DateTime(2022, 12, 15)},
      {DateTime(2024, 1, 15).AddMonths(-1), DateTime(2023, 12, 15)},
      {DateTime(2024, 1, 15).AddMonths(-12), DateTime(2023, 1, 15)},
      {DateTime(2024, 12, 1).AddMonths(12), DateTime(2025, 12, 1)},
      {DateTime(2024, 12, 1).AddMonths(1), DateTime(2025, 1, 1)},
      {DateTime(2024, 5, 31, 6, 7, 8).AddMonths(1), DateTime(2024, 6, 30, 6, 7, 8)},
  };
  // The index identifies the failing row, because the printed dates do not tell which call
  // produced them.
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
  }
  EXPECT_EQ(DateTime(2024, 1, 31, DateTimeKind::Local).AddMonths(1).Kind(), DateTimeKind::Local);
}

// Fractional amounts are rounded to whole milliseconds before they are added, halves away from
// zero. 0.0004 s is 0.4 ms and becomes nothing; 1.5 ms becomes 2 ms, or 20,000 ticks, and -1.5 ms
// becomes -2 ms. Code that needs finer steps has to use AddTicks or a TimeSpan.
TEST(DateTime, AddFractionalUnitsRoundsToMilliseconds) {
  DateTime base(2024, 3, 1, 12, 0, 0);
  EXPECT_EQ(base.AddDays(1.5), DateTime(2024, 3, 3, 0, 0, 0));
  EXPECT_EQ(base.AddHours(-13), DateTime(2024, 2, 29, 23, 0, 0));
  EXPECT_EQ(base.AddMinutes(90), DateTime(2024, 3, 1, 13, 30, 0));
  EXPECT_EQ(base.AddSeconds(-0.25), DateTime(2024, 3, 1, 11, 59, 59, 750));
  EXPECT_EQ(base.AddSeconds(0.0004), base);
  EXPECT_EQ(base.AddMilliseconds(1.5), base.AddTicks(20'000));
  EXPECT_EQ(base.AddMilliseconds(-1.5), base.AddTicks(-20'000));
  // NaN leaves the value as it was in the plain form; TryAddSeconds reports the same input as a
  // failure.
  EXPECT_EQ(base.AddSeconds(std::nan("")), base);
  EXPECT_EQ(base.Add(TimeSpan(1, 0, 0, 0)), DateTime(2024, 3, 2, 12, 0, 0));
  // Going back 12 hours and one second from noon passes midnight, and 2024 being a leap year the
  // day before 1 March is the 29th.
  EXPECT_EQ(base - TimeSpan(0, 12, 0, 1), DateTime(2024, 2, 29, 23, 59, 59));
  EXPECT_EQ(DateTime(2024, 3, 1, DateTimeKind::Utc).AddHours(1).Kind(), DateTimeKind::Utc);
}

// Pairs each saturating call with its Try form: the first stops at the nearer end of the range,
// the second returns an empty optional.
TEST(DateTime, OutOfRangeArithmeticSaturatesOrFails) {
  EXPECT_EQ(DateTime::MaxValue.AddTicks(1), DateTime::MaxValue);
  EXPECT_FALSE(DateTime::MaxValue.TryAddTicks(1).has_value());
  EXPECT_EQ(DateTime::MinValue.AddDays(-1), DateTime::MinValue);
  EXPECT_FALSE(DateTime::MinValue.TryAddDays(-1).has_value());
  EXPECT_FALSE(DateTime::MinValue.TryAdd(TimeSpan(-1)).has_value());
  // 1e300 days does not fit a 64-bit integer, and converting such a double is undefined in C++, so
  // the size has to be judged while the amount is still a double.
  EXPECT_EQ(DateTime::MinValue.AddDays(1e300), DateTime::MaxValue);
  EXPECT_FALSE(DateTime::MinValue.TryAddDays(1e300).has_value());
  EXPECT_FALSE(DateTime::MinValue.TryAddSeconds(std::nan("")).has_value());
  EXPECT_EQ(DateTime(2000, 1, 1).Add(TimeSpan::MaxValue), DateTime::MaxValue);
  EXPECT_EQ(DateTime(2000, 1, 1).Add(TimeSpan::MinValue), DateTime::MinValue);

  // Month arithmetic has its own range check, since it works on year and month rather than on
  // ticks.
  EXPECT_FALSE(DateTime(9999, 12, 1).TryAddMonths(1).has_value());
  EXPECT_EQ(DateTime(9999, 12, 1).AddMonths(1), DateTime::MaxValue);
  EXPECT_FALSE(DateTime(1, 1, 31).TryAddMonths(-1).has_value());
  EXPECT_EQ(DateTime(1, 1, 31).AddMonths(-1), DateTime::MinValue);
  EXPECT_FALSE(DateTime(2000, 1, 1).TryAddYears(10'001).has_value());
  EXPECT_FALSE(DateTime(2000, 1, 1).TryAddYears(8000).has_value());
  // 2000 + 7999 is year 9999, the last one allowed, while 8000 would give year 10000. Comparing
  // the optional with a date also fails if it is empty.
  EXPECT_EQ(DateTime(2000, 1, 1).TryAddYears(7999), DateTime(9999, 1, 1));
  // The most negative int has no positive counterpart, so code that negates the count or adds it
  // in 32 bits would overflow here.
  EXPECT_FALSE(DateTime(2000, 1, 1).TryAddMonths(INT32_MIN).has_value());

  // Saturation replaces the ticks but must carry the kind over.
  auto kept = DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc).AddDays(1);
  EXPECT_EQ(kept.Kind(), DateTimeKind::Utc);
}

// Differences and comparisons use the stored ticks with no time zone conversion, so a Utc and a
// Local midnight of the same date are equal.
TEST(DateTime, SubtractAndCompareIgnoreTheKind) {
  EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan(2, 0, 0, 0));
  EXPECT_EQ(DateTime(2024, 2, 28) - DateTime(2024, 3, 1), -TimeSpan(2, 0, 0, 0));
  EXPECT_EQ(DateTime::MaxValue - DateTime::MinValue, TimeSpan(DateTime::MaxTicks));
  DateTime utc(2024, 1, 1, DateTimeKind::Utc);
  DateTime local(2024, 1, 1, DateTimeKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_LT(DateTime(2024, 1, 1, DateTimeKind::Local), DateTime(2024, 1, 1, 0, 0, 1));
  EXPECT_GT(DateTime(2024, 1, 2), DateTime(2024, 1, 1, 23, 59, 59, 999));
  DateTime moved = utc;
  // The three-argument span is hours, minutes, seconds. One second forward and two back is a net
  // second back, which crosses into the previous year.
  moved += TimeSpan(0, 0, 1);
  moved -= TimeSpan(0, 0, 2);
  EXPECT_EQ(moved, DateTime(2023, 12, 31, 23, 59, 59));
}

// Unix conversions in both directions, with their limits. Results made from Unix time are Utc;
// converting to Unix time ignores the kind and reads the ticks as they stand.
TEST(DateTime, UnixTime) {
  DateTime epoch = DateTime::FromUnixTimeMilliseconds(0);
  EXPECT_EQ(epoch, DateTime(1970, 1, 1));
  EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(946'684'800), DateTime(2000, 1, 1));
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'700'000'000), DateTime(2023, 11, 14, 22, 13, 20));
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1), DateTime(1969, 12, 31, 23, 59, 59, 999));

  EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, 900).ToUnixTimeMilliseconds(), 1900);
  // 1.901 s plus 9,999 ticks is one tick short of 1.902 s, and the part below a millisecond is
  // dropped rather than rounded.
  EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, 901).AddTicks(9'999).ToUnixTimeMilliseconds(), 1901);
  EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, 900).ToUnixTimeSeconds(), 1);
  EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, DateTimeKind::Local).ToUnixTimeSeconds(),
            1'700'000'000);
  // Truncation toward zero, also before the epoch.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 999).ToUnixTimeMilliseconds(), -1);
  // -5,000 ticks is -0.5 ms and gives 0, where rounding down would give -1. In the same way
  // -15,000 ticks is -1.5 ms and gives -1.
  EXPECT_EQ(DateTime::UnixEpoch.AddTicks(-5'000).ToUnixTimeMilliseconds(), 0);
  EXPECT_EQ(DateTime::UnixEpoch.AddTicks(-15'000).ToUnixTimeMilliseconds(), -1);
  EXPECT_EQ(DateTime(1, 1, 1).ToUnixTimeMilliseconds(), -62'135'596'800'000);

  // The accepted interval is tested at both ends: the first and last millisecond of the range
  // succeed, and one step beyond either is refused.
  EXPECT_EQ(DateTime::TryFromUnixTimeMilliseconds(-62'135'596'800'000), DateTime::MinValue);
  EXPECT_FALSE(DateTime::TryFromUnixTimeMilliseconds(-62'135'596'800'001).has_value());
  EXPECT_EQ(DateTime::TryFromUnixTimeMilliseconds(253'402'300'799'999),
            DateTime(9999, 12, 31, 23, 59, 59, 999));
  EXPECT_FALSE(DateTime::TryFromUnixTimeMilliseconds(253'402'300'800'000).has_value());
  // Scaling these extremes to ticks would overflow 64 bits, so they must be rejected before the
  // multiplication. The plain forms below turn the same inputs into the matching limit and stay
  // Utc.
  EXPECT_FALSE(DateTime::TryFromUnixTimeSeconds(INT64_MAX).has_value());
  EXPECT_FALSE(DateTime::TryFromUnixTimeMilliseconds(INT64_MIN).has_value());
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MAX), DateTime::MaxValue);
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(INT64_MIN), DateTime::MinValue);
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(INT64_MIN).Kind(), DateTimeKind::Utc);
}

// The default text is month/day/year with a 24-hour clock and drops the milliseconds, so 45 ms
// leaves no trace. It is therefore no round-trip format. Years are padded to four digits.
TEST(DateTime, DefaultTextIsInvariantGeneralForm) {
  EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, 45).ToString(), "03/05/2024 14:07:09");
  EXPECT_EQ(DateTime::MinValue.ToString(), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime(2024, 3, 5).ToString("yyyy-MM-dd"), "2024-03-05");
}
