/*
 * Defines the PetHouseExpend table, keyed by PetHouseId, from its header's column list.
 */
#include "gamedata/pets_shops/pet_house_expend.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(PetHouseExpend, PetHouseId, QM_DBC_COLUMNS_PetHouseExpend)

}  // namespace Quenmar::GameData
