/*
 * Keeps the shop's state: the goods of each tab for the player's level, discount rates, shop sets,
 * season-off sets and the "new" marks of the tabs, along with the small contexts of the purchase
 * pop-ups. SetShopItemInfo builds the goods from the tables, on first need and again at a
 * level-up, while sets and season-off lists arrive in server responses. Goods and sets are handed
 * to the tag store, whose answers feed the tab properties and the main menu. Goods can be built
 * only once ClientData reports a level.
 */
#include "context/shop/cd_shop.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/level/cd_level_info.h"
#include "context/menu/cd_main_menu.h"
#include "context/shop/cd_lucky_box.h"
#include "context/shop/cd_shop_npc.h"
#include "context/user/cd_user.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/season_shop_set_info.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/pets_shops/shop_info.h"
#include "gamedata/world/farm_data.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDShop, rt::binding::Context, QM_BIND_FIELD(IsNewGoldTab), QM_BIND_FIELD(IsNewHeartTab),
          QM_BIND_FIELD(IsNewCashTab), QM_BIND_FIELD(IsNewTreeTab), QM_BIND_FIELD(IsNewLiveStockTab),
          QM_BIND_FIELD(IsNewCraftTab), QM_BIND_FIELD(IsNewSetTab), QM_BIND_FIELD(IsNewDyeTab),
          QM_BIND_FIELD(IsNewPotionTab), QM_BIND_FIELD(IsNewSeasonOffTab))
RT_RECORD(CDShopSeasonOffInfo, rt::binding::Context, QM_BIND_FIELD(SeasonOffName), QM_BIND_FIELD(SeasonOffDesc),
          QM_BIND_FIELD(SaleRateValue), QM_BIND_FIELD(IsShowSaleWidget), QM_BIND_FIELD(OrignPrice),
          QM_BIND_FIELD(CurrentPrice), QM_BIND_FIELD(SelectItemCount), QM_BIND_FIELD(IsShowSaleLine))
RT_RECORD(CDShopSetBuy, rt::binding::Context, QM_BIND_FIELD(ShopSetName), QM_BIND_FIELD(ShopSetDesc))
RT_RECORD(CDPopupPurchase, rt::binding::Context, QM_BIND_FIELD(Title), QM_BIND_FIELD(Contents), QM_BIND_FIELD(Value))

namespace {

// The maps and the tag store are keyed by the tables' integer tab ids, so the enum is converted in
// this one place.
constexpr int32_t Tab(Type_ShopTapType tab) { return static_cast<int32_t>(tab); }

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The goods of a tab in display order. Every goods of the derived lists has its item row.
void SortGoods(CDShop::GoodsList& goods) {
  // Compares the shop's own index first and the item's index on a tie: (1, 9) comes before (2, 3).
  // A missing item row counts as 0.
  auto key = [](const DBC_ShopGoods* g) {
    const DBC_ItemData* item = DBC_ItemData::GetData(g->ItemId(), false);
    return std::pair<int32_t, int32_t>(g->ShopSortIndex(), item ? item->SortIndex() : 0);
  };
  // Stable, so goods with equal keys stay in the order in which they were collected.
  std::stable_sort(goods.begin(), goods.end(),
                   [&](const DBC_ShopGoods* a, const DBC_ShopGoods* b) { return key(a) < key(b); });
}

}  // namespace

// ---- SeasonOffShopInfo ----

SeasonOffShopInfo::SeasonOffShopInfo(std::shared_ptr<SeasonShopSet> record, const DBC_SeasonShopSetInfo* row)
    : seasonShopSet(std::move(record)), dbcSeasonShopSetInfo(row) {}

// The texts come from the table row alone, so a server set whose id has no row has an empty name,
// description and banner.
std::string SeasonOffShopInfo::Name() const { return dbcSeasonShopSetInfo ? dbcSeasonShopSetInfo->Name() : std::string(); }
std::string SeasonOffShopInfo::Desc() const { return dbcSeasonShopSetInfo ? dbcSeasonShopSetInfo->Desc() : std::string(); }
std::string SeasonOffShopInfo::BannerResName() const {
  return dbcSeasonShopSetInfo ? dbcSeasonShopSetInfo->BannerResName() : std::string();
}
// For the numbers the server's record wins, then the table row, then 0. An entry built from the
// tables has no record and so always uses its row.
int32_t SeasonOffShopInfo::SeasonSetId() const {
  return seasonShopSet ? seasonShopSet->seasonSetId : dbcSeasonShopSetInfo ? dbcSeasonShopSetInfo->SeasonSetId() : 0;
}
Type_SetItemType SeasonOffShopInfo::SetItemType() const {
  if (seasonShopSet) return static_cast<Type_SetItemType>(seasonShopSet->setItemType);
  return dbcSeasonShopSetInfo ? dbcSeasonShopSetInfo->SetItemType : Type_SetItemType::NONE;
}
int32_t SeasonOffShopInfo::IconTag() const {
  if (seasonShopSet) return seasonShopSet->iconTag;
  return dbcSeasonShopSetInfo ? static_cast<int32_t>(dbcSeasonShopSetInfo->IconTag) : 0;
}
int32_t SeasonOffShopInfo::SaleRate() const {
  return seasonShopSet ? seasonShopSet->saleRate : dbcSeasonShopSetInfo ? dbcSeasonShopSetInfo->SaleRate() : 0;
}
int32_t SeasonOffShopInfo::SortIndex() const {
  return seasonShopSet ? seasonShopSet->sortIndex : dbcSeasonShopSetInfo ? dbcSeasonShopSetInfo->SortIndex() : 0;
}
// A set sent by the server counts as shown whatever its row says; the row's own flag decides only
// for table entries.
bool SeasonOffShopInfo::IsShow() const {
  return seasonShopSet != nullptr || (dbcSeasonShopSetInfo && dbcSeasonShopSetInfo->IsShow());
}

// ---- CDShop ----

CDShop* CDShop::Get() { return QmContextSingleton<CDShop>::Get(); }

namespace {
// A shown level-up refreshes the goods for the new level; connected once, for the process.
[[maybe_unused]] const rt::Connection kGoodsFollowTheLevel =
    OnLevelInfoLateUpdate().Connect([] { CDShop::Get()->SetShopItemInfoByLevelUp(); });
}  // namespace

// An item without an entry has a rate of 0, so callers need no separate test for "no discount".
int32_t CDShop::GetDisCountByItemId(int32_t itemId) const {
  auto found = m_DisCountInfos.find(itemId);
  return found != m_DisCountInfos.end() ? found->second : 0;
}

// The pointer leads into m_ShopItemDict, which SetShopItemInfo clears, so it must not be held
// across a rebuild. Null means the tab has no goods.
const CDShop::GoodsList* CDShop::GetShopItemDictByTab(int32_t tabId) const {
  auto found = m_ShopItemDict.find(tabId);
  return found != m_ShopItemDict.end() ? &found->second : nullptr;
}

ShopTagCheckEtcInfo& CDShop::ShopTagCheck() {
  if (!m_ShopTagCheckInfo) m_ShopTagCheckInfo = std::make_unique<ShopTagCheckEtcInfo>();
  return *m_ShopTagCheckInfo;
}

// A client uses the local store, which lives outside this singleton and is reset by its own call
// in ResetShopSingletons. Other network kinds use the one this object owns, created on first use.
IShopTagStore& CDShop::TagStore() {
  if (QmNetwork::Kind == eQmNetworkKind::Client) return ShopTagCheckInfo::Local();
  return ShopTagCheck();
}

// Replaces the whole table, so items missing from the new rates lose their discount. On a client
// the local tag store is then given the new rates to check.
void CDShop::SetDisCountInfos(const std::map<int32_t, int32_t>& rates) {
  m_DisCountInfos = rates;
  if (QmNetwork::Kind == eQmNetworkKind::Client) ShopTagCheckInfo::Local().IsNewCheckDisCountInfo(m_DisCountInfos);
}

void CDShop::SetDisCountInfosFromServer(const proto::Map<int32_t, int32_t>& rates) {
  std::map<int32_t, int32_t> copied;
  if (rates)
    for (const auto& [itemId, rate] : *rates) copied[itemId] = rate;
  SetDisCountInfos(copied);
}

// The lazy entry point: it builds only while the tabs or the goods are empty, so repeated calls
// cost little. After a build the client also hands its season-off sets to the tag store.
void CDShop::CheckShopItemInfo() {
  if (!m_ShopTabList.empty() && !m_ShopItemDict.empty()) return;
  SetShopItemInfo();
  if (QmNetwork::Kind == eQmNetworkKind::Client) {
    // NONE asks for the sets of every kind in one list. That list is a local copy, so the pointer
    // passed below is valid only during the call.
    std::optional<std::vector<SeasonOffShopInfoPtr>> sets = GetSeasonShopSetInfoData(Type_SetItemType::NONE);
    TagStore().SeasonOffItemListByTab(Tab(Type_ShopTapType::SEASONOFF), sets ? &*sets : nullptr);
  }
}

// Rebuilds the tabs and their goods from the tables: groups up to the player's level plus a short
// preview of what opens later. Then it sorts each tab, informs the tag store and refreshes the
// menu's mark.
void CDShop::SetShopItemInfo() {
  const int32_t level = ClientData::MyLevel();
  // Tested before the clearing, so a call without a user keeps the lists it finds.
  if (level == 0) return;
  m_ShopTabList.clear();
  m_ShopItemDict.clear();
  const DBC_ShopInfo::List* tabs = DBC_ShopInfo::GetAll();
  const QmNetGameData* data = QmNetGameData::Get();
  // The lists are already cleared here, so missing tables leave them empty and the next
  // CheckShopItemInfo tries again.
  if (!tabs || !data) return;
  for (const DBC_ShopInfo* tab : *tabs) {
    if (!tab || tab->ShopType != Type_ShopType::NORMALSHOP) continue;
    if (std::find(m_ShopTabList.begin(), m_ShopTabList.end(), tab) == m_ShopTabList.end()) m_ShopTabList.push_back(tab);
    const auto* byLevel = data->GetShopGoodsDataByTabID(tab->TabID());
    if (!byLevel) continue;
    int counter = 0;
    for (const auto& [openLevel, goods] : *byLevel) {
      // Stops after two non-empty groups above the player's level. With groups at 1, 5, 8, 12 and
      // 20 in that order and a player at level 5, the groups 1, 5, 8 and 12 are taken and 20 is
      // not.
      if (counter > 1) break;
      if (goods.empty()) continue;
      // The entry is created only once a group has goods, so a tab can be in m_ShopTabList and yet
      // be absent from this map.
      GoodsList& list = m_ShopItemDict[tab->TabID()];
      list.insert(list.end(), goods.begin(), goods.end());
      if (openLevel > level) ++counter;
    }
  }
  for (auto& [tabId, goods] : m_ShopItemDict) SortGoods(goods);
  // The store gets each tab's list after sorting, and all tabs are handed over before the menu
  // asks whether anything is new.
  for (auto& [tabId, goods] : m_ShopItemDict) TagStore().SetItemListByTab(tabId, &goods);
  if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetIsNewShopTab(TagStore().IsNewTagByShopTab());
}

// Rebuilds for the new level, then looks for goods whose purchase limit lists exactly that level
// and marks their tabs as new.
void CDShop::SetShopItemInfoByLevelUp() {
  SetShopItemInfo();
  CDMainMenu* menu = CDMainMenu::Get();
  // The rebuild has just refreshed this mark; if it is already on, the search through the limits
  // is skipped and no further tab is marked.
  if (menu && menu->IsNewShopTab()) return;
  const int32_t level = ClientData::MyLevel();
  bool marked = false;
  for (const auto& [tabId, goods] : m_ShopItemDict) {
    const bool hit = std::any_of(goods.begin(), goods.end(), [&](const DBC_ShopGoods* g) {
      const DBC_ItemData* item = DBC_ItemData::GetData(g->ItemId(), false);
      // The level must be in the array itself: with 10 and 20 listed, reaching 10 marks the tab
      // and reaching 11 does not. Level 1 never does.
      return item && item->IsLimit() && level != 1 && Contains(item->LimitCntLevelArray, level);
    });
    if (!hit) continue;
    TagStore().SetTagValue(tabId, true);
    marked = true;
  }
  // Tabs are marked in the store even without a menu; the menu is asked to follow only when
  // something changed.
  if (marked && menu) menu->SetIsNewShopTab(TagStore().IsNewTagByShopTab());
}

void CDShop::SetCashShopTab(Type_ShopTapType tab, bool refresh) {
  // Stored before the signal is raised, so a listener that reads the tab finds the new one. The
  // signal is raised even when the tab stays the same.
  m_CashShopTab = tab;
  m_CashShopTabSet.Raise(tab, refresh);
}

int32_t CDShop::GetFirstTabID() const { return m_ShopTabList.empty() ? 0 : m_ShopTabList.front()->TabID(); }

// Finds the goods through which an item can be had: the item itself, a member of its item group, a
// farm object that yields it, or a craft goods linked to it. Direct, farm and craft hits return at
// once, while group members are collected and judged at the end. So a farm or craft hit wins over
// group candidates found before it.
const DBC_ShopGoods* CDShop::IsContainItem(int32_t itemId, const std::function<bool(int32_t)>& onOffer) {
  if (m_ShopItemDict.empty()) SetShopItemInfo();
  const DBC_ItemData* sought = DBC_ItemData::GetData(itemId, false);
  if (!sought) return nullptr;
  const CDUser* user = ClientData::MyUser();
  std::vector<std::pair<int32_t, const DBC_ShopGoods*>> candidates;
  for (const auto& [tabId, goods] : m_ShopItemDict) {
    for (const DBC_ShopGoods* g : goods) {
      // Without a user no goods pass, and the result is null.
      if (!user || !user->IsEnoughLimitCount(g->ItemId(), 1)) continue;
      // The filter is asked about the goods' tab. An empty filter lets nothing through, so callers
      // have to pass one to get a result.
      if (!onOffer || !onOffer(g->TabID())) continue;
      const DBC_ItemData* item = DBC_ItemData::GetData(g->ItemId(), false);
      if (sought->ItemGroupId() != 0) {
        if (!item) return nullptr;
        // Kept with its grade, since a better grade may follow in this or a later tab.
        if (item->ItemGroupId() == sought->ItemGroupId()) candidates.emplace_back(item->Grade(), g);
      }
      if (g->ItemId() == itemId && sought->ItemGroupId() == 0) return g;
      if (tabId == Tab(Type_ShopTapType::TREE) || tabId == Tab(Type_ShopTapType::LIVESTOCK)) {
        if (!item) return nullptr;
        if (item->ItemType == Ref_ItemType::PLACEITEM && item->PlaceType == Type_ItemPlaceType::PRODUCETYPE) {
          if (item->FarmId() != 0) {
            // The goods names its farm, so one row is enough to see whether the sought item is
            // among its yields.
            const DBC_FarmData* farm = DBC_FarmData::GetData(item->FarmId(), false);
            if (farm && (Contains(farm->GetItemIdArray, itemId) || farm->ItemId() == itemId ||
                         Contains(farm->RareItemIdArray, itemId)))
              return g;
          } else if (const DBC_FarmData::List* farms = DBC_FarmData::GetAll()) {
            // With no farm id the link is followed backwards: the farm whose ItemId is this goods
            // must list the sought item.
            for (const DBC_FarmData* farm : *farms)
              if (farm && farm->ItemId() == g->ItemId() && Contains(farm->GetItemIdArray, itemId)) return g;
          }
        }
      }
      if (tabId == Tab(Type_ShopTapType::CRAFT)) {
        if (!item) return nullptr;
        const QmNetGameData* data = QmNetGameData::Get();
        if (data && data->InContainItemInCraftingReward(itemId, item->ItemGroupId()) != nullptr)
          return g;
      }
    }
  }
  if (candidates.empty()) return nullptr;
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The highest grade is last after the sort. With grades 1, 3 and 3 the later of the two 3s is
  // returned, because the stable sort keeps their order.
  return candidates.back().second;
}

// The single mapping from tab id to its bindable mark. Null means the tab has no mark, which
// callers with an arbitrary id must test for.
PropertyBool* CDShop::TabProperty(int32_t tabId) {
  switch (static_cast<Type_ShopTapType>(tabId)) {
    case Type_ShopTapType::GOLD: return &IsNewGoldTabProperty();
    case Type_ShopTapType::HEART: return &IsNewHeartTabProperty();
    case Type_ShopTapType::CASH: return &IsNewCashTabProperty();
    case Type_ShopTapType::TREE: return &IsNewTreeTabProperty();
    case Type_ShopTapType::LIVESTOCK: return &IsNewLiveStockTabProperty();
    case Type_ShopTapType::CRAFT: return &IsNewCraftTabProperty();
    case Type_ShopTapType::SET: return &IsNewSetTabProperty();
    case Type_ShopTapType::DYE: return &IsNewDyeTabProperty();
    case Type_ShopTapType::POTION: return &IsNewPotionTabProperty();
    case Type_ShopTapType::SEASONOFF: return &IsNewSeasonOffTabProperty();
    default: return nullptr;
  }
}

void CDShop::SetShopTagTab() {
  static constexpr Type_ShopTapType kTabs[] = {
      Type_ShopTapType::GOLD, Type_ShopTapType::HEART, Type_ShopTapType::CASH,  Type_ShopTapType::TREE,
      Type_ShopTapType::LIVESTOCK, Type_ShopTapType::CRAFT, Type_ShopTapType::SET, Type_ShopTapType::DYE,
      Type_ShopTapType::POTION, Type_ShopTapType::SEASONOFF};
  // The result is used without a null test because every tab in kTabs has a case in TabProperty; a
  // tab added to the list needs one there too.
  for (Type_ShopTapType tab : kTabs) TabProperty(Tab(tab))->SetValue(TagStore().IsNewTagByTab(Tab(tab)));
}

void CDShop::ChangeShopNewTagTab(int32_t tabId, bool isNew) {
  TagStore().SetTagValue(tabId, isNew);
  // The store accepts the mark for any tab id, while the property is updated only for tabs that
  // have one.
  if (PropertyBool* property = TabProperty(tabId)) property->SetValue(isNew);
}

void CDShop::SettingSetGoods(const GetSetGoodsRes* response) {
  // An incomplete response changes nothing, so the earlier sets stay in use.
  if (!response || !response->shopSetInfos || !response->shopSetItems) return;
  shopSetInfos.emplace();
  for (const auto& set : *response->shopSetInfos)
    if (set) shopSetInfos->push_back(set);
  shopSetItems.emplace();
  // Null entries are dropped while copying, which lets the loops below read every set and item
  // without a test.
  for (const auto& item : *response->shopSetItems)
    if (item) shopSetItems->push_back(item);
  shopSetInfoDict.clear();
  shopSetItemDict.clear();
  for (const auto& set : *shopSetInfos) {
    shopSetInfoDict.try_emplace(set->shopSetId, set);
    // Creates the list even when no item matches, so a known set without items gives an empty list
    // and not null.
    auto& items = shopSetItemDict[set->shopSetId];
    for (const auto& item : *shopSetItems)
      if (item->shopSetId == set->shopSetId) items.push_back(item);
  }
  TagStore().SetItemListByTab(Tab(Type_ShopTapType::SET), &*shopSetInfos);
}

std::shared_ptr<UserShopSetInfo> CDShop::GetSetInfoByShopSetId(int32_t setId) const {
  if (!shopSetInfos) return nullptr;
  auto found = shopSetInfoDict.find(setId);
  return found != shopSetInfoDict.end() ? found->second : nullptr;
}

// Null means that no sets have arrived or the id is unknown. The pointer is good until
// SettingSetGoods next clears the map.
const std::vector<std::shared_ptr<UserShopSetItem>>* CDShop::GetSetGoodsByShopSetId(int32_t setId) const {
  if (!shopSetInfos) return nullptr;
  auto found = shopSetItemDict.find(setId);
  return found != shopSetItemDict.end() ? &found->second : nullptr;
}

void CDShop::SettingSeasonOffInfos(const GetSeasonShopSetRes* response) {
  if (!response) return;
  // A response without a list still empties the old sets, unlike a null response, which keeps
  // them. On a client the next GetSeasonShopSetInfoData then falls back to the tables.
  m_SeasonOffInfoDict.clear();
  if (response->seasonShopSetList)
    for (const auto& set : *response->seasonShopSetList) {
      if (!set) continue;
      // The row may be null for an id the tables do not know; SeasonOffShopInfo then serves the
      // numbers from the record.
      m_SeasonOffInfoDict[static_cast<Type_SetItemType>(set->setItemType)].push_back(
          std::make_shared<SeasonOffShopInfo>(set, DBC_SeasonShopSetInfo::GetData(set->seasonSetId, false)));
    }
  for (auto& [kind, list] : m_SeasonOffInfoDict)
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->SortIndex() < b->SortIndex(); });
}

// Returns the sets of one kind, or of all kinds for NONE, ordered by SortIndex. The vector is a
// copy, but its entries are shared with the map. Sets that are not to be shown are included, so
// callers consult IsShow. No sets gives nullopt and not an empty list.
std::optional<std::vector<SeasonOffShopInfoPtr>> CDShop::GetSeasonShopSetInfoData(Type_SetItemType kind) {
  if (m_SeasonOffInfoDict.empty() && QmNetwork::Kind == eQmNetworkKind::Client)
    if (const QmNetGameData* data = QmNetGameData::Get())
      if (const auto* rows = data->GetSeasonShopSetInfoData(Type_SetItemType::NONE)) {
        // Entries from the tables carry no server record, so each of their values comes from the
        // row. They are stored in the map and serve later calls until a server response replaces
        // them.
        for (const DBC_SeasonShopSetInfo* row : *rows)
          if (row) m_SeasonOffInfoDict[row->SetItemType].push_back(std::make_shared<SeasonOffShopInfo>(nullptr, row));
        for (auto& [k, list] : m_SeasonOffInfoDict)
          std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->SortIndex() < b->SortIndex(); });
      }
  if (kind != Type_SetItemType::NONE) {
    auto found = m_SeasonOffInfoDict.find(kind);
    if (found == m_SeasonOffInfoDict.end()) return std::nullopt;
    return found->second;
  }
  if (m_SeasonOffInfoDict.empty()) return std::nullopt;
  // A single kind is already sorted, so merging and sorting again is skipped.
  if (m_SeasonOffInfoDict.size() == 1) return m_SeasonOffInfoDict.begin()->second;
  std::vector<SeasonOffShopInfoPtr> merged;
  for (const auto& [k, list] : m_SeasonOffInfoDict) merged.insert(merged.end(), list.begin(), list.end());
  // Each list is sorted in itself, but joined lists are not: 1, 4 followed by 2, 3 has to become
  // 1, 2, 3, 4.
  std::stable_sort(merged.begin(), merged.end(), [](const auto& a, const auto& b) { return a->SortIndex() < b->SortIndex(); });
  return merged;
}

// ---- Pop-up contexts ----

CDShopSeasonOffInfo* CDShopSeasonOffInfo::Get() { return QmContextSingleton<CDShopSeasonOffInfo>::Get(); }

// Comes before InitSeasonOffBuyInfo for each set, because the sale line there is decided from the
// rate stored here.
void CDShopSeasonOffInfo::SetSeasonOffInfo(std::string name, std::string desc, int32_t saleRate) {
  SetSeasonOffName(std::move(name));
  SetSeasonOffDesc(std::move(desc));
  SetSaleRateValue(saleRate);
  SetIsShowSaleWidget(saleRate > 0);
}

void CDShopSeasonOffInfo::InitSeasonOffBuyInfo(int32_t count, int64_t originTotal, int64_t currentTotal) {
  SetSelectItemCount(count);
  SetOrignPrice(originTotal);
  SetCurrentPrice(currentTotal);
  // Reads the count set above; the line needs both a rate of at least 1 and something selected.
  SetIsShowSaleLine(SaleRateValue() >= 1 && SelectItemCount() > 0);
}

// Adjusts the running totals by one item. From 2 items at 300 and 240, adding one at 100 and 80
// gives 3 items at 400 and 320. A removal has to pass the same prices as its add, or the totals
// drift.
void CDShopSeasonOffInfo::UpdateSeasonOffBuyInfo(bool isAdd, int64_t originPrice, int64_t currentPrice) {
  const int sign = isAdd ? 1 : -1;
  SetSelectItemCount(SelectItemCount() + sign);
  SetOrignPrice(OrignPrice() + sign * originPrice);
  SetCurrentPrice(CurrentPrice() + sign * currentPrice);
  SetIsShowSaleLine(SaleRateValue() >= 1 && SelectItemCount() > 0);
}

CDShopSetBuy* CDShopSetBuy::Get() { return QmContextSingleton<CDShopSetBuy>::Get(); }

std::string CDShopSetBuy::GetName(const UserShopSetInfo& set) {
  // If the language picker yields no text, the name becomes an empty string.
  return QmLanguage::Pick(set.name_Kor, set.name_Eng, set.name_Jpn).value_or(std::string());
}

std::string CDShopSetBuy::GetDesc(const UserShopSetInfo& set) {
  return QmLanguage::Pick(set.desc_Kor, set.desc_Eng, set.desc_Jpn).value_or(std::string());
}

void CDShopSetBuy::SetBuyInfo(const UserShopSetInfo& set) {
  SetShopSetName(GetName(set));
  SetShopSetDesc(GetDesc(set));
}

CDPopupPurchase* CDPopupPurchase::Get() { return QmContextSingleton<CDPopupPurchase>::Get(); }

// Drops the shop's contexts in one call, including those of the shop NPCs and the lucky boxes. The
// level-up connection is not part of them: it asks for CDShop::Get() each time it fires and so
// reaches the instance current then.
void ResetShopSingletons() {
  QmContextSingleton<CDShop>::Reset();
  ShopTagCheckInfo::ResetLocal();
  QmContextSingleton<CDShopSeasonOffInfo>::Reset();
  QmContextSingleton<CDShopSetBuy>::Reset();
  QmContextSingleton<CDPopupPurchase>::Reset();
  ResetShopNpcSingletons();
  ResetLuckyBoxSingletons();
}
