#include <algorithm>

#include "context/shop/cd_shop.h"
#include "context/trade/qm_trade_ports.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "network/messages/shop_messages.h"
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

void ShopTagCheckEtcInfo::SetItemIdsByTab(int32_t tabId, const std::vector<int32_t>& goodsIds) {
  auto found = ShopItemByTabInfos.find(tabId);
  if (found != ShopItemByTabInfos.end()) {
    bool added = false;
    for (int32_t id : goodsIds) added |= found->second.insert(id).second;
    if (!added) return;
  } else {
    ShopItemByTabInfos[tabId] = std::set<int32_t>(goodsIds.begin(), goodsIds.end());
  }
  SetEtcItemsByTabId(tabId, goodsIds);
  SetTagValue(tabId, true);
}

void ShopTagCheckEtcInfo::SetItemListByTab(int32_t tabId, const std::vector<const DBC_ShopGoods*>* goods) {
  if (!goods) return;
  std::vector<int32_t> ids;
  for (const DBC_ShopGoods* g : *goods)
    if (g) ids.push_back(g->ShopID());
  SetItemIdsByTab(tabId, ids);
}

void ShopTagCheckEtcInfo::SetItemListByTab(int32_t tabId, const std::vector<std::shared_ptr<UserShopSetInfo>>* sets) {
  if (!sets) return;
  std::vector<int32_t> ids;
  for (const auto& set : *sets)
    if (set) ids.push_back(set->shopSetId);
  SetItemIdsByTab(tabId, ids);
}

void ShopTagCheckEtcInfo::SeasonOffItemListByTab(int32_t tabId, const std::vector<SeasonOffShopInfoPtr>* sets) {
  if (!sets) return;
  std::vector<int32_t> ids;
  for (const auto& set : *sets)
    if (set) ids.push_back(set->SeasonSetId());
  SetItemIdsByTab(tabId, ids);
}

void ShopTagCheckEtcInfo::SetEtcItemsByTabId(int32_t tabId, const std::vector<int32_t>& goodsIds) {
  eEtcDataType type;
  switch (tabId) {
    case 104: type = eEtcDataType::ShopSetNewTagItems; break;
    case 101: case 102: case 103: case 105: case 106: case 107: type = eEtcDataType::ShopNormalNewTagItems; break;
    case 201: case 202: case 203: type = eEtcDataType::ShopCashNewTagItems; break;
    default: return;
  }
  QmTradeNeighbours::WriteEtcData(type, std::to_string(tabId), JoinIds(goodsIds));
}

void ShopTagCheckEtcInfo::SetTagValue(int32_t tabId, bool isNew) {
  auto found = NewTagInfos.find(tabId);
  if (found != NewTagInfos.end() && found->second == isNew) return;
  NewTagInfos[tabId] = isNew;
  SetEtcIsNewTagByTabId(tabId, isNew);
}

void ShopTagCheckEtcInfo::SetEtcIsNewTagByTabId(int32_t tabId, bool isNew) {
  QmTradeNeighbours::WriteEtcData(eEtcDataType::ShopNewTag, std::to_string(tabId), isNew ? "1" : "0");
}

bool ShopTagCheckEtcInfo::IsNewTagByTab(int32_t tabId) const {
  auto found = NewTagInfos.find(tabId);
  return found != NewTagInfos.end() && found->second;
}

bool ShopTagCheckEtcInfo::IsNewTagByShopTab() const {
  const std::vector<int32_t>& tabs = ShopTabList();
  return std::any_of(tabs.begin(), tabs.end(), [&](int32_t tab) { return IsNewTagByTab(tab); });
}
