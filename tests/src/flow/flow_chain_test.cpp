// The status chain frame by frame against the embedded loopback default: a fresh start through
// patch, version check and sign-in to Playing; a corrupt bundle refused and retried; a lost
// session during LoadingHome connecting again; a failed initialisation stopping the chain with
// its box; unsafe patch lists refused.

#include <filesystem>
#include <nlohmann/json.hpp>

#include "build_paths.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_resources_load_async.h"
#include "flow/qm_game_components.h"
#include "flow/scenes/qm_start_base.h"
#include "../flow_fixture.h"
#include "gamedata/tables/ref_free_bundle_string.h"
#include "runtime/base/hash.h"

namespace {

using S = eQmGameStatus;
using Quenmar::GameData::Ref_FreeBundleString;

constexpr int32_t kGameUpdate = static_cast<int32_t>(Ref_FreeBundleString::Game_Update);
constexpr int32_t kPatchFailed = static_cast<int32_t>(Ref_FreeBundleString::Patch_Failed);
constexpr int32_t kPatchFailedNetwork =
    static_cast<int32_t>(Ref_FreeBundleString::Patch_Failed_Network);
constexpr int32_t kInitRetry = static_cast<int32_t>(Ref_FreeBundleString::OVGameServer_Error_Retry);
constexpr const char* kLogin = "dovrel_game://v1/session/login2";
constexpr const char* kBundle = "sp_home_texts";

const std::vector<S> kFreshChain = {S::Splash,       S::LoadingLogin,      S::Login,
                                    S::VersionCheck, S::InitGame,          S::GameServerConnect,
                                    S::LoadingHome,  S::PlayingStart,      S::PlayingTutorial,
                                    S::Playing};

TEST_F(FlowTest, FreshStartGoesThroughPatchVersionCheckAndSignInToPlaying) {
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  Begin();
  // The loading runs on the common UI's loading screen, its window up from the connect chain
  // through the play start, its bar never going back.
  struct Seen {
    S status;
    bool window;
    float progress;
  };
  std::vector<Seen> seen;
  rt::ScopedConnection watch = QmGlobalGameStatusMgr::Get()->StatusChanged().Connect([&](S, S status) {
    seen.push_back({status, QmFlowLoading::Get().HasLoadingWindow(), QmFlowLoading::Get().Progress()});
  });
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  for (const Seen& at : seen) {
    if (at.status <= S::VersionCheck) {
      EXPECT_FALSE(at.window) << rt::EnumToString(at.status);
    } else if (at.status <= S::PlayingStart) {
      EXPECT_TRUE(at.window) << rt::EnumToString(at.status);
    }
  }
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i].progress, seen[i - 1].progress);
  EXPECT_EQ(QmFlowLoading::Get().ChainCount(), 1);
  EXPECT_FLOAT_EQ(QmFlowLoading::Get().Progress(), 1.0f);
  EXPECT_FALSE(QmFlowLoading::Get().HasLoadingWindow());
  EXPECT_EQ(Statuses(), kFreshChain);
  // Each status is entered on a later frame than the one before it, or on the same frame when a
  // step sets the next at once.
  for (size_t i = 1; i < changes_.size(); ++i) EXPECT_GE(changes_[i].frame, changes_[i - 1].frame);

  // The patch: one size question, the bundle downloaded, checked, recorded and used.
  EXPECT_EQ(BoxCount(kGameUpdate), 1);
  QmPatcher* patcher = QmPatcher::Instance();
  EXPECT_TRUE(patcher->IsExistBundle(kBundle));
  EXPECT_EQ(patcher->RefusedFiles(), 0);
  auto written = rt::ReadAllBytes(QmPatcher::PatchFolder() + "/" + kBundle);
  ASSERT_TRUE(written);
  EXPECT_EQ(rt::Sha256Hex(*written), embedded_->content.files.at(0).sha256);
  EXPECT_EQ(QmGlobalLocalDBMgr::Get().LoadWrapped("LocalPatchVersion.json"),
            std::optional<std::string>("Patch_1/"));
  // The player filled from the login reply, which answers for the sign-in's player; the game
  // data read once.
  ASSERT_NE(ClientData::MyUser(), nullptr);
  const std::string signedIn = QmNetwork::Get()->UserID();
  EXPECT_FALSE(signedIn.empty());
  EXPECT_EQ(ClientData::MyUser()->Profile->UserID(), std::optional<std::string>(signedIn));
  EXPECT_TRUE(Quenmar::GameData::QmGameDataMgr::m_IsDBCLoadComplete);
  EXPECT_EQ(FramesFor(kLogin), 1);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_VersionCheck));
  EXPECT_FALSE(QmFlowLoading::Get().IsLoading());
  EXPECT_TRUE(QmGlobalGameStatusMgr::Get()->StoppedAt().empty());
  // The options remember the player.
  EXPECT_EQ(QmGlobalLocalDBMgr::Get().Option().LastUserID, signedIn);

  // It keeps playing; nothing moves the status any more.
  RunFrames(120);
  EXPECT_EQ(Status(), S::Playing);
  EXPECT_EQ(changes_.size(), kFreshChain.size());
}

TEST_F(FlowTest, ASecondStartWithTheSameIndexFetchesNoListAndUsesTheRecordedBundle) {
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Playing));
  const int lists = HttpRequestsFor("/Patch.json");
  EXPECT_EQ(lists, 1);
  // A new login: the status machine goes back to the login scene and through the chain again.
  QmGlobalGameStatusMgr::Get()->SetCurrentStatus(S::ReLogin);
  ASSERT_TRUE(RunUntil([&] { return Status() == S::Playing && FramesFor(kLogin) == 2; }));
  EXPECT_EQ(HttpRequestsFor("/Patch.json"), lists);
  EXPECT_EQ(HttpRequestsFor(".lzma"), 1);
  EXPECT_TRUE(QmPatcher::Instance()->IsExistBundle(kBundle));
  EXPECT_EQ(BoxCount(kGameUpdate), 1);
}

TEST_F(FlowTest, ACorruptBundleIsRefusedNotWrittenAndTheRetryGetsTheGoodOne) {
  // The server sends a damaged copy first: same length, one byte changed in the stream.
  const loopback::CdnFile& good = embedded_->content.files.at(0);
  loopback::HttpAnswer bad;
  bad.body.assign(good.compressed.begin(), good.compressed.end());
  bad.body[bad.body.size() / 2] ^= 0x5A;
  bad.contentType = "application/octet-stream";
  const std::string route = "GET " + embedded_->content.BasePath() +
                            embedded_->content.patchFolder + "/" + kBundle + ".lzma";
  embedded_->server->SetHttpAnswer(route, bad);
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  Begin();
  ASSERT_TRUE(RunUntil([] { return OpenBox(kPatchFailedNetwork) != nullptr; }));
  EXPECT_EQ(Status(), S::VersionCheck);
  EXPECT_EQ(QmPatcher::Instance()->RefusedFiles(), 1);
  // Nothing of it was written or recorded: the packaged copy stays in use.
  EXPECT_FALSE(rt::FileExists(QmPatcher::PatchFolder() + "/" + kBundle));
  EXPECT_FALSE(QmPatcher::Instance()->IsExistBundle(kBundle));

  // The server is mended; OK retries the same file.
  loopback::HttpAnswer mended;
  mended.body.assign(good.compressed.begin(), good.compressed.end());
  mended.contentType = "application/octet-stream";
  embedded_->server->SetHttpAnswer(route, mended);
  OpenBox(kPatchFailedNetwork)->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  EXPECT_EQ(Statuses(), kFreshChain);
  EXPECT_EQ(HttpRequestsFor(std::string(kBundle) + ".lzma"), 2);
  EXPECT_TRUE(QmPatcher::Instance()->IsExistBundle(kBundle));
  auto written = rt::ReadAllBytes(QmPatcher::PatchFolder() + "/" + kBundle);
  ASSERT_TRUE(written);
  EXPECT_EQ(rt::Sha256Hex(*written), good.sha256);
}

TEST_F(FlowTest, ACancelledRetryOfARefusedBundleQuitsInsteadOfWaiting) {
  loopback::HttpAnswer truncated;
  truncated.body = "not an lzma file";
  embedded_->server->SetHttpAnswer("GET " + embedded_->content.BasePath() +
                                       embedded_->content.patchFolder + "/" + kBundle + ".lzma",
                                   truncated);
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  Begin();
  ASSERT_TRUE(RunUntil([] { return OpenBox(kPatchFailedNetwork) != nullptr; }));
  OpenBox(kPatchFailedNetwork)->Close(QmMsgBoxAnswer::Cancel);
  ASSERT_TRUE(RunUntil([] { return rt::Application::IsQuitRequested(); }, 60));
  EXPECT_EQ(FramesFor(kLogin), 0);
  EXPECT_FALSE(rt::FileExists(QmPatcher::PatchFolder() + "/" + kBundle));
}

// A list naming a file outside the patch folder (or one without its digest or length) is
// refused whole: nothing is fetched or written, and start-up waits on retry or quit.
TEST_F(FlowTest, AnUnsafePatchListIsRefusedAndNothingIsFetched) {
  const std::string digest = embedded_->content.files.at(0).sha256;
  auto listWith = [&](const std::string& name, const std::string& sha, int64_t size) {
    nlohmann::json entry = {{"Version", "60"}, {"FileName", name}, {"ABMD5", ""}, {"LzmaMD5", ""},
                            {"SHA256", sha},   {"lzmaFileSize", size}, {"FileSize", 0.01}};
    return nlohmann::json{{"userInfoDB_json", nlohmann::json::array({entry}).dump()}}.dump();
  };
  loopback::HttpAnswer list;
  list.body = listWith("../../escape.lzma", digest, 100);
  const std::string route =
      "GET " + embedded_->content.BasePath() + embedded_->content.patchFolder + "/Patch.json";
  embedded_->server->SetHttpAnswer(route, list);
  Begin();
  ASSERT_TRUE(RunUntil([] { return OpenBox(kPatchFailed) != nullptr; }));
  EXPECT_EQ(OpenBox(kPatchFailed)->Spec().addString, "Type=21");
  EXPECT_EQ(Status(), S::VersionCheck);
  EXPECT_EQ(HttpRequestsFor(".lzma"), 0);
  EXPECT_FALSE(rt::FileExists(dir_.File("root/escape")));
  EXPECT_EQ(BoxCount(kGameUpdate), 0);

  // A retry reads the mended list and goes on to play.
  list.body = embedded_->content.PatchListJson();
  embedded_->server->SetHttpAnswer(route, list);
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  OpenBox(kPatchFailed)->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(RunUntilStatus(S::Playing));
  EXPECT_EQ(HttpRequestsFor("/Patch.json"), 2);
}

TEST_F(FlowTest, PatchListEntriesThatAreNotSafeBareNamesWithDigestAndLengthAreRefused) {
  const std::string digest(64, 'a');
  struct Case {
    std::string name, sha;
    int64_t size;
    bool accepted;
  };
  const Case cases[] = {
      {"sp_ok.lzma", digest, 10, true},     {"sp_ok.high", digest, 10, true},
      {"../sp_ok", digest, 10, false},      {"sub/sp_ok", digest, 10, false},
      {"sub\\sp_ok", digest, 10, false},    {"/etc/passwd", digest, 10, false},
      {"SP_Upper", digest, 10, false},      {"sp_ok", "", 10, false},
      {"sp_ok", std::string(64, 'g'), 10, false}, {"sp_ok", digest, 0, false},
  };
  for (const Case& c : cases) {
    nlohmann::json entry = {{"Version", "60"}, {"FileName", c.name}, {"SHA256", c.sha},
                            {"lzmaFileSize", c.size}, {"FileSize", 0.5}};
    const std::string text =
        nlohmann::json{{"userInfoDB_json", nlohmann::json::array({entry}).dump()}}.dump();
    std::string why;
    EXPECT_EQ(QmPatcher::ParseList(text, &why).has_value(), c.accepted) << c.name << " " << why;
  }
  // Two entries of one name keep the higher version; equal versions keep the first.
  std::vector<PatchInfo> list = {{"60", "a", "", "", digest, 1, 0}, {"61", "a", "", "", digest, 2, 0},
                                 {"61", "a", "", "", digest, 3, 0}, {"5", "b", "", "", digest, 4, 0}};
  auto kept = QmPatcher::Normalise(list);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].lzmaFileSize, 2);
  EXPECT_EQ(kept[1].FileName, "b");
}

TEST_F(FlowTest, AnIndexWithWindowsLineEndsNamesTheFolderWithoutTheCarriageReturn) {
  loopback::HttpAnswer index;
  index.body = "\r\n  Patch_1\r\n";
  index.contentType = "text/plain";
  embedded_->server->SetHttpAnswer("GET " + embedded_->content.BasePath() +
                                       embedded_->content.indexName + ".index",
                                   index);
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Playing));
  EXPECT_EQ(QmPatcher::mVersionPath, "Patch_1/");
  EXPECT_EQ(QmPatcher::PatchVersionNum(), "1");
}

TEST_F(FlowTest, ThePatchIndexIsNamedByThePlatformAndTheConfiguredAppVersion) {
  // The shipped settings with another app version.
  auto settings = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/platform/OrvikConfiguration.json");
  ASSERT_TRUE(settings);
  const size_t at = settings->find("\"_appVersion\": \"1.0.0\"");
  ASSERT_NE(at, std::string::npos);
  settings->replace(at, std::string("\"_appVersion\": \"1.0.0\"").size(), "\"_appVersion\": \"2.5.1\"");
  ASSERT_FALSE(rt::WriteAllText(dir_.File("OrvikConfiguration.json"), *settings));
  OVConfigSetting::Reset();  // forget the shipped settings read so far
  OVConfigSetting::SetAssetPath(dir_.File("OrvikConfiguration.json"));
  loopback::HttpAnswer index;
  index.body = embedded_->content.patchFolder + "\n";
  index.contentType = "text/plain";
  embedded_->server->SetHttpAnswer("GET " + embedded_->content.BasePath() + "android.2.5.1.index", index);
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Playing));
  EXPECT_EQ(QmPatcher::IndexName(), "android.2.5.1");
  EXPECT_EQ(HttpRequestsFor("android.2.5.1.index"), 1);
  EXPECT_EQ(HttpRequestsFor("android.1.0.0.index"), 0);
  rt::Application::SetPlatform(rt::RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(QmPatcher::IndexName(), "ios.2.5.1");
}

TEST_F(FlowTest, WithPreloadingTheSpriteBundlesThatExistLoadBesideTheChainAndThePlayStartWaits) {
  QmFlowOptions::SetSource([](const std::string& name) -> std::optional<double> {
    if (name == "UsePreLoading") return 1;
    return std::nullopt;
  });
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  bool waitedAtPlayingStart = false;
  Begin();
  rt::ScopedConnection watch = QmGlobalGameStatusMgr::Get()->StatusChanged().Connect([&](S, S status) {
    if (status != S::PlayingTutorial) return;
    // By the play start's own routine every preloading step has finished.
    const auto& list = QmGlobalGameStatusMgr::Get()->PreLoadingAsyncList();
    waitedAtPlayingStart = !list.empty();
    for (const auto& step : list)
      waitedAtPlayingStart = waitedAtPlayingStart &&
                             step->CurrentStatus() == QmTask_ResourcesLoadAsync::eStatus::Complete;
  });
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  EXPECT_TRUE(waitedAtPlayingStart);
  // Of the four sprite bundles only the UI's is packaged: one step, one whole-bundle entry.
  const auto& list = QmGlobalGameStatusMgr::Get()->PreLoadingAsyncList();
  ASSERT_EQ(list.size(), 1u);
  ASSERT_EQ(list[0]->LoadInfoList.size(), 1u);
  EXPECT_EQ(list[0]->LoadInfoList[0]->BundleNameType, eBundleNameType::sp_ui);
  EXPECT_TRUE(list[0]->LoadInfoList[0]->IsFinish);
  EXPECT_FLOAT_EQ(QmFlowLoading::Get().ResourceLoadingProgress(), 1.0f);
}

TEST_F(FlowTest, TheInfoDesksNoticeHoldsTheSignInUntilClosedAndAnyCloseLetsItGoOn) {
  answerNotices_ = false;
  Begin();
  ASSERT_TRUE(RunUntil([] { return OpenBox(kLoginNotice) != nullptr; }));
  EXPECT_EQ(OpenBox(kLoginNotice)->Spec().inserts.size(), 1u);
  ASSERT_NE(QmStartLogin::Get(), nullptr);
  EXPECT_TRUE(QmStartLogin::Get()->NoticeShown());
  RunFrames(30);
  EXPECT_EQ(Status(), S::Login);  // the sign-in waits for the notice
  // Closed otherwise than with OK: the wait ends all the same.
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  OpenBox(kLoginNotice)->Close(QmMsgBoxAnswer::Cancel);
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  EXPECT_EQ(BoxCount(kLoginNotice), 1);
}

TEST_F(FlowTest, AClosedServiceOrARequiredUpdateQuitsAtTheStatusBoxHoweverItIsClosed) {
  struct Case {
    const char* update;
    const char* service;
    int32_t box;
    bool quits;
  };
  const Case cases[] = {{"noNeedToUpdate", "close", 8004, true},
                        {"noNeedToUpdate", "ready", 8005, true},
                        {"updateRequired", "open", 8007, true},
                        {"updateRecommended", "open", 8006, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    TearDown();
    SetUp();
    nlohmann::json content = {{"appVerStatus", c.update}, {"verRecent", "2.0.0"}, {"svcStatus", c.service},
                              {"marketUrl", ""},          {"isWhitelist", false}, {"notices", nlohmann::json::array()},
                              {"appOption", {{"gameServerAddr", embedded_->server->Url()}}}};
    loopback::HttpAnswer desk;
    desk.body = nlohmann::json{{"status", 200}, {"desc", "Success"}, {"content", content}}.dump();
    embedded_->server->SetHttpAnswer("GET /infodesk", desk);
    Begin();
    ASSERT_TRUE(RunUntil([&] { return OpenBox(c.box) != nullptr; }));
    EXPECT_EQ(OpenBox(c.box)->Spec().inserts.size(), 1u);
    OpenBox(c.box)->Close(QmMsgBoxAnswer::Cancel);
    if (c.quits) {
      ASSERT_TRUE(RunUntil([] { return rt::Application::IsQuitRequested(); }, 60));
      EXPECT_EQ(FramesFor(kLogin), 0);
    } else {
      QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
      EXPECT_TRUE(RunUntilStatus(S::VersionCheck));
      EXPECT_FALSE(rt::Application::IsQuitRequested());
    }
  }
}

TEST_F(FlowTest, ALostSessionDuringLoadingHomeConnectsAgainInsteadOfSticking) {
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::LoadingHome));
  const int accepted = embedded_->server->AcceptedConnections();
  // The socket goes; the platform reports the session lost (its reconnects ran out).
  embedded_->server->DropConnections();
  QmGlobalGameStatusMgr::Get()->RequestReConnect();
  EXPECT_EQ(Status(), S::ReConnect);
  ASSERT_TRUE(RunUntil([&] { return Status() == S::Playing && FramesFor(kLogin) == 2; }))
      << testing::PrintToString(Statuses());
  std::vector<S> expected = {S::Splash,       S::LoadingLogin, S::Login,
                             S::VersionCheck, S::InitGame,     S::GameServerConnect,
                             S::LoadingHome,  S::ReConnect,    S::GameServerConnect,
                             S::LoadingHome,  S::PlayingStart, S::PlayingTutorial,
                             S::Playing};
  EXPECT_EQ(Statuses(), expected);
  EXPECT_GT(embedded_->server->AcceptedConnections(), accepted);
  EXPECT_TRUE(QmGlobalGameStatusMgr::Get()->StoppedAt().empty());
  // The stopped chain's loading screen did not stay up: the reconnect's chain began afresh and
  // closed it.
  EXPECT_FALSE(QmFlowLoading::Get().IsLoading());
  EXPECT_FALSE(QmFlowLoading::Get().HasLoadingWindow());
  EXPECT_EQ(QmFlowLoading::Get().ChainCount(), 2);
}

TEST_F(FlowTest, AReconnectOutsidePlayOrTheGameServersLoadingIsDropped) {
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Login));
  QmGlobalGameStatusMgr::Get()->RequestReConnect();
  QmGlobalGameStatusMgr::Get()->SetCurrentStatus(S::ReConnect);
  EXPECT_EQ(Status(), S::Login);
  ASSERT_TRUE(RunUntilStatus(S::Playing));
  // In play the status machine's own reconnect runs the reconnect chain.
  QmGlobalGameStatusMgr::Get()->SetCurrentStatus(S::ReConnect);
  ASSERT_TRUE(RunUntil([&] { return Status() == S::Playing && FramesFor(kLogin) == 2; }));
}

TEST_F(FlowTest, AFailedInitialisationStopsTheChainBehindItsRetryOrQuitBox) {
  // The packaged bundles without the game-data bundle: the manifest opens, the game data does not.
  std::filesystem::create_directories(dir_.File("bundles"));
  for (const char* name : {"brimelcostrun", "sp_ui"})
    std::filesystem::copy_file(std::string(QM_GAMEDATA_DIR) + "/" + name, dir_.File(std::string("bundles/") + name));
  options_.bundleFolder = dir_.File("bundles");
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  Begin();
  ASSERT_TRUE(RunUntil([] { return OpenBox(kInitRetry) != nullptr; }));
  EXPECT_EQ(Status(), S::InitGame);
  EXPECT_EQ(QmGlobalGameStatusMgr::Get()->StoppedAt(), "QmGameDataMgr.Get.Init");
  EXPECT_NE(OpenBox(kInitRetry)->Spec().addString.find("QmGameDataMgr.Get.Init"), std::string::npos);
  // OK tries again (and fails again); the chain never reaches the game-server login.
  OpenBox(kInitRetry)->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(RunUntil([] { return OpenBox(kInitRetry) != nullptr; }, 120));
  EXPECT_EQ(BoxCount(kInitRetry), 2);
  RunFrames(60);
  EXPECT_EQ(Status(), S::InitGame);
  EXPECT_EQ(FramesFor(kLogin), 0);
  EXPECT_FALSE(QmGlobalGameStatusMgr::Get()->GameComponents().IsInitComponent);
  // Cancel quits.
  OpenBox(kInitRetry)->Close(QmMsgBoxAnswer::Cancel);
  ASSERT_TRUE(RunUntil([] { return rt::Application::IsQuitRequested(); }, 60));
  EXPECT_EQ(FramesFor(kLogin), 0);
}

}  // namespace
