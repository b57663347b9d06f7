// The attribution app token and the customer-support install values come from the deployment
// settings asset, reach their SDKs as given, and are never written to the log; without them the
// SDKs are not started.

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "engine_log_capture.h"
#include "integration/pyrel_support.h"
#include "platform/ov_configuration.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/sdk/attribution_support.h"
#include "temp_dir.h"

namespace {

class DeploymentIdsTest : public ::testing::Test {
 protected:
  // An earlier test of the same process may have left the SDKs started.
  void SetUp() override { TearDown(); }
  void TearDown() override {
    OVConfigSetting::Reset();
    rt::sdk::Attribution::Reset();
    rt::sdk::CustomerSupport::Reset();
  }
  void UseSettings(const std::string& json) {
    const std::string path = dir_.File("OrvikConfiguration.json");
    ASSERT_FALSE(rt::WriteAllText(path, json));
    OVConfigSetting::Reset();
    OVConfigSetting::SetAssetPath(path);
  }
  bool Logged(const std::string& part) const {
    for (const auto& line : log_.Lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }
  testing_support::TempDir dir_;
  testing_support::EngineHarness h_;
  testing_support::EngineLogCapture log_;
};

TEST_F(DeploymentIdsTest, TheSdksGetTheSettingsValuesAndTheLogNeverShowsThem) {
  UseSettings(R"({"_attributionAppToken": "tok7deploy12", "_supportApiKey": "key-from-deploy-0042",
                  "_supportDomain": "help.example", "_supportAppId": "app_77"})");
  rt::GameObject* go = rt::GameObject::Create("sdks");
  go->AddComponent<PyrelAdjustManager>()->Initialize();
  go->AddComponent<PyrelHelpShiftManager>();  // installs when it wakes
  h_.Step(2);
  ASSERT_NE(rt::sdk::Attribution::Config(), nullptr);
  EXPECT_EQ(rt::sdk::Attribution::Config()->AppToken, "tok7deploy12");
  EXPECT_EQ(rt::sdk::CustomerSupport::InstallIds(),
            (std::vector<std::string>{"key-from-deploy-0042", "help.example", "app_77"}));
  EXPECT_FALSE(Logged("tok7deploy12"));
  EXPECT_FALSE(Logged("key-from-deploy-0042"));
}

TEST_F(DeploymentIdsTest, WithoutTheSettingsNeitherSdkStarts) {
  UseSettings(R"({"_appId": "app"})");
  rt::GameObject* go = rt::GameObject::Create("sdks");
  go->AddComponent<PyrelAdjustManager>()->Initialize();
  go->AddComponent<PyrelHelpShiftManager>();
  h_.Step(2);
  EXPECT_FALSE(rt::sdk::Attribution::IsStarted());
  EXPECT_FALSE(rt::sdk::CustomerSupport::IsInstalled());
  EXPECT_TRUE(Logged("no app token in the settings"));
  EXPECT_TRUE(Logged("no API key in the settings"));
}

}  // namespace
