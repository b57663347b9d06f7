/*
 * Encrypts and decrypts whole buffers with AES through OpenSSL's EVP interface. Both public calls
 * share one routine that takes the direction as a flag: it checks the key, vector and input sizes,
 * sets up a context, then runs the update and final steps into one buffer. A failure gives nullopt
 * and, if the caller passed a string, a message.
 */
#include "runtime/base/aes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace rt {

namespace {

std::nullopt_t Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}

// Null for a key size AES does not have. Run must refuse that before set-up, because EVP takes the
// key length from the cipher and is never told the span's size.
const EVP_CIPHER* Cipher(AesMode mode, size_t keySize) {
  bool cbc = mode == AesMode::Cbc;
  switch (keySize) {
    case 16: return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case 24: return cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case 32: return cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    default: return nullptr;
  }
}

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<Bytes> Run(bool encrypt, AesMode mode, ByteSpan key, ByteSpan iv, ByteSpan input,
                         std::string* error) {
  const EVP_CIPHER* cipher = Cipher(mode, key.size());
  if (!cipher)
    return Fail(error, "AES key must be 16, 24 or 32 bytes, not " + std::to_string(key.size()));
  if (mode == AesMode::Cbc && iv.size() != kAesBlockSize)
    return Fail(error, "AES-CBC needs a 16-byte IV, not " + std::to_string(iv.size()));
  // EVP counts in int; leave room for the padding block.
  if (input.size() > static_cast<size_t>(INT_MAX) - 2 * kAesBlockSize)
    return Fail(error, "AES input too large");
  if (!encrypt && (input.empty() || input.size() % kAesBlockSize != 0))
    return Fail(error, "AES cipher text must be a non-zero number of 16-byte blocks, not " +
                           std::to_string(input.size()) + " bytes");

  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return Fail(error, "AES: out of memory");
  const uint8_t* ivData = mode == AesMode::Cbc ? iv.data() : nullptr;
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), ivData, encrypt ? 1 : 0) != 1)
    return Fail(error, "AES: cipher set-up failed");

  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes in make room for 36, of
  // which 32 end up used.
  Bytes output(input.size() + kAesBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), output.data(), &written, input.data(),
                       static_cast<int>(input.size())) != 1)
    return Fail(error, "AES: cipher step failed");
  int last = 0;
  // When decrypting, the update step holds back the last block, since its padding can only be
  // checked and removed here. Of 32 bytes that hold 20, update writes 16 and this call 4.
  if (EVP_CipherFinal_ex(ctx.get(), output.data() + written, &last) != 1)
    return Fail(error, encrypt ? "AES: cipher step failed" : "AES: bad padding");
  output.resize(static_cast<size_t>(written + last));
  return output;
}

}  // namespace

std::optional<Bytes> AesEncrypt(AesMode mode, ByteSpan key, ByteSpan iv, ByteSpan plain,
                                std::string* error) {
  return Run(true, mode, key, iv, plain, error);
}

std::optional<Bytes> AesDecrypt(AesMode mode, ByteSpan key, ByteSpan iv, ByteSpan cipher,
                                std::string* error) {
  return Run(false, mode, key, iv, cipher, error);
}

}  // namespace rt
