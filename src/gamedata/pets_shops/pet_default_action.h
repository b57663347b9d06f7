#pragma once
// Table PetDefaultAction: the pet's default action and the food preset behind it.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_PetDefaultAction(C) \
  C(INT, PDAID, _)          \
  C(TEXT, PDAIcon, _)       \
  C(LOC, PDAName_Kor, Kor)  \
  C(LOC, PDAName_Eng, Eng)  \
  C(LOC, PDAName_Jpn, Jpn)  \
  C(LOC, PDADesc_Kor, Kor)  \
  C(LOC, PDADesc_Eng, Eng)  \
  C(LOC, PDADesc_Jpn, Jpn)  \
  C(INT, PDAFoodId, _)      \
  C(BOOL, IsTestData, _)    \
  C(BOOL, IsShow, _)
#define QM_DBC_GETTERS_PetDefaultAction(G) G(LOC3, PDAName) G(LOC3, PDADesc)

QM_DBC_DECLARE_TABLE(PetDefaultAction, INT, QM_DBC_COLUMNS_PetDefaultAction,
                     QM_DBC_GETTERS_PetDefaultAction);

}  // namespace Quenmar::GameData
