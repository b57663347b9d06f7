/*
 * Runs the HTTP client against a small server on the loopback interface. An exchange begun with
 * OVWWW is tied to a host component and calls back only while frames are pumped, so a test starts
 * it, pumps until its Reply is filled and then looks at the outcome and at what the server
 * recorded. OVHttpRequest instead blocks and returns the body or nullopt. Permission for plain
 * HTTP and the default body cap are process-wide, so whoever changes them must put them back.
 */
#include "platform/ov_www.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "../../engine_harness.h"
#include "../http_loopback_server.h"
#include "../www_exchange_support.h"
#include "../log_capture.h"
#include "platform/ov_configuration.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"

namespace {

using Reply = WwwReply;

// Members are built in the order of their declaration. host_ and harness_ are obtained from www_,
// so www_ must stay above them.
class WwwTest : public ::testing::Test {
 protected:
  WwwTest() { OVTransportPolicy::SetAllowPlainTransport(true); }  // the server speaks plain HTTP
  ~WwwTest() override { OVTransportPolicy::SetAllowPlainTransport(false); }

  // The callback is given a pointer to the Reply, which therefore has to outlive the exchange.
  static OVWWW::Callback Into(Reply* reply) { return WwwRunner::Into(reply); }
  bool PumpUntil(const std::function<bool()>& done) { return www_.PumpUntil(done); }

  WwwRunner www_;
  HttpLoopbackServer server_;
  // Not owned here. A test that destroys the host must stop using this pointer.
  rt::Component* host_ = www_.HostComponent();
  testing_support::EngineHarness& harness_ = www_.Harness();
};

TEST_F(WwwTest, PostSendsCompactJsonWithExactlyTheGivenHeaders) {
  LogCapture log;
  server_.Script("/service/createOrvikDevice2Token", {200, R"({"accessToken":"tok-123"})"});
  // The fields are expected in the request body in the order in which they are added here.
  OVDictionaryPtr body = MakeOVDictionary();
  (*body)["appVer"] = OVValue("1.0");
  (*body)["sdkVer"] = OVValue("2.29.14");
  (*body)["ovt"] = OVValue("ovt-secret");
  Reply reply;
  OVWWW::Request(host_, server_.Url("/service/createOrvikDevice2Token"), OVWWW::OVHttpMethod::Post,
                 {{"Content-Type", "application/json"}, {"appSecret", "app-secret-value"},
                  {"market", ""}},
                 body,
                 Into(&reply));
  EXPECT_EQ(reply.calls, 0);  // never inside the call
  ASSERT_TRUE(PumpUntil([&] { return reply.calls > 0; }));
  EXPECT_EQ(reply.calls, 1);
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(reply.text, R"({"accessToken":"tok-123"})");

  std::vector<HttpLoopbackServer::Recorded> requests = server_.Requests();
  // Fatal, because the checks below index the first request.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, R"({"appVer":"1.0","sdkVer":"2.29.14","ovt":"ovt-secret"})");
  // The server's record holds header names in lower case, so "appSecret" is looked up as
  // "appsecret".
  EXPECT_EQ(requests[0].headers["content-type"], "application/json");
  EXPECT_EQ(requests[0].headers["appsecret"], "app-secret-value");
  // No Expect header means the body is sent without first asking the server whether to continue.
  EXPECT_EQ(requests[0].headers.count("expect"), 0u);
  // Exactly those: an empty value still goes out, and nothing of the client's own is added.
  ASSERT_EQ(requests[0].headers.count("market"), 1u);
  EXPECT_EQ(requests[0].headers["market"], "");
  std::vector<std::string> names;
  for (const auto& header : requests[0].headers) names.push_back(header.first);
  // Apart from the three given headers, only host and content-length may appear, and HTTP itself
  // needs those for this request. The list is compared as a whole, so any extra header fails the
  // test.
  EXPECT_EQ(names, (std::vector<std::string>{"appsecret", "content-length", "content-type", "host",
                                             "market"}));

  EXPECT_GE(log.CountContaining("OVWWW::RequestPostMethod url : "), 1);
  EXPECT_GE(log.CountContaining("OVWWW::RequestPostMethod success : "), 1);
  // Both the request and its success are logged, yet no line may carry the secret header's value,
  // the token in the body or the token in the answer.
  for (const std::string& line : log.Texts()) {
    EXPECT_EQ(line.find("app-secret-value"), std::string::npos) << line;
    EXPECT_EQ(line.find("ovt-secret"), std::string::npos) << line;
    EXPECT_EQ(line.find("tok-123"), std::string::npos) << line;
  }
}

// Success depends on the status and not on the body: an empty 200 is a success with empty text.
// For 404 and 500 the callback gets the protocol and status code, and the server's own text, such
// as "gone", is dropped.
TEST_F(WwwTest, GetOutcomes) {
  struct Case {
    const char* path;
    HttpLoopbackServer::Answer answer;
    bool ok;
    const char* text;
  };
  const Case cases[] = {
      {"/v2/app", {200, R"({"status":200})"}, true, R"({"status":200})"},
      {"/empty", {200, ""}, true, ""},
      {"/missing", {404, "gone"}, false, "HTTP/1.1 404"},
      {"/broken", {500, "oops"}, false, "HTTP/1.1 500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    server_.Script(c.path, c.answer);
    Reply reply;
    OVHttpHandle handle = OVWWW::RequestGetMethod(host_, server_.Url(c.path), Into(&reply));
    ASSERT_TRUE(handle);
    ASSERT_TRUE(PumpUntil([&] { return reply.calls > 0; }));
    EXPECT_TRUE(OVWWW::IsDone(handle));
    EXPECT_EQ(reply.ok, c.ok);
    EXPECT_EQ(reply.text, c.text);
  }
  EXPECT_EQ(server_.Requests().back().method, "GET");
}

// The cap is inclusive: 1000 bytes pass and 1001 fail. The failure delivers a message instead of a
// cut-off body, and the same cap holds for blocking requests.
TEST_F(WwwTest, AnswerBodiesOverTheCapFailTheExchange) {
  OVWWW::SetMaxBodyBytes(1000);
  server_.Script("/fits", {200, std::string(1000, 'a')});
  server_.Script("/over", {200, std::string(1001, 'b')});
  Reply fits, over;
  OVWWW::RequestGetMethod(host_, server_.Url("/fits"), Into(&fits));
  OVWWW::RequestGetMethod(host_, server_.Url("/over"), Into(&over));
  ASSERT_TRUE(PumpUntil([&] { return fits.calls > 0 && over.calls > 0; }));
  EXPECT_TRUE(fits.ok);
  EXPECT_EQ(fits.text.size(), 1000u);
  EXPECT_FALSE(over.ok);
  EXPECT_EQ(over.text, "the answer body is larger than 1000 bytes");
  EXPECT_EQ(OVHttpRequest::GetResponse(server_.Url("/over")), std::nullopt);
  // Zero means "back to the default" and not "no limit" or "nothing allowed". It also undoes the
  // small cap for the tests that follow.
  OVWWW::SetMaxBodyBytes(0);
  EXPECT_EQ(OVWWW::MaxBodyBytes(), OVWWW::kDefaultMaxBodyBytes);
  EXPECT_EQ(OVHttpRequest::GetResponse(server_.Url("/over")), std::string(1001, 'b'));
}

TEST_F(WwwTest, ManyExchangesEachCallBackOnce) {
  server_.Script("/a", {200, "A"});
  server_.Script("/b", {200, "B"});
  Reply a, b;
  OVWWW::RequestGetMethod(host_, server_.Url("/a"), Into(&a));
  OVWWW::RequestGetMethod(host_, server_.Url("/b"), Into(&b));
  ASSERT_TRUE(PumpUntil([&] { return a.calls > 0 && b.calls > 0; }));
  // A few more frames after both answers give a mistaken second callback the chance to show up.
  harness_.Step(3);
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(b.calls, 1);
  EXPECT_EQ(a.text, "A");
  EXPECT_EQ(b.text, "B");
}

TEST_F(WwwTest, TransportFailureReportsTheClientsErrorText) {
  std::string url;
  {
    // The server lives just long enough to hand out a valid address, and its end leaves a port on
    // which connecting fails.
    HttpLoopbackServer closed;
    url = closed.Url("/x");
  }  // nothing listens there now
  Reply reply;
  LogCapture log(OVDebugLevel::Error);
  OVWWW::RequestGetMethod(host_, url, Into(&reply));
  ASSERT_TRUE(PumpUntil([&] { return reply.calls > 0; }));
  EXPECT_FALSE(reply.ok);
  EXPECT_FALSE(reply.text.empty());
  // The log line and the callback must carry the same error text, and it is logged once.
  EXPECT_EQ(log.CountContaining("OVWWW::RequestGetMethod failed : " + reply.text), 1);
}

TEST_F(WwwTest, PlainHttpIsRefusedUnlessAllowed) {
  OVTransportPolicy::SetAllowPlainTransport(false);
  server_.Script("/x", {200, "X"});
  Reply reply;
  OVWWW::RequestGetMethod(host_, server_.Url("/x"), Into(&reply));
  ASSERT_TRUE(PumpUntil([&] { return reply.calls > 0; }));
  EXPECT_FALSE(reply.ok);
  // The refusal comes before anything is sent, so the server has no record of a request. The
  // blocking call below obeys the same policy.
  EXPECT_TRUE(server_.Requests().empty());
  EXPECT_EQ(OVHttpRequest::GetResponse(server_.Url("/x")), std::nullopt);
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(WwwTest, UnknownMethodDoesNothingAndNoHostStillAnswersOnce) {
  server_.Script("/x", {200, "X"});
  Reply reply;
  // 2 is not a known method, so the call is dropped without a request and without a callback. A
  // caller waiting for an answer would wait forever.
  OVWWW::Request(host_, server_.Url("/x"), 2, {}, nullptr, Into(&reply));
  harness_.Step(5);
  EXPECT_EQ(reply.calls, 0);
  EXPECT_TRUE(server_.Requests().empty());

  LogCapture log(OVDebugLevel::Error);
  // Without a host the caller still gets one failure, delivered on a later frame and not from
  // inside the call, so code that relies on asynchronous answers keeps working.
  OVWWW::Request(nullptr, server_.Url("/x"), OVWWW::OVHttpMethod::Get, {}, nullptr,
                 Into(&reply));
  EXPECT_EQ(reply.calls, 0);
  ASSERT_TRUE(PumpUntil([&] { return reply.calls > 0; }));
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(log.CountContaining("OVWWW::Request - monoBehaviour is null"), 1);
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(WwwTest, DestroyedHostNeverCallsBack) {
  // The server stalls so that the host's destruction, carried out at the end of the next frame,
  // comes first: an answer already in by then would be called back in that frame, as a routine
  // of an object still alive. The destruction ends the exchange.
  server_.Script("/x", {200, "X", 300});
  Reply reply;
  OVHttpHandle handle = OVWWW::RequestGetMethod(host_, server_.Url("/x"), Into(&reply));
  // This reference tests false once the object is destroyed, which lets the test see the
  // destruction without touching a dead object.
  rt::Ref<rt::GameObject> host = host_->GetGameObject();
  rt::Object::Destroy(host.Get());
  // The component goes away with its object, so the raw pointer is cleared before the frame runs.
  host_ = nullptr;
  harness_.Step(1);
  ASSERT_FALSE(host) << "the host is destroyed at the end of the frame";
  EXPECT_EQ(reply.calls, 0);
  // The exchange still has to reach its finished state, although nobody is told about it. The
  // extra frames after it would reveal a late callback.
  ASSERT_TRUE(PumpUntil([&] { return OVWWW::IsDone(handle); }));
  harness_.Step(3);
  EXPECT_EQ(reply.calls, 0);
}

TEST_F(WwwTest, BlockingExchanges) {
  server_.Script("/get", {200, "hello"});
  server_.Script("/post", {200, "posted"});
  server_.Script("/bad", {503, "down"});
  EXPECT_EQ(OVHttpRequest::GetResponse(server_.Url("/get")), "hello");
  // The pairs travel as request headers and not as form fields, which is why the recorded body is
  // empty.
  EXPECT_EQ(OVHttpRequest::GetResponsePost(server_.Url("/post"), {{"appId", "A"}}), "posted");
  LogCapture log(OVDebugLevel::Error);
  // An error status gives nullopt, the same as a failed transfer, so the status code is found only
  // in the log.
  EXPECT_EQ(OVHttpRequest::GetResponse(server_.Url("/bad")), std::nullopt);
  EXPECT_EQ(log.CountContaining("503"), 1);

  std::vector<HttpLoopbackServer::Recorded> requests = server_.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1].method, "POST");
  EXPECT_EQ(requests[1].headers["appid"], "A");
  EXPECT_EQ(requests[1].body, "");
}

// Names and values are form-encoded: a space becomes "+", and other reserved characters become "%"
// with lower-case hex digits, so "1 0/x?" turns into "1+0%2fx%3f". An address that already has a
// query is continued with "&" instead of a second "?".
TEST(QueryUrl, EscapesNamesAndValues) {
  EXPECT_EQ(OVBuildQueryUrl("https://h/v2/app", {{"appId", "a&b"}, {"ver", "1 0/x?"}}),
            "https://h/v2/app?appId=a%26b&ver=1+0%2fx%3f");
  EXPECT_EQ(OVBuildQueryUrl("https://h/p?x=1", {{"y", "2"}}), "https://h/p?x=1&y=2");
}

}  // namespace

namespace {

// A transfer the server holds for a minute, ended from this side in each of the ways a quit
// takes: the waiting host destroyed, the engine shut down, or every transfer aborted (blocking
// ones included). Each ends at once; the bounded wait is far below the transfer's time-out.
TEST(WwwQuit, AStalledTransferEndsAtOnceWhenTheClientQuits) {
  // This test has no fixture, so it grants plain HTTP itself and withdraws it at the end.
  OVTransportPolicy::SetAllowPlainTransport(true);
  enum class End { DestroyHost, ShutDownEngine, AbortAll, AbortAllBlocking };
  for (End end : {End::DestroyHost, End::ShutDownEngine, End::AbortAll, End::AbortAllBlocking}) {
    SCOPED_TRACE(static_cast<int>(end));
    HttpLoopbackServer server;
    server.Script("/stall", {200, "late", 60000});
    // The quit may start only after the server has seen the request. Otherwise it could hit an
    // exchange that has not been sent yet, and the stalled case would go untested.
    auto stalled = [&] { return server.Requests().size() == 1; };
    // Held in an optional so that each round can tear the engine down explicitly, before the
    // server and the reply of that round go out of scope.
    std::optional<WwwRunner> www(std::in_place);
    Reply reply;
    // Starts as a text and not as nullopt, so that the later check proves the blocking call
    // returned and wrote its result.
    std::optional<std::string> blocking = std::string("not ended");
    std::thread blocker;
    OVHttpHandle handle;
    if (end == End::AbortAllBlocking) {
      // The blocking call needs a thread of its own, because this one has to go on pumping and
      // then issue the abort.
      blocker = std::thread([&] { blocking = OVHttpRequest::GetResponse(server.Url("/stall")); });
    } else {
      handle = OVWWW::RequestGetMethod(www->HostComponent(), server.Url("/stall"), WwwRunner::Into(&reply));
    }
    ASSERT_TRUE(www->PumpUntil(stalled));
    switch (end) {
      case End::DestroyHost:
        // Destroys the host on the spot, without waiting for the end of a frame as Destroy would.
        rt::Object::DestroyImmediate(www->HostComponent()->GetGameObject());
        break;
      case End::ShutDownEngine:
        www->Harness().Engine().Shutdown();
        break;
      case End::AbortAll:
      case End::AbortAllBlocking:
        OVWWW::AbortAll();
        break;
    }
    // The join makes it valid to read the thread's result below, and a std::thread must not be
    // destroyed while it is still joinable.
    if (blocker.joinable()) blocker.join();
    // One second against an answer held for 60000 ms: becoming idle in time can only mean that the
    // transfer was cut short.
    EXPECT_TRUE(OVWWW::WaitUntilIdle(std::chrono::seconds(1)));
    if (end == End::AbortAllBlocking) {
      EXPECT_EQ(blocking, std::nullopt);
    } else {
      EXPECT_TRUE(OVWWW::IsDone(handle));
    }
    if (end == End::AbortAll) {
      // The host still lives: it hears of the abort once.
      ASSERT_TRUE(www->Finish(reply));
      EXPECT_FALSE(reply.ok);
      EXPECT_EQ(reply.text, "the exchange was aborted");
    }
    // An exchange asked for after the abort is not touched by it.
    if (end == End::AbortAll) {
      // Aborting ends the transfers under way and leaves no lasting state behind, so the same host
      // can fetch again at once.
      server.Script("/now", {200, "now"});
      EXPECT_EQ(www->Get(server.Url("/now")).text, "now");
    }
    www.reset();
  }
  OVTransportPolicy::SetAllowPlainTransport(false);
}

// The body is 1000 bytes over the default cap and is fetched three times: the plain request fails,
// a cap of exactly the body's size lets it through, and a cap one byte smaller refuses it. All
// three run at the same time, so a cap set for one request must not reach the others.
TEST_F(WwwTest, AGetWithACapOfItsOwnTakesABodyOverTheDefaultCapAndRefusesOneOverItsOwn) {
  const std::string big(OVWWW::kDefaultMaxBodyBytes + 1000, 'z');
  server_.Script("/big", {200, big});
  Reply plain, ownCap, tooSmall;
  OVWWW::RequestGetMethod(host_, server_.Url("/big"), Into(&plain));
  OVWWW::GetOptions wide;
  wide.maxBodyBytes = big.size();
  wide.traceBody = false;
  OVWWW::RequestGetMethod(host_, server_.Url("/big"), wide, Into(&ownCap));
  OVWWW::GetOptions narrow;
  narrow.maxBodyBytes = big.size() - 1;
  OVWWW::RequestGetMethod(host_, server_.Url("/big"), narrow, Into(&tooSmall));
  ASSERT_TRUE(PumpUntil([&] { return plain.calls && ownCap.calls && tooSmall.calls; }));
  EXPECT_FALSE(plain.ok);
  EXPECT_TRUE(ownCap.ok);
  EXPECT_EQ(ownCap.text.size(), big.size());
  EXPECT_FALSE(tooSmall.ok);
  // The message names the cap of this request and not the default one.
  EXPECT_EQ(tooSmall.text, "the answer body is larger than " + std::to_string(big.size() - 1) + " bytes");
  // Other exchanges keep the default cap.
  EXPECT_EQ(OVWWW::MaxBodyBytes(), OVWWW::kDefaultMaxBodyBytes);
}

}  // namespace
