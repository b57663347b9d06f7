/*
 * Checks which picture, link and content addresses the client accepts, depending on a JSON
 * settings file. Settings are loaded, bound to a platform address with ForPlatform and put into
 * force by Apply; until then the gates refuse. The applied settings and the plain-transport switch
 * are static, so the fixture restores both. GateImageUrl signals refusal with an empty text,
 * whereas ContentServerRefusal returns the reason and an empty text means allowed.
 */
#include <gtest/gtest.h>

#include "build_paths.h"
#include "foundation/util/qm_client_settings.h"
#include "foundation/util/qm_open_url_gate.h"
#include "foundation/util/qm_util_friends.h"
#include "../../foundation_fixture.h"
#include "platform/ov_configuration.h"
#include "runtime/base/file_io.h"
#include "temp_dir.h"

namespace {

// Starts each test with no settings applied. The destructor also turns plain transport off again,
// even when an ASSERT ended the test early.
class ClientSettingsTest : public FoundationTest {
 protected:
  ClientSettingsTest() { QmClientSettings::Reset(); }
  ~ClientSettingsTest() override {
    QmClientSettings::Reset();
    OVTransportPolicy::SetAllowPlainTransport(false);
  }
  // Returns the path so that the call can stand directly as a loader's argument. Writing the same
  // name again replaces the file.
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = dir_.File(name);
    EXPECT_TRUE(rt::WriteAllText(path, text).message.empty());
    return path;
  }
  testing_support::TempDir dir_;
};

// A fresh client knows its hosts only from its settings: before they are applied every picture,
// link and content address is refused; the shipped file allows the platform server's own host.
TEST_F(ClientSettingsTest, TheShippedFileAllowsThePlatformServersPicturesLinksAndContent) {
  OVTransportPolicy::SetAllowPlainTransport(true);  // the embedded default's loopback http
  const std::string base = "http://127.0.0.1:4711";
  EXPECT_EQ(QmUtil::GateImageUrl(base + "/images/loading_1.png"), "");
  EXPECT_FALSE(QmOpenUrlGate::IsAllowed(base + "/guide.html"));
  EXPECT_FALSE(QmClientSettings::ContentServerRefusal(base + "/cdn/").empty());

  std::string error;
  std::optional<QmClientSettings> shipped = QmClientSettings::LoadFromFile(
      std::string(QM_SOURCE_DIR) + "/data/platform/ClientSettings.json", &error);
  ASSERT_TRUE(shipped) << error;
  shipped->ForPlatform(base).Apply();
  EXPECT_EQ(QmUtil::GateImageUrl(base + "/images/loading_1.png"), base + "/images/loading_1.png");
  // A bare file name is completed with the image domain, here the platform's /images/ folder, and
  // then passes the same gate as a full address.
  EXPECT_EQ(QmUtil::GateImageUrl("loading_1.png"), base + "/images/loading_1.png");
  EXPECT_EQ(QmUtil::GateImageUrl("banned_words.txt"), base + "/images/banned_words.txt");
  EXPECT_TRUE(QmOpenUrlGate::IsAllowed(base + "/guide.html"));
  EXPECT_EQ(QmClientSettings::ContentServerRefusal(base + "/cdn/"), "");
  // Other hosts stay refused, and a user part cannot borrow the allowed one.
  EXPECT_EQ(QmUtil::GateImageUrl("https://other.example/x.png"), "");
  EXPECT_FALSE(QmOpenUrlGate::IsAllowed("https://other.example/"));
  EXPECT_NE(QmClientSettings::ContentServerRefusal("https://other.example/cdn/"), "");
  // Everything before the "@" is user information, so the host of this address is other.example.
  EXPECT_NE(QmClientSettings::ContentServerRefusal("http://127.0.0.1@other.example/cdn/"), "");
  // Plain http is the loopback exception only: without it the same addresses are refused.
  OVTransportPolicy::SetAllowPlainTransport(false);
  EXPECT_EQ(QmUtil::GateImageUrl(base + "/images/loading_1.png"), "");
  EXPECT_FALSE(QmOpenUrlGate::IsAllowed(base + "/guide.html"));
  EXPECT_NE(QmClientSettings::ContentServerRefusal(base + "/cdn/"), "");
}

TEST_F(ClientSettingsTest, NamedHostsAndTheOverrideUnderTheDataRoot) {
  const std::string shipped = Write("shipped.json", R"({"imageHosts": ["Img.Example"],
      "linkHosts": ["example"], "contentHosts": ["cdn.example", "{platform}"],
      "imageDomain": "https://img.example/p/"})");
  // The override does not exist yet. Load accepts that and uses the shipped file alone.
  const std::string override = dir_.File("override.json");
  std::string error;
  std::optional<QmClientSettings> settings = QmClientSettings::Load(shipped, override, &error);
  ASSERT_TRUE(settings) << error;
  settings->ForPlatform("https://platform.example:8443").Apply();
  EXPECT_EQ(QmClientSettings::Current().contentHosts,
            (std::vector<std::string>{"cdn.example", "platform.example"}));
  // The list says "Img.Example" and the address "img.example": the case of a host does not matter.
  EXPECT_EQ(QmUtil::GateImageUrl("a/1.png"), "https://img.example/p/a/1.png");
  // The entry "example" also covers hosts below it, such as help.example.
  EXPECT_TRUE(QmOpenUrlGate::IsAllowed("https://help.example/x"));
  EXPECT_EQ(QmClientSettings::ContentServerRefusal("https://cdn.example/c/"), "");
  EXPECT_EQ(QmClientSettings::ContentServerRefusal("https://platform.example:8443/cdn/"), "");

  // Once present, the override replaces the shipped settings as a whole. It names only imageHosts,
  // yet cdn.example is refused afterwards too, because the shipped contentHosts are not merged in.
  Write("override.json", R"({"imageHosts": ["mine.example"]})");
  settings = QmClientSettings::Load(shipped, override, &error);
  ASSERT_TRUE(settings) << error;
  settings->ForPlatform("https://platform.example").Apply();
  EXPECT_EQ(QmUtil::GateImageUrl("https://img.example/p/a/1.png"), "");
  EXPECT_EQ(QmUtil::GateImageUrl("https://mine.example/1.png"), "https://mine.example/1.png");
  EXPECT_NE(QmClientSettings::ContentServerRefusal("https://cdn.example/c/"), "");
}

TEST_F(ClientSettingsTest, AWrongFileIsRefusedWithItsReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // Each reason is only a fragment of the expected message. An empty host name is refused like a
  // number, so a list cannot hold a blank entry.
  const Case cases[] = {{"", "not a JSON object"},
                        {"[1]", "not a JSON object"},
                        {R"({"imageHosts": "img.example"})", "\"imageHosts\" is not a list"},
                        {R"({"linkHosts": [7]})", "\"linkHosts\" holds something"},
                        {R"({"contentHosts": [""]})", "\"contentHosts\" holds something"},
                        {R"({"imageDomain": 3})", "\"imageDomain\" is not a text"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(QmClientSettings::LoadFromFile(Write("bad.json", c.text), &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  std::string error;
  // A missing file is an error here, unlike a missing override in Load.
  EXPECT_FALSE(QmClientSettings::LoadFromFile(dir_.File("missing.json"), &error));
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

}  // namespace
