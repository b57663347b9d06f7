/*
 * Declares the food presets, where one row holds both the luring and catching settings and the
 * feeding settings. PetFoodUseType tells which of the two uses a preset is offered for.
 */
#pragma once
// Table PetFoodType: pet food presets: luring and catching wild pets, and feeding owned ones.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/pets_shops/pet_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// PetFoodUseType is a plain INT that holds ePetFoodUseType values: 0 is for both uses, 1 for
// luring only and 2 for feeding only. PetFoodCoolTimeShowType is a true ENUM column whose type
// starts at 1, so 0 matches no named member. Spawn and catch rates have one column per pet grade,
// so a grade 4 pet uses PetSpawnRateGrade4 and PetCatchRateGrade4; a sixth grade would need a
// column in both groups.
#define QM_DBC_COLUMNS_PetFoodType(C)                             \
  C(INT, PetFoodPresetId, _)                                      \
  C(INT, PetFoodGroupId, _)                                       \
  C(BOOL, PetSpawnUsePetID, _)                                    \
  C(LIST_INT, PetSpawnPetIdList, _)                               \
  C(INT, PetFoodUseType, _)                                       \
  C(INT, PetSpawnRateGrade1, _)                                   \
  C(INT, PetSpawnRateGrade2, _)                                   \
  C(INT, PetSpawnRateGrade3, _)                                   \
  C(INT, PetSpawnRateGrade4, _)                                   \
  C(INT, PetSpawnRateGrade5, _)                                   \
  C(INT, PetCatchRateGrade1, _)                                   \
  C(INT, PetCatchRateGrade2, _)                                   \
  C(INT, PetCatchRateGrade3, _)                                   \
  C(INT, PetCatchRateGrade4, _)                                   \
  C(INT, PetCatchRateGrade5, _)                                   \
  C(INT, PetCatchTime, _)                                         \
  C(INT, PetEatAddExp, _)                                         \
  C(INT, PetEatAddGFPoint, _)                                     \
  C(INT, PetEatCoolTime, _)                                       \
  C(ENUM, PetFoodCoolTimeShowType, Type_PetFoodCoolTimeShowType)  \
  C(ENUM, PassPriceType, Ref_PriceType)                           \
  C(INT, PassPriceValue, _)                                       \
  C(BOOL, IsTestData, _)                                          \
  C(BOOL, IsShow, _)

QM_DBC_DECLARE_TABLE(PetFoodType, INT, QM_DBC_COLUMNS_PetFoodType, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
