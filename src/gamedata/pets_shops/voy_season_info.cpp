/*
 * Defines the VoySeasonInfo table from its column list, keyed by SeasonId.
 */
#include "gamedata/pets_shops/voy_season_info.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(VoySeasonInfo, SeasonId, QM_DBC_COLUMNS_VoySeasonInfo)

}  // namespace Quenmar::GameData
