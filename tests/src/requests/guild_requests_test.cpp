// Guild membership and the lounge over the wire.

#include "context/guild/cd_guild.h"
#include "context/guild/cd_guild_office.h"
#include "context/guild/cd_guild_popups.h"
#include "context/profile/cd_profile.h"
#include "flow/wiring/qm_client_wiring.h"
#include "network/messages/guild_messages.h"
#include "requests/qm_request_guild.h"
#include "../social_requests_fixture.h"
#include "shown_windows_presenter.h"

namespace {

// Keeps the two ways home apart: homes counts GoDovrel and channelLeaves counts
// ChannelLeaveTowardsHome. Joined channel ids are stored in order, so a test can check both which
// channel was joined and how often. A profile without a name is recorded as an empty string.
struct RecordingGuildLounge : IQmGuildLounge {
  std::vector<int64_t> joins;
  int members = 0, zones = 0, homes = 0;
  std::string guildName;
  void SetGuildInfo(const GuildProfile& profile) override { guildName = profile.name.value_or(""); }
  void ChannelJoin(int64_t ccId) override { joins.push_back(ccId); }
  void SetGuildMember(const GuildMember&) override { ++members; }
  void UpdateZoneVisible() override { ++zones; }
  void GoDovrel() override { ++homes; }
  bool connecting = false;
  int channelLeaves = 0;
  bool IsChatServerConnecting() const override { return connecting; }
  void ChannelLeaveTowardsHome() override { ++channelLeaves; }
};

// What the guild windows hear from the contexts the replies fill, and the windows the replies
// open by type (the attendance result, the donation record) or ask about (the office shows).
struct RecordingGuildWindows : ShownWindowsPresenter {
  RecordingGuildWindows()
      : ShownWindowsPresenter({eQmWindowType::Guild_Attend_Result, eQmWindowType::Popup_guild_donation,
                               eQmWindowType::Guild_Office_Main}) {}
  std::vector<std::string> calls;
  std::vector<int32_t> results;  // the reward ids named as the result opened
  std::vector<rt::ScopedConnection> heard;
  // Signals from several contexts go into one list, so their order across windows is kept. Entries
  // that concern a single guild carry its id, as in "Full:guild-7", which lets a test tell the
  // right row from another.
  void Listen() {
    CDGuildJoin* join = CDGuildJoin::Get();
    heard.emplace_back(join->OnGuildListReplied().Connect([this] { calls.push_back("Rows"); }));
    heard.emplace_back(join->OnJoinStateChanged().Connect([this](const std::string& id) { calls.push_back("Slot:" + id); }));
    heard.emplace_back(join->OnGuildFull().Connect([this](const std::string& id) { calls.push_back("Full:" + id); }));
    heard.emplace_back(CDGuild::Get()->OnMembers().Connect([this] { calls.push_back("Members"); }));
    heard.emplace_back(CDGuild::Get()->OnAttended().Connect([this] { calls.push_back("Attended"); }));
    heard.emplace_back(CDGuildOffince::Get()->OnOfficeChanged().Connect([this] { calls.push_back("Office"); }));
    // The size is read from the popup's own data as the signal fires, so "Donations:2" also shows
    // that the records were in place before the window was told.
    heard.emplace_back(CDGuildDonationPopup::Get()->OnDonationData().Connect([this] {
      calls.push_back("Donations:" + std::to_string(CDGuildDonationPopup::Get()->OrvikGuildInfo.size()));
    }));
  }
  // The base call has to come first: it records the window in opened, whose last entry is read
  // next. The reward count is taken at this moment, so a reply that filled it in after opening the
  // window would be caught with the old number.
  void ShowWindow(rt::Component* window) override {
    ShownWindowsPresenter::ShowWindow(window);
    if (opened.back() == eQmWindowType::Guild_Attend_Result) results.push_back(CDGuildAttendResult::Get()->ReceivedIdCount);
  }
};

}  // namespace

class GuildRequestsTest : public SocialRequestsTest {
 protected:
  // The base SetUp runs first, so the lounge and the presenter installed here are the ones in
  // place during the test. Listening starts last, once the contexts are ready to be connected to.
  void SetUp() override {
    SocialRequestsTest::SetUp();
    GuildLoungeSeam().Install(lounge_);
    UiPresenterSeam().Install(guildWindows_);
    guildWindows_->Listen();
  }
  CDProfile& Profile() { return *ClientData::MyUser()->Profile; }
  std::shared_ptr<RecordingGuildLounge> lounge_ = std::make_shared<RecordingGuildLounge>();
  std::shared_ptr<RecordingGuildWindows> guildWindows_ = std::make_shared<RecordingGuildWindows>();
};

// Founding: the wallet and the membership change only by what an accepted founding carries; a
// refusal shows its reason and leaves the wallet as it was.
TEST_F(GuildRequestsTest, AFoundingChangesTheWalletOnlyWhenTheServerAcceptsIt) {
  struct Case {
    int errorCode;
    int32_t box;
  };
  // These codes travel as errorCode inside the reply's data, not as the result of the request. The
  // exchange itself succeeds, so the founding must look into the record to learn that it was
  // refused.
  const Case refusals[] = {{1001, QmRequestGuild::kMake_Account_Failed_Nick_Letter},
                           {100011, QmRequestGuild::kInput_GuildName_Failed_Included_BanWord},
                           {100012, QmRequestGuild::kInput_GuildName_Failed_Equal_BanWord},
                           {710000, QmRequestGuild::kInput_GuildName_Failed_Occupied},
                           {711004, QmRequestGuild::kGrace_Period_Guild_Admission}};
  for (const Case& c : refusals) {
    SCOPED_TRACE(c.errorCode);
    // Set again for each case, and unlike the 1 gold in the refusal: had the reply's wallet been
    // applied, the check below would read 1 instead of 900.
    Profile().SetGold(900);
    Replies(R"({"replies": {"dovrel_game://v1/guild/create": {"data": {"errorCode": )" + std::to_string(c.errorCode) +
            R"(, "userMoney": {"gold": 1}}}}})");
    ASSERT_TRUE(RunBeside(QmRequestGuild::_CreateGuild("Garden")));
    EXPECT_EQ(MessageIds().back(), c.box);
    EXPECT_EQ(Profile().Gold(), 900);
    EXPECT_TRUE(Profile().GuildID().value_or("").empty());
  }
  // Accepted without the guild's record: nothing is applied and no success is shown.
  Replies(R"({"replies": {"dovrel_game://v1/guild/create": {"data": {"errorCode": 0, "userMoney": {"gold": 1}}}}})");
  // No new box is expected, and the last id would still be that of the previous refusal, so the
  // number of boxes is compared instead. An errorCode of 0 is not enough for the wallet to be
  // taken over.
  const size_t boxes = MessageIds().size();
  ASSERT_TRUE(RunBeside(QmRequestGuild::_CreateGuild("Garden")));
  EXPECT_EQ(Profile().Gold(), 900);
  EXPECT_EQ(MessageIds().size(), boxes);
  // Accepted: the wallet from the reply, the new guild, the founder's record, the success box.
  ReplyFile("social_replies.json");
  ASSERT_TRUE(RunBeside(QmRequestGuild::_CreateGuild("Mira's Garden")));
  EXPECT_EQ(Text(Bodies("dovrel_game://v1/guild/create").back(), "name"), "Mira's Garden");
  // 5000 - 5000000 is -4995000, taken over as it stands even though it is negative. Subtracting
  // the price from the 900 held before would give -4999100, so the figure can come from the reply
  // alone.
  EXPECT_EQ(Profile().Gold(), 5000 - 5000000) << "the sample answer is the login's wallet less the founding price";
  EXPECT_EQ(Profile().GuildID().value_or(""), "guild-2");
  EXPECT_EQ(MessageIds().back(), QmRequestGuild::kCreate_Guild_Success);
  // The guild's name is the one text inserted into the success box, with its apostrophe unchanged.
  EXPECT_EQ(LastInserts(), std::vector<std::string>{"Mira's Garden"});
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_BuildGuild));
}

TEST_F(GuildRequestsTest, AJoinRequestRecordsThePendingGuildAndAFullGuildMarksItsOwnRow) {
  ASSERT_TRUE(RunBeside(QmRequestGuild::_RequestGuildJoin("guild-1")));
  EXPECT_EQ(Profile().GuildID().value_or(""), "guild-1");
  // State 1 goes with a request still waiting for the guild's answer; the tests below find state 2
  // once the player has been accepted.
  EXPECT_EQ(Profile().GuildState(), 1);
  EXPECT_EQ(guildWindows_->calls.back(), "Slot:guild-1");
  struct Case {
    int code;
    int32_t box;
    const char* call;
  };
  // Unlike the founding's codes, these arrive as the result of the request. A null call means that
  // no window is told; just the full guild has a row to mark.
  const Case cases[] = {{711004, QmRequestGuild::kGrace_Period_Guild_Admission, nullptr},
                        {711006, QmRequestGuild::kMaximum_Guild_Members, "Full:guild-7"},
                        {711100, QmRequestGuild::kNoMore_Guild_Admission, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    guildWindows_->calls.clear();
    Replies(R"({"replies": {"dovrel_game://v1/guild/join/try": {"result": )" + std::to_string(c.code) + "}}}");
    ASSERT_TRUE(RunBeside(QmRequestGuild::_RequestGuildJoin("guild-7")));
    EXPECT_EQ(MessageIds().back(), c.box);
    // The whole list is compared, so an extra signal fails as well. The id reported is guild-7,
    // the one asked for, and not the pending guild-1.
    EXPECT_EQ(guildWindows_->calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    EXPECT_EQ(Profile().GuildID().value_or(""), "guild-1") << "a refused request keeps the pending one";
  }
}

TEST_F(GuildRequestsTest, CancellingAJoinRequestClearsItOrReportsThatTheGuildAcceptedIt) {
  Profile().SetGuildID(std::string("guild-1"));
  Replies(R"({"replies": {"dovrel_game://v1/guild/join/cancle": {"result": 711101}}})");
  ASSERT_TRUE(RunBeside(QmRequestGuild::_CancelGuildJoin("guild-1")));
  EXPECT_EQ(MessageIds().back(), QmRequestGuild::kAlready_Reject_Guild_Admission);
  // The fallback "x" tells an empty id from a missing one: the profile must hold an empty string,
  // since an unset id would read as "x" and fail.
  EXPECT_EQ(Profile().GuildID().value_or("x"), "");
  EXPECT_TRUE(Bodies("dovrel_game://v1/guild/join/cancle").back()->Find("guildId") == nullptr) << "the id is not sent";
  // The cancellation came too late because the guild had already accepted. The player is then a
  // member, so the state moves to 2 although the request itself failed.
  Replies(R"({"replies": {"dovrel_game://v1/guild/join/cancle": {"result": 710001}}})");
  ASSERT_TRUE(RunBeside(QmRequestGuild::_CancelGuildJoin("guild-1")));
  EXPECT_EQ(MessageIds().back(), QmRequestGuild::kAccepted_This_Guild);
  EXPECT_EQ(Profile().GuildState(), 2);
}

TEST_F(GuildRequestsTest, EnteringTheLoungeJoinsTheGuildsChannelOnlyWithItsProfile) {
  ASSERT_TRUE(RunBeside(QmRequestGuild::_RequestEnterGuildLounge(false)));
  EXPECT_FALSE(Flag(Bodies("dovrel_game://v1/guild/lounge/enter").back(), "reload"));
  // 31 is the channel id in the sample reply's guild profile; the request does not name a channel.
  EXPECT_EQ(lounge_->joins, std::vector<int64_t>{31});
  EXPECT_EQ(lounge_->guildName, "Meadow Club");
  EXPECT_EQ(lounge_->members, 1);
  EXPECT_EQ(Profile().GuildState(), 2);
  // Without the guild's profile: no channel; without the member record: the mark stays.
  Profile().SetIsGuildOfficMark(true);
  Replies(R"({"replies": {"dovrel_game://v1/guild/lounge/enter": {"data": {"guildZoneList": []}}}})");
  ASSERT_TRUE(RunBeside(QmRequestGuild::_RequestEnterGuildLounge(false)));
  // The one join is left over from the first entry; a second would mean a channel was joined
  // without a profile.
  EXPECT_EQ(lounge_->joins.size(), 1u);
  EXPECT_TRUE(Profile().IsGuildOfficMark());
  // A player no longer in the guild is told so on entry, not on a reload.
  Replies(R"({"replies": {"dovrel_game://v1/guild/lounge/enter": {"result": 711102}}})");
  ASSERT_TRUE(RunBeside(QmRequestGuild::_RequestEnterGuildLounge(false)));
  EXPECT_EQ(MessageIds().back(), QmRequestGuild::kKickOut_Guild_Members);
  // The box from the entry above would still be the last one, so its id proves nothing about the
  // reload. The count shows whether a further box was opened.
  const size_t boxes = MessageIds().size();
  ASSERT_TRUE(RunBeside(QmRequestGuild::_RequestEnterGuildLounge(true)));
  EXPECT_EQ(MessageIds().size(), boxes) << "left to the default handling";
}

TEST_F(GuildRequestsTest, LeavingTheLoungeGoesHomeOnlyWhenAskedAndOnlyOnSuccess) {
  ASSERT_TRUE(RunBeside(QmRequestGuild::_GuildLoungeLeaveReq(false)));
  EXPECT_EQ(lounge_->homes, 0);
  // Goes through the request queue this time, and the pump waits for the lounge to be told to go
  // home before the queue is checked to be idle.
  ASSERT_TRUE(QmRequestGuild::Queue("QmRequest._GuildLoungeLeaveReq", QmRequestGuild::_GuildLoungeLeaveReq(true), 10000));
  ASSERT_TRUE(Pump([&] { return lounge_->homes == 1; }));
  ASSERT_TRUE(QueueIdle());
  Replies(R"({"replies": {"dovrel_game://v1/guild/lounge/leave": {"result": 600003}}})");
  ASSERT_TRUE(RunBeside(QmRequestGuild::_GuildLoungeLeaveReq(true)));
  // Still the 1 from the successful leave: a refused one keeps the player in the lounge. The lock
  // is released after the failure too, or the next leave would find it held.
  EXPECT_EQ(lounge_->homes, 1);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_GuildLoungeLeave));
}

// Attendance shows the rewards the server granted: one certificate, or the box picture for more.
TEST_F(GuildRequestsTest, AttendanceShowsEveryReceivedRewardAndMarksTheDay) {
  struct Case {
    const char* ids;
    int32_t shown;  // 0: no result window
    bool completedBox;
  };
  // The number shown is how many rewards were received, not a reward id: "[4]" opens the result
  // with 1 and "[4, 5]" with 2. The extra message box comes with a single reward, not with none or
  // two.
  const Case cases[] = {{"[]", 0, false}, {"[4]", 1, true}, {"[4, 5]", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ids);
    guildWindows_->results.clear();
    // Cleared for each case, so a day marked by the previous pass cannot pass for the work of this
    // reply.
    Profile().SetIsTodayAttend(false);
    const size_t boxes = MessageIds().size();
    Replies(std::string(R"({"replies": {"dovrel_game://v1/guild/attend": {"data": {"receivedGuildRewardIds": )") + c.ids +
            "}}}}");
    ASSERT_TRUE(RunBeside(QmRequestGuild::_Attend_GuildMember()));
    // The windows hear of the attendance even when no reward came, while the day stays unmarked in
    // that case.
    EXPECT_EQ(guildWindows_->calls.back(), "Attended");
    // One entry for each result window opened, so two rewards must share a single window and give
    // {2}.
    EXPECT_EQ(guildWindows_->results, c.shown ? std::vector<int32_t>{c.shown} : std::vector<int32_t>{});
    EXPECT_EQ(Profile().IsTodayAttend(), c.shown > 0);
    EXPECT_EQ(MessageIds().size(), boxes + (c.completedBox ? 1 : 0));
  }
}

TEST_F(GuildRequestsTest, TheMemberListOfficeAndDonationsReachTheirWindows) {
  ASSERT_TRUE(RunBeside(QmRequestGuild::_Get_Guild_List("guild-1")));
  EXPECT_EQ(Text(Bodies("dovrel_game://v1/guild/member/get").back(), "targetGuildId"), "guild-1");
  EXPECT_EQ(guildWindows_->calls.back(), "Members");
  // Started directly on the host, not through RunBeside, so that the test regains control while
  // the request is still under way. The hold count has to be read at that point; once the routine
  // has ended, a hold it had taken could already be gone.
  rt::RoutineHandle donations = QmRequest::DirectHost()->StartRoutine(QmRequestGuild::_GetGuildDonationData("guild-1"));
  EXPECT_EQ(QmUiServices::HoldCount(), 0) << "the office stays usable";
  ASSERT_TRUE(Pump([&] { return !donations.IsRunning(); }));
  EXPECT_EQ(guildWindows_->calls.back(), "Donations:2");
  ASSERT_TRUE(RunBeside(QmRequestGuild::_RequestGuildProfile("guild-1")));
  EXPECT_EQ(Text(Bodies("dovrel_game://v1/guild/info/get").back(), "guildId"), "guild-1");
  EXPECT_EQ(guildWindows_->calls.back(), "Office") << "the shown office is told";
  // The whole list is compared, so the member list and the guild profile must not open a window of
  // their own; they fill what is already shown.
  EXPECT_EQ(guildWindows_->opened, (std::vector<eQmWindowType>{eQmWindowType::Popup_guild_donation}))
      << "the donation record opens by type";
}

// The join window asks for recommendations and searches through the seam the client's wiring
// fills; the replies fill its list.
TEST_F(GuildRequestsTest, TheJoinWindowsRecommendationAndSearchReachTheServerThroughTheWiring) {
  // Has to come before the join window is used, because its calls reach the server through what is
  // wired here.
  QmWireRequests();
  CDGuildJoin* join = CDGuildJoin::Get();
  join->RecommendGuild();
  // The window's call gives back no routine to wait on, so the test watches for the request to go
  // out and then lets the queue finish before reading the list.
  ASSERT_TRUE(Pump([&] { return Bodies("dovrel_game://v1/guild/recommend").size() == 1; }));
  ASSERT_TRUE(QueueIdle());
  EXPECT_FALSE(join->GetGuildList().empty());
  join->_GetSearchGuild("Meadow");
  ASSERT_TRUE(Pump([&] { return Bodies("dovrel_game://v1/guild/search").size() == 1; }));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Text(Bodies("dovrel_game://v1/guild/search")[0], "searchString"), "Meadow");
  EXPECT_FALSE(join->GetGuildList().empty());
}

// A member's profile read changes nothing; a player who left or does not exist shows 7141.
TEST_F(GuildRequestsTest, AMembersProfileReadNamesTheMemberAndRefusesOnesWhoLeft) {
  ASSERT_TRUE(RunBeside(QmRequestGuild::_GetGuildProfile("loopback-friend-1", "Juno")));
  auto sent = Bodies("dovrel_game://v1/social/getFriendInfo").back();
  EXPECT_EQ(Text(sent, "objectPlayerId"), "loopback-friend-1");
  // The nickname is an argument of the call but is not sent; the player id alone names the member.
  EXPECT_EQ(sent->Find("NickName"), nullptr);
  EXPECT_TRUE(MessageIds().empty());
  // Both codes must end in the same box, and the shared lock must be free again after each, since
  // a refusal leaves the routine by another path than a successful read.
  for (int code : {100010, 301101}) {
    SCOPED_TRACE(code);
    Replies(R"({"replies": {"dovrel_game://v1/social/getFriendInfo": {"result": )" + std::to_string(code) + "}}}");
    ASSERT_TRUE(RunBeside(QmRequestGuild::_GetGuildProfile("gone-1", "")));
    EXPECT_EQ(MessageIds().back(), QmRequestGuild::kUser_Profile_Cannot_Open);
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  }
}
