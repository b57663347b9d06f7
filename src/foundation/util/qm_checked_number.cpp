/*
 * Turns doubles into 32-bit and 64-bit integers through one shared range test. The Try forms
 * return its result as it is; the Checked forms call them and replace an empty result with the
 * neutral value and a warning.
 */
#include "foundation/util/qm_checked_number.h"

#include <cmath>
#include <string>

#include "runtime/engine/log.h"

namespace QmUtil {
namespace {

// Truncated toward zero, inside [low, high): bounds as doubles that are exact, -2^(n-1) and
// 2^(n-1). NaN fails every comparison.
template <class I>
std::optional<I> InRange(double value, double low, double high) {
  // Truncating before the test lets 2147483647.9 pass as 2147483647, while 2147483648.0 is
  // refused.
  const double whole = std::trunc(value);
  // Written as negated comparisons so that NaN is refused too; value < low would let it through to
  // the cast.
  if (!(whole >= low) || !(whole < high)) return std::nullopt;
  return static_cast<I>(whole);
}

template <class I>
I Checked(std::optional<I> converted, double value, I neutral, std::string_view what) {
  if (converted) return *converted;
  rt::Debug::LogWarning(std::string(what) + ": " + std::to_string(value) +
                        " is no whole number in range; " + std::to_string(neutral) + " used");
  return neutral;
}

}  // namespace

std::optional<int32_t> TryToInt32(double value) {
  return InRange<int32_t>(value, -2147483648.0, 2147483648.0);
}

std::optional<int64_t> TryToInt64(double value) {
  return InRange<int64_t>(value, -9223372036854775808.0, 9223372036854775808.0);
}

int32_t CheckedToInt32(double value, int32_t neutral, std::string_view what) {
  return Checked(TryToInt32(value), value, neutral, what);
}

int64_t CheckedToInt64(double value, int64_t neutral, std::string_view what) {
  return Checked(TryToInt64(value), value, neutral, what);
}

}  // namespace QmUtil
