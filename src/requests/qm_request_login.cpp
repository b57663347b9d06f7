// The game-server login, its extra data and the daily reset.

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/timer/cd_timer.h"
#include "context/user/cd_user.h"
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
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/base/format.h"
#include "runtime/engine/application.h"
#include "runtime/sdk/build_info.h"

namespace {

// Handler wrappers and box callbacks: made on first use, kept for the run.
const QmOrvikEvent<Login2Res, EventArgs>& LoginHandler() {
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
  static const QmOrvikEvent<ResetDailyUserGameDataRes, EventArgs> handler =
      [](Ref_CmdResult code, ResetDailyUserGameDataRes& res, const EventArgs&,
         const Res_OrvikSubInfo*) { return QmRequest::OnRes_ResetDailyGameData(code, res); };
  return handler;
}

// OK quits; any other button only closes the box.
const QmMsgBoxCallback& QuitOnOk() {
  static const QmMsgBoxCallback callback = [](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes) QmGameFlowPort::Get().ApplicationQuit();
  };
  return callback;
}

void ShowFree(int32_t id) {
  QmUiServices::MsgBox(QmMsgBoxSource::FreeBundleString, id, QuitOnOk());
}

bool IsCode(Ref_CmdResult code, int32_t value) { return static_cast<int32_t>(code) == value; }

}  // namespace

void QmRequest::Do_Login(bool isShowPacketWaitWindow) {
  IsGoCreateUser = false;
  Request("QmRequest._Login", _Login(isShowPacketWaitWindow), false, {},
          QmTask::DEFAULT_TASK_AMOUNT, QmTask::LARGE_TASK_AMOUNT);
}

rt::Routine QmRequest::_Login(bool isShowPacketWaitWindow) {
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
      co_await wait;
    }
  }
  // The local path's sender never answers: nothing to wait for.
}

eCommonResponse QmRequest::OnRes_Login_Orvik(Ref_CmdResult code, Login2Res& res) {
  IQmGameFlow& flow = QmGameFlowPort::Get();
  if (IsCode(code, 301101) && !IsGoCreateUser) {  // UNKNOWN_USER
    if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) analytics->Join();
    IsGoCreateUser = true;
    flow.SetCurrentStatus(eQmGameStatus::LoadingPrologue);
    return eCommonResponse::PassThrough;
  }
  if (code == Ref_CmdResult::SUCCESS) {
    if (res.dataVersion && !res.dataVersion->empty()) flow.SetDataVersion(*res.dataVersion);
    if (res.isTestData != QmUtil::AllowTestData) {
      QmUtil::Fabric_Exception("QmRequest.OnRes_Login_Orvik",
                               rt::Format("isTestData = {0}, AllowTestData = {1}",
                                          {res.isTestData ? "True" : "False",
                                           QmUtil::AllowTestData ? "True" : "False"}),
                               2);
      QmUtil::AllowTestData = res.isTestData;
      if (Quenmar::GameData::QmNetGameData::IsInstancing())
        Quenmar::GameData::QmNetGameData::Get()->InitGameData();
    }
    ZozazPlayManager* analytics = ZozazPlayManager::Find();
    if (analytics && !analytics->GetZozazDictionary(ZozazPlayManager::ZOZAZ_GET_CHARACTER).empty()) {
      int32_t avatarId = 0;
      if (res.userInfo && res.userInfo->userAvatar) avatarId = res.userInfo->userAvatar->avatarId;
      analytics->GetCharacter(avatarId, ZozazPlayManager::first_select_category_slug);
      analytics->RemoveZozazDictionary(ZozazPlayManager::ZOZAZ_GET_CHARACTER);
    }
    const eQmGameStatus status = flow.CurrentStatus();
    if (status != eQmGameStatus::Prologue && status != eQmGameStatus::GameServerConnect)
      return eCommonResponse::PassThrough;
    flow.SetAllowSimpleNotice(true);
    IsHaveLoginData = true;
    LoginRes_Orvik = std::make_shared<Login2Res>(res);
    if (res.userInfo && res.userInfo->profile) {
      if (QmTrackingMgr* tracking = QmTrackingMgr::Get()) {
        tracking->SetUserName(res.userInfo->profile->nickname.value_or(""));
        if (res.userInfo->gameData && res.userInfo->gameData->retentionType != 1)
          tracking->LastLoginDate(res.userInfo->profile->lastLoginTime);
      }
    }
    DailyResetTimer().SetDailyResetTimer(QmNetwork::PacketRecvServerTime, res.intervalNextDailyReset);
    IsWaitExtraData = true;
    if (QmGameServerMessage* messages = QmGameServerMessage::Get()) messages->ParkLoginPushes();
    const QmLoginHandover& handover = Handover();
    if (handover.PopupPromotions) handover.PopupPromotions(res);
    if (res.userInfo && handover.LuckyBoxes) handover.LuckyBoxes(res);
    if (handover.RequestBoardHotTime) handover.RequestBoardHotTime(res);
    if (handover.TradeState) handover.TradeState(res);
    if (res.userDailyMissionInfo && handover.DailyMission) handover.DailyMission(res);
    if (handover.SeasonRecords) handover.SeasonRecords(res);
    if (CDUser* user = ClientData::MyUser())
      if (user->Profile) user->Profile->SetIsMemberRequest(res.existRequestJoin);
    if (QmNetwork* network = QmNetwork::Get())
      network->RequestOrvik<LoginExtraRes>(std::make_shared<LoginExtraReq>(), LoginExtraHandler(),
                                           StandardOptions());
    flow.SetCurrentStatus(status == eQmGameStatus::Prologue
                              ? eQmGameStatus::Prologue_AfterCreateAccount
                              : eQmGameStatus::LoadingHome);
    return eCommonResponse::PassThrough;
  }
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

eCommonResponse QmRequest::OnRes_LoginExtra_Orvik(Ref_CmdResult code, LoginExtraRes&) {
  return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough
                                        : eCommonResponse::NextExecute;
}

void QmRequest::Do_ResetDailyGameData() {
  Request("QmRequest._ResetDailyGameData", _ResetDailyGameData(), false, {},
          QmTask::SMALL_TASK_AMOUNT, QmTask::DEFAULT_TASK_AMOUNT);
}

rt::Routine QmRequest::_ResetDailyGameData() {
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
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  const QmLoginHandover& handover = Handover();
  if (handover.DailyRequests) handover.DailyRequests(res);
  const rt::DateTime serverTime = QmNetwork::PacketRecvServerTime;
  if (CDUser* user = ClientData::MyUser())
    if (user->Profile)
      user->Profile->dailyResetTime =
          serverTime.ToUnixTimeMilliseconds() + res.intervalNextDailyReset;
  DailyResetTimer().SetDailyResetTimer(serverTime, res.intervalNextDailyReset);
  if (handover.ClearVisitBookkeeping) handover.ClearVisitBookkeeping();
  if (handover.RefreshDailyMission) handover.RefreshDailyMission();
  return eCommonResponse::PassThrough;
}

void QmRequest::RegisterRefreshHandler() {
  if (QmNetwork* network = QmNetwork::Get()) network->RegisterRefreshGameData(DailyResetHandler());
}
