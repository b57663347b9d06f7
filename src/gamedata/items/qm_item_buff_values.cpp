/*
 * Walks an item row's two buff lists side by side and collects the amounts under each buff kind; a
 * null row gives an empty map.
 */
#include "gamedata/items/qm_item_buff_values.h"

#include <cstddef>

#include "gamedata/items/item_data.h"

namespace QmUtil {

std::map<Quenmar::GameData::Ref_BuffDesc, std::vector<int32_t>> GetItemBuffValues(
    const Quenmar::GameData::DBC_ItemData* dbcItemData) {
  std::map<Quenmar::GameData::Ref_BuffDesc, std::vector<int32_t>> values;
  if (dbcItemData == nullptr) return values;
  const auto& ids = dbcItemData->BuffIDArray;
  const auto& amounts = dbcItemData->BuffValueArray;
  // Stops at the shorter list, so an id without an amount is dropped: ids 5, 5, 1 with amounts 10,
  // 20 give one entry, 5 with {10, 20}. A repeated buff keeps its amounts apart in list order,
  // unsummed.
  for (std::size_t i = 0; i < ids.size() && i < amounts.size(); ++i)
    values[static_cast<Quenmar::GameData::Ref_BuffDesc>(ids[i])].push_back(amounts[i]);
  return values;
}

}  // namespace QmUtil
