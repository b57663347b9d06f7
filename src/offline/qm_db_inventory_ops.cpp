// The local inventory's counts, taking out and the plain add (money items to the wallet and the
// level, the rest stored), each change written to the running command's change log.

#include <algorithm>
#include <vector>

#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/items/preset_tables.h"
#include "gamedata/pets_shops/mail_box_enums.h"
#include "network/qm_key_generator.h"
#include "offline/qm_db_affinity.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "offline/qm_net_function_local.h"

using namespace Quenmar::GameData;

namespace {
// Keeps two stores: stacked items by item id in m_InventoryItemDict, and unique pieces by their
// own key in m_InventoryBuffItemDict. The item row's IsUnique picks the store, while money kinds
// are never stored but credited to the profile, level or GFInfo. The adds, removals and sales of
// stored items also note their change in ModifiedInfo when one is set. The add that takes
// ignoreMaxCheck tests capacity first and sends what does not fit to the post box; the plain add
// stores without such a test. Selling takes the item out before the money is credited.
bool IsMoneyItem(const DBC_ItemData& row) {
  switch (row.ItemType) {
    case Ref_ItemType::MONEYITEM:
    case Ref_ItemType::GETGOLDITEM:
    case Ref_ItemType::GETCASHITEM:
    case Ref_ItemType::GETHEARTITEM:
    case Ref_ItemType::GETEXPITEM:
    case Ref_ItemType::GETGFITEM:
      return true;
    default:
      return false;
  }
}
}  // namespace

// Money kinds give false because they are never held here. A unique item is counted piece by
// piece, worn ones included, which differs from GetItemCount; a stacked item is answered from its
// one entry.
bool QmDBInventory::IsEnoughItemCount(int32_t itemId, int32_t count) const {
  const auto* row = DBC_ItemData::GetData(itemId, false);
  if (!row || IsMoneyItem(*row)) return false;
  if (row->IsUnique()) {
    int32_t held = 0;
    for (const auto& [key, item] : m_InventoryBuffItemDict)
      if (item && item->Item_ID == itemId) ++held;
    return held >= count;
  }
  auto found = m_InventoryItemDict.find(itemId);
  return found != m_InventoryItemDict.end() && found->second && found->second->ItemStackCount >= count;
}

// For unique items count means pieces, so the work passes to RemoveUniqItem. A stack smaller than
// count fails before anything is changed.
bool QmDBInventory::SubtractItem(int32_t itemId, int32_t count) {
  const auto* row = DBC_ItemData::GetData(itemId, false);
  if (row && row->IsUnique()) return RemoveUniqItem(itemId, count);
  auto found = m_InventoryItemDict.find(itemId);
  if (found == m_InventoryItemDict.end() || !found->second || found->second->ItemStackCount < count) return false;
  QmDBItem& item = *found->second;
  // Taking the whole stack erases its entry, so no stack of zero stays behind. With 5 held, taking
  // 5 is logged as a removal, while taking 3 is logged as an update from 5 to 2.
  if (item.ItemStackCount == count) {
    m_InventoryItemDict.erase(found);
    if (ModifiedInfo) ModifiedInfo->RemoveItemList.push_back(itemId);
    return true;
  }
  const int32_t before = item.ItemStackCount;
  item.ItemStackCount -= count;
  if (ModifiedInfo) ModifiedInfo->AddUpdateStackList(itemId, before, item.ItemStackCount);
  return true;
}

bool QmDBInventory::RemoveUniqItem(int32_t itemId, int32_t count) {
  // The keys are gathered before anything is erased: erasing inside the loop over the dict would
  // invalidate its iterator, and the full number must be known so that too few pieces fail with
  // none removed.
  std::vector<int64_t> keys;
  for (const auto& [key, item] : m_InventoryBuffItemDict)
    if (item && item->Item_ID == itemId) keys.push_back(key);
  if (static_cast<int64_t>(keys.size()) < count) return false;
  for (int32_t i = 0; i < count; ++i) {
    m_InventoryBuffItemDict.erase(keys[static_cast<size_t>(i)]);
    if (ModifiedInfo) ModifiedInfo->RemoveUniqItemList.push_back(keys[static_cast<size_t>(i)]);
  }
  return true;
}

// The result tells whether the item is of a money kind, not whether something was credited: it
// stays true when the profile, LevelInfo or GFInfo is absent. Callers rely on this to keep such
// items out of the stores. The kinds handled here must match those in IsMoneyItem.
bool QmDBInventory::AddMoneyByItemID(int32_t itemId, int32_t count, QmDBUser& dbUser, ResLevelUpInfo* levelUpInfo) {
  const auto* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return false;
  QmDBProfile* profile = dbUser.Profile.get();
  switch (row->ItemType) {
    case Ref_ItemType::MONEYITEM:
      if (profile) {
        // A MONEYITEM is worth its row's values times count, so one item can pay several
        // currencies at once: 3 items with a gold value of 200 and a heart value of 1 give 600
        // gold and 3 hearts. The other kinds use count itself as the amount.
        profile->AddGold(static_cast<int64_t>(count) * row->GetGoldValue());
        profile->AddCash(count * row->GetPayCashValue());
        profile->AddCashfree(count * row->GetFreeCashValue());
        profile->AddHeart(count * row->GetHeartValue());
      }
      return true;
    case Ref_ItemType::GETGOLDITEM:
      if (profile) profile->AddGold(count);
      return true;
    case Ref_ItemType::GETCASHITEM:
      if (profile) profile->AddCashfree(count);
      return true;
    case Ref_ItemType::GETHEARTITEM:
      if (profile) profile->AddHeart(count);
      return true;
    case Ref_ItemType::GETEXPITEM:
      if (dbUser.LevelInfo) dbUser.LevelInfo->AddUserExp(count, dbUser.Home.get(), levelUpInfo);
      return true;
    case Ref_ItemType::GETGFITEM:
      if (dbUser.GFInfo) dbUser.GFInfo->AddGFExp(row->GFTargetNpcId(), count);
      return true;
    default:
      return false;
  }
}

void QmDBInventory::AddItemToInventory(const std::string& userid, const std::string& comment, int32_t itemId,
                                       int32_t count, QmDBUser& dbUser, ResLevelUpInfo* levelUpInfo) {
  const auto* row = DBC_ItemData::GetData(itemId, false);
  // The order of the tests matters: AddMoneyByItemID has the side effect of paying out, so it runs
  // last, after count and row have passed. When it returns true the item is dealt with and nothing
  // is stored.
  if (count <= 0 || !row || AddMoneyByItemID(itemId, count, dbUser, levelUpInfo)) return;
  if (row->IsUnique()) {
    // Unique items do not stack, so count pieces become count entries, each with a new key of its
    // own.
    for (int32_t i = 0; i < count; ++i) {
      auto item = std::make_shared<QmDBUniqItem>();
      item->Item_UniqueKey = Quenmar::Network::QmKeyGenerator::Instance()->NewKey(userid, comment);
      item->Item_ID = itemId;
      item->SkinColorIdA = row->SkinColorAId();
      item->SkinColorIdB = row->SkinColorBId();
      m_InventoryBuffItemDict[item->Item_UniqueKey] = item;
      if (ModifiedInfo) ModifiedInfo->AddUniqItemList.push_back(item);
    }
    return;
  }
  auto found = m_InventoryItemDict.find(itemId);
  if (found != m_InventoryItemDict.end() && found->second) {
    // The old count is read before the addition because the change log wants both values: 10 held
    // plus 5 is logged as 10 and 15.
    const int32_t before = found->second->ItemStackCount;
    found->second->ItemStackCount += count;
    if (ModifiedInfo) ModifiedInfo->AddUpdateStackList(itemId, before, before + count);
    return;
  }
  auto item = std::make_shared<QmDBItem>();
  item->Item_ID = itemId;
  item->ItemStackCount = count;
  m_InventoryItemDict[itemId] = item;
  if (ModifiedInfo) ModifiedInfo->AddItemList.push_back(item);
}

// ---- capacity and the guarded add ----

namespace {
// The result is above zero for every row, so the slot arithmetic can divide by it. Without a
// positive limit in the row a unique item stacks to 1 and any other to 99.
int32_t MaxStack(const DBC_ItemData* row) {
  if (!row) return 99;
  if (row->IsUnique()) return row->MaxStack() > 0 ? row->MaxStack() : 1;
  return row->MaxStack() > 0 ? row->MaxStack() : 99;
}
}  // namespace

// The id is kept even when it has no row; the slot count then stays at its former value.
void QmDBInventory::SetInventorySlotExpandID(int32_t id) {
  m_InventorySlotExpandID = id;
  if (const auto* row = DBC_InventoryExpandData::GetData(id, false)) m_InventorySlotCount = row->MaxCnt();
}

bool QmDBInventory::IsUniqueItem(int32_t itemId) {
  const auto* row = DBC_ItemData::GetData(itemId, false);
  return row && row->IsUnique();
}

int32_t QmDBInventory::DressRoomSlotCount() const {
  const auto* row = DBC_DressroomExpandData::GetData(DressRoomExpandDataID, false);
  return row ? row->MaxCnt() : 0;
}

bool QmDBInventory::IsAddItemToInventory(int32_t itemId, int32_t count, const QmDBUser& dbUser) const {
  const auto* row = DBC_ItemData::GetData(itemId, false);
  if (!row || IsMoneyItem(*row)) return false;
  if (row->IsUnique()) {
    // Worn pieces stay in m_InventoryBuffItemDict as well, so their number is taken off: they use
    // no dress room place. With 100 places, 103 held and 5 worn, 98 are in use and a further piece
    // fits.
    const int32_t worn = dbUser.Char ? static_cast<int32_t>(dbUser.Char->EquipItemDic.size()) : 0;
    return static_cast<int32_t>(m_InventoryBuffItemDict.size()) - worn < DressRoomSlotCount();
  }
  if (!row->UseSlot()) return true;
  // For a limited item the limit decides alone and the slots are not counted. Reaching the limit
  // exactly is still allowed.
  if (row->IsLimit())
    return QmDBUser::GetItemLimitCount(row->LimitCntLevelArray, row->LimitCntArray) >=
           dbUser.GetItemCurrentCount(itemId, true) + count;
  // Each stack takes as many slots as full stacks plus one for a remainder. With a maximum of 99,
  // 150 held items take 2 slots.
  int32_t used = 0;
  for (const auto& [id, item] : m_InventoryItemDict) {
    if (!item) continue;
    const auto* held = DBC_ItemData::GetData(id, false);
    if (!held || !held->UseSlot()) continue;
    const int32_t m = MaxStack(held);
    used += item->ItemStackCount / m + (item->ItemStackCount % m ? 1 : 0);
  }
  const int32_t m = MaxStack(row);
  auto found = m_InventoryItemDict.find(itemId);
  // Only the last, partly filled slot of the same item has room. With 150 held and a maximum of
  // 99, rest is 51 and room is 48, so adding 48 needs no new slot and adding 60 needs (60 - 48 +
  // 98) / 99 = 1. An exact multiple such as 198 leaves no room.
  const int32_t rest = found != m_InventoryItemDict.end() && found->second ? found->second->ItemStackCount % m : 0;
  const int32_t room = rest > 0 ? m - rest : 0;
  const int32_t needed = count <= room ? 0 : (count - room + m - 1) / m;
  return used + needed <= InventorySlotCount();
}

bool QmDBInventory::AddItemToInventory(const std::string& userid, const std::string& comment, int32_t itemId,
                                       int32_t count, bool ignoreMaxCheck, QmDBUser& dbUser,
                                       ResLevelUpInfo* levelUpInfo) {
  // Adding nothing counts as success here, before the row is even looked up.
  if (count <= 0) return true;
  const auto* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return false;  // nothing to store: a failure, never a silent success
  if (IsMoneyItem(*row)) return AddMoneyByItemID(itemId, count, dbUser, levelUpInfo);
  if (row->IsUnique()) {
    // Each piece meets the test on its own; decide them all before anything changes.
    int32_t fitting = count;
    if (!ignoreMaxCheck) {
      const int32_t worn = dbUser.Char ? static_cast<int32_t>(dbUser.Char->EquipItemDic.size()) : 0;
      // With 100 places, 103 pieces held and 5 worn, free is 2; of 3 new pieces 2 are stored and
      // the third goes to the post box. The clamp keeps an overfull dress room from giving a
      // negative number.
      const int32_t free = DressRoomSlotCount() - (static_cast<int32_t>(m_InventoryBuffItemDict.size()) - worn);
      fitting = std::clamp(free, 0, count);
    }
    // If some piece would need the post box and there is none, the call fails before the first key
    // is made, so no part of the order is stored.
    if (fitting < count && !dbUser.PostBox) return false;
    for (int32_t i = 0; i < count; ++i) {
      auto item = std::make_shared<QmDBUniqItem>();
      item->Item_UniqueKey = Quenmar::Network::QmKeyGenerator::Instance()->NewKey(userid, comment);
      item->Item_ID = itemId;
      if (i < fitting) {
        m_InventoryBuffItemDict[item->Item_UniqueKey] = item;
        if (ModifiedInfo) ModifiedInfo->AddUniqItemList.push_back(item);
      } else {
        dbUser.PostBox->AddPost(Quenmar::GameData::Ref_MailBox::Mailbox_Dressroom_Fail, item);
        if (ModifiedInfo) ModifiedInfo->IsAddPost = true;
      }
    }
    return true;
  }
  // Calls the plain overload, the one without the bool, which stores and logs the items. The
  // capacity test is skipped altogether when ignoreMaxCheck is set.
  if (ignoreMaxCheck || IsAddItemToInventory(itemId, count, dbUser)) {
    AddItemToInventory(userid, comment, itemId, count, dbUser, levelUpInfo);
    return true;
  }
  if (!dbUser.PostBox) return false;
  // A stack is not split: when the whole count does not fit, all of it goes to the post box, even
  // if part would have filled an open slot.
  auto item = std::make_shared<QmDBItem>();
  item->Item_ID = itemId;
  item->ItemStackCount = count;
  dbUser.PostBox->AddPost(Quenmar::GameData::Ref_MailBox::Mailbox_Inven_Fail, item, count);
  if (ModifiedInfo) ModifiedInfo->IsAddPost = true;
  return true;
}

int32_t QmDBInventory::GetItemCount(int32_t itemId, const QmDBUser& dbUser) const {
  const auto* row = DBC_ItemData::GetData(itemId, false);
  if (row && row->IsUnique()) {
    int32_t count = 0;
    for (const auto& [key, item] : m_InventoryBuffItemDict) {
      if (!item || item->Item_ID != itemId) continue;
      // A piece counts as worn when an equipment entry has the same unique key; the item id would
      // not do, as several pieces can share it. Worn pieces are left out of the count.
      bool worn = false;
      if (dbUser.Char)
        for (const auto& [slot, equip] : dbUser.Char->EquipItemDic)
          worn = worn || (equip && equip->Item_UniqueKey == key);
      if (!worn) ++count;
    }
    return count;
  }
  auto held = m_InventoryItemDict.find(itemId);
  return held == m_InventoryItemDict.end() || !held->second ? 0 : held->second->ItemStackCount;
}

// grade is a lower bound, so rows of higher grades are included too. The ids come in table order,
// and the list is empty without a table.
std::vector<int32_t> QmDBInventory::GetGroupItemID(int32_t groupId, int32_t grade) {
  std::vector<int32_t> ids;
  if (const auto* rows = DBC_GroupItemData::GetAll())
    for (const auto& row : *rows)
      if (row && row->ItemGroupId() == groupId && row->Grade() >= grade) ids.push_back(row->ItemId());
  return ids;
}

bool QmDBInventory::SellStackItem(int32_t itemId, int32_t count, QmDBProfile& profile) {
  // The row is read first, so a missing row keeps the items where they are.
  const auto* row = DBC_ItemData::GetData(itemId, false);
  if (count <= 0 || !row) return false;
  // SubtractItem also checks the amount held, so a sale of more than is there fails before money
  // is paid. The price is then computed in 64 bits.
  if (!SubtractItem(itemId, count)) return false;
  QmNetFunction::AddMoney(&profile, row->SellPriceType, int64_t{count} * row->SellPriceValue());
  return true;
}

bool QmDBInventory::SellUniqItem(int64_t uniqueKey, QmDBProfile& profile) {
  auto held = m_InventoryBuffItemDict.find(uniqueKey);
  if (held == m_InventoryBuffItemDict.end()) return false;
  // The id must be copied before the erase, which may free the piece that held points to.
  const int32_t itemId = held->second ? held->second->Item_ID : 0;
  m_InventoryBuffItemDict.erase(held);
  if (const auto* row = DBC_ItemData::GetData(itemId, false))
    QmNetFunction::AddMoney(&profile, row->SellPriceType, row->SellPriceValue());
  if (ModifiedInfo) ModifiedInfo->RemoveUniqItemList.push_back(uniqueKey);
  return true;
}

// Starts the inventory over from the tables. dbUser.Char must already be set up, since its Char_ID
// selects the starting clothes and it receives the pieces to wear.
void QmDBInventory::InitByServer(const std::string& userid, QmDBUser& dbUser) {
  m_InventoryItemDict.clear();
  m_InventoryBuffItemDict.clear();
  // The first row whose price type is DEFAULT gives the starting size; the dress room below is
  // chosen the same way.
  if (const auto* rows = DBC_InventoryExpandData::GetAll())
    for (const auto* row : *rows)
      if (row && row->BuyPriceType == Ref_PriceType::DEFAULT) {
        SetInventorySlotExpandID(row->InvenId());
        break;
      }
  if (const auto* rows = DBC_DressroomExpandData::GetAll())
    for (const auto* row : *rows)
      if (row && row->BuyPriceType == Ref_PriceType::DEFAULT) {
        DressRoomExpandDataID = row->DressroomId();
        break;
      }
  const auto* presets = DBC_InvenPreset::GetAll();
  if (!presets) return;
  const int32_t character = dbUser.Char ? dbUser.Char->Char_ID : 0;
  for (const auto* preset : *presets) {
    const auto* row = preset ? DBC_ItemData::GetData(preset->ItemId(), false) : nullptr;
    if (!row) continue;
    if (row->ItemType != Ref_ItemType::CLOTHITEM) {
      // Presets other than clothes go through the plain add, so capacity is not tested and money
      // presets are paid out.
      AddItemToInventory(userid, "DBC_InvenPreset", preset->ItemId(), preset->ItemValue(), dbUser, nullptr);
      continue;
    }
    if (preset->CharId() != character) continue;
    for (int32_t i = 0; i < preset->ItemValue(); ++i) {
      // Clothes are built here instead of by the add because the new piece itself is needed for
      // AddEquipItem. That call copies it, so the worn entry and the held piece are separate
      // objects joined by the unique key.
      auto item = std::make_shared<QmDBUniqItem>();
      item->Item_UniqueKey = Quenmar::Network::QmKeyGenerator::Instance()->NewKey(userid, "DBC_InvenPreset");
      item->Item_ID = preset->ItemId();
      item->SkinColorIdA = row->SkinColorAId();
      item->SkinColorIdB = row->SkinColorBId();
      m_InventoryBuffItemDict[item->Item_UniqueKey] = item;
      if (preset->IsEquip() && dbUser.Char) dbUser.Char->AddEquipItem(*item);
    }
  }
}

// Frees the held pieces from a preset by setting their AvatarId to 0. The pieces stay in the
// inventory and the character's equipment is not touched.
void QmDBInventory::UnequipByAvatarId(int32_t avatarId) {
  for (auto& [key, item] : m_InventoryBuffItemDict)
    if (item && item->AvatarId == avatarId) item->AvatarId = 0;
}
