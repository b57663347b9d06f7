// The loopback's chat host: who is told what, and the channel failure codes.

#include <gtest/gtest.h>

#include "tools/loopback_platform_server/chat_channels.h"

using loopback::ChatChannels;
using Json = ChatChannels::Json;

namespace {
constexpr const char* kJoin = "dovrel_chat2://v1/chat/channel/join";
constexpr const char* kAction = "dovrel_chat2://v1/chat/send/action";

// The location is the same for whoever joins, which is where the locationY of 2 checked after a
// join comes from.
Json JoinBody(int64_t channel) {
  return {{"channelId", channel}, {"locationX", 1}, {"locationY", 2}, {"nickname", "n"}, {"properties", Json::object()}};
}
}  // namespace

TEST(ChatChannelsTest, RequestsOutsideAChannelFullChannelsAndSeatsAnswerTheirCodes) {
  ChatChannels chat;
  EXPECT_EQ(chat.Handle(1, "a", kAction, {{"type", "Move"}}, 0).status, ChatChannels::kNotJoinedPlayer);
  // Fills channel 1 to its limit. Sessions from 100 on and names starting with m keep these
  // members apart from players a and b.
  for (int i = 0; i < ChatChannels::kMaxMembers; ++i)
    ASSERT_EQ(chat.Handle(100 + i, "m" + std::to_string(i), kJoin, JoinBody(1), 0).status, 200);
  EXPECT_EQ(chat.Handle(1, "a", kJoin, JoinBody(1), 0).status, ChatChannels::kChannelIsFull);
  // The refused join left a without a channel, and channel 1 is still full, so the pick has to be
  // channel 2.
  ChatChannels::Outcome picked = chat.Handle(1, "a", kJoin, JoinBody(0), 0);
  ASSERT_EQ(picked.status, 200);
  EXPECT_EQ(picked.data["channelId"], 2) << "channel 0 takes the first with room";
  EXPECT_EQ(picked.data["myLocation"]["locationY"], 2);

  // Joins channel 2 by number, since b must be where a is for the two to compete for one object.
  ASSERT_EQ(chat.Handle(2, "b", kJoin, JoinBody(2), 0).status, 200);
  EXPECT_EQ(chat.Handle(1, "a", kAction, {{"type", "CheckIn"}, {"objectId", "3"}}, 0).status, 200);
  EXPECT_EQ(chat.Handle(2, "b", kAction, {{"type", "CheckIn"}, {"objectId", "3"}}, 0).status,
            ChatChannels::kAlreadyCheckInObject);
  // An object held by someone else can't be checked out either; b gets a code of its own for that.
  EXPECT_EQ(chat.Handle(2, "b", kAction, {{"type", "CheckOut"}, {"objectId", "3"}}, 0).status,
            ChatChannels::kAlreadyCheckOutObject);
  // Joining again returns the state of the channel, which shows that b's two refused requests left
  // a on object 3.
  EXPECT_EQ(chat.Handle(2, "b", kJoin, JoinBody(2), 0).data["channelObject"]["3"], "a");
}

TEST(ChatChannelsTest, EventsGoToTheOtherMembersAndLinesToTheSenderToo) {
  ChatChannels chat;
  chat.AddScripted(0, "s", "Scripted", "{}", 0, 0, "", 0);
  ChatChannels::Outcome joined = chat.Handle(7, "a", kJoin, JoinBody(0), 0);
  // The scripted member and the one who just joined.
  ASSERT_EQ(joined.data["playerInfos"].size(), 2u);
  EXPECT_TRUE(joined.pushes.empty()) << "the scripted member keeps the join itself";
  ASSERT_EQ(chat.Inbox("s").size(), 1u);

  ChatChannels::Outcome line = chat.Handle(7, "a", "dovrel_chat2://v1/chat/send/message", {{"message", "hi"}}, 5);
  // The line goes back to its sender's session, while the scripted member's copy lands in the
  // inbox, which now holds the join and the line.
  ASSERT_EQ(line.pushes.size(), 1u);
  EXPECT_EQ(line.pushes[0].session, 7u);
  EXPECT_EQ(chat.Inbox("s").size(), 2u);
  std::vector<ChatChannels::Delivery> move = chat.ScriptedEvent("s", 0, {{"location", {{"locationX", 3}}}}, 6);
  ASSERT_EQ(move.size(), 1u);
  Json frame = Json::parse(move[0].frame);
  EXPECT_EQ(frame[0], "ChatCsm");
  // The event is JSON text inside the JSON frame, so it has to be parsed a second time.
  Json event = Json::parse(frame[2]["messages"][0]["jsonCsm"].get<std::string>());
  EXPECT_EQ(event["senderId"], "s");
  EXPECT_EQ(event["location"]["locationX"], 3);

  std::vector<ChatChannels::Delivery> left = chat.Forget(7, 9);
  // Session 7 was the only real one in the channel, so nobody is left to push to; the leave is
  // found in the scripted member's inbox instead.
  EXPECT_TRUE(left.empty());
  EXPECT_FALSE(chat.ChannelOf("a"));
  EXPECT_EQ(Json::parse(chat.Inbox("s").back()["jsonCsm"].get<std::string>())["leavePlayerId"], "a");
}
