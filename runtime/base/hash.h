#pragma once
// MD5, SHA-1 and SHA-256 digests. Hex forms are lower case, two digits per byte in digest order.

#include <memory>

#include "runtime/base/bytes.h"

namespace rt {

enum class HashAlgorithm { Md5, Sha1, Sha256 };

// Digest length in bytes: 16, 20 or 32.
size_t HashSize(HashAlgorithm algorithm);

// The digest of the bytes. Empty only if the crypto library itself fails, which it does not
// for these algorithms in a working installation.
Bytes ComputeHash(HashAlgorithm algorithm, ByteSpan data);
Bytes Md5(ByteSpan data);
Bytes Sha1(ByteSpan data);
Bytes Sha256(ByteSpan data);

std::string Md5Hex(ByteSpan data);
std::string Md5Hex(std::string_view text);
std::string Sha1Hex(ByteSpan data);
std::string Sha1Hex(std::string_view text);
std::string Sha256Hex(ByteSpan data);
std::string Sha256Hex(std::string_view text);

// A digest fed in pieces. Final returns the digest and starts over.
class Hasher {
 public:
  explicit Hasher(HashAlgorithm algorithm);
  ~Hasher();
  Hasher(Hasher&&) noexcept;
  Hasher& operator=(Hasher&&) noexcept;
  Hasher(const Hasher&) = delete;
  Hasher& operator=(const Hasher&) = delete;

  HashAlgorithm Algorithm() const { return algorithm_; }
  void Update(ByteSpan data);
  void Update(std::string_view text) { Update(AsBytes(text)); }
  Bytes Final();

 private:
  struct Impl;
  HashAlgorithm algorithm_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
