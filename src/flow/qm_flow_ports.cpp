#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_play_start.h"

#include "flow/qm_global_game_status_mgr.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_string.h"
#include "network/messages/login_messages.h"
#include "network/qm_game_server_message.h"
#include "network/qm_online_push.h"
#include "network/qm_network.h"
#include "platform/ov_application.h"
#include "platform/ov_auth.h"
#include "integration/pyrel_firebase.h"
#include "integration/qm_platform_mgr.h"
#include "platform/ov_core.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "ui/framework/notice/qm_ui_notices.h"
#include "runtime/sdk/mobile_backend.h"
#include "platform/ov_host.h"
#include "runtime/base/format.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_CmdResult;
using Quenmar::GameData::Ref_FreeBundleString;

namespace {

std::string Outcome(const OVResult& result) {
  return std::to_string(result.code()) + " " + result.description().value_or("");
}


// The platform manager: the login scene's sign-in (a cached provider signs in silently; the
// login input is answered by the login page), log-out, and a connect of the game server again
// under the signed-in user with a fresh ID token (the reconnect chain; the manager's own start
// would run the version check again).
class PlatformManager : public IQmFlowPlatform {
 public:
  void Init() override {
    if (QmPlatformMgr* mgr = QmPlatformMgr::Get()) mgr->Init();
  }
  void StartSignIn() override {
    QmPlatformMgr* mgr = QmPlatformMgr::Get();
    if (!mgr) return;
    // A session that cannot be revived asks the flow to connect again, whatever it is doing.
    OVCore::instance().SetOnSessionLost([] {
      if (QmGlobalGameStatusMgr* status = QmGlobalGameStatusMgr::Get()) status->RequestReConnect();
    });
    mgr->StartSignIn();
  }
  void Reconnect(std::function<void(bool)> done) override {
    QmPlatformMgr* mgr = QmPlatformMgr::Get();
    QmNetwork* network = QmNetwork::Get();
    if (!mgr || !network) {
      if (done) done(false);
      return;
    }
    network->SetIsCanRequestOrvik(false);
    auto connect = [done](std::string userId, std::string address) {
      const std::string token = PyrelFirebaseManager::AccessToken.value_or("");
      OVApplication::ConnectGameServer(
          userId, token,
          [done](const OVResult& result) {
            QmFlowPorts::Report("platform game server again: " + Outcome(result));
            if (result.isSuccess() && QmNetwork::IsInstancing()) QmNetwork::Get()->SetIsCanRequestOrvik(true);
            if (done) done(result.isSuccess());
          },
          address);
    };
    const std::string userId = network->UserID();
    const std::string address = mgr->GameServerAddr();
    if (PyrelFirebaseManager::User) {
      // The token of the sign-in may have expired meanwhile: a fresh one first.
      rt::sdk::BackendTaskPtr refresh =
          rt::sdk::MobileBackend::GetIdToken(PyrelFirebaseManager::User->UserId, true);
      WaitThen(refresh, [refresh, connect, userId, address] {
        if (refresh->IsCompletedSuccessfully()) PyrelFirebaseManager::AccessToken = refresh->Text();
        connect(userId, address);
      });
      return;
    }
    connect(userId, address);
  }
  void LogOut(std::function<void()> done) override {
    if (QmPlatformMgr* mgr = QmPlatformMgr::Get()) mgr->DoLogout(false);
    if (done) done();
  }
  void DeleteUser(std::function<void()> done) override { LogOut(std::move(done)); }

 private:
  // Runs `then` on the first frame the back-end task has completed.
  static void WaitThen(rt::sdk::BackendTaskPtr task, std::function<void()> then) {
    QmGlobalGameStatusMgr* host = QmGlobalGameStatusMgr::Get();
    if (!host) return then();
    host->StartRoutine([](rt::sdk::BackendTaskPtr t, std::function<void()> f) -> rt::Routine {
      rt::WaitUntil completed{[t] { return t->IsCompleted(); }};
      co_await completed;
      f();
    }(std::move(task), std::move(then)));
  }
};

// The request module's game-server login and the login data it keeps.
class RequestModule : public IQmFlowRequests {
 public:
  void InitValue() override { QmRequest::InitValue(); }
  void Do_Login() override { QmRequest::Do_Login(false); }
  QmFlowLoginData LoginData() override {
    QmFlowLoginData data;
    data.IsHaveLoginData = QmRequest::IsHaveLoginData;
    data.IsWaitExtraData = QmRequest::IsWaitExtraData;
    data.LoginRes_Orvik = QmRequest::LoginRes_Orvik;
    return data;
  }
  void DropLoginData() override {
    QmRequest::IsHaveLoginData = false;
    QmRequest::LoginRes_Orvik.reset();
  }
  void SetWaitExtraData(bool wait) override { QmRequest::IsWaitExtraData = wait; }
};

struct Ports {
  std::shared_ptr<IQmFlowPlatform> platform;
  std::shared_ptr<IQmFlowRequests> requests;
  std::function<void(int32_t)> fieldSetup;
  bool splashFinished = false;
  bool loginReady = false;
  std::function<void(const std::string&)> report;
  std::function<void(int32_t)> levelUp;
  std::function<void(const std::string&, int64_t, bool)> noticeBar;
  std::function<void(const std::string&)> logUpload;
  std::function<rt::Routine(bool)> offers;
  eQmLoginSubState loginSubState = eQmLoginSubState::None;
};

Ports& State() {
  static Ports ports;
  return ports;
}

}  // namespace

IQmFlowPlatform& QmFlowPorts::Platform() {
  if (!State().platform) State().platform = std::make_shared<PlatformManager>();
  return *State().platform;
}
void QmFlowPorts::InstallPlatform(std::shared_ptr<IQmFlowPlatform> platform) {
  State().platform = std::move(platform);
}
IQmFlowRequests& QmFlowPorts::Requests() {
  if (!State().requests) State().requests = std::make_shared<RequestModule>();
  return *State().requests;
}
void QmFlowPorts::InstallRequests(std::shared_ptr<IQmFlowRequests> requests) {
  State().requests = std::move(requests);
}

void QmFlowPorts::SetFieldSetup(std::function<void(int32_t)> setup) {
  State().fieldSetup = std::move(setup);
}
void QmFlowPorts::SetupField(int32_t fieldId) {
  if (State().fieldSetup) return State().fieldSetup(fieldId);
  rt::Debug::Log(rt::Format("QmFieldSetup: field {0} set up, no field is drawn (the field world "
                            "is not built)",
                            {fieldId}));
}

bool QmFlowPorts::IsSplashFinished() { return State().splashFinished; }
void QmFlowPorts::SetSplashFinished(bool finished) { State().splashFinished = finished; }
void QmFlowPorts::DestroySplash() {
  QmUIRootSplash::DestroySplash();
  rt::Debug::Log("QmFlow splash closed");
}
bool QmFlowPorts::IsLoginReady() { return State().loginReady; }
void QmFlowPorts::SetLoginReady(bool ready) { State().loginReady = ready; }

void QmFlowPorts::SetReport(std::function<void(const std::string&)> report) {
  State().report = std::move(report);
}
void QmFlowPorts::Report(const std::string& line) {
  rt::Debug::Log("QmFlow " + line);
  if (State().report) State().report(line);
}

void QmFlowPorts::SetLevelUpTracker(std::function<void(int32_t)> tracker) {
  State().levelUp = std::move(tracker);
}
void QmFlowPorts::TrackLevelUp(int32_t level) {
  if (State().levelUp) return State().levelUp(level);
  rt::Debug::Log(rt::Format("QmFlow level up {0} (no tracker yet)", {level}));
}

void QmFlowPorts::SetNoticeBar(std::function<void(const std::string&, int64_t, bool)> bar) {
  State().noticeBar = std::move(bar);
}
void QmFlowPorts::ShowNotice(const std::string& content, int64_t endTime, bool scheduled) {
  if (State().noticeBar) return State().noticeBar(content, endTime, scheduled);
  rt::Debug::Log(rt::Format("QmFlow notice ({0} chars, {1})", {static_cast<int>(content.size()),
                                                               scheduled ? "scheduled" : "immediate"}));
}
void QmFlowPorts::SetLogUpload(std::function<void(const std::string&)> upload) {
  State().logUpload = std::move(upload);
}
void QmFlowPorts::UploadLog(const std::string& text) {
  if (State().logUpload) State().logUpload(text);
}

void QmFlowPorts::SetLoginSubState(eQmLoginSubState state) { State().loginSubState = state; }
eQmLoginSubState QmFlowPorts::LoginSubState() { return State().loginSubState; }

void QmFlowPorts::SetOffers(std::function<rt::Routine(bool)> offers) { State().offers = std::move(offers); }

rt::Routine QmFlowPorts::OfferStep(bool show) {
  // Taken when the step runs, so a service installed after the group was queued still counts.
  if (auto offers = State().offers) co_await offers(show);
}

QmFlowFieldScene& QmFlowFieldScene::Get() {
  static QmFlowFieldScene scene;
  return scene;
}

void QmFlowPorts::Reset() {
  QmFlowFieldScene::Get() = {};
  QmPlayStartNeighbours::Reset();
  State() = Ports{};
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmFlowPorts::Reset", &QmFlowPorts::Reset)
