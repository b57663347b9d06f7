// Push dispatch over the wire: game-server pushes to their handlers in arrival order, the login
// pushes parked until play starts, the kick push, and the platform's online notifications.

#include <string>
#include <vector>

#include "build_paths.h"
#include "engine_log_capture.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/push_data.h"
#include "network/messages/chat_messages.h"
#include "network/messages/login_messages.h"
#include "network/messages/push_messages.h"
#include "network/messages/social_records.h"
#include "network/qm_game_server_message.h"
#include "network/qm_online_push.h"
#include "../network_loopback_fixture.h"
#include "platform/ov_system.h"
#include "runtime/engine/application.h"

namespace {

using Quenmar::GameData::DBC_PushData;

// The handlers set up here turn each push into a line of seen_, so a test pushes from the loopback
// server, pumps frames until seen_ has the expected size, then compares the lines and their order.
// Pushes without a handler here leave no line and need another sign that they arrived.
class PushDispatchTest : public NetworkLoopbackTest {
 protected:
  // Both dispatchers are reset before the listeners are registered and the handlers set, so that
  // no state from an earlier test is carried into this one.
  void SetUp() override {
    NetworkLoopbackTest::SetUp();
    QmGameServerMessage::ResetForTests();
    QmOnlinePush::ResetForTests();
    QmRegisterPushListeners();
    messages_ = QmGameServerMessage::Get();
    // The line carries the list's size. A null list counts as 0, so it reads the same as an empty
    // one.
    messages_->SetHandler<FriendInfosGsm>([this](const FriendInfosGsm& m) {
      seen_.push_back("FriendInfosGsm " + std::to_string(m.friendInfos ? m.friendInfos->size() : 0));
    });
    // This line carries the first id instead of a count. It ends in an empty text when the list is
    // null or empty, or when its first id is null.
    messages_->SetHandler<BlockerIdsGsm>([this](const BlockerIdsGsm& m) {
      seen_.push_back("BlockerIdsGsm " + (m.blockerIds && !m.blockerIds->empty()
                                              ? m.blockerIds->front().value_or("")
                                              : std::string()));
    });
    messages_->SetHandler<GuildMemberInfosGsm>([this](const GuildMemberInfosGsm& m) {
      seen_.push_back("GuildMemberInfosGsm " +
                      std::to_string(m.guildMembers ? m.guildMembers->size() : 0));
    });
    messages_->SetHandler<AddedUserQuestGsm>([this](const AddedUserQuestGsm& m) {
      seen_.push_back("AddedUserQuestGsm " +
                      std::to_string(m.addedUserQuests ? m.addedUserQuests->size() : 0));
    });
    messages_->SetHandler<ChatCsm>([this](const ChatCsm&) { seen_.push_back("ChatCsm"); });
  }
  // The handlers capture this, so the dispatcher is reset while the fixture still exists. The push
  // table is cleared too, because one test loads rows into it and the next must not find them.
  void TearDown() override {
    QmGameServerMessage::ResetForTests();
    QmOnlinePush::ResetForTests();
    DBC_PushData::Clear();
    NetworkLoopbackTest::TearDown();
  }

  QmGameServerMessage* messages_ = nullptr;
  std::vector<std::string> seen_;
};

TEST_F(PushDispatchTest, ImmediatePushesReachTheirHandlersInArrivalOrder) {
  server_.Push("quest/AddedUserQuestGsm", R"({"addedUserQuests": {"11": {}, "12": {}}})");
  server_.Push("ChatCsm", R"({"messages": []})");
  server_.Push("login/FriendInfosGsm", R"({"friendInfos": [{}]})");
  server_.Push("push://v1/online/onMessage", R"({"noPushDataId": true})");  // no handler here
  server_.Push("GuildMemberInfosGsm", R"({"guildMembers": [{}, {}]})");
  // Five pushes are sent but four lines are awaited. The online message stands before the last
  // push, so reaching the fourth line also shows that it did not hold up the stream.
  ASSERT_TRUE(PumpUntil([&] { return seen_.size() == 4; }));
  EXPECT_EQ(seen_, (std::vector<std::string>{"AddedUserQuestGsm 2", "ChatCsm", "FriendInfosGsm 1",
                                             "GuildMemberInfosGsm 2"}));
}

// A push whose body does not map is dropped with a line that names its member (never its body),
// not applied as an empty record; the pushes around it go on.
TEST_F(PushDispatchTest, APushThatDoesNotMapIsLoggedAndDropped) {
  // The capture has to exist before the push is handled, or the error line would be missed.
  testing_support::EngineLogCapture log;
  // level is an int and gets a text, three steps deep, so the logged path must go through the list
  // element and the nested record.
  server_.Push("login/FriendInfosGsm", R"({"friendInfos": [{"briefProfile": {"level": "zz-high"}}]})");
  server_.Push("GuildMemberInfosGsm", R"({"guildMembers": [{}]})");
  // The guild push comes second, so its line shows that the friend push has already been dealt
  // with. Had that one been applied, its line would stand first.
  ASSERT_TRUE(PumpUntil([&] { return seen_.size() == 1; }));
  EXPECT_EQ(seen_, std::vector<std::string>{"GuildMemberInfosGsm 1"});
  const std::vector<std::string> errors = log.Texts(rt::LogType::Error);
  ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("QmGameServerMessage: a push that does not map is dropped: "
                           "FriendInfosGsm.friendInfos[].briefProfile.level (int): received a text"),
            std::string::npos)
      << errors[0];
  EXPECT_EQ(errors[0].find("zz-"), std::string::npos);
}

TEST_F(PushDispatchTest, LoginPushesAreParkedUntilPlayStartsThenRunInTableOrder) {
  auto script = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/login_chain.json");
  ASSERT_TRUE(script.has_value());
  Replies(*script);
  // What the login response's handler does on success.
  bool loggedIn = false;
  rt::RoutineHandle login = QmNetwork::Get()->RequestOrvik<Login2Res>(
      std::make_shared<Login2Req>(),
      [&](Ref_CmdResult code, Login2Res&, const EventArgs&, const Res_OrvikSubInfo*) {
        if (code == Ref_CmdResult::SUCCESS) {
          // Parking starts inside the reply handler because the login pushes follow the reply.
          // Started any later, some of them could already have run at once.
          messages_->ParkLoginPushes();
          loggedIn = true;
        }
        return eCommonResponse::NextExecute;
      });
  // The pushes were parked by the response handler, which ran before them (one main-thread
  // action per frame, reply first). A later friend push replaces the parked one.
  ASSERT_TRUE(PumpUntil([&] { return loggedIn && messages_->MissingLoginPushes().empty(); }));
  server_.Push("login/FriendInfosGsm", R"({"friendInfos": [{}, {}, {}]})");
  server_.Push("ChatCsm", R"({"messages": []})");  // runs at once: everything before it arrived
  ASSERT_TRUE(PumpUntil([&] { return !seen_.empty(); }));
  EXPECT_EQ(seen_, std::vector<std::string>{"ChatCsm"});
  EXPECT_TRUE(login.IsDone());
  // Cleared so that the next comparison holds nothing but what the parked pushes add.
  seen_.clear();

  // The parked pushes run inside this call, so the result is checked without pumping. The friend
  // push arrived last and still comes first, which shows that arrival order does not count here.
  // Parked classes without a handler in this fixture leave no line.
  messages_->ExecuteParkedLoginPushes();
  EXPECT_EQ(seen_, (std::vector<std::string>{"FriendInfosGsm 3", "BlockerIdsGsm loopback-player-9",
                                             "GuildMemberInfosGsm 3"}));
  // Every class runs at once from now on.
  server_.Push("login/FriendInfosGsm", R"({"friendInfos": []})");
  // Three lines come from the parked pushes, and the fourth is this new one.
  ASSERT_TRUE(PumpUntil([&] { return seen_.size() == 4; }));
  EXPECT_EQ(seen_.back(), "FriendInfosGsm 0");
  // A push that ran at once is not kept as a parked value.
  EXPECT_FALSE(messages_->IsHaveValue<FriendInfosGsm>());
}

TEST_F(PushDispatchTest, ParkedClassWithoutAPushIsMissingAndTurnsImmediateAtPlayStart) {
  messages_->ParkLoginPushes();
  server_.Push("login/GuestBookInfoGsm", R"({"recentGuestBooks": []})");
  // The fixture sets no handler for the guest book, so the wait asks the dispatcher for the parked
  // value instead of watching seen_.
  ASSERT_TRUE(PumpUntil([&] { return messages_->IsHaveValue<GuestBookInfoGsm>(); }));
  auto missing = messages_->MissingLoginPushes();
  ASSERT_EQ(missing.size(), 11u);  // the guest book is not waited for
  EXPECT_EQ(missing.front(), "GoodsDiscountRateInfoGsm");
  EXPECT_EQ(missing.back(), "GuildMemberInfosGsm");
  // Play starts although none of the eleven awaited classes has arrived. The blocker push sent
  // afterwards must reach its handler directly, without being parked.
  messages_->ExecuteParkedLoginPushes();
  server_.Push("login/BlockerIdsGsm", R"({"blockerIds": ["x"]})");
  ASSERT_TRUE(PumpUntil([&] { return seen_.size() == 1; }));
  EXPECT_EQ(seen_[0], "BlockerIdsGsm x");
}

struct KickCase {
  const char* name;
  int reason;
  bool ownDevice;
  int expectedBox;  // 0: none
};

// The cases show that the reason and the device decide together: reason 0 opens a box for another
// device but not for this one, reason 1 opens one even on this device, and reason 2 opens none.
TEST_F(PushDispatchTest, KickOpensItsBoxOnlyForAnotherDeviceOrTheSupportDeskAndQuitsOnOk) {
  const KickCase cases[] = {
      {"own device", 0, true, 0},
      {"other device", 0, false, 8000},
      {"support desk", 1, true, 8001},
      {"leaving", 2, false, 0},
  };
  int before = 0;
  BeforeKickNoticeSeam().Install(QmBeforeKickNotice([&] { ++before; }));
  for (const KickCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The shown boxes and the quit request are checked per case, so both are reset each time.
    // Otherwise the quit from "other device" would still be set in a later case.
    QmUiServices::Reset();
    rt::Application::Reset();
    // The answer is queued before the push is sent, so it is ready when the box opens during the
    // pumping.
    QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);
    const std::string device = c.ownDevice ? OVSystem::deviceId() : "OTHER-DEVICE";
    server_.Push("kick/KickUserGsm", R"({"playerId": "p", "reason": )" + std::to_string(c.reason) +
                                         R"(, "deviceId": ")" + device + R"("})");
    server_.Push("ChatCsm", R"({"messages": []})");  // a marker: the kick was handled before it
    // seen_ keeps growing over the cases, so the wait is for one line more than before, not for a
    // fixed size.
    const size_t marks = seen_.size();
    ASSERT_TRUE(PumpUntil([&] { return seen_.size() == marks + 1; }));
    const auto& shown = QmHeadlessUi()->Shown();
    if (c.expectedBox == 0) {
      EXPECT_TRUE(shown.empty());
      EXPECT_FALSE(rt::Application::IsQuitRequested());
    } else {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0]->Spec().source, QmMsgBoxSource::FreeBundleString);
      EXPECT_EQ(shown[0]->Spec().textId, c.expectedBox);
      EXPECT_TRUE(rt::Application::IsQuitRequested());
    }
  }
  // Two of the four cases open a box, and the notice hook ran for those and not for the silent
  // ones.
  EXPECT_EQ(before, 2);
}

TEST_F(PushDispatchTest, OnlineNotificationsRunTheirKindWithTheMappedRecord) {
  // The table gets rows for kinds 6 and 13 and none for 7, so the test can tell a kind with a row
  // from one that merely has an action.
  auto built = Quenmar::GameData::QmBuildImage(
      {"CREATE TABLE PushData (Value INTEGER, PushPlace INTEGER, Online INTEGER, Offline INTEGER,"
       " PushTitle_Kor TEXT, PushTitle_Eng TEXT, PushTitle_Jpn TEXT, PushDesc_Kor TEXT,"
       " PushDesc_Eng TEXT, PushDesc_Jpn TEXT, IsTestData INTEGER);"
       "INSERT INTO PushData VALUES (6, 0, 1, 0, 't', 't', 't', 'd', 'd', 'd', 0),"
       " (13, 0, 1, 0, 't', 't', 't', 'd', 'd', 'd', 0);"});
  ASSERT_TRUE(built.bytes.has_value()) << built.error;
  DBC_PushData::LoadByEditor(Quenmar::GameData::MakeImageBytes(std::move(*built.bytes)));
  std::vector<std::string> buyers;
  int timeline = 0;
  QmOnlinePush::SetKindAction(6, [&](const OVValue& data, const DBC_PushData&) {
    auto market = QmOnlinePush::GetPushData<QmOnlinePush_Market>(data);
    if (market) buyers.push_back(market->buyerId.value_or("?"));
  });
  QmOnlinePush::SetKindAction(13, [&](const OVValue&, const DBC_PushData&) { ++timeline; });
  // Kind 7 shares the counter with 13. If it ran without a row, the total would be 3 instead of 2.
  QmOnlinePush::SetKindAction(7, [&](const OVValue&, const DBC_PushData&) { ++timeline; });
  QmOnlinePush::SetKindAction(
      14, [](const OVValue&, const DBC_PushData&) { throw std::runtime_error("broken"); });

  server_.Push("push://v2/online/onMessage",
               R"({"pushDataId": 6, "pushData": {"saleId": "s1", "buyerId": "b7"}})");
  server_.Push("push://v2/online/onMessage", R"({"pushDataId": 13, "pushData": {}})");
  // A message without pushData still runs its action, so this one counts as well.
  server_.Push("push://v2/online/onMessage", R"({"pushDataId": 13})");
  server_.Push("push://v2/online/onMessage", R"({"pushDataId": 7, "pushData": {}})");  // no row
  server_.Push("push://v2/online/onMessage", R"({"pushDataId": "6", "pushData": []})");
  server_.Push("ChatCsm", R"({"messages": []})");
  // ChatCsm is sent last, so its line means that all the online messages before it have been
  // handled.
  ASSERT_TRUE(PumpUntil([&] { return seen_.size() == 1; }));
  EXPECT_EQ(buyers, std::vector<std::string>{"b7"});  // a list is no record
  EXPECT_EQ(timeline, 2);
}

}  // namespace
