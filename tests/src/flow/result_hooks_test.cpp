// The common result hooks every game-server response passes: what each code shows and where
// the status goes, with and without the game data's CmdResult rows.

#include <gtest/gtest.h>

#include "integration/qm_tracking_mgr.h"
#include "runtime/engine/game_object.h"
#include "context/mission/cd_daily_mission.h"

#include "engine_harness.h"
#include "engine_log_capture.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/qm_flow_loading.h"
#include "flow/qm_flow_play_start.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_global_game_status_mgr.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/cmd_result.h"
#include "gamedata/tables/ref_free_bundle_string.h"
#include "network/messages/login_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "runtime/engine/application.h"
#include "temp_dir.h"

namespace {

using S = eQmGameStatus;
using Quenmar::GameData::DBC_CmdResult;
using Quenmar::GameData::QmGameDataMgr;
using Quenmar::GameData::Ref_CmdResult;
using Quenmar::GameData::Ref_FreeBundleString;

// One object stands in for both the platform and the request ports. Its callbacks are answered
// inside the call, so no test waits on a real sign-in, and Do_Login only counts, which lets a test
// tell a second login from the first.
struct NoPorts : IQmFlowPlatform, IQmFlowRequests {
  int logins = 0;
  void Init() override {}
  void StartSignIn() override {}
  void Reconnect(std::function<void(bool)> done) override { done(true); }
  void LogOut(std::function<void()> done) override { done(); }
  void DeleteUser(std::function<void()> done) override { done(); }
  void InitValue() override {}
  void Do_Login() override { ++logins; }
  QmFlowLoginData LoginData() override { return {}; }
  void DropLoginData() override {}
  void SetWaitExtraData(bool) override {}
};

// Every test drives the real status manager and network singletons. Codes go in through the
// network's common hooks, and the outcome is read from the headless boxes, the manager's status
// and the login count.
class ResultHooksTest : public ::testing::Test {
 protected:
  // Reset runs before anything is installed, because the singletons outlive a single test and the
  // ports would otherwise join whatever state was left behind. The status manager is fetched only
  // after that, so mgr_ points at the fresh one.
  void SetUp() override {
    Reset();
    rt::Application::SetRoot(dir_.File("root"));
    ports_ = std::make_shared<NoPorts>();
    FlowPlatformSeam().Install(ports_);
    FlowRequestsSeam().Install(ports_);
    mgr_ = QmGlobalGameStatusMgr::Get();
    QmNetwork::Get()->SetUserID("P1");
    harness_.Step();  // the hooks are registered before the first frame
  }
  void TearDown() override { Reset(); }
  // Shared by SetUp and TearDown. The CmdResult rows and the load-complete flag are cleared
  // together, so each test starts as if no game data had loaded until it calls LoadRows.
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
    DBC_CmdResult::Clear();
    QmGameDataMgr::m_IsDBCLoadComplete = false;
    rt::Application::Reset();
  }
  // CmdResult rows (code, action) as if the game data had loaded.
  static void LoadRows() {
    // The third value of a row is its action: 105 has 0 (none), 108 has 1 (popup only) and 1001
    // has 3 (reconnect). The tests pick their codes by these actions, so changing a row changes
    // what they prove.
    auto built = Quenmar::GameData::QmBuildImage(
        {"CREATE TABLE CmdResult (Result_ID INTEGER, Name_Kor TEXT, ResultAction INTEGER, "
         "Name_Eng TEXT, Name_Jpn TEXT, IsTestData INTEGER);"
         "INSERT INTO CmdResult VALUES (1001, 'a', 3, 'a', 'a', 0), (105, 'b', 0, 'b', 'b', 0), "
         "(108, 'c', 1, 'c', 'c', 0), (109, 'd', 4, 'd', 'd', 0);"},
        "");
    // A failed build leaves the function here, before the empty optional is dereferenced and
    // before the flag claims that the data is loaded.
    ASSERT_TRUE(built.bytes.has_value()) << built.error;
    DBC_CmdResult::LoadByEditor(Quenmar::GameData::MakeImageBytes(std::move(*built.bytes)));
    QmGameDataMgr::m_IsDBCLoadComplete = true;
  }
  // Sends a code through the common post hook with a fixed response type and no response object,
  // so that between two calls only the code differs.
  void Post(Ref_CmdResult code) {
    QmNetwork::Get()->ExecutePostCommonResponse(GetSimpleNoticeRes::StaticTypeInfo(), code, nullptr, false);
  }
  // Lists the text ids of the boxes shown so far in the test, answered ones included, so
  // expectations grow: two boxes answered one after the other still give two entries.
  static std::vector<int32_t> Boxes() {
    std::vector<int32_t> ids;
    for (const auto& box : QmHeadlessUi()->Shown()) ids.push_back(box->Spec().textId);
    return ids;
  }
  // Answers the open box, then runs three frames so that what the answer sets off can take effect
  // before the test looks.
  void Answer(QmMsgBoxAnswer answer) {
    QmHeadlessUi()->AnswerOpen(answer);
    harness_.Step(3);
  }

  // Members are destroyed in reverse order, so the directory used as the application's root
  // outlives the harness.
  testing_support::TempDir dir_;
  testing_support::EngineHarness harness_;
  testing_support::EngineLogCapture log_;
  std::shared_ptr<NoPorts> ports_;
  QmGlobalGameStatusMgr* mgr_ = nullptr;
};

constexpr int32_t kServerError = static_cast<int32_t>(Ref_FreeBundleString::OVGameServer_Error);

// Code 105 is silent here only because its row is loaded with action 0; the next test posts the
// same code without rows and gets a box.
TEST_F(ResultHooksTest, TimeoutsAndSuccessShowNothingAndAnActionOfNoneStaysSilent) {
  LoadRows();
  for (Ref_CmdResult code : {Ref_CmdResult::GAMESERVER_CALLBACK_TIMEOUT, Ref_CmdResult::SUCCESS,
                             Ref_CmdResult::REFRESHED_GAME_DATA, static_cast<Ref_CmdResult>(105)})
    Post(code);
  harness_.Step(3);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(mgr_->CurrentStatus(), S::None);
}

TEST_F(ResultHooksTest, BeforeTheGameDataAnyOtherCodeAsksAndThenLogsInAgain) {
  Post(static_cast<Ref_CmdResult>(105));  // its row would say None, but no row is loaded yet
  harness_.Step(2);
  ASSERT_EQ(Boxes(), std::vector<int32_t>{kServerError});
  // The numeric code is put into the box's text, so 105 arrives as the string "105".
  EXPECT_EQ(QmHeadlessUi()->Shown()[0]->Spec().inserts, std::vector<std::string>{"105"});
  // The box alone changes nothing; the status moves only once it is answered.
  EXPECT_EQ(mgr_->CurrentStatus(), S::None);
  Answer(QmMsgBoxAnswer::OkYes);
  // ReLogin, then at once LoadingLogin (the login scene has no builder in this test).
  EXPECT_EQ(mgr_->CurrentStatus(), S::LoadingLogin);
}

TEST_F(ResultHooksTest, AReconnectActionWhileTheHomeLoadsConnectsAgainAndOnlyAPopupStays) {
  LoadRows();
  for (S s : {S::Splash, S::LoadingLogin, S::Login, S::VersionCheck}) mgr_->SetCurrentStatus(s);
  // Stops the manager's running routines, so that none started by the first statuses moves the
  // status while the rest are set by hand.
  mgr_->StopAllRoutines();
  for (S s : {S::InitGame, S::GameServerConnect, S::LoadingHome}) mgr_->SetCurrentStatus(s);
  // The walk to the home has logged in once already; this is the baseline for the count of 2
  // below.
  ASSERT_EQ(ports_->logins, 1);
  Post(static_cast<Ref_CmdResult>(108));  // OnlyPopup
  harness_.Step(2);
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(mgr_->CurrentStatus(), S::LoadingHome);
  Post(static_cast<Ref_CmdResult>(1001));  // ReConnect
  harness_.Step(2);
  Answer(QmMsgBoxAnswer::OkYes);
  // Waits up to ten frames for the new login instead of relying on an exact frame.
  for (int i = 0; i < 10 && ports_->logins < 2; ++i) harness_.Step();
  EXPECT_EQ(ports_->logins, 2);
  EXPECT_EQ(mgr_->CurrentStatus(), S::GameServerConnect);
  EXPECT_EQ(Boxes(), (std::vector<int32_t>{kServerError, kServerError}));
}

TEST_F(ResultHooksTest, AConflictingLoginShowsItsBoxAndQuits) {
  Post(Ref_CmdResult::INVALID_SESSION_USER_ID);
  // No frame is run between the post and this check: the box is already there when the hook
  // returns.
  ASSERT_EQ(Boxes(), std::vector<int32_t>{static_cast<int32_t>(Ref_FreeBundleString::Login_Conflict)});
  EXPECT_FALSE(rt::Application::IsQuitRequested());
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(rt::Application::IsQuitRequested());
}

// The analytics tracker's provider: the levels it was told.
struct LevelProvider : QmTrackingBase {
  // Borrowed from the test, which must set it before a level is told, as LevelUp uses it
  // unchecked.
  std::vector<int32_t>* tracked = nullptr;
  void LevelUp(int32_t level) override { tracked->push_back(level); }
};

TEST_F(ResultHooksTest, LevelUpsOfASubInfoReachTheAnalyticsTrackerOnlyInPlay) {
  std::vector<int32_t> tracked;
  QmTrackingMgr* tracking = QmTrackingMgr::Get();
  ASSERT_NE(tracking, nullptr);
  auto* provider = tracking->GetGameObject()->AddComponent<LevelProvider>();
  provider->tracked = &tracked;
  tracking->trackingList.emplace_back(provider);
  Res_OrvikSubInfo sub;
  sub.levelUpInfos.emplace();
  for (int level : {6, 7, 8}) {
    auto info = std::make_shared<LevelUpInfo>();
    info->level = level;
    sub.levelUpInfos->push_back(info);
  }
  // The same record is sent twice and only the status differs. The final list of exactly 6, 7, 8
  // also shows that the first sending was not kept for later, which would have given six entries.
  QmNetwork::Get()->ExecuteBasePreCommonResponse(nullptr, &sub, false);
  EXPECT_TRUE(tracked.empty());  // loading: not applied
  mgr_->SetCurrentStatus(S::Playing);
  QmNetwork::Get()->ExecuteBasePreCommonResponse(nullptr, &sub, false);
  EXPECT_EQ(tracked, (std::vector<int32_t>{6, 7, 8}));
}

TEST_F(ResultHooksTest, AChangedMissionRecordOfASubInfoJoinsTheDaysMissionsInPlay) {
  auto step = [](int32_t state) {
    auto s = std::make_shared<UserDailyMissionStep>();
    s->state = state;
    return s;
  };
  auto login = std::make_shared<UserDailyMissionInfo>();
  login->userDailyMissionSteps.emplace();
  (*login->userDailyMissionSteps)[1] = step(0);
  CDDailyMissionMain::Get()->DataInit(login, true);
  Res_OrvikSubInfo sub;
  sub.changeDailyMissionInfo = std::make_shared<UserDailyMissionInfo>();
  // The change uses key 2 while the login data holds key 1, so joining gives two steps where
  // replacing would leave one.
  sub.changeDailyMissionInfo->userDailyMissionSteps.emplace();
  (*sub.changeDailyMissionInfo->userDailyMissionSteps)[2] = step(1);
  QmNetwork::Get()->ExecuteBasePreCommonResponse(nullptr, &sub, false);
  EXPECT_EQ(CDDailyMissionMain::Get()->CurrentDailyMissionInfo->userDailyMissionSteps->size(), 1u);
  mgr_->SetCurrentStatus(S::Playing);
  QmNetwork::Get()->ExecuteBasePreCommonResponse(nullptr, &sub, false);
  EXPECT_EQ(CDDailyMissionMain::Get()->CurrentDailyMissionInfo->userDailyMissionSteps->size(), 2u);
  // The fixture's Reset does not name the daily mission singletons, so this test clears what it
  // put there.
  ResetDailyMissionSingletons();
}

// While a tutorial runs, the tutorial manager keeps the type of each successful response; no
// other code and no response outside a tutorial is kept; every response goes on.
TEST_F(ResultHooksTest, TheTutorialKeepsTheTypesOfSuccessfulResponsesWhileItRuns) {
  struct Tutorial : QmUINoTutorial {
    bool running = false;
    bool IsStartTutorial() override { return running; }
  };
  auto installed = std::make_shared<Tutorial>();
  // Keeps a way to the installed object, so the test can switch the tutorial on after handing it
  // over.
  Tutorial& tutorial = *installed;
  UITutorialSeam().Install(installed);
  std::vector<std::string> kept;
  TutorialResponseRecordSeam().Install(QmTutorialResponseRecord([&](const rt::TypeInfo& type) { kept.push_back(type.Name()); }));
  const rt::TypeInfo& type = GetSimpleNoticeRes::StaticTypeInfo();
  // The value returned with no tutorial running is the reference: the calls below must return the
  // same, so recording does not alter how a response goes on.
  const int32_t next = mgr_->GameServer_PreCommonResult(type, Ref_CmdResult::SUCCESS);
  EXPECT_TRUE(kept.empty()) << "no tutorial running";
  tutorial.running = true;
  EXPECT_EQ(mgr_->GameServer_PreCommonResult(type, Ref_CmdResult::SUCCESS), next);
  EXPECT_EQ(mgr_->GameServer_PreCommonResult(type, Ref_CmdResult::REFRESHED_GAME_DATA), next);
  // Two responses passed while the tutorial ran, but only the SUCCESS one left its type.
  EXPECT_EQ(kept, (std::vector<std::string>{type.Name()}));
  // The recorder holds a reference to the local list, so it has to go before the test returns.
  TutorialResponseRecordSeam().Reset();
}

}  // namespace
