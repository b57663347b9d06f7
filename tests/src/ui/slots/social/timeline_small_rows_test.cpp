// The load-more row asks the article window that lists it for its next page; sympathy players open profiles.

#include <gtest/gtest.h>

#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "ui/slots/social/qm_ui_layout_timeline_comment_more_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_sympth_user_slot.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

class TimelineSmallRowsTest : public SocialRowsTest {};

TEST_F(TimelineSmallRowsTest, LoadMoreAsksTheArticleWindowThatListsTheRowAndNothingWithoutOne) {
  using Slot = QmUILayoutTimelineCommentMoreSlot;
  int pages = 0;
  MakeList<Slot>("TimelineCommentMoreSlot.template");
  // The callback holds pages by reference, so the count shows how often the tap reached it.
  Fill<Slot>(std::vector<std::shared_ptr<Slot::CommentMoretSlotData>>{
      std::make_shared<Slot::CommentMoretSlotData>([&pages] { ++pages; })});
  Slot* row = Rows<Slot>().front();
  row->OnClick();
  EXPECT_EQ(pages, 1);
  // A record made without a callback stands for a row that no window listens to. Its tap must be
  // harmless, so the count stays at 1.
  Fill<Slot>(std::vector<std::shared_ptr<Slot::CommentMoretSlotData>>{std::make_shared<Slot::CommentMoretSlotData>()});
  Rows<Slot>().front()->OnClick();
  EXPECT_EQ(pages, 1) << "a row no window gave its page asks nothing";
}

TEST_F(TimelineSmallRowsTest, ASympathyPlayerOpensTheirProfileAndTheOwnEntryTheOwnProfile) {
  using Slot = QmUILayoutTimelineSympthUserSlot;
  MakeList<Slot>("TimelineSympthUserSlot.template");
  // The own player is "me" and "p2" is somebody else. Both taps go through the same steps, and
  // their effects are told apart after the loop.
  for (const char* id : {"me", "p2"}) {
    BriefPlayer p;
    p.playerId = id;
    p.nickname = "[b]N";
    p.level = 3;
    Fill<Slot>(std::vector<std::shared_ptr<Slot::SlotData>>{std::make_shared<Slot::SlotData>(p, 0)});
    Slot* row = Rows<Slot>().front();
    // The opening bracket is escaped as "[[]", so a nickname that looks like label markup is shown
    // as typed instead of turning the text bold.
    EXPECT_EQ(row->nickname->text(), "[[]b]N");
    row->OnClick();
  }
  // Two taps but one window: the other player's profile has to be requested first, which is looked
  // for in the task group below.
  EXPECT_EQ(screen->windows, (std::vector<eQmWindowType>{eQmWindowType::Profile_Main})) << "the own profile, by type";
  QmTaskGroup* group = QmTask::Get()->RequestTaskGroup();
  EXPECT_TRUE(group && group->IsHaveSameRequestName("_GetUserProfile"));
}

}  // namespace
}  // namespace social_rows_test
