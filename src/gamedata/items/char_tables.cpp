/*
 * Expands the define macros for the enums and tables of characters, with the key column as each
 * table's second argument.
 */
#include "gamedata/items/char_tables.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

// Uses the same value list as the matching QM_DECLARE_ENUM, so a new entry is added in the header
// only.
QM_DEFINE_ENUM(Type_CharPartType, QM_ENUM_Type_CharPartType)
QM_DEFINE_ENUM(Type_CharChangeSetType, QM_ENUM_Type_CharChangeSetType)
QM_DEFINE_ENUM(Ref_CharChangeData, QM_ENUM_Ref_CharChangeData)

QM_DBC_DEFINE_TABLE(CharData, CharId, QM_DBC_COLUMNS_CharData)
QM_DBC_DEFINE_TABLE(CharPartData, CharPartId, QM_DBC_COLUMNS_CharPartData)
QM_DBC_DEFINE_TABLE(CharChangeData, ChangeSetType, QM_DBC_COLUMNS_CharChangeData)
QM_DBC_DEFINE_TABLE(AccPartType, Value, QM_DBC_COLUMNS_AccPartType)

}  // namespace Quenmar::GameData
