/*
 * Packs and unpacks raw LZF blocks with liblzf, turning its zero return and errno into an optional
 * result and an error text. The block does not record its decoded length, so decompression tries
 * growing buffers up to the caller's limit.
 */
#include "runtime/base/lzf.h"

#include <lzf.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace rt {

namespace {

std::nullopt_t Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}

// liblzf counts in unsigned int.
constexpr size_t kMaxLzfSize = UINT_MAX;

}  // namespace

size_t LzfCompressBound(size_t inputSize) {
  // Incompressible data costs one control byte per run of 32 literals; keep a margin.
  return inputSize + inputSize / 16 + 64;
}

std::optional<Bytes> LzfCompress(ByteSpan input, size_t maxOutput, std::string* error) {
  if (input.empty()) return Bytes{};
  if (input.size() > kMaxLzfSize) return Fail(error, "LZF input too large");
  // The buffer never needs to exceed the worst case, so a generous maxOutput does not cost memory.
  size_t capacity = std::min({maxOutput, LzfCompressBound(input.size()), kMaxLzfSize});
  if (capacity == 0) return Fail(error, "LZF output does not fit in 0 bytes");
  Bytes out(capacity);
  unsigned int written = lzf_compress(input.data(), static_cast<unsigned int>(input.size()),
                                      out.data(), static_cast<unsigned int>(capacity));
  // liblzf returns 0 when the result does not fit the buffer.
  if (written == 0)
    return Fail(error, "LZF output does not fit in " + std::to_string(maxOutput) + " bytes");
  out.resize(written);
  return out;
}

std::optional<Bytes> LzfDecompress(ByteSpan input, size_t maxOutput, std::string* error) {
  if (input.empty()) return Bytes{};
  if (input.size() > kMaxLzfSize) return Fail(error, "LZF input too large");
  size_t limit = std::min(maxOutput, kMaxLzfSize);
  // Start near a typical ratio and double while the library says the buffer is too small.
  size_t capacity = std::min(limit, std::max<size_t>(input.size() * 4, 4096));
  Bytes out;
  for (;;) {
    out.resize(capacity);
    // Cleared so that the test below sees this call's error and not an older one.
    errno = 0;
    unsigned int written =
        lzf_decompress(input.data(), static_cast<unsigned int>(input.size()), out.data(),
                       static_cast<unsigned int>(capacity));
    if (written > 0) {
      out.resize(written);
      return out;
    }
    // E2BIG means the buffer was too small; other errors would not go away with a larger one.
    if (errno != E2BIG) return Fail(error, "corrupt LZF data");
    if (capacity >= limit)
      return Fail(error, "LZF output exceeds " + std::to_string(maxOutput) + " bytes");
    // Comparing with half the limit avoids overflow and ends exactly on it: with a limit of 10000
    // the sizes run 4096, 8192, 10000.
    capacity = capacity > limit / 2 ? limit : capacity * 2;
  }
}

}  // namespace rt
