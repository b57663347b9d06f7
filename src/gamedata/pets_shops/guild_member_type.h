#pragma once
// Table GuildMemberType: the member kinds of a guild.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/pets_shops/guild_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_GuildMemberType(C) \
  C(INT, Value, _)

QM_DBC_DECLARE_TABLE(GuildMemberType, REF(Ref_GuildMemberType), QM_DBC_COLUMNS_GuildMemberType,
                     QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
