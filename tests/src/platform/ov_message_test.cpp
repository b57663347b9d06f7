#include "platform/ov_message.h"

#include <gtest/gtest.h>

#include "../log_capture.h"
#include "platform/ov_json.h"

namespace {

using State = OVMessage::OVMessageState;

OVDictionaryPtr Json(const char* text) { return OVJson::JsonToDictionary(text); }

TEST(OVMessageTest, NestedMessageWinsAndItemsComeFromTheTopLevel) {
  OVMessage message(Json(R"({"messageId":"outer","items":[{"itemId":"i1","quantity":3,
      "state":"confirmed"},{"itemId":"i2"},null],
      "message":{"messageId":"m1","messageBoxId":"adminMailBox","state":"Read","title":"T",
      "body":"B","confirmedTime":5,"expiredTime":9,"items":[]}})"));
  EXPECT_EQ(message.messageId(), "m1");
  EXPECT_EQ(message.messageBoxId(), "adminMailBox");
  EXPECT_EQ(message.state(), State::Read);
  EXPECT_EQ(message.title(), "T");
  EXPECT_EQ(message.body(), "B");
  EXPECT_EQ(message.readTime(), 5);
  EXPECT_EQ(message.expiryTime(), 9);
  ASSERT_EQ(message.items().size(), 3u);
  EXPECT_EQ(message.items()[0].itemId(), "i1");
  EXPECT_EQ(message.items()[0].quantity(), 3);
  EXPECT_EQ(message.items()[0].state(), OVItem::OVItemState::Confirmed);
  EXPECT_EQ(message.items()[1].state(), OVItem::OVItemState::Expired);
  EXPECT_EQ(message.items()[2].itemId(), std::nullopt);
}

TEST(OVMessageTest, StatesByNameAnyCaseElseExpired) {
  struct Case {
    const char* json;
    State state;
  };
  const Case cases[] = {{R"({"state":"UNREAD"})", State::Unread},
                        {R"({"state":"deleted"})", State::Deleted},
                        {R"({"state":2})", State::Expired},
                        {R"({})", State::Expired}};
  for (const Case& c : cases) EXPECT_EQ(OVMessage(Json(c.json)).state(), c.state) << c.json;
  EXPECT_EQ(OVItem(Json(R"({"state":"sent"})")).state(), OVItem::OVItemState::Sent);
}

TEST(OVMessageTest, RequestStateTextsAndIds) {
  EXPECT_EQ(OVMessage::StateTexts(State::Unread | State::Read),
            (std::vector<std::string>{"read", "unread"}));
  EXPECT_EQ(OVMessage::StateTexts(15),
            (std::vector<std::string>{"read", "unread", "deleted", "expired"}));
  std::vector<OVMessage> messages = {OVMessage(Json(R"({"messageId":"a","state":"read"})")),
                                     OVMessage(Json(R"({"messageId":"b","state":"unread"})"))};
  using Ids = std::vector<std::optional<std::string>>;
  EXPECT_EQ(OVMessage::UnreadIds(messages), (Ids{"b"}));
  EXPECT_EQ(OVMessage::AllIds(messages), (Ids{"a", "b"}));
  // Without a text id the entry is none, not an empty text.
  messages.push_back(OVMessage(Json(R"({"messageId":7,"state":"unread"})")));
  EXPECT_EQ(OVMessage::UnreadIds(messages), (Ids{"b", std::nullopt}));
  EXPECT_EQ(OVMessage::AllIds(messages), (Ids{"a", "b", std::nullopt}));
  EXPECT_TRUE(OVMessage::UnreadIds({messages[0]}).empty());
}

TEST(OVMessageTest, PageReplies) {
  LogCapture log;
  OVResult ok(200);
  auto page = OVMessage::ReadMessagesReply(
      ok, Json(R"({"nextPageKey":77,"maxCount":50,"totalCount":2,
                   "messages":[{"message":{"messageId":"x"}},{"messageId":"y"}]})"));
  ASSERT_EQ(page.code(), 200);
  ASSERT_TRUE(page.content());
  EXPECT_EQ(page.content()->nextPageKey, 77);
  EXPECT_EQ(page.content()->maxCount, 50);
  EXPECT_EQ(page.content()->totalCount, 2);
  ASSERT_EQ(page.content()->messages.size(), 2u);
  EXPECT_EQ(page.content()->messages[0].messageId(), "x");
  EXPECT_EQ(log.CountContaining("Count : 2"), 1);

  auto bare = OVMessage::ReadMessagesReply(ok, Json("{}"));
  ASSERT_TRUE(bare.content());
  EXPECT_EQ(bare.content()->nextPageKey, OVMessage::PageKeyEnd);
  EXPECT_TRUE(bare.content()->messages.empty());
  EXPECT_TRUE(bare.isSuccess());

  auto timedOut = OVMessage::ReadMessagesReply(OVResult(2001), nullptr);
  EXPECT_EQ(timedOut.code(), 2001);
  ASSERT_TRUE(timedOut.content());
  EXPECT_TRUE(timedOut.content()->messages.empty());
}

TEST(OVMessageTest, MisshapenPagesFailWith4001) {
  for (const char* text : {R"({"nextPageKey":1.5})", R"({"messages":{}})",
                           R"({"messages":[1]})", R"({"messages":[{"items":[3]}]})",
                           R"({"maxCount":"5"})"}) {
    SCOPED_TRACE(text);
    LogCapture log(OVDebugLevel::Error);
    auto page = OVMessage::ReadMessagesReply(OVResult(200), Json(text));
    EXPECT_EQ(page.code(), 4001);
    EXPECT_FALSE(page.content());
    EXPECT_FALSE(page.description().value_or("").empty());
    EXPECT_GE(log.Texts().size(), 1u);
  }
  EXPECT_EQ(OVMessage::ReadMessagesReply(OVResult(200), nullptr).code(), 4001);
}

TEST(OVMessageTest, UnreadCountReplies) {
  EXPECT_EQ(*OVMessage::ReadUnreadCountReply(OVResult(200), Json(R"({"count":4})")).content(), 4);
  EXPECT_EQ(*OVMessage::ReadUnreadCountReply(OVResult(200), Json("{}")).content(), 0);
  auto failed = OVMessage::ReadUnreadCountReply(OVResult(500), Json(R"({"count":4})"));
  EXPECT_EQ(failed.code(), 500);
  EXPECT_EQ(*failed.content(), 0);
  auto bad = OVMessage::ReadUnreadCountReply(OVResult(200), Json(R"({"count":"4"})"));
  EXPECT_EQ(bad.code(), 4001);
  EXPECT_EQ(*bad.content(), 0);
}

}  // namespace
