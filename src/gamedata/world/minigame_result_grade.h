#pragma once
// Table MinigameResultGrade: the names of the minigame result grades.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_MinigameResultGrade(C)  \
  C(INT, Value, _)                             \
  C(TEXT, Name, _)

QM_DBC_DECLARE_TABLE(MinigameResultGrade, REF(Ref_MinigameResultGrade), QM_DBC_COLUMNS_MinigameResultGrade,
                     QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
