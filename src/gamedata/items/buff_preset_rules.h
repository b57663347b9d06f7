#pragma once
// Rules over the buff and new-player preset tables: an item's buff list, effect items, how the
// buffs of several items merge, and the preset clothes worn in account creation.

#include <cstdint>
#include <utility>
#include <vector>

#include "gamedata/items/buff_tables.h"

namespace Quenmar::GameData {

class DBC_ItemData;
class DBC_InvenPreset;

class QmBuffRules {
 public:
  struct Buff {
    Ref_BuffDesc kind = Ref_BuffDesc::Max;
    int32_t value = 0;  // the summed value, or the item id of an item-id kind
    bool operator==(const Buff&) const = default;
  };
  // The item's BuffDesc kinds paired with BuffDescValue by position (0 where it is shorter).
  static std::vector<Buff> ItemBuffs(const DBC_ItemData& item);
  // An effect item: the first of its buff kinds that has a BuffDesc row is a BONEEFFECT kind.
  static bool IsEffectItem(const DBC_ItemData& item);
  // Adds a buff to a merged list: a kind without a BuffDesc row is left out; an additive kind
  // adds into its one entry; an item-id kind (IsAddRemoveType) keeps one entry per value.
  static void Merge(std::vector<Buff>& merged, const Buff& buff);
};

class QmPresetRules {
 public:
  // The preset items account creation puts on a character: the rows of that character marked
  // IsEquip whose item is a clothes item, in table order.
  static std::vector<const DBC_InvenPreset*> WornItems(
      const std::vector<const DBC_InvenPreset*>& rows, int32_t charId);
};

}  // namespace Quenmar::GameData
