// Guild management over the wire: join requests answered with the office and its marks kept in
// step, refusals that reload what went stale, leaving and disbanding that ask about the
// contribution, and a recovery whose wallet follows the reply only.

#include "context/guild/cd_guild_office.h"
#include "context/profile/cd_profile.h"
#include "network/messages/guild_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_guild_management.h"
#include "../social_requests_fixture.h"

namespace {

using Mgmt = QmRequestGuildManagement;
constexpr const char* kGuild = "dovrel_game://v1/guild/";
std::string Uri(const char* end) { return std::string(kGuild) + end; }

// Stands in for the lounge and counts the channel leaves towards home; the other calls do nothing.
// connecting stays false in these tests, so the chat server never appears to be in the middle of
// connecting.
struct RecordingLounge : IQmGuildLounge {
  int homes = 0;
  bool connecting = false;
  void SetGuildInfo(const GuildProfile&) override {}
  void ChannelJoin(int64_t) override {}
  void SetGuildMember(const GuildMember&) override {}
  void UpdateZoneVisible() override {}
  void GoDovrel() override {}
  bool IsChatServerConnecting() const override { return connecting; }
  void ChannelLeaveTowardsHome() override { ++homes; }
};

// What the office context tells its windows, in order.
struct RecordingOffice {
  std::vector<std::string> calls;
  std::vector<rt::ScopedConnection> listening;
  // The connections are kept in the recorder itself, because the handlers write to its calls and
  // must not outlast it. The office is captured by reference and has to stay alive as long as they
  // do.
  void Listen(CDGuildOffince& office) {
    // The list size is read when the signal fires, so the entry also shows that the list was
    // changed before the windows were told. One request left with the tab flag set is recorded as
    // "Requests:1:tab".
    listening.emplace_back(office.OnJoinRequestsChanged().Connect([this, &office](bool tab) {
      calls.push_back("Requests:" + std::to_string(office.RequestJoinGuildMeberList.size()) + (tab ? ":tab" : ""));
    }));
    listening.emplace_back(office.OnTransferListChanged().Connect([this] { calls.push_back("Transfer"); }));
    listening.emplace_back(office.OnKickOutListChanged().Connect([this] { calls.push_back("Kick"); }));
    listening.emplace_back(office.OnIntroductionSaved().Connect([this] { calls.push_back("HideMessage"); }));
    listening.emplace_back(office.OnContributionRecovered().Connect([this] { calls.push_back("BaseInfo"); }));
  }
};

// The id is set on the member and on its profile alike, so a lookup through either finds the same
// player.
std::shared_ptr<GuildMember> Requester(const char* id) {
  auto member = std::make_shared<GuildMember>();
  member->playerId = std::string(id);
  member->profile = std::make_shared<UserBriefProfile>();
  member->profile->playerId = std::string(id);
  return member;
}

}  // namespace

class GuildManagementRequestsTest : public SocialRequestsTest {
 protected:
  // The base SetUp comes first because the login profile and the contexts used after it are
  // expected to exist by then. The player starts in guild-2, the id that a member reload is later
  // checked to send.
  void SetUp() override {
    SocialRequestsTest::SetUp();
    GuildLoungeSeam().Install(lounge_);
    office_->Listen(*CDGuildOffince::Get());
    Profile().SetGuildID(std::string("guild-2"));
  }
  CDProfile& Profile() { return *ClientData::MyUser()->Profile; }
  // The current gold is copied into the record so that applying it changes the cash and leaves the
  // gold where it was.
  void SetCash(int32_t cash) {
    UserMoney money;
    money.gold = Profile().Gold();
    money.cashFree = cash;
    Profile().SetByDB(&money);
  }
  // Counts requests since the test began, not since the last step. A test that repeats an endpoint
  // therefore takes the count beforehand and compares against it.
  size_t Sent(const char* end) { return Bodies(Uri(end)).size(); }
  std::shared_ptr<RecordingLounge> lounge_ = std::make_shared<RecordingLounge>();
  std::shared_ptr<RecordingOffice> office_ = std::make_shared<RecordingOffice>();
};

TEST_F(GuildManagementRequestsTest, AnsweringTheLastJoinRequestClearsTheMarksAndAnAcceptanceReloadsTheMembers) {
  CDGuildOffince* office = CDGuildOffince::Get();
  for (const char* end : {"join/allow", "join/reject"}) {
    SCOPED_TRACE(end);
    // The same player is listed twice, so one answer must take out both rows. Removing just the
    // first match would leave one request and keep the marks up.
    office->RequestJoinGuildMeberList = {Requester("loopback-player-2"), Requester("loopback-player-2")};
    Profile().SetIsMemberRequest(true);
    Profile().SetIsGuildOfficMark(true);
    office_->calls.clear();
    const bool accept = std::string(end) == "join/allow";
    // Taken inside the loop because the acceptance pass has already sent one reload by the time
    // the rejection pass starts: the count goes from 0 to 1, then stays at 1.
    const size_t infos = Sent("info/get");
    // Queued instead of run beside, since an acceptance leads to a further request. QueueIdle
    // waits for that one too, and the extra frames give an unwanted reload after a rejection the
    // chance to show up.
    ASSERT_TRUE(Mgmt::Queue("QmRequest.Answer", accept ? Mgmt::_RequestGuildMemberAccept("loopback-player-2")
                                                      : Mgmt::_RequestGuildMemberReject("loopback-player-2")));
    ASSERT_TRUE(QueueIdle());
    Frames(5);
    EXPECT_EQ(Text(Bodies(Uri(end)).back(), "playerId"), "loopback-player-2");
    EXPECT_TRUE(office->RequestJoinGuildMeberList.empty());
    EXPECT_FALSE(Profile().IsMemberRequest());
    EXPECT_FALSE(Profile().IsGuildOfficMark());
    // Two rows went, yet the windows are told once, after the removal and without the tab flag.
    EXPECT_EQ(office_->calls, std::vector<std::string>{"Requests:0"});
    EXPECT_EQ(Sent("info/get"), infos + (accept ? 1 : 0)) << "only an acceptance reloads the members";
    if (accept) {
      EXPECT_EQ(Text(Bodies(Uri("info/get")).back(), "guildId"), "guild-2");
    }
  }
  // Requests remaining keep the mark.
  office->RequestJoinGuildMeberList = {Requester("loopback-player-2"), Requester("loopback-player-3")};
  // The loop left the office mark cleared, so finding it raised afterwards is the work of this
  // answer, with loopback-player-3 still waiting.
  ASSERT_TRUE(RunBeside(Mgmt::_RequestGuildMemberReject("loopback-player-2")));
  EXPECT_TRUE(Profile().IsGuildOfficMark());
  EXPECT_EQ(office->RequestJoinGuildMeberList.size(), 1u);
}

TEST_F(GuildManagementRequestsTest, StaleAnswersShowTheirBoxAndReloadWhatChanged) {
  for (const char* end : {"join/allow", "join/reject"}) {
    SCOPED_TRACE(end);
    Replies(R"({"replies": {")" + Uri(end) + R"(": {"result": 711101}}})");
    const size_t reloads = Sent("member/join/get");
    // The routine finishes with its box still open; it does not wait for the player. The box is
    // answered afterwards, and the list request is then pumped for.
    ASSERT_TRUE(RunBeside(std::string(end) == "join/allow" ? Mgmt::_RequestGuildMemberAccept("p")
                                                           : Mgmt::_RequestGuildMemberReject("p")));
    EXPECT_EQ(MessageIds().back(), Mgmt::kAlready_Cancle_Guild_Admission);
    Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
    ASSERT_TRUE(Pump([&] { return Sent("member/join/get") == reloads + 1; }));
    ASSERT_TRUE(QueueIdle());
  }
  // A reloaded list is announced with the tab flag, unlike an answered request, which is announced
  // as plain "Requests:0".
  EXPECT_EQ(office_->calls.back(), "Requests:1:tab");

  // The chosen master left: the office information is asked for before the box.
  Replies(R"({"replies": {"dovrel_game://v1/guild/transferMaster": {"result": 711102}}})");
  office_->calls.clear();
  ASSERT_TRUE(Mgmt::Queue("QmRequest._RequestTransGuildMaster", Mgmt::_RequestTransGuildMaster("gone-1")));
  // The box is still unanswered here, so the office request must not depend on the player pressing
  // OK.
  ASSERT_TRUE(Pump([&] { return Sent("info/get") == 1; }));
  EXPECT_EQ(MessageIds().back(), Mgmt::kAlready_DropOut_Guild);
  Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(office_->calls, std::vector<std::string>{"Transfer"});
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}

TEST_F(GuildManagementRequestsTest, LeavingAsksAboutTheContributionOrGivesItUpAndGoesHome) {
  // The reply's member record has no contribution left.
  Replies(R"({"replies": {"dovrel_game://v1/guild/leave": {"data": {"userGuildMember": {"playerId": "{player}", "userContribution": 0}}}}})");
  // With a contribution of 0 the leave goes on by itself to a recovery with yesOrNo false, and the
  // test answers no box on the way.
  ASSERT_TRUE(Mgmt::Queue("QmRequest._RequestLeaveoutGuild", Mgmt::_RequestLeaveoutGuild(kOwnId)));
  ASSERT_TRUE(Pump([&] { return Sent("recoverContribution") == 1; }));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(lounge_->homes, 1);
  EXPECT_FALSE(Flag(Bodies(Uri("recoverContribution")).back(), "yesOrNo"));
  EXPECT_EQ(Bodies(Uri("leave")).back()->Find("playerId"), nullptr) << "the argument is not sent";

  // With a contribution the player is asked; OK with too little cash asks nothing of the server.
  Replies(R"({"replies": {"dovrel_game://v1/guild/leave": {"data": {"userGuildMember": {"playerId": "{player}", "userContribution": 30}}}}})");
  // The price is 50, as the wallet check at the end shows: 10 is too little and the later 80 is
  // enough.
  SetCash(10);
  const int64_t gold = Profile().Gold();
  ASSERT_TRUE(RunBeside(Mgmt::_RequestLeaveoutGuild(kOwnId)));
  EXPECT_EQ(MessageIds().back(), Mgmt::kRestore_Dpoint);
  Mgmt::AskRecoverContribution(true);  // one question at a time
  const std::vector<int32_t> boxes = MessageIds();
  EXPECT_EQ(std::count(boxes.begin(), boxes.end(), Mgmt::kRestore_Dpoint), 1);
  Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  // A request that must not be sent cannot be pumped for, so some frames pass instead. The count
  // of 1 is the recovery given up in the first leave.
  Frames(10);
  EXPECT_EQ(Sent("recoverContribution"), 1u);
  EXPECT_EQ(Profile().Cash(), 10) << "nothing taken by the client";

  // Enough cash: the recovery goes, and the wallet is what the reply says.
  SetCash(80);
  // The earlier box has been answered, so the question can be put again.
  Mgmt::AskRecoverContribution(false);
  Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return Sent("recoverContribution") == 2; }));
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Flag(Bodies(Uri("recoverContribution")).back(), "yesOrNo"));
  ASSERT_FALSE(office_->calls.empty());
  EXPECT_EQ(office_->calls.back(), "BaseInfo") << "the join window hears the recovery";
  EXPECT_EQ(Profile().Gold(), 5000);
  // The reply says 10 - 50 = -40. A client that subtracted the price from its own 80 would hold 30
  // instead.
  EXPECT_EQ(Profile().Cash(), 10 - 50) << "the sample reply's wallet (the login's less the price), not the 80 held before";
  (void)gold;
}

TEST_F(GuildManagementRequestsTest, ADisbandNamingTheOwnUserIdAndARecoveryWithNothingToRecoverChangeNothing) {
  Profile().SetGuildType(1);
  Profile().SetGuildState(2);
  Replies(R"({"replies": {"dovrel_game://v1/guild/disband": {"data": {"guildId": "loopback-player-1", "guildMember": {"playerId": "loopback-player-1", "state": 0}}}}})");
  // The reply carries state 0 and a guild id equal to the player's own id. That id makes the whole
  // reply void: the state stays 2 instead of falling to 0, and nobody is sent home.
  ASSERT_TRUE(RunBeside(Mgmt::_RequestDisbandGuildMember()));
  EXPECT_EQ(Profile().GuildState(), 2);
  EXPECT_EQ(Profile().GuildID().value_or(""), "guild-2");
  EXPECT_EQ(lounge_->homes, 0);

  // The embedded default's disband: the member record applies and the guild id follows the reply.
  ReplyFile("social_replies.json");
  // Queued because an applied disband is followed by a recovery request, which the pump waits for.
  ASSERT_TRUE(Mgmt::Queue("QmRequest._RequestDisbandGuildMember", Mgmt::_RequestDisbandGuildMember()));
  ASSERT_TRUE(Pump([&] { return Sent("recoverContribution") == 1; }));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Profile().GuildState(), 0);
  EXPECT_TRUE(Profile().GuildID().value_or("").empty());

  Replies(R"({"replies": {"dovrel_game://v1/guild/recoverContribution": {"result": 711007}}})");
  // 700 differs from the 5000 gold in the sample wallet, so a wallet applied despite the refusal
  // would be noticed.
  Profile().SetGold(700);
  ASSERT_TRUE(RunBeside(Mgmt::_RequestRecoverContribution(true)));
  EXPECT_EQ(MessageIds().back(), Mgmt::kNomore_Dpoint) << "the text comes from the message table";
  EXPECT_EQ(Profile().Gold(), 700);
}

TEST_F(GuildManagementRequestsTest, MasterChangesMessageAndMarkReachTheirPlaces) {
  Profile().SetIsGuildOfficMark(true);
  ASSERT_TRUE(RunBeside(Mgmt::_RequestTransGuildMaster("loopback-player-2")));
  EXPECT_FALSE(Profile().IsGuildOfficMark());
  EXPECT_EQ(Text(Bodies(Uri("transferMaster")).back(), "playerId"), "loopback-player-2");
  Profile().SetIsChangeMaster(true);
  // The transfer above cleared the office mark. With a member request still pending, confirming
  // the change of master takes away its own flag but must end with the office mark raised.
  Profile().SetIsMemberRequest(true);
  ASSERT_TRUE(RunBeside(Mgmt::_RequestConfirmChangeMaster()));
  EXPECT_FALSE(Profile().IsChangeMaster());
  EXPECT_TRUE(Profile().IsGuildOfficMark());
  CDGuildOffince::Get()->GuildMeberList = {Requester("loopback-player-2")};
  ASSERT_TRUE(RunBeside(Mgmt::_RequestKickoutGuildMember("loopback-player-2")));
  EXPECT_TRUE(CDGuildOffince::Get()->GuildMeberList.empty());
  ASSERT_TRUE(RunBeside(Mgmt::_Edit_GuildMessage("Welcome, neighbours")));
  EXPECT_EQ(Text(Bodies(Uri("info/change")).back(), "desc"), "Welcome, neighbours");
  // The list covers the test from its start, so a successful transfer and the confirmation told
  // the office windows nothing; "Transfer" is heard in the stale case.
  EXPECT_EQ(office_->calls, (std::vector<std::string>{"Kick", "HideMessage"}));
  ASSERT_TRUE(RunBeside(Mgmt::_SetGuildProfileUrl(6, true, "mark.png", "mark_thumb.png", "", "")));
  auto mark = Bodies(Uri("info/setMarkImage")).back();
  EXPECT_EQ(Text(mark, "filename"), "mark.png");
  EXPECT_EQ(Text(mark, "thumbFilename"), "mark_thumb.png");
}
