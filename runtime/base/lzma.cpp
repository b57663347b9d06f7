/*
 * Reads and writes .lzma files with liblzma. Decoding checks the declared length against the
 * limits first, then runs the library's decoder into a buffer that grows as output appears.
 * Encoding writes the 13-byte header by hand and puts a raw LZMA1 stream behind it, so the length
 * in the header is what ends the stream.
 */
#include "runtime/base/lzma.h"

#include <lzma.h>

#include <algorithm>

namespace rt {

namespace {

// 5 property bytes plus the 8-byte length.
constexpr size_t kHeaderSize = 13;
constexpr uint64_t kUnknownSize = UINT64_MAX;
constexpr size_t kFirstChunk = size_t{1} << 16;
constexpr size_t kGrowStep = size_t{64} << 20;  // grow by doubling, at most this much at once

std::nullopt_t Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}

std::string DecodeErrorText(lzma_ret ret) {
  switch (ret) {
    case LZMA_MEM_ERROR: return "LZMA: out of memory";
    case LZMA_MEMLIMIT_ERROR: return "LZMA: dictionary needs more memory than allowed";
    case LZMA_FORMAT_ERROR: return "LZMA: not an .lzma file (bad header)";
    case LZMA_OPTIONS_ERROR: return "LZMA: unsupported properties";
    case LZMA_DATA_ERROR: return "LZMA: corrupt data";
    case LZMA_BUF_ERROR: return "LZMA: truncated data";
    default: return "LZMA: decoder error " + std::to_string(static_cast<int>(ret));
  }
}

// Frees the coder on every return path. lzma_end also accepts a stream that was initialized but
// never given a coder.
struct Stream {
  lzma_stream strm = LZMA_STREAM_INIT;
  ~Stream() { lzma_end(&strm); }
};

}  // namespace

std::optional<Bytes> LzmaAloneDecode(ByteSpan input, const LzmaDecodeLimits& limits,
                                     std::string* error) {
  if (input.size() < kHeaderSize) return Fail(error, "LZMA: truncated header");
  uint64_t declared = 0;
  // The length starts at byte 5, lowest byte first: 00 01 followed by six zeros is 256.
  for (int i = 0; i < 8; ++i) declared |= uint64_t{input[5 + i]} << (8 * i);
  if (declared != kUnknownSize && declared > limits.maxOutput)
    return Fail(error, "LZMA: declared length " + std::to_string(declared) + " exceeds the limit");

  Stream s;
  lzma_ret ret = lzma_alone_decoder(&s.strm, std::max<uint64_t>(limits.maxMemory, 1));
  if (ret != LZMA_OK) return Fail(error, DecodeErrorText(ret));

  // One byte of room past the limit shows whether the stream wants to go beyond it.
  uint64_t capacityLimit = std::min<uint64_t>(limits.maxOutput, SIZE_MAX - 1) + 1;
  // With a known length, one byte past it is enough room to notice a stream that runs on.
  if (declared != kUnknownSize) capacityLimit = std::min(capacityLimit, declared + 1);
  Bytes out;
  size_t produced = 0;
  s.strm.next_in = input.data();
  s.strm.avail_in = input.size();
  for (;;) {
    // Also true on the first pass, when both are 0, so the first buffer is made here. Sizes go 64
    // KiB, 128 KiB, 256 KiB and so on, until a step reaches 64 MiB.
    if (produced == out.size()) {
      if (out.size() >= capacityLimit) return Fail(error, "LZMA: output exceeds the limit");
      size_t grow = std::clamp(out.size(), kFirstChunk, kGrowStep);
      out.resize(static_cast<size_t>(std::min<uint64_t>(out.size() + grow, capacityLimit)));
    }
    s.strm.next_out = out.data() + produced;
    s.strm.avail_out = out.size() - produced;
    // LZMA_FINISH because the whole input was supplied at once. If it ends early, the decoder soon
    // makes no progress and returns LZMA_BUF_ERROR, reported as truncated data.
    ret = lzma_code(&s.strm, LZMA_FINISH);
    produced = out.size() - s.strm.avail_out;
    // The spare byte was used, so the output is longer than allowed even if the stream ended in
    // this same call.
    if (produced > limits.maxOutput) return Fail(error, "LZMA: output exceeds the limit");
    if (ret == LZMA_STREAM_END) break;
    if (ret != LZMA_OK) return Fail(error, DecodeErrorText(ret));
  }
  if (declared != kUnknownSize && produced != declared)
    return Fail(error, "LZMA: decoded length differs from the declared length");
  out.resize(produced);
  return out;
}

std::optional<Bytes> LzmaAloneEncode(ByteSpan input, int preset, std::string* error) {
  if (preset < 0 || preset > 9) return Fail(error, "LZMA: preset must be 0..9");
  lzma_options_lzma options;
  // lzma_lzma_preset returns true on failure.
  if (lzma_lzma_preset(&options, static_cast<uint32_t>(preset)))
    return Fail(error, "LZMA: preset not supported");
  // Keep the dictionary no larger than needed (at least 4 KiB) so small files decode cheaply.
  while (options.dict_size / 2 >= std::max<uint64_t>(input.size(), 4096)) options.dict_size /= 2;
  // The raw LZMA1EXT encoder without ALLOW_EOPM writes no end marker: the length in the header
  // ends the stream, as in files made by the format's reference encoder.
  options.ext_flags = 0;
  // Without an end marker the encoder has to know the exact input size in advance.
  lzma_set_ext_size(options, input.size());
  lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  Stream s;
  if (lzma_raw_encoder(&s.strm, filters) != LZMA_OK)
    return Fail(error, "LZMA: encoder set-up failed");

  Bytes out(kHeaderSize + input.size() + input.size() / 8 + 1024);
  // Packs three settings into one byte: lc 3, lp 0, pb 2 give (2 * 5 + 0) * 9 + 3 = 93.
  out[0] = static_cast<uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc);
  for (int i = 0; i < 4; ++i) out[1 + i] = static_cast<uint8_t>(options.dict_size >> (8 * i));
  uint64_t size = input.size();
  for (int i = 0; i < 8; ++i) out[5 + i] = static_cast<uint8_t>(size >> (8 * i));
  s.strm.next_in = input.data();
  s.strm.avail_in = input.size();
  // Output starts behind the header, and produced counts the header too.
  size_t produced = kHeaderSize;
  for (;;) {
    s.strm.next_out = out.data() + produced;
    s.strm.avail_out = out.size() - produced;
    lzma_ret ret = lzma_code(&s.strm, LZMA_FINISH);
    produced = out.size() - s.strm.avail_out;
    if (ret == LZMA_STREAM_END) break;
    if (ret != LZMA_OK) return Fail(error, "LZMA: encoding failed");
    // The first size leaves slack for data that does not compress; doubling covers the case where
    // that is still too little.
    if (produced == out.size()) out.resize(out.size() * 2);
  }
  out.resize(produced);
  return out;
}

}  // namespace rt
