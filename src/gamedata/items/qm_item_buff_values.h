#pragma once
// The buffs an item row gives: its BuffID entries paired with the BuffValue entries of the same
// index, grouped by buff. One reading for the live contexts and the local records.

#include <cstdint>
#include <map>
#include <vector>

#include "gamedata/items/ref_item_kinds.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}

namespace QmUtil {

std::map<Quenmar::GameData::Ref_BuffDesc, std::vector<int32_t>> GetItemBuffValues(
    const Quenmar::GameData::DBC_ItemData* dbcItemData);

}  // namespace QmUtil
