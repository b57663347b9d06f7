#include "flow/qm_global_game_status_mgr.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/hud/cd_hud_display.h"
#include "context/level/cd_level_up_result.h"
#include "context/mission/cd_daily_mission.h"
#include "context/option/cd_game_option.h"
#include "context/profile/cd_profile.h"
#include "context/trade/qm_trade_ports.h"
#include "context/user/cd_user.h"
#include "runtime/base/file_io.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/managers/qm_ng_word_mgr.h"
#include "flow/patch/qm_patcher.h"
#include "flow/windows/qm_flow_windows.h"
#include "flow/qm_flow_loading.h"
#include "flow/qm_flow_options.h"
#include "flow/qm_flow_ui_events.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_play_start.h"
#include "ui/framework/qm_ui_framework_neighbours.h"
#include "ui/framework/common/qm_ui_global_common.h"
#include "ui/framework/handlers/qm_ui_widget_handlers.h"
#include "ui/kit/qm_ui_touch_hider.h"
#include "runtime/ui/events/ui_camera.h"
#include "flow/qm_flow_progress.h"
#include "flow/qm_flow_start_of_play.h"
#include "flow/prologue/qm_prologue_mgr.h"
#include "network/qm_request_etc_data.h"
#include "gamedata/tables/ref_game_string.h"
#include "context/social/cd_social.h"
#include "flow/qm_flow_steps.h"
#include "flow/scenes/qm_start_base.h"
#include "foundation/neighbour_services.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_resources.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/framework/qm_free_bundle_data_manager.h"
#include "gamedata/framework/qm_game_data_mgr.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_string.h"
#include "gamedata/framework/qm_string_format.h"
#include "foundation/task/qm_task_steps.h"
#include "foundation/task/qm_task_resources_load_async.h"
#include "network/messages/social_records.h"
#include "gamedata/tables/cmd_result.h"
#include "gamedata/world/field_list.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "runtime/engine/assets/asset.h"
#include "network/messages/login_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "network/qm_game_server_message.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "runtime/base/clock.h"
#include "runtime/base/format.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene_manager.h"
#include "runtime/engine/scene_queries.h"
#include "runtime/engine/time.h"
#include "runtime/engine/assets/resources.h"
#include "assets/qm_reset_stage.h"

using Quenmar::GameData::DBC_CmdResult;
using Quenmar::GameData::QmFreeBundleDataManager;
using Quenmar::GameData::QmGameDataMgr;
using Quenmar::GameData::QmLanguage;
using Quenmar::GameData::QmNetGameData;
using Quenmar::GameData::QmSqliteDBMgr;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_CmdResult;
using Quenmar::GameData::Ref_FreeBundleString;
using Quenmar::GameData::Type_CmdResultAction;

namespace {

std::string StatusName(eQmGameStatus status) { return rt::EnumToString(status); }

std::string CodeName(Ref_CmdResult code) {
  const char* name = rt::EnumName(code);
  return name ? std::string(name) : std::to_string(static_cast<int32_t>(code));
}

bool BoxOpen(const std::shared_ptr<QmMsgBox>& box) { return box && !box->IsClosed(); }

}  // namespace

// ---- The instance ----

QmGlobalGameStatusMgr* QmGlobalGameStatusMgr::Get() {
  if (m_Instance) return m_Instance;
  if (!m_IsAllowMake || rt::Application::IsQuitting()) return nullptr;
  rt::GameObject* go = rt::GameObject::Create("QmGlobalGameStatusMgr");
  if (!go) return nullptr;
  auto* mgr = go->AddComponent<QmGlobalGameStatusMgr>();
  mgr->Init();
  mgr->InitStatusAllow();
  rt::Object::DontDestroyOnLoad(go);
  // Critical reports are kept from here on while the application is playing.
  QmNeighbourServices::RecordApplicationPlaying(rt::Application::IsPlaying());
  return mgr;
}

void QmGlobalGameStatusMgr::ResetForTests() {
  if (m_Instance) rt::Object::DestroyImmediate(m_Instance->GetGameObject());
  m_Instance = nullptr;
  m_IsAllowMake = true;
  ShownFieldId = 0;
  Need_UnLoad = Need_GC = false;
  IsGC_TextureDestroy = IsGC_RendererClippingByNGUI = IsGC_Tk2dMaterialMgr = false;
  IsGC_SkeletonDataMgr = IsGC_RoomEdit = IsGC_UIModeInit = IsGC_ImageUrlLoadMgr = false;
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmGlobalGameStatusMgr::ResetForTests", &QmGlobalGameStatusMgr::ResetForTests)

void QmGlobalGameStatusMgr::Awake() {
  m_Instance = this;
  lastSendTimeMs_ = rt::DateTime::UtcNow().ToUnixTimeMilliseconds();
  logHook_ = std::make_unique<rt::Debug::LogListener>(
      [this](const std::string& text, const std::string&, rt::LogType type) {
        if (type == rt::LogType::Exception) Write_ActionLog_Exception(text);
      });
  // A developer's category masks apply before anything is subscribed.
  QmGlobalLocalDBMgr::LoadDebugLogOption();
  for (auto& connection : QmFlowUiEvents::Subscribe([this] { return CurrentStatusIsAssetBundleAfter(); }, this))
    connections_.push_back(std::move(connection));
  uiModeInitListener_ = QmFlowUiEvents::SubscribeUIModeInit();
  QmNetwork* network = QmNetwork::Get();
  if (network) {
    connections_.emplace_back(network->BasePreCommonRes().Connect(
        [this](const Res_Base* base, const Res_OrvikSubInfo* sub, bool) {
          GameServer_BasePreCommonRes(base, sub);
        }));
    connections_.emplace_back(network->BasePostCommonRes().Connect(
        [this](const Res_Base* base, const Res_OrvikSubInfo* sub, bool) {
          GameServer_BasePostCommonRes(base, sub);
        }));
  }
}

void QmGlobalGameStatusMgr::Init() {
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn;
  rt::Application::SetTargetFrameRate(60);
  // The device's total memory; this machine answers from the system's own count.
  const auto info = rt::ReadAllText("/proc/meminfo");
  long kilobytes = 0;
  if (info && std::sscanf(info->c_str(), "MemTotal: %ld kB", &kilobytes) == 1) {
    deviceMemTotal = static_cast<int>(kilobytes / 1024);
  } else {
    rt::Debug::Log("Could not get Memory Info");
    deviceMemTotal = 0;
  }
}

void QmGlobalGameStatusMgr::Start() {
  if (QmNetwork* network = QmNetwork::Get()) {
    network->RegisterDefaultPreCommonResponse(
        [this](const rt::TypeInfo& type, Ref_CmdResult code, const std::vector<std::string>*,
               bool) { return static_cast<eCommonResponse>(GameServer_PreCommonResult(type, code)); });
    network->RegisterDefaultPostCommonResponse(
        [this](const rt::TypeInfo& type, Ref_CmdResult code, const std::vector<std::string>*,
               bool) { GameServer_PostCommonResult(type, code); });
    hooksRegistered_ = true;
  }
}

void QmGlobalGameStatusMgr::OnDestroy() {
  if (m_Instance == this) {
    m_Instance = nullptr;
  }
  logHook_.reset();
  connections_.clear();
  if (uiModeInitListener_ >= 0) QmFlowUiEvents::UnsubscribeUIModeInit(uiModeInitListener_);
  uiModeInitListener_ = -1;
  if (hooksRegistered_ && QmNetwork::IsInstancing()) {
    QmNetwork::Get()->RegisterDefaultPreCommonResponse(nullptr);
    QmNetwork::Get()->RegisterDefaultPostCommonResponse(nullptr);
  }
}

void QmGlobalGameStatusMgr::OnApplicationQuit() {
  m_IsAllowMake = false;
  if (m_Instance == this) m_Instance = nullptr;
}

// ---- Transitions ----

bool QmGlobalGameStatusMgr::RegisterStatusAllow(eQmGameStatus from, eQmGameStatus to) {
  return m_StatusAllowDic[from].insert(to).second;
}

bool QmGlobalGameStatusMgr::IsStatusAllow(eQmGameStatus from, eQmGameStatus to) const {
  auto it = m_StatusAllowDic.find(from);
  return it != m_StatusAllowDic.end() && it->second.count(to) > 0;
}

size_t QmGlobalGameStatusMgr::StatusAllowCount() const {
  size_t count = 0;
  for (const auto& [from, to] : m_StatusAllowDic) count += to.size();
  return count;
}

void QmGlobalGameStatusMgr::InitStatusAllow() {
  using S = eQmGameStatus;
  const std::pair<S, std::vector<S>> table[] = {
      {S::None, {S::Splash, S::Login, S::InitGame}},
      {S::Splash, {S::LoadingPlatform, S::LoadingLogin}},
      {S::LoadingPlatform, {S::LoadingLogin}},
      {S::LogOut, {S::LoadingLogin}},
      {S::ReLogin, {S::LoadingLogin}},
      {S::Leave, {S::LoadingLogin}},
      {S::LoadingLogin, {S::Login}},
      {S::Login, {S::Login_Tollo, S::Login_Device, S::VersionCheck, S::LoadingPrologue, S::Login_Failed}},
      {S::Login_Tollo, {S::VersionCheck, S::Login_Failed}},
      {S::Login_Device, {S::VersionCheck, S::Login_Failed}},
      {S::Login_Failed, {S::Login_Tollo, S::Login_Device}},
      {S::VersionCheck, {S::InitGame}},
      {S::InitGame, {S::GameServerConnect, S::LoadingPrologue, S::PlayingStart}},
      {S::GameServerConnect,
       {S::Login, S::LoadingHome, S::LoadingPrologue, S::LogOut, S::ReLogin, S::ReConnect, S::Leave}},
      {S::LoadingPrologue, {S::Prologue}},
      {S::Prologue, {S::ReLogin, S::Prologue_AfterCreateAccount}},
      {S::Prologue_AfterCreateAccount, {S::PlayingStart}},
      {S::LoadingHome, {S::PlayingStart}},
      {S::PlayingStart, {S::PlayingTutorial, S::Playing, S::ReLogin}},
      {S::PlayingTutorial, {S::Playing, S::ReLogin, S::ReConnect}},
      {S::Playing, {S::LogOut, S::ReLogin, S::ReConnect, S::Leave}},
      {S::ReConnect, {S::GameServerConnect}},
  };
  for (const auto& [from, targets] : table)
    for (S to : targets) RegisterStatusAllow(from, to);
}

void QmGlobalGameStatusMgr::SetCurrentStatus(eQmGameStatus status) {
  if (status == m_currentStatus) return;
  if (status == eQmGameStatus::ReConnect && !CurrentStatusIsPlaying()) return;
  const eQmGameStatus previous = m_currentStatus;
  if (!IsStatusAllow(previous, status)) {
    const std::string reason =
        rt::Format("[ from={0}, to={1} ]", {StatusName(previous), StatusName(status)});
    QmUtil::Fabric_Exception("QmGlobalGameStatusMgr Status Change Error", reason, 2);
    rt::Debug::LogWarning("QmGlobalGameStatusMgr Status Change Error " + reason);
  }
  m_currentStatus = status;
  if (previous == eQmGameStatus::VersionCheck) versionCheckHold_.reset();
  if (QmStartBase* start = QmStartBase::CurrentStart()) start->OnStatusChanged(previous, status);
  rt::Debug::Log("QmGlobalGameStatusMgr status " + StatusName(status));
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
      if (QmUiServices::IsPacketWaitHeld(eQmLock::_VersionCheck)) {
        QmUtil::Fabric_Exception("QmGlobalGameStatusMgr.CurrentStatus",
                                 "IsGlobalInputLock(eQmLock._VersionCheck) = true", 2);
        break;
      }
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
        QmString::MsgBoxOk("InValid PlayerID!!",
                           [](QmMsgBox&, QmMsgBoxAnswer) { QmUtil::ApplicationQuit(); });
        StopAt("InValid PlayerID!!");
      }
      break;
    case S::LoadingPrologue: {
      std::vector<std::shared_ptr<QmTask_Base>> steps;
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
    case S::PlayingStart: {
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
      QmFlowPorts::Platform().LogOut([this] {
        SaveConfigAndForgetLastUser();
        IsLogOut = true;
        SetCurrentStatus(eQmGameStatus::LoadingLogin);
      });
      break;
    case S::ReLogin:
      StopForReLogin(true);
      SaveConfigAndForgetLastUser();
      SetCurrentStatus(eQmGameStatus::LoadingLogin);
      break;
    case S::ReConnect:
      StopForReLogin(false);
      AddGameServerReConnectTask();
      break;
    case S::Leave:
      QmFlowPorts::Platform().DeleteUser([this] {
        StopForReLogin(true);
        SaveConfigAndForgetLastUser();
        IsLeave = true;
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

void QmGlobalGameStatusMgr::StopForReLogin(bool stopOwnRoutines) {
  if (QmTaskGroupManager::IsInstancing()) QmTaskGroupManager::Get()->StopAllTaskGroup();
  if (QmNetwork::IsInstancing()) QmNetwork::Get()->StopAllRoutines();
  if (stopOwnRoutines) StopAllRoutines();
  QmUiServices::ClearGlobalInputLock();
  QmUiServices::ClearPacketWaitWindow();
  versionCheckHold_.reset();
  stoppedAt_.clear();
  // The stopped chain's hide step will not run: the loading screen starts afresh.
  QmFlowLoading::Get().InitLoading();
  // Per-login state of the notice bar goes with the login.
  m_InitNoticeBar = false;
}

void QmGlobalGameStatusMgr::SaveConfigAndForgetLastUser() {
  QmGlobalLocalDBMgr::Get().SaveConfig();
  QmGlobalLocalDBMgr::Get().Option().LastUserID = "";
  QmGlobalLocalDBMgr::Get().SaveOption();
}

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
    m_currentStatus = S::ReConnect;
    rt::Debug::Log("QmGlobalGameStatusMgr status ReConnect (from " + StatusName(previous) + ")");
    statusChanged_.Raise(previous, S::ReConnect);
    StopForReLogin(false);
    AddGameServerReConnectTask();
  }
}

void QmGlobalGameStatusMgr::StopAt(const std::string& key) {
  stoppedAt_ = key;
  rt::Debug::LogWarning("QmGlobalGameStatusMgr stopped at " + key);
}

// ---- Loading ----

void QmGlobalGameStatusMgr::RunLoading(eQmSceneType scene, int32_t options,
                                       std::vector<std::shared_ptr<QmTask_Base>> before) {
  QmFlowLoading::Get().Run(scene, options, std::move(before));
}

// ---- Housekeeping ----

void QmGlobalGameStatusMgr::Update() {
  HouseKeeping();
  BackKey();
}

void QmGlobalGameStatusMgr::HouseKeeping() {
  const float step = rt::Time::FixedDeltaTime();
  texture_GCElapsedSeconds += step;
  min_GCElapsedSeconds += step;
  min_UnLoadElapsedSeconds += step;
  if (IsGC_TextureDestroy && texture_GCElapsedSeconds > 10) {
    Need_GC = Need_UnLoad = true;
    IsGC_TextureDestroy = false;
    texture_GCElapsedSeconds = 0;
  }
  if (IsGC_RendererClippingByNGUI) {
    Need_UnLoad = true;
    IsGC_RendererClippingByNGUI = false;
  }
  if (IsGC_Tk2dMaterialMgr || IsGC_SkeletonDataMgr) {
    Need_GC = Need_UnLoad = true;
    IsGC_Tk2dMaterialMgr = IsGC_SkeletonDataMgr = false;
  }
  if (IsGC_RoomEdit) {
    Need_GC = true;
    IsGC_RoomEdit = false;
  }
  if (IsGC_UIModeInit) {
    Need_GC = Need_UnLoad = true;
    IsGC_UIModeInit = false;
  }
  if (Need_UnLoad && min_UnLoadElapsedSeconds > 1) {
    rt::Resources::UnloadUnusedAssetsCount();
    ++unloadCount_;
    Need_UnLoad = false;
    min_UnLoadElapsedSeconds = 0;
  }
  if (Need_GC && min_GCElapsedSeconds > 1) {
    rt::GC::Collect();
    ++collectCount_;
    Need_GC = false;
    min_GCElapsedSeconds = 0;
  }
}

void QmGlobalGameStatusMgr::BackKey() {
  if (!rt::Input::GetKeyDown(rt::KeyCode::Escape)) return;
  if (m_currentStatus <= eQmGameStatus::LoadingLogin) return;
  rt::ui::UICamera::ClearAllTouches();
  QmUITouchHider::HideAll();
  // The first taker wins: a running tutorial, the top message box, the block flag, then the
  // top-most back-button handler (the window on top closes); only then the quit question.
  if (QmUIWindowNeighbours::Get().IsStartTutorial()) return;
  if (QmUIGlobalCommon::IsInstancing() && QmUIGlobalCommon::Get()->ExecuteBackButton()) return;
  if (QmUIBackButtonHandler::BlockExecuteBackButtonHandler) return;
  if (QmUIBackButtonHandler::ExecuteBackButtonHandler()) return;
  static std::weak_ptr<QmMsgBox> quitBox;
  if (auto open = quitBox.lock(); BoxOpen(open)) {
    open->Close(QmMsgBoxAnswer::Cancel);
    return;
  }
  quitBox = QmString::MsgBox(Ref_FreeBundleString::Game_Quit_Ask, [](QmMsgBox&, QmMsgBoxAnswer a) {
    if (a == QmMsgBoxAnswer::OkYes) QmUtil::ApplicationQuit();
  });
}

// ---- Start-up ----

rt::Routine QmGlobalGameStatusMgr::_Login() {
  while (!QmFlowPorts::IsSplashFinished()) co_await rt::NextFrame{};
  QmFlowLoading::Get().InitLoading();
  QmFlowPorts::Platform().Init();
  ClearGameComponent();
  co_await rt::NextFrame{};
  InitFreeBundleData();
  std::optional<Ref_FreeBundleString> notice;
  if (IsLogOut) {
    IsLogOut = false;
    notice = Ref_FreeBundleString::Option_Logout_Success;
  } else if (IsLeave) {
    IsLeave = false;
    notice = Ref_FreeBundleString::Option_Deactivate_Success;
  }
  if (notice) {
    // Any close ends the wait, so the splash always goes.
    auto box = QmString::MsgBox(*notice);
    while (BoxOpen(box)) co_await rt::NextFrame{};
  }
  QmFlowPorts::DestroySplash();
  QmFlowPorts::SetLoginReady(true);
}

rt::Routine QmGlobalGameStatusMgr::_VersionCheck() {
  if (QmNetwork::Kind == eQmNetworkKind::Orvik && QmNetwork::Get()) {
    QmFlowOptions::SettingPlatformOption(deviceMemTotal, &MemoryKind);
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_GetLoadingImage);
    QmRequestOptions options;
    options.useRetry = false;
    rt::RoutineHandle request = QmNetwork::Get()->RequestOrvik<GetLoadingImageRes>(
        std::make_shared<GetLoadingImageReq>(),
        [this](Ref_CmdResult code, GetLoadingImageRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
          return static_cast<eCommonResponse>(OnRes_GetLoadingImage(code, res));
        },
        options);
    while (request.IsRunning()) co_await rt::NextFrame{};
  }
  co_await rt::NextFrame{};
  const BuildInfo* info = QmLoadAsset::buildinfo();
  const eAssetBuldleLoadType type =
      info ? info->CurrentAssetBundleLoadType : eAssetBuldleLoadType::Resources_Prefab;
  switch (type) {
    case eAssetBuldleLoadType::Local_Bundle:
    case eAssetBuldleLoadType::StreamingAssets_Bundle:
      QmAssetBundlesMgr::Initialize();
      AddGameServerConnectTask(nullptr);
      co_return;
    case eAssetBuldleLoadType::Resources_Prefab:
      AddGameServerConnectTask(nullptr);
      co_return;
    default:
      break;
  }
  QmPatcher* patcher = QmPatcher::Instance();
  while (true) {
    rt::RoutineHandle check = patcher->StartRoutine(patcher->PatchCheck());
    while (check.IsRunning()) co_await rt::NextFrame{};
    if (patcher->EnableDownLoad) break;
    // The check could not read the content server: retry or quit, never a silent stop.
    auto box = QmString::MsgBoxAddString(Ref_FreeBundleString::Patch_Failed,
                                         "Type=" + std::to_string(patcher->LastFailKind()));
    while (BoxOpen(box)) co_await rt::NextFrame{};
    if (!box || box->Answer() != QmMsgBoxAnswer::OkYes) {
      StopAt("Patch_Failed");
      QmUtil::ApplicationQuit();
      co_return;
    }
  }
  QmGameDataMgr::CustomData.reset();
  if (patcher->DownLoadFileCount() < 1) {
    QmAssetBundlesMgr::Initialize();
    if (type != eAssetBuldleLoadType::Hybrid_Ftp_Streaming) patcher->Finish();
    AddGameServerConnectTask(nullptr);
    co_return;
  }
  rt::RoutineHandle size = patcher->StartRoutine(patcher->ShowDownloadPatchSize());
  while (size.IsRunning()) co_await rt::NextFrame{};
  if (patcher->CheckDiskSpace()) {
    AddGameServerConnectTask(patcher);
    co_return;
  }
  StopAt("NOT_ENOUGH_STORAGE");
  QmString::MsgBox(Ref_FreeBundleString::NOT_ENOUGH_STORAGE,
                   [](QmMsgBox&, QmMsgBoxAnswer) { QmUtil::ApplicationQuit(); });
}

void QmGlobalGameStatusMgr::AddGameServerConnectTask(QmPatcher* patcher) {
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  if (patcher) steps.push_back(std::make_shared<QmTask_AssetbundlePatch>(patcher, 30000));
  const BuildInfo* info = QmLoadAsset::buildinfo();
  const bool bundles = info && info->IsBundleLoad;
  if (bundles)
    steps.push_back(std::make_shared<QmTask_Enumerator>(
        QmNamedRoutine{"_ShaderLoading", _ShaderLoading()}, 100));
  if (bundles && UsePreLoading()) {
    steps.push_back(std::make_shared<QmTask_Enumerator>(
        QmNamedRoutine{"_StartPreLoadingAsync", _StartPreLoadingAsync()}, 1));
  } else {
    QmFlowLoading::Get().SetResourceLoadingProgress(1.0f);
  }
  steps.push_back(std::make_shared<QmTask_Enumerator>(
      QmNamedRoutine{"_InitGameStep", _InitGameStep()}, 200, 1000));
  steps.push_back(std::make_shared<QmTask_GameStatus>(eQmGameStatus::GameServerConnect, 100, 10000));
  RunLoading(eQmSceneType::None,
             static_cast<int32_t>(eQmLoadingOption::MainLoadingWindow) |
                 static_cast<int32_t>(eQmLoadingOption::Tip_Priority),
             std::move(steps));
}

rt::Routine QmGlobalGameStatusMgr::_PlatformReconnect() {
  while (true) {
    // The answer may come after this routine was stopped: it writes to shared state only.
    auto answer = std::make_shared<std::optional<bool>>();
    QmFlowPorts::Platform().Reconnect([answer](bool success) { *answer = success; });
    while (!answer->has_value()) co_await rt::NextFrame{};
    if (**answer) co_return;
    auto box = QmString::MsgBox(Ref_FreeBundleString::GameServer_Connection_Failed);
    while (BoxOpen(box)) co_await rt::NextFrame{};
    if (box && box->Answer() != QmMsgBoxAnswer::OkYes) {
      StopAt("GameServer_Connection_Failed");
      QmUtil::ApplicationQuit();
      if (QmTask::Get()->RequestTaskGroup()) QmTask::Get()->RequestTaskGroup()->Clear();
      co_return;
    }
  }
}

void QmGlobalGameStatusMgr::AddGameServerReConnectTask() {
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  steps.push_back(std::make_shared<QmTask_Enumerator>(
      QmNamedRoutine{"_PlatformReconnect", _PlatformReconnect()}, 100));
  steps.push_back(std::make_shared<QmTask_GameStatus>(eQmGameStatus::GameServerConnect, 100, 10000));
  RunLoading(eQmSceneType::None,
             static_cast<int32_t>(eQmLoadingOption::MainLoadingWindow) |
                 static_cast<int32_t>(eQmLoadingOption::Tip_Priority),
             std::move(steps));
}

bool QmGlobalGameStatusMgr::UsePreLoading() { return QmFlowOptions::Flag("UsePreLoading", false); }

rt::Routine QmGlobalGameStatusMgr::_StartPreLoadingAsync() {
  // Skeleton data comes with the character bodies; until then there is none to clear.
  auto listed = [](eBundleNameType kind) {
    std::string name(QmEnum::eBundleNameType_GetName(kind));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::error_code ignored;
    if (std::filesystem::is_regular_file(QmAssetBundlesMgr::FilePathOf(name), ignored)) return true;
    rt::Debug::Log("QmGlobalGameStatusMgr preloading skips " + name + ": no such bundle");
    return false;
  };
  auto common = std::make_shared<QmTask_ResourcesLoadAsync>(nullptr, 100);
  if (listed(eBundleNameType::sp_com01)) common->AddLoadInfoAll(eBundleNameType::sp_com01, true);
  auto characters = std::make_shared<QmTask_ResourcesLoadAsync>(nullptr, 300);
  if (listed(eBundleNameType::sp_girl01)) characters->AddLoadInfoAll(eBundleNameType::sp_girl01, true);
  if (listed(eBundleNameType::sp_boy01)) characters->AddLoadInfoAll(eBundleNameType::sp_boy01, true);
  if (listed(eBundleNameType::sp_ui)) characters->AddLoadInfoAll(eBundleNameType::sp_ui, false);
  preLoadingAsyncList_.clear();
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  for (auto& step : {common, characters}) {
    if (step->LoadInfoList.empty()) continue;
    preLoadingAsyncList_.push_back(step);
    steps.push_back(step);
  }
  if (steps.empty() || !QmFlowLoading::Get().ResourceLoadingTaskGroup(steps)) {
    // Nothing loads beside the chain: its part of the bar is full, and nobody waits for it.
    preLoadingAsyncList_.clear();
    QmFlowLoading::Get().SetResourceLoadingProgress(1.0f);
  }
  co_await rt::NextFrame{};
}

rt::Routine QmGlobalGameStatusMgr::_WaitPreLoadingAsync() {
  if (!UsePreLoading()) co_return;
  auto pending = [this] {
    for (const auto& step : preLoadingAsyncList_)
      if (step && step->CurrentStatus() != QmTask_ResourcesLoadAsync::eStatus::Complete) return true;
    return false;
  };
  while (pending()) co_await rt::NextFrame{};
  // The user manager's resource caching and the skeleton data's loading come with the
  // character bodies.
}

rt::Routine QmGlobalGameStatusMgr::_ShaderLoading() {
  while (!QmAssetBundlesMgr::AssetBundleManifestObject()) {
    // Without the manifest nothing can load: retry opening it, or quit.
    auto box = QmString::MsgBoxAddString(Ref_FreeBundleString::Patch_Failed, "Type=60");
    while (BoxOpen(box)) co_await rt::NextFrame{};
    if (!box || box->Answer() != QmMsgBoxAnswer::OkYes) {
      StopAt("Patch_Failed Type=60");
      QmUtil::ApplicationQuit();
      QmTask::Get()->RequestTaskGroup()->Clear();
      co_return;
    }
    QmAssetBundlesMgr::Initialize();
  }
  isBeginAssetBundleAll = true;
  co_await rt::NextFrame{};
}

// InitGame as a step: the status, then the components; a failure asks to retry or quit and the
// chain does not go on to the game-server login until it succeeds.
rt::Routine QmGlobalGameStatusMgr::_InitGameStep() {
  SetCurrentStatus(eQmGameStatus::InitGame);
  while (!InitGameComponent()) {
    auto box = QmString::MsgBoxAddString(Ref_FreeBundleString::OVGameServer_Error_Retry,
                                         " [" + stoppedAt_ + "]");
    while (BoxOpen(box)) co_await rt::NextFrame{};
    if (!box || box->Answer() != QmMsgBoxAnswer::OkYes) {
      QmUtil::ApplicationQuit();
      if (QmTask::Get()->RequestTaskGroup()) QmTask::Get()->RequestTaskGroup()->Clear();
      co_return;
    }
    stoppedAt_.clear();
    co_await rt::NextFrame{};
  }
}

bool QmGlobalGameStatusMgr::InitGameComponent() {
  if (IsInitComponent) return true;
  const char* label = "QmGlobalTimeMgr.Get.Init";
  try {
    if (QmGlobalTimeMgr* time = QmGlobalTimeMgr::Get()) time->SetPauseBySystemMenu(false);
    label = "QmGameDataMgr.Get.Init";
    if (!QmGameDataMgr::m_IsDBCLoadComplete) {
      QmGameDataMgr* data = QmGameDataMgr::Get();
      if (!data || !data->Init()) throw std::runtime_error("the game database did not open");
    }
    label = "QmGlobalLocalDBMgr.Get.LoadConfig";
    if (QmNetwork::Kind == eQmNetworkKind::None || QmNetwork::Kind == eQmNetworkKind::Client)
      QmGlobalLocalDBMgr::Get().LoadConfig();
    label = "QmGlobalUserMgr.Get.Init";
    QmGlobalUserMgr* user = QmGlobalUserMgr::Get();
    if (!user) throw std::runtime_error("no user manager");
    user->Init();
    IsInitComponent = true;
    return true;
  } catch (const std::exception& e) {
    const std::string name = rt::Format("QmGlobalGameStatusMgr.InitGameComponent[{0}]", {label});
    QmUtil::Fabric_ExceptionTrace(name, e.what(), "");
    rt::Debug::LogError(name + " " + e.what());
    StopAt(label);
    return false;
  }
}

void QmGlobalGameStatusMgr::ClearGameComponent() {
  preLoadingAsyncList_.clear();
  QmPrologueMgr::SafeDestroy();
  if (IsInitComponent) {
    QmGlobalUserMgr::DestroyInstance();
    QmStringFormat::Clear();
    QmGlobalTimeMgr::DestroyInstance();
    QmGameDataMgr::m_IsDBCLoadComplete = false;
    if (QmGameDataMgr::IsInstancing()) {
      QmGameDataMgr* data = QmGameDataMgr::Get();
      if (data) {
        data->Clear(true);
        rt::Object::Destroy(data->GetGameObject());
      }
    }
    QmGameDataMgr::m_IsDBCLoadStarted = false;
    QmSqliteDBMgr::Instance()->Clear();
    QmNetGameData::Clear();
    IsInitComponent = false;
  }
  isBeginAssetBundleAll = false;
}

void QmGlobalGameStatusMgr::ResetLocalDatas() {
  const std::string path = QmUtil::pathForDocumentsFileNew("LocalGameOption.json");
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

void QmGlobalGameStatusMgr::InitFreeBundleData() {
  QmFreeBundleDataManager::RegisterTemplate();
  if (QmFreeBundleDataManager* store = QmFreeBundleDataManager::Get()) store->InitData();
}

// ---- Play start ----

void QmGlobalGameStatusMgr::SetAllowGift(int type) {
  QmGlobalLocalDBMgr::Get().Option().SetAllowGiftFromServer(type);
}

bool QmGlobalGameStatusMgr::SettingPlayerInfo() {
  IQmFlowRequests& requests = QmFlowPorts::Requests();
  QmFlowLoginData login = requests.LoginData();
  QmGlobalUserMgr* users = QmGlobalUserMgr::Get();
  if (!users) return false;
  if (login.IsHaveLoginData) {
    IsStartFromLogin = true;
    if (QmNetwork::Kind != eQmNetworkKind::Orvik || !login.LoginRes_Orvik) {
      requests.DropLoginData();
      return false;
    }
    const Login2Res& res = *login.LoginRes_Orvik;
    if (res.gmAdminCode) QmServerConstants::CopyFromLogin(res.gmAdminCode.get());
    if (!res.userInfo) {
      requests.DropLoginData();
      return false;
    }
    users->Data()->MyData->SetByDB(*res.userInfo, res.userFieldData.get(), nullptr);
    if (res.periodicAchievements && !res.periodicAchievements->empty() && users->Data()->MyData->Achievement)
      users->Data()->MyData->Achievement->SetLimitTimes_Orvik(res.periodicAchievements);
    // The network core's user id comes from the sign-in only, never from this reply (the server
    // answers for the session's player whatever id the reply carries).
    if (res.userInfo->profile && res.userInfo->profile->playerId &&
        *res.userInfo->profile->playerId != QmNetwork::Get()->UserID())
      rt::Debug::Log("QmGlobalGameStatusMgr: the login reply's player id differs from the sign-in's");
    users->SettingContext();
    requests.DropLoginData();
    return true;
  }
  if (QmNetwork::Kind != eQmNetworkKind::None) return false;
  IsStartFromLogin = false;
  QmNetwork::Kind = eQmNetworkKind::Client;
  users->SettingContext();
  return true;
}

rt::Routine QmGlobalGameStatusMgr::_PlayingStart() {
  if (!SettingPlayerInfo()) {
    QmString::MsgBoxOk("PlayerInfo Failed !!", [this](QmMsgBox&, QmMsgBoxAnswer) {
      SetCurrentStatus(eQmGameStatus::ReLogin);
    });
    co_return;
  }
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    QmGameServerMessage* pushes = QmGameServerMessage::Get();
    if (pushes && QmFlowPorts::Requests().LoginData().IsWaitExtraData) {
      float elapsed = 0;
      while (true) {
        const auto missing = pushes->MissingLoginPushes();
        if (missing.empty()) break;
        elapsed += rt::Time::UnscaledDeltaTime();
        if (elapsed > 3.0f) {
          std::string reason = "Login Extra Data Recv Failed !!";
          for (const auto& name : missing) reason += "\n" + name;
          QmUtil::Fabric_Exception("Login Extra Data Recv Failed !!", reason, 2);
          break;
        }
        co_await rt::NextFrame{};
      }
      QmFlowPorts::Requests().SetWaitExtraData(false);
    }
    if (pushes) pushes->ExecuteParkedLoginPushes();
  }
  StartRoutine(_SettingMyCharacter());
  CDUser* user = ClientData::MyUser();
  auto& option = QmGlobalLocalDBMgr::Get().Option();
  if (user && user->Profile) {
    option.LastUserID = user->Profile->UserID().value_or("");
    SetAllowGift(user->Profile->PresentAllowType());
  }
  option.IsLastServerNetwork = QmNetwork::Kind != eQmNetworkKind::Client;
  QmGlobalLocalDBMgr::Get().SaveOption();
  FlowFieldSceneSeam()->SetWanderingLock(IQmFlowFieldScene::kWanderingLock_LowSpec, !option.High_Spec_ON());
  QmPlayStartNeighbours& neighbours = QmPlayStartNeighbours::Get();
  if (neighbours.SetPushAlarm) neighbours.SetPushAlarm();
  QmTask* task = QmTask::Get();
  int32_t fieldId = 0;
  if (user && user->Home) {
    auto fields = user->Home->GetFieldList();
    if (!user->Home->CurrentField() && !fields.empty()) user->Home->SetCurrentField(fields.front());
    if (auto field = user->Home->CurrentField()) fieldId = field->Field_ID;
  }
  if (user && user->Profile) {
    using Quenmar::GameData::DBC_FieldList;
    const DBC_FieldList* row = fieldId ? DBC_FieldList::GetData(fieldId, false) : nullptr;
    const std::string fieldName = row ? std::string(row->Name()) : std::string();
    user->SetCurrentPosName(QmString::Get(Quenmar::GameData::Ref_GameString::Room_Name,
                                          {user->Profile->NickName().value_or(""), fieldName}));
  }
  QmFlowStartOfPlay::BeginRoomMode();
  task->AddTaskAtNext(std::make_shared<QmTask_ExecuteFunc>(
      QmTask::DEFAULT_TASK_AMOUNT, "QmTask_SettingField",
      std::vector<QmTask_Base::Void_Func>{[fieldId] { QmFlowPorts::SetupField(fieldId); }}));
  task->AddTaskAtNext(std::make_shared<QmTask_Enumerator>(
      QmNamedRoutine{"_MainTutorialStart", _MainTutorialStart()}, QmTask::DEFAULT_TASK_AMOUNT));
  // The own home's pets, the NPC manager and the friend-visit manager follow the field set-up.
  if (neighbours.InitMyPets)
    task->AddTaskAtNext(std::make_shared<QmTask_Enumerator>(QmNamedRoutine{"initDovrel", neighbours.InitMyPets()}, 100));
  if (neighbours.NPCManagerInit)
    task->AddTaskAtNext(std::make_shared<QmTask_NPCManagerInit>(QmTask::DEFAULT_TASK_AMOUNT));
  if (neighbours.SpawnFriendVisitManager)
    task->AddTaskAtNext(std::make_shared<QmTask_Enumerator>(
        QmNamedRoutine{"SpawnFriendVisitManager", neighbours.SpawnFriendVisitManager()}, 100));
  QmFlowStartOfPlay::RequestProgressData();
  IsPlayingStartEndTask = false;
  task->AddTaskAtLast(std::make_shared<QmTask_ExecuteFunc>(
      0, "_PlayingStartEndTask",
      std::vector<QmTask_Base::Void_Func>{[this] { IsPlayingStartEndTask = true; }}));
  // The start-of-play screens: a group of its own that waits for the main group's end.
  static rt::Ref<QmTaskGroup> group;
  if (!group) {
    group = QmTaskGroup::MakeTaskGroup("PlayingStartGroup", nullptr, false);
    if (group) rt::Object::DontDestroyOnLoad(group->GetGameObject());
  }
  if (group && group->Begin("PlayingStart")) {
    for (auto& step : QmFlowStartOfPlay::Steps(_WaitMainTutorial())) group->AddTaskAtLast(std::move(step));
    group->Play("PlayingStart");
    if (!m_InitNoticeBar && QmNetwork::Kind == eQmNetworkKind::Orvik) SettingNoticeBarProcess(true);
  }
  if (CDUser* me = ClientData::MyUser(); me && me->Avatar) {
    // The preset cache of the look windows starts afresh with each play.
    [](auto& avatar) {
      if constexpr (requires { avatar.ClearAvartDic(); }) avatar.ClearAvartDic();
    }(*me->Avatar);
  }
}

rt::Routine QmGlobalGameStatusMgr::_SettingMyCharacter() {
  if (QmGlobalUserMgr* users = QmGlobalUserMgr::Get()) users->SpawnMyCharacter();
  QmPlayStartNeighbours& neighbours = QmPlayStartNeighbours::Get();
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    if (neighbours.ClearPublisherFriendInfo) neighbours.ClearPublisherFriendInfo();
    if (neighbours.FetchPublisherFriendInfo) StartRoutine(neighbours.FetchPublisherFriendInfo());
    StartRoutine(QmRequestEtcData::_RequestEtcData_Login());
  } else {
    if (QmTradeNeighbours::GetShopNpcGoodsList) QmTradeNeighbours::GetShopNpcGoodsList(false, false, false);
    QmRequestEtcData::IsRequestEtcData_Login = true;
  }
  co_await rt::NextFrame{};
}

rt::Routine QmGlobalGameStatusMgr::_MainTutorialStart() {
  QmNGWordMgr::Get().init();
  if (QmGlobalTimeMgr* time = QmGlobalTimeMgr::Get()) time->SetFrame();
  SetCurrentStatus(eQmGameStatus::PlayingTutorial);
  co_return;
}

rt::Routine QmGlobalGameStatusMgr::_WaitMainTutorial() {
  if (IsStartFromLogin) {
    while (QmFlowStartOfPlay::IsMainRoomTutorialPending() || !QmFlowStartOfPlay::IsRoomMode() ||
           !IsPlayingStartEndTask)
      co_await rt::NextFrame{};
  }
  // The NPC shop goods list asked for, the login's etc-data loaded, the publisher's friend
  // information answered (a wait whose neighbour is not there does not hold).
  const QmPlayStartNeighbours& neighbours = QmPlayStartNeighbours::Get();
  const auto done = [](const std::function<bool()>& check) { return !check || check(); };
  while (!done(neighbours.IsShopNpcGoodsListRequested) || !QmRequestEtcData::IsRequestEtcData_Login ||
         !done(neighbours.IsPublisherFriendInfoDone))
    co_await rt::NextFrame{};
}

// ---- Common result hooks ----

int32_t QmGlobalGameStatusMgr::GameServer_PreCommonResult(const rt::TypeInfo& resType, Ref_CmdResult code) {
  // The tutorial's completion checks wait for given responses.
  const auto& record = QmPlayStartNeighbours::Get().RecordTutorialResponse;
  if (code == Ref_CmdResult::SUCCESS && record && QmUIWindowNeighbours::Get().IsStartTutorial()) record(resType);
  return static_cast<int32_t>(eCommonResponse::NextExecute);
}

void QmGlobalGameStatusMgr::GameServer_PostCommonResult(const rt::TypeInfo& resType,
                                                        Ref_CmdResult code) {
  const std::string typeName = resType.Name();
  switch (code) {
    case Ref_CmdResult::GAMESERVER_CALLBACK_TIMEOUT:
      QmUtil::Fabric_Exception(rt::Format("GameServerError [ {0} ]", {typeName}),
                               "cmdResult = " + CodeName(code), 2);
      return;
    case Ref_CmdResult::SUCCESS:
    case Ref_CmdResult::REFRESHED_GAME_DATA:
      return;
    case Ref_CmdResult::INVALID_SESSION_USER_ID:
      QmString::MsgBox(Ref_FreeBundleString::Login_Conflict,
                       [](QmMsgBox&, QmMsgBoxAnswer a) {
                         if (a == QmMsgBoxAnswer::OkYes) QmUtil::ApplicationQuit();
                       });
      return;
    default:
      break;
  }
  Type_CmdResultAction action = Type_CmdResultAction::ReLogin;
  if (QmGameDataMgr::IsInstancing() || QmGameDataMgr::m_IsDBCLoadComplete) {
    if (const DBC_CmdResult* row = DBC_CmdResult::GetData(code, false)) action = row->ResultAction;
  }
  if (action != Type_CmdResultAction::None) {
    QmUtil::Fabric_Exception_AddString(rt::Format("GameServerError [ {0} ]", {typeName}),
                                       "cmdResult = " + CodeName(code), "_" + CodeName(code));
  }
  StartRoutine(_GameServerError(code, action));
}

rt::Routine QmGlobalGameStatusMgr::_GameServerError(Ref_CmdResult code, Type_CmdResultAction action) {
  if (action == Type_CmdResultAction::None) co_return;
  auto box = QmString::MsgBox(Ref_FreeBundleString::OVGameServer_Error, {},
                              {static_cast<int32_t>(code)});
  while (BoxOpen(box)) co_await rt::NextFrame{};
  if (action == Type_CmdResultAction::ReLogin) {
    SetCurrentStatus(eQmGameStatus::ReLogin);
  } else if (action == Type_CmdResultAction::ReConnect) {
    RequestReConnect();
  }
}

void QmGlobalGameStatusMgr::GameServer_BasePreCommonRes(const Res_Base*,
                                                        const Res_OrvikSubInfo* subInfo) {
  // Live replies carry only the sub-information; the local mode's base record is not built.
  if (!CurrentStatusIsPlaying() || !subInfo) return;
  QmFlowProgressHooks& progress = QmFlowProgressHooks::Get();
  if (subInfo->changeQuest && progress.SetQuestInfo) progress.SetQuestInfo(subInfo->changeQuest);
  if (subInfo->changeAchieve && !subInfo->changeAchieve->empty() && progress.SetAchievementInfo)
    progress.SetAchievementInfo(subInfo->changeAchieve, true);
  if (subInfo->levelUpInfos && !subInfo->levelUpInfos->empty()) {
    for (const auto& info : *subInfo->levelUpInfos)
      if (info) QmFlowPorts::TrackLevelUp(info->level);
    CDHudDisplay::SettingBegin(false, false, true, false, true);
  }
  if (subInfo->changeDailyMissionInfo && progress.DailyMissionDataInit)
    progress.DailyMissionDataInit(subInfo->changeDailyMissionInfo, false);
}

void QmGlobalGameStatusMgr::GameServer_BasePostCommonRes(const Res_Base*,
                                                         const Res_OrvikSubInfo* subInfo) {
  if (!CurrentStatusIsPlaying()) return;
  QmFlowProgressHooks& progress = QmFlowProgressHooks::Get();
  if (subInfo && subInfo->changeQuest && !subInfo->changeQuest->empty() && progress.RefreshQuestWindows)
    progress.RefreshQuestWindows();
  if (QmGlobalUserMgr::IsInstancing() && ClientData::MyUser() && progress.UpdateStepTypeGiveItem)
    progress.UpdateStepTypeGiveItem();
  if (!subInfo) return;
  if (subInfo->changeAchieve && !subInfo->changeAchieve->empty() && progress.RefreshAchievementList)
    progress.RefreshAchievementList();
  if (subInfo->levelUpInfos) {
    if (CDLevelUpResult* result = CDLevelUpResult::Get()) result->ShowLevelUpInfo(&*subInfo->levelUpInfos);
  }
  if (subInfo->changeDailyMissionInfo && progress.DailyMissionDataInit)
    progress.DailyMissionDataInit(subInfo->changeDailyMissionInfo, false);
}

// ---- Notices, loading images, the log hook ----

void QmGlobalGameStatusMgr::SettingNoticeBarProcess(bool enable) {
  if (noticeRoutine_.IsRunning()) StopRoutine(noticeRoutine_);
  noticeRoutine_ = {};
  if (enable) noticeRoutine_ = StartRoutine(_NoticeBarProcess());
}

rt::Routine QmGlobalGameStatusMgr::_NoticeBarProcess() {
  m_InitNoticeBar = true;
  m_NoticeSequences[0] = m_NoticeSequences[1] = 0;
  while (true) {
    while (!CurrentStatusIsPlaying()) co_await rt::NextFrame{};
    if (QmNetwork::Kind != eQmNetworkKind::Orvik) {
      m_InitNoticeBar = false;
      co_return;
    }
    rt::WaitForSeconds minute{60.0f};
    co_await minute;
    if (IsAllowSimpleNotice)
      QmTask::Get()->Request(QmNamedRoutine{"_GetSimpleNotice", _GetSimpleNotice()}, false, {}, 100, 0);
  }
}

rt::Routine QmGlobalGameStatusMgr::_GetSimpleNotice() {
  QmRequestOptions options;
  options.useRetry = false;
  rt::RoutineHandle request = QmNetwork::Get()->RequestOrvik<GetSimpleNoticeRes>(
      std::make_shared<GetSimpleNoticeReq>(),
      [this](Ref_CmdResult code, GetSimpleNoticeRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
        return static_cast<eCommonResponse>(Res_GetSimpleNotice(code, res));
      },
      options);
  while (request.IsRunning()) co_await rt::NextFrame{};
}

int32_t QmGlobalGameStatusMgr::Res_GetSimpleNotice(Ref_CmdResult code, const GetSimpleNoticeRes& res) {
  if (code == Ref_CmdResult::INVALID_SESSION_USER_ID) return static_cast<int32_t>(eCommonResponse::NextExecute);
  if (code == Ref_CmdResult::SUCCESS && !ShowNoticeBar(res.immediatelyNotice.get(), 0))
    ShowNoticeBar(res.scheduledNotice.get(), 1);
  return static_cast<int32_t>(eCommonResponse::PassThrough);
}

bool QmGlobalGameStatusMgr::ShowNoticeBar(const SimpleNotice* notice, int type) {
  if (!notice || type < 0 || type > 1 || notice->seq == m_NoticeSequences[type]) return false;
  QmFlowPorts::ShowNotice(notice->content.value_or(""), notice->endTime, type == 1);
  m_NoticeSequences[type] = notice->seq;
  return true;
}

int32_t QmGlobalGameStatusMgr::OnRes_GetLoadingImage(Ref_CmdResult code, const GetLoadingImageRes& res) {
  if (code == Ref_CmdResult::SUCCESS) {
    QmFlowLoading::Get().SetLoadingImages(res);
    QmNGWordMgr::ListUrl = res.bannedWordUrl.value_or("");
  }
  return static_cast<int32_t>(eCommonResponse::PassThrough);
}

void QmGlobalGameStatusMgr::Write_ActionLog_Exception(const std::string& logString) {
  const int64_t now = rt::DateTime::UtcNow().ToUnixTimeMilliseconds();
  int64_t last = lastSendTimeMs_.load();
  // One forward per 3 s, whichever thread wins the exchange.
  if (now - last < 3000 || !lastSendTimeMs_.compare_exchange_strong(last, now)) return;
  ++forwardedExceptions_;
  QmFlowPorts::UploadLog(logString);
}

void QmGlobalGameStatusMgr::RestartAppForAOS() {
  rt::Debug::Log("QmGlobalGameStatusMgr: restarting the application is an Android service, not built here");
}

// ---- Field templates ----

rt::Routine QmGlobalGameStatusMgr::_FieldPrefabLoading(int32_t fieldId, int32_t option,
                                                      std::shared_ptr<QmProgressPrint> print) {
  using Quenmar::GameData::DBC_FieldList;
  if (ShownFieldId != 0 && ShownFieldId == fieldId) co_return;
  float shown = 0;
  // The bar only moves forward, also across the paced wait and the step after it.
  auto output = [&](float value) {
    shown = std::max(shown, value);
    if (print) print->Output(shown);
  };
  if (ShownFieldId != 0) {
    const int32_t oldId = ShownFieldId;
    if (rt::GameObject* old = shownField_.Get()) rt::Object::Destroy(old);
    ShownFieldId = 0;
    output(0.1f);
    if (DBC_FieldList::GetData(oldId, true)) {
      QmLoadAsset::UnloadAssetBundle("Field", true);
      rt::Resources::UnloadUnusedAssetsCount();
      rt::GC::Collect();
      output(0.3f);
      const float total = static_cast<float>(QmFlowOptions::Number("FieldChangeWaitSeconds", 1));
      if (MemoryKind == 1 && total > 0) {
        for (float remaining = total; remaining > 0;) {
          rt::WaitForSecondsRealtime slice{std::min(1.0f, remaining)};
          co_await slice;
          remaining -= 1;
          output(0.3f + 0.4f * (1 - remaining / total));
          co_await rt::WaitForEndOfFrame{};
        }
      }
      output(0.7f);
      co_await rt::WaitForEndOfFrame{};
    }
  }
  if (const DBC_FieldList* row = DBC_FieldList::GetData(fieldId, true)) {
    auto asset = QmUtil::ResourcesLoad(row->FieldPrefabName(), eBundleNameType::Field, false, false);
    if (auto prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(asset)) {
      shownField_ = prefab->Instantiate();
    } else {
      rt::Debug::Log("QmGlobalGameStatusMgr: field " + std::to_string(fieldId) +
                     " has no scenery template yet; the field world draws it");
    }
  }
  (void)option;
  ShownFieldId = fieldId;
  output(1.0f);
}
