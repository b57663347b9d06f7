/*
 * Runs sign-in, the game-server connection and log-out as routines on one persistent component,
 * and builds the scene object that carries the provider and back-end components. Both the silent
 * sign-in and a chosen provider's login end in OnFirebaseLoginAppStartCallback, which puts the
 * user id on the network before _PlatformStart reads it back and connects. OnConnected then either
 * moves the game on or offers a retry that runs _PlatformStart again. Routines wait on state
 * shared with their callbacks, and callbacks that need the manager check a reference to it first,
 * since it may be gone by then.
 */
#include "integration/qm_platform_mgr.h"

#include "context/timer/cd_timer.h"
#include "foundation/util/qm_util_crash.h"
#include "integration/pyrel_firebase.h"
#include "integration/pyrel_providers.h"
#include "integration/qm_local_notification.h"
#include "integration/pyrel_support.h"
#include "integration/qm_game_flow_port.h"
#include "integration/qm_platform_scene.h"
#include "integration/qm_scene_instance.h"
#include "integration/zozaz_play_manager.h"
#include "network/qm_network.h"
#include "network/qm_online_push.h"
#include "platform/ov_application.h"
#include "platform/ov_core.h"
#include "platform/ov_session.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/time.h"
#include "assets/qm_reset_stage.h"

namespace {

QmPlatformMgr* g_instance = nullptr;
// Cleared on quit so that a late Get cannot build a new manager during shutdown; only
// ResetForTests sets it again.
bool g_allowMake = true;

void ShowFree(int32_t id, QmMsgBoxCallback callback = {}, std::vector<std::string> inserts = {}) {
  QmUiServices::MsgBox(QmMsgBoxSource::FreeBundleString, id, std::move(callback),
                       std::move(inserts));
}

}  // namespace

// ---- The platform scene object ----

rt::GameObject* QmPlatformScene::Ensure() {
  // An existing network manager stands for the whole set, so repeated calls from the sign-in paths
  // add no second set of components.
  if (PyrelNetworkManager* front = QmSceneInstance<PyrelNetworkManager>::Find())
    return front->GetGameObject();
  rt::GameObject* go = rt::GameObject::Create(kObjectName);
  rt::Object::DontDestroyOnLoad(go);
  auto* adapter = go->AddComponent<PyrelPlatformAdapter>();
  adapter->appleAuthAdapter = go->AddComponent<PyrelAppleAuthAdapter>();
  go->AddComponent<PyrelNetworkManager>()->platformAdapter = adapter;
  go->AddComponent<PyrelFirebaseManager>();
  go->AddComponent<PyrelFacebookManager>();
  go->AddComponent<PyrelTwitterManager>();
  go->AddComponent<PyrelAdjustManager>();
  go->AddComponent<PyrelHelpShiftManager>();
  go->AddComponent<ZozazPlayManager>();
  return go;
}

// ---- The instance ----

QmPlatformMgr* QmPlatformMgr::Get() {
  // Once quitting has begun this can return null, so callers must check the result.
  if (g_instance || !g_allowMake || rt::Application::IsQuitting()) return g_instance;
  rt::GameObject* go = rt::GameObject::Create("QmPlatformMgr");
  rt::Object::DontDestroyOnLoad(go);
  g_instance = go->AddComponent<QmPlatformMgr>();
  return g_instance;
}

bool QmPlatformMgr::IsInstancing() { return g_instance != nullptr; }

void QmPlatformMgr::ResetForTests() {
  if (g_instance) rt::Object::DestroyImmediate(g_instance->GetGameObject());
  g_instance = nullptr;
  g_allowMake = true;
  ApiLevelOverride = 0;
  BuildVersion.clear();
}
RT_GLOBAL_RESET(kQmResetStageIntegration, "QmPlatformMgr::ResetForTests", &QmPlatformMgr::ResetForTests)


void QmPlatformMgr::OnDestroy() {
  // A component that is not the registered one must not clear the pointer to the one that is.
  if (g_instance == this) g_instance = nullptr;
}

void QmPlatformMgr::ForgetInstance(QmPlatformMgr* mgr) {
  if (g_instance == mgr) g_instance = nullptr;
}

void QmPlatformMgr::OnApplicationQuit() {
  // Reminders are scheduled only if their manager already exists; quitting does not create one for
  // this. It comes first, before this manager gives up its instance.
  if (QmLocalNotificationMgr::IsInstancing()) QmLocalNotificationMgr::Get()->SetNotificationAll();
  g_allowMake = false;
  if (g_instance == this) g_instance = nullptr;
}


// ---- Sign-in ----

void QmPlatformMgr::StartSignIn() { StartRoutine(_SignInAtStart()); }

rt::Routine QmPlatformMgr::_SignInAtStart() {
  QmPlatformScene::Ensure();
  PyrelFirebaseManager* backend = PyrelFirebaseManager::Instance();
  PyrelFacebookManager* facebook = PyrelFacebookManager::Instance();
  if (PyrelTwitterManager* twitter = PyrelTwitterManager::Instance()) {
    twitter->AwakeInit();
    twitter->Initialize();
  }
  if (backend) backend->CheckFirebaseVersion();
  if (facebook) facebook->Initialize();
  // A missing Facebook component counts as ready, so only the back-end flag is required then. The
  // component is looked up again on every check instead of being kept across the wait.
  auto sdksReady = [] {
    PyrelFacebookManager* fb = QmSceneInstance<PyrelFacebookManager>::Find();
    return PyrelFirebaseManager::IsAvailable && (!fb || fb->IsInitialized());
  };
  // An SDK that never reports ready must not hold the login scene for ever.
  const float giveUpAt = rt::Time::UnscaledTime() + SdkReadyTimeoutSeconds;
  rt::WaitUntil ready{[sdksReady, giveUpAt] {
    return sdksReady() || rt::Time::UnscaledTime() >= giveUpAt;
  }};
  co_await ready;
  // The wait ends on readiness or on the timeout, so readiness is tested again. SDKs that become
  // ready just as the 30 seconds run out still let the sign-in continue.
  if (!sdksReady()) {
    rt::Debug::LogWarning("platform SDKs not ready after " +
                          std::to_string(static_cast<int>(SdkReadyTimeoutSeconds)) + " s");
    ShowFree(kOVAuth_Login_Failed, {}, {"CANCEL"});
    GameFlowSeam().Get().SetLoginSubState(eQmLoginSubState::Login_Input);
    co_return;
  }
  // The slot is shared with the callback, so it stays valid even if the answer comes after this
  // routine has ended. An empty slot means no answer yet, which keeps a result code of 0 distinct
  // from still waiting.
  auto started = std::make_shared<std::optional<int32_t>>();
  OVApplication::Start([started](const OVResultOf<bool>& result) { *started = result.code(); });
  rt::WaitUntil startDone{[started] { return started->has_value(); }};
  co_await startDone;
  if (**started != 200) {
    rt::Debug::LogWarning("platform start failed: " + std::to_string(**started));
    ShowFree(kOVAuth_Login_Failed, {}, {"CANCEL"});
    GameFlowSeam().Get().SetLoginSubState(eQmLoginSubState::Login_Input);
    co_return;
  }
  {
    auto goOn = std::make_shared<std::optional<bool>>();
    // The login scene decides through the callback whether sign-in goes on. The routine waits
    // without a time limit, and on false it ends without setting a login sub-state, leaving that
    // to the step that refused.
    AfterPlatformStartSeam().Get()([goOn](bool go) { *goOn = go; });
    rt::WaitUntil answered{[goOn] { return goOn->has_value(); }};
    co_await answered;
    if (!**goOn) co_return;
  }
  const int32_t cached = PyrelPlatformAdapter::CachedPlatform();
  PyrelNetworkManager* front = PyrelNetworkManager::Instance();
  // A cached provider of 0 counts as none. Without a usable one, or without the network manager,
  // the player gets the login input instead of a silent sign-in.
  if (front && PyrelPlatformAdapter::IsCachedPlatformExist() && cached != 0) {
    rt::Ref<QmPlatformMgr> self(this);
    front->LoginAppStart([self] {
      if (QmPlatformMgr* mgr = self.Get()) mgr->OnFirebaseLoginAppStartCallback();
    });
  } else {
    GameFlowSeam().Get().SetLoginSubState(eQmLoginSubState::Login_Input);
  }
}

void QmPlatformMgr::SignInNew(eLoginPlatform platform) {
  QmPlatformScene::Ensure();
  PyrelNetworkManager* front = PyrelNetworkManager::Instance();
  // Without a network manager nothing changes, not even the login sub-state.
  if (!front) return;
  front->LogOut(nullptr);
  GameFlowSeam().Get().SetLoginSubState(eQmLoginSubState::Login_Tollo);
  rt::Ref<QmPlatformMgr> self(this);
  front->LoginNew(platform, [self] {
    if (QmPlatformMgr* mgr = self.Get()) mgr->OnFirebaseLoginAppStartCallback();
  });
}

// The callback carries no result, so success is judged by the state the sign-in left behind: a
// user with a non-empty id, an access token and a cached provider other than 0. If one of them is
// missing, the player gets the failure message and returns to the login input.
void QmPlatformMgr::OnFirebaseLoginAppStartCallback() {
  const auto& user = PyrelFirebaseManager::User;
  if (user && !user->UserId.empty() && PyrelFirebaseManager::AccessToken &&
      PyrelPlatformAdapter::IsCachedPlatformExist() && PyrelPlatformAdapter::CachedPlatform() != 0) {
    // Must come before DoPlatformStart, because _PlatformStart takes the id for the connection
    // from the network object.
    if (QmNetwork* network = QmNetwork::Get()) network->SetUserID(user->UserId);
    DoPlatformStart(false);
    return;
  }
  if (!PyrelPlatformAdapter::LastError.empty())
    rt::Debug::LogWarning("sign-in failed: " + PyrelPlatformAdapter::LastError);
  ShowFree(kOVAuth_Login_Failed, [](QmMsgBox&, QmMsgBoxAnswer) {}, {"CANCEL"});
  GameFlowSeam().Get().SetLoginSubState(eQmLoginSubState::Login_Input);
}

#if QM_DEVELOPMENT_BUILD
void QmPlatformMgr::DoDeveloperLogin(const std::string& userId) {
  if (QmNetwork* network = QmNetwork::Get()) network->SetUserID(userId);
  // A token left by an earlier sign-in would otherwise be refreshed and sent with the typed id.
  // With it cleared, _PlatformStart skips the refresh and sends an empty token.
  PyrelFirebaseManager::AccessToken.reset();
  DoPlatformStart(false);
}
#endif

void QmPlatformMgr::DoPlatformStart(bool) { StartRoutine(_PlatformStart()); }

rt::Routine QmPlatformMgr::_PlatformStart() {
  // The lock doubles as a re-entry guard: a second start while the first is still preparing its
  // request is reported and ends here, so two connections are not requested side by side.
  if (QmUiServices::IsPacketWaitHeld(eQmLock::_PlatformStart)) {
    QmUtil::Fabric_Exception("QmPlatformMgr._PlatformStart",
                             "IsGlobalInputLock(eQmLock._PlatformStart) = true", 2);
    co_return;
  }
  // Raised before the first wait, so a second call during the frame and half-second delay below
  // already finds it held.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_PlatformStart);
  Status = ePlatformStatus::Ready;
  rt::WaitForEndOfFrame end;
  co_await end;
  rt::WaitForSeconds wait{NormalWaitSeconds};
  co_await wait;
  // A retry or a later reconnect must not offer a token that was refused or has expired: ask
  // the back-end for a fresh one of the signed-in user first.
  if (PyrelFirebaseManager::User && PyrelFirebaseManager::AccessToken) {
    rt::sdk::BackendTaskPtr refresh =
        rt::sdk::MobileBackend::GetIdToken(PyrelFirebaseManager::User->UserId, true);
    rt::WaitUntil refreshed{[refresh] { return refresh->IsCompleted(); }};
    co_await refreshed;
    // If the refresh fails, the previous token stays in place and is offered as it is; the
    // server's answer then decides in OnConnected.
    if (refresh->IsCompletedSuccessfully()) PyrelFirebaseManager::AccessToken = refresh->Text();
  }
  QmNetwork* network = QmNetwork::Get();
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  // Requests are allowed before the connection is made; OnConnected withdraws this for any code
  // other than 200.
  if (network) network->SetIsCanRequestOrvik(true);
  const std::string userId = network ? network->UserID() : std::string();
  // The server checks this sign-in's ID token; never a placeholder.
  const std::string token = PyrelFirebaseManager::AccessToken.value_or("");
  ++connectCount_;
  lastConnectCode_ = 0;
  rt::Ref<QmPlatformMgr> self(this);
  OVApplication::ConnectGameServer(
      userId, token,
      [self](const OVResult& result) {
        if (QmPlatformMgr* mgr = self.Get()) mgr->OnConnected(result.code());
      },
      GameServerAddr());
  // The hold covers the preparation, not the server's answer. The retry in OnConnected starts this
  // routine again and would be turned away if the hold were still up.
  hold.Release();
  QmUiServices::DestroySplash();
}

void QmPlatformMgr::OnConnected(int32_t code) {
  lastConnectCode_ = code;
  if (code == 200) {
    // Listeners are registered before the status changes, so they are in place when the version
    // check begins.
    RegisterOnlinePushListener();
    DoDirectPlay();
    return;
  }
  // A refused or failed connection goes no further: nothing may be sent on it.
  if (QmNetwork* network = QmNetwork::Get()) network->SetIsCanRequestOrvik(false);
  rt::Ref<QmPlatformMgr> self(this);
  // The code is inserted in the message, so a result of 503 shows as "503". OkYes repeats the
  // whole start, including the token refresh and another count in connectCount_; any other answer
  // quits the game.
  ShowFree(kOVGameServer_Error,
           [self](QmMsgBox&, QmMsgBoxAnswer answer) {
             if (answer == QmMsgBoxAnswer::OkYes) {
               if (QmPlatformMgr* mgr = self.Get()) mgr->DoPlatformStart(false);
             } else {
               GameFlowSeam().Get().ApplicationQuit();
             }
           },
           {std::to_string(code)});
}

void QmPlatformMgr::DoDirectPlay() {
  GameFlowSeam().Get().SetCurrentStatus(eQmGameStatus::VersionCheck);
}

void QmPlatformMgr::RegisterOnlinePushListener() {
  // Keyed registrations: a second connection replaces them instead of doubling every push.
  QmRegisterPushListeners();
  pushListenersRegistered_ = true;
}

void QmPlatformMgr::UnregisterOnlinePushListener() {
  // A null listener is set under each key, so the names here must match the keys used at
  // registration.
  OVSession::RegisterOnlinePushListener("QmOnlinePush", nullptr);
  OVSession::RegisterOnlinePushListener("QmGameServerMessage", nullptr);
  pushListenersRegistered_ = false;
}

// ---- Log-out ----

void QmPlatformMgr::DoLogout(bool) { StartRoutine(_DoLogout()); }

// Stays alive until the player answers the closing message, not just until the session has
// stopped.
rt::Routine QmPlatformMgr::_DoLogout() {
  auto done = std::make_shared<bool>(false);
  rt::Ref<QmPlatformMgr> self(this);
  PyrelNetworkManager* front = QmSceneInstance<PyrelNetworkManager>::Find();
  // Shared by both paths below, so the local clean-up also runs when there is no network manager
  // to log out of. Push listeners go before the core stops, and the timers and saved user are
  // cleared before the message appears, so the clean-up does not depend on the answer.
  auto completion = [done, self] {
    if (QmPlatformMgr* mgr = self.Get()) mgr->UnregisterOnlinePushListener();
    OVCore::instance().Stop();
    IQmGameFlow& flow = GameFlowSeam().Get();
    flow.SetAllowSimpleNotice(false);
    CDTimer::ClearTimers();
    flow.SaveConfigAndForgetLastUser();
    // Any answer ends the log-out: the session is already stopped.
    ShowFree(kOption_Logout_Success, [done](QmMsgBox&, QmMsgBoxAnswer answer) {
      *done = true;
      // Only OkYes quits the game; another answer just lets the waiting routine finish.
      if (answer == QmMsgBoxAnswer::OkYes) GameFlowSeam().Get().ApplicationQuit();
    });
  };
  if (front) {
    front->LogOut(completion);
  } else {
    completion();
  }
  rt::WaitUntil wait{[done] { return *done; }};
  co_await wait;
}
