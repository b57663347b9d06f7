/*
 * Names the experience columns of a level row in one macro, from which the row type is declared
 * and, in the .cpp, defined.
 */
#pragma once
// Table PetLvTable: experience per pet level, by grade and evolution step.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

// PetLvExp pastes grade and step into these names, so grade 2, step 3 reads PetG2E3to4Exp.
// Renaming a column breaks that lookup at compile time.
#define QM_DBC_COLUMNS_PetLvTable(C) \
  C(INT, PetLv, _)          \
  C(INT, PetG1E1to2Exp, _)  \
  C(INT, PetG1E2to3Exp, _)  \
  C(INT, PetG1E3to4Exp, _)  \
  C(INT, PetG1E4to5Exp, _)  \
  C(INT, PetG2E1to2Exp, _)  \
  C(INT, PetG2E2to3Exp, _)  \
  C(INT, PetG2E3to4Exp, _)  \
  C(INT, PetG2E4to5Exp, _)  \
  C(INT, PetG3E1to2Exp, _)  \
  C(INT, PetG3E2to3Exp, _)  \
  C(INT, PetG3E3to4Exp, _)  \
  C(INT, PetG3E4to5Exp, _)  \
  C(INT, PetG4E1to2Exp, _)  \
  C(INT, PetG4E2to3Exp, _)  \
  C(INT, PetG4E3to4Exp, _)  \
  C(INT, PetG4E4to5Exp, _)  \
  C(INT, PetG5E1to2Exp, _)  \
  C(INT, PetG5E2to3Exp, _)  \
  C(INT, PetG5E3to4Exp, _)  \
  C(INT, PetG5E4to5Exp, _)  \
  C(BOOL, isTestData, _)    \
  C(BOOL, IsShow, _)

QM_DBC_DECLARE_TABLE(PetLvTable, INT, QM_DBC_COLUMNS_PetLvTable, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
