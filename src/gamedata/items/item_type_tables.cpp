/*
 * Defines the grade enum and three tables, each keyed by its first column: Value, ItemGroupId and
 * LsgIndex respectively.
 */
#include "gamedata/items/item_type_tables.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Type_ItemGradeType, QM_ENUM_Type_ItemGradeType)

QM_DBC_DEFINE_TABLE(ItemType, Value, QM_DBC_COLUMNS_ItemType)
QM_DBC_DEFINE_TABLE(GroupItemData, ItemGroupId, QM_DBC_COLUMNS_GroupItemData)
QM_DBC_DEFINE_TABLE(LimitShareGroup, LsgIndex, QM_DBC_COLUMNS_LimitShareGroup)

}  // namespace Quenmar::GameData
