#include "flow/qm_global_game_status_mgr.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "characters/skeleton/skeleton_data_mgr.h"
#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/option/cd_game_option.h"
#include "context/profile/cd_profile.h"
#include "context/trade/qm_trade_ports.h"
#include "field/camera/camera_ctrl.h"
#include "field/depth/qm_global_setting_depth_mgr.h"
#include "field/tasks/qm_field_tasks.h"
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
#include "flow/qm_flow_start_of_play.h"
#include "flow/prologue/qm_prologue_mgr.h"
#include "network/qm_request_etc_data.h"
#include "gamedata/tables/ref_game_string.h"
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
#include "gamedata/access/qm_free_bundle_data_manager.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/access/qm_string_format.h"
#include "foundation/task/qm_task_steps.h"
#include "foundation/task/qm_task_resources_load_async.h"
#include "network/messages/social_records.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "gamedata/world/field_list.h"
#include "network/messages/login_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/qm_game_server_message.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_user_store.h"
#include "offline/qm_net_function_local.h"
#include "offline/qm_net_packet_process.h"
#include "runtime/base/clock.h"
#include "runtime/base/format.h"
#include "runtime/engine/application.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene_manager.h"
#include "runtime/engine/time.h"
#include "tutorial/qm_tutorial_manager.h"
#include "assets/qm_reset_stage.h"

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
  // The tutorial's guides go before the session is made again (the running steps stay).
  steps.push_back(std::make_shared<QmTask_ExecuteFunc>(
      0, "TutorialResetByReconnect", std::vector<QmTask_Base::Void_Func>{[] {
        if (QmTutorialManager::IsInstancing())
          if (QmTutorialManager* tutorial = QmTutorialManager::GET()) tutorial->ResetByReconnect();
      }}));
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
  QmSpine::QmSkeletonDataMgr::ClearAll();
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
  if (QmGlobalUserMgr* users = QmGlobalUserMgr::Get()) {
    rt::RoutineHandle warming = users->StartRoutine(users->ResourcesCashingProcess());
    co_await warming;
  }
  while (!QmSpine::QmSkeletonDataMgr::IsLoadFinished()) co_await rt::NextFrame{};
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
  QmSpine::QmSkeletonDataMgr::ClearAll();
  QmPrologueMgr::SafeDestroy();
  QmTutorialManager::Reset();  // made again on next use, for the next login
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
  if (!SettingLocalPlayerInfo(*users)) return false;
  users->SettingContext();
  return true;
}

bool QmGlobalGameStatusMgr::SettingLocalPlayerInfo(QmGlobalUserMgr& users) {
  constexpr int32_t kLocalStarTree = 3000;
  QmNetwork* network = QmNetwork::Get();
  const std::string userId = network ? network->UserID() : std::string();
  if (userId.empty() || userId == "QmNetwork.NoUser" || !users.Data() || !users.Data()->MyData) return false;
  QmGlobalLocalDBMgr& files = QmGlobalLocalDBMgr::Get();
  if (!files.IsLoadedConfig()) files.LoadConfig();
  QmLocalUserStore& store = files.LocalUsers();
  QmNetFunction::SetLocalUserStore(&store);
  // The older commands' handlers stand ready behind the dispatcher (a second call adds none).
  if (network) QmNetPacketProcess::Register(*network);
  std::shared_ptr<QmDBUser> user;
  if (const QmDBUser* stored = store.Find(userId)) {
    user = stored->Clone();
  } else {
    user = std::make_shared<QmDBUser>(true, userId, kLocalStarTree);
    user->Profile->NickName = userId;
    store.Register(userId, *user);
  }
  if (user->UpdateUserInfo(eQmDBUpdate::All, true)) {
    user->ClearModifiedInfo();
    store.Store(userId, *user);
  }
  users.Data()->MyData->SetByDB(*user);
  return true;
}

#if QM_DEVELOPMENT_BUILD
void QmGlobalGameStatusMgr::BeginLocalPlay(const std::string& userId) {
  QmGlobalLocalDBMgr::Get().AttachToEngine();
  QmFlowWindows::Make();
  if (QmNetwork* network = QmNetwork::Get()) network->SetUserID(userId);
  // The home scene, loaded after the game data, starts the play itself (QmStartRoom).
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  steps.push_back(std::make_shared<QmTask_Enumerator>(QmNamedRoutine{"_InitGameStep", _InitGameStep()}, 200, 1000));
  RunLoading(eQmSceneType::MainRoom,
             static_cast<int32_t>(eQmLoadingOption::LoadLevel) |
                 static_cast<int32_t>(eQmLoadingOption::MainLoadingWindow) |
                 static_cast<int32_t>(eQmLoadingOption::Tip_Priority),
             std::move(steps));
}
#endif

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
  PlayStartServicesSeam()->SetPushAlarm();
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
  // The field's scenery and zone skins come first; the field build then finds its template shown.
  if (std::shared_ptr<CDField> current = user && user->Home ? user->Home->CurrentField() : nullptr)
    task->AddTaskAtNext(std::make_shared<QmTask_SettingFieldEnviroment>(current, false, 0));
  task->AddTaskAtNext(std::make_shared<QmTask_ExecuteFunc>(
      QmTask::DEFAULT_TASK_AMOUNT, "QmTask_SettingField",
      std::vector<QmTask_Base::Void_Func>{[fieldId] { QmFlowPorts::SetupField(fieldId); }}));
  task->AddTaskAtNext(std::make_shared<QmTask_Enumerator>(
      QmNamedRoutine{"_MainTutorialStart", _MainTutorialStart()}, QmTask::DEFAULT_TASK_AMOUNT));
  // The own home's pets, the NPC manager and the friend-visit manager follow the field set-up.
  IQmPlayStartField& field = PlayStartFieldSeam().Get();
  if (std::optional<rt::Routine> pets = field.InitMyPets())
    task->AddTaskAtNext(std::make_shared<QmTask_Enumerator>(QmNamedRoutine{"initDovrel", std::move(*pets)}, 100));
  if (field.HasNPCManager()) task->AddTaskAtNext(std::make_shared<QmTask_NPCManagerInit>(QmTask::DEFAULT_TASK_AMOUNT));
  if (std::optional<rt::Routine> visits = field.SpawnFriendVisitManager())
    task->AddTaskAtNext(std::make_shared<QmTask_Enumerator>(
        QmNamedRoutine{"SpawnFriendVisitManager", std::move(*visits)}, 100));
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
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    IQmPublisherFriends& friends = PublisherFriendsSeam().Get();
    friends.ClearPublisherFriendInfo();
    if (std::optional<rt::Routine> fetch = friends.FetchPublisherFriendInfo()) StartRoutine(std::move(*fetch));
    StartRoutine(QmRequestEtcData::_RequestEtcData_Login());
  } else {
    TradeRequestsSeam().Get().GetShopNpcGoodsList(false, false, false);
    QmRequestEtcData::IsRequestEtcData_Login = true;
  }
  co_await rt::NextFrame{};
}

rt::Routine QmGlobalGameStatusMgr::_MainTutorialStart() {
  // The field is built: the camera takes its zoom limits and scroll rectangle.
  if (CameraCtrl* camera = CameraCtrl::instance()) camera->init();
  QmNGWordMgr::Get().init();
  if (QmGlobalTimeMgr* time = QmGlobalTimeMgr::Get()) time->SetFrame();
  SetCurrentStatus(eQmGameStatus::PlayingTutorial);
  if (QmTutorialManager* tutorial = QmTutorialManager::GET(); tutorial && tutorial->Init()) tutorial->InitTutorial();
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
  while (!PlayStartServicesSeam()->IsShopNpcGoodsListRequested() || !QmRequestEtcData::IsRequestEtcData_Login ||
         !PublisherFriendsSeam()->IsPublisherFriendInfoDone())
    co_await rt::NextFrame{};
}


