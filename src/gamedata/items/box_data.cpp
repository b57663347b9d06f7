/*
 * Generates the definitions of the box type enum and the BoxData table.
 */
#include "gamedata/items/box_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Type_BoxItemType, QM_ENUM_Type_BoxItemType)

QM_DBC_DEFINE_TABLE(BoxData, BoxId, QM_DBC_COLUMNS_BoxData)

}  // namespace Quenmar::GameData
