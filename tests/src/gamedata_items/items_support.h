/*
 * Keeps a macro list of table names and expands it into one call that clears each listed table, so
 * a table added to the list is cleared with no other edit here.
 */
#pragma once
// The item group's tables for the tests: one list to clear and load them all.

#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/items/box_data.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/animation_tables.h"
#include "gamedata/items/preset_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/book_tables.h"
#include "gamedata/items/level_tables.h"

// Entries are bare suffixes with no separators, so the macro passed as X must add the DBC_ prefix
// and its own semicolon or comma. A new entry needs its table's header included above.
#define QM_ITEMS_TEST_TABLES(X) \
  X(ItemData) \
  X(ItemType) \
  X(GroupItemData) \
  X(LimitShareGroup) \
  X(BoxData) \
  X(BuffData) \
  X(BuffDesc) \
  X(CraftingData) \
  X(CraftingAnimData) \
  X(CraftType) \
  X(ReformItemData) \
  X(ExchangeItemData) \
  X(CharData) \
  X(CharPartData) \
  X(CharChangeData) \
  X(AccPartType) \
  X(CharBodyColorSet) \
  X(CharEyeColorSet) \
  X(CharHairColorSet) \
  X(ColorListData) \
  X(FlatColorData) \
  X(AnimationLists) \
  X(AnimChangeList) \
  X(UserPreset) \
  X(InvenPreset) \
  X(UserGender) \
  X(UserZodiac) \
  X(InventoryExpandData) \
  X(DressroomExpandData) \
  X(AvatarInventoryExpandData) \
  X(BookData) \
  X(BookCollection) \
  X(LevelTable) \
  X(RegularData) \
  X(DefaultTodayMessage)

namespace items_test {

// X(BoxData), for one, becomes ::Quenmar::GameData::DBC_BoxData::Clear(); in list order.
// ResetFramework leaves tables alone, so a test needs this call as well.
inline void ClearItemTables() {
#define QM_CLEAR_(T) ::Quenmar::GameData::DBC_##T::Clear();
  QM_ITEMS_TEST_TABLES(QM_CLEAR_)
#undef QM_CLEAR_
}

}  // namespace items_test
