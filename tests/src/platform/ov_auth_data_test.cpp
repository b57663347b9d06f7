/*
 * Covers the cached sign-in and account: how their storage keys follow from the configuration,
 * when a stored value counts as valid, and how the identity file behind OVSecretStore is written,
 * protected and recovered. The fixture fixes the clock at kNow, so expiry can be checked to the
 * millisecond, and points both static stores at files in a temporary folder. Most cases build a
 * value, save it under its derived key and load it again. Calling Reset and then SetFilePath
 * stands for a restart, since the values must then come from the file.
 */
#include "platform/ov_auth_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../../temp_dir.h"
#include "../log_capture.h"
#include "platform/ov_configuration.h"
#include "platform/ov_secret_store.h"
#include "runtime/base/clock.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/preferences.h"

namespace {

// Milliseconds since the Unix epoch. Expiry times in the tests are written as offsets from it.
constexpr int64_t kNow = 1700000000000;

class AuthDataTest : public ::testing::Test {
 protected:
  // clock_ is declared before scoped_, which installs it. Both stores are reset before they get
  // their paths, so values an earlier test left in memory cannot leak in.
  AuthDataTest()
      : clock_(std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(kNow))),
        scoped_(clock_),
        config_(OVConfiguration::OVServerType::Beta, "APP", "secret", "1", "m",
                OVDebugLevel::None) {
    config_.Set(OVConfiguration::keyServerZone, "Z");
    OVSecretStore::Reset();
    OVSecretStore::SetFilePath(dir_.File("identity.json"));
    rt::PlayerPrefs::Reset();
    rt::PlayerPrefs::SetFilePath(dir_.File("prefs.json"));
  }
  // The stores are static, so they are reset here, before dir_ and its files are destroyed with
  // the other members.
  ~AuthDataTest() override {
    OVSecretStore::Reset();
    rt::PlayerPrefs::Reset();
  }

  testing_support::TempDir dir_;
  std::shared_ptr<rt::ManualClock> clock_;
  rt::ScopedClock scoped_;
  OVConfiguration config_;
};

TEST_F(AuthDataTest, KeysNameZoneServerTypeWordAppAndTheSessionEndpoint) {
  // The parts are the kind of data, zone Z, the server type in capitals, the app id and, after the
  // @, the session server with its port.
  EXPECT_EQ(OVAuthData::StorageKey(config_),
            "ORVIK_VELKA_AUTHDATA_Z_BETA_APP@wss://session-alpha.orvik.net:22071");
  EXPECT_EQ(OVAccount::StorageKey(config_),
            "ORVIK_VELKA_ACCOUNT_V2_Z_BETA_APP@wss://session-alpha.orvik.net:22071");
  OVConfiguration alpha(OVConfiguration::OVServerType::Alpha, "X", "", "", "", OVDebugLevel::None);
  alpha.Set(OVConfiguration::keySessionUrl, std::string("WS://LocalHost/session"));
  EXPECT_EQ(OVAuthData::StorageKey(alpha), "ORVIK_VELKA_AUTHDATA__ALPHA_X@ws://localhost:80");
  // Another port is another server: nothing stored for the first one is found for it.
  ASSERT_TRUE(OVAuthData("P", "T", kNow + 1000).SaveToPersistentStorage(config_));
  OVConfiguration other(OVConfiguration::OVServerType::Beta, "APP", "secret", "1", "m",
                        OVDebugLevel::None);
  other.Set(OVConfiguration::keyServerZone, "Z");
  // Zone, type and app match config_; the port is 22072 instead of 22071. That alone changes the
  // key, so a token saved for one server is not offered to the other.
  other.Set(OVConfiguration::keySessionUrl, std::string("wss://session-alpha.orvik.net:22072/s"));
  EXPECT_TRUE(OVAuthData::LoadFromPersistentStorage(config_).has_value());
  EXPECT_FALSE(OVAuthData::LoadFromPersistentStorage(other).has_value());
}

TEST(OVEndpoint, ParsesTheServerPartOfAUrl) {
  struct Case {
    const char* url;
    const char* endpoint;  // "" : none
  };
  const Case cases[] = {
      {"wss://Session.Example:23071/session", "wss://session.example:23071"},
      {"https://a.example/x?y#z", "https://a.example:443"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      // A user part, an escape, a backslash or brackets around a non-IPv6 host name no server.
      {"ws://user@evil.example@127.0.0.1:9/p", ""},
      {"http://127.0.0.1@evil.example/", ""},
      {"wss://[other.example]@allowed.example/session", ""},
      {"ws://[127.0.0.1]:9/s", ""},
      {"ws://[::1]x/s", ""},
      {"https://a.example%2f.evil/", ""},
      {"https://a.example\\@b.example/", ""},
      {"ws://[::1]:7/s", "ws://[::1]:7"},
      {"ws://[::FFFF:127.0.0.1]/s", "ws://[::ffff:127.0.0.1]:80"},
      {"ws://host:99999", ""},
      {"ws://host:x", ""},
      {"no-scheme", ""},
      {"ws:///path", ""},
  };
  for (const Case& c : cases) {
    std::optional<OVEndpoint> endpoint = OVParseEndpoint(c.url);
    // A missing endpoint is compared as an empty text, so refused and accepted URLs share one
    // check.
    EXPECT_EQ(endpoint ? endpoint->ToString() : "", c.endpoint) << c.url;
  }
  for (const char* host : {"127.0.0.1", "127.1.2.3", "localhost", "::1", "LOCALHOST"})
    EXPECT_TRUE(OVIsLoopbackHost(host)) << host;
  // An address needs exactly four parts of at most 255: "127.0.0" has three, "127.0.0.1.5" has
  // five, and 256 is too large. "localhost.evil" merely starts with the right name, so a prefix
  // match would be wrong.
  for (const char* host : {"128.0.0.1", "127.0.0", "127.0.0.1.5", "127.0.0.256", "localhost.evil",
                           "10.0.0.1", ""})
    EXPECT_FALSE(OVIsLoopbackHost(host)) << host;
}

TEST_F(AuthDataTest, ValidityIsStrictlyBeforeTheExpiry) {
  struct Case {
    const char* id;
    const char* token;
    int64_t expiry;
    bool valid;
  };
  // An expiry equal to the current time is already invalid; one millisecond later is still valid.
  // An empty id or token makes the data invalid even with time left.
  const Case cases[] = {{"p", "t", kNow + 1, true}, {"p", "t", kNow, false},
                        {"p", "t", kNow - 1, false}, {"", "t", kNow + 1, false},
                        {"p", "", kNow + 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expiry - kNow);
    EXPECT_EQ(OVAuthData(c.id, c.token, c.expiry).IsValid(), c.valid);
  }
  OVAuthData data("p", "t", kNow + 3600000);
  // Exact equality works because the clock stands still.
  EXPECT_EQ(data.MillisecondsToExpiry(), 3600000);
}

TEST_F(AuthDataTest, RoundTripKeepsUnknownMembersAndStaysOutOfPreferences) {
  OVAuthData data("player-1", "tok-XYZ", kNow + 1000);
  // A member without an accessor of its own has to survive saving and loading as well.
  data.Set("extra", "kept");
  ASSERT_TRUE(data.SaveToPersistentStorage(config_));
  // Forces the preferences to disk, so the search for the token below sees whatever they hold.
  ASSERT_TRUE(rt::PlayerPrefs::Save());

  OVSecretStore::Reset();  // as a restart would
  OVSecretStore::SetFilePath(dir_.File("identity.json"));
  std::optional<OVAuthData> loaded = OVAuthData::LoadFromPersistentStorage(config_);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->playerId(), "player-1");
  EXPECT_EQ(loaded->orvikAccessToken(), "tok-XYZ");
  EXPECT_EQ(loaded->expiryTime(), kNow + 1000);
  EXPECT_EQ(*loaded->Item("extra")->AsString(), "kept");

  EXPECT_FALSE(rt::PlayerPrefs::HasKey(OVAuthData::StorageKey(config_)));
  std::optional<std::string> prefs = rt::ReadAllText(dir_.File("prefs.json"));
  // A preferences file that does not exist passes too, since it cannot contain the token.
  EXPECT_TRUE(!prefs || prefs->find("tok-XYZ") == std::string::npos);

  struct stat info {};
  ASSERT_EQ(::stat(dir_.File("identity.json").c_str(), &info), 0);
  // The mask keeps the permission bits; 0600 means read and write for the owner and nothing for
  // others.
  EXPECT_EQ(info.st_mode & 0777, 0600);

  // A file left readable by others is replaced by a private one at the next write.
  ASSERT_EQ(::chmod(dir_.File("identity.json").c_str(), 0644), 0);
  ASSERT_TRUE(data.SaveToPersistentStorage(config_));
  ASSERT_EQ(::stat(dir_.File("identity.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600);
}

TEST_F(AuthDataTest, ExpiredOrUnreadableStoredDataLoadsAsNothingAndIsKept) {
  OVAuthData("p", "t", kNow + 10).SaveToPersistentStorage(config_);
  // Moves the clock exactly onto the expiry, the first moment at which the data is no longer
  // valid.
  clock_->Set(rt::DateTime::FromUnixTimeMilliseconds(kNow + 10));
  EXPECT_FALSE(OVAuthData::LoadFromPersistentStorage(config_));
  // Loading refuses expired data without deleting it; the entry goes when RemovePersistentStorage
  // is called.
  EXPECT_FALSE(OVSecretStore::Get(OVAuthData::StorageKey(config_)).empty());

  // Three ways to be unusable: no JSON, JSON that is not an object, and an object without token
  // and expiry.
  for (const char* text : {"not json", "[1]", "{\"playerId\":\"p\"}"}) {
    SCOPED_TRACE(text);
    OVSecretStore::Set(OVAuthData::StorageKey(config_), text);
    EXPECT_FALSE(OVAuthData::LoadFromPersistentStorage(config_));
  }
  OVAuthData::RemovePersistentStorage(config_);
  EXPECT_EQ(OVSecretStore::Get(OVAuthData::StorageKey(config_)), "");
}

TEST_F(AuthDataTest, AccountValidityByIdentityProvider) {
  // Sets the members directly on an empty dictionary. The factories refuse incomplete input, so
  // they could not build the invalid accounts needed here.
  auto account = [](std::initializer_list<std::pair<const char*, const char*>> entries) {
    OVAccount a(MakeOVDictionary());
    for (const auto& [k, v] : entries) a.Set(k, v);
    return a;
  };
  EXPECT_TRUE(account({{"idpCode", "od3"}, {"userId", "u"}, {"accessToken", "t"}}).IsValid());
  // A provider code without special rules needs just a user id and a token.
  EXPECT_TRUE(account({{"idpCode", "other"}, {"userId", "u"}, {"accessToken", "t"}}).IsValid());
  EXPECT_FALSE(account({{"idpCode", "od3"}, {"userId", "u"}}).IsValid());
  // The two agc cases differ in the salt alone: an empty one invalidates the account. The valid
  // one has no timestamp, so validity does not depend on it.
  EXPECT_FALSE(account({{"idpCode", "agc"}, {"userId", "u"}, {"accessToken", "t"},
                        {"publicKeyUrl", "k"}, {"signature", "s"}, {"salt", ""}})
                   .IsValid());
  EXPECT_TRUE(account({{"idpCode", "agc"}, {"userId", "u"}, {"accessToken", "t"},
                       {"publicKeyUrl", "k"}, {"signature", "s"}, {"salt", "x"}})
                  .IsValid());
  // For this code a gspAppId on top of user and token is still not enough.
  EXPECT_FALSE(account({{"idpCode", "s"}, {"userId", "u"}, {"accessToken", "t"},
                        {"gspAppId", "g"}})
                   .IsValid());
}

TEST_F(AuthDataTest, Factories) {
  // An empty required text yields no account at all, so a caller has to test the optional before
  // using it.
  EXPECT_FALSE(OVAccount::CreateDeviceAccount("", "t"));
  EXPECT_FALSE(OVAccount::CreateFacebookAccount("u", ""));
  EXPECT_FALSE(OVAccount::CreateGSPAccount("u", "t", "g", ""));
  EXPECT_EQ(OVAccount::CreateSteamAccount("u", "t")->idpCode(), "steam");
  std::optional<OVAccount> device = OVAccount::CreateDeviceAccount("dev", "tok");
  ASSERT_TRUE(device);
  EXPECT_EQ(device->idpCode(), "od3");
  EXPECT_TRUE(device->IsValid());

  std::optional<OVAccount> agc =
      OVAccount::CreateAppleGameCenterAccount("u", "https://k", "sig", "salt", 5);
  ASSERT_TRUE(agc);
  EXPECT_EQ(agc->accessToken(), "https://k^sig^salt^5");
  EXPECT_EQ(agc->timestamp(), 5u);
  // The composed token is not among the members, and the timestamp is written as a number, without
  // quotes. The comparison is on exact text, so the order of the members matters too.
  EXPECT_EQ(agc->ToString(),
            R"({"idpCode":"agc","userId":"u","publicKeyUrl":"https://k","signature":"sig",)"
            R"("salt":"salt","timestamp":5})");
}

TEST_F(AuthDataTest, TimestampMissingIsZeroAfterALog) {
  LogCapture log(OVDebugLevel::Error);
  OVAccount account(MakeOVDictionary());
  EXPECT_EQ(account.timestamp(), 0u);
  EXPECT_EQ(log.CountContaining("timestamp"), 1);
  // A number stored as text is accepted and parsed.
  account.Set("timestamp", "42");
  EXPECT_EQ(account.timestamp(), 42u);
}

TEST_F(AuthDataTest, StoredAccountLoadsOnlyWhenValid) {
  ASSERT_TRUE(OVAccount::CreateDeviceAccount("dev", "tok")->SaveToPersistentStorage(config_));
  std::optional<OVAccount> loaded = OVAccount::LoadFromPersistentStorage(config_);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->accessToken(), "tok");

  // Overwrites the good entry with one that lacks the access token. It is readable JSON, but not a
  // valid account.
  OVSecretStore::Set(OVAccount::StorageKey(config_), R"({"idpCode":"od3","userId":"dev"})");
  EXPECT_FALSE(OVAccount::LoadFromPersistentStorage(config_));
  OVAccount::RemovePersistentStorage(config_);
  EXPECT_FALSE(OVAccount::LoadFromPersistentStorage(config_));
}

TEST_F(AuthDataTest, SavingWithoutADictionaryRefuses) {
  EXPECT_FALSE(OVAuthData(OVDictionaryPtr()).SaveToPersistentStorage(config_));
  EXPECT_FALSE(OVAccount(OVDictionaryPtr()).SaveToPersistentStorage(config_));
  // The refused save left no entry behind, not even an empty one.
  EXPECT_FALSE(OVSecretStore::HasKey(OVAuthData::StorageKey(config_)));
}

TEST_F(AuthDataTest, SecretStoreNeverLogsValues) {
  // Captures at Verbose, so detailed lines are searched as well. The direct write, the save and
  // the load all run before the search.
  LogCapture log(OVDebugLevel::Verbose);
  OVSecretStore::Set("k", "very-private-token");
  OVAuthData("p", "very-private-token", kNow + 5).SaveToPersistentStorage(config_);
  OVAuthData::LoadFromPersistentStorage(config_);
  for (const std::string& line : log.Texts())
    EXPECT_EQ(line.find("very-private-token"), std::string::npos) << line;
}

TEST_F(AuthDataTest, SecretStoreFailsVisiblyWhenItCannotWrite) {
  // WriteAllText returns an error value, so false means the file was written. With a plain file
  // where a folder is needed, the write below fails regardless of the permissions of the user
  // running the test.
  ASSERT_FALSE(rt::WriteAllText(dir_.File("blocker"), "a file, not a folder"));
  OVSecretStore::SetFilePath(dir_.File("blocker") + "/identity.json");
  LogCapture log(OVDebugLevel::Error);
  EXPECT_FALSE(OVSecretStore::Set("k", "v"));
  EXPECT_EQ(OVSecretStore::Get("k"), "v");  // kept in memory for this run
  EXPECT_EQ(log.CountContaining("cannot write the identity file"), 1);
}

// A damaged identity file holds the cached sign-in and the keys: it is moved aside, with a log
// line, before a new one is written over its name; a second damage gets its own name.
TEST_F(AuthDataTest, ADamagedOrEmptyIdentityFileIsMovedAsideBeforeAnythingNewIsWritten) {
  const std::string path = dir_.File("identity.json");
  // A text cut off in the middle, and an empty file. The empty one counts as damaged too and is
  // not taken for a fresh store.
  const std::string texts[] = {"{\"ORVIK_VELKA_AUTHDATA\": \"token\", trunc", ""};
  int round = 0;
  for (const std::string& damaged : texts) {
    SCOPED_TRACE(damaged);
    ASSERT_FALSE(rt::WriteAllText(path, damaged));
    // Drops what is in memory, so the damaged file is what the store reads next.
    OVSecretStore::Reset();
    OVSecretStore::SetFilePath(path);
    LogCapture log(OVDebugLevel::Error);
    EXPECT_EQ(OVSecretStore::Get("k"), "");
    ASSERT_TRUE(OVSecretStore::Set("k", "new"));
    // Both rounds share one folder: the first file becomes .corrupt-1 and the second .corrupt-2,
    // so the earlier copy is not overwritten.
    const std::string aside = path + ".corrupt-" + std::to_string(++round);
    // The old content must be kept unchanged. For the empty file an empty text is expected, which
    // differs from the nullopt of a missing file.
    EXPECT_EQ(rt::ReadAllText(aside), std::optional<std::string>(damaged));
    EXPECT_EQ(log.CountContaining("kept as " + aside), 1);
    // Another restart proves that the new value reached the file and was not just held in memory.
    OVSecretStore::Reset();
    OVSecretStore::SetFilePath(path);
    EXPECT_EQ(OVSecretStore::Get("k"), "new");
  }
}

}  // namespace
