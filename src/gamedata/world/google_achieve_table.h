#pragma once
// Table GoogleAchieveTable: the platform achievements advanced by three kinds of player action.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_GoogleAchieveTable(C)     \
  C(INT, googleAchiID, _)                        \
  C(TEXT, googleAchiID_Beta, _)                  \
  C(TEXT, googleAchiID_Live, _)                  \
  C(ENUM, steptype, Type_GoogleAchieveSteptype)  \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(GoogleAchieveTable, INT, QM_DBC_COLUMNS_GoogleAchieveTable, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
