/*
 * Encrypts and authenticates values through OpenSSL's EVP calls, and adds a keyed hash and a
 * comparison for such values. Open undoes Seal only with the same key and associated data, because
 * the tag depends on both. When an OpenSSL step fails, either call returns none, so a caller gets
 * no partial output.
 */
#include "runtime/sdk/sealed_box.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

#include "runtime/base/crypto_random.h"

namespace rt::sdk {
namespace {

constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

}  // namespace

std::optional<Bytes> Seal(ByteSpan key, ByteSpan plain, ByteSpan associated) {
  if (key.size() != kSealKeySize) return std::nullopt;
  // Five plain bytes give 12 + 5 + 16 = 33 bytes; an empty plain text still gives 28.
  Bytes out(kNonceSize + plain.size() + kTagSize);
  if (!CryptoRandom::Fill(out.data(), kNonceSize)) return std::nullopt;
  Ctx ctx(EVP_CIPHER_CTX_new());
  int len = 0;
  // The first init only picks the cipher. The nonce length must be set before the second init
  // loads the key and the nonce, which already stands at the front of the output.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), out.data()) != 1)
    return std::nullopt;
  // A null output pointer marks the input as associated data, which GCM takes before the text.
  if (!associated.empty() &&
      EVP_EncryptUpdate(ctx.get(), nullptr, &len, associated.data(),
                        static_cast<int>(associated.size())) != 1)
    return std::nullopt;
  if (!plain.empty() &&
      EVP_EncryptUpdate(ctx.get(), out.data() + kNonceSize, &len, plain.data(),
                        static_cast<int>(plain.size())) != 1)
    return std::nullopt;
  // GCM has no padding, so the final step adds no bytes, but the tag can be read only after it.
  if (EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceSize + plain.size(), &len) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                          out.data() + kNonceSize + plain.size()) != 1)
    return std::nullopt;
  return out;
}

std::optional<Bytes> Open(ByteSpan key, ByteSpan sealed, ByteSpan associated) {
  if (key.size() != kSealKeySize || sealed.size() < kNonceSize + kTagSize) return std::nullopt;
  const size_t cipherSize = sealed.size() - kNonceSize - kTagSize;
  Bytes plain(cipherSize);
  Bytes tag(sealed.end() - kTagSize, sealed.end());
  Ctx ctx(EVP_CIPHER_CTX_new());
  int len = 0;
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), sealed.data()) != 1)
    return std::nullopt;
  if (!associated.empty() &&
      EVP_DecryptUpdate(ctx.get(), nullptr, &len, associated.data(),
                        static_cast<int>(associated.size())) != 1)
    return std::nullopt;
  if (cipherSize > 0 &&
      EVP_DecryptUpdate(ctx.get(), plain.data(), &len, sealed.data() + kNonceSize,
                        static_cast<int>(cipherSize)) != 1)
    return std::nullopt;
  // The final step checks the tag. Until it succeeds the decrypted bytes are unverified, so a
  // mismatch drops them.
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), plain.data() + cipherSize, &len) != 1)
    return std::nullopt;
  return plain;
}

Bytes HmacSha256(ByteSpan key, ByteSpan data) {
  Bytes out(32);
  unsigned int len = 0;
  // Gives empty input a pointer that is not null; the length passed stays 0.
  static const uint8_t kEmpty = 0;
  if (!HMAC(EVP_sha256(), key.empty() ? &kEmpty : key.data(), static_cast<int>(key.size()),
            data.empty() ? &kEmpty : data.data(), data.size(), out.data(), &len))
    return {};
  out.resize(len);
  return out;
}

bool ConstantTimeEqual(ByteSpan a, ByteSpan b) {
  return a.size() == b.size() && (a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0);
}

}  // namespace rt::sdk
