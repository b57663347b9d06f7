#pragma once
// A calendar time in 100-ns ticks since 0001-01-01 00:00:00 (proleptic Gregorian), with a kind
// saying whether it is UTC, local or unspecified wall-clock time. Compare and subtract look at
// the ticks only, whatever the kinds, as the original class library does.
//
// The range is 0001-01-01 to 9999-12-31 23:59:59.9999999. Arithmetic that would leave it
// saturates at MinValue/MaxValue (kind kept); every such operation has a Try form that gives
// std::nullopt instead, for callers that must tell.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/time_span.h"

namespace rt {

struct DateTimeFormatInfo;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  static const DateTime MinValue;   // 0001-01-01 00:00:00, unspecified
  static const DateTime MaxValue;   // 9999-12-31 23:59:59.9999999, unspecified
  static const DateTime UnixEpoch;  // 1970-01-01 00:00:00 UTC

  constexpr DateTime() = default;
  // Ticks outside the range are clamped to it; TryFromTicks reports them instead.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Invalid components (month 13, 30 February, hour 24, ...) give MinValue with the kind;
  // use TryCreate for values that come from outside.
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0, int millisecond = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);
  static std::optional<DateTime> TryFromTicks(int64_t ticks,
                                              DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
    return FromValid(value.ticks_, kind);
  }

  // From the current clock (rt::Clock) and local time zone (rt::TimeZone::Local()).
  static DateTime UtcNow();
  static DateTime Now();    // local kind
  static DateTime Today();  // local midnight, local kind

  static bool IsLeapYear(int year);           // false outside 1..9999
  static int DaysInMonth(int year, int month);  // 0 for a year or month out of range

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
  }
  rt::DayOfWeek DayOfWeek() const {
    return static_cast<rt::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
  }
  int DayOfYear() const;  // 1-based
  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // Fractional amounts are rounded to whole milliseconds (half away from zero) first, as the
  // original class library does; NaN adds nothing.
  DateTime Add(TimeSpan value) const;
  DateTime AddTicks(int64_t value) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // The day is cut to the last of the target month: 2024-01-31 + 1 month = 2024-02-29.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  std::optional<DateTime> TryAdd(TimeSpan value) const;
  std::optional<DateTime> TryAddTicks(int64_t value) const;
  std::optional<DateTime> TryAddMilliseconds(double value) const;
  std::optional<DateTime> TryAddSeconds(double value) const;
  std::optional<DateTime> TryAddMinutes(double value) const;
  std::optional<DateTime> TryAddHours(double value) const;
  std::optional<DateTime> TryAddDays(double value) const;
  std::optional<DateTime> TryAddMonths(int months) const;
  std::optional<DateTime> TryAddYears(int years) const;

  TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime Subtract(TimeSpan value) const { return Add(value.Negate()); }

  DateTime operator+(TimeSpan value) const { return Add(value); }
  DateTime operator-(TimeSpan value) const { return Subtract(value); }
  TimeSpan operator-(DateTime other) const { return Subtract(other); }
  DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
  DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const {
    return ticks_ <=> other.ticks_;
  }

  // Through the local time zone. A UTC value is already universal and a local one already
  // local; an unspecified value counts as local for ToUniversalTime and as UTC for
  // ToLocalTime. Results beyond the range are clamped to it.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Unix time as UTC. From: the result has the UTC kind (Try forms fail outside the range).
  // To: the ticks are read as UTC whatever the kind, and the quotient is truncated toward
  // zero (so 1970-01-01 00:00:01.9 is 1901 ms, and 0.5 ms before the epoch is 0).
  static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
  static DateTime FromUnixTimeSeconds(int64_t seconds);
  static std::optional<DateTime> TryFromUnixTimeMilliseconds(int64_t milliseconds);
  static std::optional<DateTime> TryFromUnixTimeSeconds(int64_t seconds);
  int64_t ToUnixTimeMilliseconds() const;
  int64_t ToUnixTimeSeconds() const;

  // Texts in the invariant culture unless a culture is given; see date_time_format.h for the
  // patterns. The default form is "MM/dd/yyyy HH:mm:ss". An invalid pattern gives "".
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const DateTimeFormatInfo& culture) const;

  // Exact reads; any mismatch, out-of-range field or leftover text gives std::nullopt.
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                               const DateTimeFormatInfo& culture);
  // A general read for texts whose exact form is not fixed, in the invariant culture:
  // a date "yyyy-M-d", "yyyy/M/d" or "M/d/yyyy", optionally followed by " " or "T" and a time
  // "H:mm[:ss[.fffffff]]" or "h:mm[:ss] AM|PM", optionally followed by "Z" or an offset
  // "+hh:mm" (the result is then local time with the local kind); or such a time alone (today).
  // Surrounding white space is ignored.
  static std::optional<DateTime> TryParse(std::string_view text);

 private:
  static constexpr DateTime FromValid(int64_t ticks, DateTimeKind kind) {
    DateTime value;
    value.ticks_ = ticks;
    value.kind_ = kind;
    return value;
  }
  std::optional<DateTime> TryAddScaled(double value, int64_t millisecondsPerUnit) const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue = DateTime::FromValid(0, DateTimeKind::Unspecified);
inline constexpr DateTime DateTime::MaxValue =
    DateTime::FromValid(DateTime::MaxTicks, DateTimeKind::Unspecified);
inline constexpr DateTime DateTime::UnixEpoch =
    DateTime::FromValid(DateTime::UnixEpochTicks, DateTimeKind::Utc);

}  // namespace rt
