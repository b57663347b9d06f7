#include "flow/qm_flow_ports.h"

#include "flow/qm_global_game_status_mgr.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/framework/qm_string.h"
#include "network/messages/login_messages.h"
#include "network/qm_game_server_message.h"
#include "network/qm_online_push.h"
#include "network/qm_network.h"
#include "platform/ov_application.h"
#include "platform/ov_auth.h"
#include "platform/ov_core.h"
#include "platform/ov_host.h"
#include "runtime/base/format.h"
#include "runtime/engine/log.h"

using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_CmdResult;
using Quenmar::GameData::Ref_FreeBundleString;

namespace {

std::string Outcome(const OVResult& result) {
  return std::to_string(result.code()) + " " + result.description().value_or("");
}

void SetStatus(eQmGameStatus status) {
  if (QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get()) mgr->SetCurrentStatus(status);
}

// The platform manager's sign-in as the flow needs it: the platform start-up, the stored
// sign-in or a device sign-in, then the game-server connect. The user id comes from the
// sign-in's own result only.
class DeviceSignIn : public IQmFlowPlatform {
 public:
  void Init() override {
    QmNetwork::Kind = eQmNetworkKind::None;
    if (QmNetwork::IsInstancing()) QmNetwork::Get()->SetIsCanRequestOrvik(false);
  }

  void StartSignIn() override {
    OVApplication::Start([](const OVResultOf<bool>& started) {
      QmFlowPorts::Report("platform start: " + Outcome(started) +
                          (started.content() ? " signed-in" : ""));
      if (!started.isSuccess()) return Failed(Ref_FreeBundleString::OVApplication_Start_Failed);
      if (started.content()) return Connect();
      OVCore& core = OVCore::instance();
      OVAuth::Login(core, core.Host(), core.environment().device, OVAccount::OVIdpCode::Device,
                    [](const OVResult& signedIn) {
                      QmFlowPorts::Report("platform sign-in: " + Outcome(signedIn));
                      if (!signedIn.isSuccess()) return Failed(Ref_FreeBundleString::OVAuth_Login_Failed);
                      Connect();
                    });
    });
  }

  void Reconnect(std::function<void(bool)> done) override {
    OVCore& core = OVCore::instance();
    const std::string playerId = core.authData() ? core.authData()->playerId().value_or("") : "";
    const std::string token = OVAuth::accessToken(core).value_or("");
    if (QmNetwork::IsInstancing()) QmNetwork::Get()->SetIsCanRequestOrvik(false);
    OVApplication::ConnectGameServer(playerId, token, [done](const OVResult& result) {
      QmFlowPorts::Report("platform game server again: " + Outcome(result));
      if (result.isSuccess() && QmNetwork::IsInstancing()) QmNetwork::Get()->SetIsCanRequestOrvik(true);
      if (done) done(result.isSuccess());
    });
  }

  void LogOut(std::function<void()> done) override {
    OVAuth::Logout(OVCore::instance(), [done](const OVResult&) {
      if (done) done();
    });
  }
  void DeleteUser(std::function<void()> done) override { LogOut(std::move(done)); }

 private:
  static void Connect() {
    OVCore& core = OVCore::instance();
    const std::string playerId = core.authData() ? core.authData()->playerId().value_or("") : "";
    const std::string token = OVAuth::accessToken(core).value_or("");
    OVApplication::ConnectGameServer(playerId, token, [playerId](const OVResult& result) {
      QmFlowPorts::Report("platform game server: " + Outcome(result));
      if (!result.isSuccess()) return Failed(Ref_FreeBundleString::OVAuth_Connect_Failed);
      QmNetwork::Kind = eQmNetworkKind::Orvik;
      QmNetwork* network = QmNetwork::Get();
      network->SetUserID(playerId);
      network->SetIsCanRequestOrvik(true);
      QmRegisterPushListeners();
      // A session that cannot be revived asks the flow to connect again, whatever it is doing.
      OVCore::instance().SetOnSessionLost([] {
        if (QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get()) mgr->RequestReConnect();
      });
      SetStatus(eQmGameStatus::VersionCheck);
    });
  }
  // A failed sign-in asks again or quits; it never leaves the login scene waiting.
  static void Failed(Ref_FreeBundleString text) {
    SetStatus(eQmGameStatus::Login_Failed);
    QmString::MsgBox(text, [](QmMsgBox&, QmMsgBoxAnswer answer) {
      if (answer == QmMsgBoxAnswer::OkYes) {
        QmFlowPorts::Platform().StartSignIn();
      } else {
        QmUtil::ApplicationQuit();
      }
    });
  }
};

// The game-server login of the request module: the login data kept for the play start, then
// the prologue for a player without a record, the home for everyone else.
class LoginRequest : public IQmFlowRequests {
 public:
  void InitValue() override { QmFlowPorts::LoginData().Drop(); }
  void Do_Login() override {
    auto request = std::make_shared<Login2Req>();
    request->gameVer = std::string("1.0.0");
    request->os = std::string("linux");
    QmNetwork::Get()->RequestOrvik<Login2Res>(
        request, [](Ref_CmdResult code, Login2Res& res, const EventArgs&, const Res_OrvikSubInfo*) {
          if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
          QmFlowLoginData& data = QmFlowPorts::LoginData();
          data.LoginRes_Orvik = std::make_shared<Login2Res>(res);
          data.IsHaveLoginData = true;
          data.IsWaitExtraData = true;
          if (QmGameServerMessage* pushes = QmGameServerMessage::Get()) pushes->ParkLoginPushes();
          QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get();
          if (res.dataVersion && mgr) mgr->SetDataVersion(*res.dataVersion);
          if (!res.userInfo) {
            SetStatus(eQmGameStatus::LoadingPrologue);
          } else if (mgr && mgr->CurrentStatus() == eQmGameStatus::Prologue) {
            SetStatus(eQmGameStatus::Prologue_AfterCreateAccount);
          } else {
            SetStatus(eQmGameStatus::LoadingHome);
          }
          return eCommonResponse::PassThrough;
        },
        QmRequestOptions{});
  }
};

struct Ports {
  std::shared_ptr<IQmFlowPlatform> platform;
  std::shared_ptr<IQmFlowRequests> requests;
  QmFlowLoginData login;
  std::function<void(int32_t)> fieldSetup;
  bool splashFinished = false;
  bool loginReady = false;
  std::function<void(const std::string&)> report;
  std::function<void(int32_t)> levelUp;
  std::function<void(const std::string&, int64_t, bool)> noticeBar;
  std::function<void(const std::string&)> logUpload;
  eQmLoginSubState loginSubState = eQmLoginSubState::None;
};

Ports& State() {
  static Ports ports;
  return ports;
}

}  // namespace

IQmFlowPlatform& QmFlowPorts::Platform() {
  if (!State().platform) State().platform = std::make_shared<DeviceSignIn>();
  return *State().platform;
}
void QmFlowPorts::InstallPlatform(std::shared_ptr<IQmFlowPlatform> platform) {
  State().platform = std::move(platform);
}
IQmFlowRequests& QmFlowPorts::Requests() {
  if (!State().requests) State().requests = std::make_shared<LoginRequest>();
  return *State().requests;
}
void QmFlowPorts::InstallRequests(std::shared_ptr<IQmFlowRequests> requests) {
  State().requests = std::move(requests);
}
QmFlowLoginData& QmFlowPorts::LoginData() { return State().login; }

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
void QmFlowPorts::DestroySplash() { rt::Debug::Log("QmFlow splash closed"); }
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

void QmFlowPorts::Reset() { State() = Ports{}; }
