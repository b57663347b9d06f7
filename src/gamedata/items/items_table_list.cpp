/*
 * Gathers the descriptions of the item and avatar tables into one fixed list and hands it out as a
 * span, so a caller can walk the tables without naming their classes. Each entry is the address of
 * the object that the table class's TableInfo() returns, which is why the header of each listed
 * table is included above. Declaring and defining a table does not put it in this list; it needs
 * its own entry in the array.
 */
#include "gamedata/framework/dbc_column.h"
#include "gamedata/items/animation_tables.h"
#include "gamedata/items/book_tables.h"
#include "gamedata/items/box_data.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/items/level_tables.h"
#include "gamedata/items/preset_tables.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/tables/dbc_table_list.h"

namespace Quenmar::GameData {

// The item and avatar tables, in the order of their descriptions.
std::span<const DBC_TableInfo* const> DBC_ItemTables() {
  // Static because the span does not own its elements: an ordinary local array would be gone once
  // the function returned, leaving the caller with a dangling view.
  static const DBC_TableInfo* const tables[] = {
      &DBC_ItemData::TableInfo(),
      &DBC_ItemType::TableInfo(),
      &DBC_GroupItemData::TableInfo(),
      &DBC_LimitShareGroup::TableInfo(),
      &DBC_BoxData::TableInfo(),
      &DBC_BuffData::TableInfo(),
      &DBC_BuffDesc::TableInfo(),
      &DBC_CraftingData::TableInfo(),
      &DBC_CraftingAnimData::TableInfo(),
      &DBC_CraftType::TableInfo(),
      &DBC_ReformItemData::TableInfo(),
      &DBC_ExchangeItemData::TableInfo(),
      &DBC_CharData::TableInfo(),
      &DBC_CharPartData::TableInfo(),
      &DBC_CharChangeData::TableInfo(),
      &DBC_AccPartType::TableInfo(),
      &DBC_CharBodyColorSet::TableInfo(),
      &DBC_CharEyeColorSet::TableInfo(),
      &DBC_CharHairColorSet::TableInfo(),
      &DBC_ColorListData::TableInfo(),
      &DBC_FlatColorData::TableInfo(),
      &DBC_AnimationLists::TableInfo(),
      &DBC_AnimChangeList::TableInfo(),
      &DBC_UserPreset::TableInfo(),
      &DBC_InvenPreset::TableInfo(),
      &DBC_UserGender::TableInfo(),
      &DBC_UserZodiac::TableInfo(),
      &DBC_InventoryExpandData::TableInfo(),
      &DBC_DressroomExpandData::TableInfo(),
      &DBC_AvatarInventoryExpandData::TableInfo(),
      &DBC_BookData::TableInfo(),
      &DBC_BookCollection::TableInfo(),
      &DBC_LevelTable::TableInfo(),
      &DBC_RegularData::TableInfo(),
      &DBC_DefaultTodayMessage::TableInfo(),
  };
  // The array converts to a span that takes its length from the array type, so a new entry needs
  // no count changed.
  return tables;
}

}  // namespace Quenmar::GameData
