/*
 * Defines the gender enum and the four preset and profile tables from the header's lists, keyed on
 * UserLevel, ItemId, Value and Value.
 */
#include "gamedata/items/preset_tables.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_UserGender, QM_ENUM_Ref_UserGender)

QM_DBC_DEFINE_TABLE(UserPreset, UserLevel, QM_DBC_COLUMNS_UserPreset)
QM_DBC_DEFINE_TABLE(InvenPreset, ItemId, QM_DBC_COLUMNS_InvenPreset)
QM_DBC_DEFINE_TABLE(UserGender, Value, QM_DBC_COLUMNS_UserGender)
QM_DBC_DEFINE_TABLE(UserZodiac, Value, QM_DBC_COLUMNS_UserZodiac)

}  // namespace Quenmar::GameData
