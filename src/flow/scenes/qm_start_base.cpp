#include "flow/scenes/qm_start_base.h"

#include "flow/qm_flow_ports.h"
#include "flow/scenes/qm_field_camera_object.h"
#include "flow/scenes/qm_global_logo.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/windows/qm_flow_windows.h"
#include "foundation/util/qm_open_url_gate.h"
#include "foundation/util/qm_util_resources.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_free_bundle_string.h"
#include "integration/qm_platform_mgr.h"
#include "platform/ov_infodesk.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene_manager.h"
#include "runtime/engine/time.h"
#include "assets/qm_reset_stage.h"

RT_GLOBAL_RESET(kQmResetStageFlow, "QmStartLogin::AutoChooseGuest", [] { QmStartLogin::AutoChooseGuest = true; })

namespace {
constexpr const char* kSplashPrefab = "Prefabs_UI_Common/UI_Splash";
constexpr const char* kMyCharHandlerPrefab = "Prefabs/Char/MyChar_Handler";
constexpr const char* kFriendCharHandlerPrefab = "Prefabs/Char/FriendChar_Handler";
}  // namespace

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

void QmStartLogin::AfterPlatformStart(std::function<void(bool)> done) {
  if (QmStartLogin* login = Get()) {
    login->StartRoutine(login->_Infodesk(std::move(done)));
  } else {
    done(true);
  }
}

void QmStartLogin::Start() {
  QmFlowPorts::SetLoginReady(false);
  if (QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get())
    mgr->SetCurrentStatus(eQmGameStatus::Login);
  // The login window is up from the scene's start (a cached sign-in asks no sub-state).
  if (QmFlowWindows* windows = QmFlowWindows::Get()) windows->SetLoginSubState(eQmLoginSubState::Login_Logo);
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
  // The login input: a headless run has nobody to choose, so the guest button is touched for it.
  if (AutoChooseGuest && !guestPressed_ && QmFlowPorts::LoginSubState() == eQmLoginSubState::Login_Input) {
    QmFlowWindows* windows = QmFlowWindows::Get();
    if (windows && windows->LoginWindow()) {
      if (!windows->TouchGuestButton()) return;  // the window is still showing
      QmFlowPorts::Report("login input: guest");
    } else {
      // No login window (its template missing): the choice goes to the platform manager directly.
      QmFlowPorts::Report("login input: guest (no login window)");
      if (QmPlatformMgr* mgr = QmPlatformMgr::Get()) mgr->SignInNew(eLoginPlatform::guest);
    }
    guestPressed_ = true;
  }
}

namespace {
// Waits until the box is closed (any answer: a box closed otherwise than with OK never leaves
// the routine waiting).
bool Open(const std::shared_ptr<QmMsgBox>& box) { return box && !box->IsClosed(); }
}  // namespace

rt::Routine QmStartLogin::_Infodesk(std::function<void(bool)> done) {
  using Quenmar::GameData::Ref_FreeBundleString;
  using Desk = OVInfodesk;
  std::shared_ptr<Desk> desk = Desk::currentInfodesk();
  if (desk && desk->notices()) {
    noticeShowFlag_ = false;
    for (const Desk::OVInfodeskNotice& notice : *desk->notices()) {
      if (!desk->IsValidNoticeDisplay(notice)) continue;
      noticeShowFlag_ = true;
      auto box = Quenmar::GameData::QmString::MsgBox(Ref_FreeBundleString::Login_Notice, {},
                                                     {notice.message().value_or("")});
      desk->SetNoticeDisplay(notice);
      while (Open(box)) co_await rt::NextFrame{};
      noticeShowFlag_ = false;
      if (!box || box->Answer() != QmMsgBoxAnswer::OkYes) continue;
      if (notice.link() && !notice.link()->empty()) QmOpenUrlGate::Open(*notice.link());
      if (notice.actionOnClose() == Desk::OVInfodeskNotice::OVActionOnClose::Terminate &&
          !desk->isWhitelist()) {
        QmUtil::ApplicationQuit();
        done(false);
        co_return;
      }
    }
  }
  using Update = Desk::OVInfodeskAppUpdateStatus;
  using Service = Desk::OVInfodeskAppServiceStatus;
  if (desk && !(desk->appServiceStatus() == Service::Open && desk->appUpdateStatus() == Update::Latest)) {
    const Update update = desk->appUpdateStatus();
    const Service service = desk->appServiceStatus();
    Ref_FreeBundleString key = Ref_FreeBundleString::Login_Service_Close;
    if (update == Update::UpdateRecommended) key = Ref_FreeBundleString::Login_Update_Recommand;
    else if (update == Update::UpdateRequired) key = Ref_FreeBundleString::Login_Update_Required;
    else if (service == Service::Ready) key = Ref_FreeBundleString::Login_Service_Ready;
    noticeShowFlag_ = true;
    auto box = Quenmar::GameData::QmString::MsgBox(key, {}, {desk->appLatestVersion().value_or("")});
    while (Open(box)) co_await rt::NextFrame{};
    noticeShowFlag_ = false;
    const bool ok = box && box->Answer() == QmMsgBoxAnswer::OkYes;
    if (ok && update == Update::UpdateRequired && desk->marketUrl() && !desk->marketUrl()->empty())
      QmOpenUrlGate::Open(*desk->marketUrl());
    // A closed or not yet open service and a required update never let the player in, however
    // the box was closed.
    if (service != Service::Open || update == Update::UpdateRequired) {
      QmUtil::ApplicationQuit();
      done(false);
      co_return;
    }
  }
  done(!(desk && desk->IsNoticeBlockEnter()));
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
    // The splash of the patch scene is the logo shown: the logo scene itself waits no longer.
    auto* logo = rt::GameObject::Create("QmGlobalLogo")->AddComponent<QmGlobalLogo>();
    logo->LogoDisplay_Duration = 0;
  });
  rt::SceneManager::RegisterScene(kQmPatchSceneName, [](rt::Scene) {
    // The splash root is the first picture on screen; the login routine closes it.
    if (!QmUtil::PrefabToGameObject(kSplashPrefab))
      rt::Debug::LogWarning(std::string("QmStartPatch: no splash root at ") + kSplashPrefab);
    rt::GameObject::Create("QmStartPatch")->AddComponent<QmStartPatch>();
  });
  rt::SceneManager::RegisterScene("MainLogin", [](rt::Scene) {
    rt::GameObject::Create("QmStartLogin")->AddComponent<QmStartLogin>();
  });
  rt::SceneManager::RegisterScene("MainPrologue", [](rt::Scene) {
    rt::GameObject::Create("QmStartPrologue")->AddComponent<QmStartPrologue>();
  });
  rt::SceneManager::RegisterScene("MainRoom", [](rt::Scene) {
    QmMakeFieldCamera();
    // The player's own avatar in the room: its handler; the play start spawns its body and the
    // field build places it.
    if (!QmUtil::PrefabToGameObject(kMyCharHandlerPrefab))
      rt::Debug::LogWarning(std::string("QmStartRoom: no room character at ") + kMyCharHandlerPrefab);
    // The visited friend's avatar: its handler waits without a body until a visit places it.
    if (!QmUtil::PrefabToGameObject(kFriendCharHandlerPrefab))
      rt::Debug::LogWarning(std::string("QmStartRoom: no friend character at ") + kFriendCharHandlerPrefab);
    rt::GameObject::Create("QmStartRoom")->AddComponent<QmStartRoom>();
  });
  rt::SceneManager::RegisterScene("MainPlatform", [](rt::Scene) {
    rt::GameObject::Create("QmStartWorldMap")->AddComponent<QmStartWorldMap>();
  });
}
