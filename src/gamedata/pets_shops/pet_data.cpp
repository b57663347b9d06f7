/*
 * Defines PetData from the header's column list, keyed by PetId.
 */
#include "gamedata/pets_shops/pet_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(PetData, PetId, QM_DBC_COLUMNS_PetData)

}  // namespace Quenmar::GameData
