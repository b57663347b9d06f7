#pragma once
// The keystore's cipher: AES-256-GCM with a fresh random 12-byte nonce per value and a 16-byte
// tag, optionally bound to associated data (a sealed value moved under another name no longer
// opens). Sealed form: nonce || cipher text || tag. Also HMAC-SHA-256 for keyed names and
// tokens.

#include <optional>

#include "runtime/base/bytes.h"

namespace rt::sdk {

inline constexpr size_t kSealKeySize = 32;

// None when the key is not 32 bytes or the random generator fails.
std::optional<Bytes> Seal(ByteSpan key, ByteSpan plain, ByteSpan associated = {});
// None for a wrong key, a changed byte anywhere, other associated data or a short input.
std::optional<Bytes> Open(ByteSpan key, ByteSpan sealed, ByteSpan associated = {});

Bytes HmacSha256(ByteSpan key, ByteSpan data);
// Comparison that takes the same time wherever the inputs differ.
bool ConstantTimeEqual(ByteSpan a, ByteSpan b);

}  // namespace rt::sdk
