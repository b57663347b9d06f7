#pragma once
// Keys from pass phrases: PBKDF2 (RFC 2898, HMAC over SHA-1 or SHA-256) and the class library's
// password-derived-bytes generator (PBKDF1 with its extension past one digest).

#include <optional>

#include "runtime/base/bytes.h"
#include "runtime/base/hash.h"

namespace rt {

// PBKDF2 with HMAC over `hash`. The output is one stream: the first n bytes of a longer
// derivation equal a shorter one, so key and vector taken one after the other from a single
// generator are bytes [0, 32) and [32, 48) of one call. Fails when iterations < 1 or length is
// above kMaxDerivedLength.
inline constexpr size_t kMaxDerivedLength = 1 << 20;
std::optional<Bytes> Pbkdf2(ByteSpan password, ByteSpan salt, int iterations, size_t length,
                            HashAlgorithm hash = HashAlgorithm::Sha1, std::string* error = nullptr);

// PBKDF1 continued past one digest. With H the hash, the base value is H applied
// max(1, iterations - 1) times to password + salt; output block 0 is H(base), so it is plain
// PBKDF1 with `iterations` rounds (for iterations >= 2), and block k >= 1 is H(decimal k as
// ASCII + base), up to block 999. GetBytes hands out the stream in order: GetBytes(32) then
// GetBytes(16) give the same 48 bytes as one GetBytes(48).
class PasswordDeriveBytes {
 public:
  PasswordDeriveBytes(ByteSpan password, ByteSpan salt, int iterations = 100,
                      HashAlgorithm hash = HashAlgorithm::Sha1);

  // The next `count` bytes. Fails when iterations < 1 or the stream would pass block 999.
  std::optional<Bytes> GetBytes(size_t count, std::string* error = nullptr);
  // Starts the stream over.
  void Reset() { position_ = 0; }

 private:
  Bytes Block(size_t index) const;

  HashAlgorithm hash_;
  int iterations_;
  Bytes base_;
  size_t position_ = 0;
};

// The first `length` bytes of a fresh PasswordDeriveBytes stream.
std::optional<Bytes> DerivePasswordBytes(ByteSpan password, ByteSpan salt, int iterations,
                                         size_t length, HashAlgorithm hash = HashAlgorithm::Sha1,
                                         std::string* error = nullptr);

}  // namespace rt
