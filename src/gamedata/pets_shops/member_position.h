/*
 * Declares the positions of ordinary members in nearly the same layout as LeaderPosition, with
 * Req_DPoint in the place of GuildLevel.
 */
#pragma once
// Table MemberPosition: the positions of a guild's other members.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

// Each TEXT buff column is followed by its integer: Member_Buff1 by Value1, Member_Buff2 by
// Value2.
#define QM_DBC_COLUMNS_MemberPosition(C) \
  C(INT, Pos_Id, _)          \
  C(INT, Req_DPoint, _)      \
  C(TEXT, Position_Name, _)  \
  C(TEXT, Member_Buff1, _)   \
  C(INT, Value1, _)          \
  C(TEXT, Member_Buff2, _)   \
  C(INT, Value2, _)          \
  C(TEXT, Desc1, _)          \
  C(TEXT, Desc2, _)          \
  C(TEXT, Icon, _)

QM_DBC_DECLARE_TABLE(MemberPosition, INT, QM_DBC_COLUMNS_MemberPosition, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
