/*
 * Names the columns of a skin row in one macro and declares the row type from it: integer id and
 * grade, text names for head and body parts, and two flags.
 */
#pragma once
// Table PetSkinInfo: the part skin names of a pet skin.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

// Head and body have six text columns each, in the same order, ending in the Add02Acc01 pair.
#define QM_DBC_COLUMNS_PetSkinInfo(C) \
  C(INT, PetSkinId, _)               \
  C(INT, PetSkinGrade, _)            \
  C(TEXT, PetSkinHeadSkinName, _)    \
  C(TEXT, PetSkinHeadAcc01, _)       \
  C(TEXT, PetSkinHeadAdd01, _)       \
  C(TEXT, PetSkinHeadAdd01Acc01, _)  \
  C(TEXT, PetSkinHeadAdd02, _)       \
  C(TEXT, PetSkinHeadAdd02Acc01, _)  \
  C(TEXT, PetSkinBody, _)            \
  C(TEXT, PetSkinBodyAcc01, _)       \
  C(TEXT, PetSkinBodyAdd01, _)       \
  C(TEXT, PetSkinBodyAdd01Acc01, _)  \
  C(TEXT, PetSkinBodyAdd02, _)       \
  C(TEXT, PetSkinBodyAdd02Acc01, _)  \
  C(BOOL, IsTestData, _)             \
  C(BOOL, IsShow, _)

QM_DBC_DECLARE_TABLE(PetSkinInfo, INT, QM_DBC_COLUMNS_PetSkinInfo, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
