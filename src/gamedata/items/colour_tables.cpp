/*
 * Expands the define macros for the colour enums and tables, with the key column as each table's
 * second argument.
 */
#include "gamedata/items/colour_tables.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

// Takes the value list from the header, so numbers are changed there and not here.
QM_DEFINE_ENUM(Type_FlatColorType, QM_ENUM_Type_FlatColorType)
QM_DEFINE_ENUM(Type_FlatColorSystemType, QM_ENUM_Type_FlatColorSystemType)

QM_DBC_DEFINE_TABLE(CharBodyColorSet, BodyColorID, QM_DBC_COLUMNS_CharBodyColorSet)
QM_DBC_DEFINE_TABLE(CharEyeColorSet, EyeColorID, QM_DBC_COLUMNS_CharEyeColorSet)
QM_DBC_DEFINE_TABLE(CharHairColorSet, HairColorID, QM_DBC_COLUMNS_CharHairColorSet)
QM_DBC_DEFINE_TABLE(ColorListData, ColorId, QM_DBC_COLUMNS_ColorListData)
QM_DBC_DEFINE_TABLE(FlatColorData, fc_Id, QM_DBC_COLUMNS_FlatColorData)

}  // namespace Quenmar::GameData
