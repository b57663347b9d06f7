/*
 * Declares the affinity levels, each with localized texts and a minimum and maximum value.
 */
#pragma once
// Table PetGoodFeelingTable: the named affinity levels of pets.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

// The test flag is spelled isTestData here, while the other tables use IsTestData; C++ names are
// case-sensitive, so shared code cannot use one spelling for both.
#define QM_DBC_COLUMNS_PetGoodFeelingTable(C) \
  C(INT, PetGFId, _)          \
  C(LOC, PetGFName_Kor, Kor)  \
  C(LOC, PetGFName_Eng, Eng)  \
  C(LOC, PetGFName_Jpn, Jpn)  \
  C(LOC, PetGFDesc_Kor, Kor)  \
  C(LOC, PetGFDesc_Eng, Eng)  \
  C(LOC, PetGFDesc_Jpn, Jpn)  \
  C(INT, PetGFMinValue, _)    \
  C(INT, PetGFMaxValue, _)    \
  C(BOOL, isTestData, _)      \
  C(BOOL, IsShow, _)
#define QM_DBC_GETTERS_PetGoodFeelingTable(G) G(LOC3, PetGFName) G(LOC3, PetGFDesc)

QM_DBC_DECLARE_TABLE(PetGoodFeelingTable, INT, QM_DBC_COLUMNS_PetGoodFeelingTable,
                     QM_DBC_GETTERS_PetGoodFeelingTable);

}  // namespace Quenmar::GameData
