/*
 * Defines the RoomList table from its column list, keyed by RoomId.
 */
#include "gamedata/world/room_list.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(RoomList, RoomId, QM_DBC_COLUMNS_RoomList)

}  // namespace Quenmar::GameData
