/*
 * Computes MD5, SHA-1 and SHA-256 through OpenSSL's EVP interface, in one call or piece by piece.
 * The one-shot helpers all end in ComputeHash, and the hex forms pass its result to ToHexLower.
 * Hasher keeps a digest context alive between Update calls, and Final both reads the result and
 * prepares the context for the next message.
 */
#include "runtime/base/hash.h"

#include <openssl/evp.h>

#include "runtime/base/hex.h"

namespace rt {

namespace {

// Gives null for a value outside the three enumerators. A new algorithm needs a case here and one
// in HashSize.
const EVP_MD* Md(HashAlgorithm algorithm) {
  switch (algorithm) {
    case HashAlgorithm::Md5: return EVP_md5();
    case HashAlgorithm::Sha1: return EVP_sha1();
    case HashAlgorithm::Sha256: return EVP_sha256();
  }
  return nullptr;
}

}  // namespace

size_t HashSize(HashAlgorithm algorithm) {
  switch (algorithm) {
    case HashAlgorithm::Md5: return 16;
    case HashAlgorithm::Sha1: return 20;
    case HashAlgorithm::Sha256: return 32;
  }
  return 0;
}

Bytes ComputeHash(HashAlgorithm algorithm, ByteSpan data) {
  Bytes digest(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  // The buffer has room for the largest digest OpenSSL makes; length then says how much of it was
  // filled, such as 20 bytes for SHA-1.
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, Md(algorithm), nullptr) != 1)
    return {};
  digest.resize(length);
  return digest;
}

Bytes Md5(ByteSpan data) { return ComputeHash(HashAlgorithm::Md5, data); }
Bytes Sha1(ByteSpan data) { return ComputeHash(HashAlgorithm::Sha1, data); }
Bytes Sha256(ByteSpan data) { return ComputeHash(HashAlgorithm::Sha256, data); }

std::string Md5Hex(ByteSpan data) { return ToHexLower(Md5(data)); }
std::string Md5Hex(std::string_view text) { return Md5Hex(AsBytes(text)); }
std::string Sha1Hex(ByteSpan data) { return ToHexLower(Sha1(data)); }
std::string Sha1Hex(std::string_view text) { return Sha1Hex(AsBytes(text)); }
std::string Sha256Hex(ByteSpan data) { return ToHexLower(Sha256(data)); }
std::string Sha256Hex(std::string_view text) { return Sha256Hex(AsBytes(text)); }

struct Hasher::Impl {
  EVP_MD_CTX* ctx = nullptr;
  bool ok = false;  // false once the library refused a step; Final then gives empty
  // EVP_MD_CTX_free accepts null, so a failed allocation needs no special case.
  ~Impl() { EVP_MD_CTX_free(ctx); }
};

Hasher::Hasher(HashAlgorithm algorithm) : algorithm_(algorithm), impl_(std::make_unique<Impl>()) {
  impl_->ctx = EVP_MD_CTX_new();
  impl_->ok = impl_->ctx && EVP_DigestInit_ex(impl_->ctx, Md(algorithm_), nullptr) == 1;
}

Hasher::~Hasher() = default;
// A moved-from Hasher has a null impl_, which is why Update and Final test it first.
Hasher::Hasher(Hasher&&) noexcept = default;
Hasher& Hasher::operator=(Hasher&&) noexcept = default;

void Hasher::Update(ByteSpan data) {
  // A failure sticks: later pieces are skipped, so Final cannot return a digest with a gap in it.
  if (impl_ && impl_->ok) impl_->ok = EVP_DigestUpdate(impl_->ctx, data.data(), data.size()) == 1;
}

Bytes Hasher::Final() {
  if (!impl_) return {};
  Bytes digest(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  bool ok = impl_->ok && EVP_DigestFinal_ex(impl_->ctx, digest.data(), &length) == 1;
  // Restarts the context even after a failure, so an earlier error does not spoil the next
  // message. The outcome for this message was already saved in the local ok.
  impl_->ok = impl_->ctx && EVP_DigestInit_ex(impl_->ctx, Md(algorithm_), nullptr) == 1;
  if (!ok) return {};
  digest.resize(length);
  return digest;
}

}  // namespace rt
