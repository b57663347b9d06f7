#pragma once
// Table FieldCollectData: the number of gathering spots a field may hold by player level.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_FieldCollectData(C)      \
  C(INT, FieldId, _)                            \
  C(ENUM, GatherFarmType, Type_GatherFarmType)  \
  C(LIST_INT, LimitCntLevel, _)                 \
  C(LIST_INT, LimitCnt, _)                      \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(FieldCollectData, INT, QM_DBC_COLUMNS_FieldCollectData, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
