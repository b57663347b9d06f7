// The global managers: the local file store surviving damaged files, the blocked-word cache's
// digest, the debug-log option, the time manager's scale and the user manager's HUD pass.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "context/client_data.h"
#include "context/shop/cd_shop_npc.h"
#include "context/commerce/qm_trade_local_files.h"
#include "context/timer/cd_timer.h"
#include "engine_harness.h"
#include "engine_log_capture.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_crash.h"
#include "flow/managers/qm_enum_tables.h"
#include "flow/managers/qm_aes_util.h"
#include "foundation/debug/qm_debug.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/managers/qm_local_user_config_data.h"
#include "flow/managers/qm_singletons.h"
#include "flow/qm_flow_options.h"
#include "context/option/cd_game_option.h"
#include "network/qm_network.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/base/file_io.h"
#include "runtime/base/hash.h"
#include "runtime/engine/application.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/time.h"
#include "temp_dir.h"

namespace {

class ManagersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QmGlobalLocalDBMgr::ResetForTests();
    QmAESUtil::SetPassPhrase("managers-test-phrase");
    QmUtil::ResetDocumentsPath();
    rt::Application::SetRoot(dir_.File("root"));
    QmGlobalLocalDBMgr::InstallTradeLocalFiles();
  }
  void TearDown() override {
    QmAESUtil::Reset();
    QmTradeLocalFiles::Reset();
    ShopNpcLocalInfo::ResetLocal();
    QmGlobalLocalDBMgr::ResetForTests();
    QmGlobalTimeMgr::ResetForTests();
    QmGlobalUserMgr::ResetForTests();
    QmUtil::ResetDocumentsPath();
    rt::Application::Reset();
  }
  static std::string PathOf(const std::string& name) { return QmGlobalLocalDBMgr::Get().PathOf(name); }
  static void Write(const std::string& name, const std::string& text) {
    ASSERT_FALSE(rt::WriteAllText(PathOf(name), text));
  }
  testing_support::TempDir dir_;
  testing_support::EngineLogCapture log_;
};

TEST_F(ManagersTest, ADamagedFileIsKeptAsideReportedAndTheRecordStartsEmpty) {
  struct Case {
    const char* file;
    std::string text;
    std::function<bool()> loadsEmpty;
  };
  auto& store = QmGlobalLocalDBMgr::Get();
  std::vector<std::string> reported;
  store.SetCorruptReporter([&](const std::string& path) { reported.push_back(path); });
  const std::vector<Case> cases = {
      {QmGlobalLocalDBMgr::FILE_INVITEINFO, "{\"userInfoDB_json\": \"{not json",
       [&] { return store.InviteInfos().empty(); }},
      // The trade contexts' files read through the store.
      {QmTradeLocalFiles::FILE_MARKETKEYWORDINFO, "[1, 2, 3]",
       [&] { return KeywordLocalInfo::Market().CurrentKeywordList->empty(); }},
      {QmTradeLocalFiles::FILE_SHOPNPCLOCALINFO, "{\"userInfoDB_json\": 5}",
       [&] { return ShopNpcLocalInfo::Local().PrevShopNpcGoods.empty(); }},
      {QmGlobalLocalDBMgr::FILE_USERDATA, "\xff\xfe garbage",
       [&] { store.LoadConfig(); return store.UserDBJson() == "{\"Datas\":{}}"; }},
  };
  for (const Case& c : cases) Write(c.file, c.text);
  for (const Case& c : cases) EXPECT_TRUE(c.loadsEmpty()) << c.file;
  ASSERT_EQ(reported.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    // The damaged text is kept as it was, beside where it lay, and the name is free again.
    EXPECT_EQ(reported[i], PathOf(cases[i].file) + ".corrupt-1");
    auto kept = rt::ReadAllBytes(reported[i]);
    ASSERT_TRUE(kept) << reported[i];
    EXPECT_EQ(std::string(kept->begin(), kept->end()), cases[i].text);
    EXPECT_FALSE(rt::FileExists(PathOf(cases[i].file)));
  }
  EXPECT_EQ(store.CorruptFiles(), reported);
}

TEST_F(ManagersTest, RecordsSurviveASaveAndAReloadAndASecondDamageGetsItsOwnName) {
  auto& store = QmGlobalLocalDBMgr::Get();
  store.InviteInfos()["me"]["friend"] = 1700000000123;
  ASSERT_TRUE(KeywordLocalInfo::AddMarketKeyword("ランプ"));
  ASSERT_TRUE(KeywordLocalInfo::AddMarketKeyword("lamp"));
  ASSERT_TRUE(store.SaveInviteInfo());
  QmGlobalLocalDBMgr::ResetForTests();
  KeywordLocalInfo::ResetLocal();
  auto& again = QmGlobalLocalDBMgr::Get();
  EXPECT_EQ(again.InviteInfos()["me"]["friend"], 1700000000123);
  EXPECT_EQ(*KeywordLocalInfo::Market().CurrentKeywordList, (std::vector<std::string>{"lamp", "ランプ"}));
  // Two damaged files in a row keep both.
  for (int round = 1; round <= 2; ++round) {
    Write(QmGlobalLocalDBMgr::FILE_INVITEINFO, "broken " + std::to_string(round));
    QmGlobalLocalDBMgr::ResetForTests();
    EXPECT_TRUE(QmGlobalLocalDBMgr::Get().InviteInfos().empty());
    EXPECT_TRUE(rt::FileExists(PathOf(QmGlobalLocalDBMgr::FILE_INVITEINFO) + ".corrupt-" +
                               std::to_string(round)));
  }
  // The next save writes a good file again.
  QmGlobalLocalDBMgr::Get().InviteInfos()["me"]["x"] = 5;
  ASSERT_TRUE(QmGlobalLocalDBMgr::Get().SaveInviteInfo());
  QmGlobalLocalDBMgr::ResetForTests();
  EXPECT_EQ(QmGlobalLocalDBMgr::Get().InviteInfos()["me"]["x"], 5);
}

// The store writes itself when the application pauses or resumes and when it quits: outside
// live play every loaded record, in live play the options only.
TEST_F(ManagersTest, TheStoreWritesItsRecordsAtAPauseAResumeAndTheQuit) {
  testing_support::EngineHarness harness;
  auto& store = QmGlobalLocalDBMgr::Get();
  store.AttachToEngine();
  store.Option().SetSound_BGM_ON(false);
  store.InviteInfos()["me"]["friend"] = 42;
  ASSERT_TRUE(KeywordLocalInfo::Market().AddKeyword("lamp"));
  const std::string options = QmLocalOptionStore::Get().FilePath();
  const std::string invites = PathOf(QmGlobalLocalDBMgr::FILE_INVITEINFO);
  const std::string market = PathOf(QmTradeLocalFiles::FILE_MARKETKEYWORDINFO);
  const std::string request = PathOf(QmTradeLocalFiles::FILE_REQUESTKEYWORDINFO);
  QmNetwork::Kind = eQmNetworkKind::Client;
  harness.Engine().SetApplicationPause(true);
  EXPECT_TRUE(rt::FileExists(options));
  EXPECT_TRUE(rt::FileExists(invites));
  EXPECT_TRUE(rt::FileExists(market));
  EXPECT_FALSE(rt::FileExists(request)) << "a record never loaded is not written";
  QmLocalOptionStore::ResetForTests();
  EXPECT_FALSE(QmLocalOptionStore::Get().GameOption().Sound_BGM_ON());
  // In live play a resume writes the options alone.
  for (const std::string& path : {options, invites, market}) std::filesystem::remove(path);
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  harness.Engine().SetApplicationPause(false);
  EXPECT_TRUE(rt::FileExists(options));
  EXPECT_FALSE(rt::FileExists(invites));
  EXPECT_FALSE(rt::FileExists(market));
  // The quit writes the options again and flushes the preferences.
  std::filesystem::remove(options);
  harness.Engine().Shutdown();
  EXPECT_TRUE(rt::FileExists(options));
  QmNetwork::Kind = eQmNetworkKind::None;
}

// A keyword file whose wrapper reads but whose inner text is not JSON is kept aside, reported
// once in live play, and the record starts empty.
TEST_F(ManagersTest, AKeywordFileWithAnInnerTextThatIsNotJsonIsReportedInLivePlay) {
  QmUtil::ResetCrashState();
  QmCrashLog::Clear();
  QmUtil::InitCrashlytics = true;
  QmUtil::lastSendTime = rt::DateTime::MinValue;  // past the reports' throttle
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  Write(QmTradeLocalFiles::FILE_REQUESTKEYWORDINFO, R"({"userInfoDB_json": "{not json"})");
  EXPECT_TRUE(KeywordLocalInfo::Request().CurrentKeywordList->empty());
  QmNetwork::Kind = eQmNetworkKind::None;
  int reports = 0;
  for (const QmCrashReport& report : QmCrashLog::Reports())
    reports += report.reason.find(QmTradeLocalFiles::FILE_REQUESTKEYWORDINFO) != std::string::npos;
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(rt::FileExists(PathOf(QmTradeLocalFiles::FILE_REQUESTKEYWORDINFO) + ".corrupt-1"));
  QmUtil::ResetCrashState();
  QmCrashLog::Clear();
}

// Valid JSON with members of the wrong type is no good copy: it is not loaded over the backup
// and never replaces it.
TEST_F(ManagersTest, AWrongTypedOptionsFileLeavesTheBackupIntact) {
  QmLocalOptionStore::ResetForTests();
  QmLocalOptionStore& options = QmLocalOptionStore::Get();
  options.GameOption().SetSound_BGM_ON(false);
  ASSERT_TRUE(options.SaveOption());
  ASSERT_TRUE(options.SaveOption());  // the first file becomes the backup
  const std::string path = options.FilePath();
  const auto good = rt::ReadAllText(path + ".bak");
  ASSERT_TRUE(good);
  ASSERT_FALSE(rt::WriteAllText(path, R"({"Sound_BGM_ON": "off", "High_Spec_ON": 1, "Allow_Gift": 9})"));
  QmLocalOptionStore::ResetForTests();
  EXPECT_FALSE(QmLocalOptionStore::Get().GameOption().Sound_BGM_ON()) << "the backup was loaded";
  ASSERT_TRUE(QmLocalOptionStore::Get().SaveOption());
  EXPECT_EQ(rt::ReadAllText(path + ".bak"), good);
  bool typed = true;
  EXPECT_TRUE(CDGameOption().FromJson(R"({"Sound_BGM_ON": "off"})", &typed));
  EXPECT_FALSE(typed);
  EXPECT_TRUE(CDGameOption().FromJson(*rt::ReadAllText(path), &typed));
  EXPECT_TRUE(typed);
  QmLocalOptionStore::ResetForTests();
}

// A folder where the options or their backup belong is moved aside and named; with both files
// unreadable the line says the defaults are used, not a last good copy.
TEST_F(ManagersTest, AFolderInPlaceOfAnOptionsFileIsMovedAsideAndTheLineSaysWhatIsUsed) {
  QmLocalOptionStore::ResetForTests();
  const std::string path = QmLocalOptionStore::Get().FilePath();
  QmLocalOptionStore::ResetForTests();
  std::filesystem::create_directories(path + ".bak");
  QmLocalOptionStore& options = QmLocalOptionStore::Get();
  EXPECT_EQ(log_.Count(rt::LogType::Warning, "OPTION : " + path + ".bak is not a file; kept as " + path + ".bak.corrupt-1"), 1);
  EXPECT_TRUE(std::filesystem::is_directory(path + ".bak.corrupt-1"));
  options.GameOption().SetSound_BGM_ON(false);
  ASSERT_TRUE(options.SaveOption());
  ASSERT_TRUE(options.SaveOption());  // the first file becomes the backup, in the freed place
  EXPECT_TRUE(rt::FileExists(path + ".bak"));
  EXPECT_EQ(log_.Count(rt::LogType::Error, "SAVE OPTION"), 0);

  // A folder appearing at the backup between two saves: the save names it and keeps a copy.
  ASSERT_TRUE(rt::DeleteFile(path + ".bak"));
  std::filesystem::create_directories(path + ".bak");
  ASSERT_TRUE(options.SaveOption());
  EXPECT_TRUE(rt::FileExists(path + ".bak"));
  EXPECT_TRUE(std::filesystem::is_directory(path + ".bak.corrupt-2"));

  // Both unreadable: the defaults, and the line says so.
  ASSERT_FALSE(rt::WriteAllText(path, "{broken"));
  ASSERT_FALSE(rt::WriteAllText(path + ".bak", "{broken too"));
  QmLocalOptionStore::ResetForTests();
  EXPECT_TRUE(QmLocalOptionStore::Get().GameOption().Sound_BGM_ON()) << "the default";
  EXPECT_EQ(log_.Count(rt::LogType::Error, path + " cannot be read; using the defaults"), 1);
  EXPECT_EQ(log_.Count(rt::LogType::Error, "using the last good copy"), 0);
  // With a good backup the line says that copy is used.
  CDGameOption kept;
  kept.SetSound_BGM_ON(false);
  ASSERT_FALSE(rt::WriteAllText(path + ".bak", kept.ToJson()));
  QmLocalOptionStore::ResetForTests();
  EXPECT_FALSE(QmLocalOptionStore::Get().GameOption().Sound_BGM_ON()) << "the last good copy";
  EXPECT_EQ(log_.Count(rt::LogType::Error, path + " cannot be read; using the last good copy"), 1);
  QmLocalOptionStore::ResetForTests();
}

// One user record that does not read is kept alone in a store file of its own, named in the
// log with its member; the other users load. Negative money is named where it is read.
TEST_F(ManagersTest, AUserRecordThatDoesNotReadIsKeptAloneAndTheOthersLoad) {
  const std::string users = R"({"Datas": {
      "u-good": {"Profile": {"UserID": "u-good", "Gold": 10}},
      "u-typed": {"Profile": {"UserID": "u-typed", "Gold": "zz-lots"}},
      "u-none": {"Profile": null},
      "u-poor": {"Profile": {"UserID": "u-poor", "Gold": -5, "Heart": -1}}}})";
  Write(QmGlobalLocalDBMgr::FILE_USERDATA, QmLocalUserConfigData{users}.ToJson());
  auto& store = QmGlobalLocalDBMgr::Get();
  std::vector<std::string> reported;
  store.SetCorruptReporter([&](const std::string& path) { reported.push_back(path); });
  store.LoadConfig();
  std::vector<std::string> loaded;
  for (const auto& [id, user] : store.LocalUsers().All()) loaded.push_back(id);
  EXPECT_EQ(loaded, (std::vector<std::string>{"u-good", "u-poor"}));
  EXPECT_EQ(store.LocalUsers().Find("u-good")->Profile->Gold, 10);
  EXPECT_EQ(log_.Count(rt::LogType::Warning, "the local user u-typed"), 2);  // read, kept
  EXPECT_EQ(log_.Count(rt::LogType::Warning, "QmDBUser.Profile.Gold (long): received a text"), 2);
  EXPECT_EQ(log_.Count(rt::LogType::Warning, "zz-lots"), 0);
  EXPECT_EQ(log_.Count(rt::LogType::Warning, "the local user u-none"), 2);
  EXPECT_EQ(log_.Count(rt::LogType::Warning, "the local user u-poor has a negative Gold (-5)"), 1);
  EXPECT_EQ(log_.Count(rt::LogType::Warning, "the local user u-poor has a negative Heart (-1)"), 1);
  // Each one kept is a store of that user alone, as it was.
  const std::string path = PathOf(QmGlobalLocalDBMgr::FILE_USERDATA);
  ASSERT_EQ(reported, (std::vector<std::string>{path + ".corrupt-1", path + ".corrupt-2"}));
  for (const std::string& kept : reported) {
    auto text = rt::ReadAllText(kept);
    ASSERT_TRUE(text) << kept;
    auto inner = QmLocalUserConfigData::FromJson(*text);
    ASSERT_TRUE(inner) << kept;
    QmLocalUserStore alone;
    std::vector<QmSetAsideUser> again;
    ASSERT_TRUE(alone.FromJson(inner->userInfoDB_json, &again));
    EXPECT_EQ(again.size(), 1u) << kept;
  }
  // The store writes the users it holds; the null profile is not written back.
  ASSERT_TRUE(store.SaveConfig());
  QmGlobalLocalDBMgr::ResetForTests();
  auto& reloaded = QmGlobalLocalDBMgr::Get();
  reloaded.LoadConfig();
  EXPECT_EQ(reloaded.LocalUsers().All().size(), 2u);
  EXPECT_EQ(reloaded.UserDBJson().find("u-none"), std::string::npos);
  EXPECT_EQ(reloaded.CorruptFiles().size(), 0u);
}

// A folder where a record file belongs is read as a damaged file: named and moved aside, and
// the record is written again at the next save.
TEST_F(ManagersTest, AFolderInPlaceOfARecordFileIsMovedAsideAndTheNextSaveWritesIt) {
  auto& store = QmGlobalLocalDBMgr::Get();
  const std::string path = PathOf(QmGlobalLocalDBMgr::FILE_INVITEINFO);
  std::filesystem::create_directories(path + "/inside");
  EXPECT_TRUE(store.InviteInfos().empty());
  EXPECT_EQ(log_.Count(rt::LogType::Warning, path + " does not read (not a regular file), kept as " + path + ".corrupt-1"), 1);
  EXPECT_TRUE(std::filesystem::is_directory(path + ".corrupt-1/inside"));
  store.InviteInfos()["me"]["friend"] = 7;
  ASSERT_TRUE(store.SaveInviteInfo());
  QmGlobalLocalDBMgr::ResetForTests();
  EXPECT_EQ(QmGlobalLocalDBMgr::Get().InviteInfos()["me"]["friend"], 7);
}

// On iOS the options live in the persistent folder (where the prologue's reset deletes them),
// not in the temporary cache that holds the other records there.
TEST_F(ManagersTest, OnIosTheOptionsFileLivesInThePersistentFolder) {
  rt::Application::SetPlatform(rt::RuntimePlatform::IPhonePlayer);
  QmLocalOptionStore::ResetForTests();
  const std::string options = QmLocalOptionStore::Get().FilePath();
  EXPECT_EQ(options, QmUtil::pathForDocumentsFileNew("LocalGameOption.json"));
  EXPECT_EQ(std::filesystem::path(options).parent_path(),
            std::filesystem::path(rt::Application::PersistentDataPath()));
  EXPECT_NE(std::filesystem::path(options).parent_path(),
            std::filesystem::path(rt::Application::TemporaryCachePath()));
  QmLocalOptionStore::ResetForTests();
}

// The list is public: the cache is the plain list after its digest, written without any key.
// A cache whose list or digest was changed behind the store's back is not used and is kept aside.
TEST_F(ManagersTest, TheBlockedWordCacheIsThePlainListAfterItsDigestAndNeedsNoPassPhrase) {
  auto& store = QmGlobalLocalDBMgr::Get();
  const std::string path = PathOf(QmGlobalLocalDBMgr::FILE_NGWORD);
  for (const char* phrase : {"managers-test-phrase", ""}) {
    SCOPED_TRACE(*phrase ? "with a pass phrase" : "without a pass phrase");
    QmAESUtil::SetPassPhrase(phrase);
    ASSERT_TRUE(store.SaveNGWords("badword\nother\n"));
    EXPECT_EQ(rt::ReadAllText(path),
              std::optional<std::string>("sha256:" + rt::Sha256Hex(std::string_view("badword\nother\n")) +
                                         "\nbadword\nother\n"));
    EXPECT_EQ(store.LoadNGWords(), std::optional<std::string>("badword\nother\n"));
  }
  const std::string good = *rt::ReadAllText(path);
  int aside = 0;
  for (const std::string& damaged : {good.substr(0, good.size() - 4),             // cut short
                                     good.substr(0, good.size() - 2) + "x\n",     // a word changed
                                     "sha256:" + std::string(64, '0') + "\nbadword\n",  // another digest
                                     std::string("sha256:")}) {                   // no list at all
    Write(QmGlobalLocalDBMgr::FILE_NGWORD, damaged);
    EXPECT_EQ(store.LoadNGWords(), std::nullopt) << damaged;
    EXPECT_TRUE(rt::FileExists(path + ".corrupt-" + std::to_string(++aside))) << damaged;
  }
  ASSERT_TRUE(store.SaveNGWords(""));  // an empty list is a list too
  EXPECT_EQ(store.LoadNGWords(), std::optional<std::string>(""));
  store.DeleteNGWords();
  EXPECT_EQ(store.LoadNGWords(), std::nullopt);
}

// A cache of the older form (the list encrypted under the settings' pass phrase) is read once
// and written again plain; one that cannot be read under the phrase there is is kept aside.
TEST_F(ManagersTest, AnOlderEncryptedCacheIsReadOnceAndWrittenAgainPlain) {
  auto& store = QmGlobalLocalDBMgr::Get();
  const std::string path = PathOf(QmGlobalLocalDBMgr::FILE_NGWORD);
  QmAESUtil::SetPassPhrase("managers-test-phrase");
  const std::optional<std::string> sealed = QmAESUtil::Encrypt("badword\nランプ\n");
  ASSERT_TRUE(sealed);
  Write(QmGlobalLocalDBMgr::FILE_NGWORD, *sealed);
  EXPECT_EQ(store.LoadNGWords(), std::optional<std::string>("badword\nランプ\n"));
  const auto rewritten = rt::ReadAllText(path);
  ASSERT_TRUE(rewritten);
  EXPECT_TRUE(rewritten->starts_with("sha256:"));
  QmAESUtil::SetPassPhrase("");  // the plain cache needs no phrase from now on
  EXPECT_EQ(store.LoadNGWords(), std::optional<std::string>("badword\nランプ\n"));
  EXPECT_EQ(rt::ReadAllText(path), rewritten);
  // Without the phrase, or under another one, an older cache cannot be read: kept aside.
  Write(QmGlobalLocalDBMgr::FILE_NGWORD, *sealed);
  EXPECT_EQ(store.LoadNGWords(), std::nullopt);
  EXPECT_TRUE(rt::FileExists(path + ".corrupt-1"));
  QmAESUtil::SetPassPhrase("another-phrase-00020");
  Write(QmGlobalLocalDBMgr::FILE_NGWORD, *sealed);
  EXPECT_EQ(store.LoadNGWords(), std::nullopt);
  EXPECT_TRUE(rt::FileExists(path + ".corrupt-2"));
}

// The cipher: UTF-16LE text under AES-256-CBC with key and vector from the pass phrase and
// its length as salt, as Base64; empty stays empty; text under another phrase or not Base64
// does not decrypt.
TEST_F(ManagersTest, TheCacheCipherRoundTripsUnicodeAndRefusesOtherPhrases) {
  QmAESUtil::SetPassPhrase("0123456789abcdefghij");
  EXPECT_EQ(QmAESUtil::Encrypt(""), std::optional<std::string>(""));
  auto sealed = QmAESUtil::Encrypt("ランプ\nlamp");
  ASSERT_TRUE(sealed);
  // 11 UTF-16 units = 22 bytes, padded to two blocks: 32 bytes, 44 Base64 characters.
  EXPECT_EQ(sealed->size(), 44u);
  EXPECT_EQ(QmAESUtil::Decrypt(*sealed), std::optional<std::string>("ランプ\nlamp"));
  EXPECT_EQ(QmAESUtil::Encrypt("ランプ\nlamp"), sealed) << "one key and vector per phrase";
  EXPECT_EQ(QmAESUtil::Decrypt("not base64 !"), std::nullopt);
  QmAESUtil::SetPassPhrase("0123456789abcdefghiJ");
  EXPECT_NE(QmAESUtil::Decrypt(*sealed), std::optional<std::string>("ランプ\nlamp"));
  QmAESUtil::SetPassPhrase("");
  EXPECT_EQ(QmAESUtil::Encrypt("x"), std::nullopt);
}

// The option file names the categories of both masks; an unknown name adds nothing but is still
// reported; saving lists every category wholly set. A release build leaves the masks alone.
TEST_F(ManagersTest, TheDebugLogOptionFileSetsBothMasksInDevelopmentBuildsOnly) {
  testing_support::EngineLogCapture log;
  const eQmDebug base = QmDebug::BaseDrawMask(), force = QmDebug::ForceDrawMask();
  Write(QmGlobalLocalDBMgr::DebugLogOptionFileName,
        R"({"BaseDrawMask": ["Normal", "Warning"], "ForceDrawMask": ["NoSuchCategory"]})");
  QmGlobalLocalDBMgr::LoadDebugLogOption();
  auto warned = [&](const std::string& text) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text == text;
    return n;
  };
#if QM_DEVELOPMENT_BUILD
  EXPECT_EQ(static_cast<uint64_t>(QmDebug::BaseDrawMask()), 6u);
  EXPECT_EQ(static_cast<uint64_t>(QmDebug::ForceDrawMask()), 0u);
  EXPECT_EQ(warned("QmGlobalLocalDBMgr.LoadDebugLogOption.BaseMask = Normal"), 1);
  EXPECT_EQ(warned("QmGlobalLocalDBMgr.LoadDebugLogOption.BaseMask = Warning"), 1);
  EXPECT_EQ(warned("QmGlobalLocalDBMgr.LoadDebugLogOption.ForceMask = 0"), 1);
  ASSERT_TRUE(QmGlobalLocalDBMgr::SaveDebugLogOption());
  auto saved = QmDebugLogOption::FromJson(*rt::ReadAllText(PathOf(QmGlobalLocalDBMgr::DebugLogOptionFileName)));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->BaseDrawMask, (std::vector<std::string>{"Normal", "Warning"}));
  EXPECT_TRUE(saved->ForceDrawMask.empty());
  // A damaged file changes nothing; a missing one warns.
  Write(QmGlobalLocalDBMgr::DebugLogOptionFileName, R"({"BaseDrawMask": "Normal"})");
  QmDebug::SetBaseDrawMask(eQmDebug::Error);
  QmGlobalLocalDBMgr::LoadDebugLogOption();
  EXPECT_EQ(QmDebug::BaseDrawMask(), eQmDebug::Error);
  rt::DeleteFile(PathOf(QmGlobalLocalDBMgr::DebugLogOptionFileName));
  QmGlobalLocalDBMgr::LoadDebugLogOption();
  EXPECT_EQ(warned("QmGlobalLocalDBMgr.LoadDebugLogOption.File not exist"), 1);
#else
  (void)warned;
  EXPECT_EQ(QmDebug::BaseDrawMask(), base);
  EXPECT_FALSE(QmGlobalLocalDBMgr::SaveDebugLogOption());
#endif
  QmDebug::SetBaseDrawMask(base);
  QmDebug::SetForceDrawMask(force);
}

// Every line rewrites the local log with all lines of the run, oldest first.
TEST_F(ManagersTest, TheLocalLogKeepsEveryLineOfTheRunInOrder) {
  auto& store = QmGlobalLocalDBMgr::Get();
  Write(QmGlobalLocalDBMgr::FILE_WriteXmlLog, R"({"m_LogList": ["last run"]})");
  store.WriteXmlLog("first");
  store.WriteXmlLog("second");
  auto text = rt::ReadAllText(PathOf(QmGlobalLocalDBMgr::FILE_WriteXmlLog));
#if QM_DEVELOPMENT_BUILD
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, (QmWriteXmlLog{{"first", "second"}}.ToJson()));
  EXPECT_EQ(store.LocalXmlLog().m_LogList, (std::vector<std::string>{"first", "second"}));
#else
  EXPECT_EQ(text, std::optional<std::string>(R"({"m_LogList": ["last run"]})"));
#endif
  EXPECT_EQ(QmDebugXml().ServerName, "Live");
}

TEST_F(ManagersTest, TheTimeScaleIsTheSmallestUnfinishedRequestZeroWhilePausedAndOneWhenGone) {
  testing_support::EngineHarness harness;
  QmGlobalTimeMgr* time = QmGlobalTimeMgr::Get();
  ASSERT_NE(time, nullptr);
  time->AddTimeScale(0, 0.5f);  // no duration
  time->AddTimeScale(2, 1.0f);  // no slow-down
  EXPECT_EQ(time->RequestCount(), 0u);
  time->AddTimeScale(100, 0.5f);
  time->AddTimeScale(100, 0.2f);
  EXPECT_FLOAT_EQ(rt::Time::TimeScale(), 0.2f);
  time->SetPauseBySystemMenu(true);
  EXPECT_FLOAT_EQ(rt::Time::TimeScale(), 0.0f);
  time->SetPauseBySystemMenu(false);
  EXPECT_FLOAT_EQ(rt::Time::TimeScale(), 0.2f);
  // A request that has ended (its duration in real time) no longer counts.
  time->AddTimeScale(0.0001f, 0.1f);
  QmTimeScaleInfo probe(0.0001f, 0.1f);
  while (!probe.IsComplete()) {}
  harness.Step();
  EXPECT_FLOAT_EQ(rt::Time::TimeScale(), 0.2f);
  EXPECT_EQ(time->RequestCount(), 2u);
  // Paused, then the manager goes (a re-login): the next one starts from normal time.
  time->SetPauseBySystemMenu(true);
  QmGlobalTimeMgr::DestroyInstance();
  harness.Step();
  EXPECT_FLOAT_EQ(rt::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(QmGlobalTimeMgr::IsInstancing());
}

TEST_F(ManagersTest, TheUserManagerOwnsTheLoginsModelAndAdvancesItsHudEveryFrame) {
  testing_support::EngineHarness harness;
  QmGlobalUserMgr* users = QmGlobalUserMgr::Get();
  ASSERT_NE(users, nullptr);
  users->Init();
  EXPECT_EQ(ClientData::Current(), users->Data());
  ASSERT_NE(ClientData::MyUser(), nullptr);
  harness.Step(3);
  EXPECT_EQ(users->HudUpdates(), 3);
  QmGlobalUserMgr::DestroyInstance();
  harness.Step();
  EXPECT_EQ(ClientData::Current(), nullptr);
  EXPECT_FALSE(QmGlobalUserMgr::IsInstancing());
}

TEST_F(ManagersTest, TheRecordStoreHandsOutCopiesAndTakesNewKeysOnlyThroughRegister) {
  struct Record {
    int stars = 0;
  };
  QmLocalFileDB<Record> store;
  EXPECT_FALSE(store.SetData("u1", Record{5}));  // a new key is not stored by SetData
  EXPECT_TRUE(store.Datas.empty());
  EXPECT_TRUE(store.RegisterData("u1", Record{1}));
  EXPECT_FALSE(store.RegisterData("u1", Record{2}));  // the first record stays
  Record copy;
  ASSERT_TRUE(store.GetData("u1", copy));
  copy.stars = 9;
  Record again;
  store.GetData("u1", again);
  EXPECT_EQ(again.stars, 1);
  EXPECT_TRUE(store.SetData("u1", copy));
  store.GetData("u1", again);
  EXPECT_EQ(again.stars, 9);
  EXPECT_TRUE(store.DelData("u1"));
  EXPECT_FALSE(store.DelData("u1"));
  EXPECT_FALSE(store.GetData("u1", again));
}

TEST_F(ManagersTest, TheMemoryClassAndTheFirstRunsQualityComeFromTheRemoteOptions) {
  std::map<std::string, double> remote = {{"SystemMemory_Low", 2000}, {"SystemMemory_High", 3000},
                                          {"FpsLow", 20}, {"FpsHigh", 50}, {"RetryCount", 4},
                                          {"Default_MemMid_FpsHigh", 1}, {"Default_MemMid_TexHigh", 0}};
  QmFlowOptions::SetSource([&](const std::string& name) -> std::optional<double> {
    auto it = remote.find(name);
    return it == remote.end() ? std::nullopt : std::optional<double>(it->second);
  });
  struct Case {
    int megabytes;
    int32_t kind;
  };
  for (const Case& c : {Case{0, 1}, Case{2000, 1}, Case{2001, 2}, Case{2999, 2}, Case{3000, 3}})
    EXPECT_EQ(QmFlowOptions::MemoryClass(c.megabytes), c.kind) << c.megabytes;
  QmLocalOptionStore::ResetForTests();
  int32_t kind = 0;
  QmFlowOptions::SettingPlatformOption(2500, &kind);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(QmGlobalTimeMgr::FpsHigh, 50);
  EXPECT_EQ(QmNetwork::RetryCount, 4);
  EXPECT_TRUE(QmLocalOptionStore::Get().GameOption().High_Spec_ON());
  EXPECT_FALSE(QmLocalOptionStore::Get().GameOption().Set_High_Texture());
  // A later run keeps the player's choices.
  QmLocalOptionStore::Get().GameOption().SetHigh_Spec_ON(false);
  QmLocalOptionStore::Get().SaveOption();
  QmLocalOptionStore::ResetForTests();
  QmLocalOptionStore::Get().LoadOption();
  QmFlowOptions::SettingPlatformOption(2500, &kind);
  EXPECT_FALSE(QmLocalOptionStore::Get().GameOption().High_Spec_ON());
  QmFlowOptions::SetSource(nullptr);
  QmNetwork::ResetForTests();
  QmLocalOptionStore::ResetForTests();
  QmGlobalTimeMgr::FpsHigh = 30;
  QmGlobalTimeMgr::FpsLow = 15;
}

}  // namespace

namespace {

// Each table answers both ways; a name that is no member (letter case matters) gives the enum's
// default; a value that is no member, a combination of flags included, gives no name.
TEST(EnumTablesTest, NamesAndValuesBothWaysWithTheDefaultsForStrangers) {
  using namespace Quenmar::GameData;
  EXPECT_EQ(QmEnum::eBundleNameType_GetValue("sp_ui"), eBundleNameType::sp_ui);
  EXPECT_EQ(QmEnum::eBundleNameType_GetValue("SP_UI"), eBundleNameType::None);
  EXPECT_EQ(QmEnum::eBundleNameType_GetValue("skins_boy01_back"), eBundleNameType::skins_boy01_back);

  EXPECT_EQ(QmEnum::eQmSceneType_GetValue("MainRoom"), eQmSceneType::MainRoom);
  EXPECT_EQ(QmEnum::eQmSceneType_GetValue("mainroom"), eQmSceneType::None);
  EXPECT_EQ(QmEnum::eQmSceneType_GetName(eQmSceneType::MainLogin), std::optional<std::string>("MainLogin"));
  EXPECT_EQ(QmEnum::eQmSortingLayer_GetValue("nothing"), eQmSortingLayer::Default);
  EXPECT_EQ(QmEnum::eQmUISound_GetValue("Btn_Normal_01"), eQmUISound::Btn_Normal_01);

  EXPECT_EQ(QmEnum::Ref_AnimationLists_GetValue("no such animation"), Ref_AnimationLists::Max);
  EXPECT_EQ(static_cast<int>(Ref_AnimationLists::Max), 1010);
  EXPECT_EQ(QmEnum::Ref_MessageBox_GetValue(""), Ref_MessageBox::Max);
  EXPECT_EQ(static_cast<int>(Ref_MessageBox::Max), 7445);
  EXPECT_EQ(QmEnum::Ref_PushData_GetValue("UPGRADE_PUSH"), Ref_PushData::UPGRADE_PUSH);
  EXPECT_EQ(QmEnum::Ref_PushData_GetName(static_cast<Ref_PushData>(0)), std::nullopt);
  EXPECT_EQ(QmEnum::Ref_GameString_GetValue("x"), Ref_GameString::Max);
  EXPECT_EQ(static_cast<int>(Ref_GameString::Max), 1229);  // the guild office's empty-buff text is the last key

  // Flags: a member by name and back; two flags together are no member.
  EXPECT_EQ(QmEnum::eQmDebug_GetValue("Warning"), eQmDebug::Warning);
  EXPECT_EQ(QmEnum::eQmDebug_GetValue("Warning, Error"), static_cast<eQmDebug>(0));
  EXPECT_EQ(QmEnum::eQmDebug_GetName(eQmDebug::Error), std::optional<std::string>("Error"));
  EXPECT_EQ(QmEnum::eQmDebug_GetName(static_cast<eQmDebug>(0b1100)), std::nullopt);
}

// The depth checker's rectangle kinds and the tween set names: Max (100) and None stand for a
// name that is no member.
TEST(EnumTablesTest, RectangleKindsAndTweenSetNamesWithTheirDefaults) {
  EXPECT_EQ(QmEnum::eNGUIRectKind_GetValue("Preview"), eNGUIRectKind::Preview);
  EXPECT_EQ(QmEnum::eNGUIRectKind_GetValue("preview"), eNGUIRectKind::Max);
  EXPECT_EQ(static_cast<int>(QmEnum::eNGUIRectKind_GetValue("")), 100);
  EXPECT_EQ(QmEnum::eNGUIRectKind_GetName(eNGUIRectKind::Large), std::optional<std::string>("Large"));
  EXPECT_EQ(QmEnum::eNGUIRectKind_GetName(static_cast<eNGUIRectKind>(3)), std::nullopt);

  EXPECT_EQ(QmEnum::eQmUITweenButton_GetValue("Default_ScaleUP"), eQmUITweenButton::Default_ScaleUP);
  EXPECT_EQ(static_cast<int>(eQmUITweenButton::Default_ScaleUP), 10);
  EXPECT_EQ(QmEnum::eQmUITweenButton_GetValue("Round_L_Offset"), eQmUITweenButton::None);
  EXPECT_EQ(QmEnum::eQmUITweenWidget_GetValue("Tooltip_Scale_01"), eQmUITweenWidget::Tooltip_Scale_01);
  EXPECT_EQ(static_cast<int>(eQmUITweenWidget::Tooltip_Scale_01), 9);
  EXPECT_EQ(QmEnum::eQmUITweenSelf_GetValue("Flicker"), eQmUITweenSelf::Flicker);
  EXPECT_EQ(QmEnum::eQmUITweenSelf_GetValue("flicker"), eQmUITweenSelf::None);
  EXPECT_EQ(QmEnum::eQmUITweenSelf_GetName(eQmUITweenSelf::Bottom_inven_toggle),
            std::optional<std::string>("Bottom_inven_toggle"));
  EXPECT_EQ(QmEnum::eQmUITweenSelf_GetName(static_cast<eQmUITweenSelf>(6)), std::nullopt);
}

}  // namespace
