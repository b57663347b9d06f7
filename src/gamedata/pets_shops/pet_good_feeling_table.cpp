/*
 * Defines PetGoodFeelingTable from the column list in its header, keyed by PetGFId.
 */
#include "gamedata/pets_shops/pet_good_feeling_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(PetGoodFeelingTable, PetGFId, QM_DBC_COLUMNS_PetGoodFeelingTable)

}  // namespace Quenmar::GameData
