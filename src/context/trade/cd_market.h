#pragma once
// The market stall: the player's sales, sale slots and the next expansion, today's remaining
// purchases with their daily reset, recent search keywords and the search message, the buyers'
// profiles, and the stall object placed in the home. The sale, search, purchase and own-sale
// window contexts sit beside it. Gold is 64-bit. The purchase limit shown here is presentation
// only: the server counts and refuses purchases itself. The market replies tell the market
// windows through these contexts: signals the shown windows hear, and the asks that open the
// sales list and the sale popup (heard by those windows from when they are made).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/timer/cd_timer.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/date_time.h"
#include "runtime/base/ordered_map.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"
#include "runtime/engine/object.h"

struct SaleSummaryInfo;
struct UserMarketSale;
struct QmDBMarket;
struct QmDBMarketItem;
struct UserBriefProfile;
class CDInventoryItem;
namespace Quenmar::GameData {
class DBC_MarketExpandData;
}

enum class eSearchInfoState : int32_t { SearchReady = 0, SearchSuccess = 1, SearchFail = 2 };
// What a search window's info line shows in a state (the market's and the request board's):
// nothing for an unknown state; hidden alone on success.
struct QmSearchInfoLine {
  bool show = false;
  bool result = false;
  std::optional<std::string> message;
};
std::optional<QmSearchInfoLine> QmSearchInfoFor(eSearchInfoState state);
enum class eMarketSlotState : int32_t { None = 0, Normal = 1, IsAlreadySell = 2, SignUp = 3, AddSlot = 4 };

// One product of the own market in the offline mode.
class CDMarketItem {
 public:
  CDMarketItem() = default;
  explicit CDMarketItem(const QmDBMarketItem& record);
  std::string UserID;
  int64_t UniqueKey = 0;
  eMarketSlotState MarketSlotState = eMarketSlotState::None;
  int32_t ItemId = 0;
  int32_t ItemCount = 0;
  int32_t RewardUnitValue = 0;
  rt::DateTime SignUpTime;
  std::string PurchaseUserProfileUrl;
  std::string PurchaseUserNickName;
  int32_t SkinColorIdA = 0;
  int32_t SkinColorIdB = 0;
  int64_t RewardAllValue() const { return static_cast<int64_t>(ItemCount) * RewardUnitValue; }
};

class CDMarket : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDMarket);
  static CDMarket* Get();
  CDMarket();
  static constexpr int MAX_KEYWORD_COUNT = 6;

  QM_BINDABLE(PropertyBool, bool, IsShowSearchInfo)
  QM_BINDABLE(PropertyBool, bool, IsSearchResult)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SeachInfoMessage)
  QM_BINDABLE(PropertyBool, bool, IsShowKeywordWidget)
  QM_BINDABLE(PropertyInt, int32_t, TodayRemainPurchaseCount)
  QM_BINDABLE(PropertyBool, bool, IsPossiblePurchase)

  std::vector<std::shared_ptr<UserMarketSale>> OrvikMySales;
  std::optional<std::map<std::string, std::shared_ptr<UserBriefProfile>>> salesProfileInfo =
      std::map<std::string, std::shared_ptr<UserBriefProfile>>();
  int32_t CurrentMarketExpandId = 0;
  int32_t NextMarketExpandId = 0;
  const Quenmar::GameData::DBC_MarketExpandData* CurrentMarketExpandData = nullptr;
  const Quenmar::GameData::DBC_MarketExpandData* NextMarketExpandData = nullptr;
  bool IsPossibleAddSlot = false;
  int32_t SignUpMaxSlotCount = 0;
  std::optional<std::vector<std::string>> MarketKeywordList = std::vector<std::string>();
  CDUpdateTimer UpdateTimer;
  rt::Ref<rt::Object> MarketObject;
  // The own list is current (a sale just registered, the select window left by its back
  // button): the stall's next showing lays it out without asking the server.
  bool IsOpenMarket = false;
  // The last search's summaries, one for every item asked (none on sale: a count of 0).
  std::vector<std::shared_ptr<SaleSummaryInfo>> SearchSummaries;

  // The offline mode's products, by unique key.
  rt::OrderedMap<int64_t, std::shared_ptr<CDMarketItem>> m_MyMarketProducts;

  bool IsUpdateList() const;
  bool IsExistAlreadySellSale() const;

  void SetOrvikMySales(const proto::List<proto::Obj<UserMarketSale>>& sales);
  void AddOrvikMarketSale(std::shared_ptr<UserMarketSale> sale);
  bool RemoveOrvikMarketSale(const std::string& saleId);
  const std::vector<std::shared_ptr<UserMarketSale>>& GetOrvikMySales() const { return OrvikMySales; }
  void SetMarketBuyerProfileInfo(const proto::Map<std::string, proto::Obj<UserBriefProfile>>& profiles);
  void AddSellerInfo(const std::string& buyerId, const std::string& nickName, const std::string& profileUrl);
  std::string GetSellerNickName(const std::string& buyerId) const;
  std::string GetSellerProfileUrl(const std::string& buyerId) const;
  void SetMyMarketSlotInfo(int32_t currentMarketExpandId);
  int32_t GetEmptyMyMarketSlot() const;
  void SetTodayMarketPurchaseCount(int32_t remainPurchaseCnt, bool isSetUpdateTime);
  bool AddKeyword(const std::string& keyword);
  void SetSearchInfo(eSearchInfoState state);
  bool IsAlreadySellMarketItem() const;
  void CheckChangeAnimObject(rt::Object* placementObject);

  // What the replies tell the shown stall windows, each at its step of the reply.
  // The own sales changed (the list, a cancel, a collect): the stall shows its sell tab again.
  void MySalesChanged() { m_MySalesChanged.Raise(); }
  rt::Sink<void()> OnMySalesChanged() { return m_MySalesChanged.GetSink(); }
  // A slot was bought: the sell rows are listed again.
  void SlotsChanged() { m_SlotsChanged.Raise(); }
  rt::Sink<void()> OnSlotsChanged() { return m_SlotsChanged.GetSink(); }
  // The summaries are stored, then the purchase tab lists them.
  void SetSearchSummaries(std::vector<std::shared_ptr<SaleSummaryInfo>> summaries);
  rt::Sink<void()> OnSearchListed() { return m_SearchListed.GetSink(); }
  // A sold sale's gold collected: its fly-out (the gain and the new total, 64-bit).
  void GoldCollected(int64_t gain, int64_t total) { m_GoldCollected.Raise(gain, total); }
  rt::Sink<void(int64_t, int64_t)> OnGoldCollected() { return m_GoldCollected.GetSink(); }
  // The visited friend's stall changed (one of its sales bought or found sold).
  void FriendStallChanged() { m_FriendStallChanged.Raise(); }
  rt::Sink<void()> OnFriendStallChanged() { return m_FriendStallChanged.GetSink(); }

  rt::DateTime UpdateTime() const { return updateTime_; }
  void SetUpdateTime(rt::DateTime value);
  void _DailyReset_MarketPurchaseCount();

  // Offline mode.
  void SetByDB(const QmDBMarket* dbMarket);
  void SetMyMarketInfo(const QmDBMarket* dbMarket);
  void AddMarketItem(std::shared_ptr<CDMarketItem> item);
  bool RemoveMarketItem(int64_t uniqueKey);
  bool PurchaseMarketItem(int64_t uniqueKey);
  void SetMarketInfo(int32_t marketExpandId);

 private:
  rt::DateTime updateTime_;
  rt::Signal<void()> m_MySalesChanged;
  rt::Signal<void()> m_SlotsChanged;
  rt::Signal<void()> m_SearchListed;
  rt::Signal<void(int64_t, int64_t)> m_GoldCollected;
  rt::Signal<void()> m_FriendStallChanged;
};

// The count and unit-price steppers of a sale and of a request posting, with their buttons.
class CDTradeReady : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDTradeReady);

  int32_t PriceChangeUnit = 0;
  int32_t PriceMinValue = 0;
  int32_t PriceMaxValue = 0;
  QM_BINDABLE(PropertyInt, int32_t, CountValue)
  QM_BINDABLE(PropertyInt, int32_t, CountMaxValue)
  QM_BINDABLE(PropertyInt, int32_t, PriceValue)
  QM_BINDABLE(PropertyInt64, int64_t, RewardValue)
  QM_BINDABLE(PropertyBool, bool, IsEnableAddCountButton)
  QM_BINDABLE(PropertyBool, bool, IsEnableMinusCountButton)
  QM_BINDABLE(PropertyBool, bool, IsEnableAddPriceButton)
  QM_BINDABLE(PropertyBool, bool, IsEnableMinusPriceButton)
  QM_BINDABLE(PropertyString, std::optional<std::string>, HaveItemCount)

  void SetCountInfo(int32_t count, int32_t maxCount);
  void SetPriceInfo(int32_t currentPrice, int32_t minPrice, int32_t maxPrice);
};

// Putting one inventory item up for sale.
class CDMarketReady : public CDTradeReady {
 public:
  RT_DESCRIBED_VIRTUAL(CDMarketReady);
  static CDMarketReady* Get();

  std::shared_ptr<CDInventoryItem> CurrentInventoryItem;
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, RecentSalePrice)
  QM_BINDABLE(PropertyString, std::optional<std::string>, RecentSalePriceText)
  QM_BINDABLE(PropertyBool, bool, IsMarketSearchItem)

  void UpdatePriceInfo();
};

// The sales of one item that a reply brought for the sales list: a first page opens the list,
// a refresh lays it out again.
struct QmMarketSalesAsk {
  int32_t itemId = 0;
  std::vector<std::shared_ptr<UserMarketSale>> sales;
  bool refresh = false;
  bool fromSellWindow = false;  // the sell window's search: closing the list goes back to it
};

class CDMarketSearch : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDMarketSearch);
  static CDMarketSearch* Get();
  CDMarketSearch();
  QM_BINDABLE(PropertyBool, bool, IsShowSearchMessageWidget)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SearchMessage)
  QM_BINDABLE(PropertyString, std::optional<std::string>, HaveItemCount)
  QM_BINDABLE(PropertyBool, bool, IsRegistrationItem)
  // The minimum units the sales list shows, in force until another is applied by a refresh
  // (the search window keeps it current; a refresh sends it).
  int32_t CurrentMinSearchCount = 1;

  void SetSearchMessage(bool isShow) { SetIsShowSearchMessageWidget(isShow); }

  static QmWindowAsk<QmMarketSalesAsk>& ShowAsk();
  // A sale bought or found sold leaves the shown list.
  void SaleGone(const std::string& saleId) { m_SaleGone.Raise(saleId); }
  rt::Sink<void(const std::string&)> OnSaleGone() { return m_SaleGone.GetSink(); }
  // The bought item's fly-out, once the purchase's pause is over (heard by the sales list from
  // when it is made, so it outlives a reset of this context).
  static void ItemBought(int32_t itemId, int32_t count);
  static rt::Sink<void(int32_t, int32_t)> OnItemBought();

 private:
  rt::Signal<void(const std::string&)> m_SaleGone;
};

// One sale of another player with its seller, for the sale popup.
struct QmMarketSaleDetailAsk {
  std::string nickname;
  std::string profileUrl;
  std::shared_ptr<UserMarketSale> sale;
};

class CDMarketSearchDetail : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDMarketSearchDetail);
  static CDMarketSearchDetail* Get();
  QM_BINDABLE(PropertyInt, int32_t, TodayRemainPurchaseCount)
  QM_BINDABLE(PropertyBool, bool, IsPossiblePurchase)
  void SetPurchaseInfo();

  static QmWindowAsk<QmMarketSaleDetailAsk>& ShowAsk();
};

// The binding context of the own-sale details window.
class CDMarketProductDetail : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDMarketProductDetail);
  static CDMarketProductDetail* Get();
};
