/*
 * Defines PetBuffPresetData from the column list in its header, keyed by PBPId.
 */
#include "gamedata/pets_shops/pet_buff_preset_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(PetBuffPresetData, PBPId, QM_DBC_COLUMNS_PetBuffPresetData)

}  // namespace Quenmar::GameData
