/*
 * Defines the GameFeed table from the header's column list, keyed on Value.
 */
#include "gamedata/pets_shops/game_feed.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(GameFeed, Value, QM_DBC_COLUMNS_GameFeed)

}  // namespace Quenmar::GameData
