#pragma once
// Stand-in of the inventory context: stack items and dress-room items with their slot counters,
// filled and merged from the server's records. Slot use is counted here as one slot per full or
// partial stack and one per dress-room item; the capacity is what the caller sets.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "network/messages/protocol_types.h"
#include "runtime/binding/context.h"

struct UserStackItem;
struct UserDressroomItem;
struct UserGameData;
struct UserItemConsumingBuff;
template <class K, class V>
struct ModifiedInfo;
class CDHudDisplay;
namespace Quenmar::GameData {
class DBC_ItemData;
enum class Ref_BuffDesc : int32_t;
}

// The look's equipped items by equip slot.
using EquipItemMap = std::map<int32_t, std::shared_ptr<UserDressroomItem>>;

class CDInventoryItem : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDInventoryItem);
  CDInventoryItem() = default;
  CDInventoryItem(int32_t itemId, int32_t count) { SetItem_ID(itemId), SetItem_Count(count); }
  QM_BINDABLE(PropertyInt, int32_t, Item_ID)
  QM_BINDABLE(PropertyInt, int32_t, Item_Count)
  int64_t UniqueKey = 0;
  // The item's table row, or none.
  const Quenmar::GameData::DBC_ItemData* ItemData() const;
};

class CDInventoryUniqItem : public CDInventoryItem {
 public:
  RT_DESCRIBED_VIRTUAL(CDInventoryUniqItem);
  int32_t SkinColorIdA = 0;
  int32_t SkinColorIdB = 0;
  bool IsEquipItem = false;
};

// An item the avatar wears: a dress-room item in an equip slot.
class CDEquipItem : public CDInventoryUniqItem {
 public:
  RT_DESCRIBED_VIRTUAL(CDEquipItem);
};

class CDInventory : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDInventory);

  std::vector<std::shared_ptr<CDInventoryItem>> StackItemList;
  std::vector<std::shared_ptr<CDInventoryUniqItem>> UniqueItemList;
  int32_t RemainInventorySlotCount = 0;
  int32_t RemainUniqueSlotCount = 0;
  int32_t CurrentUniqueSlotCount = 0;
  int32_t MaxUniqueSlotCount = 0;
  int32_t InventorySlotExpandID = 0;
  int32_t DressRoomExpandDataID = 0;

  int32_t CurrentInventorySlotCount() const { return currentInventorySlotCount_; }
  void SetCurrentInventorySlotCount(int32_t value);
  int32_t InventorySlotCount() const { return inventorySlotCount_; }
  void SetInventorySlotCount(int32_t value);
  void SetMaxUniqueSlotCount(int32_t value);
  void SetHudDisplay(const std::shared_ptr<CDHudDisplay>& display) { hud_ = display; }

  // Told of every item unit added through AddStackItem and the merges (the owner's book).
  std::function<void(int32_t)> OnItemAdded;

  void SetByDB(const proto::Map<int32_t, proto::Obj<UserStackItem>>& stacks,
               const proto::Map<int64_t, proto::Obj<UserDressroomItem>>& dressroom,
               const UserGameData* gameData, const EquipItemMap& equip);
  void SetByModifiedInfo(const ModifiedInfo<int32_t, UserStackItem>* info);
  void SetByModifiedInfo(const ModifiedInfo<int64_t, UserDressroomItem>* info,
                         const EquipItemMap& equip);
  void SetByModifiedInfo(const UserStackItem* item);
  void SetByModifiedInfo(const UserDressroomItem* item, const EquipItemMap& equip);
  void AddStackItem(int32_t itemId, int32_t count);
  void UpdateUniqueSlotCountInfo(const EquipItemMap& equip);
  std::vector<std::shared_ptr<CDInventoryItem>> GetStackItems(int32_t itemId) const;

 private:
  void PutStack(const UserStackItem& item);
  void PutUnique(const UserDressroomItem& item, const EquipItemMap& equip);
  void RecountStackSlots();
  int32_t currentInventorySlotCount_ = 0;
  int32_t inventorySlotCount_ = 0;
  std::weak_ptr<CDHudDisplay> hud_;
};

// Stand-in of the perfume buff slots: the item-consuming buffs in use.
class CDPerfume : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPerfume);
  void SetByDB(const proto::Map<int32_t, proto::Obj<UserItemConsumingBuff>>& buffs);
  void GetEffectBuffItemIDList(std::vector<int32_t>& list) const;
  int32_t GetBuffValue(Quenmar::GameData::Ref_BuffDesc buffDesc) const;
  std::vector<int32_t> ItemIds;
};
