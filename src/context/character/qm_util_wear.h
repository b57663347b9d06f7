#pragma once
// Whether the player's character may wear an item.

namespace Quenmar::GameData {
class DBC_ItemData;
}

namespace QmUtil {

bool IsCanWearItem(const Quenmar::GameData::DBC_ItemData* dbcItemData);

}  // namespace QmUtil
