/*
 * Declares the season table from one column list that the source file expands again for the
 * definition.
 */
#pragma once
// Table HabSeasonInfo: the seasons of the air-balloon expedition.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

// StartTime, EndTime and RewardEndTime are TEXT columns, so this declaration gives them no date
// type or format.
#define QM_DBC_COLUMNS_HabSeasonInfo(C) \
  C(INT, SeasonId, _)             \
  C(TEXT, Name, _)                \
  C(TEXT, Region, _)              \
  C(TEXT, Desc, _)                \
  C(INT, ReqUserMinLevel, _)      \
  C(INT, ReqUserMaxLevel, _)      \
  C(INT, GuideNpcId, _)           \
  C(TEXT, StartTime, _)           \
  C(TEXT, EndTime, _)             \
  C(LIST_INT, SpecialPetList, _)  \
  C(TEXT, RewardEndTime, _)

QM_DBC_DECLARE_TABLE(HabSeasonInfo, INT, QM_DBC_COLUMNS_HabSeasonInfo, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
