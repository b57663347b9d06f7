/*
 * Declares the badge rows, each with a criteria type, two criteria values and localized texts.
 */
#pragma once
// Table VoyGradeDesc: the voyage ranking badges.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

// The criteria values are INT64, so code that compares them must not narrow them to 32 bits.
#define QM_DBC_COLUMNS_VoyGradeDesc(C) \
  C(INT, GradeId, _)           \
  C(INT, CriteriaType, _)      \
  C(TEXT, IconId, _)           \
  C(INT64, CriteriaValue1, _)  \
  C(INT64, CriteriaValue2, _)  \
  C(LOC, Name_Kor, Kor)        \
  C(LOC, Name_Eng, Eng)        \
  C(LOC, Name_Jpn, Jpn)        \
  C(LOC, Desc_Kor, Kor)        \
  C(LOC, Desc_Eng, Eng)        \
  C(LOC, Desc_Jpn, Jpn)
#define QM_DBC_GETTERS_VoyGradeDesc(G) G(LOC3, Name) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(VoyGradeDesc, INT, QM_DBC_COLUMNS_VoyGradeDesc, QM_DBC_GETTERS_VoyGradeDesc);

}  // namespace Quenmar::GameData
