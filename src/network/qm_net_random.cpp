/*
 * Number, hex and weighted-choice helpers. The plain numbers and the weighted choice draw from one
 * shared generator that Seed replaces, so a seeded run depends on the order of the draws; the hex
 * texts come from the cryptographic source and ignore the seed.
 */
#include "network/qm_net_random.h"

#include "runtime/base/hex.h"

#include <memory>

#include "runtime/base/crypto_random.h"
#include "runtime/base/random.h"

namespace Quenmar::Network {
namespace {

std::unique_ptr<rt::Random>& Generator() {
  static std::unique_ptr<rt::Random> random = std::make_unique<rt::Random>();
  return random;
}

}  // namespace

void QmNetRandom::Seed(int32_t seed) { Generator() = std::make_unique<rt::Random>(seed); }

int32_t QmNetRandom::CreateRandomNumber(int32_t min, int32_t max) {
  return Generator()->Next(min, max);
}

float QmNetRandom::CreateRandomSingle(float min, float max) {
  // The upper bound is left out, so n tops out at 999999 and the quotient reaches exactly 1.
  int32_t n = Generator()->Next(0, 1000000);
  return (max - min) * (static_cast<float>(n) / 999999.0f) + min;
}

std::string QmNetRandom::BytesToHexString(std::span<const uint8_t> bytes) {
  return rt::ToHexUpper(bytes);
}

std::string QmNetRandom::CreateRandomString(int byteCount) {
  if (byteCount <= 0) return {};
  auto bytes = rt::CryptoRandom::Bytes(static_cast<std::size_t>(byteCount));
  if (!bytes) return {};
  return BytesToHexString(*bytes);
}

// With weights {3, 5} and r = 4, the first weight is too small, r becomes 1, and index 1 wins.
int QmNetRandom::SelectChance(std::span<const int32_t> weights) {
  if (weights.empty()) return 0;
  int32_t sum = 0;
  for (int32_t w : weights) sum += w;
  int32_t r = CreateRandomNumber(0, sum);
  for (std::size_t i = 0; i < weights.size(); i++) {
    if (weights[i] >= r) return static_cast<int>(i);
    r -= weights[i];
  }
  return 0;
}

}  // namespace Quenmar::Network
