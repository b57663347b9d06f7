// Crafting lists, the ingredient index, the result search, the reform list and grade chains.

#include <algorithm>

#include "gamedata/derived/derived_support.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/derived/recipe_item.h"

namespace Quenmar::GameData {

using namespace derived;

namespace {

// Asked when the lists are built and again in CheckCraftingPeriod, because a recipe can run out
// while the lists are held.
bool InPeriod(const DBC_CraftingData& row) {
  return QmUtil::IsAvailableByDateTime(row.StartDate(), row.EndDate());
}

// The craft id breaks ties on SortIndex. std::sort does not keep equal elements in their old
// order, so without it recipes sharing an index could change places between builds.
void SortCraftingOrder(std::vector<const DBC_CraftingData*>& rows) {
  std::sort(rows.begin(), rows.end(), [](const DBC_CraftingData* a, const DBC_CraftingData* b) {
    if (a->SortIndex() != b->SortIndex()) return a->SortIndex() < b->SortIndex();
    return a->CraftId() < b->CraftId();
  });
}

// Insertion order carries the sort into the map, so the rows must come in already sorted. If a
// craft id is repeated, the row that sorts first is kept.
QmNetGameData::CraftMap ToCraftMap(const std::vector<const DBC_CraftingData*>& rows) {
  QmNetGameData::CraftMap map;
  for (const DBC_CraftingData* row : rows) map.TryAdd(row->CraftId(), row);
  return map;
}

// SetCraftingData makes entries for exactly these types. One left out here has no entry in either
// dictionary, and GetCraftList then returns null for it instead of an empty list.
constexpr Ref_CraftType kCraftTypes[] = {
    Ref_CraftType::NONE,        Ref_CraftType::WOODENCRAFTING, Ref_CraftType::METALWORKING,
    Ref_CraftType::LEATHERCRAFTING, Ref_CraftType::SEWING,     Ref_CraftType::POTTERY,
    Ref_CraftType::COOKING,     Ref_CraftType::ALCHEMY,        Ref_CraftType::ROBINCRAFTING,
    Ref_CraftType::MIMICRAFTING, Ref_CraftType::REFORM,        Ref_CraftType::Max,
};

}  // namespace

void QmNetGameData::SetCraftingData() {
  const auto& crafting = AllRows<DBC_CraftingData>();

  // Ingredient index: every shown, in-period shortcut recipe under each of its ingredients, in
  // crafting order, for the ids that have an item row (the first item row of an id wins).
  m_CraftMakeDict.clear();
  std::vector<const DBC_CraftingData*> shortcut;
  for (const DBC_CraftingData* row : crafting)
    if (Shown(*row) && row->ShowItemInfoShotcut() && InPeriod(*row)) shortcut.push_back(row);
  SortCraftingOrder(shortcut);
  // Craft id serves as both key and value, so a recipe that names the same ingredient twice is
  // listed under it once, and CheckCraftingPeriod can later remove it by id.
  std::map<int32_t, rt::OrderedMap<int32_t, int32_t>> byIngredient;
  for (const DBC_CraftingData* row : shortcut)
    for (int32_t ingredient : row->ReqItemIdArray)
      byIngredient[ingredient].TryAdd(row->CraftId(), row->CraftId());
  for (const DBC_ItemData* item : AllRows<DBC_ItemData>()) {
    auto found = byIngredient.find(item->ItemId());
    if (found == byIngredient.end() || found->second.Empty()) continue;
    if (m_CraftMakeDict.count(item->ItemId()) == 0) m_CraftMakeDict.emplace(item->ItemId(), found->second);
  }

  // Craft-type lists: every member has an entry in both maps, empty or not.
  m_CraftListDict.clear();
  m_NotShotcutCraftListDict.clear();
  for (Ref_CraftType type : kCraftTypes) {
    std::vector<const DBC_CraftingData*> withShortcut, without;
    for (const DBC_CraftingData* row : crafting) {
      if (row->CraftType != type || !Shown(*row) || !InPeriod(*row)) continue;
      (row->ShowItemInfoShotcut() ? withShortcut : without).push_back(row);
    }
    SortCraftingOrder(withShortcut);
    SortCraftingOrder(without);
    m_CraftListDict.emplace(type, ToCraftMap(withShortcut));
    m_NotShotcutCraftListDict.emplace(type, ToCraftMap(without));
  }
}

// Drops recipes of one craft type whose period has ended since SetCraftingData ran. It only
// removes: a recipe whose period starts later enters the lists at the next SetCraftingData.
void QmNetGameData::CheckCraftingPeriod(Ref_CraftType CraftType) {
  std::vector<int32_t> expired;
  for (auto* dict : {&m_CraftListDict, &m_NotShotcutCraftListDict}) {
    auto found = dict->find(CraftType);
    if (found == dict->end()) continue;
    // Ids are gathered first and removed afterwards, so the map is not changed while it is being
    // walked.
    std::vector<int32_t> ids;
    for (const auto& [craftId, row] : found->second)
      if (!InPeriod(*row)) ids.push_back(craftId);
    for (int32_t id : ids) found->second.Remove(id);
    expired.insert(expired.end(), ids.begin(), ids.end());
  }
  // An expired recipe leaves the ingredient index too, so the item info no longer offers it.
  if (expired.empty()) return;
  // The index is not split by craft type, so the expired ids are tried against every ingredient.
  // An ingredient left without recipes is erased, which makes GetCraftItemIDList return null for
  // it rather than an empty map.
  for (auto it = m_CraftMakeDict.begin(); it != m_CraftMakeDict.end();) {
    for (int32_t id : expired) it->second.Remove(id);
    it = it->second.Empty() ? m_CraftMakeDict.erase(it) : std::next(it);
  }
}

// Expired recipes are pruned first, so a lookup can change the dictionaries. A public station gets
// the recipes without the shortcut flag that name it as their craft object; any other id,
// including one with no item row, gets the whole shortcut list of the type.
const QmNetGameData::CraftMap* QmNetGameData::GetCraftList(Ref_CraftType CraftType,
                                                           int32_t CraftObjItemId) {
  CheckCraftingPeriod(CraftType);
  const DBC_ItemData* station = DBC_ItemData::GetData(CraftObjItemId, true);
  if (station == nullptr || !station->PublicCraftObj()) {
    auto found = m_CraftListDict.find(CraftType);
    return found == m_CraftListDict.end() ? nullptr : &found->second;
  }
  auto found = m_NotShotcutCraftListDict.find(CraftType);
  if (found == m_NotShotcutCraftListDict.end()) return nullptr;
  // This one member holds the answer for every public station, so the next such call overwrites
  // the list behind a pointer returned earlier.
  m_PublicCraftList.Clear();
  for (const auto& [craftId, row] : found->second)
    if (row->CraftObjItemId() == CraftObjItemId) m_PublicCraftList.TryAdd(craftId, row);
  return &m_PublicCraftList;
}

const rt::OrderedMap<int32_t, int32_t>* QmNetGameData::GetCraftItemIDList(int32_t Item_ID) const {
  auto found = m_CraftMakeDict.find(Item_ID);
  return found == m_CraftMakeDict.end() ? nullptr : &found->second;
}

// The list is a member refilled on each call, so a reference kept from an earlier call shows the
// new contents.
const std::vector<std::shared_ptr<CDInventoryItem>>& QmNetGameData::GetReformList(
    Ref_CraftType, int32_t) {
  // Every placeable item that carries deco points is offered, whatever the type or object.
  m_ReformApplyList.clear();
  for (const auto& [stack, item] : DerivedDataClientSeam()->PlayerStackItems()) {
    if (stack == nullptr || item == nullptr) continue;
    if (item->InvenTapType == Type_InvenTapType::PLACETAP && item->DecoPoint() > 0)
      m_ReformApplyList.push_back(stack);
  }
  return m_ReformApplyList;
}

// Treats RecipeItemId as a recipe item, whose UseAloneValue is the craft id it leads to, and
// searches that craft's rewards. It alternates with CraftingDataByItem, one step per recipe in the
// chain.
const DBC_CraftingData* QmNetGameData::RecipeCraftingDataByItem(
    int32_t RecipeItemId, int32_t ItemId, bool IsContinueous, std::vector<int32_t>& visited) const {
  // Recipe items can lead back to one another: if A's craft yields recipe B and B's craft yields
  // A, the second arrival at A ends here instead of recursing without end.
  if (Contains(visited, RecipeItemId)) return nullptr;
  const DBC_ItemData* recipe = DBC_ItemData::GetData(RecipeItemId, true);
  if (recipe == nullptr || !IsRecipeItemRow(*recipe)) return nullptr;
  // visited holds just the current path. Popping on the way back lets the same recipe be reached
  // again through another branch.
  visited.push_back(RecipeItemId);
  const DBC_CraftingData* row = DBC_CraftingData::GetData(recipe->UseAloneValue(), true);
  const DBC_CraftingData* found = CraftingDataByItem(row, ItemId, IsContinueous, visited);
  visited.pop_back();
  return found;
}

// Checks normal rewards before rare ones and returns the row that yields ItemId itself, which for
// a chained search may be a later craft than the row passed in.
const DBC_CraftingData* QmNetGameData::CraftingDataByItem(const DBC_CraftingData* row,
                                                          int32_t ItemId, bool IsContinueous,
                                                          std::vector<int32_t>& visited) const {
  if (row == nullptr) return nullptr;
  for (const auto* ids : {&row->GetItemIdArray, &row->RareItemIdArray}) {
    for (int32_t id : *ids) {
      if (id == ItemId) return row;
      // The search goes depth first: a reward that is a recipe is followed to its end before the
      // next reward id is compared.
      if (IsContinueous) {
        if (const DBC_CraftingData* chained = RecipeCraftingDataByItem(id, ItemId, true, visited))
          return chained;
      }
    }
  }
  return nullptr;
}

const DBC_CraftingData* QmNetGameData::GetRecipeCraftingDataByItem(int32_t RecipeItemId,
                                                                   int32_t ItemId,
                                                                   bool IsContinueous) const {
  std::vector<int32_t> visited;
  return RecipeCraftingDataByItem(RecipeItemId, ItemId, IsContinueous, visited);
}

const DBC_CraftingData* QmNetGameData::GetCraftingDataByItem(
    const DBC_CraftingData* dbcCraftingData, int32_t ItemId, bool IsContinueous) const {
  std::vector<int32_t> visited;
  return CraftingDataByItem(dbcCraftingData, ItemId, IsContinueous, visited);
}

// Shortcut lists are searched before the others, and the first hit wins. ItemGroupId 0 accepts
// every craft object group; the group is tested on the listed recipe only, not on crafts reached
// through its rewards.
const DBC_CraftingData* QmNetGameData::InContainItemInCraftingReward(int32_t ItemId,
                                                                     int32_t ItemGroupId) const {
  for (const auto* dict : {&m_CraftListDict, &m_NotShotcutCraftListDict}) {
    for (const auto& [type, rows] : *dict) {
      for (const auto& [craftId, row] : rows) {
        if (ItemGroupId != 0 && ItemGroupId != row->CraftObjGroupId()) continue;
        if (const DBC_CraftingData* found = GetCraftingDataByItem(row, ItemId, true)) return found;
      }
    }
  }
  return nullptr;
}

// Returns the reward id, not a yes or no: the first reward that is a recipe item whose own craft
// yields ItemId directly. A reward equal to ItemId does not count by itself, and 0 means none was
// found.
int32_t QmNetGameData::IsCraftingResultItem(const DBC_CraftingData* dbcCraftingData,
                                            int32_t ItemId) const {
  if (dbcCraftingData == nullptr) return 0;
  for (const auto* ids : {&dbcCraftingData->GetItemIdArray, &dbcCraftingData->RareItemIdArray})
    for (int32_t id : *ids)
      if (GetRecipeCraftingDataByItem(id, ItemId, false) != nullptr) return id;
  return 0;
}

// When a group repeats a grade, the first row keeps it.
void QmNetGameData::SetGroupItemData() {
  m_GroupItemDataDict.Clear();
  for (const DBC_GroupItemData* row : AllRows<DBC_GroupItemData>())
    m_GroupItemDataDict[row->ItemGroupId()].TryAdd(row->Grade(), row->ItemId());
}

// Looks up exactly the grade passed in, without adding one. An unknown group gives -1, while a
// missing grade or an item that is not shown gives 0, so callers can tell the two apart.
int32_t QmNetGameData::GetNextGradeItemID(int32_t ItemGroupID, int32_t ItemGrade) const {
  const auto* grades = m_GroupItemDataDict.Find(ItemGroupID);
  if (grades == nullptr) return -1;
  const int32_t* itemId = grades->Find(ItemGrade);
  if (itemId == nullptr) return 0;
  // An id without an item row is still returned; only a row that exists and is not shown turns the
  // answer into 0.
  const DBC_ItemData* item = DBC_ItemData::GetData(*itemId, false);
  if (item != nullptr && !Shown(*item)) return 0;
  return *itemId;
}

}  // namespace Quenmar::GameData
