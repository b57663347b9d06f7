/*
 * Defines the GatherUIType table, keyed by Value, which the declaration types as Ref_GatherUIType.
 */
#include "gamedata/world/gather_ui_type.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(GatherUIType, Value, QM_DBC_COLUMNS_GatherUIType)

}  // namespace Quenmar::GameData
