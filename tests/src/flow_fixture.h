#pragma once
// The game flow against the embedded loopback default: the platform server with the sample
// player's sign-in and game replies and the content-delivery folder, started in the test's
// process; the client configured for it as qmclient does it; an engine on a virtual clock; the
// headless screen services answering boxes as each test decides. Every status change is
// recorded with the frame it came in.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "build_paths.h"
#include "flow/wiring/qm_client_wiring.h"
#include "../../tools/loopback_platform_server/embedded_default.h"
#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "context/client_data.h"
#include "context/option/cd_game_option.h"
#include "engine_harness.h"
#include "wire_busy.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/managers/qm_ng_word_mgr.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/patch/qm_patcher.h"
#include "flow/qm_flow_loading.h"
#include "flow/qm_flow_options.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_client_settings.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_start.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/scenes/qm_start_base.h"
#include "flow/windows/qm_flow_windows.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/input/input.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/access/dbc_sql_table_list.h"
#include "gamedata/access/qm_free_bundle_data_manager.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "integration/cryp_player_prefs.h"
#include "integration/pyrel_firebase.h"
#include "integration/pyrel_sign_in.h"
#include "integration/qm_platform_mgr.h"
#include "integration/qm_tracking_mgr.h"
#include "network/qm_game_server_message.h"
#include "network/qm_online_push.h"
#include "requests/qm_request.h"
#include "runtime/sdk/external_sign_in.h"
#include "runtime/sdk/mobile_backend.h"
#include "runtime/sdk/player_analytics.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "platform/ov_configuration.h"
#include "platform/ov_core.h"
#include "platform/ov_secret_store.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/preferences.h"
#include "temp_dir.h"
#include "ui_base/framework/qm_ui_window.h"

// The headless screen completing the window batches as on screen (a UI mode begun with its window
// task waits for them).
struct BatchingHeadlessUi : QmHeadlessUiPresenter {
  int64_t UICompleteBatchingNumber() override { return QmUIWindow::mUICompleteBatchingNumber; }
};

class FlowTest : public ::testing::Test {
 protected:
  struct Change {
    eQmGameStatus status;
    int frame;
  };

  // The built-in character templates, as qmclient ships them, so the home has its own avatar.
  void UseShippedCharacterTemplates() {
    std::filesystem::copy(std::string(QM_SOURCE_DIR) + "/data/resources/Prefabs", dir_.File("res/Prefabs"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }

  void SetUp() override {
    rt::ResetGlobalState();
    rt::Application::SetRoot(dir_.File("root"));
    OVSecretStore::SetFilePath(dir_.File("identity.json"));
    rt::PlayerPrefs::SetFilePath(dir_.File("prefs.json"));
    OVConfigSetting::Reset();  // no settings read by an earlier test stay
    OVConfigSetting::SetAssetPath(std::string(QM_SOURCE_DIR) + "/data/platform/OrvikConfiguration.json");
    // The built-in resources as qmclient ships them: the free-bundle texts.
    std::filesystem::create_directories(dir_.File("res/Singleton"));
    std::filesystem::copy_file(std::string(QM_SOURCE_DIR) +
                                   "/data/resources/Singleton/QmFreeBundleDataManager.template",
                               dir_.File("res/Singleton/QmFreeBundleDataManager.template"),
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(std::string(QM_GAMEDATA_DIR) + "/FreeBundleString.bytes",
                               dir_.File("res/Singleton/FreeBundleString.bytes"),
                               std::filesystem::copy_options::overwrite_existing);
    // The common UI, whose loading screen the flow's chains run through.
    std::filesystem::copy(std::string(QM_SOURCE_DIR) + "/data/ui/windows/Prefabs_UI_Common",
                          dir_.File("res/Prefabs_UI_Common"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::string error;
    embedded_ = loopback::StartEmbeddedDefault(std::string(QM_SOURCE_DIR) + "/data", &error);
    ASSERT_TRUE(embedded_) << error;
    // A login with every tutorial done, so the flow reaches play without playing the home's
    // tutorial; the tutorial's own tests give the sample player's start back.
    auto tutorialsDone = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/tutorials_done.json");
    ASSERT_TRUE(tutorialsDone && embedded_->server->LoadGameReplies(*tutorialsDone, &error)) << error;
    options_.platformServer = embedded_->PlatformUrl();
    options_.cdnAddress = embedded_->CdnUrl();
    options_.bundleFolder = QM_GAMEDATA_DIR;
    options_.resourcesFolder = dir_.File("res");
    options_.splashSeconds = 0.1f;
    options_.settingsFile = std::string(QM_SOURCE_DIR) + "/data/platform/ClientSettings.json";
    QmWireClient();  // as the app does; a test installs its own answers after it
    // The headless screen: boxes are answered as each test decides.
    UiPresenterSeam().Install(std::make_shared<QmHeadlessUiPresenter>());
  }

  void TearDown() override {
    changes_connection_.Disconnect();
    rt::ResetGlobalState();
    if (embedded_) embedded_->server->Stop();
  }


  // Configures the client for the embedded server and loads the logo scene.
  void Begin() {
    std::string error;
    ASSERT_TRUE(QmFlowStart::Configure(options_, &error)) << error;
    changes_connection_ = QmGlobalGameStatusMgr::Get()->StatusChanged().Connect(
        [this](eQmGameStatus, eQmGameStatus status) { changes_.push_back({status, frames_}); });
    QmFlowStart::Begin();
  }

  // Frames until the condition holds or `maxFrames` ran. A frame moves the virtual clock by 1/60 s
  // only while nothing is on its way over the loopback wire (testing_support::WireBusy), else by
  // nothing: a reply lands at the same game time however loaded the machine is, and no watchdog
  // fires before it. `maxFrames` and `frames_` count the frames that moved the clock; the
  // wall-clock bound only stops a case that would otherwise hang.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 1000000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (int i = 0; i < maxFrames;) {
      AnswerNotices();
      if (condition()) return true;
      if (testing_support::WireBusy()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        harness_.Step(1, 0.0);
        std::this_thread::yield();
        continue;
      }
      harness_.Step(1, 1.0 / 60);
      ++frames_;
      ++i;
      if (afterFrame_) afterFrame_();
    }
    return condition();
  }
  // `count` frames of 1/60 s each (nothing on the wire is awaited).
  // Frames that move no game time until `condition` holds or `seconds` of wall time pass: for what
  // comes over the wire unasked (a push answering the player's own action), which the wire's busy
  // count does not see, so that nothing timed in the game runs out before it lands.
  bool RunStillUntil(const std::function<bool()>& condition, double seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      harness_.Step(1, 0.0);
      std::this_thread::yield();
    }
    return true;
  }
  // No request playing or waiting on the main task group and the input free: a touch now is not
  // swallowed by the lock of a queued request that starts under the finger.
  static bool RequestsSettled() {
    const QmTaskGroup* group = QmTask::Get()->RequestTaskGroup();
    return !QmUiServices::IsInputLocked() && (!group || group->CurrentState() != QmTaskGroup::eState::Doing);
  }
  // A finger down at a screen point, held `frames` frames, then up for as many.
  void TapAt(rt::Vector2 at, int frames = 2) {
    rt::InputDevice::TouchDown(0, at);
    RunFrames(frames);
    rt::InputDevice::TouchUp(0);
    RunFrames(frames);
  }
  // A finger on a UI object where the HUD camera shows it, held three frames, then two after.
  void TouchUIObject(rt::GameObject* object);
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      AnswerNotices();
      harness_.Step(1, 1.0 / 60);
      ++frames_;
      if (afterFrame_) afterFrame_();
    }
  }
  // The loopback info desk's welcome notice, answered with OK as a player would, unless a test
  // answers it itself.
  static constexpr int32_t kLoginNotice = 8003;
  bool answerNotices_ = true;
  void AnswerNotices() {
    if (!answerNotices_) return;
    if (auto box = OpenBox(kLoginNotice)) box->Close(QmMsgBoxAnswer::OkYes);
  }
  // The sample home played as on screen: the batching screen, the welcome notice and the download
  // box answered, and the game run until it is Playing (call in ASSERT_NO_FATAL_FAILURE).
  void PlayAsOnScreen() {
    UiPresenterSeam().Install(std::make_shared<BatchingHeadlessUi>());
    QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
    QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
    Begin();
    ASSERT_TRUE(RunUntilStatus(eQmGameStatus::Playing)) << testing::PrintToString(Statuses());
  }
  bool RunUntilStatus(eQmGameStatus status, int maxFrames = 1000000) {
    return RunUntil([status] { return Status() == status; }, maxFrames);
  }
  static eQmGameStatus Status() {
    return QmGlobalGameStatusMgr::IsInstancing() ? QmGlobalGameStatusMgr::Get()->CurrentStatus()
                                                 : eQmGameStatus::None;
  }
  std::vector<eQmGameStatus> Statuses() const {
    std::vector<eQmGameStatus> list;
    for (const Change& change : changes_) list.push_back(change.status);
    return list;
  }
  // The open box whose text id is `id`, if any.
  static std::shared_ptr<QmMsgBox> OpenBox(int32_t id) {
    QmHeadlessUiPresenter* ui = QmHeadlessUi();
    if (!ui) return nullptr;
    for (const auto& box : ui->Shown())
      if (!box->IsClosed() && box->Spec().textId == id) return box;
    return nullptr;
  }
  static int BoxCount(int32_t id) {
    int count = 0;
    if (QmHeadlessUiPresenter* ui = QmHeadlessUi())
      for (const auto& box : ui->Shown()) count += box->Spec().textId == id;
    return count;
  }
  // Frames the game client sent for one uri.
  int FramesFor(const std::string& uri) const {
    int count = 0;
    for (const std::string& frame : embedded_->server->Frames())
      count += frame.find("\"" + uri + "\"") != std::string::npos;
    return count;
  }
  int HttpRequestsFor(const std::string& pathPart) const {
    int count = 0;
    for (const auto& request : embedded_->server->HttpRequests())
      count += request.target.find(pathPart) != std::string::npos;
    return count;
  }
  std::string Documents(const std::string& name) const { return QmUtil::pathForDocumentsFile(name); }

  testing_support::TempDir dir_;
  testing_support::EngineHarness harness_;
  std::unique_ptr<loopback::EmbeddedDefault> embedded_;
  QmFlowStartOptions options_;
  std::vector<Change> changes_;
  rt::ScopedConnection changes_connection_;
  int frames_ = 0;
  // Run after every frame RunUntil and RunFrames step (as the window presents after each).
  std::function<void()> afterFrame_;
};
