// The friend windows' rows: today's message cut at a character boundary, follow or unfollow from
// the friend-add list, and the unblock question.

#include <gtest/gtest.h>

#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/social_records.h"
#include "ui/slots/social/qm_ui_layout_block_friend_slot.h"
#include "ui/slots/social/qm_ui_layout_friend_add_slot.h"
#include "ui/slots/social/qm_ui_layout_friend_slot.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

// Each test here builds a list from a template, fills it with one data object and reads the
// resulting row's widgets and labels back. Filling again can hand back the same row, so some tests
// fill repeatedly to prove that marks from earlier data are cleared. Taps are judged by their
// effect, either a box recorded on the fixture's screen or a request name found in the task group.
// That lookup is false when there is no task instance or no group, so a negative result means more
// when the same test later gets a positive one.
bool Queued(const char* name) {
  QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
  return group && group->IsHaveSameRequestName(name);
}

TEST(FriendTodayMessageTest, LongMessagesAreCutAt24CharactersWithoutSplittingOne) {
  // The limit is inclusive: 24 characters come back untouched, while 25 become 24 plus three dots,
  // so a cut message is longer than the limit itself.
  const std::string exactly24(24, 'a');
  EXPECT_EQ(QmUILayoutFriendSlot::TodayMessage(exactly24), exactly24);
  EXPECT_EQ(QmUILayoutFriendSlot::TodayMessage(std::string(25, 'b')), std::string(24, 'b') + "...");
  // 23 letters and a character outside the basic plane (two UTF-16 units) at the cut.
  const std::string emoji = "\xF0\x9F\x98\x80";
  // The input is 23 + 2 + 2 = 27 UTF-16 units, and unit 24 is the first half of the emoji. Cutting
  // there would leave a lone surrogate, so the result stops at 23 letters.
  const std::string cut = QmUILayoutFriendSlot::TodayMessage(std::string(23, 'c') + emoji + "dd");
  EXPECT_EQ(cut, std::string(23, 'c') + "...") << "the pair is dropped whole, never halved";
}

class FriendRowsTest : public SocialRowsTest {};

TEST_F(FriendRowsTest, AFriendShowsItsMarksAndTheCutMessageAndAReusedRowDropsTheMarks) {
  using Slot = QmUILayoutFriendSlot;
  MakeList<Slot>("FriendSlot.template");
  auto brief = std::make_shared<UserBriefProfile>();
  brief->playerId = "f1";
  brief->nickname = "Fen";
  brief->level = 31;
  brief->todayWord = std::string(30, 'x');
  // The second argument is the recommended flag, and it is the only one that differs from the
  // second friend built below, so any change in the marks comes from it.
  auto recommended = std::make_shared<OrvikFriendInfo>(brief, true, OrvikSocialEntity::RelationType{}, true);
  Fill<Slot>(std::vector<std::shared_ptr<Slot::FriendSlotData>>{std::make_shared<Slot::FriendSlotData>(recommended)});
  Slot* row = Rows<Slot>().front();
  EXPECT_EQ(row->m_FriendNickNameLabel->text(), "Fen");
  EXPECT_EQ(row->m_FriendLevelLabel->text(), "31");
  EXPECT_EQ(row->m_TodayMessageLabel->text(), std::string(24, 'x') + "...");
  EXPECT_TRUE(row->m_RecommandWidget->ActiveSelf());
  EXPECT_FALSE(row->m_FavoriteWidget->ActiveSelf()) << "a recommended player is never a favourite";
  EXPECT_FALSE(row->m_CanGetHeartWidget->ActiveSelf());
  auto favourite = std::make_shared<OrvikFriendInfo>(brief, false, OrvikSocialEntity::RelationType{}, true);
  Fill<Slot>(std::vector<std::shared_ptr<Slot::FriendSlotData>>{std::make_shared<Slot::FriendSlotData>(favourite)});
  // The mark checks that follow prove clearing only if this is the very row that showed the
  // recommended mark, hence the pointer comparison and the hard stop.
  ASSERT_EQ(Rows<Slot>().front(), row);
  EXPECT_FALSE(row->m_RecommandWidget->ActiveSelf());
  // The expected value is read from the data object, so the row must agree with IsFavorite
  // whatever it answers.
  EXPECT_EQ(row->m_FavoriteWidget->ActiveSelf(), favourite->IsFavorite());
  row->OnClick();
  EXPECT_TRUE(Queued("_GetUserProfile"));
}

TEST_F(FriendRowsTest, AFoundPlayerIsFollowedOrUnfollowedByTheTap) {
  using Slot = QmUILayoutFriendAddSlot;
  MakeList<Slot>("FriendAddSlot.template");
  // Both passes fill the same list, first not following and then following, so the add and remove
  // widgets have to swap.
  for (bool following : {false, true}) {
    SCOPED_TRACE(following);
    auto p = std::make_shared<UserProfile>();
    p->playerId = "p9";
    p->nickname = "Pia";
    Fill<Slot>(std::vector<std::shared_ptr<Slot::FriendSlotData>>{std::make_shared<Slot::FriendSlotData>(p, following, false)});
    Slot* row = Rows<Slot>().front();
    EXPECT_EQ(row->m_AddFriendWidget->ActiveSelf(), !following);
    EXPECT_EQ(row->m_RemoveFriendWidget->ActiveSelf(), following);
    EXPECT_FALSE(row->m_InviteFriendWidget->ActiveSelf());
  }
  // The last pass left following set to true, so this tap lands on a row that offers removal.
  Rows<Slot>().front()->OnClick();
  EXPECT_TRUE(Queued("QmRequest._Edit_Friend"));
}

TEST_F(FriendRowsTest, TheUnblockQuestionSendsOnlyOnOkOrNo) {
  using Slot = QmUILayoutBlockFriendSlot;
  MakeList<Slot>("BlockFriendSlot.template");
  auto brief = std::make_shared<UserBriefProfile>();
  brief->playerId = "b1";
  brief->nickname = "Bex";
  auto blocked = std::make_shared<OrvikFriendInfo>(brief, false, OrvikSocialEntity::RelationType{}, false);
  Fill<Slot>(std::vector<std::shared_ptr<Slot::FriendSlotData>>{std::make_shared<Slot::FriendSlotData>(blocked)});
  Slot* row = Rows<Slot>().front();
  row->OnClick();
  ASSERT_EQ(screen->Ids(), (std::vector<int32_t>{7146}));
  EXPECT_EQ(screen->boxes[0]->Spec().inserts, (std::vector<std::string>{"Bex"}));
  // Cancel has to come before the sending answer: a request already in the group would make the
  // negative check below fail.
  screen->boxes[0]->Close(QmMsgBoxAnswer::Cancel);
  EXPECT_FALSE(Queued("QmRequest._Edit_Friend"));
  row->OnClick();
  // The screen keeps closed boxes in its list, so the second question is at index 1. No sends the
  // request here; it does not act as a cancel.
  screen->boxes[1]->Close(QmMsgBoxAnswer::No);
  EXPECT_TRUE(Queued("QmRequest._Edit_Friend"));
}

}  // namespace
}  // namespace social_rows_test

#include "ui/slots/social/qm_ui_layout_invite_reward_slot.h"

namespace social_rows_test {
namespace {

TEST_F(FriendRowsTest, AnInviteRewardIsDoneAtItsCountAndAPictureReplacesTheItemIcon) {
  // The rewards below name item 1, so its table row must exist before any slot is filled.
  OpenTables("INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn) VALUES "
             "(1, 0, 0, 'apple', 1, 'Apple', 'Apple', 'Apple');");
  using Slot = QmUILayoutInviteRewardSlot;
  MakeList<Slot>("InviteRewardSlot.template");
  struct Case {
    const char* condition;
    int32_t invites, amount;
    const char* picture;
    bool done, icon, count;
  };
  // Five of five invites is done and four of five is not, so reaching the count is enough. A
  // condition that is not a number, "x", is already done at zero invites. An amount of 3 shows the
  // count label and an amount of 1 hides it. The picture case hides the item icon.
  for (const Case& c : {Case{"5", 5, 3, "", true, true, true}, Case{"5", 4, 1, "", false, true, false},
                        Case{"x", 0, 1, "", true, true, false}, Case{"2", 0, 1, "reward/1.png", false, false, false}}) {
    SCOPED_TRACE(std::string(c.condition) + "/" + std::to_string(c.invites));
    auto r = std::make_shared<PromotionReward>();
    r->rewardCondition = c.condition;
    r->rewardItemId = 1;
    r->rewardAmount = c.amount;
    r->imageUrl = c.picture;
    Fill<Slot>(std::vector<std::shared_ptr<Slot::InviteRewardData>>{std::make_shared<Slot::InviteRewardData>(r, c.invites)});
    Slot* row = Rows<Slot>().front();
    EXPECT_EQ(row->m_IsDoneWidget->ActiveSelf(), c.done);
    EXPECT_EQ(row->m_ItemIconWidget->ActiveSelf(), c.icon);
    EXPECT_EQ(row->m_RewardCountLabel->GetGameObject()->ActiveSelf(), c.count);
    // The label carries the condition text as given, so "x" is shown even though it is no number.
    EXPECT_EQ(row->m_InviteCountLabel->text(), c.condition);
  }
}

}  // namespace
}  // namespace social_rows_test
