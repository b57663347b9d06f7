#pragma once
// The local user's items: stack items by item id, dress-room (unique) items by unique key, the
// copy of a worn piece an equipment slot keeps, and the change set a local command reports.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "offline/qm_db_version.h"
#include "runtime/base/date_time.h"

struct QmDBItem : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBItem);
  int32_t Item_ID = 0;
  int32_t ItemStackCount = 1;
  int32_t ItemState = 0;  // the inventory entry's state flags
};

struct QmDBUniqItem : QmDBItem {
  RT_DESCRIBED_VIRTUAL(QmDBUniqItem);
  int64_t Item_UniqueKey = 0;
  int32_t SkinColorIdA = 0;
  int32_t SkinColorIdB = 0;
  rt::DateTime BuffEndTime;
  int32_t AvatarId = 0;  // the preset whose outfit holds the piece; 0 = none
};

// A worn piece as an equipment slot keeps it.
struct QmDBEquipItem : QmDBUniqItem {
  RT_DESCRIBED_VIRTUAL(QmDBEquipItem);
};

struct QmPacketInventoryModifiedInfo;

struct QmDBInventory : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBInventory);
  int32_t InventorySlotExpandID = 0;
  int32_t DressRoomExpandDataID = 0;
  std::map<int32_t, std::shared_ptr<QmDBItem>> m_InventoryItemDict;
  std::map<int64_t, std::shared_ptr<QmDBUniqItem>> m_InventoryBuffItemDict;
  // The running command's change log (not saved); none outside a command.
  std::shared_ptr<QmPacketInventoryModifiedInfo> ModifiedInfo;

  const std::map<int32_t, std::shared_ptr<QmDBItem>>& InventoryItemDict() const { return m_InventoryItemDict; }
  const std::map<int64_t, std::shared_ptr<QmDBUniqItem>>& InventoryUniqItemDict() const {
    return m_InventoryBuffItemDict;
  }
};

struct QmPacketModifiedStack {
  RT_DESCRIBED(QmPacketModifiedStack);
  int32_t PrevStack = 0;
  int32_t NewStack = 0;
};

// What one local command changed in the inventory.
struct QmPacketInventoryModifiedInfo {
  RT_DESCRIBED(QmPacketInventoryModifiedInfo);
  bool IsAddPost = false;  // something did not fit and went to the post box
  std::vector<std::shared_ptr<QmDBItem>> AddItemList;
  std::vector<std::shared_ptr<QmDBUniqItem>> AddUniqItemList;
  std::vector<int32_t> RemoveItemList;
  std::vector<int64_t> RemoveUniqItemList;
  std::map<int32_t, QmPacketModifiedStack> UpdateStackList;
};
