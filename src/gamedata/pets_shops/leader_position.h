/*
 * Declares the master's positions in nearly the same layout as MemberPosition, with GuildLevel in
 * the place of Req_DPoint.
 */
#pragma once
// Table LeaderPosition: the positions of a guild's master.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

// The buffs are TEXT columns, each followed by its own integer: GM_Buff1 by Value1, GM_Buff2 by
// Value2.
#define QM_DBC_COLUMNS_LeaderPosition(C) \
  C(INT, Pos_Id, _)          \
  C(INT, GuildLevel, _)      \
  C(TEXT, Position_Name, _)  \
  C(TEXT, GM_Buff1, _)       \
  C(INT, Value1, _)          \
  C(TEXT, GM_Buff2, _)       \
  C(INT, Value2, _)          \
  C(TEXT, Desc1, _)          \
  C(TEXT, Desc2, _)          \
  C(TEXT, Icon, _)

QM_DBC_DECLARE_TABLE(LeaderPosition, INT, QM_DBC_COLUMNS_LeaderPosition, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
