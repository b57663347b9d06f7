#pragma once
// Table GuildLevelTable: one row per guild level: experience, member capacity and benefit.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_GuildLevelTable(C) \
  C(INT, GuildLevel, _)     \
  C(INT, GuildExp, _)       \
  C(TEXT, GuildBenefit, _)  \
  C(LIST_INT, Zone, _)      \
  C(INT, Member, _)         \
  C(INT, Reform, _)         \
  C(INT, IsTestData, _)     \
  C(INT, IsShow, _)

QM_DBC_DECLARE_TABLE(GuildLevelTable, INT, QM_DBC_COLUMNS_GuildLevelTable, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
