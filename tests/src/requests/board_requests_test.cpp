// The request board over the wire past the lists: filling NPC and player requests (the reward
// sequence gets the level-ups, every failure frees the back key, a gone request or a blocking
// owner fetches the board again), the owner's profile, giving up everything in the plaza,
// replacing a request, the hot-time wait and balloon, and the recent price with its retry.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../commerce_requests_fixture.h"
#include "context/field/qm_field_balloons.h"
#include "context/level/cd_level_info.h"
#include "context/social/cd_friend.h"
#include "context/trade/cd_request.h"
#include "context/trade/cd_request_windows.h"
#include "network/messages/market_messages.h"
#include "network/messages/social_records.h"
#include "requests/qm_request_board.h"

namespace {

// Each address serves both as the key of a scripted reply and as the filter for the bodies sent,
// so a shared constant keeps the two from drifting apart.
constexpr const char* kMine = "dovrel_game://v1/request/getMyRequests";
constexpr const char* kNpcFill = "dovrel_game://v1/request/accomplishUserNpcRequest";
constexpr const char* kPlayerFill = "dovrel_game://v1/request/accomplishUserPlayerRequest";
constexpr const char* kProfile = "dovrel_game://v1/user/profile/get";

// What the replies tell the board's and the details' contexts, in order.
struct BoardTold {
  std::vector<std::string> calls;
  // These fields are overwritten by every fill, of either kind, so they describe the last one
  // only; the order of events is in calls.
  int32_t npcRequestDataId = 0;
  bool sendPostReward = false;
  size_t levelUps = 0;
  std::shared_ptr<UserProfile> ownerProfile;
  std::vector<rt::ScopedConnection> heard;

  // The handlers hold the raw this pointer, so the object has to stay where it is for as long as
  // they are connected.
  void Listen() {
    CDRequest* board = CDRequest::Get();
    CDRequestInfo* details = CDRequestInfo::Get();
    heard.emplace_back(board->OnListsFetched().Connect([this] { calls.push_back("Fetched"); }));
    // "List:keep" and "List" tell apart a replacement that keeps the scroll position from one that
    // does not, so the tests can check the flag by comparing text.
    heard.emplace_back(
        board->OnListsReplaced().Connect([this](bool keepScroll) { calls.push_back(keepScroll ? "List:keep" : "List"); }));
    heard.emplace_back(board->OnRequestSettled().Connect([this] { calls.push_back("Settled"); }));
    // A friend's fill is recorded with the id of the completed request. If the fill carries none,
    // the text ends after the colon, so a lost record shows up as a mismatch and not as a crash.
    heard.emplace_back(details->OnFilled().Connect([this](const QmRequestFill& fill) {
      if (fill.kind == eRequestType::Npc) calls.push_back("NpcReward");
      else calls.push_back("FriendReward:" + (fill.completed ? fill.completed->id.value_or("") : std::string()));
      npcRequestDataId = fill.requestDataId;
      sendPostReward = fill.sendPostReward;
      levelUps = fill.levelUps.size();
    }));
    heard.emplace_back(details->ShowOwnerAsk().OnAsked().Connect([this](const QmRequestOwnerLook& look) {
      calls.push_back("FriendInfo");
      ownerProfile = look.profile;
    }));
    // The id is read from the row handed over, so the recorded text proves which request the
    // details were asked to show.
    heard.emplace_back(details->ShowOwnAsk().OnAsked().Connect(
        [this](const std::shared_ptr<CDRequestItem>& own) { calls.push_back("OwnInfo:" + own->RequestId()); }));
    heard.emplace_back(details->OnShared().Connect([this] { calls.push_back("Shared"); }));
  }
};

// Both directions count alike, as the flag is ignored: switching the hot time on gives 1 and
// switching it off again gives 2.
struct RecordingBalloons : QmNoFieldBalloons {
  int hotTime = 0;
  void SettingHottimeEventBalloon(bool) override { ++hotTime; }
};

class BoardRequestsTest : public CommerceRequestsTest {
 protected:
  // The base set-up has to come first, since the lines below use the board's and the friends'
  // contexts. Listening starts before any request runs, so no signal is missed.
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    told_->Listen();
    // Records true when the back key is blocked and false when it is freed, so {true, false} is a
    // complete block and release and {true} is one still held.
    BackButtonBlockSeam().Install(QmBackButtonBlock([this](bool on) { blocks_.push_back(on); }));
    // Makes the player behind kFriendId a known friend called "Juno". The fill test expects that
    // name in the reported event, and the rows from FriendRow carry no nickname of their own.
    auto info = std::make_shared<FriendInfo>();
    info->briefProfile = std::make_shared<UserBriefProfile>();
    info->briefProfile->playerId = std::string(kFriendId);
    info->briefProfile->nickname = std::string("Juno");
    CDFriend::Get()->AddOrvikFriend(info);
  }
  // Request data 9 links NPC 4, "Moss", to item 1 with a count of 2. The NPC fill test relies on
  // these rows for the name and the count in "Moss Wool 2개 의뢰".
  std::string ExtraRows() override {
    return R"(
INSERT INTO NpcData (NpcId, NpcName_Kor, NpcName_Eng, NpcName_Jpn) VALUES (4, 'Moss', 'Moss', 'Moss');
INSERT INTO RequestData (RequestId, NpcId, RequestItemId, RequestItemValue) VALUES (9, 4, 1, 2);
)";
  }
  // A friend's request row as the board holds it.
  std::shared_ptr<CDRequestItem> FriendRow(const std::string& id, const std::string& owner) {
    auto request = std::make_shared<UserPlayerRequest>();
    request->id = id;
    request->requester = owner;
    request->itemId = 1;
    request->itemCount = 2;
    // Only the player id is set in the brief profile; the nickname stays empty, so a name seen in
    // a test has another source.
    auto brief = std::make_shared<UserBriefProfile>();
    brief->playerId = owner;
    auto info = std::make_shared<OrvikFriendInfo>(brief, false, OrvikSocialEntity::RelationType::FRIEND, false);
    return std::make_shared<CDRequestItem>(request, eRequestType::Friend, eRequestPlaceType::Room, info);
  }
  // The two numbers are different things: id names one request on the board, while dataId points
  // to its row in RequestData. Requests 31 and 32 below share row 9.
  static std::shared_ptr<UserNpcRequest> NpcRequest(int64_t id, int32_t dataId) {
    auto request = std::make_shared<UserNpcRequest>();
    request->id = id;
    request->requestDataId = dataId;
    return request;
  }
  // The key is looked up before its value is compared, so events of the right kind that lack the
  // key are passed over and no null pointer is dereferenced.
  bool AnyEvent(const std::string& kind, const std::string& key, const std::string& value) {
    for (const auto& event : Events())
      if (event.Kind == kind && event.Find(key.c_str()) && *event.Find(key.c_str()) == value) return true;
    return false;
  }

  std::shared_ptr<BoardTold> told_ = std::make_shared<BoardTold>();
  std::vector<bool> blocks_;
};

TEST_F(BoardRequestsTest, AnNpcFillAppliesItsRewardAndHandsTheLevelUpsToTheRewardSequence) {
  // Puts request 31 on the board directly, without fetching a list, which is why the test can
  // later demand that no list was asked for at all.
  CDRequest::Get()->AddOrvikNpcRequest(NpcRequest(31, 9));
  Replies(R"({"replies": {")" + std::string(kNpcFill) + R"(": {"data": {"userExp": 40, "userLevel": 6,
      "money": {"gold": 1300, "heart": 10, "cashFree": 5, "cashPay": 0, "mPoint": 0, "dBadge": 0},
      "completedNpcRequest": {"id": 31, "requestDataId": 9}, "newNpcRequests": [{"id": 32, "requestDataId": 9}],
      "sendPostReward": true},
    "levelUpInfos": [{"level": 6, "exp": 40}]}}})");
  // An NPC request is named by its number, 31, so the text id and the owner stay empty. The friend
  // case below is the reverse: a text id and an owner, with 0 as the number.
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Accept_OrvikRequest(eRequestType::Npc, "", 31, "")));
  auto sent = Bodies(kNpcFill);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "npcRequestId"), 31);
  // The reply states the wallet's new total, not the amount gained, so gold must read exactly
  // 1300.
  EXPECT_EQ(Gold(), 1300);
  EXPECT_EQ(ClientData::MyUser()->LevelInfo->UserLevel(), 6);
  const auto& npcs = *CDRequest::Get()->OrvikNpcRequests;
  EXPECT_FALSE(npcs.Find(31)) << "the filled request leaves";
  EXPECT_TRUE(npcs.Find(32)) << "the new one comes";
  EXPECT_EQ(told_->calls, std::vector<std::string>{"NpcReward"});
  EXPECT_EQ(told_->npcRequestDataId, 9);
  EXPECT_TRUE(told_->sendPostReward);
  EXPECT_EQ(told_->levelUps, 1u) << "shown at the end of the sequence, not at the reply";
  EXPECT_EQ(blocks_, std::vector<bool>{true}) << "the sequence frees the back key, not the reply";
  // The reply itself names the request that leaves and the one that comes, so a successful fill
  // must not fetch the whole board again.
  EXPECT_TRUE(Bodies(kMine).empty());
  EXPECT_TRUE(AnyEvent("PlayQuest", "quest_slug", "Moss Wool 2개 의뢰"));
  // The packet wait and the back key are separate: the wait ends with the reply, while the key is
  // still blocked at this point.
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(BoardRequestsTest, AFilledFriendRequestLeavesTheBoardAndIsReportedUnderTheFriendsName) {
  // Only the request inside the row is handed over, along with the place type; the row object that
  // FriendRow built around it is dropped here.
  CDRequest::Get()->AddOrvikFriendRequest(FriendRow("req-juno-1", kFriendId)->UserRequest, eRequestPlaceType::Room);
  Replies(R"({"replies": {")" + std::string(kPlayerFill) + R"(": {"data": {
      "money": {"gold": 1200, "heart": 10, "cashFree": 5, "cashPay": 0, "mPoint": 0, "dBadge": 0},
      "completedPlayerRequest": {"id": "req-juno-1", "requester": "loopback-friend-1", "itemId": 1, "itemCount": 2}}}}})");
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Accept_OrvikRequest(eRequestType::Friend, "req-juno-1", 0, kFriendId)));
  ASSERT_EQ(Bodies(kPlayerFill).size(), 1u);
  EXPECT_EQ(Text(Bodies(kPlayerFill)[0], "requestId"), "req-juno-1");
  EXPECT_EQ(Gold(), 1200);
  EXPECT_FALSE(CDRequest::Get()->OrvikFriendRequests->Find("req-juno-1"));
  // The exact comparison also rules out "Settled", the signal that the failing fills and the
  // cancels below produce.
  EXPECT_EQ(told_->calls, std::vector<std::string>{"FriendReward:req-juno-1"});
  EXPECT_TRUE(AnyEvent("PlayQuest", "quest_slug", "Juno Wool 2개 의뢰"));
  EXPECT_FALSE(AnyEventMentions(kFriendId)) << "no plain id of another player";
}

TEST_F(BoardRequestsTest, AFillThatFailsFreesTheBackKeyAndAGoneRequestFetchesTheBoardAgain) {
  struct Case {
    const char* name;
    eRequestType kind;
    const char* owner;
    const char* reply;  // none: nothing is sent
    // An empty list means that the key was never blocked. That is the case of the blocking owner,
    // where the routine stops before it sends anything.
    std::vector<bool> blocks;
    bool listsAgain;
    int32_t box;  // 0: none of the board's boxes
  } cases[] = {
      {"filled by someone else", eRequestType::Friend, kFriendId, R"({"result": 590010})", {true, false}, true,
       QmRequestBoard::kRequest_Failed_Already_Done},
      {"owner left the game", eRequestType::Friend, kFriendId, R"({"result": 100010})", {true, false}, true,
       QmRequestBoard::kRequest_Failed_Already_Done},
      {"another refusal", eRequestType::Npc, "", R"({"result": 600003})", {true, false}, false, 0},
      {"the owner blocked the player", eRequestType::Friend, "blocker-1", nullptr, {}, true,
       QmRequestBoard::kRequest_Failed_Already_Done},
  };
  // The list holds for the whole table, but only the last row's owner is on it, so the other rows
  // still reach the wire.
  CDFriend::Get()->SetBlockerOrvikPlayerIds(std::vector<proto::String>{std::string("blocker-1")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const char* uri = c.kind == eRequestType::Npc ? kNpcFill : kPlayerFill;
    // A row without a reply scripts nothing, and the null pointer is never joined to a string.
    // Should the fill be sent all the same, the count of bodies below shows it.
    if (c.reply) Replies(R"({"replies": {")" + std::string(uri) + R"(": )" + c.reply + "}}");
    blocks_.clear();
    told_->calls.clear();
    // The answer is arranged ahead of the run because the box appears only while the routine is
    // being driven.
    Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
    // The bodies sent and the boxes shown pile up over the whole loop, so each case notes the
    // counts beforehand and checks only the difference.
    const size_t sentBefore = Bodies(uri).size();
    const size_t listsBefore = Bodies(kMine).size();
    const size_t boxes = Ui().Shown().size();
    ASSERT_TRUE(RunBeside(QmRequestBoard::_Accept_OrvikRequest(c.kind, "req-1", 31, c.owner)));
    EXPECT_EQ(Bodies(uri).size(), sentBefore + (c.reply ? 1 : 0));
    EXPECT_EQ(blocks_, c.blocks);
    EXPECT_EQ(Bodies(kMine).size(), listsBefore + (c.listsAgain ? 1 : 0));
    // The empty check comes first because back() on an empty vector is undefined, and the row for
    // the other refusal may leave the list empty.
    const bool settled = !told_->calls.empty() && told_->calls.back() == "Settled";
    EXPECT_EQ(settled, c.box == QmRequestBoard::kRequest_Failed_Already_Done) << "a gone request settles the board";
    if (c.box != 0) {
      ASSERT_GT(Ui().Shown().size(), boxes);
      EXPECT_EQ(Ui().Shown().back()->Spec().textId, c.box);
    } else {
      // Starts at the count noted before the run, so boxes from earlier rows do not matter. Some
      // other box may appear for this refusal; only the board's own one is ruled out.
      for (size_t i = boxes; i < Ui().Shown().size(); ++i)
        EXPECT_NE(Ui().Shown()[i]->Spec().textId, QmRequestBoard::kRequest_Failed_Already_Done);
    }
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  }
}

// Posting asks the details for the new request as the board holds it; a cancel, a give-up and
// a share tell the board and the details; a refused give-up tells nothing.
TEST_F(BoardRequestsTest, ThePlayersStepsTellTheBoardAndTheDetailsWhatChanged) {
  struct Case {
    const char* name;
    const char* uri;
    const char* reply;
    // A plain function pointer is enough as the lambdas capture nothing. It delays creating the
    // routine until its case runs, after the reply is scripted and the recorded calls are cleared.
    rt::Routine (*run)();
    std::vector<std::string> told;
  } cases[] = {
      {"posting", "dovrel_game://v1/request/registerUserPlayerRequest",
       R"({"data": {"playerRequest": {"id": "req-own-9", "itemId": 1, "itemCount": 3}}})",
       [] { return QmRequestBoard::_Signup_Request(1, 3, 30); }, {"OwnInfo:req-own-9"}},
      {"cancelling", "dovrel_game://v1/request/cancelUserPlayerRequest", R"({"data": {}})",
       [] { return QmRequestBoard::_GiveUp_OrvikRequest(eRequestType::Me, "req-own-9", 0); }, {"Settled"}},
      {"giving up an NPC's", "dovrel_game://v1/request/giveUpUserNpcRequest",
       R"({"data": {"abandonedNpcRequest": {"id": 31, "requestDataId": 9}}})",
       [] { return QmRequestBoard::_GiveUp_OrvikRequest(eRequestType::Npc, "", 31); }, {"Settled"}},
      {"a refused give-up", "dovrel_game://v1/request/giveUpUserNpcRequest", R"({"result": 600003})",
       [] { return QmRequestBoard::_GiveUp_OrvikRequest(eRequestType::Npc, "", 31); }, {}},
      {"sharing", "dovrel_game://v1/request/setShareTimeUserPlayerRequest", R"({"data": {}})",
       [] { return QmRequestBoard::_SetShareTimeUserPlayerRequest("req-own-9"); }, {"Shared"}},
  };
  // The cases share one board and depend on their order: posting adds "req-own-9", the next case
  // cancels it, and the check after the loop looks for its absence.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Replies(R"({"replies": {")" + std::string(c.uri) + R"(": )" + c.reply + "}}");
    Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
    told_->calls.clear();
    const size_t sent = Bodies(c.uri).size();
    ASSERT_TRUE(RunBeside(c.run()));
    EXPECT_EQ(Bodies(c.uri).size(), sent + 1);
    // Compares the whole list, so an additional signal fails the case as surely as a missing one,
    // and the refused give-up must leave the list empty.
    EXPECT_EQ(told_->calls, c.told);
  }
  EXPECT_FALSE(CDRequest::Get()->OrvikMyRequests->Find("req-own-9")) << "the cancel took it off";
}

// The sample server keeps the board for the run: a request given up, alone or with the rest,
// waits on the board until its cool time ends, a list asked meanwhile shows it waiting, and
// paying off the wait renews that request alone.
TEST_F(BoardRequestsTest, AGivenUpRequestWaitsOnTheBoardUntilItsCoolTimeEnds) {
  // The server's and the client's clock, moved past the cool time below.
  auto clock = std::make_shared<rt::ManualClock>(rt::Clock::Current()->UtcNow());
  // The manual clock starts at the current time and moves only through Advance, so however long
  // the test takes to run, no cool time can end by itself.
  rt::ScopedClock scoped(clock);
  // Describes the board as text, friends' requests before the NPCs'. Either list may still be
  // null, which adds nothing, and every state other than Wait reads as "open".
  auto states = [] {
    CDRequest* board = CDRequest::Get();
    std::vector<std::string> out;
    if (board->OrvikFriendRequests)
      for (const auto& [id, item] : *board->OrvikFriendRequests)
        out.push_back(id + (item->RequestState == eOtherRequestState::Wait ? " waits" : " open"));
    if (board->OrvikNpcRequests)
      for (const auto& [id, item] : *board->OrvikNpcRequests)
        out.push_back(std::to_string(id) + (item->RequestState == eOtherRequestState::Wait ? " waits" : " open"));
    return out;
  };
  using Board = std::vector<std::string>;
  // Looks the row up on each call and does not keep it, so a row that a later list replaced is not
  // used by mistake. The row must be on the board, as the result of Find is dereferenced
  // unchecked.
  auto juno = [] { return *CDRequest::Get()->OrvikFriendRequests->Find("req-juno-1"); };
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Get_Request_List(true)));
  ASSERT_EQ(states(), (Board{"req-juno-1 open", "31 open"}));

  ASSERT_TRUE(RunBeside(QmRequestBoard::_GiveUp_OrvikRequest(eRequestType::Friend, "req-juno-1", 0)));
  EXPECT_EQ(states(), (Board{"req-juno-1 waits", "31 open"})) << "the answer names the request given up";
  ASSERT_TRUE(RunBeside(QmRequestBoard::_GiveUp_OrvikRequest(eRequestType::Npc, "", 31)));
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Get_Request_List(true)));
  EXPECT_EQ(states(), (Board{"req-juno-1 waits", "31 waits"})) << "the list asked again";
  // Together with the step of 601 seconds below, this bounds the wait from both sides: more than
  // 590 seconds are left now, and none once the clock has moved.
  EXPECT_GT(juno()->RemainSeconds(), 590.0f) << "waiting from the give-up on";

  ASSERT_TRUE(RunBeside(QmRequestBoard::_Reset_Request(juno(), true)));
  EXPECT_EQ(states(), (Board{"req-juno-1 open", "31 waits"})) << "the wait paid off; the rest stays";

  // Juno's request is already open through the payment, so what this step proves is that request
  // 31 opens by time alone.
  clock->Advance(rt::TimeSpan::FromSeconds(601));
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Get_Request_List(true)));
  EXPECT_EQ(states(), (Board{"req-juno-1 open", "31 open"})) << "the cool time is over";

  ASSERT_TRUE(RunBeside(QmRequestBoard::_GiveUpAllRequest_Orvik()));
  EXPECT_EQ(states(), (Board{"req-juno-1 waits", "31 waits"})) << "everything given up at once";
}

// The own requests posted stay on the board (each under its own id) until cancelled, and a
// request filled leaves it: a list asked again shows what the player did.
TEST_F(BoardRequestsTest, PostedRequestsStayOnTheBoardAndFilledOnesLeaveIt) {
  // Lists the ids in a fixed order, own, friends', then NPCs', with the group in front, so one
  // comparison shows both which requests remain and in which group they are.
  auto ids = [] {
    CDRequest* board = CDRequest::Get();
    std::vector<std::string> out;
    if (board->OrvikMyRequests)
      for (const auto& [id, item] : *board->OrvikMyRequests) out.push_back("own " + id);
    if (board->OrvikFriendRequests)
      for (const auto& [id, item] : *board->OrvikFriendRequests) out.push_back("friend " + id);
    if (board->OrvikNpcRequests)
      for (const auto& [id, item] : *board->OrvikNpcRequests) out.push_back("npc " + std::to_string(id));
    return out;
  };
  using Board = std::vector<std::string>;
  // Returns the result and leaves the ASSERT to the caller, because an ASSERT inside a helper
  // would not end the test itself.
  auto listAgain = [this] { return RunBeside(QmRequestBoard::_Get_Request_List(true)); };
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Signup_Request(1, 3, 30)));
  // A second posting with another item and price shows that the first is not overwritten: the list
  // below has "req-own-1" and "req-own-1-2" side by side.
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Signup_Request(2, 1, 40)));
  ASSERT_TRUE(listAgain());
  EXPECT_EQ(ids(), (Board{"own req-own-1", "own req-own-1-2", "friend req-juno-1", "npc 31"}));
  ASSERT_TRUE(RunBeside(QmRequestBoard::_GiveUp_OrvikRequest(eRequestType::Me, "req-own-1", 0)));
  ASSERT_TRUE(listAgain());
  EXPECT_EQ(ids(), (Board{"own req-own-1-2", "friend req-juno-1", "npc 31"})) << "the cancel";
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Accept_OrvikRequest(eRequestType::Friend, "req-juno-1", 0, kFriendId)));
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Accept_OrvikRequest(eRequestType::Npc, "", 31, "")));
  // The queue is emptied before the list is asked for, so the answer reflects both fills and
  // nothing of them is still pending.
  ASSERT_TRUE(QueueIdle());
  ASSERT_TRUE(listAgain());
  EXPECT_EQ(ids(), (Board{"own req-own-1-2"})) << "both filled";
}

TEST_F(BoardRequestsTest, TheOwnersProfileIsAskedOnlyForAnOwnerNeitherSideBlocked) {
  // The two lists are the two directions of a block: "blocked-1" was blocked by the player,
  // "blocker-1" has blocked the player. Neither may lead to a profile request, but the messages
  // differ.
  CDFriend::Get()->SetBlockOrvikPlayerIds(std::vector<proto::String>{std::string("blocked-1")});
  CDFriend::Get()->SetBlockerOrvikPlayerIds(std::vector<proto::String>{std::string("blocker-1")});
  ASSERT_TRUE(RunBeside(QmRequestBoard::_GetProfile_RequestInfo(FriendRow("req-1", "blocked-1"))));
  EXPECT_TRUE(Bodies(kProfile).empty());
  EXPECT_EQ(MessageIds().back(), QmRequestBoard::kBlock_User_Profile_Failed);

  Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(RunBeside(QmRequestBoard::_GetProfile_RequestInfo(FriendRow("req-2", "blocker-1"))));
  EXPECT_TRUE(Bodies(kProfile).empty());
  // Exactly one list so far: the owner who blocked the player makes the board be fetched again,
  // while the earlier call for "blocked-1" fetched none.
  EXPECT_EQ(Bodies(kMine).size(), 1u);
  EXPECT_EQ(MessageIds().back(), QmRequestBoard::kRequest_Failed_Already_Done);

  Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(RunBeside(QmRequestBoard::_GetProfile_RequestInfo(FriendRow("req-3", kFriendId))));
  ASSERT_EQ(Bodies(kProfile).size(), 1u);
  EXPECT_EQ(Text(Bodies(kProfile)[0], "targetPlayerId"), kFriendId);
  // Stops the test if no profile was handed over, since the next line dereferences the pointer.
  ASSERT_TRUE(told_->ownerProfile);
  EXPECT_EQ(told_->ownerProfile->nickname.value_or(""), "Juno");

  // The same result code as the "owner left the game" row of the fill test, now given to the
  // profile request; it has to end in the same message and another fetch of the board.
  Replies(R"({"replies": {")" + std::string(kProfile) + R"(": {"result": 100010}}})");
  ASSERT_TRUE(RunBeside(QmRequestBoard::_GetProfile_RequestInfo(FriendRow("req-4", kFriendId))));
  EXPECT_EQ(Bodies(kMine).size(), 2u) << "the owner left: the board again";
  EXPECT_EQ(MessageIds().back(), QmRequestBoard::kRequest_Failed_Already_Done);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(BoardRequestsTest, GivingUpEverythingInThePlazaKeepsThePlazaRequests) {
  // The channel reports "loopback-player-2" as present, the same id as the requester of the
  // scripted plaza request, so the request belongs to someone who is there.
  PlazaChannelPlayersSeam().Install(QmPlazaChannelPlayers([] {
    return std::optional<std::vector<std::string>>(std::vector<std::string>{"loopback-player-2"});
  }));
  // The answer to the give-up empties the own, the friends' and the NPCs' lists and says nothing
  // about the plaza, so the plaza request must survive from the earlier fetch.
  Replies(R"({"replies": {"dovrel_game://v1/request/getSquareRequests": {"data": {
      "squarePlayerRequests": [{"id": "req-plaza-1", "requester": "loopback-player-2", "itemId": 1, "itemCount": 1}],
      "squarePlayerInfo": {"loopback-player-2": {"playerId": "loopback-player-2", "nickname": "Kai"}}}},
    "dovrel_game://v1/request/giveUpAllRequest": {"data": {"myRequests": [], "friendRequests": [], "npcRequests": []}}}})");
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Get_Request_List(true)));
  ASSERT_EQ(CDRequest::Get()->GetSquareRequests().size(), 1u);
  // The fetch above has already told the board of its lists, so the record is cleared to leave
  // only what the give-up tells.
  told_->calls.clear();
  ASSERT_TRUE(RunBeside(QmRequestBoard::_GiveUpAllRequest_Orvik()));
  EXPECT_EQ(Bodies("dovrel_game://v1/request/giveUpAllRequest").size(), 1u);
  auto plaza = CDRequest::Get()->GetSquareRequests();
  ASSERT_EQ(plaza.size(), 1u);
  EXPECT_EQ(plaza[0]->RequestId(), "req-plaza-1");
  // A single "List" means that the lists were replaced once without keeping the scroll position
  // and that no "Settled" was sent.
  EXPECT_EQ(told_->calls, std::vector<std::string>{"List"}) << "the details close by type";
}

TEST_F(BoardRequestsTest, AReplaceSendsTheCashFlagOnlyForAPlayerRequestAndNamesItsRefusals) {
  constexpr const char* kNpc = "dovrel_game://v1/request/resetUserNpcRequest";
  constexpr const char* kPlayer = "dovrel_game://v1/request/resetUserPlayerRequest";
  auto npc = std::make_shared<CDRequestItem>(NpcRequest(31, 9));
  // The wallet is each reply's: the login's, and 1 cash less where the wait was paid off.
  auto cash = [] { return ClientData::MyUser()->Profile->Cash(); };
  // The last argument says whether the wait is paid off with cash. With false the flag still
  // travels, as false, and the cash stays at the login's 10.
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Reset_Request(FriendRow("req-1", kFriendId), false)));
  EXPECT_EQ(cash(), 10) << "a request filled by someone else is renewed for nothing";
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Reset_Request(FriendRow("req-2", kFriendId), true)));
  // The paid renewal costs 1, so 10 becomes 9.
  EXPECT_EQ(cash(), 9);
  // The NPC request is also reset with true, yet its body must carry no cash flag, and the cash is
  // still 9 afterwards.
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Reset_Request(npc, true)));
  auto players = Bodies(kPlayer);
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(Text(players[0], "requestId"), "req-1");
  // Both bodies must contain the flag before its value is read; a flag left out when false would
  // otherwise mean a null dereference on the next line.
  ASSERT_TRUE(players[0]->Find("useCash") && players[1]->Find("useCash"));
  EXPECT_FALSE(*players[0]->Find("useCash")->AsBool()) << "already filled by someone else: free";
  EXPECT_TRUE(*players[1]->Find("useCash")->AsBool());
  auto npcs = Bodies(kNpc);
  ASSERT_EQ(npcs.size(), 1u);
  EXPECT_EQ(Int64(npcs[0], "requestId"), 31);
  EXPECT_EQ(npcs[0]->Find("useCash"), nullptr);
  EXPECT_EQ(Gold(), 5000) << "the wallet of the reply";
  EXPECT_EQ(cash(), 9);
  EXPECT_EQ(told_->calls.back(), "List:keep");

  // The NPC reset is now refused with its own result code, which must lead to the message for a
  // failed pass and must not leave the packet wait held.
  Replies(R"({"replies": {")" + std::string(kNpc) + R"(": {"result": 590012}}})");
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Reset_Request(npc, false)));
  EXPECT_EQ(MessageIds().back(), QmRequestBoard::kRequest_Pass_Failed);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(BoardRequestsTest, TheHotTimeWaitsHalfASecondAndOnlyAnOnOffChangeRebuildsTheBalloon) {
  auto balloons = std::make_shared<RecordingBalloons>();
  FieldBalloonsSeam().Install(balloons);
  constexpr const char* kHot = "dovrel_game://v1/request/getRequestBoardHotTime";
  // Started directly, and not through RunBeside, because the test has to look at what was sent
  // while the routine is still waiting.
  rt::RoutineHandle run = QmRequest::DirectHost()->StartRoutine(QmRequestBoard::_GetRequestBoardHotTime());
  // 24 frames make 0.4 seconds, so a frame is a sixtieth of a second and the half second would end
  // at frame 30. Nothing may have been sent yet.
  for (int i = 0; i < 24; ++i) Frames(1);  // 0.4 s
  EXPECT_TRUE(Bodies(kHot).empty());
  ASSERT_TRUE(Pump([&] { return !run.IsRunning(); }));
  EXPECT_EQ(Bodies(kHot).size(), 1u);

  // Ticks are units of 100 nanoseconds, so dividing by 10000 gives milliseconds since the Unix
  // epoch, the unit of the reply's times. The server's clock is used, as the window is laid around
  // it.
  const int64_t now = (QmNetwork::CalculateServerUtcNow() - rt::DateTime::UnixEpoch).Ticks() / 10000;
  // The window runs from 86400000 milliseconds, one day, before now to one day after, so the time
  // the test takes cannot move the clock out of it. Only the gold rate differs from 1.0.
  const std::string on = R"({"replies": {")" + std::string(kMine) + R"(": {"data": {"currentHotTime": {"startTime": )" +
                         std::to_string(now - 86400000) + R"(, "endTime": )" + std::to_string(now + 86400000) +
                         R"(, "coolTimeBuffRate": 1.0, "rewardGoldBuffRate": 2.0, "rewardExpBuffRate": 1.0,
                             "rewardNpcGfBuffRate": 1.0, "requestCountBuffRate": 1.0}}}}})";
  Replies(on);
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Get_Request_List(true)));
  ASSERT_TRUE(CDRequest::Get()->EnableEvent());
  EXPECT_EQ(balloons->hotTime, 1);
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Get_Request_List(false)));
  EXPECT_EQ(balloons->hotTime, 1) << "still on: no rebuild";
  // A reply without currentHotTime is how the hot time ends here. The balloon is rebuilt for that
  // change, so the count goes from 1 to 2.
  Replies(R"({"replies": {")" + std::string(kMine) + R"(": {"data": {}}}})");
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Get_Request_List(false)));
  EXPECT_FALSE(CDRequest::Get()->EnableEvent());
  EXPECT_EQ(balloons->hotTime, 2);
  EXPECT_EQ(told_->calls.back(), "Fetched");
}

TEST_F(BoardRequestsTest, TheRecentPriceIsShownAndAFailureOffersToAskAgain) {
  constexpr const char* kRecent = "dovrel_game://v1/request/getRecentRequestSummary";
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Get_RecentRequestSaleSummary(1)));
  EXPECT_EQ(Int64(Bodies(kRecent)[0], "itemId"), 1);
  EXPECT_EQ(CDRequestReady::Get()->RecentRequestPrice(), 12);

  // The replies in the array are used up in order: the first request gets the refusal, the one
  // that follows gets the price 15.
  Replies(R"({"replies": {")" + std::string(kRecent) + R"(": [{"result": 600003}, {"data": {"popularPrice": 15}}]}})");
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Get_RecentRequestSaleSummary(1)));
  // Searches all the messages instead of taking the last, so the check does not depend on the
  // price box being the newest one shown.
  const auto ids = MessageIds();
  ASSERT_NE(std::find(ids.begin(), ids.end(), QmRequestBoard::kMarket_GetPrice_Fail), ids.end());
  // Only the price box is closed, and with OkYes, the answer that asks again. The new request then
  // goes through the queue, hence the wait for it to be idle before the counts are read.
  for (const auto& box : Ui().Shown())
    if (box->Spec().textId == QmRequestBoard::kMarket_GetPrice_Fail) box->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(QueueIdle());
  // Three requests in all: the first that gave 12, the refused one and the repeat. The price 15
  // below shows that the repeat's answer replaced the 12.
  EXPECT_EQ(Bodies(kRecent).size(), 3u);
  EXPECT_EQ(CDRequestReady::Get()->RecentRequestPrice(), 15);
}

}  // namespace
