#pragma once
// AES with PKCS#7 padding in ECB or CBC mode. The key length picks the variant: 16, 24 or 32
// bytes for AES-128, -192 or -256. CBC takes a 16-byte initialisation vector; ECB ignores it.

#include <optional>

#include "runtime/base/bytes.h"

namespace rt {

enum class AesMode { Ecb, Cbc };

inline constexpr size_t kAesBlockSize = 16;

// Always whole blocks: an empty or block-sized input gains one full block of padding.
std::optional<Bytes> AesEncrypt(AesMode mode, ByteSpan key, ByteSpan iv, ByteSpan plain,
                                std::string* error = nullptr);

// Fails on a wrong key or vector length, on input that is empty or not whole blocks, and on
// padding that is not well formed (which is also what a wrong key usually produces).
std::optional<Bytes> AesDecrypt(AesMode mode, ByteSpan key, ByteSpan iv, ByteSpan cipher,
                                std::string* error = nullptr);

}  // namespace rt
