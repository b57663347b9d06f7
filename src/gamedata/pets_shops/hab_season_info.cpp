/*
 * Defines HabSeasonInfo from the column list in its header, keyed by SeasonId.
 */
#include "gamedata/pets_shops/hab_season_info.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(HabSeasonInfo, SeasonId, QM_DBC_COLUMNS_HabSeasonInfo)

}  // namespace Quenmar::GameData
