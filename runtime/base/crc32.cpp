#include "runtime/base/crc32.h"

#include <array>
#include <bit>
#include <cstring>

namespace rt {

namespace {

// kTables[0] is the byte-at-a-time table; kTables[k][n] is the CRC of byte n followed by k zero
// bytes, so eight bytes are folded with eight look-ups and no dependency between them.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
  Tables t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][n] = c;
  }
  for (uint32_t n = 0; n < 256; ++n)
    for (size_t k = 1; k < 8; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
  return t;
}

constexpr Tables kTables = MakeTables();

}  // namespace

uint32_t Crc32Accumulator::Update(ByteSpan data) {
  uint32_t state = state_;
  const uint8_t* p = data.data();
  size_t n = data.size();
  if constexpr (std::endian::native == std::endian::little) {
    // A bundle's check covers megabytes: eight bytes a step (slicing by eight).
    for (; n >= 8; n -= 8, p += 8) {
      uint32_t lo, hi;
      std::memcpy(&lo, p, 4);
      std::memcpy(&hi, p + 4, 4);
      lo ^= state;
      state = kTables[7][lo & 0xFF] ^ kTables[6][(lo >> 8) & 0xFF] ^ kTables[5][(lo >> 16) & 0xFF] ^
              kTables[4][lo >> 24] ^ kTables[3][hi & 0xFF] ^ kTables[2][(hi >> 8) & 0xFF] ^
              kTables[1][(hi >> 16) & 0xFF] ^ kTables[0][hi >> 24];
    }
  }
  for (; n > 0; --n, ++p) state = kTables[0][(state ^ *p) & 0xFF] ^ (state >> 8);
  state_ = state;
  return Value();
}

uint32_t Crc32(ByteSpan data) { return Crc32Accumulator().Update(data); }

}  // namespace rt
