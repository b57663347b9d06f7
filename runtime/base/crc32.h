#pragma once
// CRC-32 with the reflected polynomial 0xEDB88320 (IEEE 802.3, zlib): Crc32("123456789") is
// 0xCBF43926.

#include "runtime/base/bytes.h"

namespace rt {

uint32_t Crc32(ByteSpan data);

// A running CRC-32 whose raw state can be seeded. The state starts at 0xFFFFFFFF for the
// standard value; Value() is the complement of the state, so bytes fed in one or more Update
// calls give Crc32 of the whole sequence.
class Crc32Accumulator {
 public:
  Crc32Accumulator() = default;
  explicit Crc32Accumulator(uint32_t state) : state_(state) {}

  // Feeds the bytes and returns Value().
  uint32_t Update(ByteSpan data);
  uint32_t Value() const { return ~state_; }
  uint32_t State() const { return state_; }
  void SetSeed(uint32_t state) { state_ = state; }

 private:
  uint32_t state_ = 0xFFFFFFFFu;
};

}  // namespace rt
