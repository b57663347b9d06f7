#include "runtime/sdk/secure_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_log_capture.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "runtime/engine/log.h"
#include "temp_dir.h"

namespace {

using rt::sdk::SecureSettings;

bool IsLowerHex16(const std::string& text) {
  if (text.size() != 16) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

class SecureSettingsTest : public ::testing::Test {
 protected:
  SecureSettingsTest() {
    rt::Application::SetRoot(dir_.Path().string());
    SecureSettings::Reset();
  }
  ~SecureSettingsTest() override {
    SecureSettings::Reset();
    rt::Application::Reset();
  }
  testing_support::TempDir dir_;
};

TEST_F(SecureSettingsTest, FirstReadMakesAnIdThatIsKeptInTheFileAcrossRuns) {
  std::string first = SecureSettings::AndroidId();
  EXPECT_TRUE(IsLowerHex16(first)) << first;
  EXPECT_EQ(SecureSettings::AndroidIdPath(), dir_.File("PersistentData/android_id"));
  EXPECT_EQ(rt::ReadAllText(SecureSettings::AndroidIdPath()), first);

  SecureSettings::Reset();  // a new run reads the file
  EXPECT_EQ(SecureSettings::AndroidId(), first);
  EXPECT_EQ(SecureSettings::GetString("android_id"), first);
}

TEST_F(SecureSettingsTest, AnotherInstallationGetsAnotherId) {
  std::string first = SecureSettings::AndroidId();
  testing_support::TempDir other;
  rt::Application::SetRoot(other.Path().string());
  std::string second = SecureSettings::AndroidId();
  EXPECT_TRUE(IsLowerHex16(second));
  EXPECT_NE(second, first);
}

TEST_F(SecureSettingsTest, KeptIdIsReadWithItsLineEndAndABadOneIsReplaced) {
  ASSERT_FALSE(rt::WriteAllText(SecureSettings::AndroidIdPath(), "0123456789abcdef\n"));
  EXPECT_EQ(SecureSettings::AndroidId(), "0123456789abcdef");

  rt::Debug::SetEcho(false);
  testing_support::EngineLogCapture log;
  int round = 0;
  for (const char* bad : {"", "0123456789ABCDEF", "0123456789abcde", "0123456789abcdefa",
                          "0123456789abcdeg"}) {
    SecureSettings::Reset();
    ASSERT_FALSE(rt::WriteAllText(SecureSettings::AndroidIdPath(), bad));
    std::string id = SecureSettings::AndroidId();
    EXPECT_TRUE(IsLowerHex16(id)) << bad;
    EXPECT_NE(id, bad);
    EXPECT_EQ(rt::ReadAllText(SecureSettings::AndroidIdPath()), id) << bad;
    // The bad file was kept, not overwritten, and said so.
    const std::string aside = SecureSettings::AndroidIdPath() + ".corrupt-" + std::to_string(++round);
    EXPECT_EQ(rt::ReadAllText(aside), std::optional<std::string>(bad)) << bad;
  }
  EXPECT_EQ(log.Texts(rt::LogType::Warning).size(), 5u);
  rt::Debug::SetEcho(true);
}

TEST_F(SecureSettingsTest, IdThatCannotBeKeptIsLoggedAndLastsForTheRun) {
  // The data folder lies below a plain file, so nothing can be written there.
  ASSERT_FALSE(rt::WriteAllText(dir_.File("blocker"), "x"));
  testing_support::EngineLogCapture log;
  rt::Application::SetPersistentDataPath(dir_.File("blocker") + "/data");
  std::string first = SecureSettings::AndroidId();
  std::string second = SecureSettings::AndroidId();
  EXPECT_TRUE(IsLowerHex16(first));
  EXPECT_EQ(second, first);
  EXPECT_FALSE(rt::FileExists(SecureSettings::AndroidIdPath()));
  EXPECT_EQ(log.Texts(rt::LogType::Error).size(), 1u);
}

TEST_F(SecureSettingsTest, OverrideWinsUntilResetAndLeavesTheFileAlone) {
  SecureSettings::SetAndroidIdOverride("fixture-id");
  EXPECT_EQ(SecureSettings::AndroidId(), "fixture-id");
  EXPECT_FALSE(rt::FileExists(SecureSettings::AndroidIdPath()));
  SecureSettings::SetAndroidIdOverride("");
  EXPECT_EQ(SecureSettings::GetString("android_id"), "");
  SecureSettings::Reset();
  EXPECT_TRUE(IsLowerHex16(SecureSettings::AndroidId()));
}

TEST_F(SecureSettingsTest, UnknownSettingHasNoValue) {
  EXPECT_EQ(SecureSettings::GetString("bluetooth_name"), std::nullopt);
  EXPECT_EQ(SecureSettings::GetString("ANDROID_ID"), std::nullopt);
}

}  // namespace
