#pragma once
// The legacy ".lzma" file format ("LZMA alone"): 5 property bytes, the decompressed length as a
// 64-bit little-endian integer (all ones when unknown), then the LZMA1 stream.

#include <optional>

#include "runtime/base/bytes.h"

namespace rt {

struct LzmaDecodeLimits {
  uint64_t maxOutput = uint64_t{1} << 30;    // bytes of decoded output
  uint64_t maxMemory = uint64_t{256} << 20;  // decoder memory, mostly the dictionary
};

// Fails on a damaged or truncated file, on a dictionary that needs more than maxMemory and on
// output longer than maxOutput (a declared length above it fails before any decoding). Output
// memory grows with the bytes actually decoded, never with the declared length alone. Bytes
// after the end of the stream are ignored, as the format's reference decoders do.
std::optional<Bytes> LzmaAloneDecode(ByteSpan input, const LzmaDecodeLimits& limits = {},
                                     std::string* error = nullptr);

// Encodes with a preset level 0..9, as the format's reference encoder writes files: the header
// carries the decompressed length and the stream has no end marker.
std::optional<Bytes> LzmaAloneEncode(ByteSpan input, int preset = 6, std::string* error = nullptr);

}  // namespace rt
