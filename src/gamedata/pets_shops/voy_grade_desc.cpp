/*
 * Defines the VoyGradeDesc table from its column list, keyed by GradeId.
 */
#include "gamedata/pets_shops/voy_grade_desc.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(VoyGradeDesc, GradeId, QM_DBC_COLUMNS_VoyGradeDesc)

}  // namespace Quenmar::GameData
