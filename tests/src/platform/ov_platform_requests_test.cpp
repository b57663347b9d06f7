#include "platform/ov_platform_requests.h"

#include <gtest/gtest.h>

#include "platform/ov_auth_data.h"
#include "platform/ov_configuration.h"
#include "platform/ov_json.h"
#include "platform/ov_message.h"
#include "runtime/base/clock.h"
#include "runtime/engine/application.h"

namespace {

constexpr int64_t kNow = 1700000000000;
using R = OVPlatformRequests;

class PlatformRequestsTest : public ::testing::Test {
 protected:
  PlatformRequestsTest()
      : clock_(std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(kNow))),
        scoped_(clock_),
        valid_("P1", "T1", kNow + 3600000),
        expired_("P1", "T1", kNow - 1) {
    env_.configuration = std::make_shared<OVConfiguration>(
        OVConfiguration::OVServerType::Beta, "APP", "SEC", "1.2", "mk", OVDebugLevel::None);
    env_.device.deviceId = "DEV";
    env_.device.os = "linux";
    env_.device.osVersion = "6";
    env_.device.deviceModel = "pc x";
    env_.device.serialNo = "SN";
    device_ = *OVAccount::CreateDeviceAccount("U9", "AT9");
  }

  static std::string Body(const OVRequestPtr& request) {
    return request ? OVJson::Write(OVValue(request->body())).value_or("?") : "none";
  }

  std::shared_ptr<rt::ManualClock> clock_;
  rt::ScopedClock scoped_;
  OVRequestEnvironment env_;
  OVAuthData valid_;
  OVAuthData expired_;
  OVAccount device_;
};

TEST_F(PlatformRequestsTest, NetworkTypeLeftOpenIsReadWhenEachRequestIsBuilt) {
  env_.device.networkType.clear();
  rt::Application::SetPlatform(rt::RuntimePlatform::Android);
  struct Restore {
    ~Restore() { rt::Application::Reset(); }
  } restore;
  auto network = [&] {
    OVRequestPtr login = R::LoginRequest(env_, &device_, &valid_);
    OVValue value;
    return login && login->body()->TryGetValue("network", value) && value.AsString()
               ? *value.AsString()
               : std::string("?");
  };
  rt::Application::SetInternetReachability(rt::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(network(), "cellular");
  rt::Application::SetInternetReachability(rt::NetworkReachability::NotReachable);
  EXPECT_EQ(network(), "none");
  rt::Application::SetInternetReachability(rt::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(network(), "wifi");
}

TEST_F(PlatformRequestsTest, UrisAndBodiesInWireOrder) {
  OVDictionaryPtr props = OVJson::JsonToDictionary(R"({"a":1})");
  struct Case {
    const char* name;
    OVRequestPtr request;
    const char* uri;
    const char* body;
  };
  const Case cases[] = {
      {"game login", R::GameLoginRequest(env_, std::string("P"), std::string("O")),
       "session://v2/app/login",
       R"({"appId":"APP","appSecret":"SEC","playerId":"P","ovt":"O","deviceId":"DEV"})"},
      {"stored login", R::LoginRequest(env_, &device_, &valid_), "auth://v2/ovt/login",
       R"({"appId":"APP","appSecret":"SEC","playerId":"P1","ovt":"T1","deviceId":"DEV",)"
       R"("country":"zw","lang":"en","appVer":"1.2","sdkVer":"2.29.14","os":"linux",)"
       R"("market":"mk","telecom":"unknown","deviceModel":"pc x","osVer":"6",)"
       R"("network":"wifi","loginType":"auto"})"},
      {"device login", R::LoginRequest(env_, &device_, &expired_),
       "auth://v2/auth/loginOrvikDevice3",
       R"({"appId":"APP","appSecret":"SEC","deviceId":"U9","serialNo":"SN",)"
       R"("accessToken":"AT9","country":"zw","lang":"en","appVer":"1.2","sdkVer":"2.29.14",)"
       R"("os":"linux","market":"mk","telecom":"unknown","deviceModel":"pc x","osVer":"6",)"
       R"("network":"wifi","loginType":"manual"})"},
      {"logout", R::OVTLogoutRequest(env_, &valid_), "auth://v2/ovt/logout",
       R"({"appId":"APP","appSecret":"SEC","playerId":"P1","appVer":"1.2","sdkVer":"2.29.14",)"
       R"("os":"linux","market":"mk","deviceId":"DEV","ovt":"T1"})"},
      {"infodesk", R::InfodeskRequest(env_), "infodesk://v2/getAppClient",
       R"({"appId":"APP","appVer":"1.2","sdkVer":"2.29.14","os":"linux","market":"mk",)"
       R"("lang":"en","deviceId":"DEV"})"},
      {"local player (expired still builds)", R::LocalPlayerRequest(env_, &expired_),
       "profile://v2/player/getLocal",
       R"({"appId":"APP","playerId":"P1","fields":["playerId","customProperty","pushOption",)"
       R"("secureProperty","agreement"]})"},
      {"heartbeat", R::HeartbeatRequest(env_, &valid_, 1, 120000),
       "presence://v2/player/heartbeat",
       R"({"appId":"APP","playerId":"P1","os":"linux","country":"zw","market":"mk",)"
       R"("deviceId":"DEV","seq":1,"heartbeatIntervals":120000})"},
      {"log without tag1", R::LogRequest(env_, std::string("LP"), "c", std::nullopt,
                                         std::string("t2"), props),
       "log://v2/writePlayerLogForApp",
       R"({"appId":"APP","playerId":"LP","code":"c","tag2":"t2","logBody":{"a":1}})"},
      {"messages", R::LoadMessagesRequest(env_, &valid_, std::string("box"), 3, 7, 20),
       "delivery://v2/message/getMessages",
       R"({"appId":"APP","receiverId":"P1","messageBoxId":"box","count":20,"nextPageKey":7,)"
       R"("states":["read","unread"]})"},
      {"hidden promotions", R::LoadPromotionsRequest(env_, &valid_, true),
       "promotion://v2/getHiddenPromotions", R"({"appId":"APP","playerId":"P1","market":"mk"})"},
      {"whitelist", R::RegisterWhitelistRequest(env_, &valid_, "nick"),
       "infodesk://v2/registerWhitelist",
       R"({"appId":"APP","deviceId":"DEV","deviceNick":"nick","modUser":"P1"})"},
      {"notice infos", R::GetNoticeInfosRequest(), "infodesk://v2/getNoticeInfos", "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Body(c.request), c.body);
    ASSERT_NE(c.request, nullptr);
    EXPECT_EQ(c.request->uri(), c.uri);
    EXPECT_EQ(c.request->header()->Count(), 0);
  }
}

TEST_F(PlatformRequestsTest, PlayerListsAndMessageIds) {
  std::vector<std::string> ids{"a", "b"};
  EXPECT_EQ(Body(R::LoadPlayersRequest(env_, &ids)),
            R"({"appId":"APP","playerIds":["a","b"],"fields":["playerId","customProperty"]})");
  std::vector<OVMessage> messages{
      OVMessage(OVJson::JsonToDictionary(R"({"messageId":"m1","state":"read"})")),
      OVMessage(OVJson::JsonToDictionary(R"({"messageId":"m2","state":"unread"})"))};
  EXPECT_EQ(Body(R::MarkAsReadMessagesRequest(env_, &valid_, &messages)),
            R"({"appId":"APP","receiverId":"P1","messageIds":["m2"]})");
  EXPECT_EQ(Body(R::DeleteMessagesRequest(env_, &valid_, &messages)),
            R"({"appId":"APP","receiverId":"P1","messageIds":["m1","m2"]})");
  std::vector<OVMessage> readOnly{messages[0]};
  EXPECT_EQ(Body(R::MarkAsReadMessagesRequest(env_, &valid_, &readOnly)),
            R"({"appId":"APP","receiverId":"P1","messageIds":[]})");
}

TEST_F(PlatformRequestsTest, RefusalsGiveNone) {
  OVAccount other = *OVAccount::CreateSteamAccount("S", "ST");
  std::vector<std::string> none;
  std::vector<OVMessage> messages;
  struct Case {
    const char* name;
    OVRequestPtr request;
  };
  const Case cases[] = {
      {"no account", R::LoginRequest(env_, nullptr, &valid_)},
      {"other provider, no valid auth", R::LoginRequest(env_, &other, &expired_)},
      {"expired ovt login", R::OVTLoginRequest(env_, &expired_, true)},
      {"no auth local player", R::LocalPlayerRequest(env_, nullptr)},
      {"expired heartbeat", R::HeartbeatRequest(env_, &expired_, 1, 1000)},
      {"count 0", R::LoadMessagesRequest(env_, &valid_, std::string("b"), 1, 0, 0)},
      {"no box", R::LoadMessagesRequest(env_, &valid_, std::nullopt, 1, 0, 5)},
      {"no messages", R::DeleteMessagesRequest(env_, &valid_, nullptr)},
      {"empty players", R::LoadPlayersRequest(env_, &none)},
      {"empty idp code", R::LoadPlayersWithIdpIdsRequest(env_, "", &none)},
      {"no local player log", R::LogRequest(env_, std::nullopt, "c", {}, {}, nullptr)},
      {"empty coupon", R::UseCouponRequest(env_, &valid_, "")},
      {"empty nickname", R::RegisterWhitelistRequest(env_, &valid_, "")},
      {"no properties", R::SaveCustomPropertiesRequest(env_, &valid_, nullptr)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.request, nullptr) << c.name;
  // Another provider with valid auth data still signs in with the stored token.
  OVRequestPtr stored = R::LoginRequest(env_, &other, &valid_);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->uri(), "auth://v2/ovt/login");
}

TEST_F(PlatformRequestsTest, AbsentValuesAreNull) {
  env_.configuration = nullptr;
  EXPECT_EQ(Body(R::GameLoginRequest(env_, std::nullopt, std::nullopt)),
            R"({"appId":null,"appSecret":null,"playerId":null,"ovt":null,"deviceId":"DEV"})");
}

}  // namespace
