/*
 * Sends reward claims, gift purchases and the gift setting to the commerce server and applies the
 * replies to the player. The public routines fill a request and mostly pass it to Send or
 * SendWith, which keep a packet wait raised until the exchange ends; SendWith also carries a value
 * from the sender to the handler. Handlers return NextExecute to leave a failure to the default
 * handling, and PassThrough once they have dealt with the reply themselves. The gift setting works
 * the other way round: the profile changes before the send and is put back if the server refuses.
 */
#include "requests/qm_request_benefits.h"

#include "context/client_data.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/option/cd_game_option.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_lucky_box.h"
#include "context/social/cd_guest_book.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/account_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "requests/qm_request.h"
#include "requests/qm_request_commerce_frame.h"
#include "requests/qm_request_lucky_box.h"

namespace {

// The arguments are taken by value so that they live in the coroutine's frame; a reference could
// outlive the caller's local. The handler receives the record by reference, so it must not be
// null, and anything the handler writes there is visible to whoever shares the pointer.
template <class TRes, class TRecord>
rt::Routine SendWith(eQmLock key, std::shared_ptr<Req_Orvik> req, eCommonResponse (*handler)(Ref_CmdResult, TRes&, TRecord&),
                     std::shared_ptr<TRecord> record) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(key);
  rt::RoutineHandle wait = SendCommerce<TRes>(std::move(req), handler, std::move(record));
  co_await wait;
}

// The same path for handlers that need only the reply. The key decides which wait is raised, and
// it stays up until the awaited send is done.
template <class TRes>
rt::Routine Send(eQmLock key, std::shared_ptr<Req_Orvik> req, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(key);
  rt::RoutineHandle wait = SendCommerce<TRes>(std::move(req), handler);
  co_await wait;
}

// The exchange shows the reward the player chose, whatever else the reply holds.
eCommonResponse OnMPoint(Ref_CmdResult code, BuyLuckyBoxGoodsRes& res, int32_t& rewardId) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The windows close only on success; after a failure they stay open for the player to try again.
  QmUiServices::CloseWindow(eQmWindowType::LuckyBox_popup_Change);
  QmUiServices::CloseWindow(eQmWindowType::LuckyBox_MPoint);
  if (CDUser* user = ClientData::MyUser()) user->UpdateByLuckyBoxMPoint_Orvik(res);
  CDLuckyBoxResult::MPointExchanged(rewardId);
  return eCommonResponse::PassThrough;
}

eCommonResponse OnHistory(Ref_CmdResult code, GetPresentHistoryRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDGiftHistory::PageReceived().RaiseIfMade(res);
  return eCommonResponse::PassThrough;
}

eCommonResponse OnPresent(Ref_CmdResult code, BuyPresentGoodsRes& res) {
  // Tested before the general failure check, which would otherwise send this code to the default
  // handling. Here the player gets a specific message, the gift window closes and the friend's
  // home mode begins, so the reply counts as handled.
  if (static_cast<int32_t>(code) == QmRequestBenefits::kPresentShopBuyFailed) {
    CommerceBox(QmRequestBenefits::kPresentShop_Buy_Failed);
    QmUiServices::CloseWindow(eQmWindowType::Gift_Write);
    QmUiServices::Presenter().UIModeBegin(eQmUIMode::Friend_home, 2);
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDUser* user = ClientData::MyUser()) user->UpdateByPresentGoods_Orvik(res);
  CommerceBox(QmRequestBenefits::kPresentShop_Buy_Success);
  QmUiServices::CloseWindow(eQmWindowType::Gift_Write);
  return eCommonResponse::PassThrough;
}

eCommonResponse OnBenefit(Ref_CmdResult code, GetAttachedBenefitRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // SUCCESS covers only the exchange itself. Whether the item was given stands in
  // attachedBenefit->state, so without that record there is nothing to apply.
  if (!res.attachedBenefit) return eCommonResponse::PassThrough;
  // The server kept the item: the player is told why instead of seeing nothing happen.
  switch (res.attachedBenefit->state) {
    case AttachedBenefit::State::success: break;
    case AttachedBenefit::State::notEnoughSace:
      CommerceBox(QmRequestBenefits::kMailBox_Failed_No_Space);
      return eCommonResponse::PassThrough;
    // Any state other than the two named above counts as not given: nothing is applied, and the
    // player sees the same message as for a failed receive-all.
    default:
      CommerceBox(QmRequestBenefits::kMailBox_ConfirmAll_Failed);
      return eCommonResponse::PassThrough;
  }
  QmRequestBenefits::ApplyAttachedBenefit(res);
  return eCommonResponse::PassThrough;
}

eCommonResponse OnBenefits(Ref_CmdResult code, GetAttachedBenefitsRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Both steps can run for one reply: if three of five messages were granted and two failed, the
  // three are applied first and then a single box is shown, not one per message.
  if (res.attachedBenefits) QmRequestBenefits::ApplyAttachedBenefits(res);
  if (res.failedMessageIds && !res.failedMessageIds->empty()) CommerceBox(QmRequestBenefits::kMailBox_ConfirmAll_Failed);
  return eCommonResponse::PassThrough;
}

eCommonResponse OnWelcome(Ref_CmdResult code, CheckWelcomeEventPromotionRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The emptiness test has to come before front(), which is undefined on an empty list. Only the
  // first reward decides which step is announced.
  if (!res.rewards || res.rewards->empty() || !res.rewards->front()) return eCommonResponse::PassThrough;
  const std::string condition = res.rewards->front()->rewardCondition.value_or("");
  // The step is announced below even when there is no user or promotion to store the rewards in.
  if (CDUser* user = ClientData::MyUser(); user && user->WelComeEventPromotion)
    user->WelComeEventPromotion->SetWelcomePromotionEachReward(&res);
  CDWelcomeEventPromotion::StepDone(condition);
  return eCommonResponse::PassThrough;
}

}  // namespace

bool QmRequestBenefits::ChangeMPointToItem(int32_t luckyBoxId, int32_t luckyBoxRewardId, int32_t luckyBoxGroupId) {
  // The place is read when the player makes the choice and then travels with the request, so
  // moving elsewhere before the send does not alter it.
  const QmDrawPlace place = QmRequestLuckyBox::DrawPlace();
  return QmRequest::Request("QmRequest._ChangeMPointToItem",
                            _ChangeMPointToItem(luckyBoxId, luckyBoxRewardId, place.channelNumber, luckyBoxGroupId,
                                                place.fieldId));
}

// Mind the argument order: channelNumber stands between the reward and the group, and as all are
// integers, swapped values would still compile.
rt::Routine QmRequestBenefits::_ChangeMPointToItem(int32_t luckyBoxId, int32_t luckyBoxRewardId, int64_t channelNumber,
                                                   int32_t luckyBoxGroupId, int32_t fieldId) {
  auto req = std::make_shared<BuyLuckyBoxGoodsReq>();
  req->luckyBoxId = luckyBoxId;
  req->luckyBoxRewardId = luckyBoxRewardId;
  req->channelNumber = channelNumber;
  req->luckyBoxGroupId = luckyBoxGroupId;
  req->fieldId = fieldId;
  // The chosen reward id is sent to the server and also kept in a shared value, from which
  // OnMPoint reads it.
  return SendWith<BuyLuckyBoxGoodsRes, int32_t>(eQmLock::CheckOnce, req, &OnMPoint,
                                                std::make_shared<int32_t>(luckyBoxRewardId));
}

namespace {

// The value the profile held before the change was sent.
eCommonResponse OnResAllowGift_Orvik(Ref_CmdResult code, Res_Orvik&, int32_t& previous) {
  // Nothing to do on success, because EditAllowGift has already put the new value in the profile.
  if (code == Ref_CmdResult::SUCCESS) return eCommonResponse::PassThrough;
  if (CDUser* user = ClientData::MyUser(); user && user->Profile) user->Profile->SetPresentAllowType(previous);
  // The option goes back together with the profile, or the settings would show a choice the server
  // refused. NextExecute then still lets the default handling deal with the failure.
  QmLocalOptionStore::Get().GameOption().SetAllowGiftFromServer(previous);
  return eCommonResponse::NextExecute;
}

}  // namespace

rt::Routine QmRequestBenefits::EditAllowGift() {
  CDUser* user = ClientData::MyUser();
  // Without a profile there is no earlier value to return to, so nothing is sent.
  if (!user || !user->Profile) co_return;
  const auto allow = QmLocalOptionStore::Get().GameOption().Allow_Gift();
  const int32_t wanted = allow == CDGameOption::ALLOW_GIFT::Deny ? -1 : static_cast<int32_t>(allow);
  // Must be read before the next line overwrites it, or a refusal would restore the refused value.
  // With 1 in the profile and the option at Deny, previous is 1 while the profile and the request
  // get -1; a refusal puts 1 back in the profile and the option.
  auto previous = std::make_shared<int32_t>(user->Profile->PresentAllowType());
  user->Profile->SetPresentAllowType(wanted);
  auto req = std::make_shared<SetPresentAllowTypeReq>();
  req->presentAllowType = wanted;
  rt::Routine send = SendWith<Res_Orvik, int32_t>(eQmLock::CheckOnce, req, &OnResAllowGift_Orvik, previous);
  co_await send;
}

rt::Routine QmRequestBenefits::_GetPresentHistoryReq(int32_t offset, int32_t limit) {
  auto req = std::make_shared<GetPresentHistoryReq>();
  req->offset = offset;
  req->limit = limit;
  // Uses a key of its own, not the CheckOnce that the claims share.
  return Send<GetPresentHistoryRes>(eQmLock::_GetPresentHistoryReq, req, &OnHistory);
}

rt::Routine QmRequestBenefits::_BuyPresentGoodsReq(int32_t presentid, std::string target, std::string msg) {
  auto req = std::make_shared<BuyPresentGoodsReq>();
  req->presentShopId = presentid;
  req->receiverId = std::move(target);
  req->presentMessage = std::move(msg);
  return Send<BuyPresentGoodsRes>(eQmLock::_BuyPresentGoodsReq, req, &OnPresent);
}

rt::Routine QmRequestBenefits::_GetAttachedBenefitReq(std::string messageId, int32_t ItemID, int32_t ItemCount) {
  auto req = std::make_shared<GetAttachedBenefitReq>();
  req->messageId = std::move(messageId);
  req->itemId = ItemID;
  req->amount = ItemCount;
  return Send<GetAttachedBenefitRes>(eQmLock::CheckOnce, req, &OnBenefit);
}

rt::Routine QmRequestBenefits::_GetAttachedBenefitsReq(std::vector<std::string> messageIds, std::vector<int32_t> itemIds,
                                                       std::vector<int32_t> amounts) {
  auto req = std::make_shared<GetAttachedBenefitsReq>();
  // The request holds proto::String, so the ids are converted into a new vector, while the two
  // number lists can simply be moved.
  std::vector<proto::String> ids(messageIds.begin(), messageIds.end());
  req->messageIds = std::move(ids);
  req->itemIds = std::move(itemIds);
  req->amounts = std::move(amounts);
  return Send<GetAttachedBenefitsRes>(eQmLock::CheckOnce, req, &OnBenefits);
}

// Calls SendCommerce directly, because both helpers above would raise a packet wait.
rt::Routine QmRequestBenefits::_GetWelcomeEventPromotion_EachReward() {
  // No key: touches stay free while it waits.
  rt::RoutineHandle wait =
      SendCommerce<CheckWelcomeEventPromotionRes>(std::make_shared<CheckWelcomeEventPromotionReq>(), &OnWelcome);
  co_await wait;
}
