#include "flow/qm_flow_port_services.h"

#include <functional>
#include <string>

#include "flow/qm_global_game_status_mgr.h"
#include "foundation/task/qm_task_group.h"
#include "integration/pyrel_firebase.h"
#include "integration/qm_platform_mgr.h"
#include "network/qm_network.h"
#include "platform/ov_application.h"
#include "platform/ov_core.h"
#include "requests/qm_request.h"
#include "requests/qm_request_room.h"
#include "runtime/engine/routine.h"
#include "runtime/sdk/mobile_backend.h"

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
  void InitValue() override {
    QmRequest::InitValue();
    // A chain cut off by the reconnect must not refuse every later room visit.
    QmRequestRoom::ResetRoomChains();
  }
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

}  // namespace

std::shared_ptr<IQmFlowPlatform> MakeFlowPlatformManager() { return std::make_shared<PlatformManager>(); }
std::shared_ptr<IQmFlowRequests> MakeFlowRequestModule() { return std::make_shared<RequestModule>(); }
