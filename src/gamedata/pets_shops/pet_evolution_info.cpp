/*
 * Defines PetEvolutionInfo, keyed by PetEvolutionId; PetGrade is an ordinary column.
 */
#include "gamedata/pets_shops/pet_evolution_info.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(PetEvolutionInfo, PetEvolutionId, QM_DBC_COLUMNS_PetEvolutionInfo)

}  // namespace Quenmar::GameData
