// The loopback's chat host: who is told what, and the channel failure codes.

#include <gtest/gtest.h>

#include "tools/loopback_platform_server/chat_channels.h"

using loopback::ChatChannels;
using Json = ChatChannels::Json;

namespace {
constexpr const char* kJoin = "dovrel_chat2://v1/chat/channel/join";
constexpr const char* kAction = "dovrel_chat2://v1/chat/send/action";

// A channel of 0 leaves the choice to the host, while a number such as 3 names the channel itself.
// The location is fixed at (1, 2) so that a test can find it again in the answer's myLocation.
Json JoinBody(int64_t channel) {
  return {{"channelId", channel}, {"locationX", 1}, {"locationY", 2}, {"nickname", "n"}, {"properties", Json::object()}};
}
}  // namespace

// Builds one scene step by step, so the order matters: channel 1 is filled, player a is sent on to
// channel 2, and b joins it there to contend for the same seat.
TEST(ChatChannelsTest, RequestsOutsideAChannelFullChannelsAndSeatsAnswerTheirCodes) {
  ChatChannels chat;
  // Has to come before any join by a, because the refusal rests on a being in no channel.
  EXPECT_EQ(chat.Handle(1, "a", kAction, {{"type", "Move"}}, 0).status, ChatChannels::kNotJoinedPlayer);
  // Each pass takes its own session and player id, so each join adds a member. ASSERT stops at the
  // first refusal, since the full-channel check below means nothing unless channel 1 holds
  // kMaxMembers.
  for (int i = 0; i < ChatChannels::kMaxMembers; ++i)
    ASSERT_EQ(chat.Handle(100 + i, "m" + std::to_string(i), kJoin, JoinBody(1), 0).status, 200);
  EXPECT_EQ(chat.Handle(1, "a", kJoin, JoinBody(1), 0).status, ChatChannels::kChannelIsFull);
  ChatChannels::Outcome picked = chat.Handle(1, "a", kJoin, JoinBody(0), 0);
  ASSERT_EQ(picked.status, 200);
  // Channel 1 was filled above, so the first channel with room is 2.
  EXPECT_EQ(picked.data["channelId"], 2) << "channel 0 takes the first with room";
  EXPECT_EQ(picked.data["myLocation"]["locationY"], 2);

  // Gives channel 2 a second member, so that the check-in has somebody besides its sender to
  // reach.
  ASSERT_EQ(chat.Handle(2, "b", kJoin, JoinBody(2), 0).status, 200);
  ChatChannels::Outcome seated = chat.Handle(1, "a", kAction, {{"type", "CheckIn"}, {"objectId", "3"}}, 0);
  EXPECT_EQ(seated.status, 200);
  std::vector<ChatChannels::SessionId> told;
  for (const ChatChannels::Delivery& push : seated.pushes) told.push_back(push.session);
  EXPECT_EQ(told, (std::vector<ChatChannels::SessionId>{1, 2})) << "the sender's avatar sits down on its own check-in";
  // Object 3 is held by a, so b can neither take it nor give it up; the two refusals carry
  // different codes.
  EXPECT_EQ(chat.Handle(2, "b", kAction, {{"type", "CheckIn"}, {"objectId", "3"}}, 0).status,
            ChatChannels::kAlreadyCheckInObject);
  EXPECT_EQ(chat.Handle(2, "b", kAction, {{"type", "CheckOut"}, {"objectId", "3"}}, 0).status,
            ChatChannels::kAlreadyCheckOutObject);
  // Joining again returns the channel's state: channelObject maps an object id to the player
  // holding it. It still reads a, so b's two refused requests left the seat alone.
  EXPECT_EQ(chat.Handle(2, "b", kJoin, JoinBody(2), 0).data["channelObject"]["3"], "a");
}

// The scripted member s has no session. What it is told lands in its inbox, so the inbox size
// grows by one with each event: 1 after the join, 2 after the line, 3 after the emotion.
TEST(ChatChannelsTest, EventsGoToTheOtherMembersAndLinesToTheSenderToo) {
  ChatChannels chat;
  chat.AddScripted(0, "s", "Scripted", "{}", 0, 0, "", 0);
  ChatChannels::Outcome joined = chat.Handle(7, "a", kJoin, JoinBody(0), 0);
  ASSERT_EQ(joined.data["playerInfos"].size(), 2u);
  EXPECT_TRUE(joined.pushes.empty()) << "the scripted member keeps the join itself";
  ASSERT_EQ(chat.Inbox("s").size(), 1u);

  ChatChannels::Outcome line = chat.Handle(7, "a", "dovrel_chat2://v1/chat/send/message", {{"message", "hi"}}, 5);
  ASSERT_EQ(line.pushes.size(), 1u);
  EXPECT_EQ(line.pushes[0].session, 7u);
  EXPECT_EQ(chat.Inbox("s").size(), 2u);
  // An emotion is a line of its own in the sender's chat too.
  ChatChannels::Outcome wave = chat.Handle(7, "a", "dovrel_chat2://v1/chat/send/action",
                                           {{"type", "Emotion"}, {"emotionId", "1"}, {"targetPlayerId", "s"}}, 5);
  ASSERT_EQ(wave.pushes.size(), 1u);
  EXPECT_EQ(wave.pushes[0].session, 7u);
  EXPECT_EQ(chat.Inbox("s").size(), 3u);
  // An event of the scripted member travels the other way: it comes back as deliveries, here the
  // single one for a's session.
  std::vector<ChatChannels::Delivery> move = chat.ScriptedEvent("s", 0, {{"location", {{"locationX", 3}}}}, 6);
  ASSERT_EQ(move.size(), 1u);
  // The frame is JSON text whose element 2 holds the messages, and each jsonCsm is itself JSON
  // text inside a string. That is why it takes a second parse to reach the event.
  Json frame = Json::parse(move[0].frame);
  EXPECT_EQ(frame[0], "ChatCsm");
  Json event = Json::parse(frame[2]["messages"][0]["jsonCsm"].get<std::string>());
  // The event passed in held only a location, so the sender's id was added by the host.
  EXPECT_EQ(event["senderId"], "s");
  EXPECT_EQ(event["location"]["locationX"], 3);

  // Forgetting the session takes its player out of the channel. Only s remains, so no session is
  // pushed to and the leave shows up in the inbox alone.
  std::vector<ChatChannels::Delivery> left = chat.Forget(7, 9);
  EXPECT_TRUE(left.empty());
  EXPECT_FALSE(chat.ChannelOf("a"));
  EXPECT_EQ(Json::parse(chat.Inbox("s").back()["jsonCsm"].get<std::string>())["leavePlayerId"], "a");
}

TEST(ChatChannelsTest, APlazaSectionSizesTheChannelsAndStandsItsCrowdOnTheTilesInRows) {
  ChatChannels chat;
  const Json looks = Json::array({Json{{"title", "a"}}, Json{{"title", "b"}}});
  chat.Configure({{"channelSize", 80},
                  {"crowd", {{"channel", 3}, {"count", 70}, {"from", {2, 4}}, {"to", {20, 30}}, {"step", 2},
                             {"nickname", "Guest"}, {"looks", looks}}}},
                 0);
  // The configured size replaces the default limit, and the join answer below reports the same
  // number.
  EXPECT_EQ(chat.MaxMembers(), 80);
  ChatChannels::Outcome joined = chat.Handle(7, "a", kJoin, JoinBody(3), 0);
  ASSERT_EQ(joined.status, 200) << "the crowd leaves room for a player";
  EXPECT_EQ(joined.data["maxChannelMemberSize"], 80);
  const Json& players = joined.data["playerInfos"];
  ASSERT_EQ(players.size(), 71u);
  // Ten a row (2, 4, ..., 20), every second row.
  EXPECT_EQ(players[0]["playerId"], "crowd-1");
  EXPECT_EQ(players[0]["nickname"], "Guest 1");
  EXPECT_EQ(players[9]["location"]["locationX"], 20);
  EXPECT_EQ(players[10]["location"]["locationX"], 2);
  EXPECT_EQ(players[10]["location"]["locationY"], 6);
  // Index 69 is in row 6 counting from 0, and 4 + 6 * 2 = 16.
  EXPECT_EQ(players[69]["location"]["locationY"], 16);
  // Looks are dealt in turn: index 1 takes looks[1] and index 2 is back at looks[0]. Properties
  // are keyed by player id and hold the look as dumped text, hence the comparison with dump().
  EXPECT_EQ(players[1]["properties"]["crowd-2"], looks[1].dump()) << "each in the next look";
  EXPECT_EQ(players[2]["properties"]["crowd-3"], looks[0].dump());

  // A crowd larger than its tiles, or without looks, changes nothing.
  for (const Json& bad : {Json{{"channelSize", 5}, {"crowd", {{"count", 5}, {"from", {0, 0}}, {"to", {1, 1}}, {"looks", looks}}}},
                          Json{{"channelSize", 5}, {"crowd", {{"count", 1}, {"from", {0, 0}}, {"to", {1, 1}}, {"looks", Json::array()}}}},
                          Json{{"channelSize", 0}}}) {
    // The first two sections carry a valid channelSize of 5 beside the faulty crowd, so a size
    // still at 80 shows that nothing is applied before the whole section is accepted. In the
    // first, the corners (0, 0) and (1, 1) span four tiles for a crowd of five.
    EXPECT_THROW(chat.Configure(bad, 0), std::exception) << bad.dump();
    EXPECT_EQ(chat.MaxMembers(), 80);
  }
}

TEST(ChatChannelsTest, ALateLeaveOfTheChannelAJoinMovedThePlayerFromIsDoneAndChangesNothing) {
  ChatChannels chat;
  constexpr const char* kLeave = "dovrel_chat2://v1/chat/channel/leave";
  constexpr const char* kSync = "dovrel_chat2://v1/chat/player/syncLocation";
  // Player b waits in channel 3 as the witness who would be pushed a leave if a were really taken
  // out.
  ASSERT_EQ(chat.Handle(2, "b", kJoin, JoinBody(3), 0).status, 200);
  ASSERT_EQ(chat.Handle(1, "a", kJoin, JoinBody(1), 0).status, 200);
  // A second join moves a from channel 1 to 3 without a leave in between, which is what makes the
  // next leave of 1 a late one.
  ASSERT_EQ(chat.Handle(1, "a", kJoin, JoinBody(3), 0).status, 200);

  ChatChannels::Outcome late = chat.Handle(1, "a", kLeave, {{"channelId", 1}}, 0);
  EXPECT_EQ(late.status, 200);
  EXPECT_TRUE(late.pushes.empty()) << "nobody is told of a leave that changes nothing";
  EXPECT_EQ(chat.ChannelOf("a"), 3);
  EXPECT_EQ(chat.Handle(1, "a", kSync, {{"channelId", 3}}, 0).status, 200);

  struct Case {
    const char* what;
    const char* uri;
    int64_t channel;
  };
  // The leniency is narrow: it covers a leave only, and only of a channel the player was in
  // before.
  for (const Case& c : {Case{"a leave of a channel never joined", kLeave, 2},
                        Case{"another request naming the old channel", kSync, 1}})
    EXPECT_EQ(chat.Handle(1, "a", c.uri, {{"channelId", c.channel}}, 0).status, ChatChannels::kNotJoinedPlayer) << c.what;

  ChatChannels::Outcome left = chat.Handle(1, "a", kLeave, {{"channelId", 3}}, 0);
  EXPECT_EQ(left.status, 200);
  EXPECT_EQ(left.pushes.size(), 1u) << "the member left behind hears of a real leave";
  EXPECT_FALSE(chat.ChannelOf("a"));
  EXPECT_EQ(chat.Handle(1, "a", kLeave, {{"channelId", 0}}, 0).status, ChatChannels::kNotJoinedPlayer)
      << "a leave outside any channel that names none";
  // Here a left channel 3 by request rather than by a move, and a repeated leave of it is still
  // answered 200.
  ASSERT_EQ(chat.Handle(1, "a", kJoin, JoinBody(1), 0).status, 200);
  EXPECT_EQ(chat.Handle(1, "a", kLeave, {{"channelId", 3}}, 0).status, 200);
  EXPECT_EQ(chat.ChannelOf("a"), 1) << "a late leave does not take the player out of where it is now";
}
