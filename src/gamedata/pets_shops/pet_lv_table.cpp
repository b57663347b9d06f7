/*
 * Defines the PetLvTable table, keyed by PetLv, from its header's column list.
 */
#include "gamedata/pets_shops/pet_lv_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(PetLvTable, PetLv, QM_DBC_COLUMNS_PetLvTable)

}  // namespace Quenmar::GameData
