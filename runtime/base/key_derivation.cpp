/*
 * Derives key bytes from a password and salt in two ways. Pbkdf2 checks its arguments and leaves
 * the work to OpenSSL in one call. PasswordDeriveBytes hashes password and salt into a base value
 * once, in its constructor, then makes numbered blocks from it on demand while position_ remembers
 * how far the stream has been read.
 */
#include "runtime/base/key_derivation.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace rt {

namespace {

constexpr size_t kMaxPdbBlocks = 1000;  // block numbers 0..999 as the generator allows

std::nullopt_t Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}

}  // namespace

std::optional<Bytes> Pbkdf2(ByteSpan password, ByteSpan salt, int iterations, size_t length,
                            HashAlgorithm hash, std::string* error) {
  if (iterations < 1) return Fail(error, "PBKDF2 needs at least one iteration");
  if (length > kMaxDerivedLength) return Fail(error, "PBKDF2 output length too large");
  // OpenSSL takes these lengths as int, so larger sizes would not survive the casts below.
  if (password.size() > INT_MAX || salt.size() > INT_MAX)
    return Fail(error, "PBKDF2 input too large");
  const EVP_MD* md = hash == HashAlgorithm::Sha256 ? EVP_sha256()
                     : hash == HashAlgorithm::Sha1 ? EVP_sha1()
                                                   : EVP_md5();
  Bytes key(length);
  if (length == 0) return key;
  // An empty password may come with a null data pointer; hand OpenSSL a valid one.
  static const char kEmpty = 0;
  const char* pass = password.empty() ? &kEmpty : reinterpret_cast<const char*>(password.data());
  static const uint8_t kNoSalt = 0;
  const uint8_t* saltData = salt.empty() ? &kNoSalt : salt.data();
  if (PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), saltData,
                        static_cast<int>(salt.size()), iterations, md, static_cast<int>(length),
                        key.data()) != 1)
    return Fail(error, "PBKDF2 failed in the crypto library");
  return key;
}

PasswordDeriveBytes::PasswordDeriveBytes(ByteSpan password, ByteSpan salt, int iterations,
                                         HashAlgorithm hash)
    : hash_(hash), iterations_(iterations) {
  // base_ stays empty here; GetBytes tests the iteration count itself and reports the error.
  if (iterations_ < 1) return;
  Hasher hasher(hash_);
  hasher.Update(password);
  hasher.Update(salt);
  base_ = hasher.Final();
  // The hash above was round one. With 100 iterations this loop runs 98 times, making 99 rounds,
  // and block 0 adds the hundredth. Counts 1 and 2 both skip the loop and so give the same stream.
  for (int i = 2; i < iterations_; ++i) base_ = ComputeHash(hash_, base_);
}

Bytes PasswordDeriveBytes::Block(size_t index) const {
  if (index == 0) return ComputeHash(hash_, base_);
  Hasher hasher(hash_);
  hasher.Update(std::to_string(index));
  hasher.Update(base_);
  return hasher.Final();
}

std::optional<Bytes> PasswordDeriveBytes::GetBytes(size_t count, std::string* error) {
  if (iterations_ < 1) return Fail(error, "password-derived bytes need at least one iteration");
  size_t blockSize = HashSize(hash_);
  if (base_.size() != blockSize) return Fail(error, "password-derived bytes: hashing failed");
  size_t end = position_ + count;
  // Testing count by itself catches a sum that wrapped around. With SHA-1 the stream ends at 1000
  // * 20 = 20000 bytes.
  if (count > kMaxPdbBlocks * blockSize || end > kMaxPdbBlocks * blockSize)
    return Fail(error, "password-derived bytes: more output asked for than the generator makes");
  Bytes out;
  out.reserve(count);
  while (position_ < end) {
    Bytes block = Block(position_ / blockSize);
    if (block.size() != blockSize) return Fail(error, "password-derived bytes: hashing failed");
    // A read may start inside a block. With SHA-1, GetBytes(32) takes block 0 and 12 bytes of
    // block 1; a following GetBytes(16) computes block 1 again, takes its last 8 bytes, then 8
    // from block 2.
    size_t from = position_ % blockSize;
    size_t take = std::min(blockSize - from, end - position_);
    out.insert(out.end(), block.begin() + static_cast<ptrdiff_t>(from),
               block.begin() + static_cast<ptrdiff_t>(from + take));
    position_ += take;
  }
  return out;
}

std::optional<Bytes> DerivePasswordBytes(ByteSpan password, ByteSpan salt, int iterations,
                                         size_t length, HashAlgorithm hash, std::string* error) {
  return PasswordDeriveBytes(password, salt, iterations, hash).GetBytes(length, error);
}

}  // namespace rt
