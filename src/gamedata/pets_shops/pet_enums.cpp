/*
 * Defines the four pet enums from the value lists in the header, so declarations and definitions
 * share one source.
 */
#include "gamedata/pets_shops/pet_enums.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Type_PetSkinPartsType, QM_ENUM_Type_PetSkinPartsType)
QM_DEFINE_ENUM(Type_PetBuffType, QM_ENUM_Type_PetBuffType)
QM_DEFINE_ENUM(ePetFoodUseType, QM_ENUM_ePetFoodUseType)
QM_DEFINE_ENUM(Type_PetFoodCoolTimeShowType, QM_ENUM_Type_PetFoodCoolTimeShowType)

}  // namespace Quenmar::GameData
