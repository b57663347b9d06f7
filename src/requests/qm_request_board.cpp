#include "requests/qm_request_board.h"

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_request.h"
#include "context/trade/cd_request_windows.h"
#include "context/user/cd_user.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/market_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request_commerce_frame.h"

rt::Seam<QmPlazaChannelPlayers>& PlazaChannelPlayersSeam() {
  static rt::Seam<QmPlazaChannelPlayers> seam("PlazaChannelPlayers", "plaza");
  return seam;
}
RT_SEAM_AT_START(PlazaChannelPlayersSeam);

rt::Seam<IQmBoardWindows>& BoardWindowsSeam() {
  static rt::Seam<IQmBoardWindows> seam("IQmBoardWindows", "windows", [] { return std::make_shared<IQmBoardWindows>(); });
  return seam;
}
RT_SEAM_AT_START(BoardWindowsSeam);

namespace {

constexpr int32_t kRefreshedGameData = 100008;
constexpr int32_t kLeavedPlayer = 100010;
constexpr int32_t kAlreadyCompleteRequest = 590010;

// What one give-up's reply told its routine.
struct BoardFlow {
  bool refreshedGameData = false;
  bool alreadyComplete = false;
};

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

void ApplyLists(const CDRequest::PlayerRequests& mine, const CDRequest::PlayerRequests& friends,
                const CDRequest::NpcRequests& npcs, const RequestBoardHotTime* hotTime) {
  CDRequest* board = CDRequest::Get();
  board->SetOrvikMyRequests(mine, friends, npcs);
  board->SetOrvikEvent(hotTime);
  BoardWindowsSeam().Get().SetByUpdateList();
}

eCommonResponse OnNpcGiveUp(Ref_CmdResult code, GiveUpUserNpcRequestRes& res, BoardFlow& flow) {
  if (TakeRefusal(code, flow, false)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (res.abandonedNpcRequest) {
    CDRequest* board = CDRequest::Get();
    board->RemoveOrvikNpcRequest(res.abandonedNpcRequest->id);
    board->AddOrvikNpcRequest(res.abandonedNpcRequest);
    BoardWindowsSeam().Get().UpdateByRequestAccept();
  }
  if (CDUser* user = ClientData::MyUser()) user->LateUpdateInfo();
  return eCommonResponse::PassThrough;
}

eCommonResponse OnFriendGiveUp(Ref_CmdResult code, GiveUpUserPlayerRequestRes& res, BoardFlow& flow) {
  if (TakeRefusal(code, flow, true)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (res.abandonedPlayerRequest) {
    CDRequest* board = CDRequest::Get();
    board->RemoveOrvikFriendRequest(res.abandonedPlayerRequest->id.value_or(""));
    board->AddOrvikFriendRequest(res.abandonedPlayerRequest, eRequestPlaceType::Room);
    BoardWindowsSeam().Get().UpdateByRequestAccept();
  }
  if (CDUser* user = ClientData::MyUser()) user->LateUpdateInfo();
  return eCommonResponse::PassThrough;
}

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
  if (user && user->Profile && res.money) adjust = user->Profile->GetAdjustValue(*res.money);
  int32_t itemId = 0;
  if (board->OrvikMyRequests)
    if (auto found = board->OrvikMyRequests->Find(cancel.requestId); found && *found) itemId = (*found)->ItemId();
  board->RemoveOrvikMyRequest(cancel.requestId);
  BoardWindowsSeam().Get().UpdateByRequestAccept();
  if (user && user->Profile && res.money) user->Profile->SetByDB(res.money.get());
  if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance()) zozaz->TPStashPet_MyRequestCancel(itemId, adjust.get());
  if (user) user->LateUpdateInfo();
  return eCommonResponse::PassThrough;
}

rt::Routine Refresh(BoardFlow flow) {
  if (flow.refreshedGameData || flow.alreadyComplete) {
    rt::RoutineHandle list = SendCommerce<GetMyRequestsRes>(std::make_shared<GetMyRequestsReq>(),
                                                            &QmRequestBoard::OnRes_GetMyRequests_Orvik);
    co_await list;
  }
  if (flow.refreshedGameData) CommerceBox(QmRequestBoard::kRequest_Daily_Reset);
  if (flow.alreadyComplete) {
    CommerceBox(QmRequestBoard::kRequest_Failed_Already_Done);
    BoardWindowsSeam().Get().UpdateByRequestAccept();
  }
}

eCommonResponse OnSignup(Ref_CmdResult code, RegisterUserPlayerRequestRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = ClientData::MyUser();
  std::shared_ptr<UserMoney> adjust;
  if (user && user->Profile && res.money) adjust = user->Profile->GetAdjustValue(*res.money);
  // Reported against the wallet before the fee is taken.
  if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance(); zozaz && res.playerRequest)
    zozaz->TPStashSquare_ReadyUserRequest(res.playerRequest->itemId, adjust.get());
  if (user && user->Profile && res.money) user->Profile->SetByDB(res.money.get());
  if (res.playerRequest) {
    CDRequest::Get()->AddOrvikMyRequest(res.playerRequest);
    QmUiServices::Presenter().UIModeEnd(eQmUIMode::Request_Select, 2);
    BoardWindowsSeam().Get().ShowOwnRequest(res.playerRequest->id.value_or(""));
  }
  if (user) user->LateUpdateInfo();
  return eCommonResponse::PassThrough;
}

}  // namespace

rt::Routine QmRequestBoard::_Signup_Request(int32_t itemId, int32_t count, int64_t unitPrice) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  auto req = std::make_shared<RegisterUserPlayerRequestReq>();
  req->itemId = itemId;
  req->itemCount = count;
  req->itemPrice = unitPrice;
  rt::RoutineHandle wait = SendCommerce<RegisterUserPlayerRequestRes>(req, &OnSignup);
  co_await wait;
}

rt::Routine QmRequestBoard::_Get_Request_List(bool lock) {
  std::optional<QmPacketWaitHold> hold;
  if (lock) hold.emplace(QmUiServices::RaisePacketWait(eQmLock::CheckOnce));
  std::optional<std::vector<std::string>> players;
  if (const auto& channel = PlazaChannelPlayersSeam().Get()) players = channel();
  rt::RoutineHandle wait;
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
  ApplyLists(res.myRequests, res.friendRequests, res.npcRequests, res.currentHotTime.get());
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestBoard::OnRes_GetSquareRequests_Orvik(Ref_CmdResult code, GetSquareRequestsRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDRequest::Get()->SetOrvikSquareRequests(res.squarePlayerInfo, res.squarePlayerRequests);
  ApplyLists(res.myRequests, res.friendRequests, res.npcRequests, res.currentHotTime.get());
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestBoard::_GetRequestBoardHotTime() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle wait = SendCommerce<GetRequestBoardHotTimeRes>(std::make_shared<GetRequestBoardHotTimeReq>(),
                                                                    &OnResGetRequestBoardHotTime_Orvik);
  co_await wait;
}

eCommonResponse QmRequestBoard::OnResGetRequestBoardHotTime_Orvik(Ref_CmdResult code, GetRequestBoardHotTimeRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDRequest::Get()->SetOrvikEvent(res.currentHotTime.get());
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestBoard::_GiveUp_OrvikRequest(eRequestType kind, std::string playerRequestId, int64_t npcRequestId) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  BoardFlow outcome;
  if (kind == eRequestType::Me) {
    auto cancel = std::make_shared<OwnCancel>();
    cancel->requestId = playerRequestId;
    auto req = std::make_shared<CancelUserPlayerRequestReq>();
    req->requestId = playerRequestId;
    rt::RoutineHandle wait = SendCommerce<CancelUserPlayerRequestRes>(req, &OnCancel, cancel);
    co_await wait;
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
  rt::Routine refresh = Refresh(outcome);
  co_await refresh;
}
