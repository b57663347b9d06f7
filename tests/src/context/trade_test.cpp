/*
 * Exercises the trade side of the player's data: the request board and its details, posting a
 * request, the market and its stall, the captcha before purchases, and what a login hands to them.
 * Each test feeds records straight into the singletons, then reads back lists, button flags,
 * prices and the animations and balloons that a fake world collects. Tests set to Orvik pass
 * server-style records, while those set to Client pass stored QmDB records through SetByDB.
 * Outgoing calls end in a recorder whose counters show how often a list, a hot time or a
 * purchase-count reset was asked for. Time is manual, so waits, hot times and daily resets happen
 * only when a test moves the clock or runs frames.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_captcha.h"
#include "context/trade/cd_market.h"
#include "context/trade/cd_request.h"
#include "context/trade/cd_request_windows.h"
#include "context/visit/cd_friend_home.h"
#include "engine_harness.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/request_data.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "network/messages/account_messages.h"
#include "network/messages/login_messages.h"
#include "network/qm_net_random.h"
#include "network/qm_request_etc_data.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_trade.h"
#include "requests/qm_request.h"
#include "foundation/task/qm_task_group.h"
#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_npc.h"
#include "../player_fixture.h"
#include "runtime/base/clock.h"
#include "trade_world_fake.h"

namespace player_test {
namespace {

using trade_test::FakeTradeWorld;

// Item 7 sells for 100 gold; NPC request 31 asks 2 of item 7 for NPC 5, request 32 asks 9.
constexpr const char* kTables =
    "INSERT INTO ItemData (ItemId, UseSlot, MaxStack, SellPriceValue) VALUES (7, 1, 99, 100);"
    "INSERT INTO RequestData (RequestId, NpcId, RequestItemId, RequestItemValue, NpcScript_Jpn) VALUES"
    " (31, 5, 7, 2, 'bring {0}me {1}plums'), (32, 5, 7, 9, '');"
    "INSERT INTO NpcData (NpcId, NpcName_Jpn) VALUES (5, 'Mira');"
    "INSERT INTO MarketExpandData (MarketId, MaxCnt) VALUES (1, 3), (2, 5);";

// Builds a server record for item 7 at 120 each with a fee of 10. modTime is not set here, so a
// test that needs a running wait must fill it in itself; with state 2 and no modTime the wait
// counts as long over.
std::shared_ptr<UserPlayerRequest> PlayerRequest(std::string id, std::string requester, int32_t state = 0,
                                                 int32_t count = 1) {
  auto r = std::make_shared<UserPlayerRequest>();
  r->id = std::move(id);
  r->requester = std::move(requester);
  r->itemId = 7;
  r->itemCount = count;
  r->unitPrice = 120;
  r->fee = 10;
  r->state = state;
  return r;
}

// The item and count are not in this record: row is the RequestData key they are looked up by, so
// 31 means 2 of item 7 and a key with no row gives a request that cannot be resolved. modTime is
// in Unix milliseconds and starts the wait of a state 2 request.
std::shared_ptr<UserNpcRequest> NpcRequest(int64_t id, int32_t row, int32_t state = 0, int64_t modTime = 0) {
  auto r = std::make_shared<UserNpcRequest>();
  r->id = id;
  r->requestDataId = row;
  r->state = state;
  r->modTime = modTime;
  return r;
}

std::shared_ptr<UserBriefProfile> Brief(std::string id, std::string nick) {
  auto p = std::make_shared<UserBriefProfile>();
  p->playerId = std::move(id);
  p->nickname = std::move(nick);
  return p;
}

// Fixture that joins a logged-in player, the small tables above, a manual clock, an engine harness
// and two fakes: one for the placed world objects, one for outgoing requests. The fakes are
// installed through global seams, so they have to be taken out again after each test.
class TradeTest : public PlayerTest {
 protected:
  // The request and NPC tables are emptied before the new database is opened, so rows cached by an
  // earlier test cannot answer lookups. Their CREATE statements stand before kTables in the one
  // SQL string because its INSERTs need the tables to exist; ItemData and MarketExpandData are not
  // created here and must come from OpenTables.
  void SetUp() override {
    PlayerTest::SetUp();
    DBC_RequestData::Clear();
    DBC_NpcData::Clear();
    OpenTables(std::string(DBC_CreateTableSql(DBC_RequestData::TableInfo())) +
               DBC_CreateTableSql(DBC_NpcData::TableInfo()) + kTables);
    user_ = &NewLogin();
    // Tests add item 7 to this inventory to make a request ready, which needs slots to put it in.
    user_->Inventory->SetInventorySlotCount(10);
    trade_test::FakeTradeWorld::Install(world_);
    TradeRequestsSeam().Install(requests_);
  }
  // The seams are global and would otherwise carry this test's fakes into the next one. They are
  // reset before the base class tears down the player, and the cached rows go last.
  void TearDown() override {
    FieldWorldSeam().Reset();
    FieldBalloonsSeam().Reset();
    TradeRequestsSeam().Reset();
    PlayerTest::TearDown();
    DBC_RequestData::Clear();
    DBC_NpcData::Clear();
  }
  // Puts the entry directly into the Orvik friend list, so the friend must be added before a
  // request list is set: the board takes the nickname and the friend check from here.
  void AddFriend(const std::string& id, const std::string& nick) {
    CDFriend::Get()->OrvikFriends.push_back(std::make_shared<OrvikFriendInfo>(
        Brief(id, nick), false, OrvikSocialEntity::RelationType::FRIEND, false));
  }
  int64_t NowMs() const { return clock_->UtcNow().ToUnixTimeMilliseconds(); }
  // Frames of `dt` with the calendar clock moving alongside, each ending with the timer pass.
  void Frames(int n, double dt) {
    // One engine step per loop, not one large step, so a timer that falls due in the middle of the
    // span fires in its own frame. The calendar moves first, so code called from the step or the
    // timers already reads the new time. For example, Frames(21, 0.1) moves both clocks by 2.1
    // seconds.
    for (int i = 0; i < n; ++i) {
      clock_->Advance(rt::TimeSpan::FromTicks(static_cast<int64_t>(dt * rt::TimeSpan::TicksPerSecond)));
      h_.Step(1, dt);
      CDTimer::UpdateTimers();
    }
  }

  // Starts at noon UTC, which is 21:00 in Korea on the same day. It must be declared before
  // scoped_, which is initialised from it; members are built in declaration order and destroyed in
  // reverse.
  std::shared_ptr<rt::ManualClock> clock_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{clock_};
  testing_support::EngineHarness h_;
  std::shared_ptr<FakeTradeWorld> world_ = std::make_shared<FakeTradeWorld>();
  CDUser* user_ = nullptr;
  std::shared_ptr<trade_test::RecordingTradeRequests> requests_ = std::make_shared<trade_test::RecordingTradeRequests>();
  // Shortcuts into the recorder made on the line above, so requests_ has to be initialised first.
  // They stay bound to that recorder even if a test installs another one in the seam.
  int& listRequests_ = requests_->listRequests;
  int& hotTimeRequests_ = requests_->hotTimeRequests;
};

// Covers how the server lists are filtered and merged. A friend request survives when its
// requester is a friend and neither side has blocked the other; a plaza request needs a plaza
// profile in place of the friendship.
TEST_F(TradeTest, ServerListsKeepOnlyRequestsThisPlayerMayFulfil) {
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  AddFriend("ann", "Ann");
  AddFriend("bob", "Bob");
  AddFriend("cy", "Cy");
  // Blocks work in both directions: bob is blocked by this player, cy has blocked this player.
  // Both remain in the friend list, so it is the block that removes their requests.
  CDFriend::Get()->BlockOrvikPlayerIds = {"bob"};
  CDFriend::Get()->BlockerOrvikPlayerIds = {"cy"};
  CDRequest& board = *CDRequest::Get();
  // The own list carries a null entry, which is skipped and leaves a count of 1. Of the five
  // friend entries only f1 is left, and its second copy does not add another.
  board.SetOrvikMyRequests(
      std::vector<std::shared_ptr<UserPlayerRequest>>{PlayerRequest("m1", "me"), nullptr},
      std::vector<std::shared_ptr<UserPlayerRequest>>{PlayerRequest("f1", "ann"), PlayerRequest("f2", "bob"),
                                                      PlayerRequest("f3", "cy"), PlayerRequest("f4", "stranger"),
                                                      PlayerRequest("f1", "ann")},
      std::vector<std::shared_ptr<UserNpcRequest>>{NpcRequest(90, 31)});
  // The list handle is empty until a list has been set, so the test stops here rather than
  // dereference it below.
  ASSERT_TRUE(board.OrvikFriendRequests);
  EXPECT_EQ(board.OrvikFriendRequests->Count(), 1u);  // blocked, blocker, stranger and the duplicate dropped
  EXPECT_EQ((*board.OrvikFriendRequests->Find("f1"))->NickName(), "Ann");
  EXPECT_EQ(board.OrvikMyRequests->Count(), 1u);

  // The plaza: a requester needs a plaza profile, blocks count there too.
  proto::Dictionary<std::string, std::shared_ptr<UserBriefProfile>> plaza;
  plaza.try_emplace("pia", Brief("pia", "Pia"));
  plaza.try_emplace("bob", Brief("bob", "Bob"));
  board.SetOrvikSquareRequests(plaza, std::vector<std::shared_ptr<UserPlayerRequest>>{
                                          PlayerRequest("s1", "pia"), PlayerRequest("s2", "bob"),
                                          PlayerRequest("s3", "nobody")});
  // Plaza requests join the same list as the friend requests: f1 stays and s1 is added, while bob
  // fails on the block and nobody has no profile. RequestPlaceType is what tells the two sorts
  // apart afterwards.
  EXPECT_EQ(board.OrvikFriendRequests->Count(), 2u);
  EXPECT_EQ((*board.OrvikFriendRequests->Find("s1"))->RequestPlaceType, eRequestPlaceType::Square);

  // Only an NPC list: own and friend requests stay; giving up all in the plaza keeps its requests.
  std::vector<CDRequestItemPtr> kept = board.GetSquareRequests();
  // Here nullopt and an empty vector mean different things: nullopt leaves the own list as it was,
  // so m1 stays, while the empty vector replaces the friends' requests and drops f1.
  board.SetOrvikMyRequests(std::nullopt, std::vector<std::shared_ptr<UserPlayerRequest>>{},
                           std::vector<std::shared_ptr<UserNpcRequest>>{});
  EXPECT_EQ(board.OrvikMyRequests->Count(), 1u);
  // Hands the plaza requests taken beforehand back to the board. The count of 1 is s1 alone, since
  // f1 went with the empty friend list.
  board.GetSquareRequests(kept);
  EXPECT_EQ(board.OrvikFriendRequests->Count(), 1u);
  EXPECT_FALSE(board.IsPossibleGiveUpRequest());  // plaza requests never count
  // Removal goes by the requester's player id, not the request id, and returns the ids it removed.
  EXPECT_EQ(board.RemoveOrvikFriendRequestByPlayerId("pia"), std::vector<std::string>{"pia"});
  EXPECT_FALSE(board.RemoveOrvikMyRequest(""));
  EXPECT_TRUE(board.RemoveOrvikMyRequest("m1"));
}

// The sign-up check compares the number of own requests with the limit of 2: one listed request
// leaves room, two do not. With no list loaded it refuses, because the number in use is not known.
TEST_F(TradeTest, OwnRequestLimitAndGoldInSixtyFourBits) {
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  QmServerConstants::Get()->SetREQUEST_MY_LIMIT_COUNT(2);
  CDRequest& board = *CDRequest::Get();
  EXPECT_FALSE(board.IsPossibleRequestSignUp());  // no list yet
  board.AddOrvikMyRequest(PlayerRequest("m1", "me"));
  EXPECT_TRUE(board.IsPossibleRequestSignUp());
  board.AddOrvikMyRequest(PlayerRequest("m2", "me"));
  EXPECT_FALSE(board.IsPossibleRequestSignUp());
  // Both amounts exceed 32 bits. The reward is count times unit price, 10 x 1,000,000,000, while
  // the commission is the stored fee taken as it is and not multiplied by the count.
  auto big = PlayerRequest("m3", "me", 0, 10);
  big->unitPrice = 1'000'000'000;
  big->fee = 5'000'000'000;
  CDRequestItem item(big, eRequestType::Me, eRequestPlaceType::Room, nullptr);
  EXPECT_EQ(item.RewardValue(), 10'000'000'000);
  EXPECT_EQ(item.CommissionValue(), 5'000'000'000);
}

// Two requests begin waiting at the same moment under a hot time that halves the cool time, so
// their different ends show which kind gets the buff. The wait's end is reported either to a
// callback set by a row or, with none set, by asking for the list again.
TEST_F(TradeTest, WaitingTimeTakesTheHotTimeCoolBuffOnNpcRequestsOnly) {
  QmServerConstants::Get()->SetREQUEST_WAIT_TIME_SECOND(3);
  RequestBoardHotTime hot;
  hot.startTime = NowMs() - 1000;
  hot.endTime = NowMs() + 3'600'000;
  hot.coolTimeBuffRate = 0.5f;
  hot.rewardGoldBuffRate = hot.rewardExpBuffRate = hot.rewardNpcGfBuffRate = hot.requestCountBuffRate = 1;
  // Set before the items are built, since their wait lengths are checked straight after
  // construction.
  CDRequest::Get()->SetOrvikEvent(&hot);
  ASSERT_TRUE(CDRequest::Get()->IsEventCoolTimeBuff());
  // The configured 3 seconds times 0.5 give 1.5, which is rounded to whole seconds. The player's
  // request below keeps the full 3.
  CDRequestItem npc(NpcRequest(1, 31, 2, NowMs()));
  auto record = PlayerRequest("p", "ann", 2);
  record->modTime = NowMs();
  CDRequestItem player(record, eRequestType::Friend, eRequestPlaceType::Room, nullptr);
  EXPECT_EQ(npc.WaitGapValue, 2.0f);  // 1.5 rounds to even
  EXPECT_EQ(npc.RequestState, eOtherRequestState::Wait);
  int rowCallbacks = 0;
  npc.SetFuncWaitEndTime([&] { ++rowCallbacks; });
  // 2.1 seconds pass: beyond the NPC request's 2, short of the player request's 3. The callback
  // took the NPC request's end, so no list is asked for.
  Frames(21, 0.1);
  EXPECT_EQ(rowCallbacks, 1);
  EXPECT_EQ(npc.RequestState, eOtherRequestState::Normal);
  EXPECT_EQ(listRequests_, 0);
  // Brings the total to 3.1 seconds, which ends the player request's wait as well.
  Frames(10, 0.1);
  EXPECT_EQ(listRequests_, 1);  // the player's request had no row watching it
  // The record has no modTime, so its 3 seconds ran out long ago. The gap is still reported as 3,
  // and the end is handled during construction.
  EXPECT_EQ(CDRequestItem(PlayerRequest("q", "ann", 2), eRequestType::Friend, eRequestPlaceType::Room, nullptr)
                .WaitGapValue,
            3.0f);
  EXPECT_EQ(listRequests_, 2);  // made already ended: completes at once
}

// Walks one hot time through three positions: already over, still to come, and over after it has
// run. The new hot time is requested only when one is seen to end, which keeps an ended answer
// from the server from starting an endless round of requests.
TEST_F(TradeTest, HotTimeRunsStartsLaterAndAnEndedOneIsNeverAskedForAgain) {
  RequestBoardHotTime hot;
  hot.coolTimeBuffRate = hot.rewardGoldBuffRate = hot.rewardExpBuffRate = hot.rewardNpcGfBuffRate = 1;
  hot.requestCountBuffRate = 1.5f;
  CDRequest& board = *CDRequest::Get();
  int told = 0;  // the shown board and details list again at the hot time's start and end
  // The callback captures told by reference, so told is declared first and outlives the
  // connection.
  rt::ScopedConnection listening = board.OnBoardChanged().Connect([&] { ++told; });

  hot.startTime = NowMs() - 7'200'000;
  hot.endTime = NowMs() - 3'600'000;
  board.SetOrvikEvent(&hot);
  EXPECT_FALSE(board.EnableEvent());
  Frames(5, 1.0);
  EXPECT_EQ(hotTimeRequests_, 0);

  hot.startTime = NowMs() + 2000;
  hot.endTime = NowMs() + 4000;
  board.SetOrvikEvent(&hot);
  EXPECT_FALSE(board.EnableEvent());
  EXPECT_FALSE(board.IsEventRequestCountBuff());
  EXPECT_EQ(told, 0);
  // 2.5 seconds pass the start at 2 seconds; the next 25 frames reach 5 seconds and pass the end
  // at 4. Each crossing notifies the listeners once.
  Frames(25, 0.1);
  EXPECT_TRUE(board.EnableEvent());
  EXPECT_TRUE(board.IsEventRequestCountBuff());
  EXPECT_EQ(told, 1);
  EXPECT_EQ(world_->balloons, std::vector<std::string>{"hot-time"});
  Frames(25, 0.1);
  EXPECT_FALSE(board.EnableEvent());
  EXPECT_EQ(told, 2);
  EXPECT_EQ(hotTimeRequests_, 1);
  // The server answers with the same, now ended, hot time: nothing is asked again.
  board.SetOrvikEvent(&hot);
  Frames(5, 1.0);
  EXPECT_EQ(hotTimeRequests_, 1);
  // A null hot time clears the event and puts the request count rate back from 1.5 to the neutral
  // 1.
  board.SetOrvikEvent(nullptr);
  EXPECT_EQ(board.RequestCountBuffRate, 1.0f);
}

// Online board with six slots. In these animations state 03 is a request the player can fill, 02
// one he lacks items for and 01 an empty slot; ready requests are placed ahead of short ones,
// whoever made them.
TEST_F(TradeTest, BoardSlotsShowReadyShortAndWaitingRequestsInFlipOrder) {
  AddFriend("ann", "Ann");
  // With 3 of item 7 held, r1 (1) and NPC row 31 (2) are ready, while r2 (50) and row 32 (9) are
  // short.
  user_->Inventory->AddStackItem(7, 3);
  rt::GameObject* board = world_->Place("board", "Request");
  std::vector<rt::GameObject*> slots = world_->AddSlots(board, 6);
  CDRequest& requests = *CDRequest::Get();
  auto friends = std::vector<std::shared_ptr<UserPlayerRequest>>{
      PlayerRequest("r1", "ann", 0, 1), PlayerRequest("r2", "ann", 0, 50)};
  requests.SetOrvikMyRequests(std::nullopt, friends,
                              std::vector<std::shared_ptr<UserNpcRequest>>{NpcRequest(1, 31), NpcRequest(2, 32)});
  // Flipping mirrors each row of three slots. Unflipped the first row is ready, ready, short and
  // the second is short, empty, empty; flipped they read short, ready, ready and empty, empty,
  // short.
  struct Case {
    bool flip;
    std::vector<std::string> expected;  // per slot
  } cases[] = {
      {false, {"so_state03_stand01", "so_state03_stand01", "so_state02_stand01", "so_state02_stand01",
               "so_state01_stand01", "so_state01_stand01"}},
      {true, {"so_state02_stand01", "so_state03_stand01", "so_state03_stand01", "so_state01_stand01",
              "so_state01_stand01", "so_state02_stand01"}},
  };
  for (const Case& c : cases) {
    // The recorded animations are cleared for each case, so a slot that was not played this time
    // cannot pass on the previous case's value.
    world_->flips[board] = c.flip;
    world_->animation.clear();
    requests.ChangeAnimObject();
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(world_->animation[slots[i]], c.expected[i]) << c.flip << i;
  }

  // Seven ready requests fill six slots and stop; a missing NPC row leaves the board as it was.
  world_->flips[board] = false;
  std::vector<std::shared_ptr<UserPlayerRequest>> seven;
  for (int i = 0; i < 7; ++i) seven.push_back(PlayerRequest("x" + std::to_string(i), "ann"));
  requests.SetOrvikMyRequests(std::nullopt, seven, std::vector<std::shared_ptr<UserNpcRequest>>{});
  world_->animation.clear();
  requests.ChangeAnimObject();
  EXPECT_EQ(world_->animation.size(), 6u);
  // Row 99 is not in RequestData. The refresh gives up before it plays anything, so even the slots
  // that could be drawn get no animation.
  requests.SetOrvikMyRequests(std::nullopt, std::nullopt, std::vector<std::shared_ptr<UserNpcRequest>>{NpcRequest(3, 99)});
  world_->animation.clear();
  requests.ChangeAnimObject();
  EXPECT_TRUE(world_->animation.empty());

  // The board's field goes: the handle reads none and the next board is found afresh.
  requests.SetOrvikMyRequests(std::nullopt, std::vector<std::shared_ptr<UserPlayerRequest>>{},
                              std::vector<std::shared_ptr<UserNpcRequest>>{});
  // The board object is destroyed without telling CDRequest. Its handle must then read as empty,
  // and the next ChangeAnimObject has to look the board up again instead of using the old pointer.
  rt::Object::DestroyImmediate(board);
  EXPECT_FALSE(requests.RequestBoardObject());
  rt::GameObject* next = world_->Place("board2", "Request");
  std::vector<rt::GameObject*> nextSlots = world_->AddSlots(next, 6);
  requests.ChangeAnimObject();
  EXPECT_EQ(requests.RequestBoardObject().Get(), next);
  for (rt::GameObject* slot : nextSlots) EXPECT_EQ(world_->animation[slot], "so_state01_stand01");
}

// Checks which buttons the details show for own, friend and NPC requests, both at home and while
// visiting. The same CDRequestInfo is refilled each time, so flags left from the previous request
// would show up here as failures.
TEST_F(TradeTest, RequestDetailsShowTheButtonsOfEachKind) {
  AddFriend("ann", "Ann");
  CDRequestInfo& info = *CDRequestInfo::Get();
  // State 3 turns the cancel button into the OK button; the two never show together. The reward is
  // one item at 120.
  for (int32_t state : {3, 0}) {
    CDRequestItem own(PlayerRequest("m", "me", state), eRequestType::Me, eRequestPlaceType::Room, nullptr);
    info.SetRequestInfoByUser(own);
    EXPECT_EQ(info.IsShowMeOKButton(), state == 3);
    EXPECT_EQ(info.IsShowMeCancelButton(), state != 3);
    EXPECT_EQ(info.MyRequestRewardGold(), 120);
  }
  RequestBoardHotTime hot;
  hot.startTime = NowMs() - 1000;
  hot.endTime = NowMs() + 100'000;
  hot.coolTimeBuffRate = hot.rewardExpBuffRate = hot.rewardNpcGfBuffRate = hot.requestCountBuffRate = 1;
  hot.rewardGoldBuffRate = 2;
  CDRequest::Get()->SetOrvikEvent(&hot);

  CDRequestItem plaza(PlayerRequest("s", "ann"), eRequestType::Friend, eRequestPlaceType::Square,
                      CDFriend::Get()->GetOrvikFriendInfo("ann"));
  info.SetRequestInfoByFriend(plaza);
  EXPECT_FALSE(info.IsShowCancelButton());
  // The inventory holds no item 7 yet, so the request cannot be filled and the ready button takes
  // the place of accepting it.
  EXPECT_TRUE(info.IsShowReadyButton());
  EXPECT_FALSE(info.IsShowEventRewardGoldBuff());  // hot-time marks show on NPC requests only
  EXPECT_EQ(info.RequesterName(), "Ann");

  // From here on the player is in a friend's home, which takes the ready button away from room and
  // NPC requests even though the items are missing. The cancel button still shows for the NPC
  // request.
  world_->friendHome = true;  // visiting, not through an item's shortcut
  CDRequestItem room(PlayerRequest("r", "ann"), eRequestType::Friend, eRequestPlaceType::Room,
                     CDFriend::Get()->GetOrvikFriendInfo("ann"));
  info.SetRequestInfoByFriend(room);
  EXPECT_FALSE(info.IsShowCancelButton());
  EXPECT_FALSE(info.IsShowFriendProfileWidget());
  EXPECT_FALSE(info.IsShowReadyButton());
  CDRequestItem npc(NpcRequest(1, 31));
  info.SetRequestInfoByNpc(npc, DBC_RequestData::GetData(31, false));
  EXPECT_FALSE(info.IsShowReadyButton());
  EXPECT_TRUE(info.IsShowCancelButton());
  EXPECT_TRUE(info.IsShowEventRewardGoldBuff());
  // The placeholders in 'bring {0}me {1}plums' leave no text behind in the result. The requester's
  // name comes from NPC 5, to whom row 31 points.
  EXPECT_EQ(info.NpcScript(), "bring me plums");
  EXPECT_EQ(info.RequesterName(), "Mira");
  // Two pieces are exactly what row 31 asks for, so meeting the count is enough. The details are
  // set again after the stock has changed.
  user_->Inventory->AddStackItem(7, 2);
  info.SetRequestInfoByNpc(npc, DBC_RequestData::GetData(31, false));
  EXPECT_TRUE(info.IsShowAcceptButton());
}

// The button opens at the first 05:00 Korea time after the last share, not 24 hours later. Both
// cases share on May 2: at 04:00 it reopens the same day at 05:00, at 06:00 only on May 3.
TEST_F(TradeTest, ShareButtonOpensOncePerDailyResetOnTheServerClock) {
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  QmServerConstants::Get()->SetDAILY_RESET_TIME(5);
  // Korea time (UTC + 9 h) of 2026-05-d h:m:s as the device's UTC clock.
  auto kst = [](int d, int h, int m, int sec) { return rt::DateTime(2026, 5, d, h, m, sec, rt::DateTimeKind::Utc).AddHours(-9); };
  struct Case {
    int sharedHour;
    int againDay;  // the day whose 05:00 opens the button again
  } cases[] = {{4, 2}, {6, 3}};
  CDRequestInfo& info = *CDRequestInfo::Get();
  for (const Case& c : cases) {
    // For the 04:00 case this is 19:00 UTC on May 1, so the Korean day and the UTC day differ and
    // a reset worked out in UTC would fail the test.
    const int64_t shared = kst(2, c.sharedHour, 0, 0).ToUnixTimeMilliseconds();
    clock_->Set(kst(c.againDay, 4, 59, 0));
    info.SetShareButton(shared);
    EXPECT_FALSE(info.IsEnableShareButton()) << c.sharedHour;
    clock_->Set(kst(c.againDay, 5, 0, 1));
    info.SetShareButton(shared);
    EXPECT_TRUE(info.IsEnableShareButton()) << c.sharedHour;
  }
  // Switched off by hand first, so the true below has to come from SetShareButton. A share time of
  // 0 means never shared.
  info.SetIsEnableShareButton(false);
  info.SetShareButton(0);
  EXPECT_TRUE(info.IsEnableShareButton());
}

// The commission is the part of the reward above the sell price, divided by the rate and rounded
// up. At 105 for 3 pieces the excess is 3 x 5 = 15, and 15 / 10 = 1.5 becomes 2. The button
// compares reward plus commission with the player's gold.
TEST_F(TradeTest, PostingCommissionRoundsUpNeverGoesBelowZeroAndNeverWraps) {
  QmServerConstants::Get()->SetREQUEST_COMMISION_RATE(10);
  // 332 lies between the totals of the first two cases: 315 + 2 = 317 can be paid, 330 + 3 = 333
  // is one gold too much.
  user_->Profile->SetGold(332);
  CDRequestReady& ready = *CDRequestReady::Get();
  ready.ItemData = DBC_ItemData::GetData(7, false);
  struct Case {
    int32_t count, price;
    int64_t reward, commission;
    bool affordable;
  } cases[] = {
      {3, 105, 315, 2, true},
      {3, 110, 330, 3, false},
      {3, 90, 270, 0, true},  // below the sell price: no commission, never a rebate
      {10, 1'000'000'000, 10'000'000'000, 999'999'900, false},
  };
  for (const Case& c : cases) {
    // Count and price are only inputs; the values read below are worked out by UpdatePriceInfo, so
    // it comes after both.
    ready.SetCountInfo(c.count, 10);
    ready.SetPriceInfo(c.price, 100, 2'000'000'000);
    ready.UpdatePriceInfo();
    EXPECT_EQ(ready.RewardValue(), c.reward) << c.price;
    EXPECT_EQ(ready.CommissionValue(), c.commission) << c.price;
    EXPECT_EQ(ready.AllPriceValue(), c.reward + c.commission) << c.price;
    EXPECT_EQ(ready.IsEnableRequestButton(), c.affordable) << c.price;
  }
  // The last case left the count at 10, which is also its maximum.
  EXPECT_FALSE(ready.IsEnableAddCountButton());
  // A tiny rate makes a commission past 64 bits: it asks more than anyone has and never enables
  // the button for a player without gold (a wrapped cast gave -2^63 and enabled it).
  QmServerConstants::Get()->SetREQUEST_COMMISION_RATE(1e-30f);
  user_->Profile->SetGold(0);
  // The excess of 15 divided by 1e-30 is about 1.5e31, far above the largest int64. The commission
  // stops at that maximum, and adding the reward of 315 must stop there too instead of
  // overflowing.
  ready.SetCountInfo(3, 10);
  ready.SetPriceInfo(105, 100, 2'000'000'000);
  ready.UpdatePriceInfo();
  EXPECT_EQ(ready.CommissionValue(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(ready.AllPriceValue(), std::numeric_limits<int64_t>::max());
  EXPECT_FALSE(ready.IsEnableRequestButton());
  ready.SetRecentRequestPrice(12345);
  EXPECT_EQ(ready.RecentRequestPriceText(), "12,345");
  // Zero stands for no recent price and shows a dash instead of a number.
  ready.SetRecentRequestPrice(0);
  EXPECT_EQ(ready.RecentRequestPriceText(), "-");
}

// The market and the request selection keep separate lists with the same rules, so both go through
// one sequence. The pointers are taken once and read after every change, which relies on
// AddKeyword changing the list in place.
TEST_F(TradeTest, RecentKeywordsKeepSixNewestFirst) {
  std::vector<std::string>* lists[] = {&*CDMarket::Get()->MarketKeywordList,
                                       &*CDRequestSelect::Get()->RequestKeywordList};
  for (int which = 0; which < 2; ++which) {
    auto add = [&](const std::string& word) {
      return which == 0 ? CDMarket::Get()->AddKeyword(word) : CDRequestSelect::Get()->AddKeyword(word);
    };
    for (const char* word : {"a", "b", "c", "d", "e", "f"}) EXPECT_TRUE(add(word));
    // A word already in the list moves to the front and is not stored twice, so the length stays
    // at six.
    add("c");
    EXPECT_EQ(*lists[which], (std::vector<std::string>{"c", "f", "e", "d", "b", "a"}));
    // A seventh word pushes out the oldest, which is a; c stays because using it again made it
    // recent.
    add("g");
    EXPECT_EQ(*lists[which], (std::vector<std::string>{"g", "c", "f", "e", "d", "b"}));
  }
}

// The count is what remains for today, so 99 is cut to the limit of 20 and 0 blocks purchases. The
// search details show the same number as the market. Passing true also arms the next daily reset.
TEST_F(TradeTest, MarketPurchaseCountClampsAndArmsTheNextDailyReset) {
  QmServerConstants::Get()->SetMARKET_USE_LIMIT(20);
  QmServerConstants::Get()->SetDAILY_RESET_TIME(5);
  int& resets = requests_->purchaseCountResets;
  resets = 0;
  CDMarket& market = *CDMarket::Get();
  market.SetTodayMarketPurchaseCount(99, false);
  EXPECT_EQ(market.TodayRemainPurchaseCount(), 20);
  EXPECT_EQ(CDMarketSearchDetail::Get()->TodayRemainPurchaseCount(), 20);
  market.SetTodayMarketPurchaseCount(0, false);
  EXPECT_FALSE(market.IsPossiblePurchase());
  EXPECT_FALSE(CDMarketSearchDetail::Get()->IsPossiblePurchase());

  // 04:59 Korea time arms the reset for 05:00 that day; 05:00 for 05:00 the next day.
  clock_->Set(rt::DateTime(2026, 5, 1, 19, 59, 0, rt::DateTimeKind::Utc));
  market.SetTodayMarketPurchaseCount(3, true);
  EXPECT_EQ(market.UpdateTime(), rt::DateTime(2026, 5, 2, 5, 0, 0));
  // The reset is 60 seconds away, so 61 one-second frames pass it and the request goes out once.
  Frames(61, 1.0);
  EXPECT_EQ(resets, 1);
  // Exactly 05:00 counts as already past, so the reset moves to the next day instead of firing at
  // once for the same moment.
  clock_->Set(rt::DateTime(2026, 5, 1, 20, 0, 0, rt::DateTimeKind::Utc));
  market.SetTodayMarketPurchaseCount(3, true);
  EXPECT_EQ(market.UpdateTime(), rt::DateTime(2026, 5, 3, 5, 0, 0));
}

// Online market: slot counts come from MarketExpandData by market id, sales from the server. The
// second half checks that the stall plays one state at home and another in a friend's home.
TEST_F(TradeTest, MarketSalesSlotsAndTheStallOfOwnAndVisitedHomes) {
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  CDMarket& market = *CDMarket::Get();
  market.SetOrvikMySales(std::nullopt);
  EXPECT_FALSE(market.IsUpdateList());
  market.SetMyMarketSlotInfo(1);
  EXPECT_EQ(market.SignUpMaxSlotCount, 3);
  market.SetMyMarketSlotInfo(9);  // no row: the count stays
  EXPECT_EQ(market.SignUpMaxSlotCount, 3);
  std::vector<std::shared_ptr<UserMarketSale>> sales;
  for (int i = 0; i < 4; ++i) {
    sales.push_back(std::make_shared<UserMarketSale>());
    sales.back()->saleId = "s" + std::to_string(i);
    sales.back()->state = 1;
  }
  // State 2 marks a sale as sold; the others are still on offer.
  sales[2]->state = 2;
  market.SetOrvikMySales(sales);
  // Four sales against three slots would give -1, so the number of empty slots stops at 0.
  EXPECT_EQ(market.GetEmptyMyMarketSlot(), 0);  // more sales than slots
  EXPECT_TRUE(market.IsExistAlreadySellSale());
  EXPECT_TRUE(market.RemoveOrvikMarketSale("s1"));
  EXPECT_FALSE(market.RemoveOrvikMarketSale("s1"));
  market.AddSellerInfo("buyer", "Bo", "https://img/bo.png");
  EXPECT_EQ(market.GetSellerNickName("buyer"), "Bo");
  EXPECT_EQ(market.GetSellerProfileUrl("nobody"), "");

  rt::GameObject* stall = world_->Place("stall", "Market");
  // With no object passed, the market finds the placed stall itself. Sale s2 is still sold at this
  // point, as only s1 was removed.
  market.CheckChangeAnimObject(nullptr);
  EXPECT_EQ(world_->animation[stall], "so_state02_stand01");
  world_->friendHome = true;
  // In a friend's home the stall shows the other state, although this player's own sold sale is
  // still in the list.
  market.CheckChangeAnimObject(stall);
  EXPECT_EQ(world_->animation[stall], "so_state01_stand01");
  EXPECT_EQ(world_->balloons, (std::vector<std::string>{"market-own", "market-visiting"}));
  rt::Object::DestroyImmediate(stall);
  EXPECT_FALSE(market.MarketObject);
  market.CheckChangeAnimObject(nullptr);  // nothing placed: nothing played
  EXPECT_EQ(world_->balloons.size(), 2u);
}

// Offline market filled from a stored record. Expansion 1 allows 3 slots and two products take two
// of them, so one is empty.
TEST_F(TradeTest, OfflineMarketKeepsItsProductsAndMarksTheSoldStall) {
  QmNetwork::Kind = eQmNetworkKind::Client;
  QmDBMarket record;
  record.MarketExpandId = 1;
  for (int64_t key : {11, 12}) {
    auto product = std::make_shared<QmDBMarketItem>();
    product->UniqueKey = key;
    product->MarketItemState = static_cast<eMarketItemState>(key == 11 ? 1 : 7);  // an unknown stored state leaves none
    product->ItemCount = 4;
    // 4 x 1,000,000,000 does not fit in 32 bits, so the total reward has to be multiplied in 64.
    product->RewardUnitValue = 1'000'000'000;
    record.MyMarketProducts[key] = product;
  }
  CDMarket& market = *CDMarket::Get();
  market.SetByDB(&record);
  EXPECT_EQ(market.m_MyMarketProducts.Count(), 2);
  EXPECT_EQ((*market.m_MyMarketProducts.Find(12))->MarketSlotState, eMarketSlotState::None);
  EXPECT_EQ((*market.m_MyMarketProducts.Find(11))->RewardAllValue(), 4'000'000'000);
  EXPECT_EQ(market.GetEmptyMyMarketSlot(), 1);
  EXPECT_TRUE(market.IsUpdateList());
  EXPECT_FALSE(market.IsAlreadySellMarketItem());
  // Marks product 11 as sold, which the stall then shows; an unknown key is refused. The product
  // keeps its slot until RemoveMarketItem takes it out.
  EXPECT_TRUE(market.PurchaseMarketItem(11));
  EXPECT_FALSE(market.PurchaseMarketItem(99));
  rt::GameObject* stall = world_->Place("stall", "Market");
  market.CheckChangeAnimObject(stall);
  EXPECT_EQ(world_->animation[stall], "so_state02_stand01");
  EXPECT_EQ(world_->balloons, (std::vector<std::string>{"remove-6", "remove-5", "add-5"}));
  EXPECT_TRUE(market.RemoveMarketItem(11));
  EXPECT_FALSE(market.RemoveMarketItem(11));
}

// Offline board with own and NPC requests. The stored states are numbered differently from the
// server's: here 1 is waiting and 2 is open, while the server records above use 2 for waiting and
// 0 for open. The waits come from a stored end time, not a start time.
TEST_F(TradeTest, OfflineBoardKeepsOwnAndNpcRequestsWithTheirStoredWaits) {
  QmNetwork::Kind = eQmNetworkKind::Client;
  QmServerConstants::Get()->SetREQUEST_MY_LIMIT_COUNT(1);
  QmServerConstants::Get()->SetREQUEST_WAIT_TIME_SECOND(600);
  QmDBRequest record;
  // The next list refresh is due in 1.5 seconds. Until SetByDB has run, the board holds no such
  // time and CheckIsUpdateNow says an update is due.
  record.UpdateTime = clock_->UtcNow().AddSeconds(1.5);
  record.RequestItems = std::make_shared<std::map<int32_t, std::map<int64_t, std::shared_ptr<QmDBRequestItem>>>>();
  auto add = [&](int32_t type, int64_t key, int32_t state, double waitLeft) {
    auto item = std::make_shared<QmDBRequestItem>();
    item->RequestType = type;
    item->UniqueKey = key;
    item->RequestState = state;
    item->RequestDataId = 31;
    item->ItemId = 7;
    item->ItemCount = 5;
    item->WaitEndTime = clock_->UtcNow().AddSeconds(waitLeft);
    (*record.RequestItems)[type][key] = item;
  };
  add(1, 1, 2, 0);
  add(2, 2, 2, 0);  // a friend's request: the offline mode keeps none
  add(3, 3, 1, 1.0);
  add(3, 4, 1, 300);
  CDRequest& board = *CDRequest::Get();
  EXPECT_TRUE(board.CheckIsUpdateNow());
  board.SetByDB(&record);
  EXPECT_FALSE(board.CheckIsUpdateNow());
  // Two request types are present, own and NPC. The count is taken before RequestItems is indexed,
  // since indexing a missing type would add it.
  EXPECT_EQ(board.RequestItems.size(), 2u);
  // The one own request fills the limit of 1. Giving up is refused as well, because both NPC
  // requests are still waiting and the own one does not count.
  EXPECT_FALSE(board.IsPossibleRequestSignUp());
  EXPECT_FALSE(board.IsPossibleGiveUpRequest());
  // This reference is read again after GetRequestItems and PassWaitTimeRequest, so it depends on
  // both changing the stored item in place and not replacing it. Its full wait is the configured
  // 600 seconds, of which 300 are left.
  CDRequestItem& npc = **board.RequestItems[eRequestType::Npc].Find(4);
  EXPECT_EQ(npc.WaitGapValue, 600.0f);
  EXPECT_EQ(npc.RemainSeconds(), 300.0f);
  EXPECT_EQ(board.RequestItems[eRequestType::Me].Find(1)->get()->ItemCount(), 5);
  // Only the calendar moves, no frames run. Request 3's wait of 1 second is therefore over by the
  // clock, and it is GetRequestItems that notices it and opens the request; request 4 has 298
  // seconds to go.
  clock_->Advance(rt::TimeSpan::FromSeconds(2));
  board.GetRequestItems();
  EXPECT_EQ((*board.RequestItems[eRequestType::Npc].Find(3))->RequestState, eOtherRequestState::Normal);
  EXPECT_EQ(npc.RequestState, eOtherRequestState::Wait);
  EXPECT_TRUE(board.IsPossibleGiveUpRequest());
  // Ends the wait of request 4 at once, so nothing remains and its timer adds no list request
  // below.
  EXPECT_TRUE(board.PassWaitTimeRequest(eRequestType::Npc, 4));
  EXPECT_EQ(npc.RequestState, eOtherRequestState::Normal);
  EXPECT_EQ(npc.RemainSeconds(), 0.0f);
  EXPECT_TRUE(board.RemoveRequestItem(eRequestType::Me, 1));
  EXPECT_TRUE(board.IsPossibleRequestSignUp());
  // The counter is read just before the frames, so only the requests made during their 2.5 seconds
  // are compared.
  const int before = listRequests_;
  Frames(25, 0.1);  // the list refresh's time has come, and request 3's wait with no row watching
  EXPECT_EQ(listRequests_, before + 2);
}

// Offline board with a friend list passed to SetByDB, which is what lets friend requests in. It
// then follows the same local items into the board's slots, first at home and then in a visited
// home.
TEST_F(TradeTest, OfflineBoardKeepsKnownFriendsRequestsAndShowsTheLocalListsInItsSlots) {
  QmNetwork::Kind = eQmNetworkKind::Client;
  QmServerConstants::Get()->SetREQUEST_WAIT_TIME_SECOND(600);
  QmDBRequest record;
  record.RequestItems = std::make_shared<std::map<int32_t, std::map<int64_t, std::shared_ptr<QmDBRequestItem>>>>();
  auto add = [&](int32_t type, int64_t key, std::string user, int32_t state, int32_t itemId, int32_t count) {
    auto item = std::make_shared<QmDBRequestItem>();
    item->RequestType = type;
    item->UniqueKey = key;
    item->UserId = std::move(user);
    item->RequestState = state;
    item->RequestDataId = 31;  // the row asks 2 of item 7
    item->ItemId = itemId;
    item->ItemCount = count;
    item->WaitEndTime = clock_->UtcNow().AddSeconds(300);
    (*record.RequestItems)[type][key] = item;
    return item;
  };
  add(2, 10, "ann", 2, 7, 1);
  add(2, 11, "bob", 2, 7, 1);   // not a friend: dropped
  add(3, 20, "", 2, 99, 50);    // the board takes item and count from the row
  add(3, 21, "", 1, 7, 1);      // still waiting
  auto ann = std::make_shared<QmFriendInfo>();
  ann->UserId = "ann";
  ann->NickName = "Ann";
  CDRequest::FriendInfoDict friends{{"ann", ann}};
  CDRequest& requests = *CDRequest::Get();
  requests.SetByDB(&record, &friends);
  ASSERT_EQ(requests.RequestItems[eRequestType::Friend].Count(), 1);
  EXPECT_EQ((*requests.RequestItems[eRequestType::Friend].Find(10))->NickName(), "Ann");
  EXPECT_NE((*requests.RequestItems[eRequestType::Npc].Find(20))->NpcRequestData, nullptr);
  EXPECT_TRUE(requests.GetSquareRequests().empty());  // local friend items are room requests
  EXPECT_TRUE(requests.IsPossibleGiveUpRequest());

  user_->Inventory->AddStackItem(7, 3);
  rt::GameObject* board = world_->Place("board", "Request");
  std::vector<rt::GameObject*> slots = world_->AddSlots(board, 6);
  // With 3 of item 7 held, friend request 10 needs 1 and NPC request 20 needs the row's 2, so both
  // are ready. Had the stored 50 of item 99 been used, request 20 would show as short. State 04
  // marks the waiting request 21, which comes after the ready ones.
  requests.ChangeAnimObject();
  const std::vector<std::string> own = {"so_state03_stand01", "so_state03_stand01", "so_state04_stand01",
                                        "so_state01_stand01", "so_state01_stand01", "so_state01_stand01"};
  for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(world_->animation[slots[i]], own[i]) << i;

  // New items: types 1 and 2 as player items, 3 with its row, others none.
  QmDBRequestItem extra;
  extra.UniqueKey = 30;
  // The same record is added four times with a different type. It carries no UserId, yet type 2 is
  // accepted: the friend check made by SetByDB does not apply to items added this way.
  for (int32_t type : {1, 2, 3, 4}) {
    extra.RequestType = type;
    requests.AddNewRequestItem(extra);
  }
  EXPECT_EQ(requests.RequestItems[eRequestType::Me].Count(), 1);
  EXPECT_EQ(requests.RequestItems[eRequestType::Friend].Count(), 2);
  EXPECT_EQ(requests.RequestItems[eRequestType::Npc].Count(), 3);
  // Uses count and not an index, because indexing would create the entry whose absence is being
  // checked.
  EXPECT_EQ(requests.RequestItems.count(static_cast<eRequestType>(4)), 0u);

  // In a friend's home the visited home's friend items show, no NPC requests (the own board's
  // items are not the visited home's).
  auto visited = std::make_shared<CDFriendHome>();
  // The helper also writes to the stored record, but the board read that earlier and is not filled
  // again, so the item reaches only the visited home.
  auto waiting = std::make_shared<CDRequestItem>(*add(2, 40, "ann", 1, 7, 1));
  visited->FriendRequests[eRequestType::Friend][40] = waiting;
  visited->FriendRequests[eRequestType::Npc][41] = std::make_shared<CDRequestItem>(*add(3, 41, "", 2, 7, 1));
  ClientData::Current()->FriendData = visited;
  world_->friendHome = true;
  world_->animation.clear();
  requests.ChangeAnimObject();
  // The waiting friend request takes the first slot. The NPC request 41 is open and fillable, so a
  // second filled slot would mean that it was wrongly shown.
  EXPECT_EQ(world_->animation[slots[0]], "so_state04_stand01");
  for (size_t i = 1; i < slots.size(); ++i) EXPECT_EQ(world_->animation[slots[i]], "so_state01_stand01") << i;
  // No visited home loaded: nothing shows on the board.
  ClientData::Current()->FriendData = nullptr;
  world_->animation.clear();
  requests.ChangeAnimObject();
  for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(world_->animation[slots[i]], "so_state01_stand01") << i;
}

// Covers when a check is due and how an answer is compared. Passing true as the second argument
// forces a check; otherwise a draw decides, and it is made again only after purchases have passed.
// The fixed seed keeps the draws the same from run to run.
TEST_F(TradeTest, CaptchaIsDrawnOncePerPassedPurchaseAndMatchedExactly) {
  Quenmar::Network::QmNetRandom::Seed(7);
  CDCaptcha& captcha = *CDCaptcha::Get();
  // Windows opened again without a purchase draw no new chance.
  captcha.TryUseCaptcha(5, false);
  const bool first = captcha.IsCheckCaptcha();
  // Only has work to do when the first draw asked for no check; repeated attempts without a passed
  // purchase must then keep that answer.
  for (int i = 0; i < 20 && !first; ++i) {
    captcha.TryUseCaptcha(5, false);
    EXPECT_FALSE(captcha.IsCheckCaptcha());
  }
  // After a check five purchases must pass before the next draw.
  captcha.TryUseCaptcha(5, true);
  captcha.InitCaptcha(9);
  captcha.ResetPassed();
  // Each attempt comes before its purchase is counted, so the last one runs with four passed and
  // still gets no draw.
  for (int passed = 0; passed < 5; ++passed) {
    captcha.TryUseCaptcha(5, false);
    EXPECT_FALSE(captcha.IsCheckCaptcha()) << passed;
    captcha.PassCaptcha();
  }
  int due = 0;
  for (int i = 0; i < 60; ++i) {
    captcha.TryUseCaptcha(5, false);
    if (captcha.IsCheckCaptcha()) {
      ++due;
      // After a check the five purchases are counted at once, so the next round can draw again.
      // Without this most of the 60 rounds would have no draw and the share would be far lower.
      captcha.ResetPassed();
      for (int p = 0; p < 5; ++p) captcha.PassCaptcha();
    } else {
      captcha.PassCaptcha();
    }
  }
  // One in three would be about 20 of the 60, and the bounds are wide enough to test the rate
  // without fixing the exact sequence.
  EXPECT_GT(due, 5);  // about one in three
  EXPECT_LT(due, 40);

  captcha.TryUseCaptcha(5, true);
  captcha.InitCaptcha(9);
  const std::string code = *captcha.CaptchaValue();
  ASSERT_EQ(code.size(), 4u);
  for (int rotate : {captcha.CaptchaRotate1(), captcha.CaptchaRotate2(), captcha.CaptchaRotate3(),
                     captcha.CaptchaRotate4()}) {
    EXPECT_GE(rotate, -55);
    EXPECT_LE(rotate, 55);
  }
  EXPECT_TRUE(captcha.IsEquals(code));
  EXPECT_FALSE(captcha.IsEquals(" " + code));
  // The comparison is on text, so the leading zero counts: 123 would equal 0123 as a number. The
  // digit form must also match in length, neither a prefix nor an extra digit is accepted.
  captcha.SetCaptchaValue("0123");
  EXPECT_FALSE(captcha.IsEquals("123"));
  EXPECT_TRUE(captcha.IsEquals(std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_FALSE(captcha.IsEquals(std::vector<int32_t>{0, 1, 2}));
  EXPECT_FALSE(captcha.IsEquals(std::vector<int32_t>{0, 1, 2, 3, 4}));
}

// Follows a login reply into the request board, the market and the shops, then the daily reply and
// the stored key-value data. The daily reset flag is kept from the login until the NPC shop marks
// are loaded at the end, so these steps depend on their order.
TEST_F(TradeTest, TheLoginHandsOverHotTimeMarketStateRequestsAndShopMarks) {
  QmServerConstants::Get()->SetMARKET_USE_LIMIT(20);
  Login2Res login;
  login.currentHotTime = std::make_shared<RequestBoardHotTime>();
  login.currentHotTime->startTime = NowMs() - 1000;
  login.currentHotTime->endTime = NowMs() + 60'000;
  login.userInfo = std::make_shared<UserInfo>();
  login.userInfo->marketUseLimitCount = 7;
  login.userInfo->gameData = std::make_shared<UserGameData>();
  login.userInfo->gameData->userMarketId = 2;
  login.dailyReset = true;
  QmRequest::TakeLoginTrade(login);
  EXPECT_TRUE(CDRequest::Get()->EnableEvent());
  // The 7 is taken as the remaining count and lies below the limit of 20, so it is not cut. Market
  // id 2 gives the 5 slots of its table row.
  EXPECT_EQ(CDMarket::Get()->TodayRemainPurchaseCount(), 7);
  EXPECT_EQ(CDMarket::Get()->SignUpMaxSlotCount, 5);
  EXPECT_TRUE(CDShopNpc::Get()->LoginResDailyReset);

  ResetDailyUserGameDataRes daily;
  daily.npcRequests.emplace() = {NpcRequest(4, 31)};
  QmRequest::TakeDailyRequests(daily);
  EXPECT_EQ(CDRequest::Get()->OrvikNpcRequests->Count(), 1);
  EXPECT_FALSE(CDRequest::Get()->OrvikMyRequests);  // the daily reset carries no own list

  // Extends the recorder to keep each key and value written back. It replaces the fixture's
  // recorder in the seam, so the fixture's counters no longer move from here on.
  struct KeyWrites : trade_test::RecordingTradeRequests {
    std::vector<std::string> keyValues;
    void SetEtcData(eEtcDataType, std::string key, std::string value) override { keyValues.push_back(key + "=" + value); }
  };
  auto keyWrites = std::make_shared<KeyWrites>();
  TradeRequestsSeam().Install(keyWrites);
  std::vector<std::string>& written = keyWrites->keyValues;
  const std::shared_ptr<IQmEtcDataLogin> tradeEtc = QmRequest::MakeTradeEtcData();
  IQmEtcDataLogin& etc = *tradeEtc;
  etc.SetMarketKeywordList({"pear", "fig"});
  EXPECT_EQ(*CDMarket::Get()->MarketKeywordList, (std::vector<std::string>{"pear", "fig"}));
  IQmEtcDataLogin::Map marks;
  // Tab 101 has a stored 0 and is therefore not new; tab 102 has no entry and counts as new.
  marks.try_emplace("101", "0");
  etc.ShopNewTag(&marks, nullptr, nullptr, nullptr);
  EXPECT_FALSE(CDShop::Get()->ShopTagCheck().IsNewTagByTab(101));
  EXPECT_TRUE(CDShop::Get()->ShopTagCheck().IsNewTagByTab(102));
  etc.ShopNpcNewTag(nullptr);
  EXPECT_TRUE(CDShopNpc::Get()->IsNewGoodsStocked);  // the login's daily reset
  // The single entry also shows that loading the keyword list and the shop marks wrote nothing
  // back.
  EXPECT_EQ(written, std::vector<std::string>{"IsRefreshInfo=1"});
  QmRequest::ResetForTests();
}

}  // namespace
}  // namespace player_test
