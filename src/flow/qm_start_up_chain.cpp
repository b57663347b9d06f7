// The status manager's start-up chain: the login's start, the version check with the patcher,
// the connect and reconnect chains of steps on the loading screen, the shader step and InitGame
// as a step.

#include "flow/qm_start_up_chain.h"

#include <memory>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "flow/patch/qm_patcher.h"
#include "flow/qm_flow_loading.h"
#include "flow/qm_flow_options.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_steps.h"
#include "flow/qm_game_components.h"
#include "flow/qm_game_status_host.h"
#include "flow/qm_sprite_pre_loading.h"
#include "flow/qm_status_notices.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_steps.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/access/qm_string.h"
#include "network/messages/login_messages.h"
#include "network/qm_network.h"
#include "runtime/engine/log.h"
#include "tutorial/qm_tutorial_manager.h"

using Quenmar::GameData::QmGameDataMgr;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_CmdResult;
using Quenmar::GameData::Ref_FreeBundleString;

namespace {

// A null box counts as closed, so a wait loop ends even if no box could be made.
bool BoxOpen(const std::shared_ptr<QmMsgBox>& box) { return box && !box->IsClosed(); }

}  // namespace

// Brings the client back to a clean start before login is allowed. The old components are cleared
// a frame before the free bundle data is set up, and that data precedes the notice, whose text is
// a free bundle string. SetLoginReady comes last, so login cannot begin under the splash or an
// open notice.
rt::Routine QmStartUpChain::_Login() {
  while (!QmFlowPorts::IsSplashFinished()) co_await rt::NextFrame{};
  QmFlowLoading::Get().InitLoading();
  QmFlowPorts::Platform().Init();
  host_.GameComponents().ClearGameComponent();
  co_await rt::NextFrame{};
  host_.GameComponents().InitFreeBundleData();
  std::optional<Ref_FreeBundleString> notice;
  if (IsLogOut) {
    // Each flag is cleared as it is read, so the notice appears once and not again at the next
    // login.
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

// Asks for the loading image on a live connection, then chooses by the build's bundle type whether
// to patch, and ends by queueing the connect chain or by stopping the game. The local and prefab
// types skip the patcher altogether.
rt::Routine QmStartUpChain::_VersionCheck() {
  if (QmNetwork::Kind == eQmNetworkKind::Orvik && QmNetwork::Get()) {
    host_.SettingPlatformOption();
    // The hold lives until the end of this block and so covers the whole request.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_GetLoadingImage);
    QmRequestOptions options;
    // The image is not essential: without a retry the loop below ends as soon as the request does,
    // and the version check goes on whatever came back.
    options.useRetry = false;
    rt::RoutineHandle request = QmNetwork::Get()->RequestOrvik<GetLoadingImageRes>(
        std::make_shared<GetLoadingImageReq>(),
        [this](Ref_CmdResult code, GetLoadingImageRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
          return static_cast<eCommonResponse>(host_.Notices().OnRes_GetLoadingImage(code, res));
        },
        options);
    while (request.IsRunning()) co_await rt::NextFrame{};
  }
  co_await rt::NextFrame{};
  const BuildInfo* info = QmLoadAsset::buildinfo();
  // Without build info the type falls back to Resources_Prefab, which connects without bundles or
  // patching.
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
  // Repeats the check until EnableDownLoad is set. Counting starts at 1, so with a limit of 3 the
  // first two failures can be retried after a delay, while the third quits whatever the player
  // answers.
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
    if (!box || box->Answer() != QmMsgBoxAnswer::OkYes || tries >= QmPatcher::kTries) {
      host_.StopAt("Patch_Failed");
      QmUtil::ApplicationQuit();
      co_return;
    }
    rt::WaitForSeconds spacing{QmPatcher::RetryDelaySeconds(tries)};
    co_await spacing;
  }
  QmGameDataMgr::CustomData.reset();
  // With nothing to download the bundles can be opened right away. Otherwise the patcher is passed
  // on to AddGameServerConnectTask, which puts the download in front of the other steps.
  if (patcher->DownLoadFileCount() < 1) {
    QmAssetBundlesMgr::Initialize();
    if (type != eAssetBuldleLoadType::Hybrid_Ftp_Streaming) patcher->Finish();
    AddGameServerConnectTask(nullptr);
    co_return;
  }
  rt::RoutineHandle size = patcher->StartRoutine(patcher->ShowDownloadPatchSize());
  while (size.IsRunning()) co_await rt::NextFrame{};
  // The space is checked after the player has seen the download size and before any step is
  // queued, so a full disk leaves no chain running.
  if (patcher->CheckDiskSpace()) {
    AddGameServerConnectTask(patcher);
    co_return;
  }
  host_.StopAt("NOT_ENOUGH_STORAGE");
  QmString::MsgBox(Ref_FreeBundleString::NOT_ENOUGH_STORAGE,
                   [](QmMsgBox&, QmMsgBoxAnswer) { QmUtil::ApplicationQuit(); });
}

// Builds the connect chain in its required order: the download if a patcher is given, then
// shaders, sprite preloading, InitGame and the server connect. A null patcher means that there is
// nothing to download.
void QmStartUpChain::AddGameServerConnectTask(QmPatcher* patcher) {
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  if (patcher) steps.push_back(std::make_shared<QmTask_AssetbundlePatch>(patcher, 30000));
  const BuildInfo* info = QmLoadAsset::buildinfo();
  const bool bundles = info && info->IsBundleLoad;
  if (bundles)
    steps.push_back(std::make_shared<QmTask_Enumerator>(
        QmNamedRoutine{"_ShaderLoading", _ShaderLoading()}, 100));
  if (bundles && QmSpritePreLoading::UsePreLoading()) {
    steps.push_back(std::make_shared<QmTask_Enumerator>(
        QmNamedRoutine{"_StartPreLoadingAsync", host_.PreLoading()._StartPreLoadingAsync()}, 1));
  } else {
    // No preloading will report progress in this case, so its part of the bar is filled here;
    // otherwise the bar could not reach its end.
    QmFlowLoading::Get().SetResourceLoadingProgress(1.0f);
  }
  steps.push_back(std::make_shared<QmTask_Enumerator>(
      QmNamedRoutine{"_InitGameStep", _InitGameStep()}, 200, 1000));
  RunToGameServerConnect(std::move(steps));
}

// Appends the GameServerConnect status as the last step, so that both the first connect and the
// reconnect reach the server by the same route once their own steps are done.
void QmStartUpChain::RunToGameServerConnect(std::vector<std::shared_ptr<QmTask_Base>> steps) {
  steps.push_back(std::make_shared<QmTask_GameStatus>(eQmGameStatus::GameServerConnect, 100, 10000));
  QmFlowLoading::Get().Run(eQmSceneType::None,
                           static_cast<int32_t>(eQmLoadingOption::MainLoadingWindow) |
                               static_cast<int32_t>(eQmLoadingOption::Tip_Priority),
                           std::move(steps));
}

// Asks the platform to reconnect until it succeeds or the player gives up. The optional tells
// three states apart: no answer yet, failed and succeeded; the loop waits on the first and returns
// on the last.
rt::Routine QmStartUpChain::_PlatformReconnect() {
  while (true) {
    // The answer may come after this routine was stopped: it writes to shared state only.
    auto answer = std::make_shared<std::optional<bool>>();
    QmFlowPorts::Platform().Reconnect([answer](bool success) { *answer = success; });
    while (!answer->has_value()) co_await rt::NextFrame{};
    if (**answer) co_return;
    auto box = QmString::MsgBox(Ref_FreeBundleString::GameServer_Connection_Failed);
    while (BoxOpen(box)) co_await rt::NextFrame{};
    if (box && box->Answer() != QmMsgBoxAnswer::OkYes) {
      host_.StopAt("GameServer_Connection_Failed");
      QmUtil::ApplicationQuit();
      // Clearing the group drops the steps still queued, so the GameServerConnect step does not
      // run while the game is quitting.
      if (QmTask::Get()->RequestTaskGroup()) QmTask::Get()->RequestTaskGroup()->Clear();
      co_return;
    }
  }
}

// A reconnect keeps the loaded data and components: its chain has no patch, shader or InitGame
// step, just the tutorial reset, the platform session and then the server connect.
void QmStartUpChain::AddGameServerReConnectTask() {
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  // The tutorial's guides go before the session is made again (the running steps stay).
  steps.push_back(std::make_shared<QmTask_ExecuteFunc>(
      0, "TutorialResetByReconnect", std::vector<QmTask_Base::Void_Func>{[] {
        if (QmTutorialManager::IsInstancing())
          if (QmTutorialManager* tutorial = QmTutorialManager::GET()) tutorial->ResetByReconnect();
      }}));
  steps.push_back(std::make_shared<QmTask_Enumerator>(
      QmNamedRoutine{"_PlatformReconnect", _PlatformReconnect()}, 100));
  RunToGameServerConnect(std::move(steps));
}

// Holds the chain until the bundle manifest is open, since the steps after it load from bundles.
// Each OkYes runs Initialize again and the loop tests the manifest once more.
rt::Routine QmStartUpChain::_ShaderLoading() {
  while (!QmAssetBundlesMgr::AssetBundleManifestObject()) {
    // Without the manifest nothing can load: retry opening it, or quit.
    auto box = QmString::MsgBoxAddString(Ref_FreeBundleString::Patch_Failed, "Type=60");
    while (BoxOpen(box)) co_await rt::NextFrame{};
    if (!box || box->Answer() != QmMsgBoxAnswer::OkYes) {
      host_.StopAt("Patch_Failed Type=60");
      QmUtil::ApplicationQuit();
      QmTask::Get()->RequestTaskGroup()->Clear();
      co_return;
    }
    QmAssetBundlesMgr::Initialize();
  }
  // Set only after the manifest is there, and before the InitGame step that follows in the chain.
  host_.GameComponents().isBeginAssetBundleAll = true;
  co_await rt::NextFrame{};
}

// InitGame as a step: the status, then the components; a failure asks to retry or quit and the
// chain does not go on to the game-server login until it succeeds.
rt::Routine QmStartUpChain::_InitGameStep() {
  // The status is set once, ahead of the loop, so a retry repeats the components' set-up without
  // entering InitGame again.
  host_.SetCurrentStatus(eQmGameStatus::InitGame);
  while (!host_.GameComponents().InitGameComponent()) {
    auto box = QmString::MsgBoxAddString(Ref_FreeBundleString::OVGameServer_Error_Retry,
                                         " [" + host_.StoppedAt() + "]");
    while (BoxOpen(box)) co_await rt::NextFrame{};
    if (!box || box->Answer() != QmMsgBoxAnswer::OkYes) {
      QmUtil::ApplicationQuit();
      // The player gave up: clearing the queued steps keeps the server connect from running on
      // components that were not set up.
      if (QmTask::Get()->RequestTaskGroup()) QmTask::Get()->RequestTaskGroup()->Clear();
      co_return;
    }
    // The recorded stop is cleared before the next try, so that a further failure shows its own
    // place in the message and not the old one.
    host_.ClearStoppedAt();
    co_await rt::NextFrame{};
  }
}
