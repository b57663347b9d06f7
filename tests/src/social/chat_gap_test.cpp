// The ranges a chat list asks for after a jump in the pushed ids: only the newest ids it can keep,
// in pages, and exact at the ends of the 64-bit id range.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "social/qm_chat_gap.h"

namespace {

using Pages = std::vector<std::pair<int64_t, int64_t>>;
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(ChatGapTest, AJumpAsksOnlyForTheNewestIdsTheListKeepsInPages) {
  static_assert(kQmChatGapPage == 20, "the cases below are written for pages of 20");
  struct Case {
    int64_t last, next, cap;
    Pages pages;
  };
  const Case cases[] = {
      {7, 8, 100, {}},                      // no gap
      {7, 7, 100, {}},                      // a repeat
      {8, 5, 100, {}},                      // an older push
      {7, 10, 100, {{8, 9}}},
      {7, 10, 1, {{9, 9}}},                 // the newest only
      {7, 10, 0, {}},                       // a list that keeps nothing asks for nothing
      {7, 10, -5, {}},
      {7, 48, 100, {{8, 27}, {28, 47}}},    // two full pages
      {7, 49, 100, {{8, 27}, {28, 47}, {48, 48}}},
      {7, 20, 10, {{10, 19}}},              // the pet catch's list keeps 10 rows
      {7, 1000000007, 10, {{999999997, 1000000006}}},
      // An id of 2^62 after 7: 100 ids, not 4.6 x 10^18.
      {7, int64_t{1} << 62, 100,
       {{(int64_t{1} << 62) - 100, (int64_t{1} << 62) - 81},
        {(int64_t{1} << 62) - 80, (int64_t{1} << 62) - 61},
        {(int64_t{1} << 62) - 60, (int64_t{1} << 62) - 41},
        {(int64_t{1} << 62) - 40, (int64_t{1} << 62) - 21},
        {(int64_t{1} << 62) - 20, (int64_t{1} << 62) - 1}}},
      // The ends of the id range: no sum or difference leaves 64 bits.
      {kMax, kMax, 100, {}},
      {kMax - 1, kMax, 100, {}},
      {kMax - 3, kMax, 100, {{kMax - 2, kMax - 1}}},
      {kMin, kMax, 3, {{kMax - 3, kMax - 1}}},
      {kMin, kMin + 2, kMax, {{kMin + 1, kMin + 1}}},
      {kMin + 1, kMin + 4, 100, {{kMin + 2, kMin + 3}}},
      {kMax, kMin, 100, {}},
      {-10, -7, 100, {{-9, -8}}},
      {-3, 3, 100, {{-2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.last) + " to " + std::to_string(c.next) + " cap " + std::to_string(c.cap));
    EXPECT_EQ(QmChatGapPages(c.last, c.next, c.cap), c.pages);
  }
}

// The widest gap with the widest cap asks for no more ids than any list keeps.
TEST(ChatGapTest, NoCapAsksForMoreThanAListKeeps) {
  const Pages pages = QmChatGapPages(kMin, kMax, kMax);
  ASSERT_EQ(pages.size(), static_cast<size_t>(kQmChatGapMaxIds / kQmChatGapPage));
  EXPECT_EQ(pages.front().first, kMax - kQmChatGapMaxIds);
  EXPECT_EQ(pages.back(), (std::pair<int64_t, int64_t>{kMax - kQmChatGapPage, kMax - 1}));
}

// Every page is within the gap, the pages follow each other without overlap, none is larger
// than a page, and together they are the newest `cap` ids.
TEST(ChatGapTest, PagesCoverTheNewestIdsExactlyOnce) {
  for (int64_t last : {int64_t{-50}, int64_t{0}, int64_t{7}, kMax - 500}) {
    for (int64_t gap : {1, 2, 19, 20, 21, 99, 100, 101, 450}) {
      for (int64_t cap : {1, 10, 20, 100, 200, 1000}) {
        const int64_t next = last + gap + 1;
        const Pages pages = QmChatGapPages(last, next, cap);
        const int64_t want = std::min({gap, cap, kQmChatGapMaxIds});
        SCOPED_TRACE(std::to_string(last) + " gap " + std::to_string(gap) + " cap " + std::to_string(cap));
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(pages.front().first, next - want);
        EXPECT_EQ(pages.back().second, next - 1);
        for (size_t i = 0; i < pages.size(); ++i) {
          EXPECT_LE(pages[i].first, pages[i].second);
          EXPECT_LE(pages[i].second - pages[i].first + 1, kQmChatGapPage);
          if (i > 0) {
            EXPECT_EQ(pages[i].first, pages[i - 1].second + 1);
          }
        }
      }
    }
  }
}

}  // namespace
