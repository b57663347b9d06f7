/*
 * Splits progress ranges into sub-ranges and checks the mapped, clamped output, along with custom
 * data that is held either weakly or strongly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/task/qm_progress_print.h"

namespace {

struct Output {
  float value;
  bool ignoreTip;
};

struct Tag : QmProgressCustomData {
  int id = 0;
};

TEST(QmProgressPrint, SplitsAndClampsOutput) {
  std::vector<Output> out;
  QmProgressPrint print([&](float v, bool tip) { out.push_back({v, tip}); }, 0.2f, 0.6f);
  EXPECT_EQ(print.Split(0, 1, 0), nullptr);
  EXPECT_EQ(print.Split(0, 1, -3), nullptr);
  // The arguments are start, end and total: 0.2 + 0.4 * 1/4 = 0.3 and 0.2 + 0.4 * 3/4 = 0.5.
  auto part = print.Split(1, 3, 4);
  ASSERT_NE(part, nullptr);
  EXPECT_FLOAT_EQ(part->Min(), 0.3f);
  EXPECT_FLOAT_EQ(part->Max(), 0.5f);
  // Input is clamped to 0 through 1 before mapping, so 1.7 gives 0.5 and -1 gives 0.3, while 0.5
  // lands midway at 0.4.
  part->Output(1.7f, true);
  part->Output(-1);
  part->Output(0.5f);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_FLOAT_EQ(out[0].value, 0.5f);
  EXPECT_TRUE(out[0].ignoreTip);
  EXPECT_FLOAT_EQ(out[1].value, 0.3f);
  EXPECT_FALSE(out[1].ignoreTip);
  EXPECT_FLOAT_EQ(out[2].value, 0.4f);
  QmProgressPrint silent(nullptr);
  silent.Output(1);  // no function: nothing to call
  EXPECT_FLOAT_EQ(silent.Max(), 1.0f);
}

TEST(QmProgressPrint, CustomDataFollowsSubRanges) {
  auto tag = std::make_shared<Tag>();
  tag->id = 7;
  QmProgressPrint weak(nullptr, true, tag);
  auto part = weak.Split(0, 1, 2);
  ASSERT_NE(part->GetCustomData<Tag>(), nullptr);
  EXPECT_EQ(part->GetCustomData<Tag>()->id, 7);
  tag.reset();  // weak: the sub-range does not keep it alive
  EXPECT_EQ(part->GetCustomData<Tag>(), nullptr);
  EXPECT_EQ(weak.GetCustomData<Tag>(), nullptr);

  QmProgressPrint strong(nullptr, false, std::make_shared<Tag>());
  EXPECT_NE(strong.Split(0, 1, 1)->GetCustomData<Tag>(), nullptr);
  struct Other : QmProgressCustomData {};
  // The lookup goes by type: a stored Tag asked for as another type gives null.
  EXPECT_EQ(strong.GetCustomData<Other>(), nullptr);
}

}  // namespace
