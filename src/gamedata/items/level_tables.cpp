/*
 * Defines Type_RegularType and the three tables from the header's own lists, keyed on UserLevel,
 * RegularIndex and Id.
 */
#include "gamedata/items/level_tables.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Type_RegularType, QM_ENUM_Type_RegularType)

QM_DBC_DEFINE_TABLE(LevelTable, UserLevel, QM_DBC_COLUMNS_LevelTable)
QM_DBC_DEFINE_TABLE(RegularData, RegularIndex, QM_DBC_COLUMNS_RegularData)
QM_DBC_DEFINE_TABLE(DefaultTodayMessage, Id, QM_DBC_COLUMNS_DefaultTodayMessage)

}  // namespace Quenmar::GameData
