#include "context/inventory/cd_inventory.h"

#include <algorithm>

#include "context/character/cd_char.h"
#include "context/hud/cd_hud_display.h"
#include "context/standin_calls.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_rules.h"
#include "network/messages/login_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::QmItemRules;
using Quenmar::GameData::Ref_BuffDesc;

RT_RECORD(CDInventoryItem, rt::binding::Context, QM_BIND_FIELD(Item_ID), QM_BIND_FIELD(Item_Count))
RT_RECORD(CDInventoryUniqItem, CDInventoryItem)
RT_RECORD(CDEquipItem, CDInventoryUniqItem)
RT_RECORD(CDInventory, rt::binding::Context)
RT_RECORD(CDPerfume, rt::binding::Context)

const DBC_ItemData* CDInventoryItem::ItemData() const {
  return DBC_ItemData::GetData(Item_ID(), false);
}

namespace {
bool IsEquipped(const EquipItemMap& equip, int64_t key) {
  for (const auto& [slot, item] : equip)
    if (item && item->id == key) return true;
  return false;
}
}  // namespace

void CDInventory::SetCurrentInventorySlotCount(int32_t value) {
  currentInventorySlotCount_ = value;
  RemainInventorySlotCount = inventorySlotCount_ - currentInventorySlotCount_;
  if (auto hud = hud_.lock()) hud->InventoryGageInfo->SetValue(currentInventorySlotCount_);
}

void CDInventory::SetInventorySlotCount(int32_t value) {
  inventorySlotCount_ = value;
  RemainInventorySlotCount = inventorySlotCount_ - currentInventorySlotCount_;
  if (auto hud = hud_.lock()) hud->InventoryGageInfo->SetValue(currentInventorySlotCount_);
}

void CDInventory::SetMaxUniqueSlotCount(int32_t value) {
  MaxUniqueSlotCount = value;
  RemainUniqueSlotCount = MaxUniqueSlotCount - CurrentUniqueSlotCount;
}

void CDInventory::RecountStackSlots() {
  int32_t used = 0;
  for (const auto& stack : StackItemList) {
    const DBC_ItemData* row = stack->ItemData();
    const int32_t size = row ? QmItemRules::StackLimit(*row) : 99;
    if (row && !row->UseSlot()) continue;
    used += (stack->Item_Count() + size - 1) / size;
  }
  SetCurrentInventorySlotCount(used);
}

void CDInventory::PutStack(const UserStackItem& item) {
  for (auto& stack : StackItemList) {
    if (stack->Item_ID() == item.itemId) {
      const int32_t before = stack->Item_Count();
      stack->SetItem_Count(item.count);
      if (item.count > before && OnItemAdded) OnItemAdded(item.itemId);
      return;
    }
  }
  auto stack = std::make_shared<CDInventoryItem>(item.itemId, item.count);
  stack->UniqueKey = item.id;
  StackItemList.push_back(stack);
  if (item.count > 0 && OnItemAdded) OnItemAdded(item.itemId);
}

void CDInventory::PutUnique(const UserDressroomItem& item, const EquipItemMap& equip) {
  for (auto& unique : UniqueItemList) {
    if (unique->UniqueKey == item.id) {
      unique->SetItem_ID(item.itemId);
      unique->SkinColorIdA = item.skinColorIdA;
      unique->SkinColorIdB = item.skinColorIdB;
      unique->IsEquipItem = IsEquipped(equip, item.id);
      return;
    }
  }
  auto unique = std::make_shared<CDInventoryUniqItem>();
  unique->UniqueKey = item.id;
  unique->SetItem_ID(item.itemId);
  unique->SetItem_Count(1);
  unique->SkinColorIdA = item.skinColorIdA;
  unique->SkinColorIdB = item.skinColorIdB;
  unique->IsEquipItem = IsEquipped(equip, item.id);
  UniqueItemList.push_back(unique);
  if (OnItemAdded) OnItemAdded(item.itemId);
}

void CDInventory::SetByDB(const proto::Map<int32_t, proto::Obj<UserStackItem>>& stacks,
                          const proto::Map<int64_t, proto::Obj<UserDressroomItem>>& dressroom,
                          const UserGameData* gameData, const EquipItemMap& equip) {
  QmStandInCalls::Record("CDInventory.SetByDB");
  StackItemList.clear();
  UniqueItemList.clear();
  const auto added = std::move(OnItemAdded);  // a fill is no new item
  OnItemAdded = nullptr;
  if (stacks)
    for (const auto& [key, item] : *stacks)
      if (item) PutStack(*item);
  if (dressroom)
    for (const auto& [key, item] : *dressroom)
      if (item) PutUnique(*item, equip);
  OnItemAdded = added;
  if (gameData) {
    InventorySlotExpandID = gameData->inventoryId;
    DressRoomExpandDataID = gameData->dressroomId;
  }
  RecountStackSlots();
  UpdateUniqueSlotCountInfo(equip);
}

void CDInventory::SetByModifiedInfo(const ModifiedInfo<int32_t, UserStackItem>* info) {
  if (!info) return;
  if (info->added)
    for (const auto& [key, item] : *info->added)
      if (item) PutStack(*item);
  if (info->updated)
    for (const auto& [key, item] : *info->updated)
      if (item) PutStack(*item);
  if (info->removed)
    for (int32_t itemId : *info->removed)
      std::erase_if(StackItemList, [itemId](const auto& s) { return s->Item_ID() == itemId; });
  RecountStackSlots();
}

void CDInventory::SetByModifiedInfo(const ModifiedInfo<int64_t, UserDressroomItem>* info,
                                    const EquipItemMap& equip) {
  if (!info) return;
  if (info->added)
    for (const auto& [key, item] : *info->added)
      if (item) PutUnique(*item, equip);
  if (info->updated)
    for (const auto& [key, item] : *info->updated)
      if (item) PutUnique(*item, equip);
  if (info->removed)
    for (int64_t key : *info->removed)
      std::erase_if(UniqueItemList, [key](const auto& u) { return u->UniqueKey == key; });
  UpdateUniqueSlotCountInfo(equip);
}

void CDInventory::SetByModifiedInfo(const UserStackItem* item) {
  if (!item) return;
  PutStack(*item);
  RecountStackSlots();
}

void CDInventory::SetByModifiedInfo(const UserDressroomItem* item, const EquipItemMap& equip) {
  if (!item) return;
  PutUnique(*item, equip);
  UpdateUniqueSlotCountInfo(equip);
}

void CDInventory::AddStackItem(int32_t itemId, int32_t count) {
  for (auto& stack : StackItemList) {
    if (stack->Item_ID() == itemId) {
      stack->SetItem_Count(stack->Item_Count() + count);
      RecountStackSlots();
      if (OnItemAdded) OnItemAdded(itemId);
      return;
    }
  }
  StackItemList.push_back(std::make_shared<CDInventoryItem>(itemId, count));
  RecountStackSlots();
  if (OnItemAdded) OnItemAdded(itemId);
}

void CDInventory::UpdateUniqueSlotCountInfo(const EquipItemMap& equip) {
  int32_t used = 0;
  for (auto& unique : UniqueItemList) {
    unique->IsEquipItem = IsEquipped(equip, unique->UniqueKey);
    if (!unique->IsEquipItem) ++used;
  }
  CurrentUniqueSlotCount = used;
  RemainUniqueSlotCount = MaxUniqueSlotCount - CurrentUniqueSlotCount;
}

std::vector<std::shared_ptr<CDInventoryItem>> CDInventory::GetStackItems(int32_t itemId) const {
  std::vector<std::shared_ptr<CDInventoryItem>> out;
  for (const auto& stack : StackItemList)
    if (stack->Item_ID() == itemId) out.push_back(stack);
  return out;
}

// ---- Perfume

void CDPerfume::SetByDB(const proto::Map<int32_t, proto::Obj<UserItemConsumingBuff>>& buffs) {
  QmStandInCalls::Record("CDPerfume.SetByDB");
  ItemIds.clear();
  if (!buffs) return;
  for (const auto& [key, buff] : *buffs)
    if (buff && buff->itemId != 0) ItemIds.push_back(buff->itemId);
}

void CDPerfume::GetEffectBuffItemIDList(std::vector<int32_t>& list) const {
  for (int32_t id : ItemIds)
    if (const DBC_ItemData* row = DBC_ItemData::GetData(id, false); row && !row->AnimName().empty())
      list.push_back(id);
}

int32_t CDPerfume::GetBuffValue(Ref_BuffDesc buffDesc) const { return SumItemBuff(ItemIds, buffDesc); }
