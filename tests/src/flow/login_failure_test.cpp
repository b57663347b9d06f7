// The game-server login against the embedded loopback default with scripted bad replies: a reply
// that does not read, one whose data is empty or of the wrong type, and a frame past the
// socket's size limit each end at once in the login's retry box with the reason logged, and the
// retries end in a quit instead of a loop.

#include <string>

#include "engine_log_capture.h"
#include "../flow_fixture.h"
#include "gamedata/tables/ref_free_bundle_string.h"

namespace {

using S = eQmGameStatus;

constexpr const char* kLogin = "dovrel_game://v1/session/login2";
constexpr int32_t kLoginRetry =
    static_cast<int32_t>(Quenmar::GameData::Ref_FreeBundleString::OVGameServer_Error_Retry);

// A login reply body with this content.
std::string Reply(const std::string& content) {
  return R"({"status":200,"desc":"Success","content":)" + content + "}";
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct BadReply {
  const char* name;
  std::string body;   // the whole reply body
  const char* reason; // logged and shown
};

class LoginFailureTest : public FlowTest {
 protected:
  static int LiteralBoxes(const std::string& text) {
    int count = 0;
    for (const auto& box : QmHeadlessUi()->Shown()) count += box->Spec().text == text;
    return count;
  }
  static std::shared_ptr<QmMsgBox> RetryBox() { return OpenBox(kLoginRetry); }
};

// Every try meets the same bad reply: the retry box comes at once each time (no 20 s wait), says
// why, and after the third try its OK quits; the client never reaches the home and never asks
// for the player's info.
TEST_F(LoginFailureTest, BadLoginRepliesEndInTheRetryBoxAndTheRetriesEndInAQuit) {
  const BadReply cases[] = {
      {"a number the reader refuses", Reply(R"({"utcNow": 1, "data": {"userInfo": {"gold": 1e+308}}})"),
       "the reply could not be read (2003)"},
      {"nesting past the reader's depth", Reply(R"({"data": {"x": )" + Nested(600) + "}}"),
       "the reply could not be read (2003)"},
      {"empty data", Reply(R"({"data": {}})"), "the reply's data is empty or does not map"},
      {"no data at all", Reply(R"({})"), "the reply's data is empty or does not map"},
      // Data that does not map is a malformed reply for every request, the login too.
      {"data of the wrong type", Reply(R"({"data": {"userInfo": "not a record"}})"),
       "the reply could not be read (2003)"},
  };
  for (const BadReply& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    testing_support::EngineLogCapture log;
    loopback::Answer bad;
    bad.rawBody = c.body;
    embedded_->server->SetAnswer(kLogin, bad);
    QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
    Begin();
    ASSERT_TRUE(RunUntilStatus(S::GameServerConnect));
    const int framesAtConnect = frames_;
    ASSERT_TRUE(RunUntil([] { return rt::Application::IsQuitRequested(); }))
        << testing::PrintToString(Statuses());
    // Three tries, each answered by its box well inside a second of game time per try.
    EXPECT_EQ(FramesFor(kLogin), 3);
    EXPECT_EQ(BoxCount(kLoginRetry), 3);
    EXPECT_LT(frames_ - framesAtConnect, 3 * 60);
    for (const auto& box : QmHeadlessUi()->Shown()) {
      if (box->Spec().textId != kLoginRetry) continue;
      EXPECT_NE(box->Spec().addString.find(c.reason), std::string::npos) << box->Spec().addString;
    }
    EXPECT_EQ(log.Count(rt::LogType::Error, std::string("the login failed: ") + c.reason), 3);
    EXPECT_EQ(LiteralBoxes("PlayerInfo Failed !!"), 0);
    EXPECT_EQ(Status(), S::GameServerConnect);
  }
}

// A retry that meets a good reply goes on to the home.
TEST_F(LoginFailureTest, OkOnTheRetryBoxTriesTheLoginAgain) {
  loopback::Answer bad;
  bad.rawBody = Reply(R"({"data": {}})");
  embedded_->server->QueueAnswer(kLogin, bad);
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  EXPECT_EQ(FramesFor(kLogin), 2);
  EXPECT_EQ(BoxCount(kLoginRetry), 1);
}

// Cancel on the retry box quits at once, with no second try.
TEST_F(LoginFailureTest, CancelOnTheRetryBoxQuits) {
  loopback::Answer bad;
  bad.rawBody = Reply(R"({"data": {}})");
  embedded_->server->QueueAnswer(kLogin, bad);
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  Begin();
  ASSERT_TRUE(RunUntil([] { return RetryBox() != nullptr; }));
  RetryBox()->Close(QmMsgBoxAnswer::Cancel);
  ASSERT_TRUE(RunUntil([] { return rt::Application::IsQuitRequested(); }, 60));
  EXPECT_EQ(FramesFor(kLogin), 1);
}

// A frame past the socket's size limit ends the socket; the login waiting on it fails at once
// into the retry box instead of waiting for its time-out.
TEST_F(LoginFailureTest, ALoginReplyPastTheFrameLimitEndsInTheRetryBoxAtOnce) {
  testing_support::EngineLogCapture log;
  loopback::Answer huge;
  huge.rawBody = Reply(R"({"data": {"pad": ")" + std::string(50u << 20, 'x') + "\"}}");
  embedded_->server->QueueAnswer(kLogin, huge);
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::GameServerConnect));
  const int framesAtConnect = frames_;
  ASSERT_TRUE(RunUntil([] { return RetryBox() != nullptr; }));
  EXPECT_LT(frames_ - framesAtConnect, 5 * 60) << "no wait for the 20 s time-out";
  EXPECT_EQ(log.Count(rt::LogType::Error, "the login failed: the session ended"), 1);
  RetryBox()->Close(QmMsgBoxAnswer::Cancel);
  ASSERT_TRUE(RunUntil([] { return rt::Application::IsQuitRequested(); }, 60));
}

}  // namespace
