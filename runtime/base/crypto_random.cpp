/*
 * Turns the output of RAND_bytes into buffers, whole integers and bounded integers. Next narrows
 * to Below, which draws through NextUInt64, and that ends in Fill, so a generator failure surfaces
 * as an empty optional at each level. NextInt32 is the exception and switches to
 * std::random_device.
 */
#include "runtime/base/crypto_random.h"

#include <openssl/rand.h>

#include <climits>
#include <random>

namespace rt {
namespace {

// Uniform in [0, bound) by rejection: draws above the largest multiple of bound are redrawn.
std::optional<uint64_t> Below(uint64_t bound) {
  // The bound must not be zero. For bound 10, UINT64_MAX % 10 is 5, so limit ends in ...610, a
  // multiple of 10, and each remainder is equally frequent below it.
  uint64_t limit = UINT64_MAX - UINT64_MAX % bound;  // values in [limit, max] are biased
  for (;;) {
    auto v = CryptoRandom::NextUInt64();
    if (!v) return std::nullopt;
    if (*v < limit) return *v % bound;
  }
}

}  // namespace

bool CryptoRandom::Fill(uint8_t* buffer, std::size_t count) {
  while (count > 0) {
    // RAND_bytes takes its length as an int, so larger requests are split.
    int chunk = count > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
    if (RAND_bytes(buffer, chunk) != 1) return false;
    buffer += chunk;
    count -= static_cast<std::size_t>(chunk);
  }
  return true;
}

std::optional<std::vector<uint8_t>> CryptoRandom::Bytes(std::size_t count) {
  std::vector<uint8_t> bytes(count);
  if (!Fill(bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

std::optional<uint32_t> CryptoRandom::NextUInt32() {
  uint8_t b[4];
  if (!Fill(b, sizeof b)) return std::nullopt;
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
         static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

std::optional<uint64_t> CryptoRandom::NextUInt64() {
  uint8_t b[8];
  if (!Fill(b, sizeof b)) return std::nullopt;
  uint64_t v = 0;
  // b[0] ends up as the lowest byte on any host.
  for (int i = 7; i >= 0; i--) v = v << 8 | b[i];
  return v;
}

std::optional<int32_t> CryptoRandom::Next(int32_t minValue, int32_t maxValue) {
  auto v = Next(static_cast<int64_t>(minValue), static_cast<int64_t>(maxValue));
  if (!v) return std::nullopt;
  return static_cast<int32_t>(*v);
}

std::optional<int64_t> CryptoRandom::Next(int64_t minValue, int64_t maxValue) {
  if (minValue >= maxValue) return minValue;
  // Unsigned subtraction holds spans that overflow int64_t, such as INT64_MIN to INT64_MAX.
  uint64_t range = static_cast<uint64_t>(maxValue) - static_cast<uint64_t>(minValue);
  auto offset = Below(range);
  if (!offset) return std::nullopt;
  return static_cast<int64_t>(static_cast<uint64_t>(minValue) + *offset);
}

int32_t CryptoRandom::NextInt32() {
  if (auto v = NextUInt32()) return static_cast<int32_t>(*v);
  std::random_device device;
  return static_cast<int32_t>(device());
}

}  // namespace rt
