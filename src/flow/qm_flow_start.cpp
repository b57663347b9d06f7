/*
 * Turns the start options into global configuration, loads the logo scene, and supplies the status
 * manager's routines from login to game-server connect. Control passes from _Login to
 * _VersionCheck, which picks a path by bundle load type and queues a chain of task steps through
 * AddGameServerConnectTask; the last step sets the status GameServerConnect. The routines share
 * IsInitComponent, preLoadingAsyncList_, stoppedAt_ and the bundle manifest, so the order of the
 * steps matters: bundles are opened before they are read, and components are made before the
 * connect. A failure asks the player through a message box and either tries again or quits.
 */
#include "flow/qm_flow_start.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "skeletal/skeleton/skeleton_data_mgr.h"
#include "flow/managers/qm_enum_tables.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/patch/qm_patcher.h"
#include "flow/prologue/qm_prologue_mgr.h"
#include "flow/qm_flow_loading.h"
#include "flow/qm_flow_options.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_steps.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/scenes/qm_start_base.h"
#include "flow/windows/qm_flow_windows.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_resources_load_async.h"
#include "foundation/task/qm_task_steps.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "foundation/util/qm_client_settings.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_resources.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_free_bundle_data_manager.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/access/qm_string_format.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "network/messages/login_messages.h"
#include "network/qm_network.h"
#include "platform/ov_configuration.h"
#include "runtime/base/format.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene_manager.h"
#include "tutorial/qm_tutorial_manager.h"

// Checks the address, derives the info desk, open API and session addresses from it, and installs
// them as the current configuration in one go at the end. On a refusal SetCurrent is not reached,
// so the configuration in force stays as it was.
bool QmFlowStart::UsePlatformServer(const std::string& serverUrl, std::string* error) {
  // Trailing slashes go first, because the paths added below start with their own slash. An
  // address that is just a scheme loses its slashes here too, matches neither prefix and is
  // refused.
  std::string url = serverUrl;
  while (!url.empty() && url.back() == '/') url.pop_back();
  const bool plain = url.rfind("http://", 0) == 0;
  const bool secure = url.rfind("https://", 0) == 0;
  // The length of the scheme with its slashes: 7 for http, 8 for https. The substr below therefore
  // starts at HOST:PORT, which lets the session address swap http for ws and https for wss while
  // keeping the host.
  const size_t hostStart = plain ? 7 : 8;
  // A path, query or fragment after the host is refused, since the suffixes are simply appended to
  // the address.
  if ((!plain && !secure) || url.size() <= hostStart ||
      url.find_first_of("/?#", hostStart) != std::string::npos) {
    if (error) *error = "expected http://HOST:PORT or https://HOST:PORT, got " + serverUrl;
    return false;
  }
  auto config = std::make_shared<OVConfiguration>();
  config->Set(OVConfiguration::keyInfodeskUrl, OVValue(url + "/infodesk"));
  config->Set(OVConfiguration::keyOpenApiUrl, OVValue(url));
  config->Set(OVConfiguration::keySessionUrl,
              OVValue((plain ? "ws://" : "wss://") + url.substr(hostStart) + "/session"));
  config->Set(OVConfiguration::keyAllowPlainTransport, OVValue(plain));
  // The policy flag is set before RefusalReason is asked about the address. A refusal sets the
  // flag to false again, whatever it was before the call.
  OVTransportPolicy::SetAllowPlainTransport(plain);
  if (std::string reason = OVTransportPolicy::RefusalReason(url); !reason.empty()) {
    OVTransportPolicy::SetAllowPlainTransport(false);
    if (error) *error = "refused " + serverUrl + ": " + reason;
    return false;
  }
  OVConfiguration::SetCurrent(config);
  return true;
}

// Applies the options in order and stops at the first refusal; what was applied before it stays
// applied. With a refused content server, for example, the platform configuration and the client
// settings are already in force, but the build info and folders are not yet set. An empty
// platformServer skips the first step and leaves the current configuration alone.
bool QmFlowStart::Configure(const QmFlowStartOptions& options, std::string* error) {
  if (!options.platformServer.empty() && !UsePlatformServer(options.platformServer, error))
    return false;
  // The picture, link and content hosts come from the client's own settings, never from a
  // server: without them nothing could be shown, opened or patched.
  std::string why;
  std::optional<QmClientSettings> settings =
      QmClientSettings::Load(options.settingsFile, options.settingsOverride, &why);
  if (!settings) {
    if (error) *error = "the client settings cannot be read: " + why;
    return false;
  }
  settings->ForPlatform(options.platformServer).Apply();
  rt::Debug::Log(rt::Format("QmFlowStart: client settings allow {0} image, {1} link and {2} content hosts",
                            {static_cast<int32_t>(QmClientSettings::Current().imageHosts.size()),
                             static_cast<int32_t>(QmClientSettings::Current().linkHosts.size()),
                             static_cast<int32_t>(QmClientSettings::Current().contentHosts.size())}));
  // An empty content address is a valid choice, not an error: the patcher's address is left alone
  // and the packaged bundles are used.
  if (!options.cdnAddress.empty()) {
    if (std::string reason = QmClientSettings::ContentServerRefusal(options.cdnAddress); !reason.empty()) {
      if (error) *error = "refused the content server " + options.cdnAddress + ": " + reason;
      return false;
    }
    QmPatcher::CDNAddress = options.cdnAddress;
  }
  BuildInfo info;
  info.IsBundleLoad = true;
  // This choice decides the path through _VersionCheck. Local_Bundle opens the packaged bundles
  // and goes straight to the connect chain, while Hybrid_Ftp_Streaming falls to the default case
  // and runs the patch check first.
  info.CurrentAssetBundleLoadType =
      options.cdnAddress.empty() ? eAssetBuldleLoadType::Local_Bundle
                                 : eAssetBuldleLoadType::Hybrid_Ftp_Streaming;
  QmLoadAsset::SetBuildInfo(info);
  QmAssetBundlesMgr::BaseDownloadingURL = options.bundleFolder;
  if (!options.resourcesFolder.empty()) rt::Resources::SetRoot(options.resourcesFolder);
  QmStartPatch::SplashSeconds = options.splashSeconds;
  return true;
}

// The managers and the flow's windows are set up before the scene load is requested, so they are
// in place when the logo scene starts.
void QmFlowStart::Begin() {
  QmGlobalGameStatusMgr::Get();
  QmGlobalLocalDBMgr::Get().AttachToEngine();
  QmFlowWindows::Make();
  rt::SceneManager::LoadScene("MainLogo");
}

// ---- The status manager's start-up chain: the login's start, the version check with the
// patcher, the connect and reconnect chains, the sprite bundles' preloading, the shader step and
// the game components each login makes and clears ----

using Quenmar::GameData::QmFreeBundleDataManager;
using Quenmar::GameData::QmGameDataMgr;
using Quenmar::GameData::QmNetGameData;
using Quenmar::GameData::QmSqliteDBMgr;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_CmdResult;
using Quenmar::GameData::Ref_FreeBundleString;

namespace {

// A null box counts as closed, so the waiting loops end at once when there is no box to wait for.
bool BoxOpen(const std::shared_ptr<QmMsgBox>& box) { return box && !box->IsClosed(); }

}  // namespace

// Waits out the splash, clears what an earlier login left behind, loads the free-bundle texts and
// shows a notice if the player has just logged out or left. The texts come before the notice
// because its message is one of them. SetLoginReady is last, so the login is not reported ready
// while the notice or the splash is still up.
rt::Routine QmGlobalGameStatusMgr::_Login() {
  while (!QmFlowPorts::IsSplashFinished()) co_await rt::NextFrame{};
  QmFlowLoading::Get().InitLoading();
  QmFlowPorts::Platform().Init();
  ClearGameComponent();
  co_await rt::NextFrame{};
  InitFreeBundleData();
  std::optional<Ref_FreeBundleString> notice;
  // Each flag is cleared as it is used, so its notice appears once. If both are set, the logout
  // notice wins and IsLeave stays set for the next login.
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

// Fetches the loading image settings, then decides how the bundles get ready. The routine ends in
// one of three ways: the connect chain is queued without a patch step, it is queued with one, or
// the flow stops and the program quits.
rt::Routine QmGlobalGameStatusMgr::_VersionCheck() {
  if (QmNetwork::Kind == eQmNetworkKind::Orvik && QmNetwork::Get()) {
    QmFlowOptions::SettingPlatformOption(deviceMemTotal, &MemoryKind);
    // The hold lives until the end of this block, which is after the request has stopped running.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_GetLoadingImage);
    QmRequestOptions options;
    // The request is made without retry and its result is not examined here, so the start-up goes
    // on even when the loading image could not be fetched.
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
  // Missing build info is treated as Resources_Prefab, the case that opens no bundles and checks
  // no patch.
  const eAssetBuldleLoadType type =
      info ? info->CurrentAssetBundleLoadType : eAssetBuldleLoadType::Resources_Prefab;
  switch (type) {
    case eAssetBuldleLoadType::Local_Bundle:
    case eAssetBuldleLoadType::StreamingAssets_Bundle:
      // The bundles must be opened before the chain is queued, since _ShaderLoading will not pass
      // until the manifest is there.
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
  // One pass is one PatchCheck. EnableDownLoad is the sign of success and is the one way out of
  // the loop that carries on below.
  for (int tries = 1;; ++tries) {
    rt::RoutineHandle check = patcher->StartRoutine(patcher->PatchCheck());
    while (check.IsRunning()) co_await rt::NextFrame{};
    if (patcher->EnableDownLoad) break;
    // The check could not read the content server: retry or quit, never a silent stop. The
    // tries are few and spaced, so a server that keeps refusing is not asked again at once and
    // for ever; after the last one any answer quits.
    auto box = QmString::MsgBoxAddString(Ref_FreeBundleString::Patch_Failed,
                                         "Type=" + std::to_string(patcher->LastFailKind()));
    while (BoxOpen(box)) co_await rt::NextFrame{};
    // A missing box is handled like a refusal. Without that, a failed check could loop with nobody
    // asked.
    if (!box || box->Answer() != QmMsgBoxAnswer::OkYes || tries >= QmPatcher::kTries) {
      StopAt("Patch_Failed");
      QmUtil::ApplicationQuit();
      co_return;
    }
    rt::WaitForSeconds spacing{QmPatcher::RetryDelaySeconds(tries)};
    co_await spacing;
  }
  QmGameDataMgr::CustomData.reset();
  // With nothing to download, the bundles are opened here, because the patch step that would
  // otherwise do it is left out of the chain by passing nullptr.
  if (patcher->DownLoadFileCount() < 1) {
    QmAssetBundlesMgr::Initialize();
    if (type != eAssetBuldleLoadType::Hybrid_Ftp_Streaming) patcher->Finish();
    AddGameServerConnectTask(nullptr);
    co_return;
  }
  rt::RoutineHandle size = patcher->StartRoutine(patcher->ShowDownloadPatchSize());
  while (size.IsRunning()) co_await rt::NextFrame{};
  // Given enough room, the patcher goes into the chain as its first step, which downloads the
  // files and then opens the bundles.
  if (patcher->CheckDiskSpace()) {
    AddGameServerConnectTask(patcher);
    co_return;
  }
  // No chain is queued on this path, so the flow rests here until the box is answered, and any
  // answer quits.
  StopAt("NOT_ENOUGH_STORAGE");
  QmString::MsgBox(Ref_FreeBundleString::NOT_ENOUGH_STORAGE,
                   [](QmMsgBox&, QmMsgBoxAnswer) { QmUtil::ApplicationQuit(); });
}

// Builds the chain that leads to the game-server connect. A null patcher means there is nothing to
// download, and the caller must then have opened the bundles itself if they are used.
void QmGlobalGameStatusMgr::AddGameServerConnectTask(QmPatcher* patcher) {
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  // The patch step must stay first: it ends by opening the bundles, and the steps after it read
  // them.
  if (patcher) steps.push_back(std::make_shared<QmTask_AssetbundlePatch>(patcher, 30000));
  const BuildInfo* info = QmLoadAsset::buildinfo();
  const bool bundles = info && info->IsBundleLoad;
  if (bundles)
    steps.push_back(std::make_shared<QmTask_Enumerator>(
        QmNamedRoutine{"_ShaderLoading", _ShaderLoading()}, 100));
  // The preloading step starts its loads beside the chain and does not wait for them. When it is
  // left out, nothing else would fill the resource part of the bar, so that part is set to full
  // here.
  if (bundles && UsePreLoading()) {
    steps.push_back(std::make_shared<QmTask_Enumerator>(
        QmNamedRoutine{"_StartPreLoadingAsync", _StartPreLoadingAsync()}, 1));
  } else {
    QmFlowLoading::Get().SetResourceLoadingProgress(1.0f);
  }
  // The components come before the connect step, and _InitGameStep does not finish normally until
  // they exist.
  steps.push_back(std::make_shared<QmTask_Enumerator>(
      QmNamedRoutine{"_InitGameStep", _InitGameStep()}, 200, 1000));
  steps.push_back(std::make_shared<QmTask_GameStatus>(eQmGameStatus::GameServerConnect, 100, 10000));
  RunLoading(eQmSceneType::None,
             static_cast<int32_t>(eQmLoadingOption::MainLoadingWindow) |
                 static_cast<int32_t>(eQmLoadingOption::Tip_Priority),
             std::move(steps));
}

// Repeats the platform reconnect until it succeeds or the player answers the failure box with
// something other than OkYes.
rt::Routine QmGlobalGameStatusMgr::_PlatformReconnect() {
  while (true) {
    // The answer may come after this routine was stopped: it writes to shared state only.
    auto answer = std::make_shared<std::optional<bool>>();
    // The lambda holds its own share of the answer, so the optional outlives this routine if need
    // be. Empty means still waiting, false means failed and true means connected, hence the
    // has_value wait and the double dereference.
    QmFlowPorts::Platform().Reconnect([answer](bool success) { *answer = success; });
    while (!answer->has_value()) co_await rt::NextFrame{};
    if (**answer) co_return;
    auto box = QmString::MsgBox(Ref_FreeBundleString::GameServer_Connection_Failed);
    while (BoxOpen(box)) co_await rt::NextFrame{};
    if (box && box->Answer() != QmMsgBoxAnswer::OkYes) {
      StopAt("GameServer_Connection_Failed");
      QmUtil::ApplicationQuit();
      // The group is cleared so that the steps queued behind this one, the GameServerConnect
      // status among them, do not run after the player chose to quit.
      if (QmTask::Get()->RequestTaskGroup()) QmTask::Get()->RequestTaskGroup()->Clear();
      co_return;
    }
  }
}

// A shorter chain than the first connect: it has no patch, shader, preloading or InitGame step,
// because the components made at login are kept.
void QmGlobalGameStatusMgr::AddGameServerReConnectTask() {
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  // The tutorial's guides go before the session is made again (the running steps stay).
  steps.push_back(std::make_shared<QmTask_ExecuteFunc>(
      0, "TutorialResetByReconnect", std::vector<QmTask_Base::Void_Func>{[] {
        // IsInstancing is asked first, so that a reset is sent to a manager that already exists.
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

// Off unless the option says otherwise. AddGameServerConnectTask and _WaitPreLoadingAsync both ask
// it, so the wait is skipped when the loads were never started.
bool QmGlobalGameStatusMgr::UsePreLoading() { return QmFlowOptions::Flag("UsePreLoading", false); }

// Collects the sprite bundles that exist on disk into two load steps and starts them as a group
// beside the chain. The steps are remembered in preLoadingAsyncList_, which is how
// _WaitPreLoadingAsync knows later what to wait for.
rt::Routine QmGlobalGameStatusMgr::_StartPreLoadingAsync() {
  QmSpine::QmSkeletonDataMgr::ClearAll();
  // Bundle files are looked up by the lower-case form of the enum name. The error_code overload
  // turns a file system error into a plain false, so a bundle that cannot be found is logged and
  // skipped instead of throwing.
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
    // A step with no bundles is dropped. If sp_com01 is the one bundle on disk, the characters
    // step is empty and the group holds one step.
    if (step->LoadInfoList.empty()) continue;
    preLoadingAsyncList_.push_back(step);
    steps.push_back(step);
  }
  // An empty list does not start a group at all, thanks to the short-circuit. The list of pending
  // steps is emptied in both cases, since a step that never ran would never become Complete and
  // the later wait would not end.
  if (steps.empty() || !QmFlowLoading::Get().ResourceLoadingTaskGroup(steps)) {
    // Nothing loads beside the chain: its part of the bar is full, and nobody waits for it.
    preLoadingAsyncList_.clear();
    QmFlowLoading::Get().SetResourceLoadingProgress(1.0f);
  }
  co_await rt::NextFrame{};
}

// Waits in three stages: the load steps, the user manager's own caching routine, then the skeleton
// data. It returns at once when preloading is off.
rt::Routine QmGlobalGameStatusMgr::_WaitPreLoadingAsync() {
  if (!UsePreLoading()) co_return;
  // Asked again each frame. An empty list is not pending, so a start without any preloading steps
  // passes straight through.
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

// Holds the chain until the bundle manifest is open. The flag isBeginAssetBundleAll is raised
// after that point, and ClearGameComponent lowers it again.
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
    // Opening again is the whole retry; the loop condition then tests whether the manifest has
    // appeared.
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
    // The bracketed text is the label handed to StopAt, so a database that did not open shows as
    // [QmGameDataMgr.Get.Init]. It is cleared before the next attempt.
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

// Makes the components a login needs, in order: time, game data, local configuration, user
// manager. Returns true at once if they are already made. A failure leaves IsInitComponent false,
// so a retry runs the list again from the top.
bool QmGlobalGameStatusMgr::InitGameComponent() {
  if (IsInitComponent) return true;
  // The label is moved on before each part, so the handler below can name the part that threw.
  const char* label = "QmGlobalTimeMgr.Get.Init";
  try {
    if (QmGlobalTimeMgr* time = QmGlobalTimeMgr::Get()) time->SetPauseBySystemMenu(false);
    label = "QmGameDataMgr.Get.Init";
    // Skipped when the game data is already loaded, which also spares a retry from opening it
    // again after a later part failed.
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
    // Set last, once nothing more can throw; ClearGameComponent relies on it to know that there is
    // something to take down.
    IsInitComponent = true;
    return true;
  } catch (const std::exception& e) {
    // For a failing user manager this gives
    // QmGlobalGameStatusMgr.InitGameComponent[QmGlobalUserMgr.Get.Init].
    const std::string name = rt::Format("QmGlobalGameStatusMgr.InitGameComponent[{0}]", {label});
    QmUtil::Fabric_ExceptionTrace(name, e.what(), "");
    rt::Debug::LogError(name + " " + e.what());
    StopAt(label);
    return false;
  }
}

// Undoes a login's state before the next one; _Login calls it before anything is loaded. The first
// part runs on each call, while the managers and game data are taken down when InitGameComponent
// had completed.
void QmGlobalGameStatusMgr::ClearGameComponent() {
  preLoadingAsyncList_.clear();
  QmSpine::QmSkeletonDataMgr::ClearAll();
  QmPrologueMgr::SafeDestroy();
  QmTutorialManager::Reset();  // made again on next use, for the next login
  if (IsInitComponent) {
    QmGlobalUserMgr::DestroyInstance();
    QmStringFormat::Clear();
    QmGlobalTimeMgr::DestroyInstance();
    // Lowering this flag makes the next InitGameComponent open the game data again.
    QmGameDataMgr::m_IsDBCLoadComplete = false;
    // The data is cleared before its game object is destroyed, and the instance is looked up when
    // one already exists.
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

// Deletes the saved local options file. A file that is not there is no error, and other failures
// are ignored as well, because the error_code overload does not throw.
void QmGlobalGameStatusMgr::ResetLocalDatas() {
  const std::string path = QmUtil::pathForDocumentsFileNew("LocalGameOption.json");
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// The template is registered before the store is requested and filled.
void QmGlobalGameStatusMgr::InitFreeBundleData() {
  QmFreeBundleDataManager::RegisterTemplate();
  if (QmFreeBundleDataManager* store = QmFreeBundleDataManager::Get()) store->InitData();
}
