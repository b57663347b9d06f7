#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/base/crc32.h"

TEST(Crc32, StandardCheckValues) {
  EXPECT_EQ(rt::Crc32(rt::AsBytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(rt::Crc32(rt::AsBytes("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
  EXPECT_EQ(rt::Crc32({}), 0u);
}

TEST(Crc32, AccumulatorInPiecesGivesTheWholeValue) {
  rt::Crc32Accumulator crc;
  EXPECT_EQ(crc.Value(), 0u);
  crc.Update(rt::AsBytes("1234"));
  crc.Update({});
  EXPECT_EQ(crc.Update(rt::AsBytes("56789")), 0xCBF43926u);
  EXPECT_EQ(crc.Value(), 0xCBF43926u);
  EXPECT_EQ(crc.State(), ~0xCBF43926u);
}

TEST(Crc32, SeedIsTheRawState) {
  // Seed 0 is not the standard start; seeding all ones restarts a standard computation.
  rt::Crc32Accumulator zero(0);
  EXPECT_NE(zero.Update(rt::AsBytes("123456789")), 0xCBF43926u);
  zero.SetSeed(0xFFFFFFFFu);
  EXPECT_EQ(zero.Update(rt::AsBytes("123456789")), 0xCBF43926u);

  // Continuing from a saved state is the same as never having stopped.
  rt::Crc32Accumulator first;
  first.Update(rt::AsBytes("12345"));
  rt::Crc32Accumulator resumed(first.State());
  EXPECT_EQ(resumed.Update(rt::AsBytes("6789")), 0xCBF43926u);
}

// Eight bytes a step give the byte-at-a-time value for every length, start and split.
TEST(Crc32, LongRunsMatchTheByteAtATimeDefinition) {
  std::vector<uint8_t> bytes(300);
  uint32_t seed = 12345;
  for (uint8_t& b : bytes) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<uint8_t>(seed >> 16);
  }
  auto reference = [](const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
      c ^= p[i];
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
  };
  for (size_t start = 0; start < 9; ++start) {
    for (size_t length = 0; start + length <= bytes.size(); length += 7) {
      const uint8_t* p = bytes.data() + start;
      EXPECT_EQ(rt::Crc32(rt::ByteSpan(p, length)), reference(p, length)) << start << " " << length;
      rt::Crc32Accumulator pieces;
      pieces.Update(rt::ByteSpan(p, length / 3));
      EXPECT_EQ(pieces.Update(rt::ByteSpan(p + length / 3, length - length / 3)), reference(p, length));
    }
  }
}

// Long runs (the folded path for 64 bytes and more) at every start and tail length of a lane.
TEST(Crc32, MegabyteRunsMatchTheByteAtATimeDefinition) {
  std::vector<uint8_t> bytes((std::size_t{1} << 20) + 100);
  uint32_t seed = 99;
  for (uint8_t& b : bytes) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
  std::vector<uint32_t> table(256);
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  auto reference = [&](const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return ~c;
  };
  for (size_t start : {0, 1, 5, 15, 16, 33}) {
    for (size_t length : {63, 64, 65, 79, 80, 127, 128, 129, 191, 255, 256, 1000, 4097, 65536 + 15, 1 << 20}) {
      const uint8_t* p = bytes.data() + start;
      const uint32_t want = reference(p, length);
      EXPECT_EQ(rt::Crc32(rt::ByteSpan(p, length)), want) << start << " " << length;
      // Split anywhere, the pieces give the whole value.
      rt::Crc32Accumulator pieces;
      pieces.Update(rt::ByteSpan(p, length / 3 + 1));
      EXPECT_EQ(pieces.Update(rt::ByteSpan(p + length / 3 + 1, length - length / 3 - 1)), want) << start << " " << length;
    }
  }
}
