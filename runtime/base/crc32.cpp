#include "runtime/base/crc32.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define QM_CRC32_FOLD 1
#endif

namespace rt {

namespace {

#if defined(QM_CRC32_FOLD)
// Sixty-four bytes a step in four lanes of carry-less multiplies: each lane's 128 bits are
// multiplied by the power of x that carries them 64 bytes on (mod P) and added to the bytes
// there; the lanes are folded into one (16 bytes on), that into 64 bits, and a Barrett reduction
// gives the 32-bit state. The constants are those powers' residues mod P = 0x1DB710641 in the
// reflected bit order, and mu = floor(x^64 / P). `n` is at least 64 and a multiple of 16; the
// state is the raw one (not complemented).
#define QM_CRC32_FOLD_TARGET __attribute__((target("pclmul,sse4.1")))

QM_CRC32_FOLD_TARGET inline __m128i Load(const uint8_t* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// a * x^k (the two halves by the two constants) + b.
QM_CRC32_FOLD_TARGET inline __m128i Fold(__m128i a, __m128i k, __m128i b) {
  return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(a, k, 0x00), _mm_clmulepi64_si128(a, k, 0x11)), b);
}

QM_CRC32_FOLD_TARGET uint32_t FoldedState(const uint8_t* p, size_t n, uint32_t state) {
  const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);  // 512 + 64, 512 - 64 bits
  const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);  // 128 + 64, 128 - 64 bits
  const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);                // 64 bits
  const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);   // mu, P
  const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
  __m128i x1 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(state)));
  __m128i x2 = Load(p + 16), x3 = Load(p + 32), x4 = Load(p + 48);
  p += 64;
  n -= 64;
  for (; n >= 64; p += 64, n -= 64) {
    x1 = Fold(x1, k1k2, Load(p));
    x2 = Fold(x2, k1k2, Load(p + 16));
    x3 = Fold(x3, k1k2, Load(p + 32));
    x4 = Fold(x4, k1k2, Load(p + 48));
  }
  x1 = Fold(x1, k3k4, x2);
  x1 = Fold(x1, k3k4, x3);
  x1 = Fold(x1, k3k4, x4);
  for (; n >= 16; p += 16, n -= 16) x1 = Fold(x1, k3k4, Load(p));
  // 128 bits to 64, then to 32 + 32.
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 4), _mm_clmulepi64_si128(_mm_and_si128(x1, low32), k5, 0x00));
  // Barrett: q = floor(x / P) by mu, then x - q * P.
  __m128i q = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), poly, 0x10);
  q = _mm_clmulepi64_si128(_mm_and_si128(q, low32), poly, 0x00);
  return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, q), 1));
}

bool CanFold() {
  static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  return can;
}
#endif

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
#if defined(QM_CRC32_FOLD)
  // A bundle's check covers megabytes: the processor's carry-less multiply where it has one.
  if (n >= 64 && CanFold()) {
    const size_t whole = n & ~size_t{15};
    state = FoldedState(p, whole, state);
    p += whole;
    n -= whole;
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    // Eight bytes a step (slicing by eight).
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
