/*
 * Keeps the player's items in two lists, stacks in StackItemList and dress-room pieces in
 * UniqueItemList, and derives the slot counts from them. SetByDB fills both from the login data;
 * later changes come in as increments, new totals or removals through SetByModifiedInfo, or
 * through the add and remove methods. Most removals change a list alone, so a slot update has to
 * follow them. New slot counts are raised on m_SlotCountSet, which the HUD gauge follows. The
 * sorting methods prepare the lists for display, and each added item is reported to the collection
 * book.
 */
#include "context/inventory/cd_inventory.h"

#include <algorithm>

#include "context/field/qm_field_world.h"
#include "context/inventory/qm_inventory_index_order.h"
#include "context/util/qm_util_item.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "network/messages/login_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "network/qm_key_generator.h"
#include "network/qm_network_etc_data.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDInventory, rt::binding::Context, QM_BIND_FIELD(InventorySlotExpandID),
          QM_BIND_FIELD(IsInventorySlotExpand), QM_BIND_FIELD(CurrentInventorySlotCount),
          QM_BIND_FIELD(InventorySlotCount), QM_BIND_FIELD(InventoryProgressValue),
          QM_BIND_FIELD(EnoughtInventoryType), QM_BIND_FIELD(CurrentUniqueSlotCount),
          QM_BIND_FIELD(MaxUniqueSlotCount), QM_BIND_FIELD(IsDressRoomInvenFull),
          QM_BIND_FIELD(IsDressRoomInvenExpand))

bool CDInventory::m_isAddInventoryEditMode = false;

namespace {

// Stacks and dress-room pieces draw from the same key name, as GetItem looks one client key up in
// both lists.
int64_t NewClientKey() {
  return Quenmar::Network::QmKeyGenerator::Instance()->NewKey("CDInventory", "Item_ClientKey");
}

// The item's row when it and its kind's row exist (only such items get entries).
const DBC_ItemData* EntryRow(int32_t itemId, const DBC_ItemType** type) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return nullptr;
  const DBC_ItemType* kind = DBC_ItemType::GetData(row->ItemType, false);
  if (!kind) return nullptr;
  if (type) *type = kind;
  return row;
}

// Puts the smallest stack at the front, which is the one AddStackItem tops up and RemoveStackItem
// uses up first. Stacks of equal size keep their list order.
void SortByCount(std::vector<CDInventoryStackItemPtr>& stacks) {
  std::stable_sort(stacks.begin(), stacks.end(),
                   [](const auto& a, const auto& b) { return a->Item_Count() < b->Item_Count(); });
}

}  // namespace

// ---- Factories

CDInventoryStackItemPtr CDInventory::GetCDInventoryItem(int32_t itemId, int32_t state) {
  // Returns null for an item without rows, so callers test the result. The sort indexes are copied
  // into the stack, where QmInventoryIndexFields::Of reads them; the count is left for the caller
  // to set.
  const DBC_ItemType* kind = nullptr;
  const DBC_ItemData* row = EntryRow(itemId, &kind);
  if (!row) return nullptr;
  auto stack = std::make_shared<CDInventoryStackItem>();
  stack->Item_ClientKey = NewClientKey();
  stack->SetItem_ID(itemId);
  stack->ItemState = state;
  stack->Item_TypeSortIndex = kind->SortIndex();
  stack->Item_SortIndex = row->SortIndex();
  return stack;
}

CDInventoryStackItemPtr CDInventory::GetCDInventoryItem(const UserStackItem& item) {
  auto stack = GetCDInventoryItem(item.itemId, eItemState_None);
  if (stack) stack->SetByDB(item);
  return stack;
}

CDInventoryUniqItemPtr CDInventory::GetCDInventoryUniqItem(const UserDressroomItem& item) {
  if (!EntryRow(item.itemId, nullptr)) return nullptr;
  auto unique = std::make_shared<CDInventoryUniqItem>();
  unique->Item_ClientKey = NewClientKey();
  unique->SetByDB(item);
  return unique;
}

CDInventoryUniqItemPtr CDInventory::GetCDInventoryUniqItem(int64_t uniqueKey, int32_t itemId) {
  if (!EntryRow(itemId, nullptr)) return nullptr;
  auto unique = std::make_shared<CDInventoryUniqItem>();
  unique->Item_ClientKey = NewClientKey();
  unique->Item_UniqueKey = uniqueKey;
  unique->SetItem_ID(itemId);
  return unique;
}

// ---- Loading

void CDInventory::Clear() {
  // Only the lists are emptied here; the slot counts and the progress value keep what they had
  // until the next slot update.
  StackItemList.clear();
  UniqueItemList.clear();
  DisPlayInventoryCollection.clear();
}

void CDInventory::SetByDB(const proto::Map<int32_t, proto::Obj<UserStackItem>>& stacks,
                          const proto::Map<int64_t, proto::Obj<UserDressroomItem>>& dressroom,
                          const UserGameData* gameData) {
  // Both lists are rebuilt from nothing, so entries made before, and their client keys, are no
  // longer found afterwards.
  StackItemList.clear();
  UniqueItemList.clear();
  if (stacks)
    for (const auto& [key, item] : *stacks)
      if (item) AddCDInventoryItem(*item);
  // SetCDInventoryUniqItem is used and not AddCDInventoryUniqItem, so that pieces owned since
  // before the login do not show as new.
  if (dressroom)
    for (const auto& [key, item] : *dressroom)
      if (item) SetCDInventoryUniqItem(*item);
  // The counts come last because they are taken from the filled lists. Without game data the
  // expansion steps are unknown and the counts stay as they are.
  if (gameData) {
    SetSlotCountInfo(StackItemList, gameData->inventoryId);
    SetUniqueSlotCountInfo(UniqueItemList, gameData->dressroomId);
  }
}

// ---- Splitting into new stacks

void CDInventory::AddSplit(int32_t itemId, int32_t count, int32_t state, bool mark) {
  // At least 1, because with a maximum of 0 the loop would take no units off the count and never
  // end. With a maximum of 99, 250 units become stacks of 99, 99 and 52.
  const int32_t max = std::max(1, QmUtil::GetItemMaxStack(DBC_ItemData::GetData(itemId, false)));
  while (count > 0) {
    auto stack = GetCDInventoryItem(itemId, state);
    if (!stack) return;
    const int32_t units = std::min(count, max);
    stack->SetItem_Count(units);
    stack->IsShowNewMarkInInventory(mark);
    StackItemList.push_back(stack);
    count -= units;
  }
}

// Always opens new stacks and leaves existing ones as they are; AddStackItem is the one that tops
// up first. A count of zero or less adds nothing but still returns true for a known item. Stacks
// added in edit mode get no new mark.
bool CDInventory::AddCDInventoryItem(int32_t itemId, int32_t count, int32_t state) {
  if (!DBC_ItemData::GetData(itemId, false)) return false;
  AddSplit(itemId, count, state, !m_isAddInventoryEditMode);
  return true;
}

// The loading variant: one record may hold more than a stack's maximum and is split, without new
// marks and without a slot update, which SetByDB does once at the end.
bool CDInventory::AddCDInventoryItem(const UserStackItem& item) {
  if (!DBC_ItemData::GetData(item.itemId, false)) return false;
  AddSplit(item.itemId, item.count, eItemState_None, false);
  return true;
}

// ---- Adding and removing stacks

void CDInventory::AddStackItem(int32_t itemId, int32_t count) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return;
  if (count > 0) {
    const int32_t max = std::max(1, QmUtil::GetItemMaxStack(row));
    // The smallest stack is in front, so if that one is at the maximum, no other has room either
    // and new stacks are opened straight away.
    auto stacks = GetStackItems(itemId);
    if (!stacks.empty() && stacks.front()->Item_Count() != max) {
      auto& smallest = stacks.front();
      // Takes as much as fits. With a maximum of 99, a stack of 90 and 20 to add, fill is 9 and
      // the other 11 go into a new stack.
      const int32_t fill = count + smallest->Item_Count() > max ? max - smallest->Item_Count() : count;
      if (fill > 0) {
        smallest->SetItem_Count(smallest->Item_Count() + fill);
        if (!m_isAddInventoryEditMode) smallest->IsShowNewMarkInInventory(true);
      }
      if (fill < count) AddCDInventoryItem(itemId, count - fill, eItemState_None);
    } else {
      AddCDInventoryItem(itemId, count, eItemState_None);
    }
  }
  // The expansion step is passed on unchanged; this call is for the recount, as a new stack may
  // have taken a slot.
  SetSlotCountInfo(StackItemList, InventorySlotExpandID());
  CheckCollectionStatus(itemId);
}

void CDInventory::AddStackItems(const ItemCountMap* items) {
  if (!items) return;
  for (const auto& [itemId, count] : *items) AddStackItem(itemId, count);
}

// Uses up the smallest stacks first, which frees slots soonest. Removing 30 from stacks of 5, 20
// and 99 drops the first two and leaves 94 in the last. Asking for more than is there removes
// every stack of the item and ignores the rest. The slot counts are left to the caller.
void CDInventory::RemoveStackItem(int32_t itemId, int32_t count) {
  std::vector<CDInventoryStackItemPtr> gone;
  for (const auto& stack : GetStackItems(itemId)) {
    if (count <= 0) break;
    if (count < stack->Item_Count()) {
      stack->SetItem_Count(stack->Item_Count() - count);
      break;
    }
    // Emptied stacks are collected and erased after the loop in a single pass over StackItemList.
    gone.push_back(stack);
    count -= stack->Item_Count();
  }
  std::erase_if(StackItemList, [&](const auto& s) {
    return std::find(gone.begin(), gone.end(), s) != gone.end();
  });
}

void CDInventory::RemoveStackItems(const ItemCountMap* items) {
  if (!items) return;
  for (const auto& [itemId, count] : *items) RemoveStackItem(itemId, count);
}

// Drops all stacks of the item whatever their counts, for the removed list of a change, which
// names items without amounts.
void CDInventory::RemoveStackItemByItemID(int32_t itemId) {
  std::erase_if(StackItemList, [itemId](const auto& s) { return s->Item_ID() == itemId; });
}

// ---- Dress-room pieces

bool CDInventory::AddUniqItem(int64_t uniqueKey, int32_t itemId) {
  // The check for a key already present has to be made here, because AddCDInventoryUniqItem
  // appends without one.
  if (GetUniqItemByUniqueKey(uniqueKey)) return false;
  AddCDInventoryUniqItem(uniqueKey, itemId);
  return true;
}

// For pieces gained during play: the entry gets the new mark, which SetCDInventoryUniqItem leaves
// out.
CDInventoryUniqItemPtr CDInventory::AddCDInventoryUniqItem(const UserDressroomItem& item) {
  auto unique = GetCDInventoryUniqItem(item);
  if (!unique) return nullptr;
  unique->IsShowNewItemMark(true);
  UniqueItemList.push_back(unique);
  CheckCollectionStatus(unique->Item_ID());
  return unique;
}

CDInventoryUniqItemPtr CDInventory::SetCDInventoryUniqItem(const UserDressroomItem& item) {
  auto unique = GetCDInventoryUniqItem(item);
  if (!unique) return nullptr;
  UniqueItemList.push_back(unique);
  CheckCollectionStatus(unique->Item_ID());
  return unique;
}

CDInventoryUniqItemPtr CDInventory::AddCDInventoryUniqItem(int64_t uniqueKey, int32_t itemId) {
  auto unique = GetCDInventoryUniqItem(uniqueKey, itemId);
  if (!unique) return nullptr;
  UniqueItemList.push_back(unique);
  CheckCollectionStatus(itemId);
  return unique;
}

bool CDInventory::RemoveUniqItemByUniqueKey(int64_t uniqueKey) {
  return std::erase_if(UniqueItemList, [uniqueKey](const auto& u) { return u->Item_UniqueKey == uniqueKey; }) > 0;
}

// Both key and item must match, so a key that now belongs to a different item removes nothing.
bool CDInventory::RemoveUniqItemByUniqueKey(int64_t uniqueKey, int32_t itemId) {
  return std::erase_if(UniqueItemList, [&](const auto& u) {
           return u->Item_UniqueKey == uniqueKey && u->Item_ID() == itemId;
         }) > 0;
}

void CDInventory::RemoveUniqItems(const UniqItemMap* uniques) {
  if (!uniques) return;
  for (const auto& [key, itemId] : *uniques) RemoveUniqItemByUniqueKey(key, itemId);
}

void CDInventory::UpdateRemoveItems(const ItemCountMap* stacks, const UniqItemMap* uniques) {
  RemoveStackItems(stacks);
  RemoveUniqItems(uniques);
  // RemoveStackItems and RemoveUniqItems do not touch the slot counts, so both updates follow once
  // all entries are gone.
  UpdateSlotCountInfo();
  UpdateUniqueSlotCountInfo();
}

void CDInventory::UpateRemoveStackItems(const ItemCountMap* stacks) {
  if (!stacks) return;
  RemoveStackItems(stacks);
  UpdateSlotCountInfo();
}

void CDInventory::UpdateUseItems(const ItemCountMap* stacks, const UniqItemMap* uniques) {
  RemoveStackItems(stacks);
  // Used pieces are flagged but stay in the list, unlike in UpdateRemoveItems.
  // GetHaveUniqItemCount therefore still counts them.
  if (uniques)
    for (const auto& [key, itemId] : *uniques)
      if (auto unique = GetUniqItemByUniqueKey(key)) unique->ItemState |= eItemState_IsUseItem;
  UpdateSlotCountInfo();
  UpdateUniqueSlotCountInfo();
}

void CDInventory::SetUniqItemAvatarId(int64_t uniqueKey, int32_t avatarId) {
  // Whether AvatarId is zero decides if the piece takes a dress-room slot, so the caller has to
  // follow this with a slot update.
  if (auto unique = GetUniqItemByUniqueKey(uniqueKey)) unique->AvatarId = avatarId;
}

// ---- Merging

void CDInventory::SetByModifiedInfo(const ModifiedInfo<int32_t, UserStackItem>* info) {
  // The three parts mean different things: added holds increments, updated holds new totals, and
  // removed drops the item altogether. With 10 owned, an added 7 gives 17, while an updated 7
  // gives 7.
  if (!info) return;
  if (info->added)
    for (const auto& [key, item] : *info->added)
      if (item) AddStackItem(item->itemId, item->count);
  if (info->updated)
    for (const auto& [key, item] : *info->updated)
      if (item) SetByModifiedInfo(item.get());
  if (info->removed)
    for (int32_t itemId : *info->removed) RemoveStackItemByItemID(itemId);
  UpdateSlotCountInfo();
}

void CDInventory::SetByModifiedInfo(const UserStackItem* item) {
  if (!item) return;
  // Turns the new total into a difference, so that existing stacks are topped up or used up and
  // not rebuilt. With 10 owned and a total of 7, delta is -3 and RemoveStackItem takes 3; an equal
  // total changes no stack.
  const int32_t delta = item->count - GetItemCount(item->itemId);
  if (delta >= 1)
    AddStackItem(item->itemId, delta);
  else if (delta < 0)
    RemoveStackItem(item->itemId, -delta);
  UpdateSlotCountInfo();
}

void CDInventory::SetByModifiedInfo(const UserDressroomItem* item) {
  if (!item) return;
  // A known piece is refreshed where it stands and keeps its place in the list; an unknown one is
  // appended with the new mark.
  if (auto unique = GetUniqItemByUniqueKey(item->id))
    unique->SetByDB(*item);
  else
    AddCDInventoryUniqItem(*item);
  UpdateUniqueSlotCountInfo();
}

void CDInventory::SetByModifiedInfo(const ModifiedInfo<int64_t, UserDressroomItem>* info) {
  if (!info) return;
  // Added pieces take the same path as updated ones, so a piece reported twice is refreshed the
  // second time and not listed twice.
  if (info->added)
    for (const auto& [key, item] : *info->added)
      if (item) SetByModifiedInfo(item.get());
  if (info->updated)
    for (const auto& [key, item] : *info->updated)
      if (item) SetByModifiedInfo(item.get());
  if (info->removed)
    for (int64_t key : *info->removed) RemoveUniqItemByUniqueKey(key);
  UpdateSlotCountInfo();
  UpdateUniqueSlotCountInfo();
}

// ---- Slot accounting

void CDInventory::SetInventorySlotExpandID(int32_t value) {
  _privateInventorySlotExpandIDProperty.SetValue(value);
  // A further expansion can be offered when the table has a row for the next step.
  SetIsInventorySlotExpand(DBC_InventoryExpandData::GetData(value + 1, false) != nullptr);
}

// Hides the plain property setter so that each set is also raised to listeners, even when the
// value is the same; SetSlotCountInfo compares first to avoid needless signals.
void CDInventory::SetCurrentInventorySlotCount(int32_t value) {
  _privateCurrentInventorySlotCountProperty.SetValue(value);
  m_SlotCountSet.Raise(value);
}

void CDInventory::SetInventorySlotCount(int32_t value) {
  _privateInventorySlotCountProperty.SetValue(value);
  // Raises the used count, not the capacity, because listeners take a used count and work out the
  // gauge again. The capacity has to be stored by then: 45 used slots are 75 percent of 60 but 50
  // percent of 90.
  m_SlotCountSet.Raise(CurrentInventorySlotCount());
}

void CDInventory::SetSlotCountInfo(const std::vector<CDInventoryStackItemPtr>& stacks, int32_t step) {
  int32_t used = 0;
  for (const auto& stack : stacks)
    if (const DBC_ItemData* row = stack->ItemData(); row && row->UseSlot()) ++used;
  SetInventorySlotExpandID(step);
  // The used count goes in before the capacity, because SetInventorySlotCount raises the stored
  // count and would otherwise send the old one.
  if (used != CurrentInventorySlotCount()) SetCurrentInventorySlotCount(used);
  const DBC_InventoryExpandData* expand = DBC_InventoryExpandData::GetData(step, false);
  // A step without a row gives a capacity equal to the used count, so no slots remain and the type
  // below becomes LackInventory.
  const int32_t capacity = expand ? expand->MaxCnt() : used;
  if (capacity != InventorySlotCount()) SetInventorySlotCount(capacity);
  // Held at zero when more slots are used than the capacity allows, for instance 62 of 60.
  RemainInventorySlotCount = std::max(0, capacity - used);
  // No capacity: an empty gauge rather than a division by zero.
  SetInventoryProgressValue(capacity > 0 ? static_cast<float>(used) / static_cast<float>(capacity) : 0.0f);
  SetEnoughtInventoryType(RemainInventorySlotCount < 6 ? Type_EnoughInventory::LackInventory
                                                       : Type_EnoughInventory::EnoughInventory);
}

void CDInventory::SetUniqueSlotCountInfo(const std::vector<CDInventoryUniqItemPtr>& uniques, int32_t step) {
  int32_t used = 0;
  for (const auto& unique : uniques)
    if (const DBC_ItemData* row = unique->ItemData(); row && row->UseSlot() && unique->AvatarId == 0) ++used;
  // The used count must be stored before SetDressRoomExpandDataID, which compares it with the
  // capacity for the full flag. The remaining slots come after that call, as it may change the
  // capacity.
  SetCurrentUniqueSlotCount(used);
  SetDressRoomExpandDataID(step);
  RemainUniqueSlotCount = MaxUniqueSlotCount() - used;
}

void CDInventory::SetDressRoomExpandDataID(int32_t step) {
  dressRoomExpandDataID_ = step;
  SetIsDressRoomInvenExpand(DBC_DressroomExpandData::GetData(step + 1, false) != nullptr);
  // A step without a row keeps the capacity it had.
  if (const DBC_DressroomExpandData* row = DBC_DressroomExpandData::GetData(step, false))
    SetMaxUniqueSlotCount(row->MaxCnt());
  SetIsDressRoomInvenFull(CurrentUniqueSlotCount() >= MaxUniqueSlotCount());
}

// Tells how many new stacks adding the units would open, following the same filling rule as
// AddStackItem but changing nothing. It counts stacks and does not ask whether the item uses
// slots.
int32_t CDInventory::GetCurrentCountAfterAddItem(int32_t itemId, int32_t count) const {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return 0;
  const int32_t max = std::max(1, QmUtil::GetItemMaxStack(row));
  auto stacks = GetStackItems(itemId);
  int32_t rest = count;
  if (!stacks.empty() && stacks.front()->Item_Count() < max) {
    // All units fit into the smallest stack, so no new one is needed.
    if (count + stacks.front()->Item_Count() <= max) return 0;
    rest -= max - stacks.front()->Item_Count();
  }
  // Division rounded up. With a maximum of 99, a smallest stack of 90 and 120 to add, 9 fill that
  // stack, the other 111 are left, and (111 + 98) / 99 gives 2 new stacks.
  return std::max(0, (rest + max - 1) / max);
}

// ---- Queries

int32_t CDInventory::GetItemCount(int32_t itemId) const {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return 0;
  // Unique items are counted by pieces, others by the units summed over their stacks; the row
  // decides which list is read.
  return row->IsUnique() ? GetHaveUniqItemCount(itemId) : GetStackItemCount(itemId);
}

int32_t CDInventory::GetStackItemCount(int32_t itemId) const {
  int32_t sum = 0;
  for (const auto& stack : StackItemList)
    if (stack->Item_ID() == itemId) sum += stack->Item_Count();
  return sum;
}

int32_t CDInventory::GetHaveUniqItemCount(int32_t itemId) const {
  if (!DBC_ItemData::GetData(itemId, false)) return 0;
  return static_cast<int32_t>(std::count_if(UniqueItemList.begin(), UniqueItemList.end(),
                                            [itemId](const auto& u) { return u->Item_ID() == itemId; }));
}

// Returns a new list, smallest stack first, so callers may change StackItemList while walking it.
// The entries are the live stacks, and a count set through them changes the inventory.
std::vector<CDInventoryStackItemPtr> CDInventory::GetStackItems(int32_t itemId) const {
  std::vector<CDInventoryStackItemPtr> out;
  for (const auto& stack : StackItemList)
    if (stack->Item_ID() == itemId) out.push_back(stack);
  SortByCount(out);
  return out;
}

CDInventoryStackItemPtr CDInventory::GetStackItemByClientKey(int64_t clientKey) const {
  for (const auto& stack : StackItemList)
    if (stack->Item_ClientKey == clientKey) return stack;
  return nullptr;
}

// Takes the first match in list order, which need not be the smallest stack; GetStackItems sorts
// by count.
CDInventoryStackItemPtr CDInventory::GetStackItem(int32_t itemId) const {
  for (const auto& stack : StackItemList)
    if (stack->Item_ID() == itemId) return stack;
  return nullptr;
}

CDInventoryUniqItemPtr CDInventory::GetUniqItemByUniqueKey(int64_t uniqueKey) const {
  for (const auto& unique : UniqueItemList)
    if (unique->Item_UniqueKey == uniqueKey) return unique;
  return nullptr;
}

CDInventoryUniqItemPtr CDInventory::GetUniqItemByClientKey(int64_t clientKey) const {
  for (const auto& unique : UniqueItemList)
    if (unique->Item_ClientKey == clientKey) return unique;
  return nullptr;
}

std::shared_ptr<CDInventoryItem> CDInventory::GetItem(int64_t clientKey) const {
  if (auto stack = GetStackItemByClientKey(clientKey)) return stack;
  return GetUniqItemByClientKey(clientKey);
}

// The first stack in list order that still has room, or null when all are full or the item has
// none.
CDInventoryStackItemPtr CDInventory::GetAddEnableStackItem(int32_t itemId) const {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return nullptr;
  const int32_t max = QmUtil::GetItemMaxStack(row);
  for (const auto& stack : StackItemList)
    if (stack->Item_ID() == itemId && stack->Item_Count() < max) return stack;
  return nullptr;
}

std::vector<CDInventoryUniqItemPtr> CDInventory::GetUniqItemByItemID(int32_t itemId) const {
  std::vector<CDInventoryUniqItemPtr> out;
  for (const auto& unique : UniqueItemList)
    if (unique->Item_ID() == itemId) out.push_back(unique);
  return out;
}

std::vector<CDInventoryUniqItemPtr> CDInventory::GetUniqItemsbyItemGroupId(int32_t groupId) const {
  std::vector<CDInventoryUniqItemPtr> out;
  for (const auto& unique : UniqueItemList)
    if (const DBC_ItemData* row = unique->ItemData(); row && row->ItemGroupId() == groupId) out.push_back(unique);
  return out;
}

std::vector<CDInventoryUniqItemPtr> CDInventory::GetUniqItemByAvatarID(int32_t avatarId) const {
  std::vector<CDInventoryUniqItemPtr> out;
  for (const auto& unique : UniqueItemList)
    if (unique->AvatarId == avatarId) out.push_back(unique);
  return out;
}

std::map<int64_t, CDInventoryUniqItemPtr> CDInventory::GetUniqItemClientKeyDic() const {
  std::map<int64_t, CDInventoryUniqItemPtr> out;
  for (const auto& unique : UniqueItemList) out[unique->Item_ClientKey] = unique;
  return out;
}

// ---- Display lists

QmInventoryIndexFields QmInventoryIndexFields::Of(const CDInventoryStackItem& stack) {
  // The favourite field is not filled here, because it comes from the saved settings; SortByIndex
  // sets it.
  const DBC_ItemData* row = stack.ItemData();
  QmInventoryIndexFields f;
  f.listed = row && row->ItemType != Ref_ItemType::CLOTHITEM;
  f.empty = stack.IsEmpty;
  f.newMark = stack.isShowNewMark();
  f.typeSortIndex = stack.Item_TypeSortIndex;
  f.sortIndex = stack.Item_SortIndex;
  f.itemId = stack.Item_ID();
  f.count = stack.Item_Count();
  return f;
}

// Compares by one key after another and moves on only when both sides are equal, so equal entries
// return false both ways, as std::stable_sort requires. Empty stacks go last and new marks first
// in either direction; reverse flips the other keys, favourites included.
bool QmInventoryIndexBefore(const QmInventoryIndexFields& a, const QmInventoryIndexFields& b, bool checkFavorites,
                            bool reverse) {
  if (a.empty != b.empty) return !a.empty;
  if (checkFavorites) {
    if (a.newMark != b.newMark) return a.newMark;
    if (a.favourite != b.favourite) return reverse ? !a.favourite : a.favourite;
  }
  auto ordered = [reverse](int64_t p, int64_t q) { return reverse ? p > q : p < q; };
  if (a.typeSortIndex != b.typeSortIndex) return ordered(a.typeSortIndex, b.typeSortIndex);
  if (a.sortIndex != b.sortIndex) return ordered(a.sortIndex, b.sortIndex);
  if (a.itemId != b.itemId) return ordered(a.itemId, b.itemId);
  // The arguments are swapped so that larger stacks come first in the normal order: for counts of
  // 50 and 20, ordered(20, 50) is true and the 50 leads. In reverse the 20 leads.
  return ordered(b.count, a.count);
}

const std::vector<CDInventoryStackItemPtr>& CDInventory::SortByIndex(
    const std::vector<CDInventoryStackItemPtr>& stacks, bool checkFavorites, Type_InvenTapType tab,
    bool reverse) {
  // Without loaded settings, or when favourites are not asked for, no stack counts as a favourite.
  const QmNetworkEtcData* etc = checkFavorites && QmNetworkEtcData::IsInstancing() ? QmNetworkEtcData::Get() : nullptr;
  // The fields are read once a stack; the sort then moves positions.
  std::vector<QmInventoryIndexFields> fields;
  std::vector<uint32_t> order;
  fields.reserve(stacks.size());
  order.reserve(stacks.size());
  for (uint32_t i = 0; i < stacks.size(); ++i) {
    const CDInventoryStackItem& stack = *stacks[i];
    const DBC_ItemData* row = stack.ItemData();
    QmInventoryIndexFields f = QmInventoryIndexFields::Of(stack);
    // The Max tab stands for everything except clothing; any other tab takes just the items whose
    // row names it. Stacks without a row are left out.
    if (row && (tab == Type_InvenTapType::Max ? row->ItemType != Ref_ItemType::CLOTHITEM : row->InvenTapType == tab)) {
      f.favourite = etc && etc->HasLoadedValue(eEtcDataType::FavoriteItem, std::to_string(f.itemId));
      order.push_back(i);
    }
    // Stacks that are filtered out add their fields too, because order holds positions in stacks
    // and the comparison uses them as positions in fields.
    fields.push_back(f);
  }
  std::stable_sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) {
    return QmInventoryIndexBefore(fields[x], fields[y], checkFavorites, reverse);
  });
  // The result is a member that the next call overwrites, so a caller who needs it longer must
  // copy it. For the same reason stacks must not be DisPlayInventoryCollection itself, which is
  // emptied before the entries are read.
  DisPlayInventoryCollection.clear();
  DisPlayInventoryCollection.reserve(order.size());
  for (uint32_t i : order) DisPlayInventoryCollection.push_back(stacks[i]);
  return DisPlayInventoryCollection;
}

const std::vector<CDInventoryUniqItemPtr>& CDInventory::SortByIndexUniqItems(int32_t characterId) {
  // A piece is wearable when its body type list holds the character's id; a piece without such a
  // list counts as not wearable.
  auto wearable = [characterId](const DBC_ItemData* row) {
    if (!row || !row->ReqBodyTypeArray) return false;
    for (auto body : *row->ReqBodyTypeArray)
      if (static_cast<int32_t>(body) == characterId) return true;
    return false;
  };
  // Sorts UniqueItemList itself and not a copy, so the new order also shows in the lists that the
  // queries above return.
  std::stable_sort(UniqueItemList.begin(), UniqueItemList.end(), [&](const auto& x, const auto& y) {
    const DBC_ItemData* a = x->ItemData();
    const DBC_ItemData* b = y->ItemData();
    // Pieces without a row go to the end. Past this line both rows exist or both are missing, so
    // the later test of a covers b as well.
    if ((a != nullptr) != (b != nullptr)) return a != nullptr;
    if (x->isShowNewItemMark() != y->isShowNewItemMark()) return x->isShowNewItemMark();
    if (!a) return false;
    const bool wa = wearable(a);
    const bool wb = wearable(b);
    // Order after the new mark: wearable pieces first, then the sort index, then the item id.
    if (wa != wb) return wa;
    if (a->SortIndex() != b->SortIndex()) return a->SortIndex() < b->SortIndex();
    return x->Item_ID() < y->Item_ID();
  });
  return UniqueItemList;
}

// ---- The collection book

void CDInventory::CheckCollectionStatus(int32_t itemId) {
  // Nothing is reported while the field is in edit mode. The callback is optional, so the
  // inventory also works without a collection book.
  if (FieldWorldSeam().Get().IsEditMode()) return;
  if (OnCollectionCheck) OnCollectionCheck(itemId);
}
