#pragma once
// Enumerations of the guild tables.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// The member kinds of a guild.
#define QM_ENUM_Ref_GuildMemberType(X) \
  X(LEADER, 0) \
  X(MEMBER, 1) \
  X(Max, 2) \

QM_DECLARE_ENUM(Ref_GuildMemberType, QM_ENUM_Ref_GuildMemberType)

}  // namespace Quenmar::GameData
