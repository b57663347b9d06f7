/*
 * Pairs an item's buff kinds with their values and filters preset rows down to worn clothes.
 * IsEffectItem walks the list that ItemBuffs builds, while Merge takes one pair at a time, so a
 * combined list is built by calling it repeatedly on the same vector. No state is kept between
 * calls, and kinds or items whose table lookup finds no row are passed over.
 */
#include "gamedata/items/buff_preset_rules.h"

#include <algorithm>

#include "gamedata/items/item_data.h"
#include "gamedata/items/preset_tables.h"

namespace Quenmar::GameData {

std::vector<QmBuffRules::Buff> QmBuffRules::ItemBuffs(const DBC_ItemData& item) {
  std::vector<Buff> buffs;
  if (!item.BuffDescArray) return buffs;
  const auto& values = item.BuffDescValueArray;
  for (size_t i = 0; i < item.BuffDescArray->size(); ++i)
    buffs.push_back({(*item.BuffDescArray)[i], i < values.size() ? values[i] : 0});
  return buffs;
}

bool QmBuffRules::IsEffectItem(const DBC_ItemData& item) {
  for (const Buff& buff : ItemBuffs(item)) {
    const DBC_BuffDesc* desc = DBC_BuffDesc::GetData(buff.kind, false);
    // The first kind with a row decides, so a FARMEXP buff followed by a BONEEFFECT one gives
    // false.
    if (desc != nullptr) return desc->BuffType == Type_BuffType::BONEEFFECT;
  }
  return false;
}

void QmBuffRules::Merge(std::vector<Buff>& merged, const Buff& buff) {
  const DBC_BuffDesc* desc = DBC_BuffDesc::GetData(buff.kind, false);
  if (desc == nullptr) return;
  if (desc->IsAddRemoveType()) {
    // Equality covers kind and value: 5, 7 and 5 of one such kind leave the entries 5 and 7, where
    // an additive kind would end as a single 17.
    if (std::find(merged.begin(), merged.end(), buff) == merged.end()) merged.push_back(buff);
    return;
  }
  auto it = std::find_if(merged.begin(), merged.end(),
                         [&](const Buff& b) { return b.kind == buff.kind; });
  if (it == merged.end())
    merged.push_back(buff);
  else
    it->value += buff.value;
}

std::vector<const DBC_InvenPreset*> QmPresetRules::WornItems(
    const std::vector<const DBC_InvenPreset*>& rows, int32_t charId) {
  std::vector<const DBC_InvenPreset*> worn;
  for (const DBC_InvenPreset* row : rows) {
    if (row == nullptr || row->CharId() != charId || !row->IsEquip()) continue;
    const DBC_ItemData* item = DBC_ItemData::GetData(row->ItemId(), false);
    if (item != nullptr && item->ItemType == Ref_ItemType::CLOTHITEM) worn.push_back(row);
  }
  return worn;
}

}  // namespace Quenmar::GameData
