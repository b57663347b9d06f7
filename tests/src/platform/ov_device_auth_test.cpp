#include "platform/ov_device_auth.h"

#include <gtest/gtest.h>

#include <chrono>

#include "../../engine_harness.h"
#include "../http_loopback_server.h"
#include "../log_capture.h"
#include "platform/ov_configuration.h"
#include "platform/ov_platform_requests.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"

namespace {

class Host : public rt::Component {};

struct Answer {
  int calls = 0;
  bool ok = false;
  std::string userId, token;
};

class DeviceAuthTest : public ::testing::Test {
 protected:
  DeviceAuthTest()
      : config_(OVConfiguration::OVServerType::Alpha, "APP-1", "the-app-secret", "3.1.0",
                "desktop", OVDebugLevel::Verbose) {
    config_.Set(OVConfiguration::keyOpenApiUrl, server_.Url("/service"));
    OVTransportPolicy::SetAllowPlainTransport(true);
    host_ = rt::GameObject::Create("auth-host")->AddComponent<Host>();
  }
  ~DeviceAuthTest() override { OVTransportPolicy::SetAllowPlainTransport(false); }

  Answer Run() {
    Answer answer;
    // Only the device id, os and serial number of the facts are sent.
    OVSystemInfo device{.deviceId = "device-42", .countryCode = "KR", .languageCode = "ko",
                        .deviceModel = "brand model", .os = "linux", .osVersion = "13",
                        .serialNo = "serial-7", .telecom = "unknown",
                        .bundleId = "com.company.client", .networkType = "wifi"};
    OVDeviceAuth::DeviceLoginViaHTTP(
        host_, config_, device,
        [&answer](bool ok, const std::string& user, const std::string& token) {
          ++answer.calls;
          answer.ok = ok;
          answer.userId = user;
          answer.token = token;
        });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (answer.calls == 0 && std::chrono::steady_clock::now() < deadline) harness_.Step();
    harness_.Step(2);
    return answer;
  }

  testing_support::EngineHarness harness_;
  HttpLoopbackServer server_;
  OVConfiguration config_;
  Host* host_ = nullptr;
};

TEST_F(DeviceAuthTest, SendsTheDeviceFactsAndAnswersTheDeviceIdAndToken) {
  LogCapture log;
  server_.Script("/service/createOrvikDevice2Token", {200, R"({"accessToken":"dev-token-9"})"});
  Answer answer = Run();
  EXPECT_EQ(answer.calls, 1);
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.userId, "device-42");
  EXPECT_EQ(answer.token, "dev-token-9");

  std::vector<HttpLoopbackServer::Recorded> requests = server_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, "/service/createOrvikDevice2Token");
  EXPECT_EQ(requests[0].body,
            R"({"appVer":"3.1.0","sdkVer":"2.29.14","os":"linux","market":"desktop",)"
            R"("deviceId":"device-42","serialNo":"serial-7"})");
  EXPECT_EQ(requests[0].headers["appid"], "APP-1");
  EXPECT_EQ(requests[0].headers["appsecret"], "the-app-secret");
  EXPECT_EQ(requests[0].headers["content-type"], "application/json");
  for (const std::string& line : log.Texts()) {
    EXPECT_EQ(line.find("dev-token-9"), std::string::npos) << line;
    EXPECT_EQ(line.find("the-app-secret"), std::string::npos) << line;
  }
}

TEST_F(DeviceAuthTest, FailuresAnswerFalseWithEmptyTexts) {
  const std::pair<HttpLoopbackServer::Answer, const char*> cases[] = {
      {{500, "down"}, "HTTP/1.1 500"},
      {{200, "not json"}, "the reply has no token"},
      {{200, R"({"token":"x"})"}, "the reply has no token"},
  };
  for (const auto& [reply, logged] : cases) {
    SCOPED_TRACE(reply.body);
    server_.Script("/service/createOrvikDevice2Token", reply);
    LogCapture log(OVDebugLevel::Error);
    Answer answer = Run();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.userId, "");
    EXPECT_EQ(answer.token, "");
    EXPECT_EQ(log.CountContaining("OVDeviceAuth::DeviceLoginViaHTTP Fail. error : "), 1);
    EXPECT_EQ(log.CountContaining(std::string("Fail. error : ") + logged), 1);
  }
}

}  // namespace
