#include "runtime/base/rounding.h"

#include <cmath>

namespace rt {
namespace {

// Rounds to a whole number without depending on the floating-point rounding mode.
double RoundWhole(double value, MidpointRounding mode) {
  double floor = std::floor(value);
  double fraction = value - floor;  // always exact
  if (fraction > 0.5) return floor + 1;
  if (fraction < 0.5) return floor;
  if (mode == MidpointRounding::AwayFromZero) return value < 0 ? floor : floor + 1;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

double Round(double value, int digits, MidpointRounding mode) {
  if (!std::isfinite(value) || digits < 0 || digits > 15) return value;
  // From 1e16 on every double is whole; the class library leaves such values alone.
  if (std::fabs(value) >= 1e16) return value;
  static const double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  double power = kPowers[digits];
  return std::copysign(RoundWhole(value * power, mode) / power, value);
}

float Round(float value, int digits, MidpointRounding mode) {
  return static_cast<float>(Round(static_cast<double>(value), digits, mode));
}

int32_t RoundToInt(double value) {
  double rounded = Round(value);
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) return INT32_MIN;
  return static_cast<int32_t>(rounded);
}

int32_t RoundToInt(float value) { return RoundToInt(static_cast<double>(value)); }

}  // namespace rt
