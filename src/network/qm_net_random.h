#pragma once
// QmNetRandom: the shared pseudo-random source of the network core (main thread), weighted
// choices and random hex texts.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Quenmar::Network {

class QmNetRandom {
 public:
  // Uniform in [min, max); min == max gives min (and so does max < min).
  static int32_t CreateRandomNumber(int32_t min, int32_t max);
  // (max - min) * (n / 999999) + min, n uniform in [0, 999999]: both ends can come out.
  static float CreateRandomSingle(float min, float max);
  // byteCount bytes of a cryptographically strong generator as upper-case hex; empty when the
  // generator fails.
  static std::string CreateRandomString(int byteCount);
  static std::string BytesToHexString(std::span<const uint8_t> bytes);
  // The index picked by weight: r in [0, sum), the first index whose weight is >= r wins,
  // else r -= weight; none or no pick gives 0.
  static int SelectChance(std::span<const int32_t> weights);

  // Seeds the shared generator (tests).
  static void Seed(int32_t seed);
};

}  // namespace Quenmar::Network
