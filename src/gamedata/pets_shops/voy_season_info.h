/*
 * Declares the season rows, keyed by the SeasonId that VoySeasonReward rows also carry.
 */
#pragma once
// Table VoySeasonInfo: the seasons of the voyage expedition.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

// The start, end and reward end times are text columns, so they need parsing before they are
// compared as times.
#define QM_DBC_COLUMNS_VoySeasonInfo(C) \
  C(INT, SeasonId, _)                 \
  C(TEXT, Name, _)                    \
  C(LOC, Desc_Kor, Kor)               \
  C(LOC, Desc_Eng, Eng)               \
  C(LOC, Desc_Jpn, Jpn)               \
  C(INT, ReqUserMinLevel, _)          \
  C(INT, ReqUserMaxLevel, _)          \
  C(INT, GuideNpcId, _)               \
  C(TEXT, StartTime, _)               \
  C(TEXT, EndTime, _)                 \
  C(LIST_INT, SpecialClothesList, _)  \
  C(TEXT, RewardEndTime, _)
// Name is a single TEXT column, so only Desc gets a language getter.
#define QM_DBC_GETTERS_VoySeasonInfo(G) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(VoySeasonInfo, INT, QM_DBC_COLUMNS_VoySeasonInfo,
                     QM_DBC_GETTERS_VoySeasonInfo);

}  // namespace Quenmar::GameData
