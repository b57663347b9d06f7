/*
 * Writes small JSON assets into a temporary directory, points OVConfigSetting at them, builds an
 * OVConfiguration and checks what it read, defaulted or refused. The asset path, the log level and
 * the transport policy are static state: building a configuration changes the last two, and they
 * outlive the object. So a test sets the asset first, then builds, then asks OVDebug or
 * OVTransportPolicy. The fixture undoes most of this after a test, so that the next one starts
 * from the defaults.
 */
#include "build_paths.h"
#include "platform/ov_configuration.h"

#include <gtest/gtest.h>

#include "../../temp_dir.h"
#include "../log_capture.h"
#include "runtime/base/base64.h"
#include "runtime/base/file_io.h"

namespace {

class ConfigurationTest : public ::testing::Test {
 protected:
  // Without this, a test that allowed plain transport or raised the log level would pass that on
  // to the next one. The plain transport host list is not covered here, so the test that fills it
  // empties it itself.
  void TearDown() override {
    OVConfigSetting::Reset();
    OVTransportPolicy::SetAllowPlainTransport(false);
    OVDebug::SetLogLevel(OVDebugLevel::None);
  }
  // Reset comes before the new path, so that the next configuration reads this file and not a
  // setting loaded earlier in the same test. WriteAllText gives a false value on success.
  void WriteAsset(const std::string& json) {
    std::string path = dir_.File("OrvikConfiguration.json");
    ASSERT_FALSE(rt::WriteAllText(path, json));
    OVConfigSetting::Reset();
    OVConfigSetting::SetAssetPath(path);
  }
  testing_support::TempDir dir_;
};

TEST_F(ConfigurationTest, BuildsFromTheAssetWithTheEnvironmentEndpoints) {
  struct Case {
    const char* serverType;
    OVConfiguration::OVServerType expected;
    const char* infodesk;
    const char* session;
    const char* openApi;
  };
  // The type is matched without regard to case, and an unknown or empty one falls back to Live.
  // Beta shares Alpha's info desk and session addresses but has its own open API address.
  const Case cases[] = {
      {"BETA", OVConfiguration::OVServerType::Beta, OVConfiguration::infodeskUrlKRAlpha,
       OVConfiguration::sessionUrlKRAlpha, OVConfiguration::openApiUrlKRBeta},
      {"alpha", OVConfiguration::OVServerType::Alpha, OVConfiguration::infodeskUrlKRAlpha,
       OVConfiguration::sessionUrlKRAlpha, OVConfiguration::openApiUrlKRAlpha},
      {"Live", OVConfiguration::OVServerType::Live, OVConfiguration::infodeskUrlKRLive,
       OVConfiguration::sessionUrlKRLive, OVConfiguration::openApiUrlKRLive},
      {"staging", OVConfiguration::OVServerType::Live, OVConfiguration::infodeskUrlKRLive,
       OVConfiguration::sessionUrlKRLive, OVConfiguration::openApiUrlKRLive},
      {"", OVConfiguration::OVServerType::Live, OVConfiguration::infodeskUrlKRLive,
       OVConfiguration::sessionUrlKRLive, OVConfiguration::openApiUrlKRLive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serverType);
    WriteAsset(std::string(R"({"_appId":"app","_appSecret":"s3cret","_appVersion":"1.2.3",)") +
               R"("_market":"desktop","_debugLevel":"Debug","_serverType":")" + c.serverType +
               "\"}");
    OVConfiguration configuration;
    EXPECT_EQ(configuration.serverType(), c.expected);
    EXPECT_EQ(configuration.infodeskUrl(), c.infodesk);
    EXPECT_EQ(configuration.sessionUrl(), c.session);
    EXPECT_EQ(configuration.openApiUrl(), c.openApi);
    EXPECT_EQ(configuration.appId(), "app");
    EXPECT_EQ(configuration.appSecret(), "s3cret");
    EXPECT_EQ(configuration.appVersion(), "1.2.3");
    EXPECT_EQ(configuration.market(), "desktop");
    // The asset names no zone, so this is the default. A configuration built from explicit values
    // has none at all.
    EXPECT_EQ(configuration.serverZone(), "global");
    // Building the configuration applies the asset's level to OVDebug.
    EXPECT_EQ(OVDebug::logLevel(), OVDebugLevel::Debug);
    // The asset's text is kept as it is.
    EXPECT_EQ(*configuration.Item("serverType")->AsString(), c.serverType);
  }
}

TEST_F(ConfigurationTest, MissingOrBrokenAssetGivesEmptyValuesLiveAndNoLog) {
  // The empty string selects the branch with an absent file. "[1,2]" parses as JSON but is not an
  // object, so it must count as broken too.
  for (const char* content : {"", "not json", "[1,2]"}) {
    SCOPED_TRACE(content);
    if (*content) {
      WriteAsset(content);
    } else {
      OVConfigSetting::Reset();
      OVConfigSetting::SetAssetPath(dir_.File("absent.json"));
    }
    // Raised first, so that None below shows the constructor set the level and did not just leave
    // it alone.
    OVDebug::SetLogLevel(OVDebugLevel::Verbose);
    OVConfiguration configuration;
    EXPECT_EQ(configuration.appId(), "");
    EXPECT_EQ(configuration.appSecret(), "");
    EXPECT_EQ(configuration.serverType(), OVConfiguration::OVServerType::Live);
    EXPECT_EQ(configuration.infodeskUrl(), OVConfiguration::infodeskUrlKRLive);
    EXPECT_EQ(OVDebug::logLevel(), OVDebugLevel::None);
    EXPECT_FALSE(configuration.allowPlainTransport());
  }
}

TEST_F(ConfigurationTest, TheShippedAssetIsReadable) {
  // Loads straight from the source tree, without the asset path the other tests set.
  std::optional<OVConfigSetting> setting =
      OVConfigSetting::LoadFromFile(std::string(QM_SOURCE_DIR) + "/data/platform/OrvikConfiguration.json");
  ASSERT_TRUE(setting);
  EXPECT_FALSE(setting->appId.empty());
  EXPECT_FALSE(setting->appSecret.empty());
  EXPECT_FALSE(setting->allowPlainTransport);
  std::optional<rt::Bytes> key = rt::Base64Decode(setting->deviceIdKey);
  ASSERT_TRUE(key) << setting->deviceIdKey;
  // Base64 writes 4 characters for every 3 bytes begun: 16 bytes make 6 groups, hence 24
  // characters with the padding.
  EXPECT_EQ(setting->deviceIdKey.size(), 24u);
  EXPECT_EQ(key->size(), 16u);
}

TEST_F(ConfigurationTest, ExplicitValuesHaveNoZoneAndNameTheirEnums) {
  // This constructor reads no asset. The enums are stored as lower-case text under their item
  // names, and the level still reaches OVDebug.
  OVConfiguration configuration(OVConfiguration::OVServerType::Alpha, "a", "s", "1", "m",
                                OVDebugLevel::Error);
  EXPECT_EQ(configuration.serverZone(), std::nullopt);
  EXPECT_EQ(*configuration.Item("debugLevel")->AsString(), "error");
  EXPECT_EQ(*configuration.Item("serverType")->AsString(), "alpha");
  EXPECT_EQ(configuration.sessionUrl(), OVConfiguration::sessionUrlKRAlpha);
  EXPECT_EQ(OVDebug::logLevel(), OVDebugLevel::Error);
}

TEST_F(ConfigurationTest, StaticConversions) {
  // The address lookups take a plain integer and give nothing outside the known types, while the
  // name lookup below turns an unknown type into "live".
  EXPECT_EQ(OVConfiguration::InfodeskUrl(5), std::nullopt);
  EXPECT_EQ(OVConfiguration::SessionUrl(-1), std::nullopt);
  EXPECT_EQ(OVConfiguration::OpenApiUrl(3), std::nullopt);
  EXPECT_EQ(OVConfiguration::GetServerTypeString(static_cast<OVConfiguration::OVServerType>(7)),
            "live");
  EXPECT_EQ(OVConfiguration::GetServerTypeFromString(std::nullopt),
            OVConfiguration::OVServerType::Live);
  EXPECT_EQ(OVConfiguration::GetDebugLevelFromString("VERBOSE"), OVDebugLevel::Verbose);
  EXPECT_EQ(OVConfiguration::GetDebugLevelFromString("loud"), OVDebugLevel::None);
  EXPECT_EQ(OVConfiguration::GetDebugLevelString(OVDebugLevel::None), "none");
}

TEST_F(ConfigurationTest, TextGettersGiveNoneForOtherKinds) {
  // A number under a text key and a key that is not there both read as nullopt, unlike a missing
  // asset, whose texts are empty strings.
  OVDictionaryPtr dictionary = MakeOVDictionary();
  (*dictionary)["appId"] = OVValue(int64_t{5});
  OVConfiguration configuration(dictionary);
  EXPECT_EQ(configuration.appId(), std::nullopt);
  EXPECT_EQ(configuration.market(), std::nullopt);
}

TEST_F(ConfigurationTest, ToStringMasksTheSecret) {
  WriteAsset(R"({"_appId":"app","_appSecret":"top-secret-value","_serverType":"beta"})");
  OVConfiguration configuration;
  std::string text = configuration.ToString();
  // The secret must be nowhere in the text, under any key, while the other fields stay readable.
  EXPECT_EQ(text.find("top-secret-value"), std::string::npos);
  EXPECT_NE(text.find("serverType:\"beta\""), std::string::npos);
  EXPECT_NE(text.find("appId:\"app\""), std::string::npos);
}

TEST_F(ConfigurationTest, PlainTransportOnlyWhenTheAssetAllowsIt) {
  // The configuration built in the braces is gone at once, but the policy it set stays in force
  // for the checks that follow.
  WriteAsset(R"({"_appId":"app"})");
  { OVConfiguration configuration; }
  EXPECT_TRUE(OVTransportPolicy::IsUrlAllowed("https://h/x"));
  EXPECT_TRUE(OVTransportPolicy::IsUrlAllowed("WSS://h/x"));
  EXPECT_FALSE(OVTransportPolicy::IsUrlAllowed("http://127.0.0.1:1/x"));
  EXPECT_FALSE(OVTransportPolicy::IsUrlAllowed("ws://127.0.0.1:1/x"));
  EXPECT_FALSE(OVTransportPolicy::IsUrlAllowed("file:///etc/passwd"));

  WriteAsset(R"({"_appId":"app","_allowPlainTransport":true,
                 "_openApiUrl":"http://127.0.0.1:9/service"})");
  OVConfiguration configuration;
  EXPECT_TRUE(configuration.allowPlainTransport());
  // An address given in the asset replaces the one chosen by server type.
  EXPECT_EQ(configuration.openApiUrl(), "http://127.0.0.1:9/service");
  EXPECT_TRUE(OVTransportPolicy::IsUrlAllowed("http://127.0.0.1:1/x"));
  EXPECT_FALSE(OVTransportPolicy::IsUrlAllowed("file:///etc/passwd"));
  // Allowed in plain means loopback only.
  EXPECT_FALSE(OVTransportPolicy::IsUrlAllowed("http://game.example/x"));
  EXPECT_FALSE(OVTransportPolicy::IsUrlAllowed("ws://10.0.0.7:80/session"));
  // What stands before the "@" is user information; the host here is game.example, so the loopback
  // look of the text must not count.
  EXPECT_FALSE(OVTransportPolicy::IsUrlAllowed("http://127.0.0.1@game.example/x"));
  EXPECT_EQ(OVTransportPolicy::RefusalReason("ws://game.example/s"),
            "plain http:// and ws:// reach only loopback addresses or the configuration's "
            "plainTransportHosts, not game.example");
}

TEST_F(ConfigurationTest, PlainHostsAndGameServerHostsComeFromTheAsset) {
  // The 7 is not text. It must not keep its neighbour game1.example from being read.
  WriteAsset(R"({"_appId":"app","_allowPlainTransport":true,
                 "_sessionUrl":"wss://session.example:1/s",
                 "_plainTransportHosts":["Dev.Example"],
                 "_gameServerHosts":["game1.example", 7]})");
  OVConfiguration configuration;
  EXPECT_EQ(configuration.plainTransportHosts(), std::vector<std::string>{"Dev.Example"});
  // The getter keeps the spelling of the asset, while the comparison ignores case and the port.
  EXPECT_TRUE(OVTransportPolicy::IsUrlAllowed("http://dev.example:8080/x"));
  EXPECT_FALSE(OVTransportPolicy::IsUrlAllowed("http://other.example/x"));
  struct Case {
    const char* address;
    bool allowed;
  };
  // The session address's own host is allowed on another port and path. An address with user
  // information or with a name in brackets is refused even when an allowed host appears in it.
  for (Case c : {Case{"wss://session.example:9/other", true}, Case{"wss://GAME1.example/s", true},
                 Case{"wss://game2.example/s", false}, Case{"wss://evil.example@x.example/", false},
                 Case{"wss://[other.example]@game1.example/session", false},
                 Case{"wss://[game1.example]/session", false},
                 Case{"not a url", false}, Case{"", false}}) {
    EXPECT_EQ(configuration.IsGameServerAddressAllowed(c.address), c.allowed) << c.address;
  }
  // The list is static and TearDown leaves it alone, so dev.example would stay reachable in later
  // tests.
  OVTransportPolicy::SetPlainTransportHosts({});
}

}  // namespace
