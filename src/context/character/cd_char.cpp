#include "context/character/cd_char.h"

#include "context/standin_calls.h"
#include "gamedata/items/item_data.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "runtime/base/members.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Ref_BuffDesc;

RT_RECORD(CDChar, rt::binding::Context)

int32_t SumItemBuff(const std::vector<int32_t>& itemIds, Ref_BuffDesc buffDesc) {
  int32_t sum = 0;
  for (int32_t id : itemIds) {
    const DBC_ItemData* row = DBC_ItemData::GetData(id, false);
    if (!row || !row->BuffDescArray) continue;
    const auto& kinds = *row->BuffDescArray;
    for (size_t i = 0; i < kinds.size() && i < row->BuffDescValueArray.size(); ++i)
      if (kinds[i] == buffDesc) sum += row->BuffDescValueArray[i];
  }
  return sum;
}

void CDChar::SetByDB(const UserProfile*, const proto::Map<int64_t, proto::Obj<UserDressroomItem>>& equipItemDic,
                     const UserAvatar*) {
  QmStandInCalls::Record("CDChar.SetByDB");
  EquipItems.clear();
  if (!equipItemDic) return;
  for (const auto& [key, item] : *equipItemDic)
    if (item) EquipItems[item->equipType] = item;
}

void CDChar::GetEffectBuffItemIDList(std::vector<int32_t>& list) const {
  for (const auto& [slot, item] : EquipItems) {
    if (!item) continue;
    const DBC_ItemData* row = DBC_ItemData::GetData(item->itemId, false);
    if (row && !row->AnimName().empty()) list.push_back(item->itemId);
  }
}

int32_t CDChar::GetBuffValue(Ref_BuffDesc buffDesc) const {
  std::vector<int32_t> ids;
  for (const auto& [slot, item] : EquipItems)
    if (item) ids.push_back(item->itemId);
  return SumItemBuff(ids, buffDesc);
}
