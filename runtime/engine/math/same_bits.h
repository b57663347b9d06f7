#pragma once
// Whether two values of plain floats hold the same bits: what a kept answer compares its inputs
// with, since == would take -0 for 0 and never match a NaN.

#include <cstring>
#include <type_traits>

namespace rt {

template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>, "SameBits compares plain values");
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace rt
