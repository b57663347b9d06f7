#include <gtest/gtest.h>

#include <future>
#include <map>
#include <set>
#include <thread>

#include "../../../tools/loopback_platform_server/loopback_server.h"
#include "../log_capture.h"
#include "platform/ov_json.h"
#include "platform/ov_session_connection.h"
#include "runtime/base/random.h"
#include "runtime/engine/timers.h"
#include "runtime/engine/web_socket_client.h"
#include "session_test_support.h"

namespace {

using namespace std::chrono_literals;

struct Outcome {
  int32_t code = 0;
  std::optional<std::string> description;
  OVDictionaryPtr content;
  int calls = 0;
};

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Start());
    Make(timers_);
  }

  void Make(rt::Timers& timers) {
    OVSessionOptions options;
    options.allowPlainWebSocket = true;  // the loopback server speaks plain ws://
    options.connectTimeout = 5s;
    connection_ = std::make_unique<OVSessionConnection>(main_, timers, options);
  }

  // Actions still queued (the 2001s of the close) are dropped unrun: the outcomes they would
  // write to lived in the finished test's body.
  void TearDown() override {
    connection_.reset();
    server_.Stop();
  }

  static std::shared_ptr<OVSessionRequest> Request(const std::string& uri,
                                                   const std::string& bodyJson = "{}") {
    return std::make_shared<OVSessionRequest>(uri, OVJson::JsonToDictionary(bodyJson));
  }

  OVSessionCallback Into(Outcome& outcome) {
    return [&outcome](const OVResult& result, OVDictionaryPtr content) {
      outcome.code = result.code();
      outcome.description = result.description();
      outcome.content = content;
      ++outcome.calls;
    };
  }

  bool WaitFrames(size_t count) {
    return server_.WaitUntil([&] { return server_.FrameCount() >= count; }, 5s);
  }

  // The header of the n-th frame the server received.
  OVDictionaryPtr WireHeader(size_t n) {
    OVListPtr frame = OVJson::JsonToList(server_.Frames().at(n));
    return frame ? frame->at(1).AsDictionary() : nullptr;
  }

  // A request answered at once, used as a marker: once its callback ran, everything the
  // server sent before its reply has been handled on the main thread.
  void RoundTrip() {
    Outcome marker;
    connection_->Send(Request("test://marker"), Into(marker));
    ASSERT_TRUE(main_.PumpUntil([&] { return marker.calls == 1; }));
  }

  loopback::Server server_;
  TestMainThread main_;
  rt::ManualTimers timers_;
  rt::RealTimeTimers realTimers_;
  std::unique_ptr<OVSessionConnection> connection_;
};

// The address check and the socket read one host: anything the two could read apart (a user
// part, brackets around a name or an IPv4 address, an escape or a backslash) is refused before
// a connection is made.
TEST_F(SessionTest, AmbiguousAddressesAreRefusedBeforeAnyByteIsSent) {
  const std::string port = std::to_string(server_.Port());
  LogCapture log;
  rt::WebSocketOptions plain;
  plain.allowPlain = true;
  for (const std::string& address :
       {"ws://[127.0.0.1]:" + port + "/session", "ws://[localhost]:" + port + "/session",
        "ws://[x]@127.0.0.1:" + port + "/session", "ws://user@127.0.0.1:" + port + "/session",
        "ws://127.0.0.1%2f:" + port + "/session", "ws://127.0.0.1\\@x:" + port + "/session"}) {
    EXPECT_FALSE(connection_->Open(address)) << address;
    std::string error;
    EXPECT_EQ(rt::WebSocketClient::Create(address, {}, plain, &error), nullptr)
        << address;
    EXPECT_NE(error.find("bad WebSocket URL"), std::string::npos) << error;
  }
  EXPECT_EQ(server_.AcceptedConnections(), 0);
  EXPECT_EQ(server_.HttpRequestCount(), 0u);
  bool logged = false;
  for (const auto& line : log.Lines()) logged |= line.text.find("user info") != std::string::npos;
  EXPECT_TRUE(logged);
  // An IPv6 literal in brackets is the one bracketed form; the plain address still connects.
  std::string error;
  EXPECT_NE(rt::WebSocketClient::Create("ws://[::1]:" + port + "/s", {}, plain, &error),
            nullptr)
      << error;
  EXPECT_TRUE(connection_->Open(server_.Url()));
  // The server counts a connection once its handshake is answered, on its own thread.
  EXPECT_TRUE(server_.WaitUntil([&] { return server_.AcceptedConnections() == 1; }, 5s));
  EXPECT_EQ(server_.AcceptedConnections(), 1);
}

TEST_F(SessionTest, RepliesMatchTheirCallbacksAmongManyPending) {
  loopback::Answer held;
  held.echoBody = true;
  held.hold = true;
  server_.SetAnswer("test://echo", held);
  ASSERT_TRUE(connection_->Open(server_.Url()));

  constexpr int kCount = 20;
  std::vector<Outcome> outcomes(kCount);
  for (int i = 0; i < kCount; ++i) {
    connection_->Send(Request("test://echo", "{\"i\":" + std::to_string(i) + "}"),
                      Into(outcomes[static_cast<size_t>(i)]));
  }
  ASSERT_TRUE(WaitFrames(kCount));
  EXPECT_EQ(connection_->PendingCount(), kCount);
  ASSERT_EQ(server_.ReleaseHeld(/*reverse=*/true), static_cast<size_t>(kCount));
  ASSERT_TRUE(main_.PumpUntil([&] {
    for (const Outcome& o : outcomes) {
      if (o.calls == 0) return false;
    }
    return true;
  }));
  std::set<int64_t> numbers;
  for (int i = 0; i < kCount; ++i) {
    const Outcome& o = outcomes[static_cast<size_t>(i)];
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(o.code, 200);
    ASSERT_TRUE(o.content);
    EXPECT_EQ(*o.content->Find("i")->AsInt64(), i);
    numbers.insert(*WireHeader(static_cast<size_t>(i))->Find("txNo")->AsInt64());
  }
  EXPECT_EQ(numbers.size(), static_cast<size_t>(kCount));
  EXPECT_EQ(connection_->PendingCount(), 0);
  EXPECT_EQ(timers_.PendingCount(), 0u);  // every time-out timer was stopped
}

TEST_F(SessionTest, NumbersFromOneClockTickStayUniqueWhilePending) {
  connection_->SetTickSource([] { return int64_t{638000000000000000}; });
  loopback::Answer held;
  held.echoBody = true;
  held.hold = true;
  server_.SetAnswer("test://echo", held);
  ASSERT_TRUE(connection_->Open(server_.Url()));
  std::vector<Outcome> outcomes(5);
  for (int i = 0; i < 5; ++i) {
    connection_->Send(Request("test://echo", "{\"i\":" + std::to_string(i) + "}"),
                      Into(outcomes[static_cast<size_t>(i)]));
  }
  ASSERT_TRUE(WaitFrames(5));
  std::set<int64_t> numbers;
  for (size_t i = 0; i < 5; ++i) {
    int64_t number = *WireHeader(i)->Find("txNo")->AsInt64();
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 2147483647);
    numbers.insert(number);
  }
  EXPECT_EQ(numbers.size(), 5u);
  // The first is the generator's first draw, as without the redraws.
  rt::Random random(static_cast<int32_t>(638000000000000000 % 2147483647));
  EXPECT_EQ(*WireHeader(0)->Find("txNo")->AsInt64(), random.Next() + 1);
  server_.ReleaseHeld();
  ASSERT_TRUE(main_.PumpUntil([&] { return outcomes[4].calls == 1; }));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(*outcomes[static_cast<size_t>(i)].content->Find("i")->AsInt64(), i);
  }
}

TEST_F(SessionTest, CallersTxNoNeverReachesTheWire) {
  ASSERT_TRUE(connection_->Open(server_.Url()));
  Outcome outcome;
  auto request = std::make_shared<OVSessionRequest>(
      "test://x", OVJson::JsonToDictionary(R"({"txNo":77,"keep":"yes"})"),
      OVJson::JsonToDictionary(R"({"b":1})"));
  connection_->Send(request, Into(outcome));
  ASSERT_TRUE(WaitFrames(1));
  OVDictionaryPtr header = WireHeader(0);
  EXPECT_NE(*header->Find("txNo")->AsInt64(), 77);
  EXPECT_EQ(*header->Find("keep")->AsString(), "yes");
  EXPECT_EQ(request->transactionNo(), *header->Find("txNo")->AsInt64());
  ASSERT_TRUE(main_.PumpUntil([&] { return outcome.calls == 1; }));
  EXPECT_EQ(outcome.code, 200);
}

TEST_F(SessionTest, FrameTextIsCompactInInsertionOrder) {
  ASSERT_TRUE(connection_->Open(server_.Url()));
  connection_->SetTickSource([] { return int64_t{5}; });
  auto request = std::make_shared<OVSessionRequest>(
      "presence://v2/player/heartbeat",
      OVJson::JsonToDictionary(R"({"z":"é\"","a":[1,true,null],"seq":1})"));
  connection_->Send(request, nullptr);
  ASSERT_TRUE(WaitFrames(1));
  rt::Random random(5);
  EXPECT_EQ(server_.Frames()[0],
            "[\"presence://v2/player/heartbeat\",{\"txNo\":" + std::to_string(random.Next() + 1) +
                "},{\"z\":\"é\\\"\",\"a\":[1,true,null],\"seq\":1}]");
  EXPECT_EQ(connection_->PendingCount(), 0);  // nothing waits for a send without a callback
  EXPECT_EQ(timers_.PendingCount(), 0u);
}

TEST_F(SessionTest, TimeOutGives2001AndTheLateReplyIsDropped) {
  loopback::Answer held;
  held.hold = true;
  server_.SetAnswer("test://slow", held);
  connection_->SetSessionTimeout(7s);
  ASSERT_TRUE(connection_->Open(server_.Url()));
  Outcome outcome;
  connection_->Send(Request("test://slow"), Into(outcome));
  ASSERT_TRUE(WaitFrames(1));
  EXPECT_EQ(timers_.AdvanceBy(6999), 0u);
  EXPECT_EQ(timers_.AdvanceBy(1), 1u);
  ASSERT_TRUE(main_.PumpUntil([&] { return outcome.calls == 1; }));
  EXPECT_EQ(outcome.code, 2001);
  EXPECT_EQ(outcome.description, "Time out");
  EXPECT_FALSE(outcome.content);
  EXPECT_EQ(connection_->PendingCount(), 0);

  server_.ReleaseHeld();
  RoundTrip();
  EXPECT_EQ(outcome.calls, 1);
}

TEST_F(SessionTest, ZeroTimeOutFallsBackToTheDefault) {
  connection_->SetSessionTimeout(0ms);
  loopback::Answer held;
  held.hold = true;
  server_.SetDefaultAnswer(held);
  ASSERT_TRUE(connection_->Open(server_.Url()));
  Outcome outcome;
  connection_->Send(Request("test://slow"), Into(outcome));
  ASSERT_TRUE(WaitFrames(1));
  EXPECT_EQ(timers_.AdvanceBy(19999), 0u);
  EXPECT_EQ(timers_.AdvanceBy(1), 1u);
  ASSERT_TRUE(main_.PumpUntil([&] { return outcome.calls == 1; }));
  EXPECT_EQ(outcome.code, 2001);
}

TEST_F(SessionTest, RealTimerTimesOut) {
  connection_.reset();
  Make(realTimers_);
  loopback::Answer drop;
  drop.drop = true;
  server_.SetAnswer("test://never", drop);
  connection_->SetSessionTimeout(50ms);
  ASSERT_TRUE(connection_->Open(server_.Url()));
  Outcome outcome;
  connection_->Send(Request("test://never"), Into(outcome));
  ASSERT_TRUE(main_.PumpUntil([&] { return outcome.calls == 1; }));
  EXPECT_EQ(outcome.code, 2001);
}

TEST_F(SessionTest, ReplyBodies) {
  struct Case {
    const char* rawBody;
    int32_t code;
    std::optional<std::string> description;
    bool hasContent;
  };
  const Case cases[] = {
      {R"({"status":200,"desc":null})", 200, std::nullopt, false},
      {R"({"status":200,"desc":"ok","content":null})", 200, "ok", false},
      {R"({"status":406,"desc":"gone","content":{"txNo":3}})", 406, "gone", true},
      // Matched replies that cannot be read still end their request, with 2003.
      {R"({"desc":"no status"})", 2003, "Invalid network protocol", false},
      {R"({"status":200})", 2003, "Invalid network protocol", false},
      {R"({"status":"200","desc":"x"})", 2003, "Invalid network protocol", false},
      {R"({"status":200,"desc":"x","content":[1]})", 2003, "Invalid network protocol", false},
      {"null", 2003, "Invalid network protocol", false},
      // A status outside 32 bits is malformed, never wrapped (4294967496 wraps to 200).
      {R"({"status":4294967496,"desc":"x"})", 2003, "Invalid network protocol", false},
      {R"({"status":-2147483649,"desc":"x"})", 2003, "Invalid network protocol", false},
      {R"({"status":-2147483648,"desc":"x"})", -2147483647 - 1, "x", false},
  };
  ASSERT_TRUE(connection_->Open(server_.Url()));
  for (const Case& c : cases) {
    loopback::Answer answer;
    answer.rawBody = c.rawBody;
    server_.SetAnswer("test://body", answer);
    Outcome outcome;
    connection_->Send(Request("test://body"), Into(outcome));
    ASSERT_TRUE(main_.PumpUntil([&] { return outcome.calls == 1; })) << c.rawBody;
    EXPECT_EQ(outcome.code, c.code) << c.rawBody;
    EXPECT_EQ(outcome.description, c.description) << c.rawBody;
    EXPECT_EQ(static_cast<bool>(outcome.content), c.hasContent) << c.rawBody;
  }
  EXPECT_EQ(connection_->PendingCount(), 0);
}

TEST_F(SessionTest, UnknownRepliesAreDropped) {
  ASSERT_TRUE(connection_->Open(server_.Url()));
  Outcome pending;
  loopback::Answer held;
  held.hold = true;
  server_.SetAnswer("test://held", held);
  connection_->Send(Request("test://held"), Into(pending));
  ASSERT_TRUE(WaitFrames(1));
  server_.SendRaw(R"(["x",{"txNo":123},{"status":200,"desc":"ok"}])");
  server_.SendRaw(R"(["x",{},{"status":200,"desc":"ok"}])");
  server_.SendRaw(R"(["x",null,{"status":200,"desc":"ok"}])");
  // The pending number plus 2^32 is another number, not this request's.
  const int64_t pendingNo = *WireHeader(0)->Find("txNo")->AsWholeInt32();
  for (int64_t wrapped : {pendingNo + (int64_t{1} << 32), pendingNo - (int64_t{1} << 32)}) {
    server_.SendRaw(R"(["x",{"txNo":)" + std::to_string(wrapped) +
                    R"(},{"status":200,"desc":"ok"}])");
  }
  RoundTrip();
  EXPECT_EQ(pending.calls, 0);
  EXPECT_EQ(connection_->PendingCount(), 1);
}

TEST_F(SessionTest, PushesGoToEveryListenerInOrderOneActionEach) {
  std::vector<std::string> calls;
  connection_->AddOnlinePushListener([&](const std::string& uri, OVDictionaryPtr body) {
    calls.push_back("first " + uri + " " + OVJson::Write(OVValue(body)).value());
  });
  connection_->AddOnlinePushListener([&](const std::string&, OVDictionaryPtr) {
    calls.push_back("second");
    throw std::runtime_error("listener failure");  // must not stop the others
  });
  connection_->AddOnlinePushListener(
      [&](const std::string& uri, OVDictionaryPtr) { calls.push_back("third " + uri); });
  ASSERT_TRUE(connection_->Open(server_.Url()));
  LogCapture capture(OVDebugLevel::None);
  server_.Push("dovrel_game://v1/login/FriendInfosGsm", R"({"n":1})");
  ASSERT_TRUE(main_.WaitForPending(3));
  ASSERT_TRUE(main_.RunOne());
  EXPECT_EQ(calls.size(), 1u);  // one listener per main-thread action
  main_.Drain();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0], R"(first dovrel_game://v1/login/FriendInfosGsm {"n":1})");
  EXPECT_EQ(calls[1], "second");
  EXPECT_EQ(calls[2], "third dovrel_game://v1/login/FriendInfosGsm");
  EXPECT_EQ(capture.CountContaining("listener failure"), 1);

  calls.clear();
  server_.Push("chatcsm", "{}");  // another letter case: a reply without a number, dropped
  server_.Push("ChatCsmExtra", "{}");
  RoundTrip();
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2], "third ChatCsmExtra");
}

TEST(OVSessionConnectionPush, SixteenKeysBySubstringCaseSensitive) {
  const char* pushes[] = {"push://v1/online/onMessage",
                          "push://v2/online/onMessage",
                          "x/login/UserTutorialsGsm",
                          "login/FoodInfosGsm",
                          "login/UserAchievementInfoGsm",
                          "login/UserRequestResultGsm",
                          "login/UserMarketSalesGsm",
                          "login/TimelineInfoGsm",
                          "login/GoodsDiscountRateInfoGsm",
                          "login/GuestBookInfoGsm",
                          "dovrel_game://v1/login/FriendInfosGsm",
                          "login/BlockingIdsGsm",
                          "login/BlockerIdsGsm",
                          "quest/AddedUserQuestGsm",
                          "kick/KickUserGsm",
                          "dovrel_chat2://ChatCsmMore"};
  for (const char* uri : pushes) EXPECT_TRUE(OVSessionConnection::IsPushUri(uri)) << uri;
  const char* replies[] = {"login/friendinfosgsm", "push://v3/online/onMessage",   "ChatCs",
                           "FriendInfosGsm",       "dovrel_game://v1/user/login2", ""};
  for (const char* uri : replies) EXPECT_FALSE(OVSessionConnection::IsPushUri(uri)) << uri;
}

TEST_F(SessionTest, MalformedFramesAreLoggedAndDropped) {
  std::vector<std::string> pushes;
  connection_->AddOnlinePushListener(
      [&](const std::string& uri, OVDictionaryPtr) { pushes.push_back(uri); });
  ASSERT_TRUE(connection_->Open(server_.Url()));
  LogCapture capture(OVDebugLevel::None);
  const char* frames[] = {"not json",
                          "[1,2,3]",
                          R"(["kick/KickUserGsm",{}])",
                          R"(["kick/KickUserGsm",5,{}])",
                          R"(["kick/KickUserGsm",{},"b"])",
                          R"({"a":1})",
                          "1e5"};
  for (const char* frame : frames) server_.SendRaw(frame);
  RoundTrip();
  EXPECT_TRUE(pushes.empty());
  int exceptions = 0;
  for (rt::LogType type : capture.Types()) exceptions += type == rt::LogType::Exception;
  EXPECT_EQ(exceptions, 7);
  EXPECT_TRUE(connection_->IsOpen());
}

TEST_F(SessionTest, CloseEndsEveryPendingRequestInOneAction) {
  loopback::Answer held;
  held.hold = true;
  server_.SetDefaultAnswer(held);
  ASSERT_TRUE(connection_->Open(server_.Url()));
  std::vector<Outcome> outcomes(3);
  for (Outcome& o : outcomes) connection_->Send(Request("test://held"), Into(o));
  ASSERT_TRUE(WaitFrames(3));
  connection_->Close();
  EXPECT_EQ(connection_->PendingCount(), 0);
  EXPECT_FALSE(connection_->IsOpen());
  EXPECT_EQ(timers_.PendingCount(), 0u);
  ASSERT_EQ(main_.Pending(), 1u);
  main_.RunOne();
  for (const Outcome& o : outcomes) {
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(o.code, 2001);
  }
  // Reopening works, and the old replies, if any came, reach nobody.
  server_.SetDefaultAnswer(loopback::Answer{});
  ASSERT_TRUE(connection_->Open(server_.Url()));
  server_.ReleaseHeld();
  RoundTrip();
  for (const Outcome& o : outcomes) EXPECT_EQ(o.calls, 1);
}

// A close asked for while a request is still being written (a large body, the close right
// after the send), many times over: the socket ends the write before it lets the text go, the
// request ends once with 2001, and the next socket works.
TEST_F(SessionTest, ACloseDuringARequestsWriteEndsItOnce) {
  const std::string body = "{\"text\":\"" + std::string(256 * 1024, 'x') + "\"}";
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(connection_->Open(server_.Url()));
    Outcome outcome;
    connection_->Send(Request("test://large", body), Into(outcome));
    connection_->Close();
    ASSERT_TRUE(main_.PumpUntil([&] { return outcome.calls == 1; }));
    EXPECT_EQ(outcome.code, 2001);
  }
  ASSERT_TRUE(connection_->Open(server_.Url()));
  RoundTrip();
}

TEST_F(SessionTest, ReplyReadBeforeACloseNeverEndsARequestOfTheNextSocket) {
  // One clock tick for every draw: the request on the new socket gets the same number as the
  // one whose reply was already read from the old socket when it closed.
  connection_->SetTickSource([] { return int64_t{638000000000000000}; });
  loopback::Answer refused;
  refused.status = 500;
  server_.SetAnswer("test://old", refused);
  ASSERT_TRUE(connection_->Open(server_.Url()));
  Outcome old;
  connection_->Send(Request("test://old"), Into(old));
  ASSERT_TRUE(main_.WaitForPending(1));  // the 500 is read and waits for the main thread
  connection_->Close();
  ASSERT_TRUE(connection_->Open(server_.Url()));
  loopback::Answer held;
  held.hold = true;
  server_.SetAnswer("test://new", held);
  Outcome fresh;
  connection_->Send(Request("test://new"), Into(fresh));
  ASSERT_TRUE(WaitFrames(2));
  EXPECT_EQ(*WireHeader(1)->Find("txNo")->AsInt64(), *WireHeader(0)->Find("txNo")->AsInt64());
  main_.Drain();
  EXPECT_EQ(old.calls, 1);
  EXPECT_EQ(old.code, 2001);  // ended by the close
  EXPECT_EQ(fresh.calls, 0);  // still waiting for its own reply
  server_.ReleaseHeld();
  ASSERT_TRUE(main_.PumpUntil([&] { return fresh.calls == 1; }));
  EXPECT_EQ(fresh.code, 200);
}

TEST_F(SessionTest, SendWithoutASocketEndsByItsTimeOut) {
  LogCapture capture(OVDebugLevel::Error);
  Outcome outcome;
  connection_->Send(Request("test://x"), Into(outcome));
  EXPECT_GE(capture.CountContaining("OVSessionConnection::OnError"), 1);
  EXPECT_EQ(outcome.calls, 0);
  timers_.AdvanceBy(20000);
  ASSERT_TRUE(main_.PumpUntil([&] { return outcome.calls == 1; }));
  EXPECT_EQ(outcome.code, 2001);
}

TEST_F(SessionTest, RefusedAndUnusableAddresses) {
  LogCapture capture(OVDebugLevel::Error);
  server_.SetRefuseConnect(true);
  EXPECT_FALSE(connection_->Open(server_.Url()));
  EXPECT_FALSE(connection_->IsOpen());
  EXPECT_FALSE(connection_->CheckAlive(100ms));
  EXPECT_FALSE(connection_->Open("http://127.0.0.1/x"));
  EXPECT_FALSE(connection_->Open(""));

  OVSessionConnection strict(main_, timers_);  // plain ws:// not allowed
  server_.SetRefuseConnect(false);
  EXPECT_FALSE(strict.Open(server_.Url()));
  EXPECT_EQ(server_.AcceptedConnections(), 0);
  EXPECT_GE(capture.CountContaining("OVSessionConnection::Open"), 2);
}

TEST_F(SessionTest, TlsAgainstAPlainServerFailsCleanly) {
  // The server waits for an HTTP request that never comes: the connect time-out ends it.
  OVSessionOptions options;
  options.connectTimeout = 200ms;
  connection_ = std::make_unique<OVSessionConnection>(main_, timers_, options);
  LogCapture capture(OVDebugLevel::Error);
  std::string secure = "wss://127.0.0.1:" + std::to_string(server_.Port()) + "/session";
  EXPECT_FALSE(connection_->Open(secure));
  EXPECT_FALSE(connection_->IsOpen());
  EXPECT_GE(capture.CountContaining("OVSessionConnection::OnError : tls: "), 1);
  connection_.reset();
  Make(timers_);
  // The same connection still opens a usable plain socket afterwards.
  ASSERT_TRUE(connection_->Open(server_.Url()));
  RoundTrip();
}

TEST_F(SessionTest, LivenessCheckFollowsThePongs) {
  ASSERT_TRUE(connection_->Open(server_.Url()));
  EXPECT_TRUE(connection_->CheckAlive(2s));
  server_.SetPongMode(loopback::PongMode::Silent);
  EXPECT_FALSE(connection_->CheckAlive(200ms));
  server_.SetPongMode(loopback::PongMode::Delay, 50);
  EXPECT_TRUE(connection_->CheckAlive(3s));
  server_.SetPongMode(loopback::PongMode::Answer);
  EXPECT_GE(server_.PingsReceived(), 3);

  server_.DropConnections();
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.OpenConnections() == 0; }, 5s));
  EXPECT_FALSE(connection_->CheckAlive(2s));
  // A dead socket is brought back by opening again.
  ASSERT_TRUE(connection_->Open(server_.Url()));
  EXPECT_TRUE(connection_->CheckAlive(2s));
  RoundTrip();
}

TEST_F(SessionTest, ASocketByNumberIsPingedAndWrittenOnlyWhileItIsTheCurrentOne) {
  ASSERT_TRUE(connection_->Open(server_.Url()));
  const uint64_t first = connection_->SocketGeneration();
  EXPECT_TRUE(connection_->CheckAliveOn(first, 2s));
  ASSERT_TRUE(connection_->Open(server_.Url()));
  const uint64_t second = connection_->SocketGeneration();
  EXPECT_NE(second, first);
  const int pings = server_.PingsReceived();
  // The replaced socket: no ping goes out, and nothing is sent or kept.
  EXPECT_FALSE(connection_->CheckAliveOn(first, 2s));
  EXPECT_EQ(server_.PingsReceived(), pings);
  Outcome stale;
  EXPECT_FALSE(connection_->SendOnSocket(first, Request("test://stale"), Into(stale)));
  EXPECT_EQ(connection_->PendingCount(), 0);
  // The current one.
  EXPECT_TRUE(connection_->CheckAliveOn(second, 2s));
  Outcome current;
  EXPECT_TRUE(connection_->SendOnSocket(second, Request("test://current"), Into(current)));
  ASSERT_TRUE(main_.PumpUntil([&] { return current.calls == 1; }));
  EXPECT_EQ(current.code, 200);
  EXPECT_EQ(stale.calls, 0);
  ASSERT_EQ(server_.FrameCount(), 1u);
  // A close numbers the next socket anew.
  connection_->Close();
  EXPECT_NE(connection_->SocketGeneration(), second);
  EXPECT_FALSE(connection_->SendOnSocket(second, Request("test://closed"), Into(stale)));
}

// The check that blocks no thread: answered once, on the socket's own thread, by the pong, by
// the wait running out, or at once when the socket asked for is not the current one.
TEST_F(SessionTest, ACheckWithoutBlockingIsAnsweredOnceByThePongOrItsWait) {
  struct Answer {
    std::promise<std::pair<bool, std::thread::id>> given;
    std::atomic<int> calls{0};
  };
  auto check = [&](uint64_t socket, std::chrono::milliseconds wait, Answer& answer) {
    connection_->CheckAliveOnThen(socket, wait, [&answer](bool alive) {
      if (answer.calls.fetch_add(1) == 0) answer.given.set_value({alive, std::this_thread::get_id()});
    });
    return answer.given.get_future();
  };
  ASSERT_TRUE(connection_->Open(server_.Url()));
  const uint64_t first = connection_->SocketGeneration();

  Answer pong;
  auto answered = check(first, 2s, pong);
  ASSERT_EQ(answered.wait_for(5s), std::future_status::ready);
  auto [alive, thread] = answered.get();
  EXPECT_TRUE(alive);
  EXPECT_NE(thread, std::this_thread::get_id());

  server_.SetPongMode(loopback::PongMode::Silent);
  Answer silent;
  const auto start = std::chrono::steady_clock::now();
  auto timedOut = check(first, 200ms, silent);
  ASSERT_EQ(timedOut.wait_for(5s), std::future_status::ready);
  EXPECT_FALSE(timedOut.get().first);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);

  // A ping still waiting when its socket is replaced fails then, not at its wait.
  Answer dropped;
  auto replaced = check(first, 30s, dropped);
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.PingsReceived() == 3; }, 5s));
  server_.SetPongMode(loopback::PongMode::Answer);
  ASSERT_TRUE(connection_->Open(server_.Url()));
  ASSERT_EQ(replaced.wait_for(5s), std::future_status::ready);
  EXPECT_FALSE(replaced.get().first);

  Answer stale;
  auto atOnce = check(first, 2s, stale);
  ASSERT_EQ(atOnce.wait_for(0s), std::future_status::ready);  // on this thread, in the call
  EXPECT_FALSE(atOnce.get().first);
  EXPECT_EQ(server_.PingsReceived(), 3);

  Answer current;
  auto fresh = check(connection_->SocketGeneration(), 2s, current);
  ASSERT_EQ(fresh.wait_for(5s), std::future_status::ready);
  EXPECT_TRUE(fresh.get().first);
  for (Answer* each : {&pong, &silent, &dropped, &stale, &current}) EXPECT_EQ(each->calls.load(), 1);
}

// Pings in flight share one deadline timer: a short wait asked after a long one still ends on
// time, a ping asked after the timer was set for an earlier one ends at its own wait, and a
// long one left waiting is ended by the socket's close, once each.
TEST_F(SessionTest, PingsInFlightEachEndAtTheirOwnWait) {
  struct Answer {
    std::promise<bool> given;
    std::atomic<int> calls{0};
    std::chrono::steady_clock::time_point at;
  };
  auto check = [&](std::chrono::milliseconds wait, Answer& answer) {
    connection_->CheckAliveOnThen(connection_->SocketGeneration(), wait, [&answer](bool alive) {
      if (answer.calls.fetch_add(1) == 0) {
        answer.at = std::chrono::steady_clock::now();
        answer.given.set_value(alive);
      }
    });
    return answer.given.get_future();
  };
  ASSERT_TRUE(connection_->Open(server_.Url()));
  // A ping answered at once leaves the timer set for its long wait.
  Answer answered;
  auto first = check(30s, answered);
  ASSERT_EQ(first.wait_for(5s), std::future_status::ready);
  EXPECT_TRUE(first.get());

  server_.SetPongMode(loopback::PongMode::Silent);
  Answer longWait, shortWait, later;
  const auto start = std::chrono::steady_clock::now();
  auto unanswered = check(30s, longWait);
  auto shortOne = check(150ms, shortWait);
  ASSERT_EQ(shortOne.wait_for(5s), std::future_status::ready);
  EXPECT_FALSE(shortOne.get());
  EXPECT_GE(shortWait.at - start, 150ms);
  EXPECT_EQ(unanswered.wait_for(0s), std::future_status::timeout);

  // The timer now waits for the 30 s ping; one asked now with a shorter wait moves it back.
  const auto laterStart = std::chrono::steady_clock::now();
  auto laterOne = check(100ms, later);
  ASSERT_EQ(laterOne.wait_for(5s), std::future_status::ready);
  EXPECT_FALSE(laterOne.get());
  EXPECT_GE(later.at - laterStart, 100ms);
  EXPECT_EQ(unanswered.wait_for(0s), std::future_status::timeout);

  connection_->Close();
  ASSERT_EQ(unanswered.wait_for(5s), std::future_status::ready);
  EXPECT_FALSE(unanswered.get());
  for (Answer* each : {&answered, &longWait, &shortWait, &later}) EXPECT_EQ(each->calls.load(), 1);
  EXPECT_EQ(server_.PingsReceived(), 4);
}

TEST_F(SessionTest, NoSecretInAnyLogLine) {
  LogCapture capture(OVDebugLevel::Verbose);
  loopback::Answer echo;
  echo.echoBody = true;
  server_.SetDefaultAnswer(echo);
  loopback::Answer held;
  held.hold = true;
  server_.SetAnswer("auth://v2/ovt/login", held);
  ASSERT_TRUE(connection_->Open(server_.Url()));
  const std::string body =
      R"({"appId":"app","appSecret":"S3CR3T-A","playerId":"p1","ovt":"S3CR3T-B",)"
      R"("nested":{"list":[{"accessToken":"S3CR3T-C"}]},"orvikAccessToken":"S3CR3T-D",)"
      R"("password":"S3CR3T-E","fbToken":"S3CR3T-F","idToken":"S3CR3T-G",)"
      R"("access_token":"S3CR3T-H","refreshToken":"S3CR3T-I","deviceToken":"S3CR3T-J"})";
  Outcome echoed;
  connection_->Send(Request("session://v2/app/login", body), Into(echoed));
  ASSERT_TRUE(main_.PumpUntil([&] { return echoed.calls == 1; }));
  ASSERT_TRUE(echoed.content);
  EXPECT_EQ(*echoed.content->Find("appSecret")->AsString(), "S3CR3T-A");  // data is untouched
  Outcome timedOut;
  connection_->Send(Request("auth://v2/ovt/login", body), Into(timedOut));
  ASSERT_TRUE(WaitFrames(2));
  timers_.AdvanceBy(20000);
  ASSERT_TRUE(main_.PumpUntil([&] { return timedOut.calls == 1; }));

  EXPECT_GE(capture.CountContaining("OVSessionConnection::Send("), 2);
  EXPECT_GE(capture.CountContaining("OVSessionConnection::OnMessage : "), 1);
  EXPECT_GE(capture.CountContaining("transaction registered : "), 2);
  EXPECT_GE(capture.CountContaining("OVSessionConnection::OnTimeout("), 1);
  EXPECT_GE(capture.CountContaining("\"playerId\":\"p1\""), 1);  // other values stay readable
  for (const std::string& line : capture.Texts()) {
    EXPECT_EQ(line.find("S3CR3T"), std::string::npos) << line;
  }
}

}  // namespace
