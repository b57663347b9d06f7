#pragma once
// A looping track's time within its loop: std::fmod's answer, bit for bit, with the library's
// long division left to the rare times it is needed. Every home frame asks it a few times for
// each animated skeleton.

#include <cmath>
#include <cstdint>
#include <limits>

namespace QmSpine {

inline float LoopTime(float time, float duration) {
  // A positive time under 2^24 loops of a positive finite duration. Time and duration are
  // floats, so the time is a whole number of loops or at least 2^-25 of a loop away from one:
  // the double quotient cannot round across a whole number, its whole part is the loop count,
  // the count times the duration is exact in a double, and so is the difference, fmod's answer,
  // which is a float. -0, NaN, negatives and infinities take the library's way.
  if (time > 0 && duration > 0 && duration <= std::numeric_limits<float>::max()) {
    const double t = time, d = duration;
    const double q = t / d;
    if (q < 16777216.0) return static_cast<float>(t - static_cast<double>(static_cast<int32_t>(q)) * d);
  }
  return std::fmod(time, duration);
}

}  // namespace QmSpine
