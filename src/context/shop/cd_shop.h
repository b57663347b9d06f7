#pragma once
// The tabbed shop: its tabs from the game data, the goods of each tab filtered by the player's
// level in display order, the discount rate of each item the server announces, the set goods
// and season-off sets the server offers, the tabs' new marks and the where-to-buy lookup; the
// season-off, set-purchase and purchase pop-up contexts beside it. The new marks are kept in
// the player's etc-data (ShopTagCheckEtcInfo).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "gamedata/pets_shops/shop_enums.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct UserShopSetInfo;
struct UserShopSetItem;
struct SeasonShopSet;
struct GetSetGoodsRes;
struct GetSeasonShopSetRes;
namespace Quenmar::GameData {
class DBC_ShopGoods;
class DBC_ShopInfo;
class DBC_SeasonShopSetInfo;
}


// One season-off set as shown: the server record paired with its table row (either may be none).


class SeasonOffShopInfo {
 public:
  SeasonOffShopInfo(std::shared_ptr<SeasonShopSet> record, const Quenmar::GameData::DBC_SeasonShopSetInfo* row);
  std::shared_ptr<SeasonShopSet> seasonShopSet;
  const Quenmar::GameData::DBC_SeasonShopSetInfo* dbcSeasonShopSetInfo = nullptr;

  std::string Name() const;
  std::string Desc() const;
  std::string BannerResName() const;
  int32_t SeasonSetId() const;
  Quenmar::GameData::Type_SetItemType SetItemType() const;
  int32_t IconTag() const;
  int32_t SaleRate() const;
  int32_t SortIndex() const;
  bool IsShow() const;
};
using SeasonOffShopInfoPtr = std::shared_ptr<SeasonOffShopInfo>;

// What the shop asks of a tag store, the live one or the local mode's.
class IShopTagStore {
 public:
  virtual ~IShopTagStore() = default;
  virtual void SetItemListByTab(int32_t tabId, const std::vector<const Quenmar::GameData::DBC_ShopGoods*>* goods) = 0;
  virtual void SetItemListByTab(int32_t tabId, const std::vector<std::shared_ptr<UserShopSetInfo>>* sets) = 0;
  virtual void SeasonOffItemListByTab(int32_t tabId, const std::vector<SeasonOffShopInfoPtr>* sets) = 0;
  virtual void SetTagValue(int32_t tabId, bool isNew) = 0;
  virtual bool IsNewTagByTab(int32_t tabId) const = 0;
  virtual bool IsNewTagByShopTab() const = 0;

 protected:
  static std::vector<int32_t> GoodsIds(const std::vector<const Quenmar::GameData::DBC_ShopGoods*>& goods);
  static std::vector<int32_t> SetIds(const std::vector<std::shared_ptr<UserShopSetInfo>>& sets);
  static std::vector<int32_t> SeasonSetIds(const std::vector<SeasonOffShopInfoPtr>& sets);
};

// The shop's new marks and the goods ids each tab has already shown, kept in the player's
// etc-data: key1 the etc-data type's name, key2 the decimal tab id.
class ShopTagCheckEtcInfo : public IShopTagStore {
 public:
  using Entries = proto::Dictionary<std::string, std::string>;
  std::map<int32_t, bool> NewTagInfos;
  std::map<int32_t, std::set<int32_t>> ShopItemByTabInfos;
  // The tabs that light the main menu's shop button.
  static const std::vector<int32_t>& ShopTabList();

  void SetNewTagInfosByEtcData(const Entries* entries);
  void SetShopItemsByEtcData(const Entries* entries);
  void SetItemListByTab(int32_t tabId, const std::vector<const Quenmar::GameData::DBC_ShopGoods*>* goods) override;
  void SetItemListByTab(int32_t tabId, const std::vector<std::shared_ptr<UserShopSetInfo>>* sets) override;
  void SeasonOffItemListByTab(int32_t tabId, const std::vector<SeasonOffShopInfoPtr>* sets) override;
  void SetItemIdsByTab(int32_t tabId, const std::vector<int32_t>& goodsIds);
  void SetEtcItemsByTabId(int32_t tabId, const std::vector<int32_t>& goodsIds);
  void SetTagValue(int32_t tabId, bool isNew) override;
  void SetEtcIsNewTagByTabId(int32_t tabId, bool isNew);
  bool IsNewTagByTab(int32_t tabId) const override;
  bool IsNewTagByShopTab() const override;
};

// The local mode's tag store: the same memory keyed by player id, read from the local file
// "LocalShopTagCheckInfo.json" on first use and kept for the run (never written back). It also
// remembers the last discount rates, so that a new discount marks the tabs selling the item.
class ShopTagCheckInfo : public IShopTagStore {
 public:
  std::map<std::string, std::map<int32_t, bool>> NewTagInfos;
  std::map<std::string, std::map<int32_t, std::set<int32_t>>> ShopItemByTabInfos;
  std::map<std::string, std::map<int32_t, int32_t>> PrevDisCountInfos;
  static const std::vector<int32_t>& ShopTabList() { return ShopTagCheckEtcInfo::ShopTabList(); }

  void SetItemListByTab(int32_t tabId, const std::vector<const Quenmar::GameData::DBC_ShopGoods*>* goods) override;
  void SetItemListByTab(int32_t tabId, const std::vector<std::shared_ptr<UserShopSetInfo>>* sets) override;
  void SeasonOffItemListByTab(int32_t tabId, const std::vector<SeasonOffShopInfoPtr>* sets) override;
  void SetItemIdsByTab(int32_t tabId, const std::vector<int32_t>& goodsIds);
  void SetTagValue(int32_t tabId, bool isNew) override;
  bool IsNewTagByTab(int32_t tabId) const override;
  bool IsNewTagByShopTab() const override;
  // Marks every recorded tab selling an item whose rate is new or changed against the rates
  // last seen, then remembers the given ones. True when a tab was marked.
  bool IsNewCheckDisCountInfo(const std::map<int32_t, int32_t>& currentRates);

  // The record as its file holds it; text that does not read gives an empty record.
  static ShopTagCheckInfo FromJson(const std::string& json);
  // The local file store's record, read on first use.
  static ShopTagCheckInfo& Local();
  static void ResetLocal();

 private:
  static std::string PlayerId();
};

class CDShop : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDShop);
  static CDShop* Get();
  using GoodsList = std::vector<const Quenmar::GameData::DBC_ShopGoods*>;

  QM_BINDABLE(PropertyBool, bool, IsNewGoldTab)
  QM_BINDABLE(PropertyBool, bool, IsNewHeartTab)
  QM_BINDABLE(PropertyBool, bool, IsNewCashTab)
  QM_BINDABLE(PropertyBool, bool, IsNewTreeTab)
  QM_BINDABLE(PropertyBool, bool, IsNewLiveStockTab)
  QM_BINDABLE(PropertyBool, bool, IsNewCraftTab)
  QM_BINDABLE(PropertyBool, bool, IsNewSetTab)
  QM_BINDABLE(PropertyBool, bool, IsNewDyeTab)
  QM_BINDABLE(PropertyBool, bool, IsNewPotionTab)
  QM_BINDABLE(PropertyBool, bool, IsNewSeasonOffTab)

  std::map<int32_t, int32_t> m_DisCountInfos;
  std::vector<const Quenmar::GameData::DBC_ShopInfo*> m_ShopTabList;
  std::map<int32_t, GoodsList> m_ShopItemDict;
  std::optional<std::vector<std::shared_ptr<UserShopSetInfo>>> shopSetInfos;
  std::optional<std::vector<std::shared_ptr<UserShopSetItem>>> shopSetItems;
  std::map<int32_t, std::shared_ptr<UserShopSetInfo>> shopSetInfoDict;
  std::map<int32_t, std::vector<std::shared_ptr<UserShopSetItem>>> shopSetItemDict;
  std::map<Quenmar::GameData::Type_SetItemType, std::vector<SeasonOffShopInfoPtr>> m_SeasonOffInfoDict;

  void SetDisCountInfos(const std::map<int32_t, int32_t>& rates);
  // The server's map of item ids to rates; none leaves no item discounted.
  void SetDisCountInfosFromServer(const proto::Map<int32_t, int32_t>& rates);
  const std::map<int32_t, int32_t>& GetDisCountInfos() const { return m_DisCountInfos; }
  int32_t GetDisCountByItemId(int32_t itemId) const;
  const std::vector<const Quenmar::GameData::DBC_ShopInfo*>& ShopTabList() const { return m_ShopTabList; }
  const GoodsList* GetShopItemDictByTab(int32_t tabId) const;
  void CheckShopItemInfo();
  void SetShopItemInfo();
  void SetShopItemInfoByLevelUp();
  int32_t GetFirstTabID() const;
  // Where to buy the item: among the tabs the shop window offers (`onOffer`, asked by the
  // window side, whether the shop shows or not).
  const Quenmar::GameData::DBC_ShopGoods* IsContainItem(int32_t itemId, const std::function<bool(int32_t tabId)>& onOffer);
  void SetShopTagTab();
  void ChangeShopNewTagTab(int32_t tabId, bool isNew);
  ShopTagCheckEtcInfo& ShopTagCheck();
  // The store of the mode: the local file's record in the local mode, else ShopTagCheck().
  IShopTagStore& TagStore();
  void SetShopTagCheck(std::unique_ptr<ShopTagCheckEtcInfo> store) { m_ShopTagCheckInfo = std::move(store); }
  void SettingSetGoods(const GetSetGoodsRes* response);
  const std::optional<std::vector<std::shared_ptr<UserShopSetInfo>>>& GetShopSetInfo() const { return shopSetInfos; }
  std::shared_ptr<UserShopSetInfo> GetSetInfoByShopSetId(int32_t setId) const;
  const std::vector<std::shared_ptr<UserShopSetItem>>* GetSetGoodsByShopSetId(int32_t setId) const;
  void SettingSeasonOffInfos(const GetSeasonShopSetRes* response);
  // In the local mode, with no server sets held, first fills the sets from the table.
  std::optional<std::vector<SeasonOffShopInfoPtr>> GetSeasonShopSetInfoData(Quenmar::GameData::Type_SetItemType kind);
  bool IsShowSeasonOffToggleTab() const { return m_SeasonOffInfoDict.size() > 1; }

  // The cash shop's tab: asked before its mode begins or while it shows (a shown shop takes it at
  // once and, with `refresh`, lists it); the shop reads it when it shows, keeps it as its player
  // changes tabs and puts it back to the cash tab when it hides.
  Quenmar::GameData::Type_ShopTapType CashShopTab() const { return m_CashShopTab; }
  void SetCashShopTab(Quenmar::GameData::Type_ShopTapType tab, bool refresh);
  rt::Sink<void(Quenmar::GameData::Type_ShopTapType, bool refresh)> OnCashShopTab() { return m_CashShopTabSet.GetSink(); }

 private:
  PropertyBool* TabProperty(int32_t tabId);
  std::unique_ptr<ShopTagCheckEtcInfo> m_ShopTagCheckInfo;
  Quenmar::GameData::Type_ShopTapType m_CashShopTab = Quenmar::GameData::Type_ShopTapType::CASH;
  rt::Signal<void(Quenmar::GameData::Type_ShopTapType, bool)> m_CashShopTabSet;
};

class CDShopSeasonOffInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDShopSeasonOffInfo);
  static CDShopSeasonOffInfo* Get();
  QM_BINDABLE(PropertyString, std::optional<std::string>, SeasonOffName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SeasonOffDesc)
  QM_BINDABLE(PropertyInt, int32_t, SaleRateValue)
  QM_BINDABLE(PropertyBool, bool, IsShowSaleWidget)
  QM_BINDABLE(PropertyInt64, int64_t, OrignPrice)
  QM_BINDABLE(PropertyInt64, int64_t, CurrentPrice)
  QM_BINDABLE(PropertyInt, int32_t, SelectItemCount)
  QM_BINDABLE(PropertyBool, bool, IsShowSaleLine)

  void SetSeasonOffInfo(std::string name, std::string desc, int32_t saleRate);
  void InitSeasonOffBuyInfo(int32_t count, int64_t originTotal, int64_t currentTotal);
  void UpdateSeasonOffBuyInfo(bool isAdd, int64_t originPrice, int64_t currentPrice);
};

class CDShopSetBuy : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDShopSetBuy);
  static CDShopSetBuy* Get();
  QM_BINDABLE(PropertyString, std::optional<std::string>, ShopSetName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ShopSetDesc)
  void SetBuyInfo(const UserShopSetInfo& set);
  static std::string GetName(const UserShopSetInfo& set);
  static std::string GetDesc(const UserShopSetInfo& set);
};

class CDPopupPurchase : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPopupPurchase);
  static CDPopupPurchase* Get();
  QM_BINDABLE(PropertyString, std::optional<std::string>, Title)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Contents)
  QM_BINDABLE(PropertyInt64, int64_t, Value)
};

// Every shop singleton back to a new one (tests, re-login).
void ResetShopSingletons();
