/*
 * Defines the PetSkinInfo table, keyed by PetSkinId, from its header's column list.
 */
#include "gamedata/pets_shops/pet_skin_info.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(PetSkinInfo, PetSkinId, QM_DBC_COLUMNS_PetSkinInfo)

}  // namespace Quenmar::GameData
