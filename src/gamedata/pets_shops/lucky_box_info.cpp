/*
 * Defines LuckyBoxInfo from the header's column list, keyed by LBId.
 */
#include "gamedata/pets_shops/lucky_box_info.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(LuckyBoxInfo, LBId, QM_DBC_COLUMNS_LuckyBoxInfo)

}  // namespace Quenmar::GameData
