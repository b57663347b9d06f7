#include "flow/scenes/qm_start_base.h"

#include "flow/qm_flow_ports.h"
#include "flow/qm_global_game_status_mgr.h"
#include "integration/qm_platform_mgr.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/scene_manager.h"
#include "runtime/engine/time.h"

QmStartBase* QmStartBase::CurrentStart() { return mWeakCurrentStart.Get(); }

void QmStartBase::SetCurrentStart(QmStartBase* start) {
  if (mWeakCurrentStart.Get() == start) return;
  mWeakCurrentStart = start;
}

void QmStartBase::Awake() {
  ++QmStartAwakeCount;
  SetCurrentStart(this);
}

void QmStartPatch::Start() {
  QmFlowPorts::SetSplashFinished(false);
  if (QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get())
    mgr->SetCurrentStatus(eQmGameStatus::Splash);
}

void QmStartPatch::Update() {
  if (done_) return;
  elapsed_ += rt::Time::DeltaTime();
  if (elapsed_ < SplashSeconds) return;
  done_ = true;
  QmFlowPorts::SetSplashFinished(true);
  if (QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get())
    mgr->SetCurrentStatus(eQmGameStatus::LoadingLogin);
}

QmStartLogin* QmStartLogin::Get() { return dynamic_cast<QmStartLogin*>(CurrentStart()); }

void QmStartLogin::Start() {
  QmFlowPorts::SetLoginReady(false);
  if (QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get())
    mgr->SetCurrentStatus(eQmGameStatus::Login);
}

void QmStartLogin::Update() {
  // The sign-in starts once the login routine has reset the components and closed the splash.
  if (!signInStarted_) {
    if (!QmFlowPorts::IsLoginReady()) return;
    signInStarted_ = true;
    QmFlowPorts::SetLoginSubState(eQmLoginSubState::None);
    QmFlowPorts::Platform().StartSignIn();
    return;
  }
  // The login input: until the login window lands, its guest button is pressed for the player.
  if (!guestPressed_ && QmFlowPorts::LoginSubState() == eQmLoginSubState::Login_Input) {
    guestPressed_ = true;
    QmFlowPorts::Report("login input: guest");
    if (QmPlatformMgr* mgr = QmPlatformMgr::Get()) mgr->SignInNew(eLoginPlatform::guest);
  }
}

void QmStartPrologue::Start() {
  if (QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get())
    mgr->SetCurrentStatus(eQmGameStatus::Prologue);
}

void QmStartRoom::Start() {
  QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get();
  if (!mgr) return;
  const eQmGameStatus status = mgr->CurrentStatus();
  if (status == eQmGameStatus::None) {
    mgr->SetCurrentStatus(eQmGameStatus::InitGame);
  } else if (status == eQmGameStatus::ReConnect || status == eQmGameStatus::GameServerConnect) {
    // A reconnect began while this scene loaded: its own home load starts the play.
  } else {
    mgr->SetCurrentStatus(eQmGameStatus::PlayingStart);
  }
}

void QmStartBase::RegisterScenes() {
  rt::SceneManager::RegisterScene("MainLogo", [](rt::Scene) {
    // The logo scene has nothing but the patch scene's load.
    rt::SceneManager::LoadScene(kQmPatchSceneName);
  });
  rt::SceneManager::RegisterScene(kQmPatchSceneName, [](rt::Scene) {
    rt::GameObject::Create("QmStartPatch")->AddComponent<QmStartPatch>();
  });
  rt::SceneManager::RegisterScene("MainLogin", [](rt::Scene) {
    rt::GameObject::Create("QmStartLogin")->AddComponent<QmStartLogin>();
  });
  rt::SceneManager::RegisterScene("MainPrologue", [](rt::Scene) {
    rt::GameObject::Create("QmStartPrologue")->AddComponent<QmStartPrologue>();
  });
  rt::SceneManager::RegisterScene("MainRoom", [](rt::Scene) {
    rt::GameObject::Create("QmStartRoom")->AddComponent<QmStartRoom>();
  });
  rt::SceneManager::RegisterScene("MainPlatform", [](rt::Scene) {
    rt::GameObject::Create("QmStartPlatform");
  });
}
