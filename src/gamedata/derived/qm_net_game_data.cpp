/*
 * Creates the shared instance of derived lookups, starts its build, and fills and serves the shop
 * part. Get runs InitGameData on first access; SetShopItemData then sorts the rows of the goods,
 * set and season tables into lists and maps, which the getters mostly hand out by pointer. The
 * containers hold pointers to rows the tables own, so the instance must not be used after those
 * rows are gone. Clear also ends the pointers handed out earlier. Seams supply the network kind
 * and the local tag check.
 */
#include "gamedata/derived/qm_net_game_data.h"

#include <algorithm>

#include "gamedata/derived/derived_support.h"
#include "runtime/base/random.h"
#include "assets/qm_reset_stage.h"

namespace Quenmar::GameData {

using namespace derived;

std::unique_ptr<QmNetGameData> QmNetGameData::_instance;

namespace {

// Returned by reference, so seeding and resetting replace the very generator that RandomNumber
// draws from.
rt::Random& SharedRandom() {
  static rt::Random random;
  return random;
}


// The sort is stable: rows with the same SortIndex keep the order they had.
template <typename Row>
void SortBySortIndex(std::vector<const Row*>& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row* a, const Row* b) { return a->SortIndex() < b->SortIndex(); });
}

}  // namespace

int32_t QmDerivedDataDefaults::RandomNumber(int32_t min, int32_t max) { return SharedRandom().Next(min, max); }

rt::Seam<IQmDerivedDataClient>& DerivedDataClientSeam() {
  // The last argument makes the default client, which reports an online network, so the shop build
  // skips the tag check unless another client is installed.
  static rt::Seam<IQmDerivedDataClient> seam("IQmDerivedDataClient", "", [] {
    return std::shared_ptr<IQmDerivedDataClient>(std::make_shared<QmDerivedDataDefaults>());
  });
  return seam;
}
RT_SEAM_AT_START(DerivedDataClientSeam);

rt::Seam<QmLocalShopTagCheck>& LocalShopTagCheckSeam() {
  // Unlike the client seam this one gets no default maker, so its user tests the function before
  // calling it.
  static rt::Seam<QmLocalShopTagCheck> seam("QmLocalShopTagCheck", "local mode");
  return seam;
}
RT_SEAM_AT_START(LocalShopTagCheckSeam);

// Built data stay as they are; dropping the instance is Clear's separate registration.
void QmNetGameData::ResetNeighbours() {
  DerivedDataClientSeam().Reset();
  LocalShopTagCheckSeam().Reset();
  SharedRandom() = rt::Random();
}
RT_GLOBAL_RESET(kQmResetStageGameData, "QmNetGameData::ResetNeighbours", &QmNetGameData::ResetNeighbours)

void QmNetGameData::SeedRandom(int32_t seed) { SharedRandom() = rt::Random(seed); }

QmNetGameData* QmNetGameData::Get() {
  if (!_instance) {
    // Stored before the build, so code inside the build reaches this same instance.
    _instance = std::make_unique<QmNetGameData>();
    _instance->InitGameData();
  }
  return _instance.get();
}

// Already true while the build is running, because Get stores the instance first.
bool QmNetGameData::IsInstancing() { return _instance != nullptr; }

void QmNetGameData::Clear() { _instance.reset(); }
RT_GLOBAL_RESET(kQmResetStageGameData, "QmNetGameData::Clear", &QmNetGameData::Clear)

void QmNetGameData::InitGameData() {
  SetMiniGameData();
  SetCraftingData();
  SetInventoryExtendData();
  SetMarketExpandData();
  SetProductItemDataList();
  SetShopItemData();
  SetRequestSelectItemList();
  SetGroupItemData();
  SetLimitShareGroupData();
  SetInviteRewardData();
  InitFieldData();
  InitFarmData();
  InitDecoData();
  InitGFTable();
  InitLevelTable();
  InitFriendScriptData();
  InitGoogleAchievement();
  InitAnimChangeList();
}

// --- shop goods ---

void QmNetGameData::SetShopItemData() {
  m_ShopItemDataDict.Clear();
  m_DayShopGoodsDataList.clear();
  m_RoomShopGoodsDataList.clear();
  m_CashShopGoodsDataDict.Clear();
  m_ShopSetItemDict.Clear();
  m_SeasonOffItemDict.Clear();
  // Emptied too, so sets shown only under the previous test-data flag do not stay listed.
  m_ShopSetInfoList.clear();
  m_SeasonOffInfoDict.Clear();

  for (const DBC_ShopGoods* goods : AllRows<DBC_ShopGoods>()) {
    switch (goods->ShopType) {
      case Type_ShopType::NORMALSHOP: {
        // The tab's entry is made before the item is checked, so a tab whose goods are all hidden
        // reads as an empty map, not as null.
        auto& byLevel = m_ShopItemDataDict[goods->TabID()];
        const DBC_ItemData* item = DBC_ItemData::GetData(goods->ItemId(), true);
        if (item == nullptr || !Shown(*item)) break;
        // The item's own user-level condition wins when it is not 0; otherwise the farm's is used,
        // and 0 stands for no condition. An item without one whose farm asks for level 12 is
        // listed under 12.
        int32_t unlockLevel = 0;
        const int32_t* level = UserLevelCondition(*item);
        if (level != nullptr && *level != 0) {
          unlockLevel = *level;
        } else if (const DBC_FarmData* farm =
                       // Farm id 0 is an item without a farm: asking would only log a false miss.
                       item->FarmId() != 0 ? DBC_FarmData::GetData(item->FarmId(), true) : nullptr) {
          const int32_t* farmLevel = UserLevelCondition(*farm);
          if (farmLevel != nullptr) unlockLevel = *farmLevel;
        }
        byLevel[unlockLevel].push_back(goods);
        break;
      }
      case Type_ShopType::MONEYSHOP: {
        const DBC_ItemData* item = DBC_ItemData::GetData(goods->ItemId(), true);
        // The entry is made only for a shown item, so a money-shop tab with nothing to show is
        // null to its getter.
        if (item != nullptr && Shown(*item)) m_CashShopGoodsDataDict[goods->TabID()].push_back(goods);
        break;
      }
      case Type_ShopType::NPCSHOP: {
        const DBC_ItemData* item = DBC_ItemData::GetData(goods->ItemId(), true);
        if (item != nullptr && Shown(*item)) m_DayShopGoodsDataList.push_back(goods);
        break;
      }
      case Type_ShopType::ROOMSHOP: {
        // For room goods ItemId is a field key, not an item key. Shown cannot be used because this
        // row spells its getter isShow.
        const DBC_FieldList* field = DBC_FieldList::GetData(goods->ItemId(), true);
        if (field != nullptr && QmUtil::IsDBCShow(field->isShow(), field->IsTestData()))
          m_RoomShopGoodsDataList.push_back(goods);
        break;
      }
      default:
        break;
    }
  }

  // Runs after the whole goods loop, so each tab is passed with its complete list.
  if (!DerivedDataClientSeam()->IsOnlineNetwork()) {
    if (const QmLocalShopTagCheck& check = LocalShopTagCheckSeam().Get())
      for (const auto& [tabId, goods] : m_CashShopGoodsDataDict) check(tabId, goods);
  }

  for (const DBC_ShopSetInfo* set : AllRows<DBC_ShopSetInfo>()) {
    if (!Shown(*set)) continue;
    if (!Contains(m_ShopSetInfoList, set)) m_ShopSetInfoList.push_back(set);
    // Makes an empty entry for the shown set. The item loop below only fills existing entries, so
    // items of hidden sets are dropped, and the two loops must stay in this order.
    m_ShopSetItemDict[set->ShopSetId()];
  }
  for (const DBC_ShopSetItem* item : AllRows<DBC_ShopSetItem>()) {
    auto* items = m_ShopSetItemDict.Find(item->ShopSetId());
    if (items == nullptr) continue;
    // A repeated index is a data error: the first row keeps its place.
    items->emplace(item->ShopSetItemIndex(), item);
  }

  // Every season set has an entry; only shown sets list their items, so a hidden set reads
  // as empty.
  std::vector<int32_t> shownSeasonSets;
  for (const DBC_SeasonShopSetInfo* set : AllRows<DBC_SeasonShopSetInfo>()) {
    m_SeasonOffItemDict[set->SeasonSetId()];
    if (!Shown(*set)) continue;
    shownSeasonSets.push_back(set->SeasonSetId());
    auto& list = m_SeasonOffInfoDict[set->SetItemType];
    if (!Contains(list, set)) list.push_back(set);
  }
  for (auto& [kind, list] : m_SeasonOffInfoDict) SortBySortIndex(list);
  for (const DBC_SeasonShopSetItem* item : AllRows<DBC_SeasonShopSetItem>()) {
    auto* items = m_SeasonOffItemDict.Find(item->SeasonSetId());
    if (items == nullptr || !Shown(*item) || !Contains(shownSeasonSets, item->SeasonSetId()))
      continue;
    // Keyed by SortIndex, so the map is already in display order; when two items of a set share an
    // index, the first is kept.
    items->emplace(item->SortIndex(), item);
  }
}

const std::map<int32_t, QmNetGameData::Rows<DBC_ShopGoods>>*
QmNetGameData::GetShopGoodsDataByTabID(int32_t TabId) const {
  return m_ShopItemDataDict.Find(TabId);
}

const QmNetGameData::Rows<DBC_ShopGoods>* QmNetGameData::GetCashShopGoodsDataByTabID(
    int32_t TabId) const {
  return m_CashShopGoodsDataDict.Find(TabId);
}

// A shown set without items gives an empty map; a hidden or unknown one gives null.
const std::map<int32_t, const DBC_ShopSetItem*>* QmNetGameData::GetShopSetItemBySetId(
    int32_t ShopSetId) const {
  return m_ShopSetItemDict.Find(ShopSetId);
}

// Scans the table itself, so hidden sets are answered too. The result is 0 when no row has the id.
int32_t QmNetGameData::GetBonusItemIdByShopSetId(int32_t ShopSetId) const {
  for (const DBC_ShopSetInfo* set : AllRows<DBC_ShopSetInfo>())
    if (set->ShopSetId() == ShopSetId) return set->ShowBonusItem();
  return 0;
}

const QmNetGameData::Rows<DBC_SeasonShopSetInfo>* QmNetGameData::GetSeasonShopSetInfoData(
    Type_SetItemType setItemType) const {
  if (setItemType != Type_SetItemType::NONE) return m_SeasonOffInfoDict.Find(setItemType);
  if (m_SeasonOffInfoDict.Count() == 0) return nullptr;
  if (m_SeasonOffInfoDict.Count() == 1) return &m_SeasonOffInfoDict.begin()->second;
  // A mutable member holds the combined list so that this const method can return a pointer to it.
  Rows<DBC_SeasonShopSetInfo>& all = m_SeasonOffAllList;
  all.clear();
  for (const auto& [kind, list] : m_SeasonOffInfoDict) all.insert(all.end(), list.begin(), list.end());
  // Ties follow the order in which the kinds were first added: indexes 1, 3 of the first kind and
  // 1, 2 of the second give first 1, second 1, second 2, first 3.
  SortBySortIndex(all);
  return &all;
}

// The map ascends by SortIndex, so copying it in order needs no sort. A hidden season set gives an
// empty list rather than none.
std::optional<QmNetGameData::Rows<DBC_SeasonShopSetItem>> QmNetGameData::GetSeasonShopItemById(
    int32_t SeasonSetId) const {
  const auto* items = m_SeasonOffItemDict.Find(SeasonSetId);
  if (items == nullptr) return std::nullopt;
  Rows<DBC_SeasonShopSetItem> list;
  list.reserve(items->size());
  for (const auto& [sortIndex, item] : *items) list.push_back(item);
  return list;
}

}  // namespace Quenmar::GameData
