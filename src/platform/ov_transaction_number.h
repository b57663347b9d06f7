#pragma once
// Transaction numbers are 1 plus the first value of a fresh rt::Random seeded with the local
// clock in 100-ns ticks since 0001-01-01, modulo 2147483647. Two draws within one clock tick give
// the same number; the session redraws from the same generator while the number is pending.

#include <cstdint>

// The local clock in 100-ns ticks since 0001-01-01.
int64_t OVLocalTicksNow();
