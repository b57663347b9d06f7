// The status machine on its own: the transition table and what it reports, the statuses it
// drops, the version-check lock, the housekeeping's pacing and the back key.

#include <gtest/gtest.h>

#include <algorithm>

#include "build_paths.h"
#include "engine_harness.h"
#include "engine_log_capture.h"
#include "field/depth/qm_global_setting_depth_mgr.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/qm_flow_loading.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/qm_field_templates.h"
#include "flow/qm_start_up_chain.h"
#include "flow/qm_status_housekeeping.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/qm_network.h"
#include "flow/qm_flow_options.h"
#include "foundation/task/qm_progress_print.h"
#include "gamedata/framework/qm_image_bytes.h"
#include "gamedata/world/field_list.h"
#include "runtime/base/file_io.h"
#include "gamedata/tables/ref_free_bundle_string.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "runtime/engine/time.h"
#include "temp_dir.h"

namespace {

using S = eQmGameStatus;

// A platform and request module that only count what the flow asks of them.
struct CountingPorts : IQmFlowPlatform, IQmFlowRequests {
  int inits = 0, signIns = 0, logins = 0;
  void Init() override { ++inits; }
  void StartSignIn() override { ++signIns; }
  // Answers inside the call, so the reconnect chain's platform step needs no frame of its own and
  // reports success.
  void Reconnect(std::function<void(bool)> done) override { done(true); }
  void LogOut(std::function<void()> done) override { done(); }
  void DeleteUser(std::function<void()> done) override { done(); }
  void InitValue() override {}
  void Do_Login() override { ++logins; }
  // Empty login data: the tests here look at whether a login was asked for, not at what it
  // carried.
  QmFlowLoginData LoginData() override { return {}; }
  void DropLoginData() override {}
  void SetWaitExtraData(bool) override {}
};

// The fixture behind every test in this group. It clears the static flow state on both sides of a
// test, routes the platform and request seams into one counting object, and records each status
// change as a from/to pair in changes_. Frames pass only when a test steps harness_, so whatever a
// status does before the first step happened inside SetCurrentStatus itself.
class StatusMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The managers and ports are static and outlive a test, so state left by an earlier one is
    // cleared before anything is installed.
    Reset();
    rt::Application::SetRoot(dir_.File("root"));
    ports_ = std::make_shared<CountingPorts>();
    // One object serves both seams, so ports_ holds the counts from the platform side and the
    // request side together.
    FlowPlatformSeam().Install(ports_);
    FlowRequestsSeam().Install(ports_);
    mgr_ = QmGlobalGameStatusMgr::Get();
    ASSERT_NE(mgr_, nullptr);
    connection_ = mgr_->StatusChanged().Connect(
        [this](S from, S to) { changes_.push_back({from, to}); });
  }
  void TearDown() override {
    // The listener captures this and writes to changes_, so it goes before the resets can touch
    // the manager it listens to.
    connection_.Disconnect();
    Reset();
  }
  static void Reset() {
    QmGlobalGameStatusMgr::ResetForTests();
    QmGlobalTimeMgr::ResetForTests();
    QmGlobalUserMgr::ResetForTests();
    QmGlobalLocalDBMgr::ResetForTests();
    QmFlowPorts::Reset();
    QmFlowLoading::Reset();
    QmTask::Reset();
    QmTaskGroupManager::Reset();
    QmUiServices::Reset();
    QmNetwork::ResetForTests();
    QmGlobalSettingDepthMgr::Reset();
    rt::Application::Reset();
  }
  // Counts the logged transition errors that contain the given part. An empty part is found in
  // every string, so Reports("") counts all of them.
  int Reports(const std::string& part) {
    auto lines = log_.Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
      return line.text.find("Status Change Error") != std::string::npos &&
             line.text.find(part) != std::string::npos;
    }));
  }
  // Forces a status without its action, through the table's own route.
  void Walk(std::initializer_list<S> statuses) {
    // Each status takes the same path as any other change: listeners hear every step, a pair
    // missing from the table is reported, and a walk that ends in Login starts the login wait the
    // logout test needs.
    for (S s : statuses) mgr_->SetCurrentStatus(s);
  }

  testing_support::TempDir dir_;
  testing_support::EngineHarness harness_;
  testing_support::EngineLogCapture log_;
  std::shared_ptr<CountingPorts> ports_;
  QmGlobalGameStatusMgr* mgr_ = nullptr;
  std::vector<std::pair<S, S>> changes_;
  // Declared last and so destroyed first, before the changes_ vector its listener writes to.
  rt::ScopedConnection connection_;
};

TEST_F(StatusMachineTest, TheTableHoldsItsFortyEightPairsAndOnlyThose) {
  EXPECT_EQ(mgr_->StatusAllowCount(), 48u);
  struct Case {
    S from, to;
    bool allowed;
  };
  // Pairs have a direction: Login to VersionCheck is allowed while the way back is not, and
  // GameServerConnect and ReConnect need an entry each way. A status paired with itself, such as
  // Playing, has no entry.
  for (const Case& c : {Case{S::None, S::Splash, true}, Case{S::Splash, S::LoadingLogin, true},
                        Case{S::Login, S::VersionCheck, true}, Case{S::VersionCheck, S::InitGame, true},
                        Case{S::GameServerConnect, S::ReConnect, true},
                        Case{S::ReConnect, S::GameServerConnect, true},
                        Case{S::Playing, S::LoadingHome, false}, Case{S::VersionCheck, S::Login, false},
                        Case{S::LoadingHome, S::ReConnect, false}, Case{S::Playing, S::Playing, false}}) {
    EXPECT_EQ(mgr_->IsStatusAllow(c.from, c.to), c.allowed)
        << rt::EnumToString(c.from) << " -> " << rt::EnumToString(c.to);
  }
  EXPECT_FALSE(mgr_->RegisterStatusAllow(S::None, S::Splash));  // already there
  // The refused duplicate must leave the count as it was.
  EXPECT_EQ(mgr_->StatusAllowCount(), 48u);
}

TEST_F(StatusMachineTest, AChangeOutsideTheTableIsReportedAndMadeTheSameStatusDoesNothing) {
  mgr_->SetCurrentStatus(S::Splash);
  EXPECT_EQ(Reports(""), 0);
  mgr_->SetCurrentStatus(S::Splash);  // again: no report, no change, no action
  EXPECT_EQ(changes_.size(), 1u);
  // The table does not block a change: the error is logged, yet the status moves and listeners are
  // told, which makes this the second entry in changes_ after None to Splash.
  mgr_->SetCurrentStatus(S::Login_Tollo);  // not from Splash
  EXPECT_EQ(mgr_->CurrentStatus(), S::Login_Tollo);
  EXPECT_EQ(Reports("[ from=Splash, to=Login_Tollo ]"), 1);
  EXPECT_EQ(changes_.size(), 2u);
}

TEST_F(StatusMachineTest, AReconnectIsTakenOnlyInPlayAndLeavingTheVersionCheckFreesItsLock) {
  mgr_->SetCurrentStatus(S::VersionCheck);  // from None: reported, made
  // The lock is taken within the status change, as no frame has been stepped yet.
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::_VersionCheck));
  EXPECT_EQ(Reports("to=VersionCheck"), 1);
  mgr_->StopAllRoutines();  // the check itself is not under test here
  mgr_->SetCurrentStatus(S::InitGame);
  // Leaving the status is what frees the lock; the check's own routine was stopped above and can
  // no longer do it.
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_VersionCheck));

  mgr_->SetCurrentStatus(S::PlayingStart);
  // Unlike a pair missing from the table, a reconnect outside play is not made at all: the status
  // stays at PlayingStart.
  mgr_->SetCurrentStatus(S::ReConnect);
  EXPECT_EQ(mgr_->CurrentStatus(), S::PlayingStart);
  mgr_->SetCurrentStatus(S::Playing);
  mgr_->SetCurrentStatus(S::ReConnect);
  EXPECT_EQ(mgr_->CurrentStatus(), S::ReConnect);
  // The reconnect chain's platform step answers at once; its status step logs in again.
  for (int i = 0; i < 10 && ports_->logins == 0; ++i) harness_.Step();
  // With no login counted the loop above runs its full ten frames, enough for the chain to pass
  // from ReConnect to GameServerConnect.
  EXPECT_EQ(mgr_->CurrentStatus(), S::GameServerConnect);
  EXPECT_EQ(ports_->logins, 0);  // no user id: the flow stops at its box instead
  EXPECT_EQ(mgr_->StoppedAt(), "InValid PlayerID!!");
  // With a signed-in player the login goes out.
  QmNetwork::Get()->SetUserID("P1");
  // The table does allow GameServerConnect to ReConnect, so it is the separate in-play rule that
  // drops this one.
  mgr_->SetCurrentStatus(S::ReConnect);  // dropped: not in play
  mgr_->SetCurrentStatus(S::Playing);
  mgr_->SetCurrentStatus(S::ReConnect);
  // Ends at the first login; the cap of ten frames turns a missing login into a failed check
  // instead of an endless loop.
  for (int i = 0; i < 10 && ports_->logins == 0; ++i) harness_.Step();
  EXPECT_EQ(ports_->logins, 1);
  // The stop reason from the earlier attempt must not survive a login that goes out.
  EXPECT_TRUE(mgr_->StoppedAt().empty());
}

TEST_F(StatusMachineTest, TheLoginStatusWaitsForTheSplashThenResetsThePlatformAndSignsIn) {
  Walk({S::Splash, S::LoadingLogin});
  harness_.Step();  // the login scene has no builder here; the status is set by hand
  mgr_->SetCurrentStatus(S::Login);
  // With the splash unfinished the wait must hold however many frames pass, so neither Init nor
  // login-ready may show up.
  harness_.Step(5);
  EXPECT_EQ(ports_->inits, 0);
  EXPECT_FALSE(QmFlowPorts::IsLoginReady());
  QmFlowPorts::SetSplashFinished(true);
  harness_.Step(3);
  EXPECT_EQ(ports_->inits, 1);
  EXPECT_TRUE(QmFlowPorts::IsLoginReady());
}

TEST_F(StatusMachineTest, ALogoutNoticeIsShownOnceAndAnyCloseEndsTheWait) {
  // Set before Login is entered, because the notice belongs to that status's start. The splash is
  // marked finished too, which leaves the notice as the one thing to wait for.
  mgr_->StartUp().IsLogOut = true;
  QmFlowPorts::SetSplashFinished(true);
  Walk({S::Splash, S::LoadingLogin, S::Login});
  harness_.Step(3);
  QmHeadlessUiPresenter* ui = QmHeadlessUi();
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0]->Spec().textId,
            static_cast<int32_t>(Quenmar::GameData::Ref_FreeBundleString::Option_Logout_Success));
  EXPECT_FALSE(QmFlowPorts::IsLoginReady());
  ui->AnswerOpen(QmMsgBoxAnswer::Cancel);  // closed another way than OK
  harness_.Step(2);
  EXPECT_TRUE(QmFlowPorts::IsLoginReady());
  // The flag is used up by the notice, so a later login does not show it again.
  EXPECT_FALSE(mgr_->StartUp().IsLogOut);
}

TEST_F(StatusMachineTest, UnloadingAndCollectionRunOnRequestAtMostOncePerSecondOfFixedSteps) {
  const float step = rt::Time::FixedDeltaTime();
  ASSERT_GT(step, 0);
  harness_.Step(60);  // the counters pass one second
  QmStatusHousekeeping::IsGC_RoomEdit = true;
  harness_.Step();
  // The room-edit request asks for a collection without an unload.
  EXPECT_EQ(mgr_->CollectCount(), 1);
  EXPECT_EQ(mgr_->UnloadCount(), 0);
  // A second request right away waits until a second of fixed steps has gathered again.
  QmStatusHousekeeping::IsGC_UIModeInit = true;
  // This request asks for both. Each has its own counter: the collection's was restarted one frame
  // ago, while the unload's has been gathering since the start.
  harness_.Step();
  EXPECT_EQ(mgr_->CollectCount(), 1);
  EXPECT_EQ(mgr_->UnloadCount(), 1);  // the unload counter had its second
  // Counts one fixed step a frame. With a step of 0.02, for example, this is 50 + 1 = 51: the
  // frame above and the next 49 make 50 without a second collection, and two more bring it.
  const int framesPerSecond = static_cast<int>(1.0f / step) + 1;
  harness_.Step(framesPerSecond - 2);
  EXPECT_EQ(mgr_->CollectCount(), 1);
  harness_.Step(2);
  EXPECT_EQ(mgr_->CollectCount(), 2);
  // Nothing more is due.
  harness_.Step(framesPerSecond * 2);
  // Two further seconds change nothing, since a request is cleared once it has run.
  EXPECT_EQ(mgr_->CollectCount(), 2);
  EXPECT_EQ(mgr_->UnloadCount(), 1);
}

TEST_F(StatusMachineTest, TheBackKeyOpensAndThenClosesTheQuitBoxButNotBeforeTheLogin) {
  const int32_t quitAsk = static_cast<int32_t>(Quenmar::GameData::Ref_FreeBundleString::Game_Quit_Ask);
  mgr_->SetCurrentStatus(S::Splash);
  rt::InputDevice::Back();
  harness_.Step(2);
  EXPECT_TRUE(QmHeadlessUi()->Shown().empty());
  mgr_->SetCurrentStatus(S::Login_Tollo);  // past the login scene, with no work of its own
  // The box list is compared with its size at this point, so a box shown earlier would not upset
  // the check.
  const size_t before = QmHeadlessUi()->Shown().size();
  rt::InputDevice::Back();
  harness_.Step(2);
  ASSERT_EQ(QmHeadlessUi()->Shown().size(), before + 1);
  auto box = QmHeadlessUi()->Shown().back();
  EXPECT_EQ(box->Spec().textId, quitAsk);
  EXPECT_FALSE(box->IsClosed());
  rt::InputDevice::Back();
  harness_.Step(2);
  // The second key press answers the open box with Cancel, so the application is not asked to
  // quit.
  EXPECT_EQ(box->Answer(), std::optional<QmMsgBoxAnswer>(QmMsgBoxAnswer::Cancel));
  EXPECT_FALSE(rt::Application::IsQuitRequested());
}

// A window with a back button takes the key before the quit question, and the block flag keeps
// it from both.
TEST_F(StatusMachineTest, TheBackKeyClosesTheWindowWithABackButtonBeforeAskingToQuit) {
  mgr_->SetCurrentStatus(S::Login_Tollo);
  rt::GameObject* window = rt::GameObject::Create("Window");
  window->AddComponent<rt::ui::UIPanel>()->SetDepth(30);
  rt::GameObject* back = rt::GameObject::Create("Btn_Close");
  back->SetParent(window, false);
  int closes = 0;
  // The handler acts through the button's own click, so closes counts the key presses that reached
  // the window.
  back->AddComponent<rt::ui::UIButton>()->onClick.emplace_back(rt::ui::EventDelegate([&] {
    ++closes;
    window->SetActive(false);
  }));
  back->AddComponent<QmUIBackButtonHandler>();
  const size_t before = QmHeadlessUi()->Shown().size();
  QmUIBackButtonHandler::BlockExecuteBackButtonHandler = true;
  rt::InputDevice::Back();
  harness_.Step(2);
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(QmHeadlessUi()->Shown().size(), before) << "a blocked key asks nothing";
  QmUIBackButtonHandler::BlockExecuteBackButtonHandler = false;
  rt::InputDevice::Back();
  harness_.Step(2);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(window->ActiveSelf());
  EXPECT_EQ(QmHeadlessUi()->Shown().size(), before) << "the window took the key";
  // With the window gone the key asks whether to quit.
  rt::InputDevice::Back();
  harness_.Step(2);
  ASSERT_EQ(QmHeadlessUi()->Shown().size(), before + 1);
  EXPECT_EQ(QmHeadlessUi()->Shown().back()->Spec().textId,
            static_cast<int32_t>(Quenmar::GameData::Ref_FreeBundleString::Game_Quit_Ask));
  // The block flag is static and the fixture's Reset does not name this class, so it is cleared
  // here for the tests that follow.
  QmUIBackButtonHandler::Reset();
}

TEST_F(StatusMachineTest, AFieldChangeOnALowMemoryDeviceWaitsInSlicesAndItsBarNeverGoesBack) {
  auto image = rt::ReadAllBytes(std::string(QM_GAMEDATA_DIR) + "/GameData.bytes");
  ASSERT_TRUE(image);
  Quenmar::GameData::DBC_FieldList::LoadByEditor(Quenmar::GameData::MakeImageBytes(*image));
  // The loads below need real rows, so a missing field 1 ends the test here.
  ASSERT_NE(Quenmar::GameData::DBC_FieldList::GetData(1, false), nullptr);
  // Replaces one option, the total wait of 2.5 s, and gives no value for any other name.
  QmFlowOptions::SetSource([](const std::string& name) -> std::optional<double> {
    if (name == "FieldChangeWaitSeconds") return 2.5;
    return std::nullopt;
  });
  std::vector<float> progress;
  auto print = std::make_shared<QmProgressPrint>([&](float v, bool) { progress.push_back(v); }, 0.0f, 1.0f);
  auto run = [&](int32_t field) {
    progress.clear();
    rt::RoutineHandle loading = mgr_->StartRoutine(mgr_->_FieldPrefabLoading(field, 0, print));
    // At 0.05 s a frame the cap is 100 s of game time, far above the 2.5 s wait, so a load that
    // hangs fails the check below.
    for (int i = 0; i < 2000 && loading.IsRunning(); ++i) harness_.Step(1, 0.05);
    EXPECT_FALSE(loading.IsRunning());
  };
  // The first field of a run loads at once.
  run(1);
  EXPECT_EQ(progress, std::vector<float>{1.0f});
  // The same field again: nothing.
  run(1);
  EXPECT_TRUE(progress.empty());
  // Another field on a low-memory device: 1 s, 1 s and 0.5 s slices; the bar holds at its
  // highest value instead of falling back to 0.7.
  mgr_->MemoryKind = 1;
  run(2);
  // After 0.1 and 0.3 each of the three slices adds 0.16, the half-second one as much as the
  // others: 0.46, 0.62, 0.78. The second 0.78 is the 0.7 report held at the highest value so far,
  // and 1.0 ends the load.
  const std::vector<float> expected = {0.1f, 0.3f, 0.46f, 0.62f, 0.78f, 0.78f, 1.0f};
  // Must stop the test on a mismatch, because the loop below indexes progress by the expected
  // size.
  ASSERT_EQ(progress.size(), expected.size()) << testing::PrintToString(progress);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-5) << i;
  EXPECT_EQ(QmFieldTemplates::ShownFieldId, 2);
  // The option source and the field list are static and not part of the fixture's Reset, so both
  // are put back here.
  QmFlowOptions::SetSource(nullptr);
  Quenmar::GameData::DBC_FieldList::Clear();
}

TEST_F(StatusMachineTest, PlayStartMakesTheFieldsDepthSortManager) {
  EXPECT_FALSE(QmGlobalSettingDepthMgr::IsInstancing());
  mgr_->SetCurrentStatus(S::InitGame);
  EXPECT_FALSE(QmGlobalSettingDepthMgr::IsInstancing()) << "not before play starts";
  mgr_->StopAllRoutines();
  mgr_->SetCurrentStatus(S::PlayingStart);
  // No frame is stepped after the change, so the manager has to be made within SetCurrentStatus.
  ASSERT_TRUE(QmGlobalSettingDepthMgr::IsInstancing());
  QmGlobalSettingDepthMgr* made = QmGlobalSettingDepthMgr::Get();
  EXPECT_EQ(made->GetGameObject()->Name(), "QmGlobalSettingDepthMgr");
}

}  // namespace
