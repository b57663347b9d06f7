#pragma once

#include <cstdint>

namespace rt {

// How a value exactly halfway between two results is rounded (the class library's names).
enum class MidpointRounding { ToEven, AwayFromZero };

// The class library's Math.Round: to `digits` decimals (0 to 15; other counts give the value
// unchanged), halves to even by default (2.5 -> 2, 3.5 -> 4). Like the class library it rounds
// value * 10^digits, so 1.005 to 2 digits is 1 (the product is 100.49999999999999).
double Round(double value, int digits = 0, MidpointRounding mode = MidpointRounding::ToEven);
// Single-precision form, computed in double like the engine's float rounding.
float Round(float value, int digits = 0, MidpointRounding mode = MidpointRounding::ToEven);

// Math.Round(value, digits) with halves to even.
inline double RoundToEven(double value, int digits = 0) {
  return Round(value, digits, MidpointRounding::ToEven);
}

// The engine's RoundToInt: Round(value) to a 32-bit integer, halves to even. A value outside the
// int range (or NaN) gives INT32_MIN, as the hardware conversion does.
int32_t RoundToInt(float value);
int32_t RoundToInt(double value);

}  // namespace rt
