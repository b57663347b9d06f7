// The game-server login, its extra data and the daily reset.

#include "context/client_data.h"
#include "context/context_neighbours.h"
#include "context/profile/cd_profile.h"
#include "context/timer/cd_timer.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_state.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "integration/qm_game_flow_port.h"
#include "integration/qm_tracking_mgr.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/account_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/social_records.h"
#include "network/qm_build_version.h"
#include "network/qm_game_server_message.h"
#include "platform/ov_system.h"
#include "requests/qm_request.h"
#include "requests/qm_request_visit.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/tables/ref_free_bundle_string.h"
#include "runtime/base/format.h"
#include "runtime/engine/application.h"
#include "runtime/engine/log.h"
#include "runtime/sdk/build_info.h"

namespace {

// Handler wrappers and box callbacks: made on first use, kept for the run.
const QmOrvikEvent<Login2Res, EventArgs>& LoginHandler() {
  // The wrapper fits the static handler to the network's event signature and drops the arguments
  // that the login does not use. Being static, it outlives any request that still refers to it.
  static const QmOrvikEvent<Login2Res, EventArgs> handler =
      [](Ref_CmdResult code, Login2Res& res, const EventArgs&, const Res_OrvikSubInfo*) {
        return QmRequest::OnRes_Login_Orvik(code, res);
      };
  return handler;
}

const QmOrvikEvent<LoginExtraRes, EventArgs>& LoginExtraHandler() {
  static const QmOrvikEvent<LoginExtraRes, EventArgs> handler =
      [](Ref_CmdResult code, LoginExtraRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
        return QmRequest::OnRes_LoginExtra_Orvik(code, res);
      };
  return handler;
}

const QmOrvikEvent<ResetDailyUserGameDataRes, EventArgs>& DailyResetHandler() {
  // Used for the reply to _ResetDailyGameData and also registered as the network's refresh
  // handler, so both ways end in OnRes_ResetDailyGameData.
  static const QmOrvikEvent<ResetDailyUserGameDataRes, EventArgs> handler =
      [](Ref_CmdResult code, ResetDailyUserGameDataRes& res, const EventArgs&,
         const Res_OrvikSubInfo*) { return QmRequest::OnRes_ResetDailyGameData(code, res); };
  return handler;
}

// OK quits; any other button only closes the box.
const QmMsgBoxCallback& QuitOnOk() {
  static const QmMsgBoxCallback callback = [](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes) GameFlowSeam().Get().ApplicationQuit();
  };
  return callback;
}

// For refusals that another try would not change: the box has no retry, and OK leaves the game.
void ShowFree(int32_t id) {
  QmUiServices::MsgBox(QmMsgBoxSource::FreeBundleString, id, QuitOnOk());
}

bool IsCode(Ref_CmdResult code, int32_t value) { return static_cast<int32_t>(code) == value; }

// Failed logins in a row at one connect. The retry box offers another try at most this often;
// after the last one any answer quits, so a server that keeps answering nonsense never holds
// the client in a loop.
constexpr int kLoginTries = 3;

// The two states in which a login is still being waited for. A failure counts as a failed login
// only in these, and a retry is started only in these.
bool IsLoginStatus(eQmGameStatus status) {
  return status == eQmGameStatus::GameServerConnect || status == eQmGameStatus::Prologue;
}

// Codes that say the login's reply never came or did not read: the login's own failure, not a
// result for the common handling. The reason to log and show; empty for every other code.
std::string UnusableReplyReason(Ref_CmdResult code) {
  switch (static_cast<int32_t>(code)) {
    case 110:
      return "no reply in time (110)";
    case 2001:
      return "the session ended or timed out before the reply (2001)";
    case 2003:
      return "the reply could not be read (2003)";
    // The empty text doubles as "not a lost reply"; OnRes_Login_Orvik tests for it before going on
    // to the refusals.
    default:
      return {};
  }
}

// The login's failure: the reason is logged and reported, and the box offers the same login
// again or the quit. The new login is queued once the failed one has left the task group.
rt::Routine _LoginFailed(std::string reason, bool last) {
  // The reason is taken by value because this routine runs on over many frames, after the caller's
  // string has gone.
  QmMsgBoxSpec spec;
  spec.source = QmMsgBoxSource::FreeBundleString;
  spec.textId = static_cast<int32_t>(Quenmar::GameData::Ref_FreeBundleString::OVGameServer_Error_Retry);
  spec.addString = " [" + reason + "]";
  std::shared_ptr<QmMsgBox> box = QmUiServices::MsgBox(std::move(spec));
  while (box && !box->IsClosed()) co_await rt::NextFrame{};
  // Without a box there is no answer, so that case ends in the quit as well. On the last try OK no
  // longer counts as a retry.
  const bool retry = box && box->Answer() == QmMsgBoxAnswer::OkYes && !last;
  if (!retry || !IsLoginStatus(GameFlowSeam().Get().CurrentStatus())) {
    GameFlowSeam().Get().ApplicationQuit();
    co_return;
  }
  // The reply handler runs while the failed _Login is still waiting, so that task is still listed
  // when this routine starts. The name polled here must stay equal to the one Do_Login passes to
  // Request, or the loop would end too early. Without a task group there is nothing to wait for.
  while (true) {
    QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    if (!group || !group->IsHaveSameRequestName("QmRequest._Login")) break;
    co_await rt::NextFrame{};
  }
  // Frames may have passed in the loop above, so the state is checked once more before the login
  // is queued, this time without the packet wait window.
  if (IsLoginStatus(GameFlowSeam().Get().CurrentStatus())) QmRequest::Do_Login(false);
}

void LoginFailed(const std::string& reason) {
  // With kLoginTries at 3, the first two failures give 1 and 2 and offer a retry; the third gives
  // 3 >= 3, so the box is the last one. An accepted login sets the count back to 0.
  const int failed = ++QmRequest::FailedLoginsInARow;
  rt::Debug::LogError(rt::Format("QmRequest.OnRes_Login_Orvik: the login failed: {0} (try {1} of {2})",
                                 {reason, failed, kLoginTries}));
  QmUtil::Fabric_Exception("QmRequest.OnRes_Login_Orvik login failed", reason, 2);
  // Without a host no routine can run: the failure is then logged and reported, but no box
  // appears.
  if (rt::Component* host = QmRequest::DirectHost())
    host->StartRoutine(_LoginFailed(reason, failed >= kLoginTries));
}

}  // namespace

void QmRequest::Do_Login(bool isShowPacketWaitWindow) {
  // Cleared for each new login, so that an unknown user can lead to the prologue again.
  IsGoCreateUser = false;
  Request("QmRequest._Login", _Login(isShowPacketWaitWindow), false, {},
          QmTask::DEFAULT_TASK_AMOUNT, QmTask::LARGE_TASK_AMOUNT);
}

rt::Routine QmRequest::_Login(bool isShowPacketWaitWindow) {
  // Optional because a retry runs without the window. When taken, the hold lasts until the routine
  // ends and so covers the wait for the reply.
  std::optional<QmPacketWaitHold> hold;
  if (isShowPacketWaitWindow) hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    auto req = std::make_shared<Login2Req>();
    req->gameVer = rt::Format("Revision={0}", {std::string(Quenmar::Network::QmBuildVersion::RevisionNumber())});
    req->os = std::string(rt::RuntimePlatformName(rt::Application::Platform()));
    req->osVer = rt::sdk::Build::Get().release;
    req->deviceToken = QmNetwork::OrvikTokenID();
    req->deviceId = OVSystem::deviceId();
    if (QmNetwork* network = QmNetwork::Get()) {
      rt::RoutineHandle wait =
          network->RequestOrvik<Login2Res>(std::move(req), LoginHandler(), StandardOptions());
      // Keeps this routine in its task group until the request has ended, which is what
      // _LoginFailed polls for.
      co_await wait;
    }
  }
  // The local path's sender never answers: nothing to wait for.
}

eCommonResponse QmRequest::OnRes_Login_Orvik(Ref_CmdResult code, Login2Res& res) {
  IQmGameFlow& flow = GameFlowSeam().Get();
  // Taken once per login: with IsGoCreateUser already set, the same code matches none of the cases
  // below and goes to the default result handling.
  if (IsCode(code, 301101) && !IsGoCreateUser) {  // UNKNOWN_USER
    if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) analytics->Join();
    IsGoCreateUser = true;
    flow.SetCurrentStatus(eQmGameStatus::LoadingPrologue);
    return eCommonResponse::PassThrough;
  }
  if (code == Ref_CmdResult::SUCCESS) {
    // Empty data is no login: nothing of the default record is applied (data that does not map
    // never arrives as a success: the network core ends it as a malformed reply, 2003).
    if (!res.userInfo) {
      // During a login an empty reply uses up one try. Afterwards it is logged and dropped, so a
      // stray reply does not put a retry box over a running game.
      if (IsLoginStatus(flow.CurrentStatus())) {
        LoginFailed("the reply's data is empty or does not map to the login record");
      } else {
        rt::Debug::LogError("QmRequest.OnRes_Login_Orvik: a login reply without user data is dropped");
      }
      return eCommonResponse::PassThrough;
    }
    if (res.dataVersion && !res.dataVersion->empty()) flow.SetDataVersion(*res.dataVersion);
    if (res.isTestData != QmUtil::AllowTestData) {
      QmUtil::Fabric_Exception("QmRequest.OnRes_Login_Orvik",
                               rt::Format("isTestData = {0}, AllowTestData = {1}",
                                          {res.isTestData ? "True" : "False",
                                           QmUtil::AllowTestData ? "True" : "False"}),
                               2);
      // Changed before InitGameData runs, so the rebuild below works under the setting the reply
      // asked for. If no game data instance exists yet, there is nothing to rebuild.
      QmUtil::AllowTestData = res.isTestData;
      if (Quenmar::GameData::QmNetGameData::IsInstancing())
        Quenmar::GameData::QmNetGameData::Get()->InitGameData();
    }
    ZozazPlayManager* analytics = ZozazPlayManager::Find();
    // The entry marks a character choice that has not been reported yet. It is removed after the
    // report, so the next login does not send it again. The avatar id stays 0 if the reply has no
    // avatar.
    if (analytics && !analytics->GetZozazDictionary(ZozazPlayManager::ZOZAZ_GET_CHARACTER).empty()) {
      int32_t avatarId = 0;
      if (res.userInfo && res.userInfo->userAvatar) avatarId = res.userInfo->userAvatar->avatarId;
      analytics->GetCharacter(avatarId, ZozazPlayManager::first_select_category_slug);
      analytics->RemoveZozazDictionary(ZozazPlayManager::ZOZAZ_GET_CHARACTER);
    }
    const eQmGameStatus status = flow.CurrentStatus();
    // A success outside the two login states stops here: the data version, the test-data setting
    // and the character report above have been handled, but the user record is not taken again.
    if (status != eQmGameStatus::Prologue && status != eQmGameStatus::GameServerConnect)
      return eCommonResponse::PassThrough;
    FailedLoginsInARow = 0;
    if (!res.userInfo->profile) rt::Debug::LogWarning("QmRequest.OnRes_Login_Orvik: the login reply has no profile");
    flow.SetAllowSimpleNotice(true);
    IsHaveLoginData = true;
    // The reply is only borrowed for this call, so a copy is kept for later readers.
    LoginRes_Orvik = std::make_shared<Login2Res>(res);
    if (res.userInfo && res.userInfo->profile) {
      if (QmTrackingMgr* tracking = QmTrackingMgr::Get()) {
        tracking->SetUserName(res.userInfo->profile->nickname.value_or(""));
        if (res.userInfo->gameData && res.userInfo->gameData->retentionType != 1)
          tracking->LastLoginDate(res.userInfo->profile->lastLoginTime);
      }
    }
    // Counted from the server time of the received packet, so a wrong device clock does not shift
    // the reset.
    DailyResetTimer().SetDailyResetTimer(QmNetwork::PacketRecvServerTime, res.intervalNextDailyReset);
    IsWaitExtraData = true;
    if (QmGameServerMessage* messages = QmGameServerMessage::Get()) messages->ParkLoginPushes();
    LoginPromotionsSeam()->PopupPromotions(res);
    if (res.userInfo) LoginPromotionsSeam()->LuckyBoxes(res);
    TakeLoginTrade(res);
    TakeLoginProgress(res);
    if (CDUser* user = ClientData::MyUser())
      if (user->Profile) user->Profile->SetIsMemberRequest(res.existRequestJoin);
    // The handle is dropped on purpose of not waiting: the state changes below without the extra
    // data, and IsWaitExtraData was raised before the request so the flag is already up when its
    // reply comes.
    if (QmNetwork* network = QmNetwork::Get())
      network->RequestOrvik<LoginExtraRes>(std::make_shared<LoginExtraReq>(), LoginExtraHandler(),
                                           StandardOptions());
    // Comes last, so whatever reacts to the new state finds the login record, timer, trade and
    // progress already taken. A login from the prologue goes back into it; the other goes on to
    // the home.
    flow.SetCurrentStatus(status == eQmGameStatus::Prologue
                              ? eQmGameStatus::Prologue_AfterCreateAccount
                              : eQmGameStatus::LoadingHome);
    return eCommonResponse::PassThrough;
  }
  // Outside a login these codes are ordinary failures and fall through to the default result
  // handling.
  if (const std::string reason = UnusableReplyReason(code); !reason.empty() && IsLoginStatus(flow.CurrentStatus())) {
    LoginFailed(reason);
    return eCommonResponse::PassThrough;
  }
  // This refusal and the two below show a box and leave FailedLoginsInARow alone, since the server
  // did answer.
  if (IsCode(code, 100010)) {  // LEAVED_PLAYER
    ShowFree(kOption_Deactivate_Success);
    return eCommonResponse::PassThrough;
  }
  if (IsCode(code, 302007)) {  // ON_CS_PROCESS
    ShowFree(kLogin_Conflict_CS);
    return eCommonResponse::PassThrough;
  }
  if (IsCode(code, 302010)) {  // INCUR_A_PENALTY
    ShowFree(kLogin_Penalty);
    return eCommonResponse::PassThrough;
  }
  return eCommonResponse::NextExecute;
}

// Looks at the code alone; the reply's content is not read here.
eCommonResponse QmRequest::OnRes_LoginExtra_Orvik(Ref_CmdResult code, LoginExtraRes&) {
  return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough
                                        : eCommonResponse::NextExecute;
}

void QmRequest::Do_ResetDailyGameData() {
  Request("QmRequest._ResetDailyGameData", _ResetDailyGameData(), false, {},
          QmTask::SMALL_TASK_AMOUNT, QmTask::DEFAULT_TASK_AMOUNT);
}

rt::Routine QmRequest::_ResetDailyGameData() {
  // Raised for every network kind and held until the routine ends; off the live path that is at
  // once, as no request is sent.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    if (QmNetwork* network = QmNetwork::Get()) {
      rt::RoutineHandle wait = network->RequestOrvik<ResetDailyUserGameDataRes>(
          std::make_shared<ResetDailyUserGameDataReq>(), DailyResetHandler(), StandardOptions());
      co_await wait;
    }
  }
}

eCommonResponse QmRequest::OnRes_ResetDailyGameData(Ref_CmdResult code,
                                                    ResetDailyUserGameDataRes& res) {
  // On a failure nothing is touched, so the old reset time and the visit records stay as they
  // were.
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  TakeDailyRequests(res);
  const rt::DateTime serverTime = QmNetwork::PacketRecvServerTime;
  // The interval is in milliseconds: a server time of 1,000,000 with an interval of 3,600,000
  // gives 4,600,000. The same server time feeds the timer below, so the profile and the timer
  // agree.
  if (CDUser* user = ClientData::MyUser())
    if (user->Profile)
      user->Profile->dailyResetTime =
          serverTime.ToUnixTimeMilliseconds() + res.intervalNextDailyReset;
  DailyResetTimer().SetDailyResetTimer(serverTime, res.intervalNextDailyReset);
  // Today's hearts taken and food eaten on visits start again.
  QmRequestVisit::ClearVisitBookkeeping();
  // Runs after the new requests, times and visit records are in place, so the refresh does not
  // show yesterday's state. The seam may be empty.
  if (const QmContextRequest& refresh = RefreshDailyMissionSeam().Get()) refresh();
  return eCommonResponse::PassThrough;
}

void QmRequest::RegisterRefreshHandler() {
  // Does nothing without a network object, and nothing here tries again, so the network must exist
  // before this is called.
  if (QmNetwork* network = QmNetwork::Get()) network->RegisterRefreshGameData(DailyResetHandler());
}
