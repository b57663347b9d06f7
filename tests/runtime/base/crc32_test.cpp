#include <gtest/gtest.h>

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
