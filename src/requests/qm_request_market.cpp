/*
 * Runs the player market: listing and cancelling sales, searching, buying, collecting gold, slots,
 * the daily purchase count and recent prices. Most routines put their inputs in a MarketFlow, send
 * one request and share that flow with the reply handler, which applies the reply to the wallet,
 * inventory and CDMarket. Where more must follow, as after a cancel, purchase or search, the
 * handler only records the outcome in the flow and the routine acts on it after its co_await.
 * Handlers return PassThrough for codes they have dealt with and NextExecute for the common
 * handling.
 */
#include "requests/qm_request_market.h"

#include <limits>
#include <map>

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/extend/cd_popup_extend.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/trade/cd_captcha.h"
#include "context/trade/cd_market.h"
#include "context/user/cd_user.h"
#include "context/inventory/qm_item_windows_refresh.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/util/qm_util_price.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "gamedata/items/item_data.h"
#include "integration/qm_platform_mgr.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/account_messages.h"
#include "network/messages/market_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "network/qm_network_etc_data.h"
#include "requests/qm_request.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request_commerce_frame.h"
#include "requests/qm_social_field.h"
#include "runtime/engine/log.h"
#include "runtime/engine/time.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Ref_PriceType;

namespace {

using Result = QmRequestMarket::eMarketPurchaseResult;
constexpr int32_t kUseWindowTask = 2;

CDUser* User() { return ClientData::MyUser(); }
// Empty while there is no network instance. The own-sale test in OnSalesByItemDirect then counts
// any sale with a named seller as another player's.
std::string OwnId() { return QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string(); }
int32_t Code(Ref_CmdResult code) { return static_cast<int32_t>(code); }

// Returns the wallet change and then sets the new wallet. The order matters: with 500 gold held
// and 620 in the reply, the change of 120 can be worked out only while the profile still holds
// 500. Null, with nothing set, when the user, profile or money is absent.
std::shared_ptr<UserMoney> TakeWallet(const std::shared_ptr<UserMoney>& money) {
  CDUser* user = User();
  if (!user || !user->Profile || !money) return nullptr;
  std::shared_ptr<UserMoney> adjust = user->Profile->GetAdjustValue(*money);
  user->Profile->SetByDB(money.get());
  return adjust;
}

// Serves both the cancel and the purchase reply, which share these two fields. Either, both or
// neither may be set; neither is the case to expect when the goods went elsewhere than the
// inventory.
template <class TRes>
void ApplyAdded(const TRes& res) {
  CDUser* user = User();
  if (!user || !user->Inventory) return;
  if (res.addedStackItem) user->Inventory->SetByModifiedInfo(res.addedStackItem.get());
  if (res.addedDressroomItem) user->Inventory->SetByModifiedInfo(res.addedDressroomItem.get());
}

// The plain message is the second choice, shown only when the offer to extend the dressroom is not
// made.
void DressRoomFull() {
  if (!CDPopupExtend::Get()->Offer(CDPopupExtend::eOffer::DressRoom, std::nullopt))
    CommerceBox(QmRequestMarket::kMailBox_Failed_No_Dressroom);
}

void LateUpdate() {
  if (CDUser* user = User()) user->LateUpdateInfo();
}

ZozazPlayManager* Zozaz() { return ZozazPlayManager::Instance(); }

// One flow's state, shared by its routine and its reply.
struct MarketFlow {
  // The id the request was sent with. The purchase and payout handlers use it when the reply
  // carries no sale id of its own.
  std::string saleId;
  int32_t itemId = 0;
  // Names one particular copy of a unique item; stacked items are handled by count and leave it
  // unused.
  int64_t uniqueKey = 0;
  // Set by OnCancel and read by _Orvik_Market_Cancel after its wait, since a handler cannot await
  // a further request.
  bool alreadyComplete = false;
  bool refresh = false;
  // Starts as Fail, so a purchase that is refused or gets no usable reply never reaches the
  // success messages.
  Result result = Result::Fail;
  std::string itemName;
  // Carries data either way: OnBuySale stores the bought sale here for the routine, while the
  // profile request puts the viewed sale here for OnProfile.
  std::shared_ptr<UserMarketSale> sale;
  // The ids asked for, kept so OnSearch can tell which of them the reply left out.
  std::vector<int32_t> searched;
  bool searchSucceeded = false;
};
using FlowPtr = std::shared_ptr<MarketFlow>;

// Takes the listed goods out of the inventory, adds the sale to the market and leaves the
// selection mode. Goods are removed only after success, so a refused listing costs the player
// nothing locally.
eCommonResponse OnRegister(Ref_CmdResult code, RegisterSaleRes& res, MarketFlow& flow) {
  // Logged and reported as an error in addition to the common handling, which still answers the
  // player.
  if (Code(code) == QmRequestMarket::kNotEnoughItem) {
    constexpr const char* kRefused = "RegisterSaleRes Fail. Ref_CmdResult.NOT_ENOUGH_ITEM";
    rt::Debug::LogError(kRefused);
    QmUtil::Fabric_Exception(kRefused);
    return eCommonResponse::NextExecute;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = User();
  const DBC_ItemData* row = DBC_ItemData::GetData(flow.itemId, false);
  if (row && user && user->Inventory) {
    // A unique item is removed by its key, so that exact copy goes. A stack is reduced by the
    // count in the reply: listing 5 of item 1200 removes {1200: 5}, and nothing is removed if the
    // reply has no sale.
    if (row->IsUnique()) {
      user->Inventory->RemoveUniqItemByUniqueKey(flow.uniqueKey);
    } else if (res.sale) {
      CDInventory::ItemCountMap stacks{{flow.itemId, res.sale->itemCount}};
      user->Inventory->UpateRemoveStackItems(&stacks);
    }
  }
  if (res.sale)
    if (ZozazPlayManager* zozaz = Zozaz()) zozaz->TPStashMarket_MarketSale_DismissItem(res.sale->itemId, res.sale->itemCount);
  if (CDMarket* market = CDMarket::Get(); market && res.sale) market->AddOrvikMarketSale(res.sale);
  if (CDMarket* market = CDMarket::Get()) market->IsOpenMarket = true;
  // The mode is ended only if it is active now, as a listing need not have been started from it.
  if (QmUtil::IsExistModeNow({eQmUIMode::Market_Select}))
    QmUiServices::Presenter().UIModeEnd(eQmUIMode::Market_Select, kUseWindowTask);
  QmUtil::UpdateUIByChange();
  if (res.sale) QmUtil::SaveEtcCurrentPrice(eEtcDataType::MarketKeyword, res.sale->itemId, res.sale->itemPrice);
  return eCommonResponse::PassThrough;
}

// Undoes a listing: settles the wallet, returns the goods and drops the sale from the market.
// Three refusal codes are answered here; for the sale that has already sold, it only sets a flag
// and closes the window, and the routine does the rest.
eCommonResponse OnCancel(Ref_CmdResult code, CancelMySaleRes& res, MarketFlow& flow) {
  switch (Code(code)) {
    case QmRequestMarket::kNotEnoughPrice: QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::GOLD); return eCommonResponse::PassThrough;
    case QmRequestMarket::kMarketDressroomIsFull: DressRoomFull(); return eCommonResponse::PassThrough;
    case QmRequestMarket::kSocialAlreadyCompleteSale:
      flow.alreadyComplete = true;
      QmUiServices::CloseWindow(eQmWindowType::Market_Info);
      return eCommonResponse::PassThrough;
    default: break;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  std::shared_ptr<UserMoney> adjust = TakeWallet(res.money);
  ApplyAdded(res);
  CDMarket* market = CDMarket::Get();
  // Looked up before RemoveOrvikMarketSale below, because afterwards the sale's item and count can
  // no longer be found in the list, and the report needs them when the goods go by post.
  std::shared_ptr<UserMarketSale> cancelled;
  if (market) {
    for (const auto& sale : market->GetOrvikMySales())
      if (sale && sale->saleId.value_or("") == flow.saleId) cancelled = sale;
    market->RemoveOrvikMarketSale(flow.saleId);
  }
  QmUiServices::CloseWindow(eQmWindowType::Market_Info);
  if (market) market->MySalesChanged();
  if (res.sendPost) CommerceBox(QmRequestMarket::kStore_Failed_SendTo_Mailbox);
  if (ZozazPlayManager* zozaz = Zozaz()) {
    const std::string own = OwnId();
    // The cancel is reported through the purchase calls, with the player's own id where a purchase
    // gives the seller's.
    zozaz->TPStashMarket_MarketBuy_UseCurrency(adjust.get(), own);
    // Posted goods are reported from the cancelled sale. Otherwise, or if that sale was not in the
    // list, the report uses the added records, and a dressroom item counts as 1.
    if (res.sendPost && cancelled) {
      zozaz->TPStashMarket_MarketBuy_GetItem(cancelled->itemId, cancelled->itemCount, own);
    } else {
      if (res.addedStackItem)
        zozaz->TPStashMarket_MarketBuy_GetItem(res.addedStackItem->itemId, res.addedStackItem->count, own);
      if (res.addedDressroomItem) zozaz->TPStashMarket_MarketBuy_GetItem(res.addedDressroomItem->itemId, 1, own);
    }
  }
  LateUpdate();
  QmUtil::UpdateUIByChange();
  return eCommonResponse::PassThrough;
}

eCommonResponse OnSalesByItem(Ref_CmdResult code, GetSalesByItemIdRes& res, MarketFlow& flow) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Set before the ask is raised, so whoever answers the ask finds the profiles for these sales
  // already in place.
  if (CDMarket* market = CDMarket::Get()) market->SetMarketBuyerProfileInfo(res.salesProfileInfo);
  CDMarketSearch::ShowAsk().Raise({flow.itemId, res.sales.value_or(std::vector<std::shared_ptr<UserMarketSale>>{}),
                                   flow.refresh});
  return eCommonResponse::PassThrough;
}

// Opens the sale list straight from an item, but only if somebody else is selling it; a list made
// up solely of the player's own sales is treated as a failed search.
eCommonResponse OnSalesByItemDirect(Ref_CmdResult code, GetSalesByItemIdRes& res, MarketFlow& flow) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  const std::string own = OwnId();
  bool other = false;
  // One foreign sale is enough: with two own sales and one from another player the list opens, and
  // all three are shown. A sale without a seller id also counts as foreign unless the own id is
  // empty.
  for (const auto& sale : res.sales.value_or(std::vector<std::shared_ptr<UserMarketSale>>{}))
    if (sale && sale->sellerId.value_or("") != own) other = true;
  if (!other) {
    CommerceBox(QmRequestMarket::kMarket_Search_Failed);
    // The search flag is cleared on this path so the market does not go on as if a search for the
    // item were under way.
    if (CDMarketReady* ready = CDMarketReady::Get()) ready->SetIsMarketSearchItem(false);
    return eCommonResponse::PassThrough;
  }
  if (QmUtil::IsExistModeNow({eQmUIMode::Market_Select}))
    QmUiServices::Presenter().UIModeEnd(eQmUIMode::Market_Select, kUseWindowTask);
  if (CDMarket* market = CDMarket::Get()) market->SetMarketBuyerProfileInfo(res.salesProfileInfo);
  // The refresh flag is fixed to false and the last field is true, which OnSalesByItem leaves at
  // its default.
  CDMarketSearch::ShowAsk().Raise(
      {flow.itemId, res.sales.value_or(std::vector<std::shared_ptr<UserMarketSale>>{}), false, true});
  return eCommonResponse::PassThrough;
}

// Settles a purchase and records its outcome in the flow; the success message is left to
// _Orvik_Market_Purchase, which shows it after a delay.
eCommonResponse OnBuySale(Ref_CmdResult code, BuySaleRes& res, MarketFlow& flow) {
  flow.sale.reset();
  flow.itemName.clear();
  flow.result = Result::Fail;
  // The id in the reply comes first; a refusal may carry no sale, and then the requested id still
  // identifies the entry to remove.
  const std::string saleId = res.sale && res.sale->saleId ? *res.sale->saleId : flow.saleId;
  const bool friendHome = SocialFieldSeam().Get().IsFriendHome();
  auto friendData = ClientData::Current() ? ClientData::Current()->FriendData : nullptr;
  switch (Code(code)) {
    case QmRequestMarket::kSocialAlreadyCompleteSale:
      QmUiServices::CloseWindow(eQmWindowType::popup_Market_Sale_Info);
      // A sold sale is taken off the list the player is looking at: the friend's stall in a
      // friend's home, the search results elsewhere.
      if (friendHome && friendData) {
        friendData->UpdateBuySaleById(saleId);
        if (CDMarket* market = CDMarket::Get()) {
          market->CheckChangeAnimObject(nullptr);
          market->FriendStallChanged();
        }
      } else {
        CDMarketSearch::Get()->SaleGone(saleId);
      }
      LateUpdate();
      CommerceBox(QmRequestMarket::kMarket_Buy_Failed_Sold_Out);
      return eCommonResponse::PassThrough;
    case QmRequestMarket::kMarketDressroomIsFull: DressRoomFull(); return eCommonResponse::PassThrough;
    default: break;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (res.money) {
    // Reported before the wallet and the inventory change, against what the player held.
    CDUser* user = User();
    // Not done through TakeWallet, because that would set the wallet before the two reports below
    // are sent.
    std::shared_ptr<UserMoney> adjust = user && user->Profile ? user->Profile->GetAdjustValue(*res.money) : nullptr;
    if (ZozazPlayManager* zozaz = Zozaz(); zozaz && res.sale) {
      const std::string seller = res.sale->sellerId.value_or("");
      zozaz->TPStashMarket_MarketBuy_UseCurrency(adjust.get(), seller);
      zozaz->TPStashMarket_MarketBuy_GetItem(res.sale->itemId, res.sale->itemCount, seller);
    }
    if (user && user->Profile) user->Profile->SetByDB(res.money.get());
  }
  ApplyAdded(res);
  QmUiServices::CloseWindow(eQmWindowType::popup_Market_Sale_Info);
  // On success the search results drop the sale even in a friend's home, where the stall is
  // updated as well further down.
  CDMarketSearch::Get()->SaleGone(saleId);
  // False here, where the count comes with a purchase; the daily reset passes true.
  if (CDMarket* market = CDMarket::Get()) market->SetTodayMarketPurchaseCount(res.userMarketUseLimitCount, false);
  // Posted goods count as a success even without a sale in the reply. Goods for the inventory need
  // both the sale and its item row, as the message names the item; otherwise the result stays Fail
  // and no success message follows.
  if (res.sendPost) {
    if (res.sale) flow.sale = res.sale;
    flow.result = Result::SuccessToPost;
  } else if (res.sale) {
    flow.sale = res.sale;
    if (const DBC_ItemData* row = DBC_ItemData::GetData(res.sale->itemId, false)) {
      flow.result = Result::SuccessToInven;
      flow.itemName = row->Name();
    }
  }
  if (friendHome && friendData) {
    friendData->UpdateBuySale(res.sale);
    if (CDMarket* market = CDMarket::Get()) {
      market->CheckChangeAnimObject(nullptr);
      market->FriendStallChanged();
    }
  }
  LateUpdate();
  QmUtil::UpdateUIByChange();
  return eCommonResponse::PassThrough;
}

// Pays out a sold item and removes its sale from the player's list.
eCommonResponse OnCompleteSale(Ref_CmdResult code, CompleteSaleRes& res, MarketFlow& flow) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = User();
  if (res.money && user && user->Profile) {
    // Measured against the gold still held, so it must come before SetByDB: 1,000 held and 1,450
    // in the reply gives GoldCollected(450, 1450). A zero or negative difference is not announced.
    const int64_t gain = res.money->gold - user->Profile->Gold();
    if (CDMarket* market = CDMarket::Get(); market && gain >= 1) market->GoldCollected(gain, res.money->gold);
  }
  CDProfile* profile = user ? user->Profile.get() : nullptr;
  // Also taken before the wallet is set below, for the same reason as the gain.
  std::shared_ptr<UserMoney> adjust = profile && res.money ? profile->GetAdjustValue(*res.money) : nullptr;
  const std::string saleId = res.sale && res.sale->saleId ? *res.sale->saleId : flow.saleId;
  if (res.sale)
    if (ZozazPlayManager* zozaz = Zozaz())
      zozaz->TPStashMarket_MarketSale_GetCurrency(adjust.get(), res.sale->buyerId.value_or(""));
  if (profile && res.money) profile->SetByDB(res.money.get());
  CDMarket* market = CDMarket::Get();
  if (market) market->RemoveOrvikMarketSale(saleId);
  if (market) market->CheckChangeAnimObject(nullptr);
  // Announced after the removal, so listeners that read the sales again no longer find this one.
  if (market) market->MySalesChanged();
  LateUpdate();
  CommerceBox(QmRequestMarket::kMarket_SellingGold_Receipt);
  return eCommonResponse::PassThrough;
}

eCommonResponse OnProfile(Ref_CmdResult code, GetProfileRes& res, MarketFlow& flow) {
  // A player who has left gets the same message as one who has blocked the viewer.
  if (Code(code) == QmRequestMarket::kLeavedPlayer) {
    CommerceBox(QmRequestMarket::kUser_Profile_Cannot_Open);
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // A success without a profile raises no ask and shows nothing.
  if (res.profile)
    CDMarketSearchDetail::ShowAsk().Raise(
        {res.profile->nickname.value_or(""), res.profile->profileUrl.value_or(""), flow.sale});
  return eCommonResponse::PassThrough;
}

// Completes the summaries so that every searched item has one, then publishes them to the market.
eCommonResponse OnSearch(Ref_CmdResult code, SearchSaleSummaryRes& res, MarketFlow& flow) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  flow.searchSucceeded = true;
  std::vector<std::shared_ptr<SaleSummaryInfo>> summaries = res.summarys.value_or(std::vector<std::shared_ptr<SaleSummaryInfo>>{});
  std::map<int32_t, bool> found;
  for (const auto& summary : summaries)
    if (summary) found.emplace(summary->itemId, true);
  // Items nobody sells are absent from the reply and get a summary with a count of 0. Searching
  // 11, 12 and 13 with only 12 in the reply gives the order 12, 11, 13.
  for (int32_t itemId : flow.searched)
    if (!found.count(itemId)) {
      auto empty = std::make_shared<SaleSummaryInfo>();
      empty->itemId = itemId;
      empty->saleCount = 0;
      summaries.push_back(empty);
      // Marks the id as present, so an id listed twice in the search gets a single empty summary.
      found.emplace(itemId, true);
    }
  res.summarys = summaries;
  if (CDMarket* market = CDMarket::Get()) {
    market->SetSearchInfo(eSearchInfoState::SearchSuccess);
    market->SetSearchSummaries(summaries);
  }
  return eCommonResponse::PassThrough;
}

// Sends one request with its flow under a packet wait. The parameters are taken by value so that
// they live in the coroutine frame; references could outlive what the caller passed. Callers that
// need the flow afterwards keep their own pointer to it.
template <class TRes>
rt::Routine SendFlow(eQmLock key, std::shared_ptr<Req_Orvik> req, eCommonResponse (*handler)(Ref_CmdResult, TRes&, MarketFlow&),
                     FlowPtr flow) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(key);
  rt::RoutineHandle wait = SendCommerce<TRes>(std::move(req), handler, std::move(flow));
  co_await wait;
}

// The same for handlers that need nothing but the reply, with the lock key fixed to CheckOnce.
template <class TRes>
rt::Routine SendPlain(std::shared_ptr<Req_Orvik> req, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle wait = SendCommerce<TRes>(std::move(req), handler);
  co_await wait;
}

// Counts real time and checks once per frame, so it can run over by up to a frame. Zero or
// negative seconds end it without waiting.
rt::Routine WaitRealSeconds(float seconds) {
  const float until = rt::Time::RealtimeSinceStartup() + seconds;
  while (rt::Time::RealtimeSinceStartup() < until) {
    rt::NextFrame next;
    co_await next;
  }
}

}  // namespace

// Rejects the empty keyword and any that contains the separator: "red|hat" would come back from
// the store as "red" and "hat".
bool QmRequestMarket::IsStorableKeyword(const std::string& keyword) {
  return !keyword.empty() && keyword.find(kKeywordSeparator) == std::string::npos;
}

rt::Routine QmRequestMarket::_Get_Market_MyList() {
  return SendPlain<GetMySalesRes>(std::make_shared<GetMySalesReq>(), &OnRes_GetMySales_Orvik);
}

// Also used by _Orvik_Market_Cancel to fetch the list again. The change is announced last, once
// sales, slots and profiles are all set.
eCommonResponse QmRequestMarket::OnRes_GetMySales_Orvik(Ref_CmdResult code, GetMySalesRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDMarket* market = CDMarket::Get()) {
    market->SetOrvikMySales(res.sales);
    market->SetMyMarketSlotInfo(res.userMarketId);
    market->SetMarketBuyerProfileInfo(res.salesProfileInfo);
    market->MySalesChanged();
  }
  return eCommonResponse::PassThrough;
}

// Lists goods for sale. A price of 2,147,483,647 still goes through, while 2,147,483,648 or a
// negative one ends here with a log entry and no request.
rt::Routine QmRequestMarket::_Market_SignUp(int32_t itemId, int32_t itemCount, int64_t unitPrice, int64_t uniqueKey) {
  if (unitPrice < 0 || unitPrice > std::numeric_limits<int32_t>::max()) {
    // The message carries a 32-bit price; a larger one is never cut to another price.
    rt::Debug::LogError("QmRequest._Market_SignUp: the unit price does not fit the sale message");
    co_return;
  }
  auto flow = std::make_shared<MarketFlow>();
  flow->itemId = itemId;
  flow->uniqueKey = uniqueKey;
  auto req = std::make_shared<RegisterSaleReq>();
  req->itemId = itemId;
  req->itemCount = itemCount;
  req->itemPrice = static_cast<int32_t>(unitPrice);
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  // Only a unique item is identified by its own key; a stack is described fully by item id and
  // count.
  if (row && row->IsUnique()) req->dressroomItemId = uniqueKey;
  rt::Routine send = SendFlow<RegisterSaleRes>(eQmLock::CheckOnce, req, &OnRegister, flow);
  // Awaited instead of returned, because the co_return above makes this function a coroutine,
  // which cannot use a plain return.
  co_await send;
}

// Sends the cancel itself rather than through SendFlow, so that one packet wait also covers the
// second request below.
rt::Routine QmRequestMarket::_Orvik_Market_Cancel(std::string saleId) {
  auto flow = std::make_shared<MarketFlow>();
  flow->saleId = saleId;
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  auto req = std::make_shared<CancelMySaleReq>();
  req->saleId = saleId;
  rt::RoutineHandle wait = SendCommerce<CancelMySaleRes>(req, &OnCancel, flow);
  co_await wait;
  // The sale was bought before the cancel arrived. The list is fetched first and the message shown
  // after, so the player reads it over a list that already reflects the sale.
  if (flow->alreadyComplete) {
    rt::RoutineHandle list = SendCommerce<GetMySalesRes>(std::make_shared<GetMySalesReq>(), &OnRes_GetMySales_Orvik);
    co_await list;
    CommerceBox(kMarket_AlreadySoldout);
  }
}

rt::Routine QmRequestMarket::_Market_Product_Detail(int32_t itemId, int32_t offset, bool refresh) {
  auto flow = std::make_shared<MarketFlow>();
  flow->itemId = itemId;
  flow->refresh = refresh;
  auto req = std::make_shared<GetSalesByItemIdReq>();
  req->itemId = itemId;
  req->offset = offset;
  // Only a refresh sets a count, taken from the search's current minimum; otherwise the field
  // keeps the message's own default.
  if (refresh) req->itemCount = CDMarketSearch::Get()->CurrentMinSearchCount;
  return SendFlow<GetSalesByItemIdRes>(eQmLock::CheckOnce, req, &OnSalesByItem, flow);
}

rt::Routine QmRequestMarket::_Market_Product_Detail_Direct(int32_t itemId, int32_t offset) {
  auto flow = std::make_shared<MarketFlow>();
  flow->itemId = itemId;
  auto req = std::make_shared<GetSalesByItemIdReq>();
  req->itemId = itemId;
  req->offset = offset;
  return SendFlow<GetSalesByItemIdRes>(eQmLock::CheckOnce, req, &OnSalesByItemDirect, flow);
}

// Buys one sale, then shows the result after a short delay and settles the captcha state. The
// packet wait lasts through the delay too.
rt::Routine QmRequestMarket::_Orvik_Market_Purchase(std::string saleId) {
  auto flow = std::make_shared<MarketFlow>();
  flow->saleId = saleId;
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  CDCaptcha* captcha = CDCaptcha::Get();
  // Read once before the request, so both branches after it judge by the state in which the
  // purchase was made.
  const bool captchaDue = captcha && captcha->IsCheckCaptcha();
  auto req = std::make_shared<BuySaleReq>();
  req->saleId = saleId;
  rt::RoutineHandle wait = SendCommerce<BuySaleRes>(req, &OnBuySale, flow);
  co_await wait;
  if (flow->result != Result::Fail) {
    QmPlatformMgr* platform = QmPlatformMgr::Get();
    // One second unless the platform manager gives its own delay.
    rt::Routine delay = WaitRealSeconds(platform ? platform->MarketSuccessDelay() : 1.0f);
    co_await delay;
    if (flow->result == Result::SuccessToPost) {
      CommerceBox(kStore_Failed_SendTo_Mailbox);
    } else {
      CommerceBox(kShop_Buy_Inven_Success, {flow->itemName});
      // Announced only for goods that reached the inventory, not for those sent by post.
      if (flow->sale) CDMarketSearch::ItemBought(flow->sale->itemId, flow->sale->itemCount);
    }
    // A success without a captcha due is counted through PassCaptcha. If one was due, the flag and
    // the count are reset below instead, whether or not the purchase succeeded.
    if (captcha && !captchaDue) captcha->PassCaptcha();
  }
  if (captcha && captchaDue) {
    captcha->SetIsCheckCaptcha(false);
    captcha->ResetPassed();
  }
}

rt::Routine QmRequestMarket::_Orvik_Market_Receive_Reward(std::string saleId) {
  auto flow = std::make_shared<MarketFlow>();
  flow->saleId = saleId;
  auto req = std::make_shared<CompleteSaleReq>();
  req->saleId = saleId;
  return SendFlow<CompleteSaleRes>(eQmLock::CheckOnce, req, &OnCompleteSale, flow);
}

// Shows the seller's profile next to the sale. A block in either direction is answered from the
// local friend data without sending a request.
rt::Routine QmRequestMarket::_Orvik_Market_ProductDetail(std::shared_ptr<UserMarketSale> sale) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (!sale) co_return;
  const std::string seller = sale->sellerId.value_or("");
  if (CDFriend* friends = CDFriend::Get()) {
    if (friends->IsBlockOrvikFriend(seller)) {
      CommerceBox(kBlock_User_Profile_Failed);
      co_return;
    }
    if (friends->IsBlockerOrvikFriend(seller)) {
      CommerceBox(kUser_Profile_Cannot_Open);
      co_return;
    }
  }
  auto flow = std::make_shared<MarketFlow>();
  // Handed to OnProfile, which raises it together with the nickname and picture address from the
  // reply.
  flow->sale = sale;
  auto req = std::make_shared<GetProfileReq>();
  req->targetPlayerId = seller;
  rt::RoutineHandle wait = SendCommerce<GetProfileRes>(req, &OnProfile, flow);
  co_await wait;
}

rt::Routine QmRequestMarket::_Market_Open_Slot() {
  return SendPlain<ExpandSaleTableRes>(std::make_shared<ExpandSaleTableReq>(), &OnRes_ExpandSaleTable_Orvik);
}

eCommonResponse QmRequestMarket::OnRes_ExpandSaleTable_Orvik(Ref_CmdResult code, ExpandSaleTableRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (ZozazPlayManager* zozaz = Zozaz()) zozaz->TPStashMarket_ExpandSlot(res.userMarketId);
  // The returned change is not needed here, as the slot report above takes the market record
  // instead.
  TakeWallet(res.money);
  if (CDMarket* market = CDMarket::Get()) {
    market->SetMyMarketSlotInfo(res.userMarketId);
    market->SlotsChanged();
  }
  QmUiServices::CloseWindow(eQmWindowType::invenroty_popup_expand);
  return eCommonResponse::PassThrough;
}

// Searches the given items and, after a success, stores the search text in the player's keyword
// list. An unusable keyword is refused before any request goes out.
rt::Routine QmRequestMarket::_Market_Product_List(std::vector<int32_t> itemIds, std::string searchText) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // The keyword list is stored as one text split at "|": such a keyword would break it apart.
  if (!searchText.empty() && !IsStorableKeyword(searchText)) {
    CommerceBox(kMarket_Search_Failed);
    co_return;
  }
  auto flow = std::make_shared<MarketFlow>();
  // Copied before the move below empties itemIds; OnSearch needs the full list.
  flow->searched = itemIds;
  auto req = std::make_shared<SearchSaleSummaryReq>();
  req->itemIds = std::move(itemIds);
  rt::RoutineHandle wait = SendCommerce<SearchSaleSummaryRes>(req, &OnSearch, flow);
  co_await wait;
  // A search without text, or one that failed, leaves the stored keywords unchanged.
  if (!flow->searchSucceeded || searchText.empty()) co_return;
  CDMarket* market = CDMarket::Get();
  if (!market || !market->AddKeyword(searchText)) co_return;
  std::string joined;
  // Each keyword is followed by the separator, so "hat" and "lamp" become "hat|lamp|". The check
  // is repeated because the list may hold entries that did not pass through this routine.
  for (const std::string& keyword : market->MarketKeywordList.value_or(std::vector<std::string>{}))
    if (IsStorableKeyword(keyword)) joined += keyword + kKeywordSeparator;
  if (QmNetworkEtcData* store = QmNetworkEtcData::Get()) {
    rt::RoutineHandle stored = store->RequestSetEtcData(eEtcDataType::MarketKeyword, OwnId(), joined, nullptr);
    co_await stored;
  }
}

rt::Routine QmRequestMarket::_DailyReset_MarketPurchaseCount() {
  return SendPlain<GetUserMarketUseLimitCountRes>(std::make_shared<GetUserMarketUseLimitCountReq>(),
                                                  &OnRes_DailyReset_MarketPurchaseCount);
}

// Passes true with the count, where a purchase passes false.
eCommonResponse QmRequestMarket::OnRes_DailyReset_MarketPurchaseCount(Ref_CmdResult code,
                                                                      GetUserMarketUseLimitCountRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDMarket* market = CDMarket::Get()) market->SetTodayMarketPurchaseCount(res.userMarketUseLimitCount, true);
  return eCommonResponse::PassThrough;
}

namespace {

eCommonResponse OnRecentPrice(Ref_CmdResult code, GetRecentMarketSaleSummaryRes& res, MarketFlow& flow) {
  if (code != Ref_CmdResult::SUCCESS) {
    // Copied out of the flow for the callback: the answer comes after this handler has returned,
    // when the flow may be gone. OkYes starts a fresh request for the same item.
    const int32_t itemId = flow.itemId;
    CommerceBox(QmRequestMarket::kMarket_GetPrice_Fail, {}, [itemId](QmMsgBox&, QmMsgBoxAnswer answer) {
      if (answer == QmMsgBoxAnswer::OkYes)
        QmRequest::Request("QmRequest._Get_RecentMarketSaleSummary", QmRequestMarket::_Get_RecentMarketSaleSummary(itemId));
    });
    return eCommonResponse::NextExecute;
  }
  if (CDMarketReady* ready = CDMarketReady::Get()) {
    // The shown price is 32-bit; a larger popular price shows the largest it can hold.
    const int64_t capped = std::min<int64_t>(res.popularPrice, std::numeric_limits<int32_t>::max());
    // Keeps the price between 0 and the 32-bit maximum: 3,000,000,000 becomes 2,147,483,647 and -5
    // becomes 0. Clamping in 64 bits first is what makes the cast exact.
    ready->SetRecentSalePrice(static_cast<int32_t>(std::max<int64_t>(capped, 0)));
  }
  return eCommonResponse::PassThrough;
}

}  // namespace

// Fetches the price shown while preparing a sale; the retry in OnRecentPrice calls this again,
// with a new flow each time.
rt::Routine QmRequestMarket::_Get_RecentMarketSaleSummary(int32_t itemId) {
  auto flow = std::make_shared<MarketFlow>();
  flow->itemId = itemId;
  auto req = std::make_shared<GetRecentMarketSaleSummaryReq>();
  req->itemId = itemId;
  return SendFlow<GetRecentMarketSaleSummaryRes>(eQmLock::CheckOnce, req, &OnRecentPrice, flow);
}
