// Profiles over the wire: reads, the NPC visit offer, blocks decided before any request, and
// writes that carry the whole profile.

#include "context/home/cd_field_object.h"
#include "context/profile/cd_profile.h"
#include "requests/qm_request_profile.h"
#include "../social_requests_fixture.h"
#include "shown_windows_presenter.h"

namespace {
constexpr const char* kInfo = "dovrel_game://v1/social/getFriendInfo";
constexpr const char* kSet = "dovrel_game://v1/user/profile/set";
}  // namespace

using ProfileRequestsTest = SocialRequestsTest;

TEST_F(ProfileRequestsTest, TheOwnAndAnotherPlayersProfileReachTheirPopups) {
  ASSERT_TRUE(RunBeside(QmRequestProfile::_Profile_Update()));
  EXPECT_EQ(Text(Bodies(kInfo).back(), "objectPlayerId"), kOwnId);
  ASSERT_TRUE(RunBeside(QmRequestProfile::_GetUserProfile("loopback-friend-1", "Juno")));
  EXPECT_EQ(Text(Bodies(kInfo).back(), "objectPlayerId"), "loopback-friend-1");
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"OwnProfile:loopback-friend-1:3", "FriendProfile:loopback-friend-1:3"}));
  for (int code : {100010, 301101}) {
    SCOPED_TRACE(code);
    Replies(R"({"replies": {"dovrel_game://v1/social/getFriendInfo": {"result": )" + std::to_string(code) + "}}}");
    ASSERT_TRUE(RunBeside(QmRequestProfile::_GetUserProfile("gone-1", "Gone")));
    EXPECT_EQ(MessageIds().back(), QmRequestProfile::kUser_Profile_Cannot_Open);
  }
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

// Blocked (7140 first) or blocking (7141): decided on the client, nothing reaches the server.
TEST_F(ProfileRequestsTest, BlockedOrBlockingPlayersAreRefusedBeforeAnyRequest) {
  CDFriend::Get()->SetBlockOrvikPlayerIds(std::vector<proto::String>{std::string("both-1"), std::string("blocked-1")});
  CDFriend::Get()->SetBlockerOrvikPlayerIds(std::vector<proto::String>{std::string("both-1"), std::string("blocker-1")});
  const std::pair<const char*, int32_t> cases[] = {{"both-1", QmRequestProfile::kBlock_User_Profile_Failed},
                                                   {"blocked-1", QmRequestProfile::kBlock_User_Profile_Failed},
                                                   {"blocker-1", QmRequestProfile::kUser_Profile_Cannot_Open}};
  for (const auto& [id, box] : cases) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(RunBeside(QmRequestProfile::_GetUserProfile(id, "Someone")));
    EXPECT_EQ(MessageIds().back(), box);
  }
  EXPECT_TRUE(Bodies(kInfo).empty());
}

// An NPC is known by its server-assigned id, never by a text that merely contains "npc"; the
// visit offer visits the NPC it asked about.
TEST_F(ProfileRequestsTest, AnNpcOffersAVisitToItsOwnHome) {
  ASSERT_TRUE(RunBeside(QmRequestProfile::_GetUserProfile("npc.baker", "Baker")));
  EXPECT_TRUE(Bodies(kInfo).empty());
  EXPECT_EQ(MessageIds().back(), QmRequestProfile::kNpc_Field_Visit_Ask);
  EXPECT_EQ(LastInserts(), std::vector<std::string>{"Baker"});
  auto ask = Ui().Shown().back();
  SocialRequestState().CurrentPlayerId = "someone-else";  // a relation edit ran meanwhile
  ask->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return !Bodies("dovrel_game://v1/social/visit").empty(); }));
  EXPECT_EQ(Text(Bodies("dovrel_game://v1/social/visit").back(), "targetUserId"), "npc.baker");
  // A player whose id only contains the letters is a player.
  ASSERT_TRUE(QueueIdle());
  ASSERT_TRUE(RunBeside(QmRequestProfile::_GetUserProfile("player-snpc-2", "Snpc")));
  EXPECT_EQ(Text(Bodies(kInfo).back(), "objectPlayerId"), "player-snpc-2");
  // Inside that NPC's home nothing is asked.
  field_->friendHome = true;
  ClientData::Current()->FriendData->Profile->SetUserID(std::string("npc.baker"));
  const size_t boxes = MessageIds().size();
  ASSERT_TRUE(RunBeside(QmRequestProfile::_GetUserProfile("npc.baker", "Baker")));
  EXPECT_EQ(MessageIds().size(), boxes);
  EXPECT_TRUE(IsNpcPlayerId("npc.baker"));
  EXPECT_FALSE(IsNpcPlayerId("xnpc.baker"));
}

// A written profile closes the popup it was edited in (the edit popups by type).
TEST_F(ProfileRequestsTest, EachWriteCarriesTheWholeProfileAndAppliesTheReply) {
  auto popups = std::make_shared<ShownWindowsPresenter>(
      std::set<eQmWindowType>{eQmWindowType::Profile_Edit, eQmWindowType::Profile_Message});
  UiPresenterSeam().Install(popups);
  CDProfile& profile = *ClientData::MyUser()->Profile;
  profile.SetGender(2);
  profile.SetTitleID(11);
  profile.SetTodayMessage(std::string("Hello"));
  profile.SetShowBirthday(true);
  profile.Birthday = rt::DateTime(2000, 1, 1);
  ASSERT_TRUE(RunBeside(QmRequestProfile::_Edit_TodayMessage("Sunny day")));
  auto sent = Bodies(kSet).back();
  EXPECT_EQ(Text(sent, "todayWords"), "Sunny day");
  EXPECT_EQ(Text(sent, "nickname"), "Mira");
  EXPECT_EQ(Int64(sent, "gender"), 2);
  EXPECT_EQ(Int64(sent, "titleId"), 11);
  EXPECT_TRUE(Flag(sent, "showBirthDay"));
  EXPECT_EQ(Int64(sent, "birthday"), 946684800000) << "2000-01-01 with no time-zone shift";
  EXPECT_EQ(profile.TodayMessage().value_or(""), "Sunny day");
  EXPECT_EQ(popups->closed, std::vector<eQmWindowType>{eQmWindowType::Profile_Message});
  ASSERT_TRUE(RunBeside(QmRequestProfile::_Edit_Info(1, rt::DateTime(1999, 12, 31), false)));
  sent = Bodies(kSet).back();
  EXPECT_EQ(Int64(sent, "gender"), 1);
  EXPECT_FALSE(Flag(sent, "showBirthDay"));
  EXPECT_EQ(Text(sent, "todayWords"), "Sunny day");
  EXPECT_EQ(Int64(sent, "birthday"), 946598400000);
  EXPECT_EQ(popups->closed, (std::vector<eQmWindowType>{eQmWindowType::Profile_Message, eQmWindowType::Profile_Edit}));
  // A refused write leaves the profile and its window.
  Replies(R"({"replies": {"dovrel_game://v1/user/profile/set": {"result": 600003}}})");
  ASSERT_TRUE(RunBeside(QmRequestProfile::_Edit_TodayMessage("Rainy")));
  EXPECT_EQ(profile.TodayMessage().value_or(""), "Sunny day");
  EXPECT_EQ(popups->closed.size(), 2u);
}
