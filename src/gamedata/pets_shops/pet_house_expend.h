/*
 * Names the table's columns once in a macro and passes that macro on to declare the row type with
 * its INT key.
 */
#pragma once
// Table PetHouseExpend: the expansion steps of the pet house.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// The .cpp expands this same list, so a column added here reaches declaration and definition
// together.
#define QM_DBC_COLUMNS_PetHouseExpend(C)        \
  C(INT, PetHouseId, _)                         \
  C(INT, PetHouseSlotNum, _)                    \
  C(ENUM, PetHouseBuyPriceType, Ref_PriceType)  \
  C(INT, PetHouseBuyPriceValue, _)              \
  C(BOOL, IsTestData, _)                        \
  C(BOOL, IsShow, _)

QM_DBC_DECLARE_TABLE(PetHouseExpend, INT, QM_DBC_COLUMNS_PetHouseExpend, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
