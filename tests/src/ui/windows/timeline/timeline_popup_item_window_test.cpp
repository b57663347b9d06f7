// The card item popup reached through the handlers the timeline windows give their rows: the card's whole list as rows, zones and
// farms with their own icon kinds, lucky-box goods and box rewards, and an empty list.

#include "../../../framework_fixture.h"
#include "network/messages/shared_records.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_timeline_popup_item_slot.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/windows/timeline/qm_ui_window_timeline_popup_item.h"

namespace framework_test {
namespace {

using Row = QmUILayoutTimelinePopupItemSlot::ItemSlotData;

// Feeds the item popup through the callbacks of the timeline's row owner and reads back the draw
// data its scroll view holds, so the checks are on the contents of the rows and not on pixels. One
// popup serves the whole test: each call has to replace the rows of the call before, which makes
// the order of the calls matter. The fixture resets the global window manager at its end, so no
// window carries over into the next test.
class TimelinePopupItemWindowTest : public FrameworkTest {
 protected:
  ~TimelinePopupItemWindowTest() override { QmUIGlobalWindowMgr::Reset(); }
  std::vector<std::shared_ptr<Row>> Rows(QmUIWindowTimelinePopupItem* w) {
    std::vector<std::shared_ptr<Row>> out;
    // Null items and items whose draw data is of another type are passed over, so the count is of
    // Row data alone.
    for (QmUILayoutItem* item : w->ItemScrollView->GetLayoutItems())
      if (auto data = item ? item->GetDrawData<Row>() : nullptr) out.push_back(data);
    return out;
  }
  std::shared_ptr<const QmTimelineRowOwner> rows_ = QmTimelineRowHandlers(QmTimelineWindowFinder::Screen());
};

TEST_F(TimelinePopupItemWindowTest, ACardsWholeListBecomesRowsOfTheirKinds) {
  rows_->openItems(std::vector<ContentInfo>{{21, Ref_OpenContentType::ZONEOPEN},
                                             {5, Ref_OpenContentType::FARM},
                                             {7, Ref_OpenContentType::CRAFTING},
                                             {8, Ref_OpenContentType::UPGRADE},
                                             {9, Ref_OpenContentType::ITEM}});
  QmUIWindowTimelinePopupItem* w = QmUIMode::WindowTimelinePopupItem();
  ASSERT_NE(w, nullptr);
  h.Step(5);
  EXPECT_TRUE(w->IsShowWindow());
  auto rows = Rows(w);
  ASSERT_EQ(rows.size(), 5u);
  // Zone and farm contents keep their own icon kinds; crafting, upgrade and plain item contents
  // all come out as ITEM.
  const Ref_IconDataType want[] = {Ref_IconDataType::ZONE, Ref_IconDataType::FARM, Ref_IconDataType::ITEM,
                                   Ref_IconDataType::ITEM, Ref_IconDataType::ITEM};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->IconDataType, want[i]) << i;
    EXPECT_EQ(rows[i]->datatype, Row::ITEM_DATA_TYPE::ITEM);
  }
  EXPECT_EQ(rows[0]->ItemID, 21);

  rows_->openLuckyBoxItems({501, 502});
  // The rows are read with no step in between, so the handler has to refill the list before it
  // returns.
  rows = Rows(w);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->datatype, Row::ITEM_DATA_TYPE::LUCKBOX);
  EXPECT_EQ(rows[1]->ItemID, 502);

  auto reward = std::make_shared<Reward>();
  reward->rewardType = 6;
  // The null reward gets no row: two entries go in, one row comes out.
  rows_->openRewardItems({reward, nullptr});
  rows = Rows(w);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->mReward, reward);

  // An empty list has to clear the reward row left by the call before, both in the scroll view and
  // in the window's own count.
  rows_->openItems(std::vector<ContentInfo>{});
  EXPECT_TRUE(Rows(w).empty());
  EXPECT_EQ(w->RowCount(), 0u);
}

}  // namespace
}  // namespace framework_test
