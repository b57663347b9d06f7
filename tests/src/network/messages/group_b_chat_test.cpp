// Chat channel messages: every class registered, made by name and round-tripped; replies and the
// chat push as the chat service sends them, mapped to their classes and written back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ov_json_parse.h"
#include "../group_b_checks.h"
#include "network/json/qm_net_function.h"
#include "network/messages/chat_messages.h"
#include "platform/ov_json.h"
#include "../../round_trip_check.h"

namespace {

using Quenmar::Network::QmNetFunction;

// Compares chat message classes with literal JSON by exact text, so field order, nulls and zeros
// count as much as values. Reply text goes through Parse into an OVValue, QmNetFunction types it,
// and ToJson has to give the same characters back. A push takes two stages: the outer list is
// typed first, then the kind of each entry picks, through ChatEventClassOf, the class for its
// inner text. Requests are checked in the write direction only.
OVValue Parse(std::string_view json) { return testing_support::ParseJson(json); }

// The kind is the index into the list, so 0 has to give Move2Csm and 8 ModifyPlayer2Csm. A new
// kind changes the list, the loop bound and the first rejected number below together.
TEST(GroupBChat, EventClassByKind) {
  const char* classes[] = {"Move2Csm",    "Join2Csm",         "Leave2Csm",
                           "Message2Csm", "PlayerNotice2Csm", "Emotion2Csm",
                           "CheckIn2Csm", "CheckOut2Csm",     "ModifyPlayer2Csm"};
  for (int kind = 0; kind < 9; kind++) {
    const rt::TypeInfo* type = ChatEventClassOf(static_cast<ChatMessage2::MessageType>(kind));
    ASSERT_TRUE(type) << kind;
    EXPECT_EQ(type->Name(), classes[kind]);
  }
  // Covers both edges: -1 is just below the first kind and 9 just past the last, and each has to
  // give null, not a neighbouring class.
  for (int kind : {-1, 9, 100}) {
    EXPECT_EQ(ChatEventClassOf(static_cast<ChatMessage2::MessageType>(kind)), nullptr) << kind;
  }
}

// Replies as the chat service sends them: typed on the dictionary path and written back.
TEST(GroupBChat, RepliesMapAndWriteBack) {
  // The one text is both input and expected output, so it has to be in the writer's own form: no
  // blanks, a class's own fields before those of its base, unset fields as null.
  struct Case {
    const rt::TypeInfo* type;
    const char* data;
  };
  const Case cases[] = {
      {&rt::TypeOf<ChannelJoin2Res>(),
       R"({"channelId":7000000001,"messageId":12,"playerInfos":[{"nickname":"Mira",)"
       R"("properties":{"p-17":"{\"avatar\":3}"},"joinTime":1766700000000,)"
       R"("location":{"locationX":4,"locationY":-1,"path":null},"playerId":"p-17",)"
       R"("channelId":7000000001,"sessionId":"s9","sessionAddress":"10.0.0.5:7000",)"
       R"("modifyTime":1766700000500}],"maxChannelMemberSize":30,)"
       R"("channelObject":{"501":"p-17"},"myLocation":{"locationX":1,"locationY":2,)"
       R"("path":"[[1,2]]"}})"},
      {&rt::TypeOf<GetChannelInfo2Res>(),
       R"({"channelId":5,"messageId":0,"playerInfos":[],"maxChannelMemberSize":30,)"
       R"("channelObject":null,"myLocation":null})"},
      {&rt::TypeOf<GetMessages2Res>(),
       R"({"messges":[{"type":3,"jsonCsm":"{\"message\":\"hi\"}"},{"type":2,"jsonCsm":null}]})"},
      {&rt::TypeOf<SendMessage2Res>(), R"({"messageId":9000000000})"},
  };
  for (const Case& c : cases) {
    rt::Boxed typed = QmNetFunction::ToObjectByDic(*c.type, Parse(c.data));
    ASSERT_TRUE(typed) << c.data;
    EXPECT_EQ(QmNetFunction::ToJson(rt::ConstRef(typed.AsRef())), c.data);
  }
  // Reads the first case again, so the join reply has to stay at index 0. The checks run left to
  // right, which keeps the element access below from touching a missing or empty list.
  auto join = QmNetFunction::ToObjectByDic<ChannelJoin2Res>(Parse(cases[0].data));
  ASSERT_TRUE(join && join->playerInfos && join->playerInfos->size() == 1);
  const PlayerInfo2& player = *(*join->playerInfos)[0];
  EXPECT_EQ(player.playerId, "p-17");  // a base field
  EXPECT_EQ(player.location->locationY, -1);
  EXPECT_EQ(player.properties->find("p-17")->second, OVValue(R"({"avatar":3})"));
  EXPECT_EQ(join->channelObject->find("501")->second, "p-17");
  // The history list is read from "messges" only.
  auto history = QmNetFunction::ToObjectByDic<GetMessages2Res>(Parse(R"({"messages":[{}]})"));
  // An unknown name does not fail the mapping; the object is still made, with its list unset.
  ASSERT_TRUE(history);
  EXPECT_FALSE(history->messges.has_value());
}

// The chat push: one event per entry, in list order, each read from its JSON text into the class
// its kind names and written back.
TEST(GroupBChat, ChatPushCarriesEventsAsJsonText) {
  const char* eventTexts[] = {
      R"({"location":{"locationX":3,"locationY":5,"path":"[[2,5],[3,5]]"},"messageId":40,)"
      R"("channelId":7,"senderId":"p-2","sendTime":1766700001000})",
      R"({"message":"hello","messageId":41,"channelId":7,"senderId":"p-3",)"
      R"("sendTime":1766700002000})",
      R"({"emotionId":"wave","targetPlayerId":"p-2","messageId":42,"channelId":7,)"
      R"("senderId":"p-3","sendTime":1766700003000})",
  };
  std::string push = R"({"messages":[)";
  // Runs parallel to the texts above and the classes below. The gaps in 0, 3, 5 show that the
  // class follows the kind and not the position in the list.
  const int kinds[] = {0, 3, 5};
  for (int i = 0; i < 3; i++) {
    if (i) push += ",";
    OVValue text(eventTexts[i]);
    // Writing the text as a JSON value quotes it and escapes its inner quotes; pasted in raw it
    // would be a nested object instead of a string.
    push += R"({"type":)" + std::to_string(kinds[i]) + R"(,"jsonCsm":)" + *OVJson::Write(text);
    push += "}";
  }
  push += "]}";

  OVValue body = Parse(push);
  ChatCsm chat = QmNetFunction::ToObject<ChatCsm>(*body.AsDictionary());
  ASSERT_TRUE(chat.messages);
  ASSERT_EQ(chat.messages->size(), 3u);
  EXPECT_EQ(QmNetFunction::ToJson(chat), push);

  const rt::TypeInfo* classes[] = {&rt::TypeOf<Move2Csm>(), &rt::TypeOf<Message2Csm>(),
                                   &rt::TypeOf<Emotion2Csm>()};
  for (int i = 0; i < 3; i++) {
    const ChatMessage2& entry = *(*chat.messages)[i];
    EXPECT_EQ(entry.type, static_cast<ChatMessage2::MessageType>(kinds[i]));
    ASSERT_EQ(ChatEventClassOf(entry.type), classes[i]);
    rt::Boxed event = QmNetFunction::ToObject(*classes[i], *entry.jsonCsm);
    ASSERT_TRUE(event) << i;
    EXPECT_EQ(QmNetFunction::ToJson(rt::ConstRef(event.AsRef())), eventTexts[i]);
    // The box knows its class only at run time, so its type info converts the object's address to
    // the shared base before the cast.
    auto* common = static_cast<Common2Csm*>(
        event.type->UpcastTo(event.object.get(), rt::TypeOf<Common2Csm>()));
    ASSERT_TRUE(common);
    EXPECT_EQ(common->messageId, 40 + i);
    EXPECT_EQ(common->channelId, 7);
  }
}

TEST(GroupBChat, RequestBodies) {
  SendAction2Req move;
  move.channelId = 7000000001;
  move.type = "Move";
  move.location = std::make_shared<Location2>();
  move.location->locationX = 3;
  move.location->path = "[[3,4]]";
  move.requestTime = 17;
  // Fields left unset are still written: objectId as null, locationY as 0.
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(move))),
            R"({"channelId":7000000001,"type":"Move","location":{"locationX":3,"locationY":0,)"
            R"("path":"[[3,4]]"},"objectId":null,"emotionId":null,"targetPlayerId":null,)"
            R"("requestTime":17})");

  ChannelJoin2Req join;
  join.channelId = 5;
  join.nickname = "Mira";
  join.properties.emplace();
  (*join.properties)["p-17"] = OVValue(R"({"avatar":3})");
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(join))),
            R"({"channelId":5,"locationX":0,"locationY":0,"nickname":"Mira",)"
            R"("properties":{"p-17":"{\"avatar\":3}"},"requestTime":0})");
}

}  // namespace
