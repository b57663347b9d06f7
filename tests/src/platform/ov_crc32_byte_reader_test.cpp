#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/ov_byte_reader.h"
#include "platform/ov_crc32.h"

namespace {

rt::Bytes BytesOf(std::string_view text) { return rt::Bytes(text.begin(), text.end()); }

// A bit-at-a-time CRC over a raw starting state, written apart from the table-driven one.
uint32_t BitwiseCrc(uint32_t state, std::string_view text) {
  for (unsigned char c : text) {
    state ^= c;
    for (int bit = 0; bit < 8; ++bit) state = (state >> 1) ^ (0xEDB88320u & (0u - (state & 1u)));
  }
  return ~state;
}

TEST(OVCRC32Test, StandardValuesInOneOrManyUpdates) {
  struct Case {
    const char* text;
    uint32_t crc;
  };
  const Case cases[] = {
      {"", 0x00000000u},
      {"123456789", 0xCBF43926u},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    OVCRC32 whole;
    EXPECT_EQ(whole.update(BytesOf(c.text)), c.crc);
    EXPECT_EQ(whole.crc(), c.crc);
    OVCRC32 pieces;
    std::string_view text(c.text);
    for (size_t i = 0; i < text.size(); i += 4) pieces.update(BytesOf(text.substr(i, 4)));
    EXPECT_EQ(pieces.crc(), c.crc);
  }
}

TEST(OVCRC32Test, SeedsAreTheRawState) {
  EXPECT_EQ(OVCRC32().crc(), 0x00000000u);  // complement of 0xFFFFFFFF
  OVCRC32 zero(0);
  EXPECT_EQ(zero.crc(), 0xFFFFFFFFu);
  EXPECT_EQ(zero.update(BytesOf("123456789")), BitwiseCrc(0, "123456789"));
  EXPECT_NE(zero.crc(), 0xCBF43926u);
  zero.setSeed(0xFFFFFFFFu);
  EXPECT_EQ(zero.update(BytesOf("123456789")), 0xCBF43926u);
  OVCRC32 seeded(0x12345678u);
  EXPECT_EQ(seeded.update(BytesOf("abc")), BitwiseCrc(0x12345678u, "abc"));
}

TEST(OVByteReaderTest, LinesWithAndWithoutSkippingEmptyOnes) {
  OVByteReader skipping(std::string_view("\t\x01one\r\n\r\ntwo\nthree"));
  EXPECT_EQ(skipping.ReadLine(), "one");
  EXPECT_EQ(skipping.ReadLine(), "two");
  EXPECT_TRUE(skipping.canRead());
  EXPECT_EQ(skipping.ReadLine(), "three");
  EXPECT_FALSE(skipping.canRead());
  EXPECT_EQ(skipping.ReadLine(), std::nullopt);

  // Without skipping, a CR LF pair gives an empty line between its two bytes.
  OVByteReader exact(BytesOf("a\r\n\r\nb"));
  const std::optional<std::string> expected[] = {"a", "", "", "", "b", std::nullopt};
  for (const auto& line : expected) EXPECT_EQ(exact.ReadLine(false), line);
  EXPECT_FALSE(exact.canRead());

  // Only control bytes: nothing to read once they are skipped.
  OVByteReader blank(BytesOf("\r\n\n"));
  EXPECT_TRUE(blank.canRead());
  EXPECT_EQ(blank.ReadLine(true), std::nullopt);
  EXPECT_FALSE(blank.canRead());
  EXPECT_FALSE(OVByteReader(rt::Bytes()).canRead());
}

TEST(OVByteReaderTest, TextIsUtf8AndRangesAreClamped) {
  const std::string korean = "\xED\x95\x9C\xEA\xB8\x80";  // two Hangul syllables
  OVByteReader reader(korean + "\n" + "x");
  EXPECT_EQ(reader.ReadLine(), korean);
  EXPECT_EQ(reader.ReadLine(), "x");
  const rt::Bytes bytes = BytesOf("hello");
  EXPECT_EQ(OVByteReader::ReadLine(bytes, 1, 3), "ell");
  EXPECT_EQ(OVByteReader::ReadLine(bytes, 3, 10), "lo");
  EXPECT_EQ(OVByteReader::ReadLine(bytes, 5, 1), "");
  EXPECT_EQ(OVByteReader::ReadLine(bytes, -1, 2), "");
}

}  // namespace
