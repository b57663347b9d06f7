#pragma once
// Enumerations of the pet, pet food, house and buff tables.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// The twelve skin-name columns of PetSkinInfo, in column order.
#define QM_ENUM_Type_PetSkinPartsType(X) \
  X(PETSKINHEAD, 1) \
  X(PETSKINHEADACC01, 2) \
  X(PETSKINHEADADD01, 3) \
  X(PETSKINHEADADD01ACC01, 4) \
  X(PETSKINHEADADD02, 5) \
  X(PETSKINHEADADD02ACC01, 6) \
  X(PETSKINBODY, 7) \
  X(PETSKINBODYACC01, 8) \
  X(PETSKINBODYADD01, 9) \
  X(PETSKINBODYADD01ACC01, 10) \
  X(PETSKINBODYACC02, 11) \
  X(PETSKINBODYACC02ADD01, 12) \
  X(Max, 13) \

QM_DECLARE_ENUM(Type_PetSkinPartsType, QM_ENUM_Type_PetSkinPartsType)

// The kind of buff a pet gives; also the values of the plain PBPBuffType column.
#define QM_ENUM_Type_PetBuffType(X) \
  X(GETITEMEACHTIME, 1) \
  X(CRAFTCOUNTMAX, 2) \
  X(GETITEMANDCRAFT, 3) \
  X(PET_FARMTIME_PERCENTAGE, 4) \
  X(Max, 5) \

QM_DECLARE_ENUM(Type_PetBuffType, QM_ENUM_Type_PetBuffType)

// Where a pet food is offered (PetFoodType.PetFoodUseType): luring and feeding, luring only, or
// feeding only.
#define QM_ENUM_ePetFoodUseType(X) X(Default, 0) X(OnlyCatch, 1) X(OnlyFood, 2)
QM_DECLARE_ENUM(ePetFoodUseType, QM_ENUM_ePetFoodUseType)

// How a food shows its cool time; it has no member 0.
#define QM_ENUM_Type_PetFoodCoolTimeShowType(X) \
  X(SHOWICON, 1) \
  X(SHOWUI, 2) \

QM_DECLARE_ENUM(Type_PetFoodCoolTimeShowType, QM_ENUM_Type_PetFoodCoolTimeShowType)

}  // namespace Quenmar::GameData
