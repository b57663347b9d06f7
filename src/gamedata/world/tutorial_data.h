#pragma once
// Table TutorialData: the base tutorials and the event that starts each.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_TutorialData(C)  \
  C(INT, TutorialId, _)                 \
  C(INT, TutorialStartType, _)          \
  C(TEXT, TutorialStartValue, _)        \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(TutorialData, INT, QM_DBC_COLUMNS_TutorialData, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
