#pragma once
// Two small value records shared by the platform layer: a pair of public values, and a closed
// range of 32-bit integers.

#include <cstdint>
#include <utility>

template <class T1, class T2>
struct Pair {
  T1 First{};
  T2 Second{};
  Pair() = default;
  Pair(T1 first, T2 second) : First(std::move(first)), Second(std::move(second)) {}
  Pair Clone() const { return *this; }
};

// Both ends included; a range whose First is above its Second includes nothing.
struct Range : Pair<int32_t, int32_t> {
  using Pair<int32_t, int32_t>::Pair;
  bool IsIncluded(int32_t num) const { return First <= num && num <= Second; }
};
