/*
 * Defines the FriendScript table from the header's column list, keyed on FsId.
 */
#include "gamedata/pets_shops/friend_script.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(FriendScript, FsId, QM_DBC_COLUMNS_FriendScript)

}  // namespace Quenmar::GameData
