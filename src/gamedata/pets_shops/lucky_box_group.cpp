/*
 * Defines LuckyBoxGroup, keyed by LBGroupIndex rather than by LBGroupId or LBId.
 */
#include "gamedata/pets_shops/lucky_box_group.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(LuckyBoxGroup, LBGroupIndex, QM_DBC_COLUMNS_LuckyBoxGroup)

}  // namespace Quenmar::GameData
