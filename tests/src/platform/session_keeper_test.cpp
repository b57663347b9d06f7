#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "../../../tools/loopback_platform_server/loopback_server.h"
#include "platform/ov_json.h"
#include "platform/ov_session_keeper.h"
#include "runtime/engine/thread_pool.h"
#include "runtime/engine/timers.h"
#include "session_test_support.h"

namespace {

using namespace std::chrono_literals;

class SessionKeeperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Start());
    OVSessionOptions options;
    options.allowPlainWebSocket = true;
    connection_ = std::make_unique<OVSessionConnection>(main_, sessionTimers_, options);
    hooks_.resume = [this](std::function<void(const OVResult&)> done) {
      ++resumes_;
      bool ok = resumeWorks_ && connection_->Open(server_.Url());
      done(ok ? OVResult(200) : OVResult(1001));
    };
    hooks_.onRevived = [this] { ++revived_; };
    hooks_.onLost = [this] { ++lost_; };
    keeper_ = std::make_unique<OVSessionKeeper>(*connection_, main_, pool_, hooks_);
  }

  void TearDown() override {
    keeper_.reset();
    connection_.reset();
    pool_.Shutdown(rt::ThreadPool::ShutdownMode::RunPending);
    server_.Stop();
  }

  static std::shared_ptr<OVSessionRequest> Request(const std::string& uri = "test://x") {
    return std::make_shared<OVSessionRequest>(uri, OVJson::JsonToDictionary("{}"));
  }

  // A round in flight on the current socket, its pong held back `pongDelayMs` by the server:
  // sends asked until then wait together for the next round.
  void HoldARound(const std::string& uri, std::vector<std::string>& answered, int pongDelayMs = 300) {
    server_.SetPongMode(loopback::PongMode::Delay, pongDelayMs);
    const int before = server_.PingsReceived();
    Send(uri, answered);
    ASSERT_TRUE(server_.WaitUntil([&] { return server_.PingsReceived() == before + 1; }, 5s));
  }

  void Send(const std::string& uri, std::vector<std::string>& answered) {
    keeper_->SendRequest(Request(uri), [&answered, uri](const OVResult& r, OVDictionaryPtr) {
      answered.push_back(uri + ":" + std::to_string(r.code()));
    });
  }

  static std::string UriOf(const std::string& frame) {
    OVListPtr list = OVJson::JsonToObject(frame)->AsList();
    return *(*list)[0].AsString();
  }

  // The uris of the frames the server received, in order.
  std::vector<std::string> FrameUris() const {
    std::vector<std::string> uris;
    for (const std::string& frame : server_.Frames()) uris.push_back(UriOf(frame));
    return uris;
  }

  bool SendAndWait(int32_t& code) {
    std::atomic<int> calls{0};
    keeper_->SendRequest(Request(), [&](const OVResult& result, OVDictionaryPtr) {
      code = result.code();
      ++calls;
    });
    return main_.PumpUntil([&] { return calls == 1; });
  }

  loopback::Server server_;
  TestMainThread main_;
  rt::ManualTimers sessionTimers_;
  rt::ThreadPool pool_{2};
  std::unique_ptr<OVSessionConnection> connection_;
  std::unique_ptr<OVSessionKeeper> keeper_;
  OVSessionKeeperHooks hooks_;
  int lost_ = 0;
  bool authorized_ = true;
  bool resumeWorks_ = true;
  int resumes_ = 0;
  int revived_ = 0;
};

TEST_F(SessionKeeperTest, EverySendIsPrecededByAPing) {
  ASSERT_TRUE(connection_->Open(server_.Url()));
  int32_t code = 0;
  ASSERT_TRUE(SendAndWait(code));
  EXPECT_EQ(code, 200);
  EXPECT_EQ(server_.PingsReceived(), 1);
  EXPECT_EQ(server_.FrameCount(), 1u);
  EXPECT_EQ(resumes_, 0);
}

TEST_F(SessionKeeperTest, SendsAskedTogetherShareOnePingAndLeaveInOrder) {
  ASSERT_TRUE(connection_->Open(server_.Url()));
  std::vector<std::string> answered;
  HoldARound("test://w", answered);
  Send("test://a", answered);
  Send("test://b", answered);
  Send("test://c", answered);
  // Asked once the round's ping is out: it waits for a ping of its own.
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.PingsReceived() == 2; }, 5s));
  Send("test://d", answered);
  ASSERT_TRUE(main_.PumpUntil([&] { return answered.size() == 5; }));
  EXPECT_EQ(server_.PingsReceived(), 3);
  EXPECT_EQ(FrameUris(),
            (std::vector<std::string>{"test://w", "test://a", "test://b", "test://c", "test://d"}));
  EXPECT_EQ(answered, (std::vector<std::string>{"test://w:200", "test://a:200", "test://b:200",
                                                "test://c:200", "test://d:200"}));
  EXPECT_EQ(resumes_, 0);
}

// The pong of a ping written before a send was asked never lets that send out: only the pong of
// a ping written after it does, so a frame always follows a pong the socket gave since it was
// asked for.
TEST_F(SessionKeeperTest, ASendWaitsForThePongOfAPingWrittenAfterItWasAsked) {
  ASSERT_TRUE(connection_->Open(server_.Url()));
  std::vector<std::string> answered;
  HoldARound("test://w", answered);  // its pong comes 300 ms later, after a was asked
  Send("test://a", answered);
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.PingsReceived() == 2; }, 5s));
  server_.SetPongMode(loopback::PongMode::Answer);
  Send("test://b", answered);
  ASSERT_TRUE(main_.PumpUntil([&] { return answered.size() == 3; }));
  std::vector<std::string> wire;
  for (const std::string& event : server_.WireEvents())
    wire.push_back(event == "ping" || event == "pong" ? event : UriOf(event));
  EXPECT_EQ(wire, (std::vector<std::string>{"ping", "pong", "test://w", "ping", "pong", "test://a",
                                            "ping", "pong", "test://b"}));
  EXPECT_EQ(answered, (std::vector<std::string>{"test://w:200", "test://a:200", "test://b:200"}));
}

TEST_F(SessionKeeperTest, ALostPongFailsTheWholeRoundIntoTheReconnectInOrder) {
  keeper_ = std::make_unique<OVSessionKeeper>(*connection_, main_, pool_, hooks_, 1000ms);
  ASSERT_TRUE(connection_->Open(server_.Url()));
  std::vector<std::string> answered;
  HoldARound("test://w", answered);
  server_.SetPongMode(loopback::PongMode::Silent);  // the next round's ping goes unanswered
  for (const char* uri : {"test://a", "test://b", "test://c"}) Send(uri, answered);
  ASSERT_TRUE(main_.PumpUntil([&] { return answered.size() == 4 && !keeper_->IsBusy(); }));
  // One ping for the round; its first send takes the tick's one reconnect, the rest fail at once
  // (so they are answered before the first one's reply comes back).
  EXPECT_EQ(server_.PingsReceived(), 2);
  EXPECT_EQ(resumes_, 1);
  std::sort(answered.begin(), answered.end());
  EXPECT_EQ(answered, (std::vector<std::string>{"test://a:200", "test://b:1001", "test://c:1001",
                                                "test://w:200"}));
  EXPECT_EQ(FrameUris(), (std::vector<std::string>{"test://w", "test://a"}));
}

TEST_F(SessionKeeperTest, ARoundWhoseSocketWasReplacedSendsOnTheNewSocketAfterItsOwnPing) {
  ASSERT_TRUE(connection_->Open(server_.Url()));
  std::vector<std::string> answered;
  HoldARound("test://w", answered);  // w's ping waits for its pong on the first socket
  Send("test://a", answered);
  Send("test://b", answered);
  // The socket they were asked on is replaced before any of them left.
  ASSERT_TRUE(connection_->Open(server_.Url()));
  Send("test://c", answered);
  ASSERT_TRUE(main_.PumpUntil([&] { return answered.size() == 4 && !keeper_->IsBusy(); }));
  // No reconnect, no failure: everything goes out on the new socket, pinged there, in order.
  EXPECT_EQ(resumes_, 0);
  EXPECT_EQ(server_.AcceptedConnections(), 2);
  EXPECT_GE(server_.PingsReceived(), 3);
  EXPECT_EQ(FrameUris(), (std::vector<std::string>{"test://w", "test://a", "test://b", "test://c"}));
  EXPECT_EQ(answered, (std::vector<std::string>{"test://w:200", "test://a:200", "test://b:200",
                                                "test://c:200"}));
}

TEST_F(SessionKeeperTest, DeadSocketIsResumedBeforeTheSend) {
  // Never opened: the ping fails, the fallback resumes, then sends.
  int32_t code = 0;
  ASSERT_TRUE(SendAndWait(code));
  EXPECT_EQ(code, 200);
  EXPECT_EQ(resumes_, 1);
  EXPECT_EQ(server_.FrameCount(), 1u);
}

TEST_F(SessionKeeperTest, DroppedSocketAndAFailedResumeAreReported) {
  ASSERT_TRUE(connection_->Open(server_.Url()));
  server_.DropConnections();
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.OpenConnections() == 0; }, 5s));
  resumeWorks_ = false;
  int32_t code = 0;
  ASSERT_TRUE(SendAndWait(code));
  EXPECT_EQ(code, 1001);  // the resume's own result
  EXPECT_EQ(resumes_, 1);
  EXPECT_EQ(server_.FrameCount(), 0u);
}

TEST_F(SessionKeeperTest, LivenessTickResumesADeadSocketAndReleasesTheGame) {
  ASSERT_TRUE(connection_->Open(server_.Url()));
  keeper_->CheckLiveness();  // a live socket: one ping, nothing more
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.PingsReceived() == 1; }, 5s));
  ASSERT_TRUE(main_.PumpUntil([&] { return !keeper_->IsBusy(); }));  // its answer is in
  EXPECT_EQ(resumes_, 0);

  server_.DropConnections();
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.OpenConnections() == 0; }, 5s));
  keeper_->CheckLiveness();
  ASSERT_TRUE(main_.PumpUntil([&] { return revived_ == 1; }));
  EXPECT_EQ(resumes_, 1);
  EXPECT_TRUE(connection_->IsOpen());

  // A resume that fails leaves the game locked until a later tick.
  server_.DropConnections();
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.OpenConnections() == 0; }, 5s));
  resumeWorks_ = false;
  keeper_->CheckLiveness();
  ASSERT_TRUE(main_.PumpUntil([&] { return resumes_ == 2; }));
  EXPECT_EQ(revived_, 1);
}

TEST_F(SessionKeeperTest, ALivenessCheckOfASocketReplacedMeanwhileReconnectsNothing) {
  // A connect of the game's own opens a new socket while the tick's ping waits on the old one:
  // the old one's end is no dead session, and a reconnect would replace the connect's socket
  // under its login.
  ASSERT_TRUE(connection_->Open(server_.Url()));
  server_.SetPongMode(loopback::PongMode::Silent);
  keeper_->CheckLiveness();
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.PingsReceived() == 1; }, 5s));
  server_.SetPongMode(loopback::PongMode::Answer);
  ASSERT_TRUE(connection_->Open(server_.Url()));
  ASSERT_TRUE(main_.PumpUntil([&] { return !keeper_->IsBusy(); }));
  EXPECT_EQ(resumes_, 0);
  // The server counts its accepts on its own thread: the connect's socket is the second.
  EXPECT_TRUE(server_.WaitUntil([&] { return server_.AcceptedConnections() == 2; }, 5s));
  EXPECT_EQ(server_.AcceptedConnections(), 2);

  // The new socket is checked by the next tick like any other.
  keeper_->CheckLiveness();
  ASSERT_TRUE(main_.PumpUntil([&] { return !keeper_->IsBusy(); }));
  EXPECT_EQ(resumes_, 0);
  EXPECT_EQ(server_.PingsReceived(), 2);
}

TEST_F(SessionKeeperTest, ASocketThatStopsAnsweringIsReconnectedABoundedNumberOfTimes) {
  keeper_ = std::make_unique<OVSessionKeeper>(*connection_, main_, pool_, hooks_, 200ms);
  ASSERT_TRUE(connection_->Open(server_.Url()));
  server_.SetPongMode(loopback::PongMode::Silent);  // open, answering requests, never a pong

  // Several sends within one tick: one reconnect between them, the others fail at once.
  std::vector<int32_t> codes;
  for (int i = 0; i < 3; ++i) {
    keeper_->SendRequest(Request(), [&](const OVResult& r, OVDictionaryPtr) {
      codes.push_back(r.code());
    });
  }
  ASSERT_TRUE(main_.PumpUntil([&] { return codes.size() == 3 && !keeper_->IsBusy(); }));
  EXPECT_EQ(resumes_, 1);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 200), 1);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 1001), 2);

  // Then one reconnect per tick until the bound; the session is lost once, for good.
  for (int tick = 0; tick < OVSessionKeeper::kMaxReconnects + 3; ++tick) {
    keeper_->CheckLiveness();
    ASSERT_TRUE(main_.PumpUntil([&] { return !keeper_->IsBusy(); })) << tick;
  }
  EXPECT_EQ(resumes_, OVSessionKeeper::kMaxReconnects);
  EXPECT_EQ(lost_, 1);
  EXPECT_TRUE(keeper_->isLost());
  EXPECT_EQ(revived_, 0);
  int32_t code = 0;
  ASSERT_TRUE(SendAndWait(code));
  EXPECT_EQ(code, 1001);
  EXPECT_EQ(resumes_, OVSessionKeeper::kMaxReconnects);

  // The game asks again: reconnects are allowed anew, and a socket that answers is kept.
  keeper_->ResetReconnects();
  EXPECT_FALSE(keeper_->isLost());
  server_.SetPongMode(loopback::PongMode::Answer);
  ASSERT_TRUE(SendAndWait(code));
  EXPECT_EQ(code, 200);
}

TEST_F(SessionKeeperTest, ALiveCheckStartsTheCountOfReconnectsOver) {
  keeper_ = std::make_unique<OVSessionKeeper>(*connection_, main_, pool_, hooks_, 200ms);
  ASSERT_TRUE(connection_->Open(server_.Url()));
  for (int round = 0; round < 3; ++round) {
    server_.SetPongMode(loopback::PongMode::Silent);
    for (int tick = 0; tick < OVSessionKeeper::kMaxReconnects - 1; ++tick) {
      keeper_->CheckLiveness();
      ASSERT_TRUE(main_.PumpUntil([&] { return !keeper_->IsBusy(); }));
    }
    server_.SetPongMode(loopback::PongMode::Answer);
    keeper_->CheckLiveness();
    ASSERT_TRUE(main_.PumpUntil([&] { return !keeper_->IsBusy(); }));
  }
  EXPECT_EQ(resumes_, 3 * (OVSessionKeeper::kMaxReconnects - 1));
  EXPECT_EQ(lost_, 0);
  int32_t code = 0;
  ASSERT_TRUE(SendAndWait(code));
  EXPECT_EQ(code, 200);
  EXPECT_EQ(keeper_->reconnects(), 0);
}

TEST_F(SessionKeeperTest, EndingTheKeeperWaitsForItsPoolWork) {
  // A liveness check blocked on a silent socket still runs on a pool thread when the keeper
  // goes: the keeper's end must wait for it, or the check would reach a connection already gone.
  ASSERT_TRUE(connection_->Open(server_.Url()));
  server_.SetPongMode(loopback::PongMode::Delay, 300);
  keeper_->CheckLiveness();
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.PingsReceived() == 1; }, 5s));
  keeper_.reset();
  connection_.reset();
  main_.Drain();
  EXPECT_EQ(resumes_, 0);
}

}  // namespace
