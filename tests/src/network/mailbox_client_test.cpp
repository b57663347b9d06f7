// The post box over the platform's message boxes, against the loopback server.

#include <string>
#include <vector>

#include "network/qm_net_orvik_msg_post.h"
#include "../network_loopback_fixture.h"

namespace {

constexpr const char* kGetMessages = "delivery://v2/message/getMessages";
constexpr const char* kUnreadCount = "delivery://v2/message/getUnreadMessageCount";
constexpr const char* kDelete = "delivery://v2/message/deleteMessages";

loopback::Answer Content(const std::string& json) {
  loopback::Answer answer;
  answer.content = json;
  return answer;
}
// Builds a page of read messages with ids from m0 up. Page(2, 5) gives nextPageKey 5 and the
// messages m0 and m1; the comma goes before each message except the first. Page(0, next) gives an
// empty array.
loopback::Answer Page(int messages, int64_t next) {
  std::string list;
  for (int i = 0; i < messages; ++i)
    list += std::string(i ? "," : "") + R"({"message":{"messageId":"m)" + std::to_string(i) +
            R"(","state":"read"}})";
  return Content(R"({"nextPageKey":)" + std::to_string(next) + R"(,"messages":[)" + list + "]}");
}
loopback::Answer Failure(int status) {
  loopback::Answer answer;
  answer.status = status;
  answer.desc = "busy";
  return answer;
}

// Drives the post box with its state replaced by two flags of the fixture. Pages are recorded by
// their message count and box ends by name and outcome, both in order of arrival.
class MailboxClientTest : public NetworkLoopbackTest {
 protected:
  void SetUp() override {
    NetworkLoopbackTest::SetUp();
    PostBoxStateSeam().Install(std::make_shared<StagedPostBox>(*this));
    pages_ = QmNetOrvikMsg_Post::OnPageLoaded().Connect([this](const std::vector<OVMessage>& m) { added_.push_back(m.size()); });
    boxes_ = QmNetOrvikMsg_Post::OnBoxLoaded().Connect([this](const std::string& box, bool complete) {
      ended_.push_back(box + (complete ? " complete" : " failed"));
    });
  }
  // The post box as this fixture's fields; what the loading tells, heard into them.
  struct StagedPostBox final : IQmPostBoxState {
    explicit StagedPostBox(MailboxClientTest& t) : t(t) {}
    MailboxClientTest& t;
    bool IsNewPost() override { return t.newPost_; }
    bool IsEmpty() override { return t.empty_; }
    void SetNewPostState(bool value) override { t.newPost_ = value; }
    void SetPostBoxStateClose(bool value) override { t.empty_ = value; }
  };
  void TearDown() override {
    QmNetOrvikMsg_Post::ResetForTests();
    NetworkLoopbackTest::TearDown();
  }
  // Lets the 0.1 s waits of the routines run (game time) while the wire answers.
  bool Settle(const std::function<bool()>& done) {
    return PumpUntil([&] {
      // Steps one frame of 0.1 s before asking, so a routine that finishes in this frame is seen
      // in the same poll.
      harness_.Step(1, 0.1);
      return done();
    });
  }

  // These start opposite to what the check sets at once, so the first case can see both flags
  // change before an answer has arrived.
  bool newPost_ = true;
  bool empty_ = false;
  std::vector<size_t> added_;
  std::vector<std::string> ended_;
  // Declared after the vectors that their handlers write to, and therefore destroyed before them.
  rt::ScopedConnection pages_, boxes_;
};

TEST_F(MailboxClientTest, StartOfPlayCheckSetsTheFlagsFromCountsAndFirstPages) {
  struct Case {
    const char* name;
    int unread;
    int messages;
    bool newPost;
    bool empty;
  };
  const Case cases[] = {{"only read messages", 0, 1, false, false},
                        {"unread messages", 3, 2, true, false},
                        {"nothing at all", 0, 0, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.SetAnswer(kUnreadCount, Content(R"({"count":)" + std::to_string(c.unread) + "}"));
    // PageKeyEnd marks the last page, so one page per box is enough here.
    server_.SetAnswer(kGetMessages, Page(c.messages, OVMessage::PageKeyEnd));
    std::vector<rt::RoutineHandle> checks = QmNetOrvikMsg_Post::LoadUnreadMessage();
    EXPECT_FALSE(newPost_);
    EXPECT_TRUE(empty_);
    // The check runs as two routines; the flags are final only when both have ended.
    ASSERT_TRUE(Settle([&] { return checks.at(0).IsDone() && checks.at(1).IsDone(); }));
    EXPECT_EQ(newPost_, c.newPost);
    EXPECT_EQ(empty_, c.empty);
    EXPECT_TRUE(added_.empty());  // nothing goes to the window
  }
}

TEST_F(MailboxClientTest, WindowLoadAddsEveryPageAndHearsTheEndOfBothBoxes) {
  // Queued answers are used up in the order of the requests, so this sequence also fixes that the
  // admin box is loaded before the system box.
  server_.QueueAnswer(kGetMessages, Page(1, OVMessage::PageKeyEnd));  // admin
  server_.QueueAnswer(kGetMessages, Page(2, 5));                      // system, page 1
  server_.QueueAnswer(kGetMessages, Page(1, OVMessage::PageKeyEnd));  // system, page 2
  rt::RoutineHandle load = QmNetOrvikMsg_Post::LoadMessages();
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::PostLoadMessages));
  ASSERT_TRUE(Settle([&] { return ended_.size() == 2 && load.IsDone(); }));
  // The key 5 on the first system page leads to a second request. Its single message arrives as a
  // separate page and is not merged with the two before it.
  EXPECT_EQ(added_, (std::vector<size_t>{1, 2, 1}));
  EXPECT_EQ(ended_, (std::vector<std::string>{"adminMailBox complete", "systemMailBox complete"}));
  EXPECT_FALSE(QmUiServices::IsInputLocked());
}

TEST_F(MailboxClientTest, FailedOrLatePageEndsTheLoadOfItsBox) {
  server_.QueueAnswer(kGetMessages, Failure(503));  // admin
  loopback::Answer lost;
  // A dropped answer never arrives, so only the time limit can end this box.
  lost.drop = true;
  server_.QueueAnswer(kGetMessages, lost);  // system: no answer
  rt::RoutineHandle load = QmNetOrvikMsg_Post::LoadMessages();
  // The admin box ends on its failed answer, and the load still goes on to the system box.
  ASSERT_TRUE(Settle([&] { return ended_.size() == 1; }));
  EXPECT_EQ(ended_[0], "adminMailBox failed");
  // The second request must have reached the server before the clock moves; otherwise the ten
  // seconds could pass before its wait began.
  ASSERT_TRUE(Settle([&] { return Bodies(kGetMessages).size() == 2; }));
  // Exactly 10 s is not yet over; the wait ends after it.
  clock_->Advance(rt::TimeSpan::FromSeconds(10));
  // Game time lets the routine look at the clock again. The second stepped here does not count
  // towards the limit, which follows clock_.
  harness_.Step(10, 0.1);
  EXPECT_EQ(ended_.size(), 1u);
  EXPECT_TRUE(QmUiServices::IsInputLocked());
  clock_->Advance(rt::TimeSpan::FromSeconds(0.5));
  harness_.Step(10, 0.1);
  ASSERT_TRUE(load.IsDone());
  EXPECT_EQ(ended_.back(), "systemMailBox failed");
  EXPECT_TRUE(added_.empty());
  EXPECT_FALSE(QmUiServices::IsInputLocked());
}

TEST_F(MailboxClientTest, DeleteReportsRemovalOnlyOnSuccessAndShowsAFailure) {
  OVDictionaryPtr record = OVJson::JsonToDictionary(R"({"messageId":"m1","state":"read"})");
  std::string why;
  std::optional<OVMessage> message = OVMessage::Build(record, &why);
  ASSERT_TRUE(message) << why;
  for (bool succeed : {true, false}) {
    SCOPED_TRACE(succeed ? "removed" : "refused");
    // Clears what the previous round showed, so that the count of shown windows below belongs to
    // this round alone.
    QmUiServices::Reset();
    server_.SetAnswer(kDelete, succeed ? Content("{}") : Failure(503));
    // An optional tells a callback that was never called from one that reported false.
    std::optional<bool> removed;
    rt::RoutineHandle deleting =
        QmNetOrvikMsg_Post::PostDelete({*message}, [&](bool ok) { removed = ok; });
    EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::PostDelete));
    ASSERT_TRUE(Settle([&] { return deleting.IsDone(); }));
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(*removed, succeed);
    EXPECT_FALSE(QmUiServices::IsInputLocked());
    // A refused delete shows one window; a successful one shows nothing.
    EXPECT_EQ(QmHeadlessUi()->Shown().size(), succeed ? 0u : 1u);
  }
}

}  // namespace
