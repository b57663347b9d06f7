#pragma once
// The player's item store: countable items as stacks (one item id may spread over several,
// each at most the item's maximum stack), dress-room pieces one entry each, and the slot
// accounting that windows, request checks and the HUD gauge read.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "context/context_macros.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/inventory/qm_enough_inventory.h"
#include "context/property_types.h"
#include "runtime/base/signal.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct UserStackItem;
struct UserDressroomItem;
struct UserGameData;
template <class K, class V>
struct ModifiedInfo;
class CDPostBox;
struct QmDBItem;
struct QmDBUniqItem;
struct QmDBInventory;
struct QmPacketInventoryModifiedInfo;
namespace Quenmar::GameData {
class DBC_ItemData;
enum class Type_InvenTapType : int32_t;
enum class Type_ItemUseAloneType : int32_t;
enum class Type_ItemCharSkinType : int32_t;
}  // namespace Quenmar::GameData

class CDInventory : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDInventory);
  using ItemCountMap = std::map<int32_t, int32_t>;      // item id -> units
  using UniqItemMap = std::map<int64_t, int32_t>;       // unique key -> item id

  // Raised by the request layer only while a home-edit save response is applied: pieces coming
  // back from the home are not marked new.
  static bool m_isAddInventoryEditMode;

  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, InventorySlotExpandID)
  QM_BINDABLE(PropertyBool, bool, IsInventorySlotExpand)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, CurrentInventorySlotCount)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, InventorySlotCount)
  QM_BINDABLE(PropertyFloat, float, InventoryProgressValue)
  QM_BINDABLE(rt::binding::Property<Type_EnoughInventory>, Type_EnoughInventory, EnoughtInventoryType)
  QM_BINDABLE(PropertyInt, int32_t, CurrentUniqueSlotCount)
  QM_BINDABLE(PropertyInt, int32_t, MaxUniqueSlotCount)
  QM_BINDABLE(PropertyBool, bool, IsDressRoomInvenFull)
  QM_BINDABLE(PropertyBool, bool, IsDressRoomInvenExpand)

  int32_t RemainInventorySlotCount = 0;  // never below 0
  int32_t RemainUniqueSlotCount = 0;     // may go below 0
  int32_t DressRoomExpandDataID() const { return dressRoomExpandDataID_; }
  void SetDressRoomExpandDataID(int32_t step);

  std::vector<CDInventoryStackItemPtr> StackItemList;
  std::vector<CDInventoryUniqItemPtr> UniqueItemList;
  std::vector<CDInventoryStackItemPtr> DisPlayInventoryCollection;

  // Told of each item the collection book should check (the owner installs it).
  std::function<void(int32_t)> OnCollectionCheck;

  virtual ~CDInventory() = default;
  virtual void Clear();

  // ---- Loading (each replaces both lists)
  void SetByDB(const proto::Map<int32_t, proto::Obj<UserStackItem>>& stacks,
               const proto::Map<int64_t, proto::Obj<UserDressroomItem>>& dressroom,
               const UserGameData* gameData);
  // The local record: its expansion steps and both item maps; nothing without a record.
  void SetByDB(const QmDBInventory* record);
  void SetItemToInventoryList(const QmDBInventory& record);

  // ---- Merging server changes
  void SetByModifiedInfo(const ModifiedInfo<int32_t, UserStackItem>* info);
  void SetByModifiedInfo(const ModifiedInfo<int64_t, UserDressroomItem>* info);
  void SetByModifiedInfo(const UserStackItem* item);
  void SetByModifiedInfo(const UserDressroomItem* item);
  // A local command's change set; mail that arrived flags the post box (the body stands with the
  // post box: postbox/cd_post_box.cpp).
  void SetByModifiedInfo(const QmPacketInventoryModifiedInfo* info, CDPostBox* postBox);

  // ---- Adding and removing
  void AddStackItem(int32_t itemId, int32_t count);
  void AddStackItems(const ItemCountMap* items);
  void RemoveStackItem(int32_t itemId, int32_t count);
  void RemoveStackItems(const ItemCountMap* items);
  void RemoveStackItemByItemID(int32_t itemId);
  bool AddCDInventoryItem(int32_t itemId, int32_t count, int32_t state);
  bool AddCDInventoryItem(const UserStackItem& item);
  bool AddCDInventoryItem(const QmDBItem& item);
  bool AddUniqItem(int64_t uniqueKey, int32_t itemId);
  CDInventoryUniqItemPtr AddCDInventoryUniqItem(const UserDressroomItem& item);
  CDInventoryUniqItemPtr SetCDInventoryUniqItem(const UserDressroomItem& item);
  CDInventoryUniqItemPtr AddCDInventoryUniqItem(int64_t uniqueKey, int32_t itemId);
  // A local piece: no new mark, no collection-book check.
  CDInventoryUniqItemPtr AddCDInventoryUniqItem(const QmDBUniqItem& item);
  bool RemoveUniqItemByUniqueKey(int64_t uniqueKey);
  bool RemoveUniqItemByUniqueKey(int64_t uniqueKey, int32_t itemId);
  void UpdateRemoveItems(const ItemCountMap* stacks, const UniqItemMap* uniques);
  void UpateRemoveStackItems(const ItemCountMap* stacks);
  void UpdateUseItems(const ItemCountMap* stacks, const UniqItemMap* uniques);
  void SetUniqItemAvatarId(int64_t uniqueKey, int32_t avatarId);

  // ---- Entry factories (the entry is not added to a list; none without the item's rows)
  static CDInventoryStackItemPtr GetCDInventoryItem(const UserStackItem& item);
  static CDInventoryStackItemPtr GetCDInventoryItem(int32_t itemId, int32_t state);
  static CDInventoryStackItemPtr GetCDInventoryItem(const QmDBItem& item);
  static CDInventoryUniqItemPtr GetCDInventoryUniqItem(const UserDressroomItem& item);
  static CDInventoryUniqItemPtr GetCDInventoryUniqItem(int64_t uniqueKey, int32_t itemId);
  static CDInventoryUniqItemPtr GetCDInventoryUniqItem(const QmDBUniqItem& item);

  // ---- Slot accounting
  void SetSlotCountInfo(const std::vector<CDInventoryStackItemPtr>& stacks, int32_t step);
  void UpdateSlotCountInfo() { SetSlotCountInfo(StackItemList, InventorySlotExpandID()); }
  void SetUniqueSlotCountInfo(const std::vector<CDInventoryUniqItemPtr>& uniques, int32_t step);
  void UpdateUniqueSlotCountInfo() { SetUniqueSlotCountInfo(UniqueItemList, dressRoomExpandDataID_); }
  int32_t GetCurrentCountAfterAddItem(int32_t itemId, int32_t count) const;
  // The linked HUD display, which follows OnSlotCountSet (the used slot count) while it is the
  // linked one.
  std::shared_ptr<rt::binding::Context> HudDisplay() const { return hud_.lock(); }
  void SetHudDisplay(const std::shared_ptr<rt::binding::Context>& display) { hud_ = display; }
  rt::Sink<void(int32_t)> OnSlotCountSet() { return m_SlotCountSet.GetSink(); }

  // ---- Queries
  int32_t GetItemCount(int32_t itemId) const;
  int32_t GetStackItemCount(int32_t itemId) const;
  int32_t GetHaveUniqItemCount(int32_t itemId) const;
  bool IsHaveUniqItem(int32_t itemId) const { return GetHaveUniqItemCount(itemId) > 0; }
  // The item's stacks, smallest count first.
  std::vector<CDInventoryStackItemPtr> GetStackItems(int32_t itemId) const;
  CDInventoryStackItemPtr GetStackItemByClientKey(int64_t clientKey) const;
  CDInventoryStackItemPtr GetStackItem(int32_t itemId) const;
  CDInventoryUniqItemPtr GetUniqItemByUniqueKey(int64_t uniqueKey) const;
  CDInventoryUniqItemPtr GetUniqItemByClientKey(int64_t clientKey) const;
  std::shared_ptr<CDInventoryItem> GetItem(int64_t clientKey) const;
  CDInventoryStackItemPtr GetAddEnableStackItem(int32_t itemId) const;
  std::vector<CDInventoryUniqItemPtr> GetUniqItemByItemID(int32_t itemId) const;
  std::vector<CDInventoryUniqItemPtr> GetUniqItemsbyItemGroupId(int32_t groupId) const;
  std::vector<CDInventoryUniqItemPtr> GetUniqItemByAvatarID(int32_t avatarId) const;
  std::map<int64_t, CDInventoryUniqItemPtr> GetUniqItemClientKeyDic() const;

  // ---- Display lists
  const std::vector<CDInventoryStackItemPtr>& UpdateInventoryByITemType(Quenmar::GameData::Type_InvenTapType tab) {
    return SortByIndex(StackItemList, true, tab, false);
  }
  const std::vector<CDInventoryStackItemPtr>& SortByIndex(const std::vector<CDInventoryStackItemPtr>& stacks,
                                                          bool checkFavorites,
                                                          Quenmar::GameData::Type_InvenTapType tab,
                                                          bool reverse);
  const std::vector<CDInventoryUniqItemPtr>& SortByIndexUniqItems(int32_t characterId);

  void CheckCollectionStatus(int32_t itemId);

  // The items changed in a way the shown bag lays out again, keeping its scroll (a perfume used).
  void TellItemsChanged() { m_ItemsChanged.Raise(); }
  rt::Sink<void()> OnItemsChanged() { return m_ItemsChanged.GetSink(); }

 private:
  rt::Signal<void()> m_ItemsChanged;
  void AddSplit(int32_t itemId, int32_t count, int32_t state, bool mark);
  void RemoveUniqItems(const UniqItemMap* uniques);
  int32_t dressRoomExpandDataID_ = 0;
  std::weak_ptr<rt::binding::Context> hud_;
  rt::Signal<void(int32_t)> m_SlotCountSet;
};
