#pragma once
// Table LuckyBoxGroup: lucky boxes put into groups.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_LuckyBoxGroup(C) \
  C(INT, LBGroupIndex, _)  \
  C(INT, LBGroupId, _)     \
  C(INT, LBId, _)          \
  C(TEXT, Desc, _)

QM_DBC_DECLARE_TABLE(LuckyBoxGroup, INT, QM_DBC_COLUMNS_LuckyBoxGroup, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
