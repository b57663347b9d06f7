/*
 * Defines the FieldList table from its column list, keyed by FieldId.
 */
#include "gamedata/world/field_list.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(FieldList, FieldId, QM_DBC_COLUMNS_FieldList)

}  // namespace Quenmar::GameData
