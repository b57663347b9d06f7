// Two players meet in a channel the loopback server hosts: the client joins, a scripted member
// (the other player, played by the server) walks, sits, speaks, changes its look and leaves, and
// what the client does reaches that member.

#include <chrono>

#include <nlohmann/json.hpp>

#include "plaza_fixture.h"

#include "context/chat/cd_square_chat.h"
#include "network/qm_online_push.h"

namespace {
using Json = nlohmann::ordered_json;

// A scripted member's event fields as JSON text.
std::string Fields(const Json& j) { return j.dump(); }

}  // namespace

class PlazaMeetingTest : public PlazaTest {
 protected:
  void SetUp() override {
    PlazaTest::SetUp();
    QmRegisterPushListeners();
    server_.HostChatChannels(true);
    // The chat server knows the client by its session's player.
    ownId_ = server_.GamePlayerId();
    ClientData::MyUser()->Profile->SetUserID(ownId_);
  }
  std::string ownId_;
  bool SaysIn(const std::string& id, const std::string& text) {
    return Pump([&] { return Square().GetRsObjectHandler(id) && AvatarOf(id).dialog == text; });
  }
  // An event of the client's reached the scripted member.
  bool InboxHas(const std::string& id, int type) {
    return Pump([&] {
      for (const std::string& line : server_.ChatInbox(id)) {
        Json message = Json::parse(line);
        if (message.value("type", -1) != type) continue;
        if (Json::parse(message.value("jsonCsm", "{}")).value("senderId", "") == ownId_) return true;
      }
      return false;
    });
  }
};

TEST_F(PlazaMeetingTest, AMemberWalksSitsSpeaksChangesLooksAndLeavesWhileTheClientWatches) {
  // Juno began a walk 5 s before the client comes in. The server clock estimate follows the
  // loopback server's real clock, so the join itself may add the real time it took.
  const auto joinStarted = std::chrono::steady_clock::now();
  server_.ChatAddScripted(0, "p-juno", "Juno", PlayerData(3), 4, 5, Walk({40, 41, 300}, 5));
  Square()._ChannelJoin(0, true);
  ASSERT_TRUE(Pump([&] { return Square().IsChatServerConnecting && !Square().bSpaceFieldLoading; }));
  const float joinTook = std::chrono::duration<float>(std::chrono::steady_clock::now() - joinStarted).count();
  EXPECT_EQ(Square().m_CurChannelID, 1);
  ASSERT_TRUE(Square().GetRsObjectHandler("p-juno"));
  EXPECT_GE(AvatarOf("p-juno").elapsed, 5.0f - 0.01f);
  EXPECT_LE(AvatarOf("p-juno").elapsed, 5.0f + joinTook + 0.01f);
  EXPECT_TRUE(InboxHas("p-juno", 1)) << "Juno saw the client join";

  // The walk ended; Juno speaks: balloons of 3, 4 and 5 s, and the cut at 61 units.
  AvatarOf("p-juno").status = QmAvatarStatus::Stand;
  struct Case {
    size_t units;
    float seconds;
  } cases[] = {{20, 3}, {21, 4}, {40, 4}, {41, 5}};
  for (const Case& c : cases) {
    std::string text(c.units, 'o');
    ASSERT_TRUE(server_.ChatScripted("p-juno", 3, Fields({{"message", text}})));
    ASSERT_TRUE(SaysIn("p-juno", text)) << c.units;
    EXPECT_EQ(AvatarOf("p-juno").dialogSeconds, c.seconds) << c.units;
  }
  ASSERT_TRUE(server_.ChatScripted("p-juno", 3, Fields({{"message", std::string(61, 'x')}})));
  ASSERT_TRUE(SaysIn("p-juno", std::string(57, 'x') + "..."));
  ASSERT_TRUE(server_.ChatScripted("p-juno", 3, Fields({{"message", "lol"}})));
  ASSERT_TRUE(SaysIn("p-juno", "lol"));
  EXPECT_EQ(AvatarOf("p-juno").animations.back(), "emotion_happy") << "the gesture of the chat word";

  // Juno sits down, then changes clothes while seated: seated again on the same spot.
  ASSERT_TRUE(server_.ChatScripted("p-juno", 6, Fields({{"objectId", "1"}})));
  ASSERT_TRUE(Pump([&] { return AvatarOf("p-juno").spot == 1; }));
  ASSERT_TRUE(server_.ChatScripted(
      "p-juno", 8, Fields({{"properties", {{"p-juno", PlayerData(9)}}}, {"nickname", "Juno"}})));
  ASSERT_TRUE(Pump([&] { return AvatarOf("p-juno").lookCI == 9; }));
  EXPECT_EQ(AvatarOf("p-juno").attaches, (std::vector<std::pair<int32_t, bool>>{{1, false}, {1, true}}));

  // What the client does reaches Juno; its own line comes back over its own avatar.
  Square()._SendMessageReq(SendMessageType::Message, "hello Juno");
  EXPECT_TRUE(InboxHas("p-juno", 3));
  ASSERT_TRUE(Pump([&] { return avatars_->At(avatars_->own).dialog == "hello Juno"; }));
  Square()._SendActionMove({6, 6}, Route({{6 + 6 * 32, {}}}), nullptr);
  EXPECT_TRUE(InboxHas("p-juno", 0));
  // The client takes a free seat: its avatar sits when its own check-in comes back.
  Square()._SendActionCheck({0, 0}, 2, SendActionType::CheckIn);
  EXPECT_TRUE(InboxHas("p-juno", 6));
  ASSERT_TRUE(Pump([&] { return avatars_->At(avatars_->own).spot == 2; }));

  ASSERT_TRUE(server_.ChatScripted("p-juno", 2, Fields(Json::object())));
  ASSERT_TRUE(Pump([&] { return !Square().GetChannelPlayer("p-juno"); }));
  EXPECT_EQ(CDSquareChat::Get()->UserCount(), 1);
}

TEST_F(PlazaMeetingTest, ASeatTakenByAnotherMakesTheOwnAvatarStandAndLeavingFreesTheChannel) {
  server_.ChatAddScripted(0, "p-juno", "Juno", PlayerData(3), 4, 5);
  ASSERT_TRUE(server_.ChatScripted("p-juno", 6, Fields({{"objectId", "2"}})));
  int stands = 0;
  OwnCharacterStandSeam().Install(QmOwnCharacterStand([&] { ++stands; }));
  Square()._ChannelJoin(0, true);
  ASSERT_TRUE(Pump([&] { return Square().IsChatServerConnecting && !Square().bSpaceFieldLoading; }));
  EXPECT_EQ(AvatarOf("p-juno").attaches, (std::vector<std::pair<int32_t, bool>>{{2, true}})) << "seated at join";
  Square()._SendActionCheck({0, 0}, 2, SendActionType::CheckIn);
  ASSERT_TRUE(Pump([&] { return stands == 1; }));

  Square()._ChannelLeave(1, "", eQmSpaceLeaveAction::GoHome);
  ASSERT_TRUE(Pump([&] { return field_->type == FieldType::Dovrel; }));
  EXPECT_TRUE(InboxHas("p-juno", 2)) << "Juno saw the client leave";
}

TEST_F(PlazaMeetingTest, AScriptedMemberPlaysItsLoopUntilTheServerStops) {
  server_.ChatAddScripted(0, "p-juno", "Juno", PlayerData(3), 4, 5);
  Square()._ChannelJoin(0, true);
  ASSERT_TRUE(Pump([&] { return Square().IsChatServerConnecting && !Square().bSpaceFieldLoading; }));
  server_.ChatRepeat("p-juno", {{3, R"({"message":"tick"})"}, {3, R"({"message":"tock"})"}}, 20);
  ASSERT_TRUE(SaysIn("p-juno", "tick"));
  ASSERT_TRUE(SaysIn("p-juno", "tock"));
  ASSERT_TRUE(SaysIn("p-juno", "tick")) << "the loop starts over";
}
