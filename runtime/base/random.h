#pragma once
// A seedable pseudo-random source that reproduces the class library's subtractive generator
// (Knuth's, as in Numerical Recipes) value for value: the same seed gives the same sequence of
// Next, Next(max), Next(min, max), NextDouble and NextBytes as the original client.

#include <cstddef>
#include <cstdint>

namespace rt {

class Random {
 public:
  // Seeded from the cryptographic source (the original seeds from the tick count; nothing may
  // depend on the sequence of an unseeded source).
  Random();
  explicit Random(int32_t seed);

  // [0, Int32.MaxValue).
  int32_t Next();
  // [0, maxValue); a negative maxValue gives 0 (the original throws).
  int32_t Next(int32_t maxValue);
  // [minValue, maxValue); minValue == maxValue gives minValue. minValue > maxValue (the original
  // throws) gives minValue.
  int32_t Next(int32_t minValue, int32_t maxValue);
  // [0.0, 1.0).
  double NextDouble();
  // Each byte is the low 8 bits of one sample.
  void NextBytes(uint8_t* buffer, std::size_t count);

 private:
  int32_t InternalSample();
  double Sample();
  double SampleForLargeRange();

  int32_t seedArray_[56];
  int inext_ = 0;
  int inextp_ = 21;
};

}  // namespace rt
