/*
 * Runs the message operations against the fixture's server and checks both ends: the JSON body
 * that was sent and the result handed to the callback. A test signs in, sets the answer for an
 * address, starts an operation and pumps frames until the reply has come through. Load, LoadCount
 * and Change wrap the starting and the pumping, so the tests can read as plain calls. Refused
 * operations also report through the callback on a later frame, but send nothing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../log_capture.h"
#include "platform/ov_message.h"
#include "platform_operations_fixture.h"

namespace {

using State = OVMessage::OVMessageState;
// Used both to set the server's answers and to look up what was sent, so each must match the
// address the operation uses.
constexpr const char* kGetMessages = "delivery://v2/message/getMessages";
constexpr const char* kUnreadCount = "delivery://v2/message/getUnreadMessageCount";
constexpr const char* kMarkAsRead = "delivery://v2/message/markAsRead";
constexpr const char* kDelete = "delivery://v2/message/deleteMessages";

// Takes either shape of record: the fields at the top level, or nested under "message".
OVMessage Message(const std::string& json) { return OVMessage(OVJson::JsonToDictionary(json)); }

class MessageOperationsTest : public PlatformOperationsTest {
 protected:
  // LoadMessages on the signed-in core; the one page its callback got.
  std::optional<OVResultWith<OVMessage::OVMessageResponse>> Load(int states, int64_t offset,
                                                                  int32_t count) {
    std::optional<OVResultWith<OVMessage::OVMessageResponse>> got;
    int calls = 0;
    OVMessage::LoadMessages(*core_, "adminMailBox", states, offset, count,
                            [&](const OVResultWith<OVMessage::OVMessageResponse>& page) {
                              got = page;
                              ++calls;
                            });
    // The callback must not run inside LoadMessages. It writes to locals by reference, so the pump
    // has to see it run before this method returns. If it never comes, the result stays empty and
    // the ASSERT in the calling test stops there.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(PumpUntil([&] { return calls == 1; }));
    return got;
  }
  // Asks for another box than Load does, so the check of the sent messageBoxId shows that the name
  // comes from the argument.
  std::optional<OVResultWith<int32_t>> LoadCount() {
    std::optional<OVResultWith<int32_t>> got;
    OVMessage::LoadUnreadMessageCount(*core_, "systemMailBox",
                                      [&](const OVResultWith<int32_t>& count) { got = count; });
    EXPECT_TRUE(PumpUntil([&] { return got.has_value(); }));
    return got;
  }
  // Mark or delete; the result its callback got.
  OVResult Change(bool mark, const std::vector<OVMessage>& messages) {
    std::optional<OVResult> got;
    auto callback = [&](const OVResult& r) { got = r; };
    if (mark) {
      OVMessage::MarkAsReadMessages(*core_, &messages, callback);
    } else {
      OVMessage::DeleteMessages(*core_, &messages, callback);
    }
    EXPECT_FALSE(got.has_value());
    EXPECT_TRUE(PumpUntil([&] { return got.has_value(); }));
    // The default result only gives the caller something to compare when no callback came; the
    // expectation above has failed by then.
    return got.value_or(OVResult());
  }
};

TEST_F(MessageOperationsTest, LoadMessagesAsksForThePageAndReadsIt) {
  SignIn();
  LogCapture log;
  // The two messages come in different shapes: m1 is nested under "message" with its items beside
  // it, and m2 is flat. The state texts also differ in case, "Unread" and "read", and both must be
  // understood.
  server_.SetAnswer(kGetMessages, Content(R"({"nextPageKey":1234,"maxCount":100,"totalCount":2,
      "messages":[{"message":{"messageId":"m1","messageBoxId":"adminMailBox","state":"Unread",
                               "title":"Hello"},
                   "items":[{"itemId":"i1","quantity":3,"state":"confirmed"}]},
                  {"messageId":"m2","state":"read"}]})"));
  auto page = Load(State::Unread | State::Read, OVMessage::PageKeyInit, 20);
  ASSERT_TRUE(page);

  OVDictionaryPtr body = LastBody(kGetMessages);
  EXPECT_EQ(Keys(body), (std::vector<std::string>{"appId", "receiverId", "messageBoxId", "count",
                                                  "nextPageKey", "states"}));
  EXPECT_EQ(Member(body, "appId"), "\"APP\"");
  EXPECT_EQ(Member(body, "receiverId"), "\"P1\"");
  EXPECT_EQ(Member(body, "messageBoxId"), "\"adminMailBox\"");
  EXPECT_EQ(Member(body, "count"), "20");
  // PageKeyInit is the largest 64-bit whole number. It has to stay an integer all the way to the
  // text, since a double would round it up to 9223372036854775808.
  EXPECT_EQ(Member(body, "nextPageKey"), "9223372036854775807");
  // The states argument is a set of bit flags, written out as names with read before unread.
  EXPECT_EQ(Member(body, "states"), R"(["read","unread"])");

  EXPECT_EQ(page->code(), 200);
  ASSERT_TRUE(page->content());
  const OVMessage::OVMessageResponse& response = *page->content();
  EXPECT_EQ(response.nextPageKey, 1234);
  EXPECT_EQ(response.maxCount, 100);
  EXPECT_EQ(response.totalCount, 2);
  ASSERT_EQ(response.messages.size(), 2u);
  EXPECT_EQ(response.messages[0].messageId(), "m1");
  EXPECT_EQ(response.messages[0].state(), State::Unread);
  EXPECT_EQ(response.messages[0].title(), "Hello");
  ASSERT_EQ(response.messages[0].items().size(), 1u);
  EXPECT_EQ(response.messages[0].items()[0].quantity(), 3);
  EXPECT_EQ(response.messages[0].items()[0].state(), OVItem::OVItemState::Confirmed);
  EXPECT_EQ(response.messages[1].state(), State::Read);
  EXPECT_EQ(log.CountContaining("Count : 2"), 1);
  EXPECT_EQ(log.CountContaining("OVMessage::LoadMessages result : "), 1);
}

TEST_F(MessageOperationsTest, LoadMessagesPassesOnAFailedOrMisshapenReply) {
  SignIn();
  // Capturing at Error level, the count of 1 below shows that a failed load is still reported
  // there, unlike a refused delete, which is logged at debug level.
  LogCapture log(OVDebugLevel::Error);
  server_.SetAnswer(kGetMessages, Failure(503, "busy"));
  auto failed = Load(static_cast<int>(State::Unread), 55, 10);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->code(), 503);
  EXPECT_EQ(failed->description(), "busy");
  ASSERT_TRUE(failed->content());  // an empty page
  // The empty page of a failure carries the end key, the same as a true last page, so a caller has
  // to look at the code to tell them apart.
  EXPECT_EQ(failed->content()->nextPageKey, OVMessage::PageKeyEnd);
  EXPECT_TRUE(failed->content()->messages.empty());
  EXPECT_EQ(log.CountContaining("OVMessage::LoadMessages result : "), 1);

  // A fractional page key is not a whole number: 4001 and no page at all.
  server_.SetAnswer(kGetMessages, Content(R"({"nextPageKey":1.5,"messages":[]})"));
  auto misshapen = Load(static_cast<int>(State::Unread), 55, 10);
  ASSERT_TRUE(misshapen);
  EXPECT_EQ(misshapen->code(), 4001);
  EXPECT_FALSE(misshapen->content());

  // No page key and no messages: the last page, empty, and a success.
  server_.SetAnswer(kGetMessages, Content("{}"));
  auto bare = Load(static_cast<int>(State::Unread), 55, 10);
  ASSERT_TRUE(bare && bare->content());
  EXPECT_EQ(bare->code(), 200);
  EXPECT_EQ(bare->content()->nextPageKey, OVMessage::PageKeyEnd);
  EXPECT_TRUE(bare->content()->messages.empty());
}

TEST_F(MessageOperationsTest, UnreadCountIsReadFromTheReplyAndZeroOnFailure) {
  SignIn();
  server_.SetAnswer(kUnreadCount, Content(R"({"count":7})"));
  auto count = LoadCount();
  ASSERT_TRUE(count);
  EXPECT_EQ(count->code(), 200);
  EXPECT_EQ(count->content(), 7);
  OVDictionaryPtr body = LastBody(kUnreadCount);
  EXPECT_EQ(Keys(body), (std::vector<std::string>{"appId", "receiverId", "messageBoxId"}));
  EXPECT_EQ(Member(body, "messageBoxId"), "\"systemMailBox\"");

  server_.SetAnswer(kUnreadCount, Failure(404, "no box"));
  auto failed = LoadCount();
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->code(), 404);
  EXPECT_EQ(failed->description(), "no box");
  // The content is 0 both for a failed reply and for one that cannot be read, so only the code
  // separates these from a box with no unread messages.
  EXPECT_EQ(failed->content(), 0);

  // The reply itself succeeds, but its count is a text and not a number, so the operation reports
  // its own code, 4001.
  server_.SetAnswer(kUnreadCount, Content(R"({"count":"seven"})"));
  auto misshapen = LoadCount();
  ASSERT_TRUE(misshapen);
  EXPECT_EQ(misshapen->code(), 4001);
  EXPECT_EQ(misshapen->content(), 0);
}

TEST_F(MessageOperationsTest, MarkAndDeleteSendTheIdsAndPassTheResultOn) {
  SignIn();
  LogCapture log;
  // One message already read, one unread in the nested shape, and one without an id; marking and
  // deleting treat the first differently.
  const std::vector<OVMessage> messages = {
      Message(R"({"messageId":"a","state":"read"})"),
      Message(R"({"message":{"messageId":"b","state":"unread"}})"),
      Message(R"({"state":"unread"})"),  // no id: null on the wire
  };
  // No answer was set for this address, so the 200 comes from the server's default reply.
  EXPECT_EQ(Change(true, messages).code(), 200);
  // Marking leaves out messages that are already read, so "a" is missing, while the message
  // without an id keeps its place as null.
  EXPECT_EQ(Member(LastBody(kMarkAsRead), "messageIds"), R"(["b",null])");
  EXPECT_EQ(Keys(LastBody(kMarkAsRead)),
            (std::vector<std::string>{"appId", "receiverId", "messageIds"}));
  EXPECT_EQ(log.CountContaining("OVMessage::MarkAsReadMessages result : "), 1);

  EXPECT_EQ(Change(false, messages).code(), 200);
  // Deleting does not filter by state, so "a" is sent too.
  EXPECT_EQ(Member(LastBody(kDelete), "messageIds"), R"(["a","b",null])");
  EXPECT_EQ(Member(LastBody(kDelete), "receiverId"), "\"P1\"");
  EXPECT_EQ(log.CountContaining("OVMessage::DeleteMessages result : "), 1);
  // The local records are left as they were.
  EXPECT_EQ(messages[1].state(), State::Unread);

  // Only read messages: still sent, with no ids.
  EXPECT_EQ(Change(true, {messages[0]}).code(), 200);
  EXPECT_EQ(Member(LastBody(kMarkAsRead), "messageIds"), "[]");
  // One request from the first marking and one from the marking with no ids.
  EXPECT_EQ(CountOf(kMarkAsRead), 2u);

  // A refusal is passed on unchanged, and logged at debug level like a success.
  server_.SetAnswer(kDelete, Failure(409, "already gone"));
  OVResult refused = Change(false, messages);
  EXPECT_EQ(refused.code(), 409);
  EXPECT_EQ(refused.description(), "already gone");
  // The capture has been open since the start of the test, so the 2 is the earlier successful
  // delete plus this refused one.
  EXPECT_EQ(log.CountContaining("OVMessage::DeleteMessages result : "), 2);
}

TEST_F(MessageOperationsTest, RefusalsComeOnALaterFrameAndNothingIsSent) {
  // Static because the builders below keep only a pointer to the list, which must stay valid until
  // the operation reports on a later frame.
  static const std::vector<OVMessage> none;
  static const std::vector<OVMessage> one = {Message(R"({"messageId":"a","state":"unread"})")};
  auto mark = [](const std::vector<OVMessage>* list) {
    return [list](OVCore& core, std::function<void(const OVResult&)> done) {
      OVMessage::MarkAsReadMessages(core, list, done);
    };
  };
  auto erase = [](const std::vector<OVMessage>* list) {
    return [list](OVCore& core, std::function<void(const OVResult&)> done) {
      OVMessage::DeleteMessages(core, list, done);
    };
  };
  // The builders give each operation the same signature. A page or a count is passed on as a plain
  // OVResult, so one table can check the code and description of them all.
  auto load = [](std::optional<std::string> box, int32_t count) {
    return [box, count](OVCore& core, std::function<void(const OVResult&)> done) {
      OVMessage::LoadMessages(core, box, static_cast<int>(State::Unread), OVMessage::PageKeyInit,
                              count, [done](const OVResult& r) { done(r); });
    };
  };
  auto unread = [](std::optional<std::string> box) {
    return [box](OVCore& core, std::function<void(const OVResult&)> done) {
      OVMessage::LoadUnreadMessageCount(core, box, [done](const OVResult& r) { done(r); });
    };
  };
  // Each row gives a name, whether to sign in first, the expected code and description, and the
  // operation. Marking and deleting check the sign-in before the list, so a null list without a
  // sign-in gives 3002 and not 4000. The two loads answer 4000 with the same text for a missing
  // sign-in and for a bad argument. The addresses at the end are the ones that must receive
  // nothing.
  ExpectRefused(
      {
          {"mark, not signed in", false, 3002, "Not authorized", mark(&one)},
          {"delete, not signed in", false, 3002, "Not authorized", erase(&one)},
          {"mark, not signed in, no list", false, 3002, "Not authorized", mark(nullptr)},
          {"load, not signed in", false, 4000, "request is null", load("adminMailBox", 10)},
          {"count, not signed in", false, 4000, "request is null", unread("adminMailBox")},
          {"mark, null list", true, 4000, "messages is invalid", mark(nullptr)},
          {"mark, empty list", true, 4000, "messages is invalid", mark(&none)},
          {"delete, null list", true, 4000, "messages is invalid", erase(nullptr)},
          {"delete, empty list", true, 4000, "messages is invalid", erase(&none)},
          {"load, no box", true, 4000, "request is null", load(std::nullopt, 10)},
          {"load, count 0", true, 4000, "request is null", load("adminMailBox", 0)},
          {"load, negative count", true, 4000, "request is null", load("adminMailBox", -3)},
          {"count, no box", true, 4000, "request is null", unread(std::nullopt)},
      },
      {kGetMessages, kUnreadCount, kMarkAsRead, kDelete});
}

TEST_F(MessageOperationsTest, AnOperationWithoutACallbackStillSends) {
  SignIn();
  const std::vector<OVMessage> one = {Message(R"({"messageId":"z","state":"unread"})")};
  OVMessage::DeleteMessages(*core_, &one, nullptr);
  // 15 sets all four state flags, which the body below spells out as read, unread, deleted and
  // expired.
  OVMessage::LoadMessages(*core_, "adminMailBox", 15, 9, 5, nullptr);
  // With no callback to wait for, the requests counted at the server are the only sign that both
  // operations went out.
  ASSERT_TRUE(PumpUntil([&] { return CountOf(kDelete) == 1 && CountOf(kGetMessages) == 1; }));
  EXPECT_EQ(Member(LastBody(kGetMessages), "states"), R"(["read","unread","deleted","expired"])");
  harness_.Step(3, 0.0);  // the replies arrive with no one to tell
}

}  // namespace
