// The local inventory's counts, taking out and the plain add (money items to the wallet and the
// level, the rest stored), each change written to the running command's change log.

#include <vector>

#include "gamedata/items/item_data.h"
#include "network/qm_key_generator.h"
#include "offline/qm_db_affinity.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"

using namespace Quenmar::GameData;

namespace {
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

bool QmDBInventory::SubtractItem(int32_t itemId, int32_t count) {
  const auto* row = DBC_ItemData::GetData(itemId, false);
  if (row && row->IsUnique()) return RemoveUniqItem(itemId, count);
  auto found = m_InventoryItemDict.find(itemId);
  if (found == m_InventoryItemDict.end() || !found->second || found->second->ItemStackCount < count) return false;
  QmDBItem& item = *found->second;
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

bool QmDBInventory::AddMoneyByItemID(int32_t itemId, int32_t count, QmDBUser& dbUser, ResLevelUpInfo* levelUpInfo) {
  const auto* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return true;
  QmDBProfile* profile = dbUser.Profile.get();
  switch (row->ItemType) {
    case Ref_ItemType::MONEYITEM:
      if (profile) {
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
  if (count <= 0 || AddMoneyByItemID(itemId, count, dbUser, levelUpInfo)) return;
  const auto* row = DBC_ItemData::GetData(itemId, false);
  if (row->IsUnique()) {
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
