// The loopback server's HTTP side, through the client's own HTTP classes (OVWWW, the device
// login, the info-desk and player records) and, for the protocol edges, a raw socket.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <nlohmann/json.hpp>

#include "../../tools/loopback_platform_server/loopback_server.h"
#include "platform/ov_configuration.h"
#include "platform/ov_platform_requests.h"
#include "platform/ov_device_auth.h"
#include "platform/ov_infodesk.h"
#include "platform/ov_json.h"
#include "platform/ov_player.h"
#include "../src/www_exchange_support.h"

namespace {

using namespace std::chrono_literals;

class LoopbackHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OVTransportPolicy::SetAllowPlainTransport(true);  // plain http:// to the loopback server
    ASSERT_TRUE(server_.Start());
  }
  void TearDown() override {
    server_.Stop();
    OVTransportPolicy::SetAllowPlainTransport(false);
  }

  std::string Url(const std::string& pathAndQuery) const {
    return server_.HttpUrl() + pathAndQuery;
  }

  // Writes the bytes (in pieces, as given) and reads until the server closes the connection.
  std::string RawExchange(const std::vector<std::string>& pieces) {
    namespace asio = boost::asio;
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    boost::system::error_code ec;
    socket.connect({asio::ip::make_address("127.0.0.1"), server_.Port()}, ec);
    if (ec) return "connect: " + ec.message();
    timeval limit{5, 0};  // a server that never closes fails the test instead of hanging it
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    for (const std::string& piece : pieces) asio::write(socket, asio::buffer(piece), ec);
    std::string answer;
    char chunk[4096];
    while (true) {
      size_t n = socket.read_some(asio::buffer(chunk), ec);
      answer.append(chunk, n);
      if (ec) break;
    }
    return answer;
  }

  loopback::Server server_;
  WwwRunner www_;
};

TEST_F(LoopbackHttpTest, BuiltInInfodeskIsOneTheClientReadsWhole) {
  WwwReply reply = www_.Get(Url("/infodesk?appId=APP-1&lang=en"));
  ASSERT_TRUE(reply.ok) << reply.text;
  OVDictionaryPtr body = OVJson::JsonToDictionary(reply.text);
  ASSERT_TRUE(body);
  EXPECT_EQ(*body->Find("status")->AsInt64(), 200);
  EXPECT_EQ(*body->Find("desc")->AsString(), "Success");
  OVDictionaryPtr content = body->Find("content")->AsDictionary();
  ASSERT_TRUE(content);
  OVInfodesk infodesk(content);
  EXPECT_TRUE(infodesk.IsBuiltWhole());
  EXPECT_EQ(infodesk.appServiceStatus(), OVInfodesk::OVInfodeskAppServiceStatus::Open);
  EXPECT_EQ(infodesk.appUpdateStatus(), OVInfodesk::OVInfodeskAppUpdateStatus::Latest);
  ASSERT_TRUE(infodesk.notices());
  ASSERT_EQ(infodesk.notices()->size(), 1u);
  EXPECT_EQ(infodesk.notices()->at(0).noticeId(), "loopback-welcome");
  EXPECT_EQ(infodesk.notices()->at(0).displayRule(),
            OVInfodesk::OVInfodeskNotice::OVDisplayRule::Once);

  nlohmann::json parsed = nlohmann::json::parse(reply.text);
  EXPECT_EQ(parsed["content"]["sdk"]["sessionTimeout"], 20000);
  EXPECT_EQ(parsed["content"]["sdk"]["heartbeatInterval"], 120000);
  // The game-server connect is pointed back at this server's own session.
  EXPECT_EQ(parsed["content"]["appOption"]["gameServerAddr"], server_.Url());
}

TEST_F(LoopbackHttpTest, BuiltInDeviceTokenSatisfiesTheDeviceLogin) {
  OVConfiguration config(OVConfiguration::OVServerType::Alpha, "APP-1", "app-secret-1", "3.1.0",
                         "desktop", OVDebugLevel::None);
  config.Set(OVConfiguration::keyOpenApiUrl, server_.HttpUrl());
  int calls = 0;
  bool ok = false;
  std::string user, token;
  OVSystemInfo device;
  device.deviceId = "device-42";
  device.os = "linux";
  device.serialNo = "serial-7";
  OVDeviceAuth::DeviceLoginViaHTTP(
      www_.HostComponent(), config, device,
      [&](bool success, const std::string& userId, const std::string& accessToken) {
        ++calls;
        ok = success;
        user = userId;
        token = accessToken;
      });
  ASSERT_TRUE(www_.PumpUntil([&] { return calls > 0; }));
  EXPECT_TRUE(ok);
  EXPECT_EQ(user, "device-42");
  EXPECT_EQ(token, "loopback-device-token");
  std::vector<loopback::HttpRequest> requests = server_.HttpRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/createOrvikDevice2Token");
  EXPECT_EQ(requests[0].Header("appsecret"), "app-secret-1");
  EXPECT_EQ(requests[0].Header("appid"), "APP-1");
}

TEST_F(LoopbackHttpTest, BuiltInPlayerCarriesTheAskedPlayerId) {
  WwwReply reply = www_.Post(Url("/client/getPlayer"), {{"appId", "A"}, {"playerId", "p-77"}},
                             MakeOVDictionary());
  ASSERT_TRUE(reply.ok) << reply.text;
  OVDictionaryPtr body = OVJson::JsonToDictionary(reply.text);
  ASSERT_TRUE(body);
  EXPECT_EQ(*body->Find("status")->AsInt64(), 200);
  OVPlayer player(body->Find("player")->AsDictionary());
  EXPECT_EQ(player.playerId(), "p-77");
  EXPECT_EQ(player.GetCustomProperty("nickname"), "Loopback");
}

TEST_F(LoopbackHttpTest, ScriptedRoutesReplaceTheBuiltInsAndUnknownOnesAnswer404) {
  std::string error;
  ASSERT_TRUE(server_.LoadScript(R"({"http": {
      "GET /scripted": {"status": 200, "body": {"a": [1, 2]}},
      "GET /text": {"status": 200, "body": "plain words", "contentType": "text/plain"},
      "GET /broken": {"status": 500, "body": "oops"},
      "GET /infodesk": {"status": 503, "body": "maintenance"}}})",
                                 &error))
      << error;
  struct Case {
    const char* target;
    bool ok;
    const char* text;
  };
  const Case cases[] = {
      {"/scripted", true, R"({"a":[1,2]})"},
      {"/scripted?x=1&y=2", true, R"({"a":[1,2]})"},  // matched without the query
      {"/text", true, "plain words"},
      {"/broken", false, "HTTP/1.1 500"},
      {"/infodesk?appId=A", false, "HTTP/1.1 503"},
      {"/nowhere", false, "HTTP/1.1 404"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    WwwReply reply = www_.Get(Url(c.target));
    EXPECT_EQ(reply.calls, 1);
    EXPECT_EQ(reply.ok, c.ok);
    EXPECT_EQ(reply.text, c.text);
  }
  // A POST to a path scripted only for GET is another route.
  EXPECT_EQ(www_.Post(Url("/scripted"), {}, MakeOVDictionary()).text, "HTTP/1.1 404");
  server_.SetHttpAnswer("POST /scripted", {201, "made"});
  WwwReply made = www_.Post(Url("/scripted"), {}, MakeOVDictionary());
  EXPECT_TRUE(made.ok);
  EXPECT_EQ(made.text, "made");
}

TEST_F(LoopbackHttpTest, EveryRequestIsRecordedWithTheHeadersTheClientSent) {
  std::vector<std::string> observed;
  server_.SetHttpObserver([&observed](const loopback::HttpRequest& request) {
    observed.push_back(request.method + " " + request.target);  // the server thread
  });
  OVDictionaryPtr body = MakeOVDictionary();
  body->Set("appVer", OVValue("3.1.0"));
  body->Set("deviceId", OVValue("d-1"));
  WwwReply posted = www_.Post(
      Url("/createOrvikDevice2Token"),
      {{"Content-Type", "application/json"}, {"appId", "APP-9"}, {"appSecret", "s3cret"}}, body);
  ASSERT_TRUE(posted.ok);
  WwwReply got = www_.Get(Url("/infodesk?appId=APP-9&deviceId=d%201"));
  ASSERT_TRUE(got.ok);

  ASSERT_TRUE(server_.WaitUntil([&] { return server_.HttpRequestCount() == 2; }, 5s));
  std::vector<loopback::HttpRequest> requests = server_.HttpRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/createOrvikDevice2Token");
  EXPECT_EQ(requests[0].body, R"({"appVer":"3.1.0","deviceId":"d-1"})");
  EXPECT_EQ(requests[0].Header("content-type"), "application/json");
  EXPECT_EQ(requests[0].Header("appid"), "APP-9");
  EXPECT_EQ(requests[0].Header("appsecret"), "s3cret");
  EXPECT_EQ(requests[0].Header("content-length"), std::to_string(requests[0].body.size()));
  EXPECT_EQ(requests[0].headers.count("expect"), 0u);  // the client turns 100-continue off
  EXPECT_EQ(requests[1].method, "GET");
  EXPECT_EQ(requests[1].target, "/infodesk?appId=APP-9&deviceId=d%201");
  EXPECT_EQ(requests[1].Path(), "/infodesk");
  EXPECT_TRUE(requests[1].body.empty());
  EXPECT_FALSE(requests[1].Header("host").empty());
  EXPECT_EQ(observed, (std::vector<std::string>{"POST /createOrvikDevice2Token",
                                                "GET /infodesk?appId=APP-9&deviceId=d%201"}));
}

TEST_F(LoopbackHttpTest, DroppedAnswerTakesTheClientsFailurePath) {
  loopback::HttpAnswer drop;
  drop.drop = true;
  server_.SetHttpAnswer("GET /infodesk", drop);
  WwwReply reply = www_.Get(Url("/infodesk"));
  EXPECT_EQ(reply.calls, 1);
  EXPECT_FALSE(reply.ok);
  EXPECT_FALSE(reply.text.empty());
  EXPECT_EQ(reply.text.find("HTTP/1.1"), std::string::npos) << reply.text;  // no status came
  EXPECT_EQ(server_.HttpRequestCount(), 1u);
}

TEST_F(LoopbackHttpTest, DelayedAnswerIsHeldUntilItsTimeAndAbandonedByStopOrDrop) {
  loopback::HttpAnswer slow{200, "late"};
  slow.delayMs = 600000;  // far beyond the test: only a drop or a stop ends it
  server_.SetHttpAnswer("GET /slow", slow);

  WwwReply dropped;
  OVHttpHandle first = www_.StartGet(Url("/slow"), &dropped);
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.HttpRequestCount() == 1; }, 5s));
  www_.Harness().Step(3);
  EXPECT_FALSE(OVWWW::IsDone(first));  // recorded, and still waiting for its answer
  server_.DropConnections();
  ASSERT_TRUE(www_.Finish(dropped));
  EXPECT_FALSE(dropped.ok);

  WwwReply stopped;
  www_.StartGet(Url("/slow"), &stopped);
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.HttpRequestCount() == 2; }, 5s));
  server_.Stop();  // does not wait for the delayed answer
  ASSERT_TRUE(www_.Finish(stopped));
  EXPECT_FALSE(stopped.ok);
  EXPECT_EQ(stopped.calls, 1);
}

TEST_F(LoopbackHttpTest, RefuseSwitchAnswers503WithoutRecording) {
  server_.SetRefuseConnect(true);
  WwwReply refused = www_.Get(Url("/infodesk"));
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.text, "HTTP/1.1 503");
  EXPECT_EQ(server_.HttpRequestCount(), 0u);
  server_.SetRefuseConnect(false);
  EXPECT_TRUE(www_.Get(Url("/infodesk")).ok);
  EXPECT_EQ(server_.HttpRequestCount(), 1u);
}

TEST_F(LoopbackHttpTest, ProtocolEdgesOverARawSocket) {
  server_.SetHttpAnswer("POST /echo", {200, "fine"});
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
    const char* answerStart;
    const char* recordedBody;  // none: nothing recorded
  };
  const Case cases[] = {
      {"chunked body refused",
       {"POST /echo HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: "
        "chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"},
       "HTTP/1.1 411 Length Required\r\n",
       nullptr},
      {"not HTTP", {"hello there\r\n\r\n"}, "HTTP/1.1 400 Bad Request\r\n", nullptr},
      {"header without a colon",
       {"GET /echo HTTP/1.1\r\nHost x\r\n\r\n"},
       "HTTP/1.1 400 Bad Request\r\n",
       nullptr},
      {"bad length",
       {"POST /echo HTTP/1.1\r\nContent-Length: 1x\r\n\r\n"},
       "HTTP/1.1 400 Bad Request\r\n",
       nullptr},
      {"head and body in pieces",
       {"POST /echo HTTP/1.1\r\nContent-Le", "ngth: 10\r\n\r\n12345", "67890"},
       "HTTP/1.1 200 OK\r\n",
       "1234567890"},
      {"expects 100-continue",
       {"POST /echo HTTP/1.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n", "ok"},
       "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n",
       "ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    size_t before = server_.HttpRequestCount();
    std::string answer = RawExchange(c.pieces);
    EXPECT_EQ(answer.rfind(c.answerStart, 0), 0u) << answer;
    if (c.recordedBody) {
      ASSERT_EQ(server_.HttpRequestCount(), before + 1);
      EXPECT_EQ(server_.HttpRequests().back().body, c.recordedBody);
      EXPECT_NE(answer.find("Content-Length: 4\r\nConnection: close\r\n\r\nfine"),
                std::string::npos)
          << answer;
    } else {
      EXPECT_EQ(server_.HttpRequestCount(), before);
    }
  }
}

TEST_F(LoopbackHttpTest, ScriptIsAppliedWholeOrNotAtAll) {
  struct Case {
    const char* name;
    const char* script;
  };
  const Case cases[] = {
      {"route without a path", R"({"http": {"GET /ok": {"body": "x"}, "GET nowhere": {}}})"},
      {"route with a query", R"({"http": {"GET /ok": {"body": "x"}, "GET /a?b=1": {}}})"},
      {"status out of range", R"({"http": {"GET /ok": {"body": "x"}, "GET /a": {"status": 42}}})"},
      {"answer not an object", R"({"http": {"GET /ok": {"body": "x"}, "GET /a": 200}})"},
      {"session answer of the wrong type",
       R"({"http": {"GET /ok": {"body": "x"}}, "answers": {"u": {"status": "x"}}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(server_.LoadScript(c.script, &error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(www_.Get(Url("/ok")).text, "HTTP/1.1 404");  // nothing of the bad scripts applied
  ASSERT_TRUE(server_.LoadScript(R"({"http": {"GET /ok": {"body": "x", "delayMs": 1}}})"));
  EXPECT_EQ(www_.Get(Url("/ok")).text, "x");
}

}  // namespace
