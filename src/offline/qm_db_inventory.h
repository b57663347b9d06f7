#pragma once
// The local user's items: stack items by item id, dress-room (unique) items by unique key, the
// copy of a worn piece an equipment slot keeps, and the change set a local command reports.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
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
struct QmDBUser;
namespace Quenmar::GameData {
struct ResLevelUpInfo;
}

struct QmDBInventory : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBInventory);
  // The inventory's expansion step; setting it takes the capacity of its row, and an id without a
  // row keeps the capacity there was. Both are saved.
  int32_t InventorySlotExpandID() const { return m_InventorySlotExpandID; }
  void SetInventorySlotExpandID(int32_t id);
  int32_t InventorySlotCount() const { return m_InventorySlotCount; }
  void SetInventorySlotCount(int32_t count) { m_InventorySlotCount = count; }
  int32_t DressRoomExpandDataID = 0;
  std::map<int32_t, std::shared_ptr<QmDBItem>> m_InventoryItemDict;
  std::map<int64_t, std::shared_ptr<QmDBUniqItem>> m_InventoryBuffItemDict;
  // The running command's change log (not saved); none outside a command.
  std::shared_ptr<QmPacketInventoryModifiedInfo> ModifiedInfo;

  const std::map<int32_t, std::shared_ptr<QmDBItem>>& InventoryItemDict() const { return m_InventoryItemDict; }

  // False for money items and items without a row; a stack item held in that count; a
  // dress-room item of the id that many times, worn ones included.
  bool IsEnoughItemCount(int32_t itemId, int32_t count) const;
  // Takes count of the item out, logged; false (nothing changed) when fewer are held.
  bool SubtractItem(int32_t itemId, int32_t count);
  // The first count dress-room items of the id in key order; none removed when fewer are held.
  bool RemoveUniqItem(int32_t itemId, int32_t count);
  // Money items go to the wallet and level; other items are stored without a capacity test
  // (unique items with new keys and the row's default dyes). An id without a row stores nothing.
  void AddItemToInventory(const std::string& userid, const std::string& comment, int32_t itemId, int32_t count,
                          struct QmDBUser& dbUser, Quenmar::GameData::ResLevelUpInfo* levelUpInfo);
  // The dress room's capacity: that of its expansion step's row (0 without a row).
  int32_t DressRoomSlotCount() const;
  // Whether count more of the item fit: never a money item or an item without a row; a
  // dress-room item while the unworn ones are below the dress room's size; a limited item by its
  // limit; a slot-taking stack item by the slots its new stacks need.
  bool IsAddItemToInventory(int32_t itemId, int32_t count, const QmDBUser& dbUser) const;
  // The guarded add: money to the wallet; what fits (or everything, with ignoreMaxCheck) stored,
  // the rest posted to the post box. False, storing and posting nothing, when something does not
  // fit and there is no post box, and for an item without a row.
  bool AddItemToInventory(const std::string& userid, const std::string& comment, int32_t itemId, int32_t count,
                          bool ignoreMaxCheck, QmDBUser& dbUser, Quenmar::GameData::ResLevelUpInfo* levelUpInfo);
  // Pays a money item into the wallet and level (true); false for any other item and for an id
  // without a row, which nothing handles.
  static bool AddMoneyByItemID(int32_t itemId, int32_t count, struct QmDBUser& dbUser,
                               Quenmar::GameData::ResLevelUpInfo* levelUpInfo);
  // A new user's inventory: the default expansion steps, then the start-up presets (clothes of
  // the user's character are worn when the row says so).
  void InitByServer(const std::string& userid, QmDBUser& dbUser);
  // Presets lose their claim on the dress-room items of that preset.
  void UnequipByAvatarId(int32_t avatarId);
  // A stack item's count (0 when not held); for a dress-room item the pieces of that id not worn.
  int32_t GetItemCount(int32_t itemId, const QmDBUser& dbUser) const;
  // The items of a group with at least that grade, in table order.
  static std::vector<int32_t> GetGroupItemID(int32_t groupId, int32_t grade);
  // Sales pay the row's sell price through the wallet; a count below 1, too few held, an unknown
  // key or a missing row fail and change nothing.
  bool SellStackItem(int32_t itemId, int32_t count, struct QmDBProfile& profile);
  bool SellUniqItem(int64_t uniqueKey, struct QmDBProfile& profile);
  const std::map<int64_t, std::shared_ptr<QmDBUniqItem>>& InventoryUniqItemDict() const {
    return m_InventoryBuffItemDict;
  }
  // Whether the item's row makes it a dress-room item (false without a row).
  static bool IsUniqueItem(int32_t itemId);

 private:
  int32_t m_InventorySlotExpandID = 0;
  int32_t m_InventorySlotCount = 0;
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

  // Several changes of one item keep the count from before the first and after the last.
  void AddUpdateStackList(int32_t itemID, int32_t prevStack, int32_t newStack) {
    auto [entry, added] = UpdateStackList.try_emplace(itemID, QmPacketModifiedStack{prevStack, newStack});
    if (!added) entry->second.NewStack = newStack;
  }
};
