/*
 * Defines PetBuffInfo from the header's column list, keyed by PetBuffId.
 */
#include "gamedata/pets_shops/pet_buff_info.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(PetBuffInfo, PetBuffId, QM_DBC_COLUMNS_PetBuffInfo)

}  // namespace Quenmar::GameData
