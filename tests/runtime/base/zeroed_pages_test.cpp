/*
 * Checks a block of memory that reads as zero until written and takes up physical memory only for
 * the pages used. Contents are checked on every platform, resident size of a non-empty block only
 * on Linux.
 */
#include "runtime/base/zeroed_pages.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

TEST(ZeroedPagesTest, ReadsZeroKeepsWritesAndHoldsOnlyThePagesWritten) {
  constexpr std::size_t kSize = std::size_t{8} << 20;
  rt::ZeroedPages block(kSize);
  ASSERT_NE(block.data(), nullptr);
  ASSERT_EQ(block.size(), kSize);
  // Measured before the first access, since touching the block may bring pages in.
  const std::size_t untouched = block.ResidentBytes();
  block.data()[0] = 7;
  block.data()[kSize / 2] = 9;
  block.data()[kSize - 1] = 11;
  EXPECT_EQ(block.data()[0], 7);
  EXPECT_EQ(block.data()[kSize / 2], 9);
  EXPECT_EQ(block.data()[kSize - 1], 11);
  EXPECT_EQ(block.data()[1], 0);
  EXPECT_EQ(block.data()[kSize / 4], 0);
#if defined(__linux__)
  EXPECT_EQ(untouched, 0u);
  // Three pages written and one read, of 2 048.
  EXPECT_LE(block.ResidentBytes(), std::size_t{64} << 10);
#else
  (void)untouched;
#endif
}

// Cleared, a block reads zero everywhere and gives back the pages it had taken.
TEST(ZeroedPagesTest, ClearedItReadsZeroAndHoldsNothing) {
  constexpr std::size_t kSize = std::size_t{4} << 20;
  rt::ZeroedPages block(kSize);
  // One write in every 4,096 bytes touches each 4 KiB page, 1,024 in all, so Clear has the whole
  // block to give back.
  for (std::size_t i = 0; i < kSize; i += 4096) block.data()[i] = 5;
  block.Clear();
#if defined(__linux__)
  EXPECT_EQ(block.ResidentBytes(), 0u);
#endif
  std::size_t nonZero = 0;
  // The step of 512 also lands on every byte written above, so a leftover 5 would be counted.
  for (std::size_t i = 0; i < kSize; i += 512) nonZero += block.data()[i] != 0;
  EXPECT_EQ(nonZero, 0u);
  // The block must stay usable after Clear.
  block.data()[kSize / 2] = 3;
  EXPECT_EQ(block.data()[kSize / 2], 3);
}

TEST(ZeroedPagesTest, AnEmptyBlockHoldsNothing) {
  rt::ZeroedPages block(0);
  EXPECT_EQ(block.size(), 0u);
  EXPECT_EQ(block.ResidentBytes(), 0u);
}

}  // namespace
