/*
 * Fetches the request board's lists and event time, and registers, cancels or gives up requests on
 * it. Routines send and wait, while handlers change the board held by CDRequest and the player's
 * wallet. When a handler finds that the board is out of date, it only marks this in a BoardFlow
 * shared with the routine; Refresh acts on the marks after the reply is done. Handlers read what
 * analytics needs before they remove an entry or store new money, and they announce a change only
 * after the board holds it.
 */
#include "requests/qm_request_board.h"

#include "context/client_data.h"
#include "context/field/qm_field_balloons.h"
#include "context/field/qm_field_world.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_request.h"
#include "context/trade/cd_request_windows.h"
#include "context/user/cd_user.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/market_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request_board_steps.h"
#include "requests/qm_request_commerce_frame.h"

rt::Seam<QmPlazaChannelPlayers>& PlazaChannelPlayersSeam() {
  static rt::Seam<QmPlazaChannelPlayers> seam("PlazaChannelPlayers", "plaza");
  return seam;
}
RT_SEAM_AT_START(PlazaChannelPlayersSeam);

rt::Seam<QmBackButtonBlock>& BackButtonBlockSeam() {
  static rt::Seam<QmBackButtonBlock> seam("BackButtonBlock");
  return seam;
}
RT_SEAM_AT_START(BackButtonBlockSeam);

namespace {
// Result codes that TakeRefusal compares as plain numbers. The first leads to a new fetch and the
// daily reset message; the other two lead to a new fetch and the "already done" message, but only
// where the caller counts them.
constexpr int32_t kRefreshedGameData = 100008;
constexpr int32_t kLeavedPlayer = 100010;
constexpr int32_t kAlreadyCompleteRequest = 590010;
}  // namespace

namespace qm_board {

// Returns true when the code has been noted in the flow, and the caller then answers PassThrough.
// Flags are set here but not cleared, so each request needs a fresh flow. For 590010, goneCounts
// true sets alreadyComplete, while false returns false and leaves the code to the caller's own
// failure check.
bool TakeRefusal(Ref_CmdResult code, BoardFlow& flow, bool goneCounts) {
  const int32_t value = static_cast<int32_t>(code);
  if (value == kRefreshedGameData) {
    flow.refreshedGameData = true;
    return true;
  }
  if (goneCounts && (value == kLeavedPlayer || value == kAlreadyCompleteRequest)) {
    flow.alreadyComplete = true;
    return true;
  }
  return false;
}

void ApplyHotTime(const RequestBoardHotTime* hotTime) {
  CDRequest* board = CDRequest::Get();
  // Read before the new event is stored, so that the balloon is updated only when the event turns
  // on or off. Going from on to on, even with other times, leaves it alone.
  const bool wasOn = board->EnableEvent();
  board->SetOrvikEvent(hotTime);
  if (board->EnableEvent() != wasOn)
    FieldBalloonsSeam().Get().SettingHottimeEventBalloon(FieldWorldSeam().Get().IsEditMode());
}

rt::Routine Refresh(BoardFlow flow) {
  // One fetch serves both flags, and it is awaited so that the messages and RequestSettled come
  // after the reply. With neither flag set the whole routine does nothing.
  if (flow.refreshedGameData || flow.alreadyComplete) {
    rt::RoutineHandle list = SendCommerce<GetMyRequestsRes>(std::make_shared<GetMyRequestsReq>(),
                                                            &QmRequestBoard::OnRes_GetMyRequests_Orvik);
    co_await list;
  }
  if (flow.refreshedGameData) CommerceBox(QmRequestBoard::kRequest_Daily_Reset);
  if (flow.alreadyComplete) {
    CommerceBox(QmRequestBoard::kRequest_Failed_Already_Done);
    CDRequest::Get()->RequestSettled();
  }
}

std::optional<std::vector<std::string>> PlazaPlayers() {
  // No value means that nobody supplies the channel's players, which is not the same as an empty
  // list: _Get_Request_List asks for the player's own lists in the first case and still sends the
  // square request in the second.
  if (const auto& channel = PlazaChannelPlayersSeam().Get()) return channel();
  return std::nullopt;
}

}  // namespace qm_board

namespace {

using qm_board::BoardFlow;
using qm_board::Refresh;
using qm_board::TakeRefusal;

eCommonResponse OnNpcGiveUp(Ref_CmdResult code, GiveUpUserNpcRequestRes& res, BoardFlow& flow) {
  // With false, the two "gone" codes are not noted and go on to the default handling.
  if (TakeRefusal(code, flow, false)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (res.abandonedNpcRequest) {
    CDRequest* board = CDRequest::Get();
    // The report takes the entry the board still holds, so it has to come before the removal.
    if (board->OrvikNpcRequests)
      if (auto held = board->OrvikNpcRequests->Find(res.abandonedNpcRequest->id); held && *held)
        if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance()) zozaz->TPStashPet_RequestGiveUp(**held);
    // Removing and then adding swaps the old entry for the server's record under the same id, so
    // the request stays on the board in its given-up state.
    board->RemoveOrvikNpcRequest(res.abandonedNpcRequest->id);
    board->AddOrvikNpcRequest(res.abandonedNpcRequest);
    board->RequestSettled();
  }
  if (CDUser* user = ClientData::MyUser()) user->LateUpdateInfo();
  return eCommonResponse::PassThrough;
}

eCommonResponse OnFriendGiveUp(Ref_CmdResult code, GiveUpUserPlayerRequestRes& res, BoardFlow& flow) {
  // Only "already filled" counts as gone here; an owner who left goes to the default handling.
  if (static_cast<int32_t>(code) == kLeavedPlayer) return eCommonResponse::NextExecute;
  if (TakeRefusal(code, flow, true)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (res.abandonedPlayerRequest) {
    CDRequest* board = CDRequest::Get();
    // A missing id becomes an empty string, which is then used for both the lookup and the
    // removal.
    const std::string id = res.abandonedPlayerRequest->id.value_or("");
    if (board->OrvikFriendRequests)
      if (auto held = board->OrvikFriendRequests->Find(id); held && *held)
        if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance()) zozaz->TPStashPet_RequestGiveUp(**held);
    board->RemoveOrvikFriendRequest(id);
    board->AddOrvikFriendRequest(res.abandonedPlayerRequest, eRequestPlaceType::Room);
    board->RequestSettled();
  }
  if (CDUser* user = ClientData::MyUser()) user->LateUpdateInfo();
  return eCommonResponse::PassThrough;
}

// Shared by the routine and OnCancel: the id travels to the handler, which takes it from here and
// not from the reply, and the flow travels back.
struct OwnCancel {
  BoardFlow flow;
  std::string requestId;
};

eCommonResponse OnCancel(Ref_CmdResult code, CancelUserPlayerRequestRes& res, OwnCancel& cancel) {
  if (TakeRefusal(code, cancel.flow, true)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDRequest* board = CDRequest::Get();
  CDUser* user = ClientData::MyUser();
  std::shared_ptr<UserMoney> adjust;
  // Compares the reply with the wallet as it stands, so it must run before SetByDB below. With 500
  // held and 450 in the reply the change is 50; after storing it would be 0. It stays null when
  // the reply has no money.
  if (user && user->Profile && res.money) adjust = user->Profile->GetAdjustValue(*res.money);
  int32_t itemId = 0;
  // The item id is looked up before the entry is removed; if the board does not hold the request,
  // 0 is reported.
  if (board->OrvikMyRequests)
    if (auto found = board->OrvikMyRequests->Find(cancel.requestId); found && *found) itemId = (*found)->ItemId();
  board->RemoveOrvikMyRequest(cancel.requestId);
  board->RequestSettled();
  if (user && user->Profile && res.money) user->Profile->SetByDB(res.money.get());
  if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance()) zozaz->TPStashPet_MyRequestCancel(itemId, adjust.get());
  if (user) user->LateUpdateInfo();
  return eCommonResponse::PassThrough;
}

eCommonResponse OnSignup(Ref_CmdResult code, RegisterUserPlayerRequestRes& res) {
  // Registering has no flow to fill, so every failure goes straight to the default handling.
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = ClientData::MyUser();
  std::shared_ptr<UserMoney> adjust;
  if (user && user->Profile && res.money) adjust = user->Profile->GetAdjustValue(*res.money);
  // Reported against the wallet before the fee is taken.
  if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance(); zozaz && res.playerRequest)
    zozaz->TPStashSquare_ReadyUserRequest(res.playerRequest->itemId, adjust.get());
  if (user && user->Profile && res.money) user->Profile->SetByDB(res.money.get());
  if (res.playerRequest) {
    CDRequest* board = CDRequest::Get();
    // Has to be in the list before the lookup below, because the details are given the board's own
    // entry and not the reply's record.
    board->AddOrvikMyRequest(res.playerRequest);
    QmUiServices::Presenter().UIModeEnd(eQmUIMode::Request_Select, 2);
    // The details show the new request once the board is back.
    if (board->OrvikMyRequests)
      if (auto* own = board->OrvikMyRequests->Find(res.playerRequest->id.value_or("")); own && *own)
        CDRequestInfo::Get()->ShowOwnAsk().Raise(*own);
  }
  if (user) user->LateUpdateInfo();
  return eCommonResponse::PassThrough;
}

}  // namespace

rt::Routine QmRequestBoard::_Signup_Request(int32_t itemId, int32_t count, int64_t unitPrice) {
  // Stays raised until the reply has been handled, which keeps a second signup from being started
  // through the locked screen.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  auto req = std::make_shared<RegisterUserPlayerRequestReq>();
  req->itemId = itemId;
  req->itemCount = count;
  req->itemPrice = unitPrice;
  rt::RoutineHandle wait = SendCommerce<RegisterUserPlayerRequestRes>(req, &OnSignup);
  co_await wait;
}

rt::Routine QmRequestBoard::_Get_Request_List(bool lock) {
  // Declared outside the if so that the hold lasts until the routine ends; a local inside the
  // block would be released before the send. With lock false the fetch runs without one.
  std::optional<QmPacketWaitHold> hold;
  if (lock) hold.emplace(QmUiServices::RaisePacketWait(eQmLock::CheckOnce));
  std::optional<std::vector<std::string>> players = qm_board::PlazaPlayers();
  rt::RoutineHandle wait;
  // The square reply carries the player's own, friend and npc lists as well as those of the
  // players named, so a single request is enough in either branch.
  if (players) {
    auto req = std::make_shared<GetSquareRequestsReq>();
    std::vector<proto::String> ids(players->begin(), players->end());
    req->squarePlayerIds = std::move(ids);
    wait = SendCommerce<GetSquareRequestsRes>(req, &OnRes_GetSquareRequests_Orvik);
  } else {
    wait = SendCommerce<GetMyRequestsRes>(std::make_shared<GetMyRequestsReq>(), &OnRes_GetMyRequests_Orvik);
  }
  co_await wait;
}

eCommonResponse QmRequestBoard::OnRes_GetMyRequests_Orvik(Ref_CmdResult code, GetMyRequestsRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDRequest::Get()->SetOrvikMyRequests(res.myRequests, res.friendRequests, res.npcRequests);
  qm_board::ApplyHotTime(res.currentHotTime.get());
  // Comes last, so whoever hears it finds both the lists and the event already updated.
  CDRequest::Get()->ListsFetched();
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestBoard::OnRes_GetSquareRequests_Orvik(Ref_CmdResult code, GetSquareRequestsRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDRequest* board = CDRequest::Get();
  // Sets the same three lists as the plain fetch; the square's players and their requests are then
  // added from the same reply.
  board->SetOrvikMyRequests(res.myRequests, res.friendRequests, res.npcRequests);
  board->SetOrvikSquareRequests(res.squarePlayerInfo, res.squarePlayerRequests);
  qm_board::ApplyHotTime(res.currentHotTime.get());
  CDRequest::Get()->ListsFetched();
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestBoard::_GetRequestBoardHotTime() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::WaitForSeconds settle{0.5f};
  co_await settle;
  // Checked after the wait, so it is the network kind at the moment of sending that counts.
  // Leaving here also releases the hold.
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  rt::RoutineHandle wait = SendCommerce<GetRequestBoardHotTimeRes>(std::make_shared<GetRequestBoardHotTimeReq>(),
                                                                    &OnResGetRequestBoardHotTime_Orvik);
  co_await wait;
}

eCommonResponse QmRequestBoard::OnResGetRequestBoardHotTime_Orvik(Ref_CmdResult code, GetRequestBoardHotTimeRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDRequest::Get()->SetOrvikEvent(res.currentHotTime.get());
  return eCommonResponse::PassThrough;
}

// The kind decides which id is used: Me and Friend read playerRequestId, Npc reads npcRequestId,
// and the other argument is ignored. Any other kind sends nothing, and the untouched outcome makes
// Refresh do nothing.
rt::Routine QmRequestBoard::_GiveUp_OrvikRequest(eRequestType kind, std::string playerRequestId, int64_t npcRequestId) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  BoardFlow outcome;
  if (kind == eRequestType::Me) {
    // Shared ownership keeps the record alive for the handler, whichever of the two finishes with
    // it last.
    auto cancel = std::make_shared<OwnCancel>();
    cancel->requestId = playerRequestId;
    auto req = std::make_shared<CancelUserPlayerRequestReq>();
    req->requestId = playerRequestId;
    rt::RoutineHandle wait = SendCommerce<CancelUserPlayerRequestRes>(req, &OnCancel, cancel);
    co_await wait;
    // Copied only after the await, since the handler sets the flags while the reply is processed.
    outcome = cancel->flow;
  } else if (kind == eRequestType::Friend) {
    auto flow = std::make_shared<BoardFlow>();
    auto req = std::make_shared<GiveUpUserPlayerRequestReq>();
    req->requestId = playerRequestId;
    rt::RoutineHandle wait = SendCommerce<GiveUpUserPlayerRequestRes>(req, &OnFriendGiveUp, flow);
    co_await wait;
    outcome = *flow;
  } else if (kind == eRequestType::Npc) {
    auto flow = std::make_shared<BoardFlow>();
    auto req = std::make_shared<GiveUpUserNpcRequestReq>();
    req->npcRequestId = npcRequestId;
    rt::RoutineHandle wait = SendCommerce<GiveUpUserNpcRequestRes>(req, &OnNpcGiveUp, flow);
    co_await wait;
    outcome = *flow;
  }
  // Runs while the hold is still up, so the player cannot act on the outdated lists before the new
  // ones are in.
  rt::Routine refresh = Refresh(outcome);
  co_await refresh;
}
