/*
 * Checks the device facts that are read once from the platform facilities and then served from a
 * single cached instance. The fixture points the application at a temporary directory, writes a
 * configuration with the device-id key and overrides the Android id, locale and build, all before
 * the first call to instance(). A test that changes one of these sources must call
 * OVSystemInternal::Reset() to see the change; the network type alone is read live. Expected
 * device ids are computed here independently, from the same cipher and hash primitives.
 */
#include "platform/ov_system_internal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../temp_dir.h"
#include "engine_log_capture.h"
#include "platform/ov_configuration.h"
#include "platform/ov_platform_requests.h"
#include "runtime/base/aes.h"
#include "runtime/base/base64.h"
#include "runtime/base/file_io.h"
#include "runtime/base/hash.h"
#include "runtime/base/hex.h"
#include "runtime/engine/application.h"
#include "runtime/sdk/build_info.h"
#include "runtime/sdk/default_locale.h"
#include "runtime/sdk/secure_settings.h"

namespace {

// Sixteen bytes select AES-128. The fixture writes the key to the configuration as Base64, while
// ExpectedDeviceId uses the raw bytes.
const rt::Bytes kKey = {0x3a, 0x91, 0x0c, 0x5e, 0xd2, 0x47, 0x88, 0x1f,
                        0x6b, 0xe0, 0x23, 0x9d, 0x74, 0xc5, 0x10, 0xaf};
constexpr const char* kAndroidId = "9774d56d682e549c";

// AES-ECB with PKCS#7 of the id's bytes under the raw key, in upper-case hex.
std::string ExpectedDeviceId(const std::string& androidId) {
  // ECB does not chain blocks, so this vector has no influence on the cipher text and only fills
  // the parameter.
  rt::Bytes iv(rt::kAesBlockSize, 0);
  std::optional<rt::Bytes> cipher =
      rt::AesEncrypt(rt::AesMode::Ecb, kKey, iv, rt::AsBytes(androidId));
  // A fatal assertion cannot be used in a function that returns a value. The substitute text below
  // avoids reading an empty optional and makes the caller's comparison fail visibly.
  EXPECT_TRUE(cipher);
  return cipher ? rt::ToHexUpper(*cipher) : std::string("no cipher");
}

std::string Sha256Upper(const std::string& text) {
  return rt::ToHexUpper(rt::Sha256(rt::AsBytes(text)));
}

// Every facility used here is process-wide state, so the fixture resets all of them both before
// and after each test. Without that, an override or a cached fact would leak into the next one.
class SystemInternalTest : public ::testing::Test {
 protected:
  SystemInternalTest() {
    rt::Application::Reset();
    rt::Application::SetRoot(dir_.Path().string());
    rt::Application::SetIdentifier("com.example.game");
    // The reset has to come before the key and the overrides are set, because it would drop them
    // again.
    ResetFacilities();
    WriteKey(rt::Base64Encode(kKey));
    rt::sdk::SecureSettings::SetAndroidIdOverride(kAndroidId);
    rt::sdk::DefaultLocale::SetOverride({"ko", "KR"});
    rt::sdk::Build::SetOverride({"samsung", "SM-G991N", "13", "unknown"});
  }
  ~SystemInternalTest() override {
    ResetFacilities();
    rt::Application::Reset();
  }

  static void ResetFacilities() {
    OVSystemInternal::Reset();
    OVConfigSetting::Reset();
    rt::sdk::SecureSettings::Reset();
    rt::sdk::DefaultLocale::Reset();
    rt::sdk::Build::Reset();
  }
  // Replaces the configuration file and makes the settings forget what they had loaded, so the
  // next read sees the new key. Facts already cached keep the id made with the old key until
  // OVSystemInternal is reset too. A failed write ends only this method, not the test that called
  // it.
  void WriteKey(const std::string& key) {
    std::string path = dir_.File("OrvikConfiguration.json");
    std::string text = R"({"_appId":"app","_deviceIdKey":")" + key + R"("})";
    // WriteAllText returns something that tests true on an error, so false means the file was
    // written.
    ASSERT_FALSE(rt::WriteAllText(path, text));
    OVConfigSetting::Reset();
    OVConfigSetting::SetAssetPath(path);
  }

  // Holds the configuration file and serves as the application root. Members are destroyed after
  // the destructor body, so the application has let go of this root by then.
  testing_support::TempDir dir_;
};

TEST_F(SystemInternalTest, FactsComeFromThePhoneFacilities) {
  const OVSystemInternal& facts = *OVSystemInternal::instance();
  // The sixteen characters of the id fill one AES block exactly, and PKCS#7 then adds a whole
  // block more. That makes 32 bytes, or 64 hex digits.
  std::string expectedId = ExpectedDeviceId(kAndroidId);
  EXPECT_EQ(expectedId.size(), 64u);  // 16 bytes of id and a block of padding
  EXPECT_EQ(facts.deviceId(), expectedId);
  EXPECT_EQ(facts.countryCode(), "KR");
  EXPECT_EQ(facts.languageCode(), "ko");
  // The model is the manufacturer and the model name of the build, joined by a space.
  EXPECT_EQ(facts.deviceModel(), "samsung SM-G991N");
  EXPECT_EQ(facts.os(), "android");
  EXPECT_EQ(facts.osVersion(), "13");
  EXPECT_EQ(facts.serialNo(), "unknown");
  EXPECT_EQ(facts.telecom(), "unknown");
  EXPECT_EQ(facts.bundleId(), "com.example.game");

  // The same facts gathered into one plain struct, with the network type added from a live read.
  OVSystemInfo info = facts.systemInfo();
  EXPECT_EQ(info.deviceId, expectedId);
  EXPECT_EQ(info.countryCode, "KR");
  EXPECT_EQ(info.languageCode, "ko");
  EXPECT_EQ(info.deviceModel, "samsung SM-G991N");
  EXPECT_EQ(info.os, "android");
  EXPECT_EQ(info.osVersion, "13");
  EXPECT_EQ(info.serialNo, "unknown");
  EXPECT_EQ(info.telecom, "unknown");
  EXPECT_EQ(info.bundleId, "com.example.game");
  EXPECT_EQ(info.networkType, "wifi");
}

// Country and language fall back separately: {"", "BR"} keeps BR and takes "en", while {"fr", ""}
// keeps fr and takes "zw".
TEST_F(SystemInternalTest, UnknownLocalePartsGiveTheDefaults) {
  struct Case {
    rt::sdk::Locale locale;
    const char* country;
    const char* language;
  };
  const Case cases[] = {
      {{"", ""}, "zw", "en"},
      {{"fr", ""}, "zw", "fr"},
      {{"", "BR"}, "BR", "en"},
  };
  for (const Case& c : cases) {
    rt::sdk::DefaultLocale::SetOverride(c.locale);
    // Without this reset, the second and third cases would still see the locale cached by the
    // first.
    OVSystemInternal::Reset();
    EXPECT_EQ(OVSystemInternal::instance()->countryCode(), c.country);
    EXPECT_EQ(OVSystemInternal::instance()->languageCode(), c.language);
  }
}

// Every source is changed after the first read, and neither the instance nor its facts may move.
// Only the reset lets the new values in, so the second half expects all of them to have changed.
TEST_F(SystemInternalTest, FactsAreReadOnceUntilReset) {
  const OVSystemInternal* first = OVSystemInternal::instance();
  rt::sdk::SecureSettings::SetAndroidIdOverride("00000000000000aa");
  rt::sdk::DefaultLocale::SetOverride({"ja", "JP"});
  rt::sdk::Build::SetOverride({"google", "Pixel 8", "14", "unknown"});
  rt::Application::SetIdentifier("com.example.other");
  EXPECT_EQ(OVSystemInternal::instance(), first);
  EXPECT_EQ(first->deviceId(), ExpectedDeviceId(kAndroidId));
  EXPECT_EQ(first->countryCode(), "KR");
  EXPECT_EQ(first->deviceModel(), "samsung SM-G991N");
  EXPECT_EQ(first->bundleId(), "com.example.game");

  // The pointer "first" belongs to the instance being dropped here and is not used from this point
  // on.
  OVSystemInternal::Reset();
  const OVSystemInternal& second = *OVSystemInternal::instance();
  EXPECT_EQ(second.deviceId(), ExpectedDeviceId("00000000000000aa"));
  EXPECT_EQ(second.countryCode(), "JP");
  EXPECT_EQ(second.languageCode(), "ja");
  EXPECT_EQ(second.deviceModel(), "google Pixel 8");
  EXPECT_EQ(second.osVersion(), "14");
  EXPECT_EQ(second.bundleId(), "com.example.other");
}

TEST_F(SystemInternalTest, DeviceIdIsKeptAcrossRunsThroughTheIdFile) {
  rt::sdk::SecureSettings::Reset();  // no override: the installation's own id
  std::string first = OVSystemInternal::instance()->deviceId();
  // The generated id is kept as sixteen characters in a file, and the device id is the encryption
  // of exactly that text.
  std::optional<std::string> kept = rt::ReadAllText(rt::sdk::SecureSettings::AndroidIdPath());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->size(), 16u);
  EXPECT_EQ(first, ExpectedDeviceId(*kept));

  OVSystemInternal::Reset();  // a new run
  // Clearing both the facts and the settings leaves the file as the only place the id can come
  // from, as in a newly started process.
  rt::sdk::SecureSettings::Reset();
  EXPECT_EQ(OVSystemInternal::instance()->deviceId(), first);

  testing_support::TempDir otherInstall;
  // The id file is found through the application root, so another root stands for another
  // installation and gets another id.
  rt::Application::SetRoot(otherInstall.Path().string());
  OVSystemInternal::Reset();
  EXPECT_NE(OVSystemInternal::instance()->deviceId(), first);
}

// None of the four keys gives a usable AES key: one is empty, one is not Base64, and the others
// decode to five and three bytes where AES takes 16, 24 or 32. The id is then the upper-case
// SHA-256 of the Android id, and one error naming the setting is logged.
TEST_F(SystemInternalTest, MissingOrUnusableKeyIsLoggedAndGivesTheIdsSha256) {
  const std::string keys[] = {"", "not base64!", rt::Base64Encode(rt::Bytes{1, 2, 3, 4, 5}),
                              "AAAA"};
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    WriteKey(key);
    OVSystemInternal::Reset();
    // Opened after the reset and before instance(), so it sees what is logged while the facts are
    // built, which is when the key is used.
    testing_support::EngineLogCapture log;
    std::string id = OVSystemInternal::instance()->deviceId();
    EXPECT_EQ(id, Sha256Upper(kAndroidId));
    std::vector<std::string> errors = log.Texts(rt::LogType::Error);
    // Fatal, because the lines after it index the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("_deviceIdKey"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find(kAndroidId), std::string::npos) << "the id is not logged";
  }
  // Still one id per device.
  EXPECT_NE(OVSystemInternal::MakeDeviceId("00000000000000aa", ""),
            OVSystemInternal::MakeDeviceId("00000000000000ab", ""));
}

// The key length is not fixed at 16 bytes: 32 bytes select AES-256. MakeDeviceId is called
// directly, so neither the configuration file nor the cached instance plays a part, and the empty
// error log shows that the hash fallback was not taken.
TEST_F(SystemInternalTest, AKeyOfAnotherAesLengthStillEncrypts) {
  rt::Bytes key32(32, 0x5c);
  rt::Bytes iv(rt::kAesBlockSize, 0);
  std::optional<rt::Bytes> cipher =
      rt::AesEncrypt(rt::AesMode::Ecb, key32, iv, rt::AsBytes(std::string(kAndroidId)));
  ASSERT_TRUE(cipher);
  testing_support::EngineLogCapture log;
  EXPECT_EQ(OVSystemInternal::MakeDeviceId(kAndroidId, rt::Base64Encode(key32)),
            rt::ToHexUpper(*cipher));
  EXPECT_TRUE(log.Texts(rt::LogType::Error).empty());
}

TEST_F(SystemInternalTest, EmptyAndroidIdIsLogged) {
  rt::sdk::SecureSettings::SetAndroidIdOverride("");
  testing_support::EngineLogCapture log;
  // An id without characters is still encrypted, since PKCS#7 pads it to one full block. The
  // logged error is the only sign that something was missing.
  EXPECT_EQ(OVSystemInternal::instance()->deviceId(), ExpectedDeviceId(""));
  EXPECT_EQ(log.Texts(rt::LogType::Error).size(), 1u);
}

TEST_F(SystemInternalTest, NetworkTypeIsReadOnEveryCall) {
  using rt::NetworkReachability;
  using rt::RuntimePlatform;
  struct Case {
    RuntimePlatform platform;
    NetworkReachability reachability;
    const char* expected;
  };
  const Case cases[] = {
      {RuntimePlatform::Android, NetworkReachability::NotReachable, "none"},
      {RuntimePlatform::Android, NetworkReachability::ReachableViaCarrierDataNetwork, "cellular"},
      {RuntimePlatform::Android, NetworkReachability::ReachableViaLocalAreaNetwork, "wifi"},
      {RuntimePlatform::IPhonePlayer, NetworkReachability::NotReachable, "none"},
      {RuntimePlatform::IPhonePlayer, NetworkReachability::ReachableViaCarrierDataNetwork,
       "cellular"},
      {RuntimePlatform::LinuxPlayer, NetworkReachability::NotReachable, "wifi"},
      {RuntimePlatform::LinuxPlayer, NetworkReachability::ReachableViaCarrierDataNetwork, "wifi"},
      {RuntimePlatform::LinuxEditor, NetworkReachability::NotReachable, "wifi"},
  };
  // Taken once before the loop and never reset, so a cached network type would fail as soon as a
  // case expects a different answer.
  const OVSystemInternal& facts = *OVSystemInternal::instance();
  for (const Case& c : cases) {
    rt::Application::SetPlatform(c.platform);
    rt::Application::SetInternetReachability(c.reachability);
    // On Android and iPhone the name follows the reachability. On the Linux platforms tried here
    // the answer is "wifi", even when nothing is reachable.
    EXPECT_EQ(facts.networkType(), c.expected)
        << rt::RuntimePlatformName(c.platform) << " " << int(c.reachability);
    EXPECT_EQ(facts.systemInfo().networkType, c.expected);
  }
}

}  // namespace
