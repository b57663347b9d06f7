/*
 * Defines GuildLevelTable from the header's column list, keyed by GuildLevel.
 */
#include "gamedata/pets_shops/guild_level_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(GuildLevelTable, GuildLevel, QM_DBC_COLUMNS_GuildLevelTable)

}  // namespace Quenmar::GameData
