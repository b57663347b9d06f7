/*
 * Checks encoding and decoding of .lzma files, which start with a 13-byte header: a properties
 * byte, four bytes of dictionary size and eight of uncompressed length. The tests round-trip
 * generated text, then change the header or the stream of a good file and expect a failure with an
 * error text. SetDeclaredSize rewrites the length field, which lets one file with an end marker
 * serve as a known-length, unknown-length or wrongly declared input.
 */
#include <gtest/gtest.h>

#include <random>

#include "runtime/base/hex.h"
#include "runtime/base/lzma.h"

namespace {

rt::Bytes Hex(std::string_view text) { return rt::FromHex(text).value(); }

// The fixed seed gives the same text on every run. The repeated words make it compressible while
// the random numbers keep it from being trivial; resize cuts the last entry to reach exactly n
// bytes.
rt::Bytes Sample(size_t n) {
  std::mt19937 rng(11);
  std::string text;
  while (text.size() < n) text += "bundle-" + std::to_string(rng() % 1000) + ";";
  text.resize(n);
  return rt::Bytes(text.begin(), text.end());
}

// Stores the length little-endian in bytes 5 to 12. For the 69 bytes of HelloText, byte 5 becomes
// 0x45 and the other seven become 0.
void SetDeclaredSize(rt::Bytes& file, uint64_t size) {
  for (int i = 0; i < 8; ++i) file[5 + i] = static_cast<uint8_t>(size >> (8 * i));
}

// "hello hello hello lzma\n" three times, made by another encoder: unknown length (all ones)
// and an end marker.
const char* kUnknownSizeFile =
    "5d00000100ffffffffffffffff00341949db855c67843e833296ee4c7ab034eed9fffff8066000";

std::string HelloText() {
  std::string text;
  for (int i = 0; i < 3; ++i) text += "hello hello hello lzma\n";
  return text;
}

}  // namespace

TEST(Lzma, DecodesFileWithUnknownLengthAndEndMarker) {
  auto out = rt::LzmaAloneDecode(Hex(kUnknownSizeFile));
  ASSERT_TRUE(out);
  EXPECT_EQ(rt::BytesToString(*out), HelloText());
}

TEST(Lzma, DecodesKnownLengthWithEndMarkerToo) {
  rt::Bytes file = Hex(kUnknownSizeFile);
  SetDeclaredSize(file, HelloText().size());
  auto out = rt::LzmaAloneDecode(file);
  ASSERT_TRUE(out);
  EXPECT_EQ(rt::BytesToString(*out), HelloText());
}

TEST(Lzma, EncodeWritesLengthAndRoundTrips) {
  for (size_t n : {size_t{0}, size_t{1}, size_t{1000}, size_t{300000}}) {
    SCOPED_TRACE(n);
    rt::Bytes input = Sample(n);
    auto file = rt::LzmaAloneEncode(input, 1);
    ASSERT_TRUE(file);
    ASSERT_GE(file->size(), 13u);
    uint64_t declared = 0;
    // Each byte is widened before the shift, since shifting an int by 32 or more bits is
    // undefined.
    for (int i = 0; i < 8; ++i) declared |= uint64_t{(*file)[5 + i]} << (8 * i);
    EXPECT_EQ(declared, n);
    // The properties byte is (pb * 5 + lp) * 9 + lc, here (2 * 5 + 0) * 9 + 3 = 93 = 0x5D.
    EXPECT_EQ((*file)[0], 0x5D);  // lc 3, lp 0, pb 2
    EXPECT_EQ(rt::LzmaAloneDecode(*file), input);
  }
  EXPECT_LT(rt::LzmaAloneEncode(Sample(300000))->size(), 300000u / 2);
  // Levels run from 0 to 9, so 10 and -1 are the nearest values outside.
  EXPECT_FALSE(rt::LzmaAloneEncode(Sample(10), 10));
  EXPECT_FALSE(rt::LzmaAloneEncode(Sample(10), -1));
}

TEST(Lzma, TrailingBytesAfterTheStreamAreIgnored) {
  rt::Bytes input = Sample(5000);
  auto file = rt::LzmaAloneEncode(input);
  ASSERT_TRUE(file);
  file->insert(file->end(), {1, 2, 3, 4});
  EXPECT_EQ(rt::LzmaAloneDecode(*file), input);
}

TEST(Lzma, DamagedFilesFail) {
  rt::Bytes input = Sample(20000);
  auto good = rt::LzmaAloneEncode(input);
  ASSERT_TRUE(good);

  std::vector<std::pair<std::string, rt::Bytes>> bad;
  bad.push_back({"empty", {}});
  bad.push_back({"header cut", rt::Bytes(good->begin(), good->begin() + 12)});
  bad.push_back({"header only", rt::Bytes(good->begin(), good->begin() + 13)});
  bad.push_back({"stream cut", rt::Bytes(good->begin(), good->end() - 20)});
  rt::Bytes props = *good;
  // The largest valid value is (4 * 5 + 4) * 9 + 8 = 224.
  props[0] = 225;  // lc/lp/pb out of range
  bad.push_back({"bad properties", props});
  rt::Bytes longer = *good;
  SetDeclaredSize(longer, input.size() + 1);
  bad.push_back({"declares more than the stream holds", longer});
  rt::Bytes marker = Hex(kUnknownSizeFile);
  // Declares 68 bytes while the stream produces 69 before its marker.
  SetDeclaredSize(marker, HelloText().size() - 1);
  bad.push_back({"end marker after the declared length", marker});
  rt::Bytes unknownCut = Hex(kUnknownSizeFile);
  // With an unknown length only the marker tells that the data is complete, so losing it must
  // count as an error even if all the text was decoded.
  unknownCut.resize(unknownCut.size() - 6);
  bad.push_back({"unknown length, end marker cut", unknownCut});

  for (const auto& [name, file] : bad) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(rt::LzmaAloneDecode(file, {}, &error));
    EXPECT_FALSE(error.empty());
  }

  // Random damage inside the stream: an error or some bounded output, never a crash.
  std::mt19937 rng(2);
  int failures = 0;
  for (int i = 0; i < 300; ++i) {
    rt::Bytes damaged = *good;
    // The index starts at 13 to leave the header intact, and XOR with 1 to 255 always changes the
    // byte.
    damaged[13 + rng() % (damaged.size() - 13)] ^= static_cast<uint8_t>(1 + rng() % 255);
    auto out = rt::LzmaAloneDecode(damaged, {.maxOutput = 1 << 20, .maxMemory = 64 << 20});
    if (out) {
      // The format has no checksum, so a damaged stream may still decode to wrong bytes; the
      // untouched header then fixes how many there are.
      EXPECT_EQ(out->size(), input.size());
    } else {
      ++failures;
    }
  }
  EXPECT_GT(failures, 0);
}

TEST(Lzma, LimitsAreEnforced) {
  rt::Bytes input(1 << 20, 'z');
  auto file = rt::LzmaAloneEncode(input);
  ASSERT_TRUE(file);

  std::string error;
  EXPECT_FALSE(rt::LzmaAloneDecode(*file, {.maxOutput = input.size() - 1}, &error));
  EXPECT_NE(error.find("limit"), std::string::npos) << error;
  // The limit is inclusive: an output of exactly maxOutput bytes passes.
  EXPECT_EQ(rt::LzmaAloneDecode(*file, {.maxOutput = input.size()}), input);

  // Unknown length: the limit is found while decoding, not from the header.
  rt::Bytes unknown = Hex(kUnknownSizeFile);
  EXPECT_FALSE(rt::LzmaAloneDecode(unknown, {.maxOutput = HelloText().size() - 1}));
  EXPECT_TRUE(rt::LzmaAloneDecode(unknown, {.maxOutput = HelloText().size()}));

  // A tiny file claiming a huge length fails at once instead of reserving that memory.
  rt::Bytes claim = Hex(kUnknownSizeFile);
  SetDeclaredSize(claim, uint64_t{1} << 37);
  EXPECT_FALSE(rt::LzmaAloneDecode(claim));
  // Within the limit the claim only costs what is really decoded, and then fails as too short.
  EXPECT_FALSE(rt::LzmaAloneDecode(claim, {.maxOutput = uint64_t{1} << 40}));

  // A dictionary larger than the memory allowed.
  error.clear();
  EXPECT_FALSE(rt::LzmaAloneDecode(*file, {.maxMemory = 1024}, &error));
  EXPECT_NE(error.find("memory"), std::string::npos) << error;
}
