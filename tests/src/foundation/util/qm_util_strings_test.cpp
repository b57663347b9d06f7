/*
 * Checks QmUtil's number and text helpers by fixed inputs and expected texts, and the reset of its
 * shared static settings. Two tests touch process-wide state, the current culture and those
 * settings, and each resets what it relies on itself.
 */
#include "foundation/util/qm_util_strings.h"

#include <gtest/gtest.h>

#include "foundation/util/qm_util_state.h"
#include "runtime/base/culture.h"

namespace {

TEST(QmUtilNumbers, BitFlagsAndScales) {
  EXPECT_TRUE(QmUtil::HasBitFlag(5, 4));
  // 6 needs bits 4 and 2 together, and 5 holds only the 4.
  EXPECT_FALSE(QmUtil::HasBitFlag(5, 6));
  EXPECT_TRUE(QmUtil::HasBitFlag(0, 0));
  EXPECT_FLOAT_EQ(QmUtil::SlowPercentToTimeScale(150), 0.0f);
  EXPECT_FLOAT_EQ(QmUtil::SlowPercentToTimeScale(25), 0.75f);
  EXPECT_FLOAT_EQ(QmUtil::SlowPercentToTimeScale(-10), 1.0f);
  EXPECT_FLOAT_EQ(QmUtil::LerpPow(0, 10, 0.5f, 2), 2.5f);
  EXPECT_FLOAT_EQ(QmUtil::LerpPow(0, 10, 1.5f, 2), 10.0f);  // f clamped first
}

TEST(QmUtilNumbers, CommaAndMemoryTexts) {
  // Separators follow the current culture, so a culture left by another test is cleared first.
  rt::Culture::ResetCurrent();
  EXPECT_EQ(QmUtil::GetComma(1234567), "1,234,567");
  EXPECT_EQ(QmUtil::GetComma(int64_t{-9876543210}), "-9,876,543,210");
  EXPECT_EQ(QmUtil::GetComma(0), "0");
  EXPECT_EQ(QmUtil::GetMemoryString(1023), "1023 B");
  EXPECT_EQ(QmUtil::GetMemoryString(1536), "1.50 KB");
  EXPECT_EQ(QmUtil::GetMemoryString(1048576), "1.00 MB");
  // The unit is chosen before rounding: 1048575 / 1024 is about 1023.999, still KB, and two
  // decimals print it as 1024.00.
  EXPECT_EQ(QmUtil::GetMemoryString(1048575), "1024.00 KB");
}

TEST(QmUtilTexts, ListsAndTextsRoundTrip) {
  const std::string joined = QmUtil::GetSplitStringByList(std::vector<int>{1, 2}, ",");
  // The separator follows each item, the last included, so splitting the text again yields one
  // extra empty entry.
  EXPECT_EQ(joined, "1,2,");
  EXPECT_EQ(QmUtil::GetSplitListByString(joined, U','), (std::vector<std::string>{"1", "2", ""}));
  EXPECT_TRUE(QmUtil::GetSplitListByString("", U',').empty());
  EXPECT_EQ(QmUtil::GetSplitStringByList(std::vector<std::string>{"a", ""}, "|"), "a||");
  EXPECT_EQ(QmUtil::GetSplitStringByList(std::vector<std::string>{}, "|"), "");
}

TEST(QmUtilTexts, MergeStrings) {
  EXPECT_EQ(QmUtil::MergeStrings(",", {"", "a", "b"}), "a,b");
  // Only empty texts before the first non-empty one are skipped.
  EXPECT_EQ(QmUtil::MergeStrings(",", {"a", "", "b"}), "a,,b");
  EXPECT_EQ(QmUtil::MergeStrings(", ", {}), "");
}

TEST(QmUtilTexts, FormatAndDigest) {
  EXPECT_EQ(QmUtil::QmFmtString("{0}-{1:D3}", {"x", 7}), "x-007");
  EXPECT_EQ(QmUtil::Md5Sum(rt::AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(QmUtilState, StartValuesAndReset) {
  // Settings are moved off their start values first, so the reset has something to undo.
  QmUtil::AllowTestData = true;
  QmUtil::PerformanceOption =
      eQmPerformanceOption::BackgroundHide | eQmPerformanceOption::MaterialRemove;
  QmUtil::ResetState();
  EXPECT_FALSE(QmUtil::AllowTestData);
  EXPECT_EQ(static_cast<int>(QmUtil::PerformanceOption), 0);
  EXPECT_TRUE(QmUtil::UseOnlySharedMaterial);
  EXPECT_EQ(QmUtil::Max, "Max");
  EXPECT_EQ(QmUtil::eXZ, QmUtil::eX | QmUtil::eZ);
}

}  // namespace
