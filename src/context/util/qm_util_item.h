#pragma once
// Item rules of the utility class that many features share: the reward kind of an item, stack
// sizes, item classes, limits by level, buff values and their texts, buff comparison lines and
// the equipment slot of a wearable item.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/util/qm_item_limit.h"
#include "gamedata/items/qm_item_buff_values.h"
#include "offline/qm_db_char.h"
#include "gamedata/items/item_data.h"

namespace Quenmar::GameData {
class DBC_CraftingData;
class DBC_ValueFormatType;
}  // namespace Quenmar::GameData

// One line of a buff comparison list.
struct BuffValueInfo {
  Quenmar::GameData::Ref_BuffDesc BuffDesc = Quenmar::GameData::Ref_BuffDesc::Max;
  int32_t DefaultValue = 0;
  int32_t ChangeValue = 0;
  int32_t ItemId = 0;
  int32_t CurBuffValueStatus = 0;
  // ItemId when the buff's value is an item (value format ITEMNAME), else DefaultValue.
  int32_t GetValue() const;
};


namespace QmUtil {

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Ref_RewardType;

Ref_RewardType GetRewardTypeByItemID(int32_t itemId);
int32_t GetItemMaxStack(const DBC_ItemData* dbcItemData);

bool IsRecipeItem(int32_t ItemId);
bool IsRecipeItem(const DBC_ItemData* dbcItemData);
bool IsAmpouleItem(const DBC_ItemData* dbcItemData);
bool IsPerfumeItem(const DBC_ItemData* dbcItemData);
bool IsTreasureItem(const DBC_ItemData* dbcItemData);
bool IsPetItem(const DBC_ItemData* dbcItemData);

const DBC_ItemData* GetCraftingGetItemData(const Quenmar::GameData::DBC_CraftingData* dbcCraftingData);
std::string GetTitle(int32_t titleID);
std::string GetBuffValueFormat(const Quenmar::GameData::DBC_ValueFormatType* dbValueFormat,
                               int32_t Value);

bool IsEffectBuffItem(const DBC_ItemData* dbcItemData);
void AddBuffValueInfo(std::vector<BuffValueInfo>& buffValueInfos, const DBC_ItemData* dbcItemData);
// Merges one buff into the lines by the two rules of the comparison list (nothing for a buff
// without a BuffDesc row).
void MergeBuffValueInfo(std::vector<BuffValueInfo>& buffValueInfos,
                        Quenmar::GameData::Ref_BuffDesc id, int32_t value);

QmDBChar::eEquip ConvertEquipPart(Quenmar::GameData::Type_ItemCharSkinType skinType,
                                  int32_t accSlotType);

}  // namespace QmUtil
