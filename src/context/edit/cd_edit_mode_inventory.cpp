/*
 * Works on a cloned inventory while editing: it lists what can be placed, moves single items in
 * and out, sells stacks and reports the difference from the live inventory. Init must run first,
 * as it fills the lists and remembers the live side weakly. Filters read the game data row of each
 * stack, and the search list walks a cached order of positions that IndexOrder renews when a
 * stack's sort fields change. Removals and stack sales refresh the slot counts, which the room
 * check relies on. Sales are credited to the profile at once, while the sold counts wait in
 * SellStackItemDic or, for skins, in the field world.
 */
#include "context/edit/cd_edit_mode_inventory.h"

#include <algorithm>

#include "context/qm_context_tutorial.h"
#include "context/field/qm_field_world.h"
#include "context/profile/cd_profile.h"
#include "context/util/qm_util_item.h"
#include "foundation/util/qm_checked_number.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_rules.h"
#include "runtime/base/members.h"
#include "runtime/base/text.h"

using namespace Quenmar::GameData;

RT_ENUM_NAMES(eEditKind, QM_ENUM_eEditKind)
RT_RECORD(CDEditModeInventory, CDInventory)

namespace {
bool IsReformed(int32_t itemId) { return QmItemRules::ReformLevel(itemId) > 0; }

// An upgraded item is counted under its own id, so it never merges with the plain item; others go
// under the id of their row.
int32_t CountedId(const DBC_ItemData& row, int32_t itemId) { return IsReformed(itemId) ? itemId : row.ItemId(); }

bool HasCraftObject(const DBC_ItemData& row) { return row.CraftObjType != Ref_CraftType::NONE; }

// The keyword is a case-sensitive part of the name, and an empty one matches all names. It counts
// for RoomEdit and for TOTAL in FieldEdit; the other FieldEdit searches decide by the item's kind
// alone.
bool PassesSearch(const DBC_ItemData& row, eEditKind kind, EditSearchType search, const std::string& keyword) {
  const bool keywordOk = keyword.empty() || row.Name().find(keyword) != std::string::npos;
  if (kind == eEditKind::RoomEdit) {
    if (search != EditSearchType::TOTAL && search != EditSearchType::FURNITURE) return false;
    return IsPossiblePlaceInRoom(&row) && row.PlaceType == Type_ItemPlaceType::FUNITURETYPE && keywordOk;
  }
  if (kind != eEditKind::FieldEdit) return false;
  switch (search) {
    case EditSearchType::TOTAL:
      return row.PlaceType != Type_ItemPlaceType::SKINTYPE && keywordOk;
    case EditSearchType::FURNITURE:
      return row.PlaceType == Type_ItemPlaceType::FUNITURETYPE && !row.Eatable() && !HasCraftObject(row);
    case EditSearchType::FOOD:
      return row.Eatable();
    case EditSearchType::FARMCRAFT:
      return row.PlaceType == Type_ItemPlaceType::PRODUCETYPE || HasCraftObject(row);
    default:
      return false;
  }
}

// One matching bit is enough. A selectType of 6 (2 + 4) accepts an item that passes either the
// indoor or the outdoor test, while EditSelect_NONE has no test here and so accepts nothing.
bool PassesLocation(const DBC_ItemData& row, int32_t selectType) {
  const bool wall = row.PlaceLocate == Type_ItemPlaceLocateType::WALLTYPE;
  if ((selectType & EditSelect_INDOOR) && row.IsFloor()) return true;
  // Wall items are kept out of the outdoor choice even when their row also counts as ground or
  // fishery.
  if ((selectType & EditSelect_OUTDOOR) && !wall && (row.IsGround() || row.IsFishery())) return true;
  if ((selectType & EditSelect_WALL) && wall) return true;
  if ((selectType & EditSelect_FLOOR) && row.PlaceLocate == Type_ItemPlaceLocateType::FLOORTYPE) return true;
  return false;
}
}  // namespace

bool IsPossiblePlaceInRoom(const DBC_ItemData* row) {
  if (!row || row->ItemType != Ref_ItemType::PLACEITEM) return false;
  if (row->PlaceType != Type_ItemPlaceType::FUNITURETYPE && row->PlaceType != Type_ItemPlaceType::SKINTYPE) return false;
  return !HasCraftObject(*row) && !row->Eatable() && row->IsFloor();
}

int32_t EditModeUnitSellPrice(const DBC_ItemData& row, int32_t itemId) {
  int32_t price = row.SellPriceValue();
  if (const int32_t level = QmItemRules::ReformLevel(itemId); level > 0) {
    // A price of 200 at level 5 gives 200 * 0.5 = 100 extra, so 300. Only the extra goes through
    // float, so the base price stays exact; the sum is made in 64 bits and clamped, so it cannot
    // wrap.
    const int64_t extra = QmUtil::CheckedToInt64(static_cast<float>(price) * (static_cast<float>(level) * 0.1f), 0,
                                                 "EditModeUnitSellPrice");
    return static_cast<int32_t>(std::clamp<int64_t>(price + extra, INT32_MIN, INT32_MAX));
  }
  return price;
}

void CDEditModeInventory::Init(const std::shared_ptr<CDInventory>& inventory) {
  SellStackItemDic.clear();
  DisPlayInventoryCollection.clear();
  originalInventory = inventory;
  if (!inventory) {
    // A plain Clear() would call the override, which forgets only the sold stacks and would leave
    // the previous copy's items in place.
    CDInventory::Clear();
    return;
  }
  // Slot state and expansion steps; the lists become clones so that no entry is shared with
  // the live inventory. The HUD link and the collection-book hook stay with the live one.
  SetDressRoomExpandDataID(inventory->DressRoomExpandDataID());
  SetIsInventorySlotExpand(inventory->IsInventorySlotExpand());
  SetCurrentUniqueSlotCount(inventory->CurrentUniqueSlotCount());
  SetMaxUniqueSlotCount(inventory->MaxUniqueSlotCount());
  SetIsDressRoomInvenFull(inventory->IsDressRoomInvenFull());
  SetIsDressRoomInvenExpand(inventory->IsDressRoomInvenExpand());
  RemainUniqueSlotCount = inventory->RemainUniqueSlotCount;
  StackItemList.clear();
  StackItemList.reserve(inventory->StackItemList.size());
  // Null entries are dropped here, because the loops over the lists further down use their entries
  // without a check.
  for (const auto& stack : inventory->StackItemList)
    if (stack) StackItemList.push_back(std::static_pointer_cast<CDInventoryStackItem>(stack->Clone()));
  UniqueItemList.clear();
  UniqueItemList.reserve(inventory->UniqueItemList.size());
  for (const auto& unique : inventory->UniqueItemList)
    if (unique) UniqueItemList.push_back(std::static_pointer_cast<CDInventoryUniqItem>(unique->Clone()));
  // Comes last because it is given the finished stack list.
  SetSlotCountInfo(StackItemList, inventory->InventorySlotExpandID());
}

void CDEditModeInventory::Clear() { SellStackItemDic.clear(); }

void CDEditModeInventory::ClearAll() {
  CDInventory::Clear();
  SellStackItemDic.clear();
}

// Kinds other than RoomEdit and FieldEdit give an empty list. Stacks whose row is unknown are left
// out.
std::vector<CDInventoryStackItemPtr> CDEditModeInventory::GetDisplayStackItems(eEditKind kind) {
  std::vector<CDInventoryStackItemPtr> list;
  if (kind != eEditKind::RoomEdit && kind != eEditKind::FieldEdit) return list;
  for (const auto& stack : StackItemList) {
    const DBC_ItemData* row = stack->ItemData();
    if (!row) continue;
    const bool shown = kind == eEditKind::RoomEdit
                           ? IsPossiblePlaceInRoom(row)
                           : row->ItemType == Ref_ItemType::PLACEITEM && row->PlaceType != Type_ItemPlaceType::SKINTYPE;
    if (shown) list.push_back(stack);
  }
  return SortByIndex(list, false, Type_InvenTapType::Max, false);
}

// Reading the fields costs one pass per call; sorting happens only if they differ from the last
// sort. The returned reference belongs to this object and its positions index StackItemList, so
// use it before the list changes or the next call is made.
const std::vector<uint32_t>& CDEditModeInventory::IndexOrder() {
  indexOrderNow_.clear();
  indexOrderNow_.reserve(StackItemList.size());
  for (const auto& stack : StackItemList) {
    QmInventoryIndexFields f = stack ? QmInventoryIndexFields::Of(*stack) : QmInventoryIndexFields{};
    // Cleared so that an item losing its new mark does not force another sort.
    f.newMark = false;  // no part of this order
    indexOrderNow_.push_back(f);
  }
  if (indexOrderNow_ == indexOrderSorted_) return indexOrder_;
  // The swap hands the old vector's memory to the next call instead of freeing it.
  indexOrderSorted_.swap(indexOrderNow_);
  indexOrder_.clear();
  for (uint32_t i = 0; i < indexOrderSorted_.size(); ++i)
    if (indexOrderSorted_[i].listed) indexOrder_.push_back(i);
  // Stable, so stacks that compare equal keep their order in StackItemList.
  std::stable_sort(indexOrder_.begin(), indexOrder_.end(), [this](uint32_t x, uint32_t y) {
    return QmInventoryIndexBefore(indexOrderSorted_[x], indexOrderSorted_[y], false, false);
  });
  return indexOrder_;
}

std::vector<CDInventoryStackItemPtr> CDEditModeInventory::GetInventoryItemsBySearchType(
    eEditKind editModeKind, EditSearchType searchType, int32_t selectType, const std::optional<std::string>& keyword) {
  // No keyword and one made only of blanks both become an empty word, which filters nothing.
  const std::string word = keyword ? rt::Trim(*keyword, " \t\r\n") : std::string();
  // The kept index order is walked and filtered: a filter keeps a stable order's relative order,
  // so this is the order a sort of the filtered stacks would give.
  const std::vector<uint32_t>& order = IndexOrder();
  std::vector<CDInventoryStackItemPtr> list;
  list.reserve(order.size());
  for (uint32_t position : order) {
    const CDInventoryStackItemPtr& stack = StackItemList[position];
    const DBC_ItemData* row = stack->ItemData();
    if (row->ItemType != Ref_ItemType::PLACEITEM) continue;
    if (PassesSearch(*row, editModeKind, searchType, word) && PassesLocation(*row, selectType)) list.push_back(stack);
  }
  return list;
}

// Keeps the order of StackItemList, with no sort. skinType is ignored when loadAllSkins is set.
std::vector<CDInventoryStackItemPtr> CDEditModeInventory::GetDisplaySkinStackItems(int32_t skinType,
                                                                                   bool loadAllSkins) const {
  std::vector<CDInventoryStackItemPtr> list;
  for (const auto& stack : StackItemList) {
    const DBC_ItemData* row = stack->ItemData();
    if (!row || row->PlaceType != Type_ItemPlaceType::SKINTYPE) continue;
    if (loadAllSkins || static_cast<int32_t>(row->PlaceSkinType) == skinType) list.push_back(stack);
  }
  return list;
}

// Items that use no slot always fit, even with a count below 1, and a unique item asks for one
// free slot whatever the count. Stacks first fill up partly used ones of the same id: for 150
// units, a maximum of 99 and a stack of 60, 39 go there and the other 111 need 2 slots.
bool CDEditModeInventory::IsCheck_InventorySlot(const DBC_ItemData* row, int32_t count, int32_t itemId) const {
  if (row && !row->UseSlot()) return true;
  if (count < 1) return false;
  if (row && row->IsUnique()) return RemainInventorySlotCount > 0;
  // At least 1, since the division below would otherwise fail on a maximum of 0.
  const int32_t max = std::max(1, QmUtil::GetItemMaxStack(row));
  const int32_t id = IsReformed(itemId) || !row ? itemId : row->ItemId();
  for (const auto& stack : StackItemList)
    if (stack->Item_ID() == id && stack->Item_Count() < max) count -= max - stack->Item_Count();
  // count may be negative when the open stacks have more room than needed; division then rounds
  // toward zero, so -5 with a maximum of 99 needs 0 slots.
  int32_t needed = count / max;
  if (count % max > 0) ++needed;
  return RemainInventorySlotCount >= needed;
}

bool CDEditModeInventory::EditMode_AddItem(const DBC_ItemData* row, int64_t itemUniqueKey, int32_t itemId) {
  if (!row) return false;
  if (row->IsUnique()) return AddUniqItem(itemUniqueKey, row->ItemId());
  AddStackItem(CountedId(*row, itemId), 1);
  return true;
}

// Removal goes by item id, so the unit need not come from the very stack that was passed in.
bool CDEditModeInventory::RemoveOneOf(const CDInventoryStackItemPtr& stack) {
  if (!stack || GetStackItemCount(stack->Item_ID()) <= 0) return false;
  RemoveStackItem(stack->Item_ID(), 1);
  UpdateSlotCountInfo();
  return true;
}

bool CDEditModeInventory::EditMode_RemoveItem(int64_t itemClientKey) {
  if (auto stack = GetStackItemByClientKey(itemClientKey)) return RemoveOneOf(stack);
  if (auto unique = GetUniqItemByClientKey(itemClientKey))
    return RemoveUniqItemByUniqueKey(unique->Item_UniqueKey, unique->Item_ID());
  return false;
}

// With several unique items of this id, the first one found is taken.
bool CDEditModeInventory::EditMode_RemoveItemById(int32_t itemId) {
  if (auto stack = GetStackItem(itemId)) return RemoveOneOf(stack);
  const auto uniques = GetUniqItemByItemID(itemId);
  if (!uniques.empty()) return RemoveUniqItemByUniqueKey(uniques.front()->Item_UniqueKey, itemId);
  return false;
}

bool CDEditModeInventory::EditMode_SellItem(int32_t itemID, int32_t sellCount, CDProfile& profile,
                                            int64_t itemClientKey) {
  // All conditions are tested before anything is taken out, so a failed sale leaves items and
  // money as they were.
  if (sellCount < 1 || GetStackItemCount(itemID) < sellCount || !GetStackItem(itemID)) return false;
  const DBC_ItemData* row = DBC_ItemData::GetData(itemID, false);
  if (!row) return false;
  RemoveStackItem(itemID, sellCount);
  UpdateSlotCountInfo();
  ContextTutorialSeam().Get().CheckTutorialItemSell(itemID);
  const int32_t unit = EditModeUnitSellPrice(*row, itemID);
  // Widened before multiplying: 50,000 units at 60,000 make 3,000,000,000, more than 32 bits can
  // hold.
  profile.SellPrice(row->SellPriceType, static_cast<int64_t>(sellCount) * unit);
  if (row->PlaceType == Type_ItemPlaceType::SKINTYPE) {
    // Sold skins are noted in the field world, so they are missing from the sold stacks of
    // GetEditMode_ModifiedInfo and show there only as a lower count.
    FieldWorldSeam().Get().AddInvenToSellList(itemClientKey, itemID, sellCount, row->SellPriceValue());
  } else {
    // A missing entry starts at 0, so selling 2 and later 3 of one item adds up to 5.
    SellStackItemDic[itemID] += sellCount;
  }
  return true;
}

bool CDEditModeInventory::GetEditMode_ModifiedInfo(ItemCountMap& stackItems, UniqClientKeyMap& newUniqItemDic,
                                                   UniqClientKeyMap& removeUniqItemDic, ItemCountMap& sellStackItemDic,
                                                   UniqClientKeyMap& sellUniqItemDic) const {
  stackItems.clear();
  newUniqItemDic.clear();
  removeUniqItemDic.clear();
  sellUniqItemDic.clear();
  sellStackItemDic = SellStackItemDic;
  const auto live = originalInventory.lock();
  // Adds up the copy's counts and then takes off the live ones, so stacks of one item are summed:
  // 3 left of 5 gives -2, and an item found only in the live inventory comes out negative.
  for (const auto& stack : StackItemList) stackItems[stack->Item_ID()] += stack->Item_Count();
  if (live) {
    for (const auto& stack : live->StackItemList) stackItems[stack->Item_ID()] -= stack->Item_Count();
    const auto liveKeys = live->GetUniqItemClientKeyDic();
    for (const auto& unique : UniqueItemList)
      if (!liveKeys.contains(unique->Item_ClientKey)) newUniqItemDic[unique->Item_ClientKey] = unique;
  }
  if (!newUniqItemDic.empty()) return true;
  return std::any_of(stackItems.begin(), stackItems.end(), [](const auto& e) { return e.second != 0; });
}

// Stores the caller's own object, whereas the stack version below adds a clone.
void CDEditModeInventory::AddItem(const CDInventoryUniqItemPtr& unique) {
  if (unique) UniqueItemList.push_back(unique);
}

void CDEditModeInventory::AddItem(const CDInventoryStackItemPtr& stack) {
  if (!stack) return;
  const DBC_ItemData* row = stack->ItemData();
  const int32_t max = std::max(1, QmUtil::GetItemMaxStack(row));
  if (auto room = GetAddEnableStackItem(stack->Item_ID())) {
    // Adding 70 to an open stack of 60 with a maximum of 99 fills it to 99 and starts a new one
    // with 31. Only a new stack changes the slot counts, so they are refreshed just in that case.
    const int32_t total = room->Item_Count() + stack->Item_Count();
    room->SetItem_Count(std::min(total, max));
    if (total > max) {
      // Cloned so that the caller's stack keeps its own count.
      auto excess = std::static_pointer_cast<CDInventoryStackItem>(stack->Clone());
      excess->SetItem_Count(total - max);
      StackItemList.push_back(excess);
      UpdateSlotCountInfo();
    }
    return;
  }
  StackItemList.push_back(std::static_pointer_cast<CDInventoryStackItem>(stack->Clone()));
  UpdateSlotCountInfo();
}
