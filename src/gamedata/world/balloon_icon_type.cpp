/*
 * Defines table BalloonIconType, with Value as its key column.
 */
#include "gamedata/world/balloon_icon_type.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(BalloonIconType, Value, QM_DBC_COLUMNS_BalloonIconType)

}  // namespace Quenmar::GameData
