/*
 * Fills, copies and refreshes item entries of three kinds: the plain item, the stack and the
 * dress-room piece. Writes to the id and the dye colours go through setters, because the id guards
 * a cached table row and each colour write calls a hook. Clone makes a fresh entry and runs the
 * same copy helpers as CopyTo, so both carry the same fields.
 */
#include "context/inventory/cd_inventory_item.h"

#include "gamedata/items/item_data.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"

using Quenmar::GameData::DBC_ItemData;

RT_RECORD(CDInventoryItem, rt::binding::Context, QM_BIND_FIELD(Item_ID),
          RT_FIELD_AS("ItemCountProperty", _privateItem_CountProperty))
RT_RECORD(CDInventoryStackItem, CDInventoryItem)
RT_RECORD(CDInventoryUniqItem, CDInventoryItem, QM_BIND_FIELD(SkinColorIdA),
          QM_BIND_FIELD(SkinColorIdB))

void CDInventoryItem::SetItem_ID(int32_t value) {
  // A new id makes the kept row stale, so the next ItemData() looks it up again; writing the same
  // id keeps it.
  if (value != Item_ID()) itemDataRead_ = false;
  _privateItem_IDProperty.SetValue(value);
}

const DBC_ItemData* CDInventoryItem::ItemData() const {
  // The flag, not the pointer, marks the lookup as done, so an id without a row is not searched
  // for on every read.
  if (!itemDataRead_) {
    itemData_ = DBC_ItemData::GetData(Item_ID());
    itemDataRead_ = true;
  }
  return itemData_;
}

void CDInventoryItem::CopyBaseTo(CDInventoryItem& dest) const {
  dest.Item_ClientKey = Item_ClientKey;
  dest.SetItem_ID(Item_ID());
  dest.ItemState = ItemState;
  dest.IsEmpty = IsEmpty;
  dest.ItemName = ItemName;
  dest.SetItem_Count(Item_Count());
}

std::shared_ptr<CDInventoryItem> CDInventoryItem::Clone() const {
  auto copy = std::make_shared<CDInventoryItem>();
  CopyBaseTo(*copy);
  return copy;
}

void CDInventoryItem::CopyTo(CDInventoryItem& dest) const { CopyBaseTo(dest); }

// ---- Stacks

void CDInventoryStackItem::SetByDB(const UserStackItem& item) {
  // Client key, state and sort indexes are left as they were.
  SetItem_ID(item.itemId);
  SetItem_Count(item.count);
}

std::shared_ptr<CDInventoryItem> CDInventoryStackItem::Clone() const {
  auto copy = std::make_shared<CDInventoryStackItem>();
  CopyTo(*copy);
  return copy;
}

void CDInventoryStackItem::CopyTo(CDInventoryItem& dest) const {
  auto* stack = dynamic_cast<CDInventoryStackItem*>(&dest);
  if (!stack) return;
  CopyBaseTo(*stack);
  stack->Item_TypeSortIndex = Item_TypeSortIndex;
  stack->Item_SortIndex = Item_SortIndex;
}

// ---- Dress-room pieces

void CDInventoryUniqItem::SetSkinColorIdA(int32_t value) {
  // The hook runs even when the value is unchanged. When both colours are set, its first call
  // still sees the old B.
  _privateSkinColorIdAProperty.SetValue(value);
  OnChangeSkinColorID();
}

void CDInventoryUniqItem::SetSkinColorIdB(int32_t value) {
  _privateSkinColorIdBProperty.SetValue(value);
  OnChangeSkinColorID();
}

void CDInventoryUniqItem::CopyUniqTo(CDInventoryUniqItem& dest) const {
  CopyBaseTo(dest);
  dest.Item_UniqueKey = Item_UniqueKey;
  dest.BuffEndTime = BuffEndTime;
  dest.AccessorySlot = AccessorySlot;
  dest.AvatarId = AvatarId;
  dest.SetSkinColorIdA(SkinColorIdA());
  dest.SetSkinColorIdB(SkinColorIdB());
}

std::shared_ptr<CDInventoryItem> CDInventoryUniqItem::Clone() const {
  auto copy = std::make_shared<CDInventoryUniqItem>();
  CopyUniqTo(*copy);
  return copy;
}

void CDInventoryUniqItem::CopyTo(CDInventoryItem& dest) const {
  if (auto* unique = dynamic_cast<CDInventoryUniqItem*>(&dest)) CopyUniqTo(*unique);
}

void CDInventoryUniqItem::SetByDB(const UserDressroomItem& item) {
  Item_UniqueKey = item.id;
  SetItem_ID(item.itemId);
  SetSkinColorIdA(item.skinColorIdA);
  SetSkinColorIdB(item.skinColorIdB);
  AccessorySlot = static_cast<Type_AccessorySlot>(item.slot);
  AvatarId = item.avatarId;
  // Needs the new id set above. With a sent colour A of 0 and a row colour of 7, a dyeable layer
  // ends at 7; a layer that can't be dyed keeps 0.
  if (const DBC_ItemData* row = ItemData()) {
    if (row->IsSkinColorA() && SkinColorIdA() < 1) SetSkinColorIdA(row->SkinColorAId());
    if (row->IsSkinColorB() && SkinColorIdB() < 1) SetSkinColorIdB(row->SkinColorBId());
  }
}
