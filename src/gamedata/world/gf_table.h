#pragma once
// Table GFTable: the affinity levels with an NPC and the points at which each begins.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_GFTable(C)  \
  C(INT, GFLv, _)                  \
  C(INT, GFExp, _)                 \
  C(LOC, GFName_Kor, Kor)          \
  C(LOC, GFName_Eng, Eng)          \
  C(LOC, GFName_Jpn, Jpn)          \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_GFTable(G) G(LOC3, GFName)

QM_DBC_DECLARE_TABLE(GFTable, INT, QM_DBC_COLUMNS_GFTable, QM_DBC_GETTERS_GFTable);

}  // namespace Quenmar::GameData
