// The local perfume slots: using, replacing, removing and clearing expired perfumes.

#include "gamedata/items/item_data.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_perfume.h"

using namespace Quenmar::GameData;

// Starts the slot afresh. Its fields must be set before IsUnlimited is asked, because that call
// takes no argument. An unlimited perfume gets MinValue for both times; a timed one ends buffTime
// seconds after the current UTC time.
void QmDBPerfumeSlot::SetInfo(int32_t itemId, int32_t groupId, int32_t buffTime) {
  ItemId = itemId;
  GroupId = groupId;
  BuffTime = buffTime;
  IsExpired = false;
  if (IsUnlimited()) {
    StartTime = QmTimeSystem::MinValue;
    EndTime = QmTimeSystem::MinValue;
    return;
  }
  StartTime = QmTimeSystem::UtcNow();
  EndTime = StartTime.AddSeconds(buffTime);
}

// Slots is keyed by group, so finding an item means a scan. A miss sets groupId to 0.
bool QmDBPerfume::TryGetGroupId(int32_t itemId, int32_t& groupId) const {
  for (const auto& [group, slot] : Slots)
    if (slot && slot->ItemId == itemId) {
      groupId = group;
      return true;
    }
  groupId = 0;
  return false;
}

int32_t QmDBPerfume::UsePerfume(int32_t itemId, int32_t replaceItemId) {
  // The new item is checked first, so a refused use keeps the perfume it would replace.
  const auto* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return NotPerfumeItem;
  int32_t replaced = 0;
  if (TryGetGroupId(replaceItemId, replaced)) Slots.erase(replaced);
  // A group holds one slot, so a perfume already in the new item's group goes too, whatever
  // replaceItemId names.
  Slots.erase(row->BuffItemGroupId());
  auto slot = std::make_shared<QmDBPerfumeSlot>();
  slot->SetInfo(itemId, row->BuffItemGroupId(), row->BuffTime());
  Slots[row->BuffItemGroupId()] = slot;
  return Success;
}

int32_t QmDBPerfume::RemovePerfume(int32_t itemId) {
  int32_t group = 0;
  if (!TryGetGroupId(itemId, group)) return UnDefinedError;
  Slots.erase(group);
  return Success;
}

int32_t QmDBPerfume::ExpiredPerfume() {
  // Goes by the IsExpired flag alone and does not compare EndTime with the clock. Unlimited slots
  // stay.
  std::erase_if(Slots, [](const auto& entry) { return entry.second && !entry.second->IsUnlimited() && entry.second->IsExpired; });
  return Success;
}
