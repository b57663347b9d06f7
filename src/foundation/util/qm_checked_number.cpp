#include "foundation/util/qm_checked_number.h"

#include <cmath>
#include <string>

#include "runtime/engine/log.h"

namespace QmUtil {
namespace {

// [low, high) bounds as doubles that are exact: -2^(n-1) and 2^(n-1).
template <class I>
I Checked(double value, I neutral, std::string_view what, double low, double high) {
  if (std::isnan(value) || !(value >= low) || !(value < high)) {
    rt::Debug::LogWarning(std::string(what) + ": " + std::to_string(value) +
                          " is no whole number in range; " + std::to_string(neutral) + " used");
    return neutral;
  }
  return static_cast<I>(value);
}

}  // namespace

int32_t CheckedToInt32(double value, int32_t neutral, std::string_view what) {
  return Checked<int32_t>(std::trunc(value), neutral, what, -2147483648.0, 2147483648.0);
}

int64_t CheckedToInt64(double value, int64_t neutral, std::string_view what) {
  return Checked<int64_t>(std::trunc(value), neutral, what, -9223372036854775808.0,
                          9223372036854775808.0);
}

}  // namespace QmUtil
