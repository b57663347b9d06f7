// The state pushes' handlers, reached through the push dispatch as the session delivers them.

#include "context/achievement/cd_achievement.h"
#include "context/guild/cd_guild.h"
#include "context/guild/qm_guild_pushes.h"
#include "context/session/qm_game_server_pushes.h"
#include "context/shop/cd_shop.h"
#include "context/social/cd_friend.h"
#include "context/trade/cd_market.h"
#include "context/trade/cd_request.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_tutorial.h"
#include "context/social/cd_guest_book.h"
#include "context/timeline/cd_timeline.h"
#include "context/timeline/qm_timeline_pushes.h"
#include "network/qm_game_server_message.h"
#include "ov_json_parse.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

class GameServerPushesTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    QmGameServerMessage::ResetForTests();
    QmGameServerPushes::Install();
    QmTimelinePushes::Install();
    QmGuildPushes::Install();
  }
  void TearDown() override {
    QmGameServerMessage::ResetForTests();
    PlayerTest::TearDown();
  }
  static void Push(const std::string& key, std::string_view json) {
    QmGameServerMessage::Get()->RecvBody(key, testing_support::ParseJson(json).AsDictionary());
  }
};

// The login counters go to the timeline, the guest book and the menu's two alarm sums, in
// that order; a push without its record changes nothing.
TEST_F(GameServerPushesTest, TheTimelinePushSetsTheCountersAndTheMenusAlarmSums) {
  NewLogin();
  Push("login/TimelineInfoGsm", R"({"loginInfo": {"playerNoticeCount": 2, "timelineUnreadCount": 5,
       "guestBookNoticeCount": 1, "guestBookUnreadCount": 3, "guildBoardUnreadCount": 4}})");
  EXPECT_EQ(CDTimeline::Get()->NoticeCount(), 2);
  EXPECT_EQ(CDTimeline::Get()->NewArticleCount(), 5);
  EXPECT_EQ(CDMainMenu::Get()->TimelineAlarmCount(), 7);
  EXPECT_EQ(CDGuestBook::Get()->UnreadArticleCount(), 3);
  EXPECT_EQ(CDGuestBook::Get()->NoticeCount(), 1);
  EXPECT_EQ(CDGuestBook::Get()->UnreadCount(), 4);
  EXPECT_EQ(CDGuestBook::Get()->GuildUnreadCount(), 4);
  EXPECT_EQ(CDMainMenu::Get()->SocialAlarmCount(), 11);

  Push("login/TimelineInfoGsm", R"({})");
  EXPECT_EQ(CDMainMenu::Get()->SocialAlarmCount(), 11);
  EXPECT_EQ(CDTimeline::Get()->NoticeCount(), 2);
}

// Recent guest-book entries are appended in order to those already kept; none or an empty
// list adds nothing.
TEST_F(GameServerPushesTest, RecentGuestBookEntriesAreAppendedInOrder) {
  NewLogin();
  auto& recent = CDGuestBook::Get()->recentGuestBooks;
  recent.push_back(std::make_shared<GuestBook>());
  Push("login/GuestBookInfoGsm", R"({"recentGuestBooks": [{"guestBookId": "a"}, {"guestBookId": "b"}]})");
  ASSERT_EQ(recent.size(), 3u);
  EXPECT_EQ(recent[1]->guestBookId, std::optional<std::string>("a"));
  EXPECT_EQ(recent[2]->guestBookId, std::optional<std::string>("b"));
  Push("login/GuestBookInfoGsm", R"({"recentGuestBooks": []})");
  Push("login/GuestBookInfoGsm", R"({})");
  EXPECT_EQ(recent.size(), 3u);
}

// Added quests enter the player's quest log; without a player nothing happens.
TEST_F(GameServerPushesTest, AddedQuestsEnterThePlayersQuestLog) {
  Push("quest/AddedUserQuestGsm", R"({"addedUserQuests": {"701": {"questId": 701}}})");  // no player
  CDUser& user = NewLogin();
  ASSERT_NE(user.Quest, nullptr);
  EXPECT_EQ(user.Quest->GetQuestInfo(701), nullptr);
  Push("quest/AddedUserQuestGsm", R"({"addedUserQuests": {"701": {"questId": 701}}})");
  EXPECT_NE(user.Quest->GetQuestInfo(701), nullptr);
}

// The login's tutorial records give the save point to resume from and the save points reached;
// without a player nothing happens.
TEST_F(GameServerPushesTest, TheTutorialRecordsGiveTheResumePoint) {
  Push("login/UserTutorialsGsm", R"({"userTutorials": [{"savePointId": 1, "tutorialId": 1}]})");  // no player
  CDUser& user = NewLogin();
  ASSERT_NE(user.Tutorial, nullptr);
  EXPECT_EQ(user.Tutorial->Saved_SavePointId, 0);
  Push("login/UserTutorialsGsm", R"({"userTutorials": [{"playerId": "p", "savePointId": 1, "tutorialId": 1, "rewardId": 1},
                                                       {"playerId": "p", "savePointId": 2, "tutorialId": 1}]})");
  EXPECT_EQ(user.Tutorial->Saved_SavePointId, 2);
  EXPECT_TRUE(user.Tutorial->CheckSavePointComplete(1));
  EXPECT_TRUE(user.Tutorial->CheckRewardComplete(1));
  EXPECT_FALSE(user.Tutorial->CheckRewardComplete(0));
}

// Every login push has its handler, so a login that received them all misses none; each one
// fills its part of the player state, and a later push of a class replaces what the earlier
// one gave.
TEST_F(GameServerPushesTest, TheLoginPushesFillTheShopFriendsBoardMarketAndGuild) {
  CDUser& user = NewLogin();
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  QmGameServerMessage* dispatch = QmGameServerMessage::Get();
  dispatch->ParkLoginPushes();
  Push("login/GoodsDiscountRateInfoGsm", R"({"goodsDiscountRateInfo": {"1001": 10, "1002": 25}})");
  Push("login/FriendInfosGsm", R"({"npcs": [{"npc": true, "briefProfile": {"playerId": "npc-1"}}],
       "friendInfos": [{"briefProfile": {"playerId": "f-1"}}, {"briefProfile": {"playerId": "f-2"}}]})");
  Push("login/BlockingIdsGsm", R"({"blockingIds": ["b-1"]})");
  Push("login/BlockerIdsGsm", R"({"blockerIds": ["c-1", "c-2"]})");
  Push("login/UserRequestResultGsm", R"({"userRequestResult": {"myRequests": [{"id": "r-1", "itemId": 5,
       "itemCount": 2}], "friendRequests": [], "npcRequests": []}})");
  Push("login/UserMarketSalesGsm", R"({"sales": [{"saleId": "s-1", "itemId": 7}]})");
  Push("login/FoodInfosGsm", R"({"foodInfos": []})");
  Push("login/UserAchievementInfoGsm", R"({"userAchievementInfo": {"processingUserAchievementMap": {}}})");
  Push("login/UserTutorialsGsm", R"({"userTutorials": []})");
  Push("login/TimelineInfoGsm", R"({"loginInfo": {}})");
  Push("GuildMemberInfosGsm", R"({"guildMembers": [{"playerId": "g-1", "isTodayAttend": true},
       {"playerId": "g-2"}]})");
  EXPECT_TRUE(dispatch->MissingLoginPushes().empty());
  // Parked until play starts: nothing has changed yet.
  EXPECT_EQ(CDShop::Get()->GetDisCountByItemId(1001), 0);
  EXPECT_TRUE(CDFriend::Get()->OrvikFriends.empty());
  dispatch->ExecuteParkedLoginPushes();

  EXPECT_EQ(CDShop::Get()->GetDisCountByItemId(1001), 10);
  EXPECT_EQ(CDShop::Get()->GetDisCountByItemId(1002), 25);
  CDFriend* friends = CDFriend::Get();
  EXPECT_EQ(friends->OrvikNpcFriends.size(), 1u);
  EXPECT_TRUE(friends->IsOrvikFriend("f-1"));
  EXPECT_TRUE(friends->IsOrvikFriend("f-2"));
  EXPECT_TRUE(friends->IsBlockOrvikFriend("b-1"));
  EXPECT_TRUE(friends->IsBlockerOrvikFriend("c-2"));
  EXPECT_FALSE(friends->IsBlockerOrvikFriend("b-1"));
  ASSERT_TRUE(CDRequest::Get()->OrvikMyRequests.has_value());
  EXPECT_EQ(CDRequest::Get()->OrvikMyRequests->Count(), 1);
  ASSERT_EQ(CDMarket::Get()->GetOrvikMySales().size(), 1u);
  EXPECT_EQ(CDMarket::Get()->GetOrvikMySales()[0]->saleId, std::optional<std::string>("s-1"));
  EXPECT_TRUE(QmCollectionFlags::hasAchieveGSM);
  ASSERT_EQ(CDGuild::Get()->OrvikGuild.size(), 2u);
  EXPECT_NE(CDGuild::Get()->GetOrvikGuildInfo("g-2"), nullptr);

  // Pushed again at once, a class replaces its part.
  Push("login/GoodsDiscountRateInfoGsm", R"({})");
  Push("login/FriendInfosGsm", R"({"friendInfos": [{"briefProfile": {"playerId": "f-3"}}]})");
  Push("login/UserMarketSalesGsm", R"({"sales": []})");
  EXPECT_EQ(CDShop::Get()->GetDisCountByItemId(1001), 0);
  EXPECT_FALSE(friends->IsOrvikFriend("f-1"));
  EXPECT_TRUE(friends->IsOrvikFriend("f-3"));
  EXPECT_TRUE(friends->OrvikNpcFriends.empty());
  EXPECT_TRUE(CDMarket::Get()->GetOrvikMySales().empty());
  (void)user;
}

// A request-board push without its record leaves the board as it was.
TEST_F(GameServerPushesTest, ARequestBoardPushWithoutItsRecordChangesNothing) {
  NewLogin();
  Push("login/UserRequestResultGsm", R"({"userRequestResult": {"myRequests": [{"id": "r-1"}]}})");
  ASSERT_TRUE(CDRequest::Get()->OrvikMyRequests.has_value());
  Push("login/UserRequestResultGsm", R"({})");
  ASSERT_TRUE(CDRequest::Get()->OrvikMyRequests.has_value());
  EXPECT_EQ(CDRequest::Get()->OrvikMyRequests->Count(), 1);
}

}  // namespace
}  // namespace player_test
