#pragma once
// A signed length of time in 100-ns ticks, with the class library's arithmetic and texts.
// Arithmetic that leaves the 64-bit tick range saturates at MinValue/MaxValue instead of
// failing: a length that large means "forever" to every caller we have.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 600'000'000;
  static constexpr int64_t TicksPerHour = 36'000'000'000;
  static constexpr int64_t TicksPerDay = 864'000'000'000;

  static const TimeSpan Zero;
  static const TimeSpan MinValue;
  static const TimeSpan MaxValue;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Components may be negative or overflow into the next unit; the sum saturates.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  // Fractional values are rounded to the nearest millisecond (half away from zero), as the
  // original class library does; NaN gives Zero, values beyond the range saturate.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Components truncate toward zero and carry the sign of the span.
  int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  double TotalDays() const;
  double TotalHours() const;
  double TotalMinutes() const;
  double TotalSeconds() const;
  double TotalMilliseconds() const;

  TimeSpan Add(TimeSpan other) const;
  TimeSpan Subtract(TimeSpan other) const;
  TimeSpan Negate() const;     // MinValue negates to MaxValue
  TimeSpan Duration() const;   // absolute value, MinValue gives MaxValue
  std::optional<TimeSpan> TryAdd(TimeSpan other) const;  // nullopt on overflow

  TimeSpan operator+(TimeSpan other) const { return Add(other); }
  TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
  TimeSpan operator-() const { return Negate(); }
  TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
  TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // The constant ("c") form: [-][d.]hh:mm:ss[.fffffff].
  std::string ToString() const;
  // Standard forms "c"/"t"/"T", "g" and "G", or a custom pattern (d, h, m, s, f, F, quoted
  // literals, '\' escapes, '%'); an invalid pattern gives an empty text.
  std::string ToString(std::string_view format) const;
  std::optional<std::string> TryFormat(std::string_view format) const;

  // Reads the constant form ("[-][d.]h:mm[:ss[.fffffff]]", also "[-]d") with range checks.
  static std::optional<TimeSpan> TryParse(std::string_view text);

 private:
  int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

}  // namespace rt
