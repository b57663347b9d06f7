/*
 * Defines Ref_GuildMemberType from the value list that also declares it.
 */
#include "gamedata/pets_shops/guild_enums.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_GuildMemberType, QM_ENUM_Ref_GuildMemberType)

}  // namespace Quenmar::GameData
