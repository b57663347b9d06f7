#pragma once
// The platform client's CRC-32 accumulator (reflected polynomial 0xEDB88320) over the runtime's
// CRC. A new accumulator fed bytes in one or more calls gives the standard CRC-32 of them all.

#include <cstdint>

#include "runtime/base/bytes.h"
#include "runtime/base/crc32.h"

class OVCRC32 {
 public:
  OVCRC32() = default;  // state 0xFFFFFFFF: the standard computation
  explicit OVCRC32(uint32_t crc) : crc_(crc) {}  // the raw state, used unchanged

  // Feeds the bytes and returns crc().
  uint32_t update(rt::ByteSpan input) { return crc_.Update(input); }
  // The complement of the state.
  uint32_t crc() const { return crc_.Value(); }
  // Sets the raw state, unchanged: 0xFFFFFFFF restarts a standard computation.
  void setSeed(uint32_t seed) { crc_.SetSeed(seed); }

 private:
  rt::Crc32Accumulator crc_;
};
