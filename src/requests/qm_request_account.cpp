// Account requests: nickname check and account creation, messenger link and update, leaving,
// going to the background and the nickname change.

#include "context/client_data.h"
#include "context/character/cd_account_create.h"
#include "context/character/cd_char.h"
#include "context/profile/cd_profile.h"
#include "context/timer/cd_timer.h"
#include "context/user/cd_user.h"
#include "foundation/ui_services/qm_player_text.h"
#include "integration/pyrel_sign_in.h"
#include "integration/qm_game_flow_port.h"
#include "integration/qm_platform_mgr.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/account_messages.h"
#include "network/messages/login_messages.h"
#include "offline/qm_local_requests.h"
#include "platform/ov_core.h"
#include "requests/qm_request.h"
#include "requests/qm_request_local_commands.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"

namespace {

template <class TRes>
using Handler = QmOrvikEvent<TRes, EventArgs>;

// The wrappers in this group share one pattern: a function-local static is built on the first call
// and reused by later requests. The lambdas capture nothing, so one instance can serve any number
// of sends, and they pass on only the code and the answer.
const Handler<CheckNicknameRes>& CheckNicknameHandler() {
  static const Handler<CheckNicknameRes> handler =
      [](Ref_CmdResult code, CheckNicknameRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
        return QmRequest::OnRes_CheckNickName(code, res);
      };
  return handler;
}

const Handler<CreateUserRes>& CreateUserHandler() {
  static const Handler<CreateUserRes> handler =
      [](Ref_CmdResult code, CreateUserRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
        return QmRequest::OnRes_CreateUser_Orvik(code, res);
      };
  return handler;
}

const Handler<LeaveRes>& LeaveHandler() {
  static const Handler<LeaveRes> handler =
      [](Ref_CmdResult code, LeaveRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
        return QmRequest::OnRes_LeaveRes(code, res);
      };
  return handler;
}

const Handler<GoBackgroundRes>& GoBackgroundHandler() {
  static const Handler<GoBackgroundRes> handler =
      [](Ref_CmdResult, GoBackgroundRes&, const EventArgs&, const Res_OrvikSubInfo*) {
        return eCommonResponse::PassThrough;  // taken and ignored, whatever the code
      };
  return handler;
}

const Handler<ChangeNicknameRes>& ChangeNicknameHandler() {
  static const Handler<ChangeNicknameRes> handler =
      [](Ref_CmdResult code, ChangeNicknameRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
        return QmRequest::OnResChangeNickName_Orvik(code, res);
      };
  return handler;
}

// A successful link has nothing to apply, so the code is simply taken; any other code is left to
// the default result handling.
const Handler<LinkTolloAccountRes>& LinkHandler() {
  static const Handler<LinkTolloAccountRes> handler =
      [](Ref_CmdResult code, LinkTolloAccountRes&, const EventArgs&, const Res_OrvikSubInfo*) {
        return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough
                                              : eCommonResponse::NextExecute;
      };
  return handler;
}

const Handler<UpdateTolloAccountRes>& UpdateHandler() {
  static const Handler<UpdateTolloAccountRes> handler =
      [](Ref_CmdResult code, UpdateTolloAccountRes&, const EventArgs&, const Res_OrvikSubInfo*) {
        return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough
                                              : eCommonResponse::NextExecute;
      };
  return handler;
}

// The confirmation of a free nickname: OK takes the look into the player and creates the
// account; any other button does nothing.
const QmMsgBoxCallback& ConfirmNickname() {
  // The context is read when the button is pressed, not when the box opens, so
  // PendingAccountCreate must still point to the composed account at that moment.
  static const QmMsgBoxCallback callback = [](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer != QmMsgBoxAnswer::OkYes) return;
    CDAccountCreate* create = QmRequest::PendingAccountCreate;
    if (!create) return;
    // The local player is filled in before the server has answered. The request itself does not
    // depend on this step, because _CreateUser reads its fields from the creation context and not
    // from the user.
    if (CDUser* user = ClientData::MyUser()) {
      if (user->Profile) user->Profile->SetNickName(create->NickName());
      // The player's look becomes a copy of the composed one, with copies of its worn items.
      if (user->Char) user->Char->SetByChar(*create);
    }
    QmRequest::Do_CreateUser(create);
  };
  return callback;
}

const QmMsgBoxCallback& QuitOnOk() {
  static const QmMsgBoxCallback callback = [](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes) GameFlowSeam().Get().ApplicationQuit();
  };
  return callback;
}

// Matches a result code by its number, as OnRes_CreateUser_Orvik does with 100004 and 100009.
bool IsCode(Ref_CmdResult code, int32_t value) { return static_cast<int32_t>(code) == value; }

void Box(int32_t id, QmMsgBoxCallback callback = {}, std::vector<std::string> inserts = {}) {
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, id, std::move(callback), std::move(inserts));
}

}  // namespace

// ---- Nickname check ----

void QmRequest::Do_CheckNickName(const std::string& nickname) {
  // Off the live network nothing is queued and no hold is raised: the handler runs inside this
  // call with a default-made answer, so its box may be requested before the call returns.
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    Request("QmRequest._CheckNickName", _CheckNickName(nickname));
    return;
  }
  CheckNicknameRes empty;
  OnRes_CheckNickName(Ref_CmdResult::SUCCESS, empty);
}

// The name is taken by value because the coroutine keeps its own copy; a reference could dangle
// once the caller's string is gone.
rt::Routine QmRequest::_CheckNickName(std::string nickname) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  msCreateUserSuccess = false;
  // Tested again here because the routine may start later than the moment Do_CheckNickName looked.
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    if (QmNetwork* network = QmNetwork::Get()) {
      auto req = std::make_shared<CheckNicknameReq>();
      req->nickname = nickname;
      rt::RoutineHandle wait =
          network->RequestOrvik<CheckNicknameRes>(std::move(req), CheckNicknameHandler(), StandardOptions());
      // Waiting here keeps the frame, and with it the hold, alive until the request has ended.
      co_await wait;
    }
  }
}

// There are two layers of result. The code says whether the request worked, and errorCode inside a
// successful answer says what is wrong with the name. For example, SUCCESS with errorCode 100011
// and the banned word "abc" opens box 7100 with "abc" inserted, while a code other than SUCCESS
// never reaches the switch.
eCommonResponse QmRequest::OnRes_CheckNickName(Ref_CmdResult code, CheckNicknameRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  const std::string banned = res.bannedWord.value_or("");
  switch (res.errorCode) {
    case 0: {
      // The name asked about is the one the account will be made with.
      const CDAccountCreate* create = PendingAccountCreate;
      // Without a pending context the box shows an empty name, and its OK does nothing because
      // ConfirmNickname stops on the null pointer.
      const std::string name = create ? create->NickName().value_or("") : std::string();
      Box(kMake_Account_Confirm_Nick, ConfirmNickname(), {QmPlayerText{name}});
      break;
    }
    case 1001:
    case 100004: Box(kMake_Account_Failed_Nick_Letter); break;
    case 100011: Box(kMake_Account_Failed_Nick_Included, {}, {QmPlayerText{banned}}); break;
    case 100012: Box(kMake_Account_Failed_Nick_Equal, {}, {QmPlayerText{banned}}); break;
    default: break;
  }
  return eCommonResponse::PassThrough;
}

// ---- Account creation ----

void QmRequest::Do_CreateUser(CDAccountCreate* accountCreate) {
  Request("QmRequest._CreateUser", _CreateUser(accountCreate));
}

rt::Routine QmRequest::_CreateUser(CDAccountCreate* accountCreate) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // Cleared before sending, because the flag is the only thing tested after the wait: a true left
  // from an earlier creation would start a login even after a refusal.
  msCreateUserSuccess = false;
  if (QmNetwork::Kind == eQmNetworkKind::Orvik && accountCreate) {
    if (QmNetwork* network = QmNetwork::Get()) {
      auto req = std::make_shared<CreateUserReq>();
      // The fields are read when the routine runs, not when it was queued, so a change made to the
      // context in between is what gets sent.
      req->nickname = accountCreate->NickName();
      req->characterId = accountCreate->Char_ID();
      req->eyeColorId = accountCreate->EyeColorDataID();
      req->hairSkinId = accountCreate->HairSkinDataID();
      req->hairColorId = accountCreate->HairColorDataID();
      req->clothSkinId = accountCreate->ClothSkinDataID();
      req->bodyColorId = accountCreate->BodyColorDataID();
      req->faceSkinId = accountCreate->FaceSkinDataID();
      req->starTree = accountCreate->StarTreeID();
      req->tolloUser = true;
      req->tolloUserId = QmPlatformMgr::TolloUserId();
      req->tolloServiceUserId = QmPlatformMgr::TolloServiceUserId();
      req->tolloUUID = QmPlatformMgr::TolloUUID();
      // These are the same defaults StandardOptions returns, with only the resend switched off.
      QmRequestOptions options;
      options.useRetry = false;  // an account is never created twice by a resend
      rt::RoutineHandle wait =
          network->RequestOrvik<CreateUserRes>(std::move(req), CreateUserHandler(), options);
      co_await wait;
    }
  }
  // OnRes_CreateUser_Orvik has set the flag by now if the server accepted. The login is awaited
  // inside this frame, so this routine's hold covers it too, and the login is told not to show a
  // wait window of its own.
  if (msCreateUserSuccess) {
    rt::RoutineHandle login = DirectHost()->StartRoutine(_Login(false));
    co_await login;
  }
}

eCommonResponse QmRequest::OnRes_CreateUser_Orvik(Ref_CmdResult code, CreateUserRes&) {
  if (code == Ref_CmdResult::SUCCESS) {
    msCreateUserSuccess = true;
    if (ZozazPlayManager* analytics = ZozazPlayManager::Find())
      analytics->AddZozazDictionary(ZozazPlayManager::ZOZAZ_GET_CHARACTER, "1");
    return eCommonResponse::PassThrough;
  }
  // Here 100004 arrives as the result code itself, whereas the nickname check receives it as
  // errorCode inside a successful answer; both lead to the same box.
  if (IsCode(code, 100004)) {  // INVALID_NICKNAME
    Box(kMake_Account_Failed_Nick_Letter);
    return eCommonResponse::PassThrough;
  }
  if (IsCode(code, 100009)) {  // DUP_USER_NICKNAME
    Box(kMake_Account_Failed_Nick_Occupied);
    return eCommonResponse::PassThrough;
  }
  return eCommonResponse::NextExecute;
}

// ---- Messenger account ----

void QmRequest::Do_LinkTolloAccount() {
  // Sent straight to the network without the task group or a hold, and the returned handle is
  // dropped, so nothing waits for the answer. With no network object the request is discarded
  // silently.
  auto req = std::make_shared<LinkTolloAccountReq>();
  req->tolloUserId = QmPlatformMgr::TolloUserId();
  req->tolloServiceUserId = QmPlatformMgr::TolloServiceUserId();
  req->tolloUUID = QmPlatformMgr::TolloUUID();
  if (QmNetwork* network = QmNetwork::Get())
    network->RequestOrvik<LinkTolloAccountRes>(std::move(req), LinkHandler(), StandardOptions());
}

// Takes the same unqueued path as Do_LinkTolloAccount, with its own message and handler.
void QmRequest::Do_UpdateTolloAccount() {
  auto req = std::make_shared<UpdateTolloAccountReq>();
  req->tolloUserId = QmPlatformMgr::TolloUserId();
  req->tolloServiceUserId = QmPlatformMgr::TolloServiceUserId();
  req->tolloUUID = QmPlatformMgr::TolloUUID();
  if (QmNetwork* network = QmNetwork::Get())
    network->RequestOrvik<UpdateTolloAccountRes>(std::move(req), UpdateHandler(), StandardOptions());
}

// ---- Leaving ----

void QmRequest::Do_Leave() { Request("QmRequest._Leave", _Leave()); }

rt::Routine QmRequest::_Leave() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Leave);
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    if (QmNetwork* network = QmNetwork::Get()) {
      rt::RoutineHandle wait = network->RequestOrvik<LeaveRes>(std::make_shared<LeaveReq>(),
                                                               LeaveHandler(), StandardOptions());
      co_await wait;
    }
  }
}

// Leaving has two stages, the server's answer and then the platform deletion, and either can fail
// with the same box. The insert tells them apart: the result code as a number for the first, the
// platform's last error text for the second. Failures are taken here instead of being left to the
// default handling.
eCommonResponse QmRequest::OnRes_LeaveRes(Ref_CmdResult code, LeaveRes&) {
  // The platform account goes only once the server has removed the game account: otherwise the
  // player would lose the sign-in to an account that still exists.
  if (code != Ref_CmdResult::SUCCESS) {
    QmUiServices::MsgBox(QmMsgBoxSource::FreeBundleString, kLeave_Failed, {},
                         {std::to_string(static_cast<int32_t>(code))});
    return eCommonResponse::PassThrough;
  }
  PyrelNetworkManager* front = PyrelNetworkManager::Instance();
  if (!front) return eCommonResponse::PassThrough;
  // The outcome of the deletion arrives only in this callback; the PassThrough returned below says
  // nothing about it.
  front->DeleteUser([](bool deleted) {
    if (!deleted) {
      QmUiServices::MsgBox(QmMsgBoxSource::FreeBundleString, kLeave_Failed, {},
                           {PyrelPlatformAdapter::LastError});
      return;
    }
    // The core is stopped, the timers cleared and the last user forgotten before the box is
    // requested, because its OK quits the application and no step here could follow that.
    OVCore::instance().Stop();
    IQmGameFlow& flow = GameFlowSeam().Get();
    flow.SetAllowSimpleNotice(false);
    CDTimer::ClearTimers();
    flow.SaveConfigAndForgetLastUser();
    QmUiServices::MsgBox(QmMsgBoxSource::FreeBundleString, kOption_Deactivate_Success, QuitOnOk());
  });
  return eCommonResponse::PassThrough;
}

// ---- Background ----

void QmRequest::Do_GoBackground() { DirectHost()->StartRoutine(_GoBackground()); }

// Runs on the direct host, with no place in the queue and no hold on the screen. Outside the live
// network, or without a network object, it ends without sending.
rt::Routine QmRequest::_GoBackground() {
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  QmNetwork* network = QmNetwork::Get();
  if (!network) co_return;
  QmRequestOptions options;
  // A single attempt: the switches that the standard options leave on are turned off, so the
  // message is not resent.
  options.useRetry = false;
  options.checkCallback = false;
  options.checkNetworkValid = false;
  rt::RoutineHandle wait = network->RequestOrvik<GoBackgroundRes>(
      std::make_shared<GoBackgroundReq>(), GoBackgroundHandler(), options);
  co_await wait;
}

// ---- Nickname change ----

rt::Routine QmRequest::_ChangeNickName(std::string nickname, int32_t cash) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_ChangeNickName);
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    if (QmNetwork* network = QmNetwork::Get()) {
      auto req = std::make_shared<ChangeNicknameReq>();
      req->nickname = nickname;
      rt::RoutineHandle wait = network->RequestOrvik<ChangeNicknameRes>(
          std::move(req), ChangeNicknameHandler(), StandardOptions());
      co_await wait;
    }
  } else {
    // The local command carries the price the live path leaves to the server.
    auto old = std::make_shared<REQ_CHANGE_NICKNAME>();
    old->m_NickName = nickname;
    old->m_Cash = cash;
    rt::RoutineHandle wait = QmSendLocalCommand(std::move(old));
    co_await wait;
  }
}

eCommonResponse QmRequest::OnResChangeNickName_Orvik(Ref_CmdResult code, ChangeNicknameRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Until a window registers, the seam's default function ignores the answer and the code still
  // counts as taken. A registered receiver must not be an empty std::function, since calling one
  // throws.
  NicknameChangedSeam().Get()(res);
  return eCommonResponse::PassThrough;
}
