/*
 * Converts between calendar fields and a single tick count, and does the date arithmetic on that
 * count. DateToTicks and SplitDate are the two directions of the conversion, and both rest on the
 * same cumulative month tables. The Try methods hold the range checks, and most saturating methods
 * call them and replace a failure with the end of the range that was passed. FromValid checks
 * nothing, so each path bounds its ticks before reaching it.
 */
#include "runtime/base/date_time.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr int kDaysPerYear = 365;
// The cycle lengths are 1,461, 36,524 and 146,097 days: a leap day is added every 4 years, dropped
// every 100 and restored every 400.
constexpr int kDaysPer4Years = kDaysPerYear * 4 + 1;
constexpr int kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int kDaysPer400Years = kDaysPer100Years * 4 + 1;
// Entry m - 1 is the number of days before month m, and entry 12 is the length of the year, so
// days[m] - days[m - 1] is the length of any month.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Milliseconds from 0001-01-01 to 10000-01-01: any added amount at least this large overflows.
constexpr int64_t kMaxMillis = int64_t{3'652'059} * 86'400'000;

bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::optional<int64_t> DateToTicks(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  const int* days = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
  if (day < 1 || day > days[month] - days[month - 1]) return std::nullopt;
  int64_t y = year - 1;
  // Counts the days before this date. For 1970-01-01, y is 1969 and n is 718,685 + 492 - 19 + 4 =
  // 719,162, which times the ticks in a day gives UnixEpochTicks.
  int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * TimeSpan::TicksPerDay;
}

std::optional<int64_t> TimeToTicks(int hour, int minute, int second, int millisecond) {
  // Second 60 is refused, so leap seconds cannot be represented.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999) {
    return std::nullopt;
  }
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
         second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

struct DateParts {
  int year, month, day, dayOfYear;  // dayOfYear is 0-based
};

// Peels off 400-, 100-, 4- and 1-year cycles in turn. For 2024-02-29, n starts at 738,944 and the
// quotients are 5, 0, 5 and 3, giving year 2000 + 20 + 3 + 1 = 2024 with 59 days left, which is
// day 29 of February.
DateParts SplitDate(int64_t ticks) {
  int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
  int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  // Day 146,096 of the cycle divided by 36,524 gives 4, although the day still belongs to the
  // fourth century.
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * kDaysPer100Years;
  int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / kDaysPerYear;
  if (y1 == 4) y1 = 3;  // the last day of a leap 4-year cycle
  n -= y1 * kDaysPerYear;
  DateParts parts{};
  parts.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  parts.dayOfYear = n;
  const int* days = IsLeap(parts.year) ? kDaysToMonth366 : kDaysToMonth365;
  // No month exceeds 31 days, so n / 32 + 1 never overshoots the month and the loop needs to
  // search upward only. Day 304 of a common year starts at 10 and moves to 11, November.
  int m = (n >> 5) + 1;
  while (n >= days[m]) ++m;
  parts.month = m;
  parts.day = n - days[m - 1] + 1;
  return parts;
}

// Takes 128 bits so that a caller can add any int64_t to a tick count and clamp the exact sum.
int64_t Clamp(__int128 ticks) {
  if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
  if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
  return static_cast<int64_t>(ticks);
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   int millisecond, DateTimeKind kind)
    : kind_(kind) {
  // On failure ticks_ keeps its default of 0. TryCreate builds its result through FromValid, not
  // through this constructor, so there is no recursion.
  if (auto value = TryCreate(year, month, day, hour, minute, second, millisecond, kind)) {
    ticks_ = value->ticks_;
  }
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond, DateTimeKind kind) {
  auto date = DateToTicks(year, month, day);
  auto time = TimeToTicks(hour, minute, second, millisecond);
  if (!date || !time) return std::nullopt;
  return FromValid(*date + *time, kind);
}

std::optional<DateTime> DateTime::TryFromTicks(int64_t ticks, DateTimeKind kind) {
  if (ticks < MinTicks || ticks > MaxTicks) return std::nullopt;
  return FromValid(ticks, kind);
}

bool DateTime::IsLeapYear(int year) { return year >= 1 && year <= 9999 && IsLeap(year); }

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
  const int* days = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

int DateTime::Year() const { return SplitDate(ticks_).year; }
int DateTime::Month() const { return SplitDate(ticks_).month; }
int DateTime::Day() const { return SplitDate(ticks_).day; }
int DateTime::DayOfYear() const { return SplitDate(ticks_).dayOfYear + 1; }

DateTime DateTime::Date() const {
  // Ticks are never negative, so the remainder is the time since midnight of the same day.
  return FromValid(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

DateTime DateTime::AddTicks(int64_t value) const {
  return FromValid(Clamp(static_cast<__int128>(ticks_) + value), kind_);
}

std::optional<DateTime> DateTime::TryAddScaled(double value, int64_t millisecondsPerUnit) const {
  if (std::isnan(value)) return std::nullopt;
  // Adding half a unit away from zero and then truncating in the cast rounds to the nearest
  // millisecond: 0.0006 seconds becomes 0.6 + 0.5 = 1.1, so 1 ms.
  double millis = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
  // Must come before the cast, since converting an out-of-range double to int64_t is undefined. It
  // also stops infinities and keeps the multiplication by TicksPerMillisecond within 64 bits.
  if (millis <= -static_cast<double>(kMaxMillis) || millis >= static_cast<double>(kMaxMillis)) {
    return std::nullopt;
  }
  return TryAddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

namespace {

// The saturating form of a scaled add: a failure means the amount ran off one end.
DateTime SaturateScaled(const DateTime& base, std::optional<DateTime> result, double value) {
  if (result) return *result;
  // NaN has no direction to saturate in, so the base is returned unchanged.
  if (std::isnan(value)) return base;
  return DateTime::SpecifyKind(value < 0 ? DateTime::MinValue : DateTime::MaxValue, base.Kind());
}

}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
  return SaturateScaled(*this, TryAddMilliseconds(value), value);
}
DateTime DateTime::AddSeconds(double value) const {
  return SaturateScaled(*this, TryAddSeconds(value), value);
}
DateTime DateTime::AddMinutes(double value) const {
  return SaturateScaled(*this, TryAddMinutes(value), value);
}
DateTime DateTime::AddHours(double value) const {
  return SaturateScaled(*this, TryAddHours(value), value);
}
DateTime DateTime::AddDays(double value) const {
  return SaturateScaled(*this, TryAddDays(value), value);
}

DateTime DateTime::AddMonths(int months) const {
  if (auto result = TryAddMonths(months)) return *result;
  return SpecifyKind(months < 0 ? MinValue : MaxValue, kind_);
}

DateTime DateTime::AddYears(int years) const {
  if (auto result = TryAddYears(years)) return *result;
  return SpecifyKind(years < 0 ? MinValue : MaxValue, kind_);
}

std::optional<DateTime> DateTime::TryAdd(TimeSpan value) const {
  return TryAddTicks(value.Ticks());
}

std::optional<DateTime> DateTime::TryAddTicks(int64_t value) const {
  __int128 sum = static_cast<__int128>(ticks_) + value;
  if (sum < MinTicks || sum > MaxTicks) return std::nullopt;
  return FromValid(static_cast<int64_t>(sum), kind_);
}

std::optional<DateTime> DateTime::TryAddMilliseconds(double value) const {
  return TryAddScaled(value, 1);
}
std::optional<DateTime> DateTime::TryAddSeconds(double value) const {
  return TryAddScaled(value, 1'000);
}
std::optional<DateTime> DateTime::TryAddMinutes(double value) const {
  return TryAddScaled(value, 60'000);
}
std::optional<DateTime> DateTime::TryAddHours(double value) const {
  return TryAddScaled(value, 3'600'000);
}
std::optional<DateTime> DateTime::TryAddDays(double value) const {
  return TryAddScaled(value, 86'400'000);
}

std::optional<DateTime> DateTime::TryAddMonths(int months) const {
  // 120,000 months are 10,000 years, more than the whole calendar, so no valid result is lost and
  // the int arithmetic below cannot overflow.
  if (months < -120'000 || months > 120'000) return std::nullopt;
  DateParts parts = SplitDate(ticks_);
  int i = parts.month - 1 + months;
  int year = parts.year;
  int month;
  // i is the target month counted from January of the starting year. C++ division truncates toward
  // zero, so negative values need their own formulas: January minus 1 month gives i = -1, month 12
  // and year - 1; March minus 14 gives i = -12, month 1 and year - 1.
  if (i >= 0) {
    month = i % 12 + 1;
    year += i / 12;
  } else {
    month = 12 + (i + 1) % 12;
    year += (i - 11) / 12;
  }
  if (year < 1 || year > 9999) return std::nullopt;
  int day = std::min(parts.day, DaysInMonth(year, month));
  // The year is checked and the day is cut to the month, so DateToTicks cannot fail here. The time
  // of day is carried over.
  return FromValid(*DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

std::optional<DateTime> DateTime::TryAddYears(int years) const {
  // Matches the month limit after multiplying by 12. Going through months also turns 29 February
  // into 28 February when the target year is not a leap year.
  if (years < -10'000 || years > 10'000) return std::nullopt;
  return TryAddMonths(years * 12);
}

std::optional<DateTime> DateTime::TryFromUnixTimeMilliseconds(int64_t milliseconds) {
  constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
  constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
  // Checked before multiplying, so the product cannot overflow. The division in kMax drops the
  // last partial millisecond, which leaves its result inside the range.
  if (milliseconds < kMin || milliseconds > kMax) return std::nullopt;
  return FromValid(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond,
                   DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::TryFromUnixTimeSeconds(int64_t seconds) {
  constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerSecond;
  constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
  if (seconds < kMin || seconds > kMax) return std::nullopt;
  return FromValid(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
  if (auto value = TryFromUnixTimeMilliseconds(milliseconds)) return *value;
  return SpecifyKind(milliseconds < 0 ? MinValue : MaxValue, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
  if (auto value = TryFromUnixTimeSeconds(seconds)) return *value;
  return SpecifyKind(seconds < 0 ? MinValue : MaxValue, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
  return (ticks_ - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

int64_t DateTime::ToUnixTimeSeconds() const {
  return (ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

}  // namespace rt
