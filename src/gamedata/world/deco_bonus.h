#pragma once
// Table DecoBonus: the bonus rate of each range of deco points.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_DecoBonus(C)  \
  C(INT, DecoBonusId, _)             \
  C(INT, MinDeco, _)                 \
  C(INT, MaxDeco, _)                 \
  C(INT, DecoRate, _)                \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(DecoBonus, INT, QM_DBC_COLUMNS_DecoBonus, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
