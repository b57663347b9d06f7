/*
 * Defines PetFoodType, keyed by PetFoodPresetId rather than by PetFoodGroupId.
 */
#include "gamedata/pets_shops/pet_food_type.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(PetFoodType, PetFoodPresetId, QM_DBC_COLUMNS_PetFoodType)

}  // namespace Quenmar::GameData
