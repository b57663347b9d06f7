/*
 * Remembers which goods ids a shop tab has held and lights the tab's new mark when an id appears
 * that it did not hold before. The list overloads reduce goods, sets and season sets to ids for
 * SetItemIdsByTab, which merges them and goes on to SetTagValue. One store starts from etc data
 * entries and sends its changes out as requests; the other keeps its maps per player id and starts
 * from a local JSON text. Stored entries have to be loaded before the first list is set, or known
 * goods count as new.
 */
#include <algorithm>
#include <cstdint>
#include <memory>

#include "assets/qm_reset_stage.h"
#include "context/shop/cd_shop.h"
#include "context/commerce/qm_trade_ports.h"
#include "context/commerce/qm_trade_local_files.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network.h"
#include "platform/ov_json.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/number_parse.h"
#include "runtime/base/text.h"

using namespace Quenmar::GameData;

namespace {

// Every tab whose mark is written is read back; Max is no tab.
constexpr int32_t kMarkedTabs[] = {101, 102, 103, 104, 105, 106, 107, 201, 202, 203, 501};

std::string JoinIds(const std::vector<int32_t>& ids) {
  std::string text;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) text += '|';
    text += std::to_string(ids[i]);
  }
  return text;
}

}  // namespace

const std::vector<int32_t>& ShopTagCheckEtcInfo::ShopTabList() {
  // One list for both stores: the tree, livestock, craft and set tabs.
  static const std::vector<int32_t> tabs = {101, 102, 103, 104};
  return tabs;
}

// Rebuilds the marks from scratch. A tab counts as new unless its entry says otherwise: no entries
// at all, or none for this tab, leave it true, "1" is true, and another text such as "0" is false.
void ShopTagCheckEtcInfo::SetNewTagInfosByEtcData(const Entries* entries) {
  NewTagInfos.clear();
  for (int32_t tab : kMarkedTabs) {
    bool isNew = true;
    if (entries) {
      auto found = entries->find(std::to_string(tab));
      if (found != entries->end() && found->second != "1") isNew = false;
    }
    NewTagInfos[tab] = isNew;
  }
}

// Merges into the sets already held instead of replacing them, and null entries change nothing.
// Keys and id parts that do not parse are skipped one by one, so "7|x|12" still yields 7 and 12.
void ShopTagCheckEtcInfo::SetShopItemsByEtcData(const Entries* entries) {
  if (!entries) return;
  for (const auto& [key, value] : *entries) {
    std::optional<int32_t> tab = rt::ParseInt32(key);
    if (!tab) continue;
    std::set<int32_t>& ids = ShopItemByTabInfos[*tab];
    for (const std::string& part : rt::Split(value, '|'))
      if (std::optional<int32_t> id = rt::ParseInt32(part)) ids.insert(*id);
  }
}

// A known tab is marked when at least one id is new to it: with 1 and 2 held, the list 2, 3 adds 3
// and goes on, while 1, 2 returns without a request. A tab without a set is recorded and marked
// whatever the list holds.
void ShopTagCheckEtcInfo::SetItemIdsByTab(int32_t tabId, const std::vector<int32_t>& goodsIds) {
  auto found = ShopItemByTabInfos.find(tabId);
  if (found != ShopItemByTabInfos.end()) {
    bool added = false;
    // The |= does not short-circuit, so the ids after the first new one are inserted too.
    for (int32_t id : goodsIds) added |= found->second.insert(id).second;
    if (!added) return;
  } else {
    ShopItemByTabInfos[tabId] = std::set<int32_t>(goodsIds.begin(), goodsIds.end());
  }
  SetEtcItemsByTabId(tabId, goodsIds);
  SetTagValue(tabId, true);
}

std::vector<int32_t> IShopTagStore::GoodsIds(const std::vector<const DBC_ShopGoods*>& goods) {
  std::vector<int32_t> ids;
  for (const DBC_ShopGoods* g : goods)
    if (g) ids.push_back(g->ShopID());
  return ids;
}

std::vector<int32_t> IShopTagStore::SetIds(const std::vector<std::shared_ptr<UserShopSetInfo>>& sets) {
  std::vector<int32_t> ids;
  for (const auto& set : sets)
    if (set) ids.push_back(set->shopSetId);
  return ids;
}

std::vector<int32_t> IShopTagStore::SeasonSetIds(const std::vector<SeasonOffShopInfoPtr>& sets) {
  std::vector<int32_t> ids;
  for (const auto& set : sets)
    if (set) ids.push_back(set->SeasonSetId());
  return ids;
}

// A null list leaves the tab alone, unlike an empty list, which still reaches SetItemIdsByTab.
void ShopTagCheckEtcInfo::SetItemListByTab(int32_t tabId, const std::vector<const DBC_ShopGoods*>* goods) {
  if (goods) SetItemIdsByTab(tabId, GoodsIds(*goods));
}

void ShopTagCheckEtcInfo::SetItemListByTab(int32_t tabId, const std::vector<std::shared_ptr<UserShopSetInfo>>* sets) {
  if (sets) SetItemIdsByTab(tabId, SetIds(*sets));
}

void ShopTagCheckEtcInfo::SeasonOffItemListByTab(int32_t tabId, const std::vector<SeasonOffShopInfoPtr>* sets) {
  if (sets) SetItemIdsByTab(tabId, SeasonSetIds(*sets));
}

// Picks the etc data group for the tab's id list. A tab outside the cases, such as 501, sends no
// list, though SetItemIdsByTab still goes on to its mark.
void ShopTagCheckEtcInfo::SetEtcItemsByTabId(int32_t tabId, const std::vector<int32_t>& goodsIds) {
  eEtcDataType type;
  switch (tabId) {
    case 104: type = eEtcDataType::ShopSetNewTagItems; break;
    case 101: case 102: case 103: case 105: case 106: case 107: type = eEtcDataType::ShopNormalNewTagItems; break;
    case 201: case 202: case 203: type = eEtcDataType::ShopCashNewTagItems; break;
    default: return;
  }
  TradeRequestsSeam().Get().SetEtcData(type, std::to_string(tabId), JoinIds(goodsIds));
}

// Sends a request only when the mark changes. A tab with no mark yet counts as changed, so a first
// false is stored and sent too.
void ShopTagCheckEtcInfo::SetTagValue(int32_t tabId, bool isNew) {
  auto found = NewTagInfos.find(tabId);
  if (found != NewTagInfos.end() && found->second == isNew) return;
  NewTagInfos[tabId] = isNew;
  SetEtcIsNewTagByTabId(tabId, isNew);
}

void ShopTagCheckEtcInfo::SetEtcIsNewTagByTabId(int32_t tabId, bool isNew) {
  TradeRequestsSeam().Get().SetEtcData(eEtcDataType::ShopNewTag, std::to_string(tabId), isNew ? "1" : "0");
}

bool ShopTagCheckEtcInfo::IsNewTagByTab(int32_t tabId) const {
  auto found = NewTagInfos.find(tabId);
  return found != NewTagInfos.end() && found->second;
}

bool ShopTagCheckEtcInfo::IsNewTagByShopTab() const {
  const std::vector<int32_t>& tabs = ShopTabList();
  return std::any_of(tabs.begin(), tabs.end(), [&](int32_t tab) { return IsNewTagByTab(tab); });
}

// ---- ShopTagCheckInfo (local mode) ----

std::string ShopTagCheckInfo::PlayerId() {
  return QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string();
}

void ShopTagCheckInfo::SetItemIdsByTab(int32_t tabId, const std::vector<int32_t>& goodsIds) {
  auto& byTab = ShopItemByTabInfos[PlayerId()];
  auto found = byTab.find(tabId);
  if (found != byTab.end()) {
    bool added = false;
    for (int32_t id : goodsIds) added |= found->second.insert(id).second;
    if (!added) return;
  } else {
    byTab[tabId] = std::set<int32_t>(goodsIds.begin(), goodsIds.end());
  }
  SetTagValue(tabId, true);
}

void ShopTagCheckInfo::SetItemListByTab(int32_t tabId, const std::vector<const DBC_ShopGoods*>* goods) {
  if (goods) SetItemIdsByTab(tabId, GoodsIds(*goods));
}

void ShopTagCheckInfo::SetItemListByTab(int32_t tabId, const std::vector<std::shared_ptr<UserShopSetInfo>>* sets) {
  if (sets) SetItemIdsByTab(tabId, SetIds(*sets));
}

void ShopTagCheckInfo::SeasonOffItemListByTab(int32_t tabId, const std::vector<SeasonOffShopInfoPtr>* sets) {
  if (sets) SetItemIdsByTab(tabId, SeasonSetIds(*sets));
}

void ShopTagCheckInfo::SetTagValue(int32_t tabId, bool isNew) { NewTagInfos[PlayerId()][tabId] = isNew; }

bool ShopTagCheckInfo::IsNewTagByTab(int32_t tabId) const {
  auto player = NewTagInfos.find(PlayerId());
  if (player == NewTagInfos.end()) return false;
  auto found = player->second.find(tabId);
  return found != player->second.end() && found->second;
}

bool ShopTagCheckInfo::IsNewTagByShopTab() const {
  const std::vector<int32_t>& tabs = ShopTabList();
  return std::any_of(tabs.begin(), tabs.end(), [&](int32_t tab) { return IsNewTagByTab(tab); });
}

// Compares the rates with those of the previous call for this player. With 5 at 10 and 6 at 20
// before, and 5 at 10, 6 at 30 and 7 at 15 now, items 6 and 7 are changed. An item that has
// dropped out of the rates is not looked at.
bool ShopTagCheckInfo::IsNewCheckDisCountInfo(const std::map<int32_t, int32_t>& currentRates) {
  const std::string player = PlayerId();
  std::map<int32_t, int32_t>& previous = PrevDisCountInfos[player];
  std::set<int32_t> changed;
  for (const auto& [itemId, rate] : currentRates) {
    auto found = previous.find(itemId);
    if (found == previous.end() || found->second != rate) changed.insert(itemId);
  }
  // Stored through the reference before the early returns, so a change is reported at most once,
  // even when no tab holds the item yet.
  previous = currentRates;
  if (changed.empty()) return false;
  bool marked = false;
  auto recorded = ShopItemByTabInfos.find(player);
  if (recorded == ShopItemByTabInfos.end()) return false;
  for (const auto& [tabId, ids] : recorded->second) {
    // The tab sets hold shop ids while the rates are keyed by item id, so an id goes through its
    // goods row first; an id without a row is no hit.
    const bool hit = std::any_of(ids.begin(), ids.end(), [&](int32_t id) {
      const DBC_ShopGoods* goods = DBC_ShopGoods::GetData(id, false);
      return goods && changed.count(goods->ItemId()) > 0;
    });
    if (!hit) continue;
    SetTagValue(tabId, true);
    marked = true;
  }
  return marked;
}

namespace {

// Player id -> tab id -> value, the tab ids written as text.
template <typename Value, typename Read>
void ReadPlayerTabs(const OVDictionary& fields, const char* name,
                    std::map<std::string, std::map<int32_t, Value>>& into, Read read) {
  // A missing member or one of another shape leaves the target as it was; a bad tab key or value
  // costs just that tab.
  const OVValue* member = fields.Find(name);
  OVDictionaryPtr players = member ? member->AsDictionary() : nullptr;
  if (!players) return;
  for (const auto& [player, tabs] : *players) {
    OVDictionaryPtr byTab = tabs.AsDictionary();
    if (!byTab) continue;
    for (const auto& [key, value] : *byTab) {
      std::optional<int32_t> tab = rt::ParseInt32(key);
      if (!tab) continue;
      if (std::optional<Value> v = read(value)) into[player][*tab] = std::move(*v);
    }
  }
}

std::unique_ptr<ShopTagCheckInfo>& LocalSlot() {
  static std::unique_ptr<ShopTagCheckInfo> slot;
  return slot;
}

}  // namespace

ShopTagCheckInfo ShopTagCheckInfo::FromJson(const std::string& json) {
  ShopTagCheckInfo record;
  OVDictionaryPtr fields = OVJson::JsonToDictionary(json);
  if (!fields) return record;
  ReadPlayerTabs(*fields, "NewTagInfos", record.NewTagInfos, [](const OVValue& v) -> std::optional<bool> {
    if (const bool* flag = v.AsBool()) return *flag;
    return std::nullopt;
  });
  ReadPlayerTabs(*fields, "ShopItemByTabInfos", record.ShopItemByTabInfos,
                 [](const OVValue& v) -> std::optional<std::set<int32_t>> {
                   OVDictionaryPtr ids = v.AsDictionary();
                   if (!ids) return std::nullopt;
                   std::set<int32_t> set;
                   // The ids are the keys of a dictionary and its values are ignored: keys "12"
                   // and "15" give the set 12, 15.
                   for (const auto& [key, id] : *ids)
                     if (std::optional<int32_t> parsed = rt::ParseInt32(key)) set.insert(*parsed);
                   return set;
                 });
  // A rate outside 32 bits is no rate.
  ReadPlayerTabs(*fields, "PrevDisCountInfos", record.PrevDisCountInfos,
                 [](const OVValue& v) { return v.AsWholeInt32(); });
  return record;
}

// Reads the file on the first call and keeps the record for later ones; no file means an empty
// record. The reference is valid until ResetLocal, so fetch it again rather than hold on to it.
ShopTagCheckInfo& ShopTagCheckInfo::Local() {
  std::unique_ptr<ShopTagCheckInfo>& slot = LocalSlot();
  if (!slot) {
    std::optional<std::string> json = QmTradeLocalFiles::LoadText(QmTradeLocalFiles::FILE_SHOPTAGCHECKINFO);
    slot = std::make_unique<ShopTagCheckInfo>(json ? FromJson(*json) : ShopTagCheckInfo());
  }
  return *slot;
}

void ShopTagCheckInfo::ResetLocal() { LocalSlot().reset(); }
RT_GLOBAL_RESET(kQmResetStageContext, "ShopTagCheckInfo::ResetLocal", &ShopTagCheckInfo::ResetLocal)
