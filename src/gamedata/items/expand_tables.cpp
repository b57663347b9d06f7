/*
 * Defines the three expansion tables by expanding the header's column lists, each with its id
 * column named as the key.
 */
#include "gamedata/items/expand_tables.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(InventoryExpandData, InvenId, QM_DBC_COLUMNS_InventoryExpandData)
QM_DBC_DEFINE_TABLE(DressroomExpandData, DressroomId, QM_DBC_COLUMNS_DressroomExpandData)
QM_DBC_DEFINE_TABLE(AvatarInventoryExpandData, AvatarId, QM_DBC_COLUMNS_AvatarInventoryExpandData)

}  // namespace Quenmar::GameData
