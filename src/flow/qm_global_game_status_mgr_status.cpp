// The status manager's status: the setter (checked against the table of allowed transitions,
// a change outside it reported and made all the same), the work each status starts, and the
// stops of a re-login, a reconnect and a failure box.

#include "flow/qm_global_game_status_mgr.h"

#include "context/option/cd_game_option.h"
#include "field/depth/qm_global_setting_depth_mgr.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/prologue/qm_prologue_mgr.h"
#include "flow/qm_flow_loading.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_steps.h"
#include "flow/scenes/qm_start_base.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group_manager.h"
#include "foundation/task/qm_task_steps.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_string.h"
#include "network/qm_network.h"
#include "runtime/base/format.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene_manager.h"

using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_FreeBundleString;

namespace {

std::string StatusName(eQmGameStatus status) { return rt::EnumToString(status); }

}  // namespace

// The order matters: the status is stored first, then the start script, the listeners and the
// status's own work follow. That work may call this setter again, so a caller can find a later
// status on return: after SetCurrentStatus(ReLogin) the current status is already LoadingLogin.
void QmGlobalGameStatusMgr::SetCurrentStatus(eQmGameStatus status) {
  // Setting the same status twice does not start its work twice; to run Login again, another
  // status has to come between.
  if (status == m_currentStatus) return;
  // Outside the playing statuses a reconnect is dropped without a report. RequestReConnect covers
  // the loading statuses by going round this setter.
  if (status == eQmGameStatus::ReConnect && !CurrentStatusIsPlaying()) return;
  const eQmGameStatus previous = m_currentStatus;
  if (!statusAllow_.IsAllowed(previous, status)) {
    const std::string reason =
        rt::Format("[ from={0}, to={1} ]", {StatusName(previous), StatusName(status)});
    QmUtil::Fabric_Exception("QmGlobalGameStatusMgr Status Change Error", reason, 2);
    rt::Debug::LogWarning("QmGlobalGameStatusMgr Status Change Error " + reason);
  }
  // Stored before anyone is told, so that a handler asking CurrentStatus() gets the new value.
  m_currentStatus = status;
  // Leaving VersionCheck by whatever way lets go of its packet wait. Were it kept, the next
  // VersionCheck would find the lock held and start no routine.
  if (previous == eQmGameStatus::VersionCheck) versionCheckHold_.reset();
  if (QmStartBase* start = QmStartBase::CurrentStart()) start->OnStatusChanged(previous, status);
  rt::Debug::Log("QmGlobalGameStatusMgr status " + StatusName(status));
  // Raised before the status's work starts. In a re-login from Playing, listeners get (Playing,
  // ReLogin) and then (ReLogin, LoadingLogin); with the two lines swapped, the inner change would
  // reach them first.
  statusChanged_.Raise(previous, status);
  RunStatusAction(previous, status);
}

void QmGlobalGameStatusMgr::RunStatusAction(eQmGameStatus previous, eQmGameStatus status) {
  (void)previous;
  using S = eQmGameStatus;
  switch (status) {
    case S::LoadingLogin:
      rt::SceneManager::LoadScene(rt::EnumToString(eQmSceneType::MainLogin));
      break;
    case S::Login:
      StartRoutine(_Login());
      break;
    case S::VersionCheck: {
      // Asked before the hold below is taken, or it would find its own. If the lock is held
      // already, the status stays VersionCheck and no second routine starts.
      if (QmUiServices::IsPacketWaitHeld(eQmLock::_VersionCheck)) {
        QmUtil::Fabric_Exception("QmGlobalGameStatusMgr.CurrentStatus",
                                 "IsGlobalInputLock(eQmLock._VersionCheck) = true", 2);
        break;
      }
      // Kept as shared_ptr<void>, so the header need not know the hold's type.
      versionCheckHold_ =
          std::make_shared<QmPacketWaitHold>(QmUiServices::RaisePacketWait(eQmLock::_VersionCheck));
      StartRoutine(_VersionCheck());
      break;
    }
    case S::InitGame:
      // Its step reports the outcome: a failed initialisation stops the chain.
      break;
    case S::GameServerConnect:
      QmFlowPorts::Requests().InitValue();
      // The network core's id before any sign-in is its placeholder, which is no player.
      if (QmNetwork::Get() && !QmNetwork::Get()->UserID().empty() &&
          QmNetwork::Get()->UserID() != "QmNetwork.NoUser") {
        QmFlowPorts::Requests().Do_Login();
      } else {
        // Without a player there is no login request. The box's OK quits the application, and
        // StopAt leaves the reason readable in StoppedAt().
        QmString::MsgBoxOk("InValid PlayerID!!",
                           [](QmMsgBox&, QmMsgBoxAnswer) { QmUtil::ApplicationQuit(); });
        StopAt("InValid PlayerID!!");
      }
      break;
    case S::LoadingPrologue: {
      std::vector<std::shared_ptr<QmTask_Base>> steps;
      // The game data comes first, then the sprite wait if preloading is used, then the prologue
      // step: three steps with preloading, two without.
      steps.push_back(std::make_shared<QmTask_PreLoadingGameData>(QmTask::LARGE_TASK_AMOUNT));
      if (UsePreLoading())
        steps.push_back(std::make_shared<QmTask_Enumerator>(
            QmNamedRoutine{"_WaitPreLoadingAsync", _WaitPreLoadingAsync()}, 10));
      steps.push_back(std::make_shared<QmTask_LoadingPrologue>());
      RunLoading(eQmSceneType::MainPrologue,
                 static_cast<int32_t>(eQmLoadingOption::LoadLevel) |
                     static_cast<int32_t>(eQmLoadingOption::FadeInOut) |
                     static_cast<int32_t>(eQmLoadingOption::Tip_Priority),
                 std::move(steps));
      QmFlowLoading::Get().SetTip(QmString::Get(Ref_FreeBundleString::Loading_Opening).value_or(""));
      break;
    }
    case S::Prologue:
      ResetLocalDatas();
      QmPrologueMgr::OnStatusPrologue();
      break;
    case S::Prologue_AfterCreateAccount:
      QmPrologueMgr::OnStatusAfterCreateAccount();
      break;
    case S::LoadingHome:
      RunLoading(eQmSceneType::MainRoom,
                 static_cast<int32_t>(eQmLoadingOption::LoadLevel) |
                     static_cast<int32_t>(eQmLoadingOption::MainLoadingWindow) |
                     static_cast<int32_t>(eQmLoadingOption::Tip_Priority),
                 {});
      break;
    // Loads no scene and does not go through RunLoading: its steps are put straight on the main
    // task group.
    case S::PlayingStart: {
      QmGlobalSettingDepthMgr::Get();  // the field's depth sort runs from the first frame of play
      QmTask* task = QmTask::Get();
      task->AddTaskAtNext(std::make_shared<QmTask_PreLoadingGameData>(QmTask::LARGE_TASK_AMOUNT));
      if (UsePreLoading())
        task->AddTaskAtNext(std::make_shared<QmTask_Enumerator>(
            QmNamedRoutine{"_WaitPreLoadingAsync", _WaitPreLoadingAsync()}, 10));
      task->AddTaskAtNext(std::make_shared<QmTask_Enumerator>(
          QmNamedRoutine{"_PlayingStart", _PlayingStart()}, QmTask::DEFAULT_TASK_AMOUNT,
          QmTask::LARGE_TASK_AMOUNT));
      break;
    }
    case S::LogOut:
      // The status stays LogOut until the platform calls back. Only then is the last user
      // forgotten and the login scene loaded.
      QmFlowPorts::Platform().LogOut([this] {
        SaveConfigAndForgetLastUser();
        NoteLoginNotice(true, false);
        SetCurrentStatus(eQmGameStatus::LoadingLogin);
      });
      break;
    case S::ReLogin:
      StopForReLogin(true);
      SaveConfigAndForgetLastUser();
      SetCurrentStatus(eQmGameStatus::LoadingLogin);
      break;
    case S::ReConnect:
      // The manager's own routines keep running here, unlike in a re-login. The stop must come
      // before the connect steps are added, since StopAllTaskGroup would end those too.
      StopForReLogin(false);
      AddGameServerReConnectTask();
      break;
    case S::Leave:
      QmFlowPorts::Platform().DeleteUser([this] {
        // Done inside the callback, so nothing is stopped or saved until the platform has answered
        // the deletion.
        StopForReLogin(true);
        SaveConfigAndForgetLastUser();
        NoteLoginNotice(false, true);
        SetCurrentStatus(eQmGameStatus::LoadingLogin);
      });
      break;
    case S::LoadingPlatform:
      rt::SceneManager::LoadScene(rt::EnumToString(eQmSceneType::MainPlatform),
                                  rt::LoadSceneMode::Additive);
      break;
    default:
      break;
  }
}

// Shared by ReLogin, ReConnect and Leave. The IsInstancing checks limit the stop to managers that
// already exist.
void QmGlobalGameStatusMgr::StopForReLogin(bool stopOwnRoutines) {
  if (QmTaskGroupManager::IsInstancing()) QmTaskGroupManager::Get()->StopAllTaskGroup();
  if (QmNetwork::IsInstancing()) QmNetwork::Get()->StopAllRoutines();
  if (stopOwnRoutines) StopAllRoutines();
  QmUiServices::ClearGlobalInputLock();
  QmUiServices::ClearPacketWaitWindow();
  // Normally empty by now, as leaving VersionCheck has dropped it; resetting an empty pointer does
  // nothing.
  versionCheckHold_.reset();
  stoppedAt_.clear();
  // The stopped chain's hide step will not run: the loading screen starts afresh.
  QmFlowLoading::Get().InitLoading();
  // Per-login state of the notice bar goes with the login.
  ClearNoticeBarForLogin();
}

void QmGlobalGameStatusMgr::SaveConfigAndForgetLastUser() {
  QmGlobalLocalDBMgr::Get().SaveConfig();
  // Emptied before SaveOption, so that the stored options hold no last user either.
  QmGlobalLocalDBMgr::Get().Option().LastUserID = "";
  QmGlobalLocalDBMgr::Get().SaveOption();
}

// Playing statuses take the normal setter, three loading statuses the direct way below, and in
// others, such as Login, the request has no effect.
void QmGlobalGameStatusMgr::RequestReConnect() {
  using S = eQmGameStatus;
  if (CurrentStatusIsPlaying()) {
    SetCurrentStatus(S::ReConnect);
    return;
  }
  // During the game server's part of the loading the table would drop the reconnect and leave
  // the loading waiting for ever: the connect chain runs again instead.
  if (m_currentStatus == S::GameServerConnect || m_currentStatus == S::LoadingHome ||
      m_currentStatus == S::PlayingStart) {
    const S previous = m_currentStatus;
    // Written directly because SetCurrentStatus would drop it. The table and the start script are
    // passed over; the listeners are still told, and the two calls below repeat the ReConnect
    // status's work.
    m_currentStatus = S::ReConnect;
    rt::Debug::Log("QmGlobalGameStatusMgr status ReConnect (from " + StatusName(previous) + ")");
    statusChanged_.Raise(previous, S::ReConnect);
    StopForReLogin(false);
    AddGameServerReConnectTask();
  }
}

// Only records and logs; it halts no routine or task. The key stays until ClearStoppedAt or
// StopForReLogin empties it.
void QmGlobalGameStatusMgr::StopAt(const std::string& key) {
  stoppedAt_ = key;
  rt::Debug::LogWarning("QmGlobalGameStatusMgr stopped at " + key);
}

// ---- The loading screen ----

void QmGlobalGameStatusMgr::RunLoading(eQmSceneType scene, int32_t options,
                                       std::vector<std::shared_ptr<QmTask_Base>> before) {
  QmFlowLoading::Get().Run(scene, options, std::move(before));
}
