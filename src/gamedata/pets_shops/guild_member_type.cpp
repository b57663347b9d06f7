/*
 * Defines GuildMemberType, keyed by Value, which corresponds to Ref_GuildMemberType members.
 */
#include "gamedata/pets_shops/guild_member_type.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(GuildMemberType, Value, QM_DBC_COLUMNS_GuildMemberType)

}  // namespace Quenmar::GameData
