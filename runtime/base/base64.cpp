/*
 * Turns bytes into Base64 text and back, packing three bytes as four 6-bit values in one 24-bit
 * integer. The decoder's look-up table is built at compile time from the encoder's alphabet, so
 * the two cannot disagree. Decoding is a single pass that stops at the first bad character and
 * reports its offset.
 */
#include "runtime/base/base64.h"

#include <array>

namespace rt {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int kSkip = -2;
constexpr int kInvalid = -1;

// Covers all 256 byte values, so any character can index it once cast to unsigned. '=' stays
// kInvalid, which is why the decoder tests for it before refusing invalid characters.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = kInvalid;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  table[' '] = table['\t'] = table['\r'] = table['\n'] = kSkip;
  return table;
}

constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

std::nullopt_t Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}

}  // namespace

std::string Base64Encode(ByteSpan bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t v = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    text += kAlphabet[v >> 18];
    text += kAlphabet[(v >> 12) & 63];
    text += kAlphabet[(v >> 6) & 63];
    text += kAlphabet[v & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The missing low bytes count as zero: a lone 'M' (77) gives the values 19 and 16, so "TQ==".
    uint32_t v = uint32_t{bytes[i]} << 16 | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
    text += kAlphabet[v >> 18];
    text += kAlphabet[(v >> 12) & 63];
    text += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::optional<Bytes> Base64Decode(std::string_view text, std::string* error) {
  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  uint32_t group = 0;
  int inGroup = 0;  // characters of the current group of four seen so far
  int padding = 0;  // '=' seen; only more '=' and skipped characters may follow
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    int v = kDecode[static_cast<uint8_t>(c)];
    if (v == kSkip) continue;
    if (c == '=') {
      // Padding may only fill the last one or two places of a group.
      if (inGroup < 2) return Fail(error, "misplaced '=' at offset " + std::to_string(i));
      ++padding;
      ++inGroup;
      if (inGroup == 4) {
        // Two characters hold 12 bits and the top 8 are the byte; three hold 18 and the top 16 are
        // two bytes. "TQ==" gives 19 * 64 + 16 = 1232, and 1232 >> 4 is 77.
        if (padding == 2) {
          bytes.push_back(static_cast<uint8_t>(group >> 4));
        } else {
          bytes.push_back(static_cast<uint8_t>(group >> 10));
          bytes.push_back(static_cast<uint8_t>(group >> 2));
        }
        // The padding count stays set, so later data is refused; a further '=' fails on the group
        // being empty.
        inGroup = 0;
      }
      continue;
    }
    if (v == kInvalid) return Fail(error, "not a Base64 character at offset " + std::to_string(i));
    if (padding > 0) return Fail(error, "data after '=' at offset " + std::to_string(i));
    group = (group << 6) | static_cast<uint32_t>(v);
    if (++inGroup == 4) {
      bytes.push_back(static_cast<uint8_t>(group >> 16));
      bytes.push_back(static_cast<uint8_t>(group >> 8));
      bytes.push_back(static_cast<uint8_t>(group));
      group = 0;
      inGroup = 0;
    }
  }
  if (inGroup != 0) return Fail(error, "Base64 text is not a whole number of groups of four");
  return bytes;
}

}  // namespace rt
