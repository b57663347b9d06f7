#pragma once
// Random bytes and integers from the operating system's cryptographic generator (OpenSSL
// RAND_bytes). Every call can fail in principle (an unseeded generator); failures are results.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace rt {

class CryptoRandom {
 public:
  // Fills buffer[0, count); false when the generator failed (the buffer then holds nothing of use).
  static bool Fill(uint8_t* buffer, std::size_t count);
  // count random bytes, or none on failure.
  static std::optional<std::vector<uint8_t>> Bytes(std::size_t count);
  // Any 32-bit or 64-bit value, each equally likely.
  static std::optional<uint32_t> NextUInt32();
  static std::optional<uint64_t> NextUInt64();
  // Uniform in [minValue, maxValue) without modulo bias; minValue >= maxValue gives minValue.
  static std::optional<int32_t> Next(int32_t minValue, int32_t maxValue);
  static std::optional<int64_t> Next(int64_t minValue, int64_t maxValue);
  // Any int32 value; falls back to std::random_device when the generator fails. For seeding.
  static int32_t NextInt32();
};

}  // namespace rt
