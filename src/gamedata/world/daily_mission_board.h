#pragma once
// Table DailyMissionBoard: the daily mission boards (loaded only).

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_DailyMissionBoard(C)  \
  C(INT, BoardId, _)                         \
  C(INT, MissionType, _)                     \
  C(INT, OpenLevel, _)                       \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(DailyMissionBoard, INT, QM_DBC_COLUMNS_DailyMissionBoard, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
