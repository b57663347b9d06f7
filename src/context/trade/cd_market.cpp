/*
 * Keeps the state behind the market windows: the player's own sales, slots, purchase count, buyer
 * profiles and search results. Own sales live in one of two lists, OrvikMySales when the network
 * kind is Orvik and m_MyMarketProducts otherwise, and the slot and sold queries choose between
 * them through Live. Setters write the bindable properties, and some then raise a signal or copy
 * values to a sibling context, so the data is stored before listeners are told. The purchase count
 * also drives a timer that sends a request at the daily reset.
 */
#include "context/trade/cd_market.h"

#include <algorithm>
#include <utility>

#include "context/context_singleton.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/commerce/qm_recent_keywords.h"
#include "context/trade/cd_captcha.h"
#include "context/trade/cd_request.h"
#include "context/commerce/qm_trade_ports.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/market_expand_data.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "offline/qm_db_trade.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDMarket, rt::binding::Context, QM_BIND_FIELD(IsShowSearchInfo), QM_BIND_FIELD(IsSearchResult),
          QM_BIND_FIELD(SeachInfoMessage), QM_BIND_FIELD(IsShowKeywordWidget),
          QM_BIND_FIELD(TodayRemainPurchaseCount), QM_BIND_FIELD(IsPossiblePurchase))
RT_RECORD(CDTradeReady, rt::binding::Context, QM_BIND_FIELD(CountValue), QM_BIND_FIELD(CountMaxValue),
          QM_BIND_FIELD(PriceValue), QM_BIND_FIELD(RewardValue), QM_BIND_FIELD(IsEnableAddCountButton),
          QM_BIND_FIELD(IsEnableMinusCountButton), QM_BIND_FIELD(IsEnableAddPriceButton),
          QM_BIND_FIELD(IsEnableMinusPriceButton), QM_BIND_FIELD(HaveItemCount))
RT_RECORD(CDMarketReady, CDTradeReady, QM_BIND_FIELD(RecentSalePrice), QM_BIND_FIELD(RecentSalePriceText),
          QM_BIND_FIELD(IsMarketSearchItem))
RT_RECORD(CDMarketSearch, rt::binding::Context, QM_BIND_FIELD(IsShowSearchMessageWidget),
          QM_BIND_FIELD(SearchMessage), QM_BIND_FIELD(HaveItemCount), QM_BIND_FIELD(IsRegistrationItem))
RT_RECORD(CDMarketSearchDetail, rt::binding::Context, QM_BIND_FIELD(TodayRemainPurchaseCount),
          QM_BIND_FIELD(IsPossiblePurchase))
RT_RECORD(CDMarketProductDetail, rt::binding::Context)

namespace {
// Selects which list of own sales counts. A query that reads only one of the two lists would be
// wrong in the other mode.
bool Live() { return QmNetwork::Kind == eQmNetworkKind::Orvik; }
}  // namespace

// ---- CDMarketItem ----

CDMarketItem::CDMarketItem(const QmDBMarketItem& record)
    : UserID(record.UserID),
      UniqueKey(record.UniqueKey),
      ItemId(record.ItemId),
      ItemCount(record.ItemCount),
      RewardUnitValue(record.RewardUnitValue),
      SignUpTime(record.SignUpTime),
      PurchaseUserProfileUrl(record.PurchaseUserProfileUrl),
      PurchaseUserNickName(record.PurchaseUserNickName),
      SkinColorIdA(record.SkinColorIdA),
      SkinColorIdB(record.SkinColorIdB) {
  // Only the two stored states carry over.
  if (record.MarketItemState == eMarketItemState::Normal) MarketSlotState = eMarketSlotState::Normal;
  // A record in another state stays at None: it still takes a slot, but IsAlreadySellMarketItem
  // does not count it as sold.
  if (record.MarketItemState == eMarketItemState::IsAlreadySell) MarketSlotState = eMarketSlotState::IsAlreadySell;
}

// ---- CDMarket ----

CDMarket* CDMarket::Get() { return QmContextSingleton<CDMarket>::Get(); }

// Starts from the full daily limit, until SetTodayMarketPurchaseCount brings the real remainder.
CDMarket::CDMarket() { SetTodayRemainPurchaseCount(QmServerConstants::Get()->MARKET_USE_LIMIT()); }

bool CDMarket::IsExistAlreadySellSale() const {
  // State 2 is the sold state of a live sale, the counterpart of IsAlreadySell offline.
  return std::any_of(OrvikMySales.begin(), OrvikMySales.end(), [](const auto& s) { return s && s->state == 2; });
}

// Replaces the whole list. A null list leaves it empty, and null entries are dropped, so they
// never take up a slot in GetEmptyMyMarketSlot.
void CDMarket::SetOrvikMySales(const proto::List<proto::Obj<UserMarketSale>>& sales) {
  OrvikMySales.clear();
  if (!sales) return;
  for (const auto& sale : *sales)
    if (sale) OrvikMySales.push_back(sale);
}

void CDMarket::AddOrvikMarketSale(std::shared_ptr<UserMarketSale> sale) {
  if (sale) OrvikMySales.push_back(std::move(sale));
}

// Removes the first sale with this id and returns false when there is none. It raises no signal;
// MySalesChanged is a separate call.
bool CDMarket::RemoveOrvikMarketSale(const std::string& saleId) {
  auto found = std::find_if(OrvikMySales.begin(), OrvikMySales.end(),
                            [&](const auto& s) { return s && s->saleId.value_or(std::string()) == saleId; });
  if (found == OrvikMySales.end()) return false;
  OrvikMySales.erase(found);
  return true;
}

// Replaces all known profiles. A null map leaves no map at all, which is different from an empty
// one: AddSellerInfo then ignores its calls until a later reply brings a map.
void CDMarket::SetMarketBuyerProfileInfo(const proto::Map<std::string, proto::Obj<UserBriefProfile>>& profiles) {
  if (!profiles) {
    salesProfileInfo.reset();
    return;
  }
  auto& map = salesProfileInfo.emplace();
  for (const auto& [id, profile] : *profiles) map[id] = profile;
}

void CDMarket::AddSellerInfo(const std::string& buyerId, const std::string& nickName, const std::string& profileUrl) {
  if (!salesProfileInfo) return;
  // The lookup inserts a null entry for a new id, and an id may also have arrived with a null
  // profile. Both cases get a fresh record here, while an existing profile keeps its other fields.
  std::shared_ptr<UserBriefProfile>& profile = (*salesProfileInfo)[buyerId];
  if (!profile) {
    profile = std::make_shared<UserBriefProfile>();
    profile->playerId = buyerId;
  }
  profile->nickname = nickName;
  profile->profileUrl = profileUrl;
}

// Returns an empty string when the id, the map, the profile or the name is missing, so callers
// need no null checks.
std::string CDMarket::GetSellerNickName(const std::string& buyerId) const {
  if (buyerId.empty() || !salesProfileInfo) return {};
  auto found = salesProfileInfo->find(buyerId);
  return found != salesProfileInfo->end() && found->second ? found->second->nickname.value_or(std::string())
                                                           : std::string();
}

std::string CDMarket::GetSellerProfileUrl(const std::string& buyerId) const {
  if (buyerId.empty() || !salesProfileInfo) return {};
  auto found = salesProfileInfo->find(buyerId);
  return found != salesProfileInfo->end() && found->second ? found->second->profileUrl.value_or(std::string())
                                                           : std::string();
}

// Works out the current and next expansion from one id. With MarketExpandMaxId 5, id 4 can still
// add a slot and id 5 cannot. An id without a row leaves SignUpMaxSlotCount as it was.
void CDMarket::SetMyMarketSlotInfo(int32_t currentMarketExpandId) {
  NextMarketExpandId = currentMarketExpandId + 1;
  CurrentMarketExpandId = currentMarketExpandId;
  const QmNetGameData* data = QmNetGameData::Get();
  IsPossibleAddSlot = data != nullptr && data->MarketExpandMaxId >= currentMarketExpandId + 1;
  CurrentMarketExpandData = DBC_MarketExpandData::GetData(currentMarketExpandId, false);
  if (!CurrentMarketExpandData) return;
  if (IsPossibleAddSlot) {
    NextMarketExpandData = DBC_MarketExpandData::GetData(currentMarketExpandId + 1, false);
    if (!NextMarketExpandData) return;
  }
  SignUpMaxSlotCount = CurrentMarketExpandData->MaxCnt();
}

int32_t CDMarket::GetEmptyMyMarketSlot() const {
  const int32_t used = Live() ? static_cast<int32_t>(OrvikMySales.size()) : m_MyMarketProducts.Count();
  // With 5 slots and 3 sales this gives 2. Sold sales still in the list count as used, and the
  // floor of 0 covers a list longer than the slot count, for example before the expansion is
  // known.
  return std::max<int32_t>(SignUpMaxSlotCount - used, 0);
}

bool CDMarket::IsUpdateList() const { return Live() ? !OrvikMySales.empty() : !m_MyMarketProducts.Empty(); }

bool CDMarket::IsAlreadySellMarketItem() const {
  if (Live()) return IsExistAlreadySellSale();
  for (const auto& [key, item] : m_MyMarketProducts)
    if (item && item->MarketSlotState == eMarketSlotState::IsAlreadySell) return true;
  return false;
}

// A null record changes nothing here, whereas SetMyMarketInfo called directly with null empties
// the product list.
void CDMarket::SetByDB(const QmDBMarket* dbMarket) {
  if (!dbMarket) return;
  SetMyMarketInfo(dbMarket);
  SetMyMarketSlotInfo(dbMarket->MarketExpandId);
}

void CDMarket::SetMyMarketInfo(const QmDBMarket* dbMarket) {
  m_MyMarketProducts.Clear();
  if (!dbMarket) return;
  for (const auto& [key, record] : dbMarket->GetMyMarketProducts())
    if (record) AddMarketItem(std::make_shared<CDMarketItem>(*record));
}

void CDMarket::AddMarketItem(std::shared_ptr<CDMarketItem> item) {
  // The unique key is the map key, so it must be set on the item before it is added.
  if (item) m_MyMarketProducts.Set(item->UniqueKey, item);
}

bool CDMarket::RemoveMarketItem(int64_t uniqueKey) { return m_MyMarketProducts.Remove(uniqueKey); }

// Only marks the product as sold. It stays in the list and keeps its slot until RemoveMarketItem
// takes it out.
bool CDMarket::PurchaseMarketItem(int64_t uniqueKey) {
  std::shared_ptr<CDMarketItem>* item = m_MyMarketProducts.Find(uniqueKey);
  if (!item || !*item) return false;
  (*item)->MarketSlotState = eMarketSlotState::IsAlreadySell;
  return true;
}

void CDMarket::SetMarketInfo(int32_t marketExpandId) {
  CurrentMarketExpandId = marketExpandId;
  if (const DBC_MarketExpandData* row = DBC_MarketExpandData::GetData(marketExpandId, false))
    SignUpMaxSlotCount = row->MaxCnt();
}

// Caps the count at the daily limit, then derives the rest from the capped value. The order
// matters: SetPurchaseInfo copies both properties from this context, so they must be written
// before it runs. With a limit of 10, a count of 12 is stored as 10, and 0 makes purchases
// impossible.
void CDMarket::SetTodayMarketPurchaseCount(int32_t remainPurchaseCnt, bool isSetUpdateTime) {
  SetTodayRemainPurchaseCount(std::min(remainPurchaseCnt, QmServerConstants::Get()->MARKET_USE_LIMIT()));
  SetIsPossiblePurchase(TodayRemainPurchaseCount() > 0);
  CDMarketSearchDetail::Get()->SetPurchaseInfo();
  if (isSetUpdateTime) SetUpdateTime(QmUtil::GetNextDailyResetTime(eStandardTime::Kst));
}

void CDMarket::SetUpdateTime(rt::DateTime value) {
  // The same reset time keeps the running timer, so repeated replies on one day do not set it
  // again.
  if (value == updateTime_) return;
  updateTime_ = value;
  UpdateTimer.SetUpdateTimer(value, [this] { _DailyReset_MarketPurchaseCount(); }, eStandardTime::Kst);
}

// Only sends the request; the count shown does not change here.
void CDMarket::_DailyReset_MarketPurchaseCount() {
  TradeRequestsSeam().Get().DailyResetMarketPurchaseCount();
}

// Returns false only when there is no list. MAX_KEYWORD_COUNT is passed on as the limit of the
// list.
bool CDMarket::AddKeyword(const std::string& keyword) {
  if (!MarketKeywordList) return false;
  QmAddRecentKeyword(*MarketKeywordList, keyword, MAX_KEYWORD_COUNT);
  return true;
}

std::optional<QmSearchInfoLine> QmSearchInfoFor(eSearchInfoState state) {
  switch (state) {
    case eSearchInfoState::SearchReady:
      return QmSearchInfoLine{true, true, QmString::Get(static_cast<Ref_GameString>(1074))};
    case eSearchInfoState::SearchSuccess:
      // The default line has show false, so success hides the info line.
      return QmSearchInfoLine{};
    case eSearchInfoState::SearchFail:
      return QmSearchInfoLine{true, false, QmString::Get(static_cast<Ref_GameString>(1075))};
    default:
      return std::nullopt;
  }
}

void CDMarket::SetSearchSummaries(std::vector<std::shared_ptr<SaleSummaryInfo>> summaries) {
  // Listeners get no arguments and have to read SearchSummaries, so it is stored before the signal
  // is raised.
  SearchSummaries = std::move(summaries);
  m_SearchListed.Raise();
}

void CDMarket::SetSearchInfo(eSearchInfoState state) {
  const std::optional<QmSearchInfoLine> line = QmSearchInfoFor(state);
  // An unknown state leaves the info line exactly as it is.
  if (!line) return;
  SetIsShowSearchInfo(line->show);
  // When the line is hidden, the result flag and message keep their last values, since nothing
  // shows them.
  if (!line->show) return;
  SetIsSearchResult(line->result);
  SetSeachInfoMessage(line->message);
}

// Refreshes the look of the stall: its animation state and its balloon. A given object becomes the
// stall; null looks it up again by the name "Market" and stops if none is found.
void CDMarket::CheckChangeAnimObject(rt::Object* placementObject) {
  if (placementObject == nullptr) {
    // Cleared first, so the old stall is not kept while the new one is looked up.
    MarketObject = nullptr;
    MarketObject = FindBeginModeObject("Market");
    if (!MarketObject) return;
  } else {
    MarketObject = placementObject;
  }
  rt::Object* stall = MarketObject.Get();
  if (!IsBeginModeObject(stall, "Market")) return;
  IQmFieldWorld& world = FieldWorldSeam().Get();
  IQmFieldBalloons& balloons = FieldBalloonsSeam().Get();
  const bool visiting = world.HasObjectManager() && world.IsFriendHome();
  // The sold query reads the player's own sales, so it must not decide the look of a friend's
  // stall.
  const bool sold = !visiting && CDMarket::Get()->IsAlreadySellMarketItem();
  world.SetAniState(stall, sold ? "so_state02_stand01" : "so_state01_stand01");
  if (Live()) {
    balloons.AddMarketBalloon(stall, false, visiting);
    return;
  }
  // Offline: only the own stall's sold mark (a visited home has no market of its own here).
  balloons.RemoveBalloon(Ref_BalloonIconType::MARKETSALE);
  // Both marks are removed before one is added, so repeated calls do not stack balloons and a
  // stall with nothing sold ends up without one.
  balloons.RemoveBalloon(Ref_BalloonIconType::MARKETSOLD);
  if (sold) balloons.AddDefaultBalloon(Ref_BalloonIconType::MARKETSOLD, stall, false);
}

// ---- CDMarketReady ----

CDMarketReady* CDMarketReady::Get() { return QmContextSingleton<CDMarketReady>::Get(); }

// The buttons follow the limits: at 1 of 5 only plus is enabled, at 5 of 5 only minus, and at 1 of
// 1 neither. The count itself is not clamped.
void CDTradeReady::SetCountInfo(int32_t count, int32_t maxCount) {
  SetCountValue(count);
  SetCountMaxValue(maxCount);
  SetIsEnableAddCountButton(count < maxCount);
  SetIsEnableMinusCountButton(count > 1);
}

// Stores the bounds and sets the buttons from them. With bounds 10 and 20, a price of 20 enables
// only minus. The total is not updated here; UpdatePriceInfo does that.
void CDTradeReady::SetPriceInfo(int32_t currentPrice, int32_t minPrice, int32_t maxPrice) {
  PriceMinValue = minPrice;
  PriceMaxValue = maxPrice;
  SetPriceValue(currentPrice);
  SetIsEnableAddPriceButton(currentPrice < PriceMaxValue);
  SetIsEnableMinusPriceButton(PriceMinValue < currentPrice);
}

void CDMarketReady::UpdatePriceInfo() {
  // The cast comes before the multiplication, so the product is 64-bit: 100,000 units at 50,000
  // make 5,000,000,000, which does not fit in 32 bits. Without a chosen item the last total stays.
  if (CurrentInventoryItem) SetRewardValue(static_cast<int64_t>(CountValue()) * PriceValue());
}

// Writes the property and its text together so they cannot drift apart. A price of 12500 reads
// "12,500", and 0 reads "-".
void CDMarketReady::SetRecentSalePrice(int32_t value) {
  _privateRecentSalePriceProperty.SetValue(value);
  SetRecentSalePriceText(value == 0 ? std::string("-") : rt::Format("{0:#,0}", {value}));
}

// ---- Search contexts ----

CDMarketSearch* CDMarketSearch::Get() { return QmContextSingleton<CDMarketSearch>::Get(); }
CDMarketSearch::CDMarketSearch() { SetSearchMessage(QmString::Get(static_cast<Ref_GameString>(1076))); }

QmWindowAsk<QmMarketSalesAsk>& CDMarketSearch::ShowAsk() {
  // One ask for the whole program, made on first use and independent of the context instance.
  static QmWindowAsk<QmMarketSalesAsk> ask(eQmWindowType::Market_Sale_Info);
  return ask;
}

namespace {
// Created on first use, so it does not matter whether the sender or the listener comes first.
rt::Signal<void(int32_t, int32_t)>& ItemBoughtSignal() {
  static rt::Signal<void(int32_t, int32_t)> signal;
  return signal;
}
}  // namespace

void CDMarketSearch::ItemBought(int32_t itemId, int32_t count) { ItemBoughtSignal().Raise(itemId, count); }
rt::Sink<void(int32_t, int32_t)> CDMarketSearch::OnItemBought() { return ItemBoughtSignal().GetSink(); }

CDMarketSearchDetail* CDMarketSearchDetail::Get() { return QmContextSingleton<CDMarketSearchDetail>::Get(); }

QmWindowAsk<QmMarketSaleDetailAsk>& CDMarketSearchDetail::ShowAsk() {
  static QmWindowAsk<QmMarketSaleDetailAsk> ask(eQmWindowType::popup_Market_Sale_Info);
  return ask;
}
// Copies the market's values, so it has to run again after each change to them;
// SetTodayMarketPurchaseCount does this.
void CDMarketSearchDetail::SetPurchaseInfo() {
  const CDMarket* market = CDMarket::Get();
  SetTodayRemainPurchaseCount(market->TodayRemainPurchaseCount());
  SetIsPossiblePurchase(market->IsPossiblePurchase());
}

CDMarketProductDetail* CDMarketProductDetail::Get() { return QmContextSingleton<CDMarketProductDetail>::Get(); }
