#include "runtime/base/crc32.h"

#include <array>

namespace rt {

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

uint32_t Crc32Accumulator::Update(ByteSpan data) {
  uint32_t state = state_;
  for (uint8_t b : data) state = kTable[(state ^ b) & 0xFF] ^ (state >> 8);
  state_ = state;
  return Value();
}

uint32_t Crc32(ByteSpan data) { return Crc32Accumulator().Update(data); }

}  // namespace rt
