// The request board's flows past the lists: filling a request, the owner's profile, giving up
// everything, replacing a request, sharing an own request and the recent price of an item.

#include <algorithm>
#include <cstdint>
#include <functional>

#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/affinity/cd_gf_info.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/trade/cd_request.h"
#include "context/trade/cd_request_windows.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/tables/price_reward_type.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/account_messages.h"
#include "network/messages/market_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request.h"
#include "requests/qm_request_board.h"
#include "requests/qm_request_board_steps.h"
#include "requests/qm_request_commerce_frame.h"

namespace {

using qm_board::BoardFlow;
using qm_board::Refresh;
using qm_board::TakeRefusal;

// This code and the next are compared only in TakeReplaceRefusal, which answers each with a box of
// its own.
constexpr int32_t kNotFoundNewRequest = 590012;
constexpr int32_t kNotEnoughPrice = 302004;

// The block is optional: with nothing set in the seam this does nothing, and the fill goes on
// without holding the key.
void BlockBackButton(bool on) {
  if (const auto& block = BackButtonBlockSeam().Get()) block(on);
}

// A fill in flight: the marks of its reply, and whether the reply was a success (the reward
// sequence then frees the back key).
struct Fill {
  // The routine and the reply handler share one Fill by pointer: the handler writes the marks, and
  // the routine reads them after its wait and hands them to Refresh.
  BoardFlow flow;
  // Set only on the success path of OnNpcFill and OnPlayerFill, so a refusal and a missing reply
  // look the same to the routine.
  bool succeeded = false;
};

// The reply's level-ups go to the request-info window, which shows them at the end of its
// sequence; the common post-reply step then shows none.
std::vector<std::shared_ptr<LevelUpInfo>> TakeLevelUps(const Res_OrvikSubInfo* subInfo) {
  std::vector<std::shared_ptr<LevelUpInfo>> levelUps;
  if (!subInfo || !subInfo->levelUpInfos) return levelUps;
  for (const auto& info : *subInfo->levelUpInfos) levelUps.push_back(info);
  // The handlers get the record as const, so clearing its list takes a cast. The copy comes first:
  // it shares ownership of each info, so the entries outlive the list.
  const_cast<Res_OrvikSubInfo*>(subInfo)->levelUpInfos.reset();
  return levelUps;
}

// The wallet, stack and dress-room changes of a fill, behind a HUD freeze of what they raise.
std::shared_ptr<UserMoney> ApplyDelivery(const std::shared_ptr<UserMoney>& money,
                                         const ModifiedInfo<int32_t, UserStackItem>* stacks,
                                         const ModifiedInfo<int64_t, UserDressroomItem>* dressroom,
                                         const std::function<void(CDUser&)>& more) {
  // Null comes back without a user, a profile or money in the reply, so the callers' adjust.get()
  // can be null as well.
  CDUser* user = ClientData::MyUser();
  if (!user) return nullptr;
  std::shared_ptr<UserMoney> adjust;
  // Worked out before SetByDB puts the reply's wallet into the profile, so it is measured against
  // the wallet as it was before the fill.
  if (user->Profile && money) adjust = user->Profile->GetAdjustValue(*money);
  // An empty UserMoney takes the place of a missing adjust value, so the freeze begins either way,
  // and it begins before any of the changes below.
  CDHudDisplay::SettingBegin(adjust ? *adjust : UserMoney{}, true);
  if (more) more(*user);
  if (user->Profile && money) user->Profile->SetByDB(money.get());
  if (user->Inventory) {
    user->Inventory->SetByModifiedInfo(stacks);
    user->Inventory->SetByModifiedInfo(dressroom);
  }
  user->LateUpdateInfo();
  // Comes after both inventory changes, so the slot count is brought up to date with stacks and
  // dress-room items already in place.
  if (user->Inventory) user->Inventory->UpdateUniqueSlotCountInfo();
  return adjust;
}

// Passes goneCounts as false, so 100008 marks the day reset and passes through, while 100010 or
// 590010 sets no mark here and returns NextExecute.
eCommonResponse OnNpcFill(Ref_CmdResult code, AccomplishUserNpcRequestRes& res, const std::shared_ptr<Fill>& fill,
                          const Res_OrvikSubInfo* subInfo) {
  // A failure frees the back key in the routine, which also sees a reply that never came.
  if (code != Ref_CmdResult::SUCCESS)
    return TakeRefusal(code, fill->flow, false) ? eCommonResponse::PassThrough : eCommonResponse::NextExecute;
  fill->succeeded = true;
  // The lambda borrows the reply, which works because ApplyDelivery runs it before returning and
  // keeps no copy. It runs after the HUD freeze begins and before the wallet is set.
  std::shared_ptr<UserMoney> adjust = ApplyDelivery(
      res.money, res.modifiedStackItems.get(), res.modifiedDressroomItems.get(), [&res](CDUser& user) {
        if (user.LevelInfo) user.LevelInfo->SetByDB(res.userLevel, res.userExp);
        if (user.GFInfo && res.modifiedNpcGfInfos) user.GFInfo->SetByOrvik(res.modifiedNpcGfInfos);
      });
  if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance()) zozaz->TPStashSquare_FinishNPCRequest(res, adjust.get());
  CDRequest* board = CDRequest::Get();
  // The completed request leaves the board before the new ones come in, and a reply without one
  // removes nothing.
  if (res.completedNpcRequest) board->RemoveOrvikNpcRequest(res.completedNpcRequest->id);
  if (res.newNpcRequests)
    for (const auto& added : *res.newNpcRequests)
      if (added) board->AddOrvikNpcRequest(added);
  QmRequestFill done;
  done.kind = eRequestType::Npc;
  // The data id is 0 when the reply names no completed request.
  done.requestDataId = res.completedNpcRequest ? res.completedNpcRequest->requestDataId : 0;
  done.sendPostReward = res.sendPostReward;
  done.levelUps = TakeLevelUps(subInfo);
  // Told last, so whoever hears it finds the wallet, the inventory and the board already changed.
  CDRequestInfo::Get()->Filled(done);
  return eCommonResponse::PassThrough;
}

// Works like OnNpcFill but passes goneCounts as true, so 100010 and 590010 also mark the request
// as gone and the routine's refresh can act on it. It has no level or affinity change to apply and
// passes an empty callback.
eCommonResponse OnPlayerFill(Ref_CmdResult code, AccomplishUserPlayerRequestRes& res,
                             const std::shared_ptr<Fill>& fill, const Res_OrvikSubInfo* subInfo) {
  if (code != Ref_CmdResult::SUCCESS)
    return TakeRefusal(code, fill->flow, true) ? eCommonResponse::PassThrough : eCommonResponse::NextExecute;
  fill->succeeded = true;
  std::shared_ptr<UserMoney> adjust =
      ApplyDelivery(res.money, res.modifiedStackItems.get(), res.modifiedDressroomItems.get(), {});
  if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance()) zozaz->TPStashSquare_FinishUserRequest(res, adjust.get());
  CDRequest* board = CDRequest::Get();
  // Called even when the reply names no completed request; a missing record or id then becomes an
  // empty string.
  board->RemoveOrvikFriendRequest(res.completedPlayerRequest ? res.completedPlayerRequest->id.value_or("") : "");
  if (res.newPlayerRequests)
    for (const auto& added : *res.newPlayerRequests)
      if (added) board->AddOrvikFriendRequest(added, eRequestPlaceType::Room);
  // The board is not the only holder of friends' requests: the friend data must drop the request
  // too. The local shared pointer keeps the client data alive during the call.
  if (std::shared_ptr<ClientData> data = ClientData::Current(); data && data->FriendData && res.completedPlayerRequest)
    data->FriendData->RemoveOrvikFriendRequest(res.completedPlayerRequest.get());
  QmRequestFill done;
  done.kind = eRequestType::Friend;
  done.completed = res.completedPlayerRequest;
  done.levelUps = TakeLevelUps(subInfo);
  CDRequestInfo::Get()->Filled(done);
  return eCommonResponse::PassThrough;
}

// Fills go out through SendSocial, while the other flows here use SendCommerce, because the fill
// handlers also need the reply's Res_OrvikSubInfo, from which TakeLevelUps reads. The Fill pointer
// travels along as the event's extra state.
template <class TRes>
rt::RoutineHandle SendFill(std::shared_ptr<Req_Orvik> req,
                           eCommonResponse (*handler)(Ref_CmdResult, TRes&, const std::shared_ptr<Fill>&,
                                                      const Res_OrvikSubInfo*),
                           std::shared_ptr<Fill> fill) {
  QmOrvikEvent<TRes, std::shared_ptr<Fill>> event = handler;
  return SendSocial<TRes, std::shared_ptr<Fill>>(std::move(req), std::move(event), std::move(fill));
}

// Without friend data or an owner id the answer is false, so an unknown owner counts as not
// blocking and the request is sent.
bool OwnerBlockedPlayer(const std::string& ownerId) {
  CDFriend* friends = CDFriend::Get();
  return friends && !ownerId.empty() && friends->IsBlockerOrvikFriend(ownerId);
}

// ---- Owner profile ----

struct ProfileLook {
  BoardFlow flow;
  // Holding the row here keeps it alive until the reply, which passes it on with the profile it
  // was asked for.
  std::shared_ptr<CDRequestItem> row;
};

// Compares with 100010 itself instead of calling TakeRefusal, so 100008 and 590010 set no mark in
// this flow and return NextExecute.
eCommonResponse OnOwnerProfile(Ref_CmdResult code, GetProfileRes& res, ProfileLook& look) {
  if (static_cast<int32_t>(code) == 100010) {
    look.flow.alreadyComplete = true;
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The equipped list starts empty and stays so when the reply carries no dress-room items.
  QmRequestOwnerLook owner{look.row, res.profile, {}};
  if (res.equipedDressroomItems)
    for (const auto& item : *res.equipedDressroomItems) owner.equipped.push_back(item);
  CDRequestInfo::Get()->ShowOwnerAsk().Raise(std::move(owner));
  return eCommonResponse::PassThrough;
}

// ---- Give up everything ----

eCommonResponse OnGiveUpAll(Ref_CmdResult code, GiveUpAllRequestRes& res, BoardFlow& flow) {
  // Only the day reset is taken here; with goneCounts false the codes for a gone request fall to
  // the next check.
  if (TakeRefusal(code, flow, false)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDRequest* board = CDRequest::Get();
  // In the plaza its players' requests stay on the board; an id the reply brought again stays
  // as the reply gave it.
  const bool inPlaza = qm_board::PlazaPlayers().has_value();
  // The plaza requests are copied before SetOrvikMyRequests replaces the lists and handed back
  // after it. Both steps hang on the one inPlaza value, so nothing is handed back that was not
  // copied first.
  std::vector<CDRequestItemPtr> plaza;
  if (inPlaza) plaza = board->GetSquareRequests();
  board->SetOrvikMyRequests(res.myRequests, res.friendRequests, res.npcRequests);
  if (inPlaza) board->GetSquareRequests(plaza);
  board->ListsReplaced(false);
  // The window may be showing one of the requests just given up.
  QmUiServices::CloseWindow(eQmWindowType::Request_Info);
  if (CDUser* user = ClientData::MyUser()) user->LateUpdateInfo();
  return eCommonResponse::PassThrough;
}

// ---- Replace ----

// The codes both replace replies share; true when the code was one of them.
bool TakeReplaceRefusal(Ref_CmdResult code) {
  // 590012 ends in the box with text 7149, and 302004 in the not-enough box for CASH. Neither
  // touches the board, so the old request stays where it is.
  const int32_t value = static_cast<int32_t>(code);
  if (value == kNotFoundNewRequest) {
    CommerceBox(QmRequestBoard::kRequest_Pass_Failed);
    return true;
  }
  if (value == kNotEnoughPrice) {
    QmUtil::ShowNotEnoughValueMsgBox(Quenmar::GameData::Ref_PriceType::CASH);
    return true;
  }
  return false;
}

// Both replace replies end here. The lists are replaced even without a user; only the wallet and
// the late update depend on one.
void ApplyReplace(const std::shared_ptr<UserMoney>& money, const CDRequest::PlayerRequests& mine,
                  const CDRequest::PlayerRequests& friends, const CDRequest::NpcRequests& npcs,
                  const std::function<void(CDRequest&)>& plaza) {
  CDUser* user = ClientData::MyUser();
  if (user && user->Profile && money) user->Profile->SetByDB(money.get());
  CDRequest* board = CDRequest::Get();
  board->SetOrvikMyRequests(mine, friends, npcs);
  // Runs between the new lists and ListsReplaced, so the plaza's requests are in place when the
  // change is told.
  if (plaza) plaza(*board);
  board->ListsReplaced(true);
  if (user) user->LateUpdateInfo();
}

// The empty callback leaves the plaza step out: an NPC replace sends no plaza players and takes no
// plaza list from its reply.
eCommonResponse OnResetNpc(Ref_CmdResult code, ResetUserNpcRequestRes& res) {
  if (TakeReplaceRefusal(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  ApplyReplace(res.money, res.myRequests, res.friendRequests, res.npcRequests, {});
  return eCommonResponse::PassThrough;
}

// A player replace sends the plaza's players along, so its reply also sets the square requests,
// through a callback that ApplyReplace runs before returning.
eCommonResponse OnResetPlayer(Ref_CmdResult code, ResetUserPlayerRequestRes& res) {
  if (TakeReplaceRefusal(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  ApplyReplace(res.money, res.myRequests, res.friendRequests, res.npcRequests, [&res](CDRequest& board) {
    board.SetOrvikSquareRequests(res.squarePlayerInfo, res.squarePlayerRequests);
  });
  return eCommonResponse::PassThrough;
}

// ---- Share and recent price ----

eCommonResponse OnShareTime(Ref_CmdResult code, SetShareTimeUserPlayerRequestRes&) {
  // The reply's body is not used; success alone tells the request info that the request was
  // shared.
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDRequestInfo::Get()->Shared();
  return eCommonResponse::PassThrough;
}

// On success the price goes to the ready window. On any failure code a box offers to ask again,
// and the handler still returns NextExecute.
eCommonResponse OnRecentPrice(Ref_CmdResult code, GetRecentRequestSummaryRes& res, int32_t& itemId) {
  if (code == Ref_CmdResult::SUCCESS) {
    // The ready window shows a 32-bit figure; a larger price shows as the largest it can hold.
    const int64_t price = std::clamp<int64_t>(res.popularPrice, 0, INT32_MAX);
    // The ready window may be gone when the reply comes; the price is then dropped and the reply
    // still counts as handled.
    if (CDRequestReady* ready = CDRequestReady::Get()) ready->SetRecentRequestPrice(static_cast<int32_t>(price));
    return eCommonResponse::PassThrough;
  }
  // The player may answer long after this handler has returned, so the box keeps its own copy of
  // the id instead of the reference.
  const int32_t again = itemId;
  CommerceBox(QmRequestBoard::kMarket_GetPrice_Fail, {}, [again](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes)
      QmRequest::Request("QmRequest._Get_RecentRequestSaleSummary", QmRequestBoard::_Get_RecentRequestSaleSummary(again));
  });
  return eCommonResponse::NextExecute;
}

}  // namespace

// Sends an NPC fill, sends a player fill, or skips the send for an owner who blocked the player.
// All three paths meet at the refresh, which works from the marks in the shared Fill.
rt::Routine QmRequestBoard::_Accept_OrvikRequest(eRequestType kind, std::string playerRequestId, int64_t npcRequestId,
                                                 std::string ownerId) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  auto fill = std::make_shared<Fill>();
  // Remembers whether this routine took the back key, so the path that sends nothing does not free
  // a block it never set.
  bool blocked = false;
  if (kind == eRequestType::Npc) {
    blocked = true;
    BlockBackButton(true);
    auto req = std::make_shared<AccomplishUserNpcRequestReq>();
    req->npcRequestId = npcRequestId;
    rt::RoutineHandle wait = SendFill<AccomplishUserNpcRequestRes>(req, &OnNpcFill, fill);
    co_await wait;
  } else if (OwnerBlockedPlayer(ownerId)) {
    // The mark takes the place of a server refusal, so Refresh runs just as it would after a
    // 100010 reply.
    fill->flow.alreadyComplete = true;
  } else {
    blocked = true;
    BlockBackButton(true);
    auto req = std::make_shared<AccomplishUserPlayerRequestReq>();
    req->requestId = playerRequestId;
    rt::RoutineHandle wait = SendFill<AccomplishUserPlayerRequestRes>(req, &OnPlayerFill, fill);
    co_await wait;
  }
  // Every failure, also a reply that never came (time-out, lost session), frees the back key.
  if (blocked && !fill->succeeded) BlockBackButton(false);
  // The back key of a failed fill is already free here, so it does not stay blocked while the
  // lists are fetched.
  rt::Routine refresh = Refresh(fill->flow);
  co_await refresh;
}

rt::Routine QmRequestBoard::_GetProfile_RequestInfo(std::shared_ptr<CDRequestItem> row) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind != eQmNetworkKind::Orvik || !row) co_return;
  // A row without friend info gives an empty id, and both block checks below pass over an empty
  // id.
  const std::string ownerId = row->orvikFriendInfo ? row->orvikFriendInfo->playerId() : std::string();
  CDFriend* friends = CDFriend::Get();
  auto look = std::make_shared<ProfileLook>();
  look->row = row;
  // Two opposite blocks with names that are easy to mix up: this one ends in a box with no
  // refresh, while IsBlockerOrvikFriend, asked through OwnerBlockedPlayer, marks the request as
  // gone and refreshes.
  if (friends && !ownerId.empty() && friends->IsBlockOrvikFriend(ownerId)) {
    CommerceBox(kBlock_User_Profile_Failed);
    co_return;
  }
  if (OwnerBlockedPlayer(ownerId)) {
    look->flow.alreadyComplete = true;
  } else {
    auto req = std::make_shared<GetProfileReq>();
    req->targetPlayerId = ownerId;
    // The handler gets the same ProfileLook by reference, so the mark it sets is the one read for
    // the refresh below.
    rt::RoutineHandle wait = SendCommerce<GetProfileRes>(req, &OnOwnerProfile, look);
    co_await wait;
  }
  rt::Routine refresh = Refresh(look->flow);
  co_await refresh;
}

rt::Routine QmRequestBoard::_GiveUpAllRequest_Orvik() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  // Shared because the reply handler writes the marks while this routine waits; Refresh then takes
  // its own copy.
  auto flow = std::make_shared<BoardFlow>();
  rt::RoutineHandle wait = SendCommerce<GiveUpAllRequestRes>(std::make_shared<GiveUpAllRequestReq>(), &OnGiveUpAll, flow);
  co_await wait;
  rt::Routine refresh = Refresh(*flow);
  co_await refresh;
}

// No BoardFlow is kept here: a successful reply brings whole new lists and the two known refusals
// show a box, so nothing is fetched after the wait.
rt::Routine QmRequestBoard::_Reset_Request(std::shared_ptr<CDRequestItem> item, bool useCash) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind != eQmNetworkKind::Orvik || !item) co_return;
  // Filled by either sending branch and awaited once at the end; the branch that sends nothing
  // returns first, so an empty handle is never awaited.
  rt::RoutineHandle wait;
  // The kind and its record must both be there. A row of kind Me, or one whose record is missing,
  // ends without a send.
  if (item->RequestType == eRequestType::Npc && item->NpcRequest) {
    auto req = std::make_shared<ResetUserNpcRequestReq>();
    req->requestId = item->NpcRequest->id;
    wait = SendCommerce<ResetUserNpcRequestRes>(req, &OnResetNpc);
  } else if (item->RequestType == eRequestType::Friend && item->UserRequest) {
    auto req = std::make_shared<ResetUserPlayerRequestReq>();
    req->requestId = item->UserRequest->id;
    req->useCash = useCash;
    // Outside the plaza the field stays unset, which differs from sending an empty list of
    // players.
    if (auto players = qm_board::PlazaPlayers()) {
      std::vector<proto::String> ids(players->begin(), players->end());
      req->squarePlayerIds = std::move(ids);
    }
    wait = SendCommerce<ResetUserPlayerRequestRes>(req, &OnResetPlayer);
  } else {
    co_return;
  }
  co_await wait;
}

rt::Routine QmRequestBoard::_SetShareTimeUserPlayerRequest(std::string playerRequestId) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  auto req = std::make_shared<SetShareTimeUserPlayerRequestReq>();
  req->requestId = playerRequestId;
  rt::RoutineHandle wait = SendCommerce<SetShareTimeUserPlayerRequestRes>(req, &OnShareTime);
  co_await wait;
}

rt::Routine QmRequestBoard::_Get_RecentRequestSaleSummary(int32_t itemId) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  auto req = std::make_shared<GetRecentRequestSummaryReq>();
  req->itemId = itemId;
  // The item id travels as the event's state, so a failure can offer to ask for the same item
  // again.
  rt::RoutineHandle wait = SendCommerce<GetRecentRequestSummaryRes>(req, &OnRecentPrice, std::make_shared<int32_t>(itemId));
  co_await wait;
}
