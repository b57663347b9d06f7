#pragma once
// The entries of the player's item store: a stack of countable units and one dress-room piece
// with its own server key and dye colours. The inventory owns and arranges them; the post box,
// the worn-item class and many windows hold or derive from them.

#include <cstdint>
#include <memory>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

struct UserStackItem;
struct UserDressroomItem;
struct QmDBItem;
struct QmDBUniqItem;
namespace Quenmar::GameData {
class DBC_ItemData;
}

// Flags of an entry's state.
enum eItemState : int32_t {
  eItemState_None = 0,
  eItemState_IsUseItem = 1,
  eItemState_IsCheckEndBuff = 2,
  eItemState_IsEquip = 4,
  eItemState_IsWear = 8,
  eItemState_IsPost = 16,
  eItemState_IsGetItem = 32,
  eItemState_IsFood = 64,
  eItemState_IsSoldOut_LuckyBox = 128,
};

// The accessory slot a piece sits in.
enum class Type_AccessorySlot : int32_t { NONE = 0, ACC_SLOT_1 = 1, ACC_SLOT_2, ACC_SLOT_3, ACC_SLOT_4 };

class CDInventoryItem : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDInventoryItem);
  CDInventoryItem() = default;
  CDInventoryItem(int32_t itemId, int32_t count) { SetItem_ID(itemId), SetItem_Count(count); }

  int64_t Item_ClientKey = 0;
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, Item_ID)
  QM_BINDABLE(PropertyInt, int32_t, Item_Count, 1)
  std::string ItemName;
  int32_t ItemState = eItemState_None;
  bool IsEmpty = false;

  // The item's table row, looked up on first read and kept (none without a row).
  const Quenmar::GameData::DBC_ItemData* ItemData() const;

  // A new entry of the same class holding a copy (new marks and the cached row excepted).
  virtual std::shared_ptr<CDInventoryItem> Clone() const;
  // Copies into dest when dest is of this class or one derived from it; else nothing.
  virtual void CopyTo(CDInventoryItem& dest) const;

 protected:
  void CopyBaseTo(CDInventoryItem& dest) const;

 private:
  mutable const Quenmar::GameData::DBC_ItemData* itemData_ = nullptr;
  mutable bool itemDataRead_ = false;
};

class CDInventoryStackItem : public CDInventoryItem {
 public:
  RT_DESCRIBED_VIRTUAL(CDInventoryStackItem);
  using CDInventoryItem::CDInventoryItem;
  int32_t Item_TypeSortIndex = 0;
  int32_t Item_SortIndex = 0;

  bool isShowNewMark() const { return newMark_; }
  void IsShowNewMarkInInventory(bool value) { newMark_ = value; }

  void SetByDB(const UserStackItem& item);
  // The local record's same-named members (item id and state; the count is the caller's).
  void SetByDB(const QmDBItem& item);
  std::shared_ptr<CDInventoryItem> Clone() const override;
  void CopyTo(CDInventoryItem& dest) const override;

 private:
  bool newMark_ = false;
};

class CDInventoryUniqItem : public CDInventoryItem {
 public:
  RT_DESCRIBED_VIRTUAL(CDInventoryUniqItem);
  int64_t Item_UniqueKey = 0;
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, SkinColorIdA)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, SkinColorIdB)
  int64_t BuffEndTime = 0;  // ticks of the date-time; 0 = none
  Type_AccessorySlot AccessorySlot = Type_AccessorySlot::NONE;
  int32_t AvatarId = 0;  // the avatar preset wearing the piece; 0 = none
  bool IsEquipItem() const { return AvatarId != 0; }

  bool isShowNewItemMark() const { return newMark_; }
  void IsShowNewItemMark(bool value) { newMark_ = value; }

  std::shared_ptr<CDInventoryItem> Clone() const override;
  void CopyTo(CDInventoryItem& dest) const override;
  // Refreshes the piece from the server's record (colour 0 on a dyeable layer: the row's own).
  virtual void SetByDB(const UserDressroomItem& item);
  // A copy of the local record's same-named members (no colour defaults; the count stays 1).
  void SetByDB(const QmDBUniqItem& item);
  virtual void OnChangeSkinColorID() {}

 protected:
  void CopyUniqTo(CDInventoryUniqItem& dest) const;

 private:
  bool newMark_ = false;
};

using CDInventoryStackItemPtr = std::shared_ptr<CDInventoryStackItem>;
using CDInventoryUniqItemPtr = std::shared_ptr<CDInventoryUniqItem>;
