// The friend-add screen: promotion steps and the next reward, today's invitations, the
// messenger friends' states and order, and the word kinds of the name sort.

#include <gtest/gtest.h>

#include "context/itemslot/cd_common_item_info.h"
#include "context/social/cd_friend_add.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/shop_messages.h"
#include "network/messages/social_records.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

// Stands in for the real item widget. It reports an icon sprite but no figure holder, ignores the
// drawing calls, and keeps only the info last passed to Bind, so a test can check which object
// reached the widget.
class RecordingWidget : public IQmCommonItemInfoWidget {
 public:
  std::shared_ptr<CDCommonItemInfo> bound;
  bool HasFigureHolder() const override { return false; }
  void ShowFigure(const DBC_ItemData&) override {}
  void RemoveFigure() override {}
  void ClearFigureIds() override {}
  bool HasIconSprite() const override { return true; }
  void SetIconVisible(bool) override {}
  void SetIcon(Type_AtlasType, const std::string&) override {}
  void SetVisible(bool) override {}
  void Bind(const std::shared_ptr<CDCommonItemInfo>& info) override { bound = info; }
};

// Opens the tables with a single item and a single reward kind, then logs in. The expected names
// "lamp" and "gift" can come only from these two rows.
class FriendAddTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenAllTables("INSERT INTO ItemData (ItemId, Name_Jpn) VALUES (500, 'lamp');"
                  "INSERT INTO RewardType (Value, Name_Jpn, LargeIcon) VALUES (5, 'gift', 'gift_l');");
    NewLogin();
  }
  void TearDown() override {
    // Empties the tables before the base fixture goes down, so that the rows inserted in SetUp do
    // not stay behind for a later test.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    PlayerTest::TearDown();
  }
  // Builds one promotion step. The condition is text, as in the message, and without a url the
  // optional imageUrl stays unset, which differs from an empty address.
  static proto::Obj<PromotionReward> Step(const char* condition, int32_t item, int32_t amount,
                                          const char* url = nullptr) {
    auto r = std::make_shared<PromotionReward>();
    r->rewardCondition = std::string(condition);
    r->rewardItemId = item;
    r->rewardAmount = amount;
    if (url) r->imageUrl = std::string(url);
    return r;
  }
};

TEST_F(FriendAddTest, NextStepAndRewardName) {
  CDFriendAdd& add = *CDFriendAdd::Get();
  // The steps go in as 5, 1, 3 and the front one comes out as 1, so the list is ordered by
  // condition on arrival. The second argument is the current count: with 3 friends invited, the
  // step at 3 is already reached and the next is 5.
  add.SetPromotionRewardInfo(std::vector<proto::Obj<PromotionReward>>{Step("5", 500, 3, "https://img/x.png"),
                                                                      Step("1", 500, 1), Step("3", 0, 1)},
                             3);
  ASSERT_TRUE(add.InviteFriendRewardMaster);
  EXPECT_EQ(*add.InviteFriendRewardMaster->front()->rewardCondition, "1");
  RecordingWidget widget;
  add.SetInviteRewardInfo(&widget);
  EXPECT_EQ(add.NextInviteCount(), 5);
  EXPECT_EQ(add.RewardName(), "lamp x3");
  EXPECT_TRUE(add.IsShowUrlLoader());
  EXPECT_EQ(add.NextRewardImageUrl(), "https://img/x.png");
  // Compares shared pointers: the widget must hold the very object kept in NextItemInfo, not an
  // equal copy.
  EXPECT_EQ(widget.bound, add.NextItemInfo);
  // The maximum does not follow from the steps, whose highest condition here is 5.
  EXPECT_EQ(add.MaxInviteCount(), 40);

  add.SetCurrentInviteCount(9);  // past every step: still the last one
  EXPECT_EQ(add.GetNextInviteData(9)->rewardCondition, "5");
  add.SetCurrentInviteCount(1);
  // The reward is bound again after the count changes, before the fields are read. At count 1 the
  // step at 1 is passed over and 3 is next, a step with item id 0 and no url.
  add.SetInviteRewardInfo(&widget);
  EXPECT_EQ(add.NextInviteCount(), 3);
  EXPECT_EQ(add.RewardName(), "gift");  // no item: the reward kind's name
  EXPECT_FALSE(add.IsShowUrlLoader());
  EXPECT_EQ(add.NextRewardImageUrl(), "https://img/x.png");  // the previous address stays

  // A response without a step list keeps the earlier one.
  add.SetPromotionRewardInfo(std::nullopt, 0);
  // An absent list is not the same as an empty one: nullopt leaves all three steps in place.
  EXPECT_EQ(add.InviteFriendRewardMaster->size(), 3u);
}

TEST_F(FriendAddTest, PromotionEndsAtTheMaximum) {
  CDFriendAdd& add = *CDFriendAdd::Get();
  int cleared = 0;
  // The connection is declared after the counter and so destroyed before it, which matters because
  // the lambda holds a reference to that local.
  rt::ScopedConnection heard = add.OnPromotionHidden().Connect([&] { ++cleared; });
  add.SetCurrentInviteCount(39);
  EXPECT_TRUE(add.IsShowPromotionUI());
  // The limit is exclusive: 39 still shows the promotion and 40 hides it. The signal is counted
  // over both calls, so a total of one also means that 39 raised nothing.
  add.SetCurrentInviteCount(40);
  EXPECT_FALSE(add.IsShowPromotionUI());
  EXPECT_EQ(cleared, 1);
  // The daily limit works the same way, with 30 as the first refused count. The field is set
  // directly, without sending invitations.
  add.TodayInviteCount = 29;
  EXPECT_TRUE(add.IsPossibleTodayInvite());
  add.TodayInviteCount = 30;
  EXPECT_FALSE(add.IsPossibleTodayInvite());
  // The paging offset and the done flag are reset together. A leftover flag would mark the list as
  // fully requested although the offset is back at 0.
  add.PlayUser_OffSet = 4;
  add.SetIsDoneRequestPlayUser(true);
  add.ResetOffSet();
  EXPECT_EQ(add.PlayUser_OffSet, 0);
  EXPECT_FALSE(add.IsDoneRequestPlayUser());
}

TEST_F(FriendAddTest, MessengerFriendStatesAndOrder) {
  auto profile = std::make_shared<UserBriefProfile>();
  profile->nickname = std::string("Mira");
  profile->lastLoginTime = 0;  // long asleep
  // Each call makes a fresh friend that differs only in the last argument, so the change from
  // Follow to Follow_Disable comes from that flag alone.
  auto player = [&](bool followed) {
    return std::make_shared<SocialFriendInfo>(1, "u1", true, true, "mi", 0, "thumb", "p1", profile, "ios", followed);
  };
  EXPECT_EQ(player(true)->SocialFriendState(), SocialFriendInfo::state::Follow_Disable);
  EXPECT_EQ(player(false)->SocialFriendState(), SocialFriendInfo::state::Follow);
  EXPECT_EQ(player(false)->SocialNickname(), "mi(Mira)");
  // This friend has no profile, so the picture falls back to the thumb string given here, and the
  // state becomes an invitation instead of a follow.
  auto outsider = std::make_shared<SocialFriendInfo>(2, "u2", true, false, "kim", 0, "thumb", "", nullptr, "ios", false);
  outsider->SetIsCheckInviteTime(true);
  EXPECT_EQ(outsider->SocialFriendState(), SocialFriendInfo::state::Invite);
  EXPECT_EQ(outsider->SocialProfileUrl(), "thumb");
  EXPECT_EQ(outsider->FirstWord(), "k");
  auto refused = std::make_shared<SocialFriendInfo>(3, "u3", true, false, "lee", 0, "", "", nullptr, "ios", false);
  refused->SetIsCheckInviteTime(true);
  // Set up like the outsider apart from id, name and picture; the result code is what turns Invite
  // into Invite_Disable.
  refused->code = -532;
  EXPECT_EQ(refused->SocialFriendState(), SocialFriendInfo::state::Invite_Disable);

  // The friends start in exactly the reverse of the expected order, so a sort that did nothing
  // would fail. The sort works in place, which is why the states are read from the same list
  // afterwards.
  std::vector<std::shared_ptr<SocialFriendInfo>> list{player(true), refused, outsider, player(false)};
  ASSERT_NE(CDFriendAdd::SortSocialFriendInfo(&list), nullptr);
  std::vector<SocialFriendInfo::state> states;
  for (const auto& f : list) states.push_back(f->SocialFriendState());
  EXPECT_EQ(states, (std::vector<SocialFriendInfo::state>{SocialFriendInfo::state::Follow, SocialFriendInfo::state::Invite,
                                                          SocialFriendInfo::state::Invite_Disable,
                                                          SocialFriendInfo::state::Follow_Disable}));
  EXPECT_EQ(CDFriendAdd::SortSocialFriendInfo(nullptr), nullptr);
}

TEST_F(FriendAddTest, WordKinds) {
  CDFriendAdd& add = *CDFriendAdd::Get();
  // The syllables are written as UTF-8 bytes, three for each, so the kind has to be found from
  // decoded characters and not from single bytes.
  EXPECT_EQ(add.GetSortNumber("\xED\x95\x9C\xEA\xB8\x80"), 3);  // two Hangul syllables
  EXPECT_EQ(add.GetSortNumber("abc"), 2);
  EXPECT_EQ(add.GetSortNumber("123"), 1);
  // Letters mixed with digits belong to no single kind and share 0 with the empty string.
  EXPECT_EQ(add.GetSortNumber("ab12"), 0);
  EXPECT_EQ(add.GetSortNumber(""), 0);
}

}  // namespace
}  // namespace player_test
