/*
 * Builds tick counts from unit parts, fractional units or text, and turns them back into text.
 * Sums pass through a 128-bit intermediate that Saturate cuts to the 64-bit range, whereas TryAdd
 * and TryParse answer overflow with nullopt. Both ToString overloads rely on TryFormat, which
 * splits the ticks into a sign and non-negative parts, then writes a standard form itself or hands
 * the pattern to FormatCustom. TryParse goes the other way, moving one position through the text
 * with ReadNumber.
 */
#include "runtime/base/time_span.h"

#include <cmath>
#include <limits>

namespace rt {
namespace {

// Callers must widen to 128 bits before they add, multiply or negate; the true result then still
// exists when it is compared with the limits.
int64_t Saturate(__int128 ticks) {
  if (ticks > INT64_MAX) return INT64_MAX;
  if (ticks < INT64_MIN) return INT64_MIN;
  return static_cast<int64_t>(ticks);
}

// Rounds to whole milliseconds before scaling to ticks, as the original library does.
TimeSpan Interval(double value, double millisecondsPerUnit) {
  // NaN compares false with both limits below, so it would reach the integer cast, which is
  // undefined for NaN.
  if (std::isnan(value)) return TimeSpan::Zero;
  // The added half turns the truncating cast below into rounding: 1.5 ms becomes 2.0 and gives 2,
  // -1.5 ms becomes -2.0 and gives -2.
  double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  constexpr double kMaxMillis = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
  constexpr double kMinMillis = static_cast<double>(INT64_MIN / TimeSpan::TicksPerMillisecond);
  // Both limits are tested before the cast, because within them the value and its product with
  // TicksPerMillisecond fit 64 bits. Infinities end here too.
  if (millis > kMaxMillis) return TimeSpan::MaxValue;
  if (millis < kMinMillis) return TimeSpan::MinValue;
  return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// `minDigits` is a minimum, so 123 at width 2 stays 123. Values must be non-negative: a minus sign
// would count as a digit and land after the zeros.
void AppendPadded(std::string& out, int64_t value, int minDigits) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

// Fraction of a second (0..9999999) written with `digits` leading digits; when `trim`, trailing
// zeros are dropped and nothing at all is written for a zero value.
void AppendFraction(std::string& out, int64_t fraction, int digits, bool trim) {
  // Surplus digits are cut, not rounded: 1234567 at 3 digits is divided four times and leaves 123.
  for (int i = digits; i < 7; ++i) fraction /= 10;
  if (trim) {
    // `digits` shrinks along with the value so that leading zeros survive: 0050000 at 7 digits
    // becomes 5 with 3 digits left, written as 005. For a zero value only the `digits > 0` test
    // ends the loop.
    while (digits > 0 && fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    if (digits == 0) return;
  }
  AppendPadded(out, fraction, digits);
}

int RepeatCount(std::string_view format, size_t pos) {
  size_t end = pos;
  while (end < format.size() && format[end] == format[pos]) ++end;
  return static_cast<int>(end - pos);
}

// The magnitude of a span cut into fields. The sign is kept apart so that the fields are
// non-negative, as AppendPadded needs.
struct Parts {
  bool negative;
  int64_t days;
  int hours, minutes, seconds;
  int64_t fraction;  // ticks within the second
};

// For -90 minutes the magnitude is 54,000,000,000 ticks: negative is set, hours is 1 and minutes
// is 90 % 60 = 30.
Parts Split(int64_t ticks) {
  Parts p{};
  p.negative = ticks < 0;
  // Work on the magnitude as unsigned so MinValue has no overflow.
  uint64_t mag = p.negative ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
  p.days = static_cast<int64_t>(mag / TimeSpan::TicksPerDay);
  uint64_t time = mag % TimeSpan::TicksPerDay;
  p.hours = static_cast<int>(time / TimeSpan::TicksPerHour);
  p.minutes = static_cast<int>(time / TimeSpan::TicksPerMinute % 60);
  p.seconds = static_cast<int>(time / TimeSpan::TicksPerSecond % 60);
  p.fraction = static_cast<int64_t>(time % TimeSpan::TicksPerSecond);
  return p;
}

// The sign is not written, so 1 h and -1 h give the same text under a custom pattern. In each
// branch `len` is the number of pattern characters consumed, and one bad specifier discards the
// whole output.
std::optional<std::string> FormatCustom(const Parts& p, std::string_view format) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    char ch = format[i];
    int len = 1;
    switch (ch) {
      case 'h':
      case 'm':
      case 's': {
        len = RepeatCount(format, i);
        if (len > 2) return std::nullopt;
        int value = ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds;
        AppendPadded(out, value, len);
        break;
      }
      case 'f':
      case 'F':
        len = RepeatCount(format, i);
        // A second has seven digits of ticks, so a longer run has nothing to show.
        if (len > 7) return std::nullopt;
        AppendFraction(out, p.fraction, len, ch == 'F');
        break;
      case 'd':
        len = RepeatCount(format, i);
        if (len > 8) return std::nullopt;
        AppendPadded(out, p.days, len);
        break;
      case '\'':
      case '"': {
        // Only the same kind of quote closes the literal, so a single quote may stand inside
        // double quotes. A backslash in between is copied as it is.
        size_t end = format.find(ch, i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        out.append(format.substr(i + 1, end - i - 1));
        len = static_cast<int>(end - i + 1);
        break;
      }
      case '%': {
        // '%x' is the single custom specifier x.
        if (i + 1 >= format.size() || format[i + 1] == '%') return std::nullopt;
        // The recursion goes one level deep, since the character passed on is not '%'. A quote or
        // backslash passed on alone is incomplete and fails.
        auto one = FormatCustom(p, format.substr(i + 1, 1));
        if (!one) return std::nullopt;
        out += *one;
        len = 2;
        break;
      }
      case '\\':
        if (i + 1 >= format.size()) return std::nullopt;
        out += format[i + 1];
        len = 2;
        break;
      default:
        // Unlike date patterns, every literal in a span pattern must be quoted or escaped.
        return std::nullopt;
    }
    i += len;
  }
  return out;
}

// Needs at least one digit and fails, rather than stops, at one digit too many. The callers' cap
// of 8 digits or fewer keeps `value` far from overflow.
bool ReadNumber(std::string_view text, size_t& pos, int64_t& value, int maxDigits) {
  size_t start = pos;
  value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    if (static_cast<int>(pos - start) >= maxDigits) return false;
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return pos > start;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(Saturate(static_cast<__int128>(hours) * TicksPerHour +
                      static_cast<__int128>(minutes) * TicksPerMinute +
                      static_cast<__int128>(seconds) * TicksPerSecond)) {}

// The largest int of days is about 1.9e21 ticks, beyond 64 bits, so each product is widened and
// not just the sum. Parts of opposite sign cancel before saturation applies.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(Saturate(static_cast<__int128>(days) * TicksPerDay +
                      static_cast<__int128>(hours) * TicksPerHour +
                      static_cast<__int128>(minutes) * TicksPerMinute +
                      static_cast<__int128>(seconds) * TicksPerSecond +
                      static_cast<__int128>(milliseconds) * TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1'000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

// Multiplying by the reciprocal (not dividing) keeps the original library's last-bit results.
double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) * (1.0 / TicksPerDay); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) * (1.0 / TicksPerHour); }
double TimeSpan::TotalMinutes() const {
  return static_cast<double>(ticks_) * (1.0 / TicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
  return static_cast<double>(ticks_) * (1.0 / TicksPerSecond);
}
double TimeSpan::TotalMilliseconds() const {
  constexpr double kMax = static_cast<double>(INT64_MAX / TicksPerMillisecond);
  constexpr double kMin = static_cast<double>(INT64_MIN / TicksPerMillisecond);
  // MaxValue comes out near 922337203685477.58 here and is then cut to the whole 922337203685477.
  double millis = static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
  if (millis > kMax) return kMax;
  if (millis < kMin) return kMin;
  return millis;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
  return TimeSpan(Saturate(static_cast<__int128>(ticks_) + other.ticks_));
}

// Adding Negate() instead would be one tick off for MinValue, whose negation saturates.
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
  return TimeSpan(Saturate(static_cast<__int128>(ticks_) - other.ticks_));
}

TimeSpan TimeSpan::Negate() const { return TimeSpan(Saturate(-static_cast<__int128>(ticks_))); }

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }

std::optional<TimeSpan> TimeSpan::TryAdd(TimeSpan other) const {
  int64_t sum;
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) return std::nullopt;
  return TimeSpan(sum);
}

// The "c" branch of TryFormat has no failing path, so the dereference always finds a value.
std::string TimeSpan::ToString() const { return *TryFormat("c"); }

std::string TimeSpan::ToString(std::string_view format) const {
  return TryFormat(format).value_or(std::string());
}

std::optional<std::string> TimeSpan::TryFormat(std::string_view format) const {
  Parts p = Split(ticks_);
  std::string out;
  if (format.empty() || format == "c" || format == "t" || format == "T") {
    if (p.negative) out += '-';
    if (p.days != 0) {
      out += std::to_string(p.days);
      out += '.';
    }
    AppendPadded(out, p.hours, 2);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    // The constant form writes all seven digits or none: half a second is 00:00:00.5000000.
    if (p.fraction != 0) {
      out += '.';
      AppendPadded(out, p.fraction, 7);
    }
    return out;
  }
  if (format == "g" || format == "G") {
    // For 1 h 2 min 3.5 s, "g" gives 1:02:03.5 and "G" gives 0:01:02:03.5000000.
    bool full = format == "G";
    if (p.negative) out += '-';
    if (full || p.days != 0) {
      out += std::to_string(p.days);
      out += ':';
    }
    AppendPadded(out, p.hours, full ? 2 : 1);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    if (full || p.fraction != 0) {
      out += '.';
      AppendFraction(out, p.fraction, 7, !full);
    }
    return out;
  }
  // A lone custom specifier therefore needs the '%' prefix: "h" fails here, "%h" reaches
  // FormatCustom.
  if (format.size() == 1) return std::nullopt;  // unknown standard form
  return FormatCustom(p, format);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && text[pos] == '-') {
    negative = true;
    ++pos;
  }
  int64_t first = 0;
  // Whether this number is days or hours depends on the character after it, so it is read with the
  // wider limit for days; the range check further down still bounds hours.
  if (!ReadNumber(text, pos, first, 8)) return std::nullopt;
  int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  if (pos == text.size()) {
    days = first;  // a lone number is days
  } else {
    if (text[pos] == '.') {
      days = first;
      ++pos;
      if (!ReadNumber(text, pos, hours, 2)) return std::nullopt;
    } else {
      hours = first;
    }
    if (pos >= text.size() || text[pos] != ':') return std::nullopt;
    ++pos;
    if (!ReadNumber(text, pos, minutes, 2)) return std::nullopt;
    if (pos < text.size() && text[pos] == ':') {
      ++pos;
      if (!ReadNumber(text, pos, seconds, 2)) return std::nullopt;
      if (pos < text.size() && text[pos] == '.') {
        ++pos;
        size_t start = pos;
        if (!ReadNumber(text, pos, fraction, 7)) return std::nullopt;
        // Scales by the digits actually typed: ".5" is multiplied by ten six times and gives
        // 5000000 ticks, while ".05" gives 500000.
        for (size_t n = pos - start; n < 7; ++n) fraction *= 10;
      }
    }
    if (pos != text.size()) return std::nullopt;
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  }
  // Eight digits of days can exceed 64 bits, hence the wide sum. The other products are small
  // because their ranges were checked first.
  __int128 ticks = static_cast<__int128>(days) * TicksPerDay + hours * TicksPerHour +
                   minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
  // The sign goes on before the range check, because the magnitude of MinValue is one more than
  // INT64_MAX and would be refused as a positive number.
  if (negative) ticks = -ticks;
  if (ticks > INT64_MAX || ticks < INT64_MIN) return std::nullopt;
  return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace rt
