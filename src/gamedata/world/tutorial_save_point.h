#pragma once
// Table TutorialSavePoint: the save points of the tutorials and their rewards.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_TutorialSavePoint(C)  \
  C(INT, SavePointId, _)                     \
  C(INT, TutorialRewardId, _)                \
  C(INT, TutorialId, _)                      \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(TutorialSavePoint, INT, QM_DBC_COLUMNS_TutorialSavePoint, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
