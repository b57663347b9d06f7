/*
 * Defines LBCapsuleType, keyed by Value, which corresponds to Ref_LBCapsuleType members.
 */
#include "gamedata/pets_shops/lb_capsule_type.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(LBCapsuleType, Value, QM_DBC_COLUMNS_LBCapsuleType)

}  // namespace Quenmar::GameData
