/*
 * Defines PetDefaultAction from the column list in its header, keyed by PDAID.
 */
#include "gamedata/pets_shops/pet_default_action.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(PetDefaultAction, PDAID, QM_DBC_COLUMNS_PetDefaultAction)

}  // namespace Quenmar::GameData
