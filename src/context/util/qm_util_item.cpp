/*
 * Answers questions about items from their game-data rows: reward kind, stack limit, item class,
 * buff lines and texts, and equipment slot. The functions that take a row pointer accept null and
 * give a neutral answer for it. For buff lists, AddBuffValueInfo walks an item's buffs and hands
 * each to MergeBuffValueInfo, which extends a line or appends one; BuffValueInfo::GetValue then
 * picks the field to read. The list belongs to the caller, so several items can be merged into it
 * one after another.
 */
#include "context/util/qm_util_item.h"

#include "foundation/util/qm_util_time.h"
#include "gamedata/derived/recipe_item.h"
#include "gamedata/items/buff_preset_rules.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/tables/value_format_type.h"
#include "gamedata/world/achieve_info_table.h"
#include "runtime/base/format.h"

using namespace Quenmar::GameData;

// The buff row is looked up on each call; a line whose BuffDesc has no row falls back to
// DefaultValue.
int32_t BuffValueInfo::GetValue() const {
  const DBC_BuffDesc* desc = DBC_BuffDesc::GetData(BuffDesc, false);
  if (desc != nullptr && desc->ValueFormat == Ref_ValueFormatType::ITEMNAME) return ItemId;
  return DefaultValue;
}

namespace QmUtil {

namespace {

// UseAloneType counts only on a USEITEM whose UseType is ALONE, so the same value on another kind
// of item does not match.
bool IsUseAlone(const DBC_ItemData* item, Type_ItemUseAloneType kind) {
  return item != nullptr && item->ItemType == Ref_ItemType::USEITEM &&
         item->UseType == Type_ItemUseType::ALONE && item->UseAloneType == kind;
}

}  // namespace

Ref_RewardType GetRewardTypeByItemID(int32_t itemId) {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId);
  if (item == nullptr) return Ref_RewardType::NONE;
  switch (item->ItemType) {
    case Ref_ItemType::MONEYITEM:
      // MONEYITEM also covers pets: a pet id of 1 or more is rewarded as an item, anything lower
      // as gold. IsPetItem draws the same line.
      return item->GetPetId() >= 1 ? Ref_RewardType::ITEM : Ref_RewardType::GOLD;
    case Ref_ItemType::GETGOLDITEM:
      return Ref_RewardType::GOLD;
    case Ref_ItemType::GETCASHITEM:
      return Ref_RewardType::CASH;
    case Ref_ItemType::GETHEARTITEM:
      return Ref_RewardType::HEART;
    case Ref_ItemType::GETGFITEM:
      return Ref_RewardType::GOODFEELING;
    default:
      return Ref_RewardType::ITEM;
  }
}

int32_t GetItemMaxStack(const DBC_ItemData* dbcItemData) {
  if (dbcItemData == nullptr) return 99;
  // An explicit limit wins even over uniqueness: a unique item with MaxStack 5 stacks to 5. With
  // MaxStack 0 a unique item stacks to 1 and any other to 99.
  if (dbcItemData->MaxStack() != 0) return dbcItemData->MaxStack();
  return dbcItemData->IsUnique() ? 1 : 99;
}

bool IsRecipeItem(int32_t ItemId) {
  if (ItemId == 0) return false;
  return IsRecipeItem(DBC_ItemData::GetData(ItemId));
}

bool IsRecipeItem(const DBC_ItemData* dbcItemData) {
  return dbcItemData != nullptr && IsRecipeItemRow(*dbcItemData);
}

bool IsAmpouleItem(const DBC_ItemData* dbcItemData) {
  return IsUseAlone(dbcItemData, Type_ItemUseAloneType::AMPLEPOTION);
}

bool IsPerfumeItem(const DBC_ItemData* dbcItemData) {
  return IsUseAlone(dbcItemData, Type_ItemUseAloneType::USETOME);
}

bool IsTreasureItem(const DBC_ItemData* dbcItemData) {
  return IsUseAlone(dbcItemData, Type_ItemUseAloneType::BOXITEM);
}

bool IsPetItem(const DBC_ItemData* dbcItemData) {
  return dbcItemData != nullptr && dbcItemData->ItemType == Ref_ItemType::MONEYITEM &&
         dbcItemData->GetPetId() > 0;
}

const DBC_ItemData* GetCraftingGetItemData(const DBC_CraftingData* dbcCraftingData) {
  if (dbcCraftingData == nullptr) return nullptr;
  // Only the first produced item counts. An empty list turns into id 0, which goes through the
  // same lookup.
  const int32_t id =
      dbcCraftingData->GetItemIdArray.empty() ? 0 : dbcCraftingData->GetItemIdArray.front();
  return DBC_ItemData::GetData(id, false);
}

std::string GetTitle(int32_t titleID) {
  if (titleID <= 0) return {};
  const DBC_AchieveInfoTable* row = DBC_AchieveInfoTable::GetData(titleID);
  return row != nullptr ? row->TitleName() : std::string();
}

std::string GetBuffValueFormat(const DBC_ValueFormatType* dbValueFormat, int32_t Value) {
  // A missing format becomes -1 so that it ends in the default case as a plain number; the cases
  // that dereference dbValueFormat rely on that.
  const int32_t kind = dbValueFormat != nullptr ? dbValueFormat->Value() : -1;
  switch (static_cast<Ref_ValueFormatType>(kind)) {
    case Ref_ValueFormatType::TIME:
      return GetLabelTime(Value, false);
    case Ref_ValueFormatType::PERCENT:
    case Ref_ValueFormatType::COUNT:
      // The value goes in as text, so a number format inside {0} does not apply.
      return rt::Format(dbValueFormat->ValueFormat(), {std::to_string(Value)});
    case Ref_ValueFormatType::ITEMNAME: {
      const DBC_ItemData* item = DBC_ItemData::GetData(Value);
      if (item == nullptr) return {};
      return rt::Format(dbValueFormat->ValueFormat(), {item->Name()});
    }
    case Ref_ValueFormatType::TIME100:
      // The value is in hundredths, so 250 is shown as 2.5.
      return GetLabelTimeToFloat(static_cast<float>(Value) / 100.0f, false);
    default:
      return std::to_string(Value);
  }
}

bool IsEffectBuffItem(const DBC_ItemData* dbcItemData) {
  return dbcItemData != nullptr && QmBuffRules::IsEffectItem(*dbcItemData);
}

void MergeBuffValueInfo(std::vector<BuffValueInfo>& buffValueInfos, Ref_BuffDesc id,
                        int32_t value) {
  const DBC_BuffDesc* desc = DBC_BuffDesc::GetData(id, false);
  if (desc == nullptr) return;
  // Values of this type are not added up; each goes into the ItemId of its own line. The duplicate
  // check compares through GetValue, which reads ItemId when the buff's format is ITEMNAME: there
  // a second 11 changes nothing, while a 12 gets a new line.
  if (desc->IsAddRemoveType()) {
    for (const BuffValueInfo& line : buffValueInfos)
      if (line.BuffDesc == id && line.GetValue() == value) return;
    BuffValueInfo line;
    line.BuffDesc = id;
    line.ItemId = value;
    buffValueInfos.push_back(line);
    return;
  }
  // Any other buff has one line per id that sums its values: 5 and then 3 leave one line with 8.
  // Lines keep the order in which their buffs first came.
  for (BuffValueInfo& line : buffValueInfos) {
    if (line.BuffDesc == id) {
      line.DefaultValue += value;
      return;
    }
  }
  BuffValueInfo line;
  line.BuffDesc = id;
  line.DefaultValue = value;
  buffValueInfos.push_back(line);
}

void AddBuffValueInfo(std::vector<BuffValueInfo>& buffValueInfos, const DBC_ItemData* dbcItemData) {
  // A NULL cell leaves the buff list absent: it reads as no buffs.
  if (dbcItemData == nullptr || !dbcItemData->BuffDescArray) return;
  // Ids and values are paired by index, and an id beyond the end of the values counts as 0: ids 7
  // and 9 with the single value 10 merge 7 with 10 and 9 with 0.
  const auto& ids = *dbcItemData->BuffDescArray;
  const auto& values = dbcItemData->BuffDescValueArray;
  for (size_t i = 0; i < ids.size(); ++i)
    MergeBuffValueInfo(buffValueInfos, ids[i], i < values.size() ? values[i] : 0);
}

// Max means that the item has no equipment slot, so test for it before using the result as a slot.
QmDBChar::eEquip ConvertEquipPart(Type_ItemCharSkinType skinType, int32_t accSlotType) {
  switch (skinType) {
    case Type_ItemCharSkinType::EYE:
      return QmDBChar::eEquip::Eye;
    case Type_ItemCharSkinType::HAIR:
      return QmDBChar::eEquip::Hair;
    case Type_ItemCharSkinType::CLOTHES:
      return QmDBChar::eEquip::Clothes;
    case Type_ItemCharSkinType::ZACC:
      // Accessory slots count from 1 and map to consecutive enum values, so slot 3 becomes
      // Accessory1 + 2. The four accessory enumerators must stay adjacent and in order.
      if (accSlotType >= 1 && accSlotType <= 4)
        return static_cast<QmDBChar::eEquip>(static_cast<int32_t>(QmDBChar::eEquip::Accessory1) +
                                             accSlotType - 1);
      return QmDBChar::eEquip::Max;
    default:
      return QmDBChar::eEquip::Max;
  }
}

}  // namespace QmUtil
