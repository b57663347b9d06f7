/*
 * Expands the define macros for the crafting tables; recipes are keyed by CraftId and crafting
 * animations by ItemId.
 */
#include "gamedata/items/crafting_tables.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(CraftingData, CraftId, QM_DBC_COLUMNS_CraftingData)
QM_DBC_DEFINE_TABLE(CraftingAnimData, ItemId, QM_DBC_COLUMNS_CraftingAnimData)
QM_DBC_DEFINE_TABLE(CraftType, Value, QM_DBC_COLUMNS_CraftType)

}  // namespace Quenmar::GameData
