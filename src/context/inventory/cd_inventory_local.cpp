// The item store and the perfume slots filled from the offline mode's local records, and the
// change set of a local command merged into the store.

#include <algorithm>

#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/inventory/cd_perfume.h"
#include "gamedata/items/item_data.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_perfume.h"

using Quenmar::GameData::DBC_ItemData;

// ---- Entries

void CDInventoryStackItem::SetByDB(const QmDBItem& item) {
  SetItem_ID(item.Item_ID);
  ItemState = item.ItemState;
}

void CDInventoryUniqItem::SetByDB(const QmDBUniqItem& item) {
  SetItem_ID(item.Item_ID);
  ItemState = item.ItemState;
  Item_UniqueKey = item.Item_UniqueKey;
  SetSkinColorIdA(item.SkinColorIdA);
  SetSkinColorIdB(item.SkinColorIdB);
  BuffEndTime = item.BuffEndTime.Ticks();
  AvatarId = item.AvatarId;
}

CDInventoryStackItemPtr CDInventory::GetCDInventoryItem(const QmDBItem& item) {
  auto stack = GetCDInventoryItem(item.Item_ID, item.ItemState);
  if (stack) stack->SetByDB(item);
  return stack;
}

CDInventoryUniqItemPtr CDInventory::GetCDInventoryUniqItem(const QmDBUniqItem& item) {
  auto unique = GetCDInventoryUniqItem(item.Item_UniqueKey, item.Item_ID);
  if (unique) unique->SetByDB(item);
  return unique;
}

bool CDInventory::AddCDInventoryItem(const QmDBItem& item) {
  if (!DBC_ItemData::GetData(item.Item_ID, false)) return false;
  AddSplit(item.Item_ID, item.ItemStackCount, item.ItemState, false);
  return true;
}

CDInventoryUniqItemPtr CDInventory::AddCDInventoryUniqItem(const QmDBUniqItem& item) {
  auto unique = GetCDInventoryUniqItem(item);
  if (unique) UniqueItemList.push_back(unique);
  return unique;
}

// ---- Loading

void CDInventory::SetByDB(const QmDBInventory* record) {
  if (!record) return;
  SetItemToInventoryList(*record);
  // Both slot counts also set their expansion steps.
  SetSlotCountInfo(StackItemList, record->InventorySlotExpandID());
  SetUniqueSlotCountInfo(UniqueItemList, record->DressRoomExpandDataID);
}

void CDInventory::SetItemToInventoryList(const QmDBInventory& record) {
  StackItemList.clear();
  UniqueItemList.clear();
  for (const auto& [itemId, item] : record.InventoryItemDict())
    if (item) AddCDInventoryItem(*item);
  for (const auto& [key, item] : record.InventoryUniqItemDict())
    if (item) AddCDInventoryUniqItem(*item);
}

// ---- Perfume slots

void CDPerfumeSlot::SetByDB(const QmDBPerfumeSlot* record) {
  IsPause = false;
  BuffTime = 0;
  CurrentStatus = eStatus::Empty;
  if (record) {
    ItemId = record->ItemId;
    StartTime = record->StartTime;
    EndTime = record->EndTime;
    BuffTime = record->BuffTime;
    if (const DBC_ItemData* row = ItemData()) BuffTime = row->BuffTime();
    // The larger of the server-time and the game-clock remainders; 0 or less completes at once.
    // Before any response there is no server time: measuring from the minimum date would
    // give a countdown of centuries, so the game clock stands in for it.
    return StartBuff([this, record] {
      rt::DateTime serverTime = QmNetwork::PacketRecvServerTime;
      if (serverTime == rt::DateTime::MinValue) serverTime = QmTimeSystem::UtcNow();
      InitTimer(serverTime, EndTime, record->RemainSeconds());
    });
  }
  UpdateInfo();
  UpdateStatus();
}

void CDPerfume::SetByDB(const QmDBPerfume* record) {
  if (!record) return Fill(nullptr);
  std::vector<FillEntry> entries;
  for (const auto& [groupId, slot] : record->Slots) {
    if (!slot) continue;
    const QmDBPerfumeSlot* local = slot.get();
    entries.push_back({local->ItemId, local->IsExpired, [local](CDPerfumeSlot& s) { s.SetByDB(local); }});
  }
  Fill(&entries);
}
