/*
 * Checks the friend list, visits to another player's home, the visit bar and the greeting lines
 * against records built by hand in place of server replies. The friend list is filled first,
 * because both the visited home and the visit bar consult it: the home for whether the host is a
 * friend, the bar for the neighbours on either side. A visit reply then goes separately to the
 * home, the greetings and the bar, each of which must drop what the previous host left. Most of
 * these objects are shared through the login or a singleton, so the fixture logs in anew and
 * restores the network's user id.
 */
#include "context/social/qm_social_neighbours.h"
#include "context/character/cd_char.h"
#include "engine_harness.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_profile_greeting.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/util/qm_util_time.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_messages.h"
#include "network/messages/social_records.h"
#include "network/qm_net_random.h"
#include "../../player_fixture.h"
#include "runtime/base/clock.h"
#include "runtime/ui/text/markup.h"

namespace player_test {
namespace {

using Relation = OrvikSocialEntity::RelationType;

// Builds a friend record with a brief profile but no full one; a test that needs the full profile
// adds it. The hearts argument is the number already taken from this friend today, so 3 means none
// are left.
proto::Obj<FriendInfo> Friend(const std::string& id, Relation relation = Relation::FOLLOW, int32_t level = 1,
                              bool favourite = false, int32_t hearts = 0) {
  auto info = std::make_shared<FriendInfo>();
  info->briefProfile = std::make_shared<UserBriefProfile>();
  info->briefProfile->playerId = id;
  info->briefProfile->nickname = "nick " + id;
  info->briefProfile->level = level;
  info->socialInfo = std::make_shared<OrvikSocialEntity>();
  info->socialInfo->relationType = relation;
  info->socialInfo->contents = std::make_shared<OrvikSocialContents>();
  info->socialInfo->contents->favorite = favourite;
  info->socialInfo->contents->todayHeartCount = hearts;
  return info;
}

// The result is present even when it has no items, which differs from an absent list. The records
// are shared with the caller, not copied.
proto::List<proto::Obj<FriendInfo>> List(std::initializer_list<proto::Obj<FriendInfo>> items) {
  return std::vector<proto::Obj<FriendInfo>>(items);
}

// Keeps the order of the list, so a comparison checks the sorting as well as the members.
std::vector<std::string> Ids(const std::vector<OrvikFriendInfoPtr>& list) {
  std::vector<std::string> ids;
  for (const auto& e : list) ids.push_back(e->playerId());
  return ids;
}

class SocialTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // Type 1 has five lines and type 2 has two, which puts one kind above and one below the limit
    // of three lines per kind. Market 1 has four slots.
    OpenTables(
        "INSERT INTO FriendScript (FsId, FsType, FsDesc_Jpn) VALUES (1, 1, 'h1'), (2, 1, 'h2'), (3, 1, 'h3'),"
        " (4, 1, 'h4'), (5, 1, 'h5'), (6, 2, 'f1'), (7, 2, 'f2');"
        "INSERT INTO MarketExpandData (MarketId, MaxCnt) VALUES (1, 4);");
    user_ = &NewLogin();
    // Gives the player an id of their own, so that a recommendation of oneself can be recognised.
    QmNetwork::Get()->SetUserID("me");
    // A fixed seed makes the random choices the same on each run.
    Quenmar::Network::QmNetRandom::Seed(7);
    friends_ = CDFriend::Get();
  }
  void TearDown() override {
    // The network object outlives the test, so its user id is emptied again.
    QmNetwork::Get()->SetUserID("");
    PlayerTest::TearDown();
  }
  testing_support::EngineHarness h_;
  CDUser* user_ = nullptr;
  CDFriend* friends_ = nullptr;
};

TEST_F(SocialTest, FillsCountAndTheRecommendedPlayerIsNeitherFollowedBlockedNorMe) {
  friends_->SetOrvikFriend(List({Friend("a"), Friend("b")}));
  EXPECT_TRUE(friends_->IsExistFriend());
  EXPECT_EQ(friends_->FriendCount(), 2);
  EXPECT_EQ(friends_->FriendMaxCount(), 50);
  friends_->SetBlockOrvikPlayerIds(std::vector<proto::String>{std::string("x")});
  // Each id is refused for a different reason: a is already followed, x is blocked and me is the
  // player.
  for (const char* id : {"a", "x", "me"}) {
    friends_->SetRecommendFriends(Friend(id));
    EXPECT_TRUE(friends_->OrvikRecommendFriends.empty()) << id;
  }
  friends_->SetRecommendFriends(Friend("r"));
  EXPECT_TRUE(friends_->IsRecommandFriend("r"));
  EXPECT_TRUE(friends_->OrvikRecommendFriends[0]->IsRecommand);
  // An absent block list changes nothing.
  friends_->SetBlockOrvikPlayerIds(std::nullopt);
  EXPECT_TRUE(friends_->IsBlockOrvikFriend("x"));
}

TEST_F(SocialTest, EditsReportWhetherTheWholeEditTookEffect) {
  friends_->SetOrvikFriend(List({Friend("a"), Friend("b")}));
  // Following someone already listed adds nothing.
  EXPECT_FALSE(friends_->UpdateByEditOrvikFriend("a", CDFriend::eEditState::AddFriend, Friend("a")));
  // The count stays at 2, so the refused edit did not add a second entry for the same id.
  EXPECT_EQ(friends_->FriendCount(), 2);
  // Follow after unblock: added and unblocked, both must succeed.
  friends_->AddBlockOrvikFriend("c");
  // The states are flags and can be combined. The id was blocked just above and is not in the
  // list, so both halves have something to do.
  EXPECT_TRUE(friends_->UpdateByEditOrvikFriend("c", CDFriend::eEditState::AddFriend | CDFriend::eEditState::RemoveBlock, Friend("c")));
  EXPECT_FALSE(friends_->IsBlockOrvikFriend("c"));
  EXPECT_EQ(friends_->FriendCount(), 3);
  // Blocking a friend whose id was already blocked: the friend leaves, which is a change.
  friends_->AddBlockOrvikFriend("b");
  // Collects the ids reported when a block takes someone out of the friend list.
  std::vector<std::string> removed;
  BlockedPlayerRemovedSeam().Install(QmBlockedPlayerRemoved([&](const std::string& id) { removed.push_back(id); }));
  EXPECT_TRUE(friends_->UpdateByEditOrvikFriend("b", CDFriend::eEditState::AddBlock, nullptr));
  EXPECT_FALSE(friends_->IsOrvikFriend("b"));
  EXPECT_EQ(friends_->FriendCount(), 2);
  EXPECT_EQ(removed, (std::vector<std::string>{"b"}));
  // Blocking again changes nothing and says so.
  EXPECT_FALSE(friends_->UpdateByEditOrvikFriend("b", CDFriend::eEditState::AddBlock, nullptr));
  // The handler refers to the local vector, so it is removed before the vector goes. The blocks
  // further down are no longer recorded.
  BlockedPlayerRemovedSeam().Reset();
  // Favourites edit the shared relation record.
  auto shared = friends_->GetOrvikFriendInfo("a")->socialInfo;
  EXPECT_TRUE(friends_->UpdateByEditOrvikFriend("a", CDFriend::eEditState::AddFavorite, nullptr));
  EXPECT_TRUE(shared->contents->favorite);
  // An id that is not in the list has no record to edit, so the call reports false.
  EXPECT_FALSE(friends_->UpdateByEditOrvikFriend("zz", CDFriend::eEditState::RemoveFavorite, nullptr));
  // The last friends go: no friend left.
  friends_->UpdateByEditOrvikFriend("a", CDFriend::eEditState::AddBlock, nullptr);
  // Both ways out of the list are used: a leaves by being blocked and c by being removed, which
  // leaves it empty.
  friends_->UpdateByEditOrvikFriend("c", CDFriend::eEditState::RemoveFriend, nullptr);
  EXPECT_FALSE(friends_->IsExistFriend());
}

TEST_F(SocialTest, RelationNoticesAndMealsOfToday) {
  friends_->SetOrvikFriend(List({Friend("a", Relation::FOLLOW), Friend("b", Relation::FOLLOWED)}));
  // This notice turns FOLLOW into a mutual follow and back again, but leaves FOLLOWED as it is. It
  // takes the other call, UpdateFriendRelationUpdate, to make a FOLLOWED entry mutual.
  friends_->UpdateFriendRelation("b", true);
  EXPECT_EQ(friends_->GetOrvikFriendInfo("b")->socialInfo->relationType, Relation::FOLLOWED);
  friends_->UpdateFriendRelationUpdate("b", true);
  EXPECT_TRUE(friends_->GetOrvikFriendInfo("b")->IsBothFollow());
  friends_->UpdateFriendRelation("a", true);
  EXPECT_TRUE(friends_->GetOrvikFriendInfo("a")->IsBothFollow());
  friends_->UpdateFriendRelation("a", false);
  EXPECT_EQ(friends_->GetOrvikFriendInfo("a")->socialInfo->relationType, Relation::FOLLOW);

  // A meal in a home whose key the login sent with an empty list is recorded all the same.
  proto::Map<std::string, proto::List<proto::Obj<UserFoodTable>>> foods;
  // The map is optional, so it has to exist before a key can be put into it.
  foods.emplace();
  (*foods)["a"] = std::vector<proto::Obj<UserFoodTable>>{};
  friends_->SetUserFoodTable(foods);
  EXPECT_FALSE(friends_->IsUserEatFood("a"));
  EXPECT_TRUE(friends_->AddUserEatFood("a"));
  EXPECT_TRUE(friends_->IsUserEatFood("a"));
  EXPECT_FALSE(friends_->AddUserEatFood("a"));  // once a day
  // Home b has no key in the map at all, and the first meal there is recorded too. The friend's
  // entry then reports it.
  EXPECT_TRUE(friends_->AddUserEatFood("b"));
  EXPECT_TRUE(friends_->GetOrvikFriendInfo("b")->IsEatFood());
}

TEST_F(SocialTest, SortingByHeartsFavouritesLevelAndId) {
  std::vector<OrvikFriendInfoPtr> list;
  // Given out of order on purpose. The arguments after the relation are level, favourite and
  // hearts taken today.
  for (auto info : {Friend("d", Relation::FOLLOW, 5, true, 3), Friend("c", Relation::FOLLOW, 2, false, 0),
                    Friend("b", Relation::FOLLOW, 2, false, 0), Friend("a", Relation::FOLLOW, 9, false, 1)})
    list.push_back(std::make_shared<OrvikFriendInfo>(*info, false));
  // With true, fewer hearts taken comes first, ahead of favourites: b and c have 0, a has 1 and
  // the favourite d has 3. The tie between b and c, both level 2, goes to the smaller id.
  EXPECT_EQ(Ids(CDFriend::SortFriend(list, true)), (std::vector<std::string>{"b", "c", "a", "d"}));
  // With false the hearts do not count: the favourite d leads, then the higher level puts a (9)
  // before b and c (2), which are again ordered by id.
  EXPECT_EQ(Ids(CDFriend::SortFriend(list, false)), (std::vector<std::string>{"d", "a", "b", "c"}));
}

TEST_F(SocialTest, FriendEntriesAnswerHeartsFoodAndVisits) {
  auto npc = Friend("npc.7");
  npc->npc = true;
  OrvikFriendInfo npcEntry(*npc, false);
  EXPECT_TRUE(npcEntry.IsNpc);
  EXPECT_FALSE(npcEntry.IsToLloFriend);
  EXPECT_TRUE(npcEntry.IsLatelyVisit());
  EXPECT_TRUE(npcEntry.uuid.empty());
  // Three hearts taken today is the limit for one friend, so nothing is left to harvest.
  OrvikFriendInfo spent(*Friend("s", Relation::FOLLOW, 1, false, 3), false);
  EXPECT_FALSE(spent.IsCanHarvestHeart());
  EXPECT_TRUE(spent.IsShowEatFoodIcon());
  // The entry was built apart from the friend list, yet its icon follows this call, so the meal is
  // looked up by the player's id.
  friends_->AddUserEatFood("s");
  EXPECT_FALSE(spent.IsShowEatFoodIcon());
  OrvikFriendInfo fresh(*Friend("f"), false);
  EXPECT_TRUE(fresh.IsShowHeartIcon());
  // The player's own total for the day counts as well: at 150 the icon is hidden although this
  // friend has given no heart today.
  user_->Profile->SetTodayHeartCount(150);
  EXPECT_FALSE(fresh.IsShowHeartIcon());
  // No visit: day 0, the "today" text, but not shown.
  GameStringSeam().Install<QmGameStringSource>([](int row) { return "t" + std::to_string(row); });
  EXPECT_EQ(fresh.LastVisitDovrelDate(), 0);
  EXPECT_EQ(fresh.LastVisitDovrelString(), "t1209");
  EXPECT_FALSE(fresh.IsShowLastVisitDovrelTime());
}

TEST_F(SocialTest, AVisitReplacesEveryPartOfThePreviousHost) {
  friends_->SetOrvikFriend(List({Friend("h1"), Friend("h2")}));
  CDFriendHome& home = *Root().FriendData;
  VisitToOtherHomeRes first;
  first.info = Friend("h1");
  // The first host comes with everything a reply can hold here, so that anything left over after
  // the second visit would show.
  first.info->profile = std::make_shared<UserProfile>();
  first.info->profile->playerId = "h1";
  first.info->profile->nickname = "Host One";
  first.info->profile->todayWord = "hi";
  first.info->profile->greetingSetting = true;
  auto request = std::make_shared<UserPlayerRequest>();
  request->id = "r1";
  auto again = std::make_shared<UserPlayerRequest>();
  // Repeats the id r1 with another item, to show which of two requests with one id is kept.
  again->id = "r1";
  again->itemId = 9;
  first.playerRequests = std::vector<proto::Obj<UserPlayerRequest>>{request, again};
  auto sale = std::make_shared<UserMarketSale>();
  sale->saleId = "s1";
  sale->state = 1;
  // The same sale five times against the four slots of market 1: the free slots would be 4 - 5 =
  // -1, which is held at 0.
  first.sales = std::vector<proto::Obj<UserMarketSale>>{sale, sale, sale, sale, sale};
  first.visiteeMarketId = 1;
  auto greeting = std::make_shared<UserGreeting>();
  greeting->typeValue = 1;
  greeting->greeting1 = "[FF0000]hello";
  // An empty line is skipped when the lines are collected, so this kind ends up with two and not
  // three.
  greeting->greeting2 = "";
  greeting->greeting3 = "bye";
  first.greetings = std::vector<proto::Obj<UserGreeting>>{greeting};
  home.SetByDB(first);
  // The greetings are filled by a call of their own; setting the home does not stand in for it.
  user_->Greeting->SetVisitMessage(&first);
  EXPECT_EQ(home.Friend_UserId(), "h1");
  EXPECT_TRUE(home.IsFriend());
  ASSERT_EQ(home.OrvikFriendRequests.size(), 1u);
  EXPECT_EQ(home.OrvikFriendRequests.at("r1").record->itemId, 0);  // the first of an id stays
  EXPECT_TRUE(home.IsExistSale());
  EXPECT_EQ(home.GetEmptyMyMarketSlot(), 0);  // more sales than slots: never negative
  EXPECT_EQ(user_->Greeting->m_VisitMsg[1].size(), 2u);
  // A host's line is other players' text: it reaches the label escaped.
  for (int i = 0; i < 10; ++i) {
    const std::string line = user_->Greeting->GetVisitMessage(1);
    EXPECT_TRUE(line == "bye" || line == rt::ui::UIText::EscapeSymbols("[FF0000]hello")) << line;
    EXPECT_NE(line, "[FF0000]hello");
  }

  // The next host's response carries neither requests, sales, full profile nor greetings.
  VisitToOtherHomeRes second;
  // Only the brief profile is present, so the name must come from there and the message of the day
  // must not survive from h1.
  second.info = Friend("h2");
  home.SetByDB(second);
  user_->Greeting->SetVisitMessage(&second);
  EXPECT_EQ(home.Friend_UserId(), "h2");
  EXPECT_EQ(home.Profile->NickName(), std::optional<std::string>("nick h2"));
  EXPECT_NE(home.Profile->TodayMessage(), std::optional<std::string>("hi"));
  EXPECT_FALSE(home.IsRemainRequestItem());
  EXPECT_FALSE(home.IsExistSale());
  // The reply names no market, so the slot count falls to 0 instead of keeping the four of the
  // previous host.
  EXPECT_EQ(home.SignUpMaxSlotCount, 0);
  // Table lines stand in: at most three per kind, in table order.
  const auto& hearts = user_->Greeting->m_VisitMsg[1];
  EXPECT_EQ(hearts.size(), 3u);
  // The lines are h1 to h5 in table order, so being sorted as text is the same as being in table
  // order.
  EXPECT_TRUE(std::is_sorted(hearts.begin(), hearts.end()));
  // Type 2 has fewer lines than the limit, so both are taken.
  EXPECT_EQ(user_->Greeting->m_VisitMsg[2], (std::vector<std::string>{"f1", "f2"}));
  // An NPC host takes its NPC look.
  VisitToOtherHomeRes npc;
  npc.info = Friend("npc.901");
  home.SetByDB(npc);
  EXPECT_EQ(home.Char->Char_Kind, eQmCharKind::Npc);
  // The number after the prefix in the host's id becomes the character id.
  EXPECT_EQ(home.Char->Char_ID(), 901);
  EXPECT_FALSE(home.IsFriend());
  // A host who is not followed has no requests.
  VisitToOtherHomeRes stranger;
  // The record itself says FOLLOW, but zz is not in the friend list, and for the home's requests
  // that list decides.
  stranger.info = Friend("zz");
  stranger.playerRequests = std::vector<proto::Obj<UserPlayerRequest>>{request};
  home.SetByDB(stranger);
  EXPECT_FALSE(home.IsRemainRequestItem());
}

TEST_F(SocialTest, TheVisitBarCapsHeartsAndFoodsPerHost) {
  // NPC friends come before players in the visiting order, giving npc.1, a, b. From a, the
  // previous host is therefore npc.1 and the next is b.
  friends_->SetNpcFriends(List({Friend("npc.1")}));
  friends_->SetOrvikFriend(List({Friend("a", Relation::FRIEND), Friend("b", Relation::FOLLOW, 1, false, 3)}));
  VisitToOtherHomeRes res;
  res.info = Friend("a", Relation::FRIEND);
  res.todayVisitCount = 4;
  auto heart = std::make_shared<UserHarvestFriendHeart>();
  heart->friendId = "a";
  heart->friendFieldObjectId = 11;
  auto other = std::make_shared<UserHarvestFriendHeart>();
  other->friendId = "b";
  // This heart was taken from b. Only hearts of the visited host count, so the total for a is 1
  // and not 2.
  other->friendFieldObjectId = 99;
  res.harvestedFriendHeart = std::vector<proto::Obj<UserHarvestFriendHeart>>{heart, other};
  CDVisitInfo& bar = *CDVisitInfo::Get();
  // Before a visit is set the bar has an empty id.
  EXPECT_EQ(bar.UserID(), "");
  bar.SetByVisit(res, false);
  EXPECT_EQ(bar.UserID(), "a");
  EXPECT_EQ(bar.TodayVisited(), 4);
  EXPECT_TRUE(bar.IsFriend());
  EXPECT_TRUE(bar.IsGift());
  EXPECT_EQ(bar.PrevUserID(), std::optional<std::string>("npc.1"));
  EXPECT_EQ(bar.NextUserID(), std::optional<std::string>("b"));
  EXPECT_FALSE(bar.IsNextUserHeart());  // b gave all its hearts today
  EXPECT_EQ(bar.GetAcquireObjectCount(), 1);
  // Object 11 is in the reply as already harvested, so it cannot be taken a second time.
  EXPECT_FALSE(bar.IsAcquireObject(11));
  // One heart came with the reply and these two make three, the limit for one host, so even the
  // untouched object 14 is refused.
  bar.AddAcquireObject(12);
  bar.AddAcquireObject(13);
  EXPECT_FALSE(bar.IsAcquireObject(14));  // three hearts from this host: none more
  bar.AddEatFoodObject(5);
  // The same food object again does not raise the count. With one meal eaten here, another object
  // such as 6 is refused as well.
  bar.AddEatFoodObject(5);
  EXPECT_EQ(bar.EatFoodCount(), 1);
  EXPECT_FALSE(bar.IsCanEatFoodObject(6));
  // Clears the hearts and the meals but keeps the host, so objects 14 and 6 are open again without
  // a new visit.
  bar.ResetDaily();
  EXPECT_TRUE(bar.IsAcquireObject(14));
  EXPECT_TRUE(bar.IsCanEatFoodObject(6));
  // The same reply with the second argument true: the gift is off although nothing else changed.
  bar.SetByVisit(res, true);
  EXPECT_FALSE(bar.IsGift());  // never on that device
}

// The visit bar's friend mark follows the relation in the visit reply, not the friend list
// taken at login (which may be older than the visit, or not list the host at all).
TEST_F(SocialTest, TheVisitBarsFriendMarkComesFromTheVisitReply) {
  // One row sets what the login list says against what the reply says, with the mark expected from
  // the reply.
  struct Case {
    const char* name;
    bool listed;             // the host is in the login's friend list, as a friend
    Relation replyRelation;  // the relation the visit reply carries
    bool friendMark;
  };
  // The reply gives the mark for FRIEND and FOLLOW but not for FOLLOWED, which is the other
  // player's follow alone. The listed rows would come out true if the bar read the list.
  const Case cases[] = {
      {"a friend the list does not hold yet", false, Relation::FRIEND, true},
      {"followed, not listed", false, Relation::FOLLOW, true},
      {"listed, but unfollowed since", true, Relation::NO_RELATION, false},
      {"listed, and blocked since", true, Relation::BLOCK, false},
      {"neither", false, Relation::FOLLOWED, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for every row, with an empty list where the host is not listed, so that one row's friend
    // does not carry over to the next.
    friends_->SetOrvikFriend(c.listed ? List({Friend("h", Relation::FRIEND)}) : List({}));
    VisitToOtherHomeRes res;
    res.info = Friend("h", c.replyRelation);
    CDVisitInfo& bar = *CDVisitInfo::Get();
    bar.SetByVisit(res, false);
    EXPECT_EQ(bar.IsFriend(), c.friendMark);
  }
}

TEST_F(SocialTest, OwnGreetingsFromTheTableAndTheServer) {
  CDProfileGreeting& greeting = *user_->Greeting;
  // Fills the lines from the table. Type 1 has enough for three; type 2 has two, so its third line
  // is an empty string and not an absent value.
  greeting.SetRandomMessage();
  EXPECT_FALSE(greeting.HeartMessage03()->empty());
  EXPECT_EQ(greeting.FoodMessage02(), std::optional<std::string>("f2"));
  EXPECT_EQ(greeting.FoodMessage03(), std::optional<std::string>(""));
  // Indexes start at 0, so 3 is one past the last of the three lines and reads as empty. The chair
  // kind keeps no lines and reads as empty even at 0.
  EXPECT_EQ(greeting.GetGreetingMessage(CDProfileGreeting::FSEATFOOD, 3), "");
  EXPECT_EQ(greeting.GetGreetingMessage(CDProfileGreeting::FSSITCHAIR, 0), "");
  greeting.SetGreetingMessage(CDProfileGreeting::FSEATFOOD, "mine", 0);
  EXPECT_EQ(greeting.FoodMessage01(), std::optional<std::string>("mine"));
  // Writing to the kind without lines must simply be accepted; there is nothing to store it in.
  greeting.SetGreetingMessage(CDProfileGreeting::FSSITCHAIR, "x", 0);
  // Without a source list there is nothing to choose from, so the result is empty although three
  // were asked for.
  EXPECT_EQ(greeting.GetRandomGreetingList(nullptr, 3).size(), 0u);
}

}  // namespace
}  // namespace player_test
