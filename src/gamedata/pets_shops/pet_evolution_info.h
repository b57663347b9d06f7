/*
 * Declares one row of evolution costs per PetEvolutionId, with the cost of each transition held
 * side by side in the row.
 */
#pragma once
// Table PetEvolutionInfo: materials and price of each evolution step, by pet grade.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// Five evolution steps give four transitions, and each has the same four columns: item ids, item
// values, price type and price value. Going from step 2 to step 3 uses the PetEv2To3 group. The
// item ids and values are separate lists, so edits to one need the matching edit in the other.
#define QM_DBC_COLUMNS_PetEvolutionInfo(C)       \
  C(INT, PetEvolutionId, _)                      \
  C(INT, PetGrade, _)                            \
  C(LIST_INT, PetEv1To2ItemIdList, _)            \
  C(LIST_INT, PetEv1To2ItemValueList, _)         \
  C(ENUM, PetEv1To2BuyPriceType, Ref_PriceType)  \
  C(INT, PetEv1To2BuyPriceValue, _)              \
  C(LIST_INT, PetEv2To3ItemIdList, _)            \
  C(LIST_INT, PetEv2To3ItemValueList, _)         \
  C(ENUM, PetEv2To3BuyPriceType, Ref_PriceType)  \
  C(INT, PetEv2To3BuyPriceValue, _)              \
  C(LIST_INT, PetEv3To4ItemIdList, _)            \
  C(LIST_INT, PetEv3To4ItemValueList, _)         \
  C(ENUM, PetEv3To4BuyPriceType, Ref_PriceType)  \
  C(INT, PetEv3To4BuyPriceValue, _)              \
  C(LIST_INT, PetEv4To5ItemIdList, _)            \
  C(LIST_INT, PetEv4To5ItemValueList, _)         \
  C(ENUM, PetEv4To5BuyPriceType, Ref_PriceType)  \
  C(INT, PetEv4To5BuyPriceValue, _)              \
  C(BOOL, IsTestData, _)                         \
  C(BOOL, IsShow, _)

QM_DBC_DECLARE_TABLE(PetEvolutionInfo, INT, QM_DBC_COLUMNS_PetEvolutionInfo, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
