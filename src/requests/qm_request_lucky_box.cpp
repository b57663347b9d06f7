/*
 * Sends lucky-box draws, the list and daily-count queries and the box openings, then applies their
 * replies. A request routine raises a packet wait, builds one message and awaits SendCommerce,
 * naming the handler for the reply. A draw also parks its request with ZozazPlayManager, because
 * its handler receives only the reply and needs the request again for the play report. Draw
 * handlers update the wallet and the user first, then hand the rewards to the manager behind
 * LuckyBoxManagerSeam. Codes a handler does not answer itself return NextExecute.
 */
#include "requests/qm_request_lucky_box.h"

#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_lucky_box.h"
#include "context/user/cd_user.h"
#include "context/inventory/qm_item_windows_refresh.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/field_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "requests/qm_request_commerce_frame.h"

void QmNoLuckyBoxManager::ShowTimeoverMsgBox() { CommerceBox(QmRequestLuckyBox::kShop_Set_Timeover); }

// The lone co_return makes this a coroutine that ends at once; without it the body would be a
// plain function that returns no Routine.
rt::Routine QmNoLuckyBoxManager::_Request_EtcData() { co_return; }

// The seam is a function-local static, built on the first call, so code that runs during static
// initialisation can reach it whatever the order of the source files. The lambda supplies the
// fallback manager.
rt::Seam<IQmLuckyBoxManager>& LuckyBoxManagerSeam() {
  static rt::Seam<IQmLuckyBoxManager> seam("IQmLuckyBoxManager", "windows",
                                           [] { return std::shared_ptr<IQmLuckyBoxManager>(std::make_shared<QmNoLuckyBoxManager>()); });
  return seam;
}
RT_SEAM_AT_START(LuckyBoxManagerSeam);

// Unlike the manager seam this one names no fallback, so DrawPlace tests the function it gets
// before calling it.
rt::Seam<QmPlazaDrawPlace>& PlazaDrawPlaceSeam() {
  static rt::Seam<QmPlazaDrawPlace> seam("PlazaDrawPlace", "plaza");
  return seam;
}
RT_SEAM_AT_START(PlazaDrawPlaceSeam);

namespace {

IQmLuckyBoxManager& Manager() { return LuckyBoxManagerSeam().Get(); }

// The wallet change is taken before the wallet is set from the reply.
std::shared_ptr<UserMoney> ApplyWallet(const std::shared_ptr<UserMoney>& money) {
  // Without a user, a profile or money in the reply the wallet stays untouched and the result is
  // null; the draw handlers then pass that null on to the play report.
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Profile || !money) return nullptr;
  std::shared_ptr<UserMoney> adjust = user->Profile->GetAdjustValue(*money);
  user->Profile->SetByDB(money.get());
  return adjust;
}

// Takes back the request that Park stored. The request type is the only key given, and each draw
// handler calls this once on every path, so a refused draw leaves no record for a later reply of
// the same type to pick up.
template <class TReq>
std::optional<TReq> ParkedRequest() {
  ZozazPlayManager* zozaz = ZozazPlayManager::Instance();
  return zozaz ? zozaz->GetZozazDictionary<TReq>(true) : std::nullopt;
}

// Without a play manager nothing is stored; ParkedRequest then gives nullopt and the handler skips
// the report, while the draw itself goes on.
template <class TReq>
void Park(const TReq& req) {
  if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance()) zozaz->AddZozazDictionary(req);
}

}  // namespace

QmDrawPlace QmRequestLuckyBox::DrawPlace() {
  // Two cases fall through to the home: no plaza function is set, or the function answers that the
  // player is not there. With neither plaza nor home the place stays at field 0, channel 0.
  if (const auto& plaza = PlazaDrawPlaceSeam().Get())
    if (std::optional<QmDrawPlace> place = plaza()) return *place;
  QmDrawPlace place;
  CDUser* user = ClientData::MyUser();
  if (user && user->Home) place.fieldId = user->Home->CurrentFieldID();
  return place;
}

// Picks one of three messages. A ticket wins over the price type, so a FREE box drawn with
// bUseTicket still sends the ticket request. bAdBuy matters only for the free draw, which in turn
// ignores bBuyTen.
rt::Routine QmRequestLuckyBox::_Buy_LuckyBox(std::optional<QmLuckyBoxDraw> data, bool bUseTicket, bool bBuyTen,
                                             bool bAdBuy) {
  if (!data) co_return;
  const QmDrawPlace place = DrawPlace();
  // A local of the coroutine, so it lives across the co_await and goes when the routine ends, on
  // the early return below too.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // On any other network kind nothing is sent or parked; the manager gets the draw itself and the
  // routine ends.
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) {
    Manager().SetDummyResult(*data, bUseTicket, bBuyTen);
    co_return;
  }
  const int32_t group = CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup;
  rt::RoutineHandle wait;
  if (bUseTicket) {
    auto req = std::make_shared<BuyLuckyBoxTicketReq>();
    req->luckyBoxId = data->LBId;
    req->ticketItemId = data->ticketId;
    req->luckyBoxGroupId = group;
    req->fieldId = place.fieldId;
    req->channelNumber = place.channelNumber;
    CDLuckyBoxInfo* info = CDLuckyBoxInfo::Get();
    // A ticket ten-draw asks for the ticket maximum rather than a fixed ten: if TicketLBMaxCount()
    // gives 30, count is 30. The money draw below asks for exactly 10. A single draw is 1 in both.
    req->count = bBuyTen ? (info ? info->TicketLBMaxCount() : 10) : 1;
    // Parked before sending, so the record is already there when the reply handler looks for it.
    Park(*req);
    wait = SendCommerce<BuyLuckyBoxTicketRes>(req, &Res_Buy_LuckyBox_Ticket);
  } else if (data->priceType == Quenmar::GameData::Type_LBBuyPriceType::FREE) {
    auto req = std::make_shared<BuyFreeLuckyBoxReq>();
    req->luckyBoxId = data->LBId;
    req->luckyBoxGroupId = group;
    req->fieldId = place.fieldId;
    req->channelNumber = place.channelNumber;
    req->adBuy = bAdBuy;
    Park(*req);
    wait = SendCommerce<BuyFreeLuckyBoxRes>(req, &Res_Buy_LuckyBox_Free);
  } else {
    auto req = std::make_shared<BuyLuckyBoxMoneyReq>();
    req->luckyBoxId = data->LBId;
    req->luckyBoxGroupId = group;
    req->fieldId = place.fieldId;
    req->count = bBuyTen ? 10 : 1;
    req->channelNumber = place.channelNumber;
    Park(*req);
    wait = SendCommerce<BuyLuckyBoxMoneyRes>(req, &Res_Buy_LuckyBox_Goods);
  }
  co_await wait;
}

// The expired-draw code is answered here with its own message, other failures go to the common
// handling, and success is applied. The two handlers below follow the same three ways for their
// own request type.
eCommonResponse QmRequestLuckyBox::Res_Buy_LuckyBox_Ticket(Ref_CmdResult code, BuyLuckyBoxTicketRes& res) {
  if (static_cast<int32_t>(code) == kInvalidLuckyBoxActiveTime) {
    ParkedRequest<BuyLuckyBoxTicketReq>();  // the draw is over; its record goes
    Manager().ShowTimeoverMsgBox();
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) {
    ParkedRequest<BuyLuckyBoxTicketReq>();
    return eCommonResponse::NextExecute;
  }
  // Comes before the report because the report needs the change this returns.
  std::shared_ptr<UserMoney> adjust = ApplyWallet(res.money);
  if (auto req = ParkedRequest<BuyLuckyBoxTicketReq>())
    if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance())
      zozaz->TPStashMachine_BuyLuckyBox_Ticket(*req, res, adjust.get());
  // The user takes in the reply before the manager gets the rewards and the windows refresh, so
  // both work from updated user data.
  if (CDUser* user = ClientData::MyUser()) user->UpdateByLuckyboxTicket_Orvik(res, false);
  // A reply without a reward list becomes an empty one, so the manager is still told that the draw
  // has ended.
  Manager().SetBuyResult(res.rewardIds.value_or(std::vector<int32_t>{}));
  QmUtil::UpdateUIByChange();
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestLuckyBox::Res_Buy_LuckyBox_Free(Ref_CmdResult code, BuyFreeLuckyBoxRes& res) {
  if (static_cast<int32_t>(code) == kInvalidLuckyBoxActiveTime) {
    ParkedRequest<BuyFreeLuckyBoxReq>();
    Manager().ShowTimeoverMsgBox();
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) {
    ParkedRequest<BuyFreeLuckyBoxReq>();
    return eCommonResponse::NextExecute;
  }
  std::shared_ptr<UserMoney> adjust = ApplyWallet(res.money);
  if (auto req = ParkedRequest<BuyFreeLuckyBoxReq>())
    if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance())
      zozaz->TPStashMachine_BuyLuckyBox_Free(*req, res, adjust.get());
  if (CDUser* user = ClientData::MyUser()) user->UpdateByLuckyboxFree_Orvik(res, false);
  // A free draw gives a single reward, wrapped into the list form the manager expects: reward 501
  // becomes {501}.
  Manager().SetBuyResult({res.rewardId});
  // Only the free reply passes on a box record, and it goes to the manager after the reward.
  Manager().SetSelectedUserLuckyBoxInfo(res.userLuckyBoxInfo);
  QmUtil::UpdateUIByChange();
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestLuckyBox::Res_Buy_LuckyBox_Goods(Ref_CmdResult code, BuyLuckyBoxMoneyRes& res) {
  if (static_cast<int32_t>(code) == kInvalidLuckyBoxActiveTime) {
    ParkedRequest<BuyLuckyBoxMoneyReq>();
    Manager().ShowTimeoverMsgBox();
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) {
    ParkedRequest<BuyLuckyBoxMoneyReq>();
    return eCommonResponse::NextExecute;
  }
  std::shared_ptr<UserMoney> adjust = ApplyWallet(res.money);
  if (auto req = ParkedRequest<BuyLuckyBoxMoneyReq>())
    if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance())
      zozaz->TPStashMachine_BuyLuckyBox_Goods(*req, res, adjust.get());
  if (CDUser* user = ClientData::MyUser()) user->UpdateByLuckyboxGoods_Orvik(res, false);
  Manager().SetBuyResult(res.rewardIds.value_or(std::vector<int32_t>{}));
  QmUtil::UpdateUIByChange();
  return eCommonResponse::PassThrough;
}

// Waits under a lock key of its own, unlike the draws and the daily count, which use CheckOnce.
rt::Routine QmRequestLuckyBox::_LuckyBox_GetLuckyBox() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_GetLuckyBox);
  rt::RoutineHandle wait = SendCommerce<GetLuckyBoxRes>(std::make_shared<GetLuckyBoxReq>(), &OnRes_LuckyBox_GetLuckyBox);
  co_await wait;
}

eCommonResponse QmRequestLuckyBox::OnRes_LuckyBox_GetLuckyBox(Ref_CmdResult code, GetLuckyBoxRes& res) {
  // A refused list is answered by the common result handling; the lists stay as they were.
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  Manager().SetByOrvik(res);
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestLuckyBox::_Daily_LuckyBoxRewardCount(int32_t lbid) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  auto req = std::make_shared<GetDailyLuckyBoxRewardCountReq>();
  req->luckyBoxId = lbid;
  rt::RoutineHandle wait = SendCommerce<GetDailyLuckyBoxRewardCountRes>(req, &Res__Daily_LuckyBoxRewardCount);
  co_await wait;
}

eCommonResponse QmRequestLuckyBox::Res__Daily_LuckyBoxRewardCount(Ref_CmdResult code,
                                                                  GetDailyLuckyBoxRewardCountRes& res) {
  // On a refusal the manager is not called, so the daily counts it was given before are not
  // replaced.
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  Manager().SetLuckyBoxDailyReward(res);
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestLuckyBox::OpenRandomBox(int32_t itemId) {
  // Both ways of opening a box wait under this same key.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_GetSaleGroup);
  auto req = std::make_shared<OpenRandomBoxReq>();
  req->boxItemId = itemId;
  rt::RoutineHandle wait = SendCommerce<OpenRandomBoxRes>(req, &OnRes_OpenRandomBox_Orvik);
  co_await wait;
}

eCommonResponse QmRequestLuckyBox::OnRes_OpenRandomBox_Orvik(Ref_CmdResult code, OpenRandomBoxRes& res) {
  // A refused opening goes to the common handling, which shows the player why.
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // An absent reward list is passed as empty. The closing false marks a random box; the select-box
  // handler passes true.
  Manager().ShowTreasureBoxReward(res.givenRewards.value_or(std::vector<std::shared_ptr<GivenReward>>{}),
                                  res.modifiedStackItems, res.modifiedUserDressroomItems, false);
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestLuckyBox::OpenSelectBox(int32_t itemId, std::vector<int32_t> selectList) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_GetSaleGroup);
  auto req = std::make_shared<SelectBoxReq>();
  req->boxItemId = itemId;
  // The list is a by-value parameter not used again here, so it can be moved into the message.
  req->selectItemIdList = std::move(selectList);
  rt::RoutineHandle wait = SendCommerce<SelectBoxRes>(req, &OnRes_OpenSelectBox_Orvik);
  co_await wait;
}

eCommonResponse QmRequestLuckyBox::OnRes_OpenSelectBox_Orvik(Ref_CmdResult code, SelectBoxRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  Manager().ShowTreasureBoxReward(res.givenRewards.value_or(std::vector<std::shared_ptr<GivenReward>>{}),
                                  res.modifiedStackItems, res.modifiedUserDressroomItems, true);
  return eCommonResponse::PassThrough;
}
