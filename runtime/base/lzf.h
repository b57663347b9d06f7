#pragma once
// Raw LZF blocks (no header, no length prefix), as the compression library makes them.

#include <optional>

#include "runtime/base/bytes.h"

namespace rt {

// The most a block of `inputSize` bytes can grow to when compressed.
size_t LzfCompressBound(size_t inputSize);

// Fails when the compressed block would be longer than maxOutput. Empty input gives empty output.
std::optional<Bytes> LzfCompress(ByteSpan input, size_t maxOutput, std::string* error = nullptr);
inline std::optional<Bytes> LzfCompress(ByteSpan input, std::string* error = nullptr) {
  return LzfCompress(input, LzfCompressBound(input.size()), error);
}

// Fails on a corrupt or truncated block and when the output would pass maxOutput bytes. The
// buffer grows with the output actually produced, so a small block costs little whatever the
// limit. Empty input gives empty output.
std::optional<Bytes> LzfDecompress(ByteSpan input, size_t maxOutput, std::string* error = nullptr);

}  // namespace rt
