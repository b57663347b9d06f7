// The two-tab page list the feed and the guild board share: one page out at a time, the offset
// moved only by an arrival, a refused or failed page asked again from the same offset, a reply
// of an earlier list dropped, and an empty page ending its tab alone.

#include <gtest/gtest.h>

#include <vector>

#include "ui/windows/timeline/qm_tab_page_list.h"

namespace {

struct Sender {
  std::vector<int32_t> offsets;
  bool accept = true;
  QmTabPageList::Send Fn() {
    return [this](int32_t offset, uint32_t) {
      offsets.push_back(offset);
      return accept;
    };
  }
};

TEST(TabPageListTest, OnlyAnArrivalMovesTheOffsetAndOnePageIsOutAtATime) {
  QmTabPageList pages;
  Sender send;
  send.accept = false;
  pages.Ask(QmPageTab::All, send.Fn());
  EXPECT_FALSE(pages.IsAsking()) << "a refused page is not out";
  send.accept = true;
  pages.Ask(QmPageTab::All, send.Fn());
  pages.Ask(QmPageTab::Author, send.Fn());
  EXPECT_EQ(send.offsets, (std::vector<int32_t>{0, 0})) << "the second tab waits for the page out";
  ASSERT_TRUE(pages.Finish());  // failed: nothing arrived
  pages.Ask(QmPageTab::All, send.Fn());
  ASSERT_NE(pages.Current(), nullptr);
  pages.Arrived(*pages.Current(), 50);
  EXPECT_EQ(pages.Current(), nullptr) << "a page arrives once";
  pages.Finish();
  pages.Ask(QmPageTab::All, send.Fn());
  EXPECT_EQ(send.offsets, (std::vector<int32_t>{0, 0, 0, 50}));
  EXPECT_EQ(pages.State(QmPageTab::Author).nextOffset, 0) << "the other tab keeps its own place";
}

TEST(TabPageListTest, AReplyOfAnEarlierListIsDroppedAndAnEmptyPageEndsOnlyItsTab) {
  QmTabPageList pages;
  Sender send;
  pages.Ask(QmPageTab::Author, send.Fn());
  const uint32_t asked = pages.Generation();
  pages.Reset();
  EXPECT_EQ(pages.Current(), nullptr) << "the page belongs to the old list";
  EXPECT_TRUE(pages.IsAsking(asked));
  EXPECT_FALSE(pages.IsAsking(pages.Generation()));
  pages.Finish();
  pages.Ask(QmPageTab::Author, send.Fn());
  pages.Ended(*pages.Current());
  pages.Finish();
  EXPECT_FALSE(pages.State(QmPageTab::Author).paging);
  EXPECT_TRUE(pages.State(QmPageTab::All).paging);
  pages.Ask(QmPageTab::Author, send.Fn());
  EXPECT_FALSE(pages.IsAsking()) << "an ended tab asks nothing";
}

}  // namespace
