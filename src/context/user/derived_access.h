#pragma once
// The derived game-data answers the player model reads (share groups, user preset, deco bonus
// rate, expansions, next grade), in the shapes its queries use; they come from QmNetGameData.

#include <cstdint>
#include <vector>

namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_LimitShareGroup;
}

namespace QmDerivedAccess {
// The listed rows of a limit-share group (none for group 0 or an unknown group).
std::vector<const Quenmar::GameData::DBC_LimitShareGroup*> GetLimitShareDatas(int32_t lsgId);
// The item's weight in the group; 1 when the group has no row for the item.
int32_t GetLimitShareGroupCount(int32_t lsgId, int32_t itemId);
const Quenmar::GameData::DBC_LimitShareGroup* GetLimitShareGroupData(int32_t lsgId, int32_t itemId);
// The deco point every player starts with.
int32_t UserPresetDecoPoint();
int32_t GetDecoBonusRate(int32_t currentDeco);
bool IsNextInventoryExpandData(int32_t currentExpandId);
bool IsNextDressRoomExpandData(int32_t currentExpandId);
// -1 without the group, 0 without an item of that grade (or a hidden one), else its id.
int32_t GetNextGradeItemID(int32_t itemGroupId, int32_t itemGrade);
// Whether an item belongs in a market item-picker tab.
bool IsAddItemByTap(int32_t tab, const Quenmar::GameData::DBC_ItemData* item);
}  // namespace QmDerivedAccess
